/*
 * Computes heliocentric longitude, latitude and distance of Jupiter, Saturn, Uranus and Neptune
 * from periodic series, then passes the State to PlanetGeocentric, CalcMagnitude and, for Jupiter,
 * PlanetRotation. Jupiter and Saturn go through giantPlanet, which takes a GiantElements bundle of
 * tables plus constants for mean anomaly, equation of the centre, latitude and an elliptic radius.
 * Uranus and Neptune sum cosine series in Julian centuries directly. PlanetGeocentric reads Sun
 * fields, so these must already be in the State.
 */
#include "astro/outer_planets.h"

#include <cmath>
#include <span>

#include "astro/angles.h"
#include "astro/planets.h"
#include "astro/series.h"
#include "astro/time.h"

namespace astro {

namespace {

// Jupiter and Saturn: t in Julian years from 1975 January 0.0, degrees.
// Mean-anomaly and latitude terms are sines, radius terms (log10 AU) cosines.
constexpr TimeTerm kJupiterM[] = {
    {0.035, 0.00028, -30.349, 245.94},
    {-0.0019, -0.00002, 0.38, 162.78},
    {0.3323, 0, 0.385, 162.78},
    {0.0541, 0, -36.256, 38.46},
    {0.0447, 0, -29.941, 293.42},
    {0.0342, 0, -5.907, 44.5},
    {0.023, 0, -24.035, 201.25},
    {0.0222, 0, -18.128, 109.99},
    {0.0048, 0, -19.34, 248.6},
    {0.0047, 0, -11.81, 184.6},
    {0.0045, 0, -54.38, 150.1},
    {0.0042, 0, -42.16, 130.7},
    {0.0039, 0, 6.31, 7.6},
    {0.0031, 0, 12.22, 163.2},
    {0.0031, 0, 0.77, 145.6},
    {0.0024, 0, -0.23, 191.3},
    {0.0019, 0, 24.44, 148.4},
    {0.0017, 0, -29.941, 197.9},
    {0.001, 0, 36.66, 307.9},
    {0.001, 0, -72.51, 252.6},
    {0.001, 0, -60.29, 269},
    {0.001, 0, -29.53, 278.7},
    {0.0008, 0, -66.6, 52},
    {0.0008, 0, -35.8, 24},
    {0.0005, 0, -5.5, 356},
    {0.0005, 0, -23.6, 186},
    {0.0004, 0, -5.9, 344},
    {0.0004, 0, -48.1, 222},
    {0.0004, 0, 720, 198},
    {0.0004, 0, 48.5, 140},
    {0.0004, 0, -24, 104},
    {0.0003, 0, -30.3, 317},
    {0.0003, 0, -17.7, 280},
    {0.0003, 0, -60.7, 262},
    {0.0003, 0, -26.1, 211},
    {0.0003, 0, 42.6, 209},
    {0.0003, 0, -90.6, 1},
};

constexpr TimeTerm kJupiterLatitude[] = {
    {0.001, 0, -29.94, 291.9},
    {0.0003, 0, -24, 196},
};

// Terms of the log10 radius factor; they sum onto g0 + gT * t, so a sum near 0 leaves the elliptic
// radius almost unchanged, since 10^0 = 1.
constexpr TimeTerm kJupiterRadius[] = {
    {0.000132, 0, -30.349, 245.93}, {0.00023, 0, -36.256, 38.47}, {0.000168, 0, -29.941, 293.36},
    {0.000074, 0, -24.03, 200.5},   {0.000055, 0, -18.13, 110},   {0.000038, 0, -5.91, 39.3},
    {0.000024, 0, -54.38, 150.9},   {0.000023, 0, 0.41, 336.4},   {0.000019, 0, -42.16, 131.7},
    {0.000009, 0, -11.8, 180},      {0.000007, 0, -60.3, 277},    {0.000006, 0, 24.4, 330},
    {0.000006, 0, -66.6, 53},       {0.000006, 0, 6.3, 188},      {0.000006, 0, -72.5, 251},
    {0.000006, 0, -29.9, 198},      {0.000005, 0, 12.22, 353.5},
};

constexpr TimeTerm kSaturnM[] = {
    {0.0934, 0.00075, 12.221, 250.29},
    {0.0057, 0.00005, -11.81, 265.8},
    {0.0049, 0.00004, 0.38, 162.7},
    {0.0019, 0.00002, 24.44, 262},
    {0.8081, 0, 0.385, 342.74},
    {0.19, 0, -11.813, 3.57},
    {0.1173, 0, -5.907, 224.52},
    {0.0093, 0, 6.31, 176.6},
    {0.0089, 0, -36.26, 218.5},
    {0.008, 0, -0.23, 10.4},
    {0.0078, 0, 0.63, 56.8},
    {0.0074, 0, 0.77, 325.4},
    {0.0073, 0, -24.03, 209.4},
    {0.0064, 0, -11.59, 202},
    {0.0048, 0, -19.34, 248.6},
    {0.0034, 0, -30.35, 105.2},
    {0.0034, 0, -15.87, 23.6},
    {0.0025, 0, -11.41, 348.4},
    {0.0022, 0, -7.94, 102.5},
    {0.0021, 0, -3.65, 53.5},
    {0.002, 0, -18.13, 220.4},
    {0.0018, 0, -54.38, 326.7},
    {0.0017, 0, -5.5, 173},
    {0.0014, 0, -5.91, 165.5},
    {0.0013, 0, -42.16, 307.9},
    {0.0009, 0, -29.9, 292},
    {0.0009, 0, -17.7, 287},
    {0.0008, 0, -48.5, 299},
    {0.0007, 0, 24.4, 146},
    {0.0007, 0, 12.2, 155},
    {0.0007, 0, 12.6, 237},
    {0.0005, 0, -12.4, 199},
    {0.0005, 0, -10, 146},
    {0.0005, 0, 12.6, 6},
    {0.0005, 0, -72.5, 75},
    {0.0004, 0, -60.3, 57},
    {0.0004, 0, -23.8, 137},
    {0.0004, 0, -23.6, 187},
    {0.0004, 0, 720, 198},
    {0.0003, 0, -0.2, 255},
    {0.0003, 0, -7.3, 202},
    {0.0003, 0, 4.3, 182},
    {0.0003, 0, -7.9, 122},
    {0.0003, 0, 6.3, 87},
    {0.0003, 0, -24, 116},
    {0.0003, 0, -20.1, 111},
};

constexpr TimeTerm kSaturnLatitude[] = {
    {0.0024, 0, -11.81, 3.9},
    {0.0008, 0, -5.9, 269},
    {0.0005, 0, -30.3, 135},
};

constexpr TimeTerm kSaturnRadius[] = {
    {0.000354, 0.0000028, 12.22, 70.28},
    {0.000021, 0.0000002, -11.81, 265.8},
    {0.000701, 0, -11.813, 3.43},
    {0.000378, 0, -18.128, 110.54},
    {0.000244, 0, -5.907, 219.13},
    {0.000114, 0, 0.383, 158.22},
    {0.000064, 0, -36.26, 218.1},
    {0.000042, 0, -24.03, 215.8},
    {0.000024, 0, -11.59, 201.8},
    {0.000024, 0, -6.31, 1.3},
    {0.000019, 0, 12.22, 307.7},
    {0.000015, 0, -54.38, 326.3},
    {0.00001, 0, -42.16, 311.1},
    {0.00001, 0, 24.44, 83.2},
    {0.000009, 0, -11.4, 348},
    {0.000008, 0, -30.3, 129},
    {0.000006, 0, -29.9, 295},
    {0.000006, 0, -48.5, 148},
    {0.000006, 0, -7.9, 103},
    {0.000005, 0, 24.4, 318},
    {0.000005, 0, -15.9, 24},
};

// Uranus and Neptune: T in Julian centuries from J2000, cosines. A
// coefficient that carries T has it in the second column and 0 in the first.
constexpr TimeTerm kUranusLongitude[] = {
    {5.35857, 0, 460.61987, 48.85031}, {0, 3.20671, 705.15539, 114.0274}, {0, 2.69325, 597.77389, 317.7651},
    {0.58964, 0, 919.0429, 188.3245},  {0.12397, 0, 1065.1192, 354.5935}, {0.01475, 0, 2608.702, 351.028},
    {0.0009, 0, 1968.3, 247.7},        {0.00036, 0, 5647.4, 10.4},        {0.00017, 0, 2356.6, 183.6},
    {0.00017, 0, 2873.2, 321.9},       {0, 0.00015, 3798.6, 313.4},       {0.00014, 0, 3157.9, 308.1},
};

constexpr TimeTerm kUranusLatitude[] = {
    {0, 1.78488, 507.52281, 188.32394}, {1.15483, 0, 419.91739, 128.15303}, {0.67756, 0, 652.9504, 273.6644},
    {0, 0.56518, 892.2869, 354.9571},   {0.1349, 0, 998.0302, 83.3517},     {0, 0.00036, 1526.5, 263},
    {0.00025, 0, 3030.9, 194.2},
};

// AU
constexpr TimeTerm kUranusRadius[] = {
    {0.90579, 0, 408.729, 320.313}, {0, 0.361949, 440.702, 19.879}, {0, 0.166685, 702.024, 307.419},
    {0.06271, 0, 799.95, 67.99},    {0.004897, 0, 2913.7, 80.4},    {0.000656, 0, 1527, 202},
    {0.000223, 0, 2120, 321},       {0.000205, 0, 3104, 37},        {0.00012, 0, 5652, 100},
};

constexpr TimeTerm kNeptuneLongitude[] = {
    {0.9745, 0, 221.3904, 167.7269}, {0, 0.04403, 684.128, 332.797}, {0, 0.02928, 904.371, 342.114},
    {0.01344, 0, 986.281, 50.826},   {0.00945, 0, 2815.89, 0.09},    {0.00235, 0, 2266.5, 309.35},
    {0.00225, 0, 2279.43, 127.61},   {0.00023, 0, 5851.6, 19.2},
};

constexpr TimeTerm kNeptuneLatitude[] = {
    {1.76958, 0, 218.87906, 83.11018}, {0.01366, 0, 447.128, 338.864}, {0.00015, 0, 1107.1, 224.7},
    {0.00015, 0, 2596.7, 187.5},       {0.00012, 0, 3035, 243.9},
};

// AU
constexpr TimeTerm kNeptuneRadius[] = {
    {0.260457, 0, 222.371, 79.994}, {0, 0.009784, 515.2, 195.7}, {0.004944, 0, 2815.4, 90.1},
    {0.003364, 0, 524, 308.1},      {0.002579, 0, 1025.1, 104},  {0.00012, 0, 5845, 111},
};

// Jupiter and Saturn share one scheme: perturbed mean anomaly, equation of
// the centre, elliptic radius with a perturbation factor.
struct GiantElements {
    // Spans over the constexpr tables above, which exist for the whole program, so a GiantElements
    // never outlives its terms.
    std::span<const TimeTerm> m, latitude, radius;
    double m0, mRate, mConst;          // degrees, deg/year, degrees
    double c1, c2, c3, c4;             // equation of the centre, degrees
    double lonC, lonPhase, lonOffset;  // longitude correction and perihelion
    double incl, node;                 // latitude: ASin(incl * sin(v + node))
    double latC, latCt, latPhase;      // (latC + latCt * t) * sin(v + latPhase)
    double g0, gT;                     // log10 AU, constant and per year
    double a, e;                       // semi-major axis AU, eccentricity
    double semiDiam1AU;                // arc seconds
};

void giantPlanet(State& s, const GiantElements& p) {
    // Julian years of 365.25 days from kJ1975, with kDeltaT added, which PlanetRotation leaves
    // out.
    const double t = (s.JD - kJ1975 + kDeltaT) / 365.25;
    s.SemiDiam1AU = p.semiDiam1AU;
    // The mean anomaly starts from m0 + mRate * t + mConst and takes the sine terms of p.m; for
    // Jupiter at t = 0 the start is 341.5208 + 0.0004 degrees.
    const double m = Rev360(SumSin(p.m, t, p.m0 + p.mRate * t + p.mConst));
    // Equation of the centre as a sine series up to 4M: with Jupiter's values and M = 90 degrees
    // the 2M and 4M sines vanish, giving v = 90 + 5.528 - 0.007 = 95.521 degrees.
    const double v = Rev360(m + p.c1 * SinDeg(m) + p.c2 * SinDeg(2 * m) + p.c3 * SinDeg(3 * m) + p.c4 * SinDeg(4 * m));
    // Longitude adds a 2v correction, the perihelion offset and a term linear in t, is reduced
    // with Rev360 and only then converted to radians.
    s.HelioLon = Rev360(v + p.lonC * SinDeg(2 * v + p.lonPhase) + p.lonOffset + 0.01396 * t) / kDegPerRad;
    // ASin yields radians, so it is scaled by kDegPerRad to join the degree-valued latC term and
    // the latitude table before the sum is converted back.
    const double b =
        SumSin(p.latitude, t,
               ASin(p.incl * SinDeg(v + p.node)) * kDegPerRad + (p.latC + p.latCt * t) * SinDeg(v + p.latPhase));
    s.HelioLat = b / kDegPerRad;
    const double g = SumCos(p.radius, t, p.g0 + p.gT * t);
    // 10^g scales the elliptic radius a / (1 + e cos v); for Jupiter at v = 0 and g = 0 that is
    // 5.190688 / 1.048254 ≈ 4.952 AU.
    s.HelioDist = std::pow(10.0, g) * p.a / (1 + p.e * CosDeg(v));
}

}  // namespace

void JupiterPosition(State& s) {
    // Values fill GiantElements strictly in field order; Jupiter has g0 0 and gT 0.0000011 while
    // Saturn has g0 0.000183 and gT 0, so reordering the struct's fields would silently mix such
    // pairs.
    giantPlanet(s, {kJupiterM, kJupiterLatitude, kJupiterRadius, 341.5208, 30.34907, 0.0004,  5.528,  0.1666, 0.007,
                    0.0003,    0.0075,           5.94,           13.6526,  0.022889, 272.975, 0.0128, 0.0001, 35.52,
                    0,         0.0000011,        5.190688,       0.048254, 98.44});
    // Needs HelioLon, HelioLat, HelioDist and SemiDiam1AU from giantPlanet; CalcMagnitude and
    // PlanetRotation then read the Dist, PhaseAngle, RA and Dec it writes.
    PlanetGeocentric(s);
    // Magnitude codes are body index + 1, so Jupiter (index 4) is 5; code 5 also picks Jupiter's
    // rotation elements.
    CalcMagnitude(s, 5);
    PlanetRotation(s, 5, s.RA, s.Dec);
}

void SaturnPosition(State& s) {
    giantPlanet(s, {kSaturnM, kSaturnLatitude, kSaturnRadius, 12.3042, 12.22117, 0.0008,   6.4215,  0.2248,
                    0.0109,   0.0006,          0.0272,        135.53,  91.856,   0.043519, 337.763, 0.0286,
                    0.00023,  77.06,           0.000183,      0,       9.508863, 0.056061, 82.73});
    PlanetGeocentric(s);
    // Saturn gets no PlanetRotation call, so PolePA, EarthDec and CentralMeridian keep whatever
    // the State held before.
    CalcMagnitude(s, 6);
}

void UranusPosition(State& s) {
    // Julian centuries of 36525 days from kJ2000; entries with their coefficient in the second
    // column grow with T.
    const double T = (s.JD - kJ2000 + kDeltaT) / 36525;
    s.SemiDiam1AU = 35.02;
    // Mean longitude 313.33676 + 428.7288 * T degrees plus the cosine terms, reduced with Rev360
    // and then converted to radians.
    s.HelioLon = Rev360(SumCos(kUranusLongitude, T, 313.33676 + 428.7288 * T)) / kDegPerRad;
    s.HelioLat = SumCos(kUranusLatitude, T, -0.02997) / kDegPerRad;
    // Unlike Jupiter and Saturn, the radius series gives AU directly, from 19.20303 + 0.042617 *
    // T, with no power of ten.
    s.HelioDist = SumCos(kUranusRadius, T, 19.20303 + 0.042617 * T);
    PlanetGeocentric(s);
    CalcMagnitude(s, 7);
}

void NeptunePosition(State& s) {
    const double T = (s.JD - kJ2000 + kDeltaT) / 36525;
    s.SemiDiam1AU = 33.5;
    s.HelioLon = Rev360(SumCos(kNeptuneLongitude, T, -55.13323 + 219.93503 * T)) / kDegPerRad;
    s.HelioLat = SumCos(kNeptuneLatitude, T, 0.01725) / kDegPerRad;
    // Neptune's distance starts from a constant 30.073033 AU; only its second term grows with T.
    s.HelioDist = SumCos(kNeptuneRadius, T, 30.073033);
    PlanetGeocentric(s);
    CalcMagnitude(s, 8);
}

}  // namespace astro
