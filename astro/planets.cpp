/*
 * Computes heliocentric positions of Mercury, Venus and Mars, turns any planet's heliocentric
 * position into geocentric coordinates, apparent size, phase angle and magnitude, and gives
 * rotation figures and validity checks. BodyPosition sends a body index to the Moon and planet
 * functions; each planet function fills HelioLon, HelioLat, HelioDist and SemiDiam1AU, then runs
 * PlanetGeocentric, CalcMagnitude and sometimes PlanetRotation in that order, as each reads fields
 * the one before writes. Venus and Mars share innerPlanet with an InnerElements bundle.
 * BodyValidYears, IsApproximate and BodyAvailable let callers judge a computed State.
 */
#include "astro/planets.h"

#include <cmath>
#include <initializer_list>
#include <span>

#include "astro/angles.h"
#include "astro/moon.h"
#include "astro/outer_planets.h"
#include "astro/phases.h"
#include "astro/series.h"
#include "astro/time.h"
#include "astro/transforms.h"

namespace astro {

namespace {

// Mercury: c (+ cT * T) * cos(rate * T + phase), T in Julian centuries from
// J2000, degrees.
constexpr TimeTerm kMercuryLongitude[] = {
    {23.4405, 0.0023, 149472.5153, 84.7947},
    {2.9818, 0.0006, 298945.031, 259.589},
    {0.5258, 0, 448417.55, 74.38},
    {0.1796, 0, 298945.77, 137.84},
    {0.1061, 0, 597890.1, 249.2},
    {0.085, 0, 149473.3, 143},
    {0.076, 0, 448418.3, 312.6},
    {0.0256, 0, 597890.8, 127.4},
    {0.023, 0, 747362.6, 64},
    {0.0081, 0, 747363, 302},
    {0.0069, 0, 1, 148},
    {0.0052, 0, 896835, 239},
    {0.0023, 0, 896836, 117},
    {0.0019, 0, 6356, 85},
    {0.0011, 0, 1046308, 54},
    {0.001, 0, 32437, 234},
    {0.0009, 0, 143403, 171},
    {0.0006, 0, 155828, 268},
    {0.0005, 0, 1046308, 292},
    {0.0004, 0, 143117, 84},
    {0.0003, 0, 181909, 63},
    {0.0003, 0, 123392, 288},
    {0.0003, 0, 448419, 11},
};

constexpr TimeTerm kMercuryLatitude[] = {
    {6.7057, 0.0017, 149472.886, 113.919},
    {1.4396, 0.0005, 0.37, 119.12},
    {1.3643, 0.0005, 298945.4, 288.71},
    {0.3123, 0, 448417.92, 103.51},
    {0.0753, 0, 597890.4, 278.3},
    {0.0367, 0, 149472.1, 55.7},
    {0.0187, 0, 747362.9, 93.1},
    {0.005, 0, 298945, 230},
    {0.0047, 0, 896835, 268},
    {0.0028, 0, 448419, 342},
    {0.0023, 0, 298946, 347},
    {0.002, 0, 597891, 157},
    {0.0012, 0, 1046308, 83},
    {0.0009, 0, 747364, 331},
    {0.0009, 0, 448417, 45},
    {0.0005, 0, 149474, 352},
    {0.0003, 0, 896836, 146},
};

// AU
constexpr TimeTerm kMercuryRadius[] = {
    {0.078341, 0.000008, 149472.515, 354.795},
    {0.007955, 0.000002, 298945.03, 169.59},
    {0.001214, 0, 448417.55, 344.38},
    {0.000218, 0, 597890.1, 159.2},
    {0.000042, 0, 747363, 334},
    {0.000006, 0, 896835, 149},
};

// Venus and Mars: t in Julian years from 1975 January 0.0. The equation of
// the centre q and the L0 terms are sines, the radius terms (log10 AU) cosines.
constexpr TimeTerm kVenusQ[] = {
    {0.7775, -0.00005, 585.178, 178.954},
    {0.0033, 0, 1170.35, 357.9},
    {0.0031, 0, 450.37, 242.3},
    {0.002, 0, 675.55, 273.5},
    {0.0014, 0, 225.18, 31.1},
    {0.001, 0, 90.38, 333.1},
    {0.0008, 0, 1.5, 350},
    {0.0008, 0, 554.8, 136},
    {0.0004, 0, 540.7, 295},
    {0.0004, 0, -44.4, 61},
    {0.0004, 0, -30.3, 17},
    {0.0003, 0, 900.7, 125},
    {0.0003, 0, 11, 44},
};

constexpr TimeTerm kVenusL0[] = {
    {-0.0048, 0, -19.34, 248.6},
    {-0.0004, 0, 720, 198},
};

constexpr TimeTerm kVenusRadius[] = {
    {-0.002947, 0.00000021, 585.178, 178.954},
    {-0.000015, 0, 1170.35, 357.9},
    {0.00001, 0, 450.37, 62.3},
    {0.000008, 0, 675.6, 93},
};

constexpr TimeTerm kMarsQ[] = {
    {10.6886, -0.0001, 191.399, 273.768},
    {0.6225, 0, 382.797, 187.54},
    {0.0503, 0, 574.196, 101.31},
    {0.0146, 0, 0.198, 62.31},
    {0.0071, 0, 161.05, 71.8},
    {0.0061, 0, 130.71, 230.2},
    {0.0046, 0, 765.59, 15.1},
    {0.0045, 0, 322.11, 147.5},
    {0.0039, 0, -22.81, 279.3},
    {0.0024, 0, 168.59, 207.7},
    {0.002, 0, 145.78, 140.1},
    {0.0018, 0, 10.98, 224.7},
    {0.0014, 0, -45.62, 221.8},
    {0.001, 0, -30.34, 91.4},
    {0.0009, 0, 100.4, 268},
    {0.0009, 0, 352.5, 343},
    {0.0007, 0, 123, 71},
    {0.0007, 0, 291.8, 203},
    {0.0006, 0, 513.5, 62},
    {0.0005, 0, 957, 289},
    {0.0005, 0, 167, 13},
    {0.0004, 0, -60.7, 318},
    {0.0004, 0, 179.2, 318},
    {0.0004, 0, 8.9, 85},
    {0.0004, 0, 483.2, 57},
    {0.0004, 0, -214.2, 7},
    {0.0003, 0, 100.2, 1},
};

constexpr TimeTerm kMarsL0[] = {
    {-0.0048, 0, -19.34, 248.6},
    {-0.0004, 0, 720, 198},
};

constexpr TimeTerm kMarsRadius[] = {
    {-0.040421, -0.00000039, 191.399, 273.768},
    {-0.002825, 0, 382.797, 187.54},
    {-0.000249, 0, 574.196, 101.31},
    {-0.000024, 0, 765.59, 15.1},
    {-0.000023, 0, 161.05, 251.7},
    {-0.000022, 0, 322.11, 327.6},
    {-0.000017, 0, 130.71, 50.2},
    {-0.000007, 0, 168.6, 27},
    {-0.000006, 0, 145.8, 320},
};

// Rotation elements, degrees: W = w0 + wd * d + wT * Tc; the pole's second
// coefficient turns the J2000 pole to the equator of date.
struct RotationElements {
    double w0, wd, wT;
    double a0, aT1, aT2;
    double d0, dT1, dT2;
};
// Only Mercury, Mars and Jupiter have elements; PlanetRotation leaves other bodies' rotation
// fields untouched.
constexpr RotationElements kMercuryRotation{329.71, 6.1385025, 1.145, 281.02, -0.033, 0.276, 61.45, -0.005, 0.107};
constexpr RotationElements kMarsRotation{176.655, 350.891983, 0.62, 317.681, -0.108, 0.786, 52.886, -0.061, 0.413};
constexpr RotationElements kJupiterRotation{43.3, 870.27, 1.291, 268.05, -0.009, 0.116, 64.49, 0.003, -0.018};

// Venus and Mars share one scheme: q from its sine terms, mean longitude L0
// with the 2q term, latitude from one sine, radius as a power of ten.
struct InnerElements {
    std::span<const TimeTerm> q, l0, radius;
    double lon0, lonRate;  // mean longitude, deg and deg/year
    double twoQc, twoQPhase, twoQRate;
    double latC, latPhase, latRate;
    double g0;           // log10 AU
    double semiDiam1AU;  // arc seconds
};

// q, the equation of the centre in degrees, comes from sines alone and must come first, because
// the 2q term inside L0 uses it; adding q to L0 gives the heliocentric longitude.
void innerPlanet(State& s, const InnerElements& e) {
    const double t = (s.JD - kJ1975 + kDeltaT) / 365.25;
    const double q = SumSin(e.q, t);
    const double l0 = SumSin(e.l0, t, e.lon0 + e.lonRate * t - e.twoQc * SinDeg(e.twoQPhase + e.twoQRate * t + 2 * q));
    s.HelioLon = Rev360(Rev360(l0) + q) / kDegPerRad;
    // ASin returns radians, so HelioLat needs no kDegPerRad division here, unlike MercuryPosition.
    s.HelioLat = ASin(e.latC * SinDeg(e.latPhase + e.latRate * t + q));
    const double g = SumCos(e.radius, t, e.g0);
    // The radius is a power of ten: Mars's g0 = 0.183844 alone gives about 1.527 AU and Venus's
    // -0.140658 about 0.723 AU, before the cosine terms.
    s.HelioDist = std::pow(10.0, g);
    s.SemiDiam1AU = e.semiDiam1AU;
}

}  // namespace

// Index 0 is the Moon and 1 to 7 are Mercury to Neptune; any other index, the Sun's -1 included,
// leaves the State unchanged.
void BodyPosition(State& s, std::int16_t index) {
    switch (index) {
    case 0: MoonPosition(s); break;
    case 1: MercuryPosition(s); break;
    case 2: VenusPosition(s); break;
    case 3: MarsPosition(s); break;
    case 4: JupiterPosition(s); break;
    case 5: SaturnPosition(s); break;
    case 6: UranusPosition(s); break;
    case 7: NeptunePosition(s); break;
    default: break;
    }
}

void MercuryPosition(State& s) {
    // Centuries from kJ2000 with kDeltaT; the longitude base 252.2502 + 149474.0714 * T grows by
    // many turns, so Rev360 reduces it before conversion to radians.
    const double T = (s.JD - kJ2000 + kDeltaT) / 36525;
    s.SemiDiam1AU = 3.36;
    const double l = SumCos(kMercuryLongitude, T, 252.2502 + 149474.0714 * T);
    s.HelioLon = Rev360(l) / kDegPerRad;
    s.HelioLat = SumCos(kMercuryLatitude, T) / kDegPerRad;
    s.HelioDist = SumCos(kMercuryRadius, T, 0.395283 + 0.000002 * T);
    PlanetGeocentric(s);
    CalcMagnitude(s, 2);
    PlanetRotation(s, 2, s.RA, s.Dec);
}

void VenusPosition(State& s) {
    // Arguments follow InnerElements' field order, so 0.05922 is latC and -0.140658 is g0;
    // reordering the fields would silently mismatch them.
    innerPlanet(s, {kVenusQ, kVenusL0, kVenusRadius, 310.1735, 585.19212, 0.0503, 107.44, 1170.37, 0.05922, 233.72,
                    585.183, -0.140658, 8.34});
    PlanetGeocentric(s);
    CalcMagnitude(s, 3);
}

void MarsPosition(State& s) {
    innerPlanet(s, {kMarsQ, kMarsL0, kMarsRadius, 249.3542, 191.41696, 0.0149, 40.01, 382.819, 0.03227, 200, 191.409,
                    0.183844, 4.68});
    PlanetGeocentric(s);
    CalcMagnitude(s, 4);
    PlanetRotation(s, 4, s.RA, s.Dec);
}

// Adds a vector of length SunDist at ecliptic longitude SunLon to the heliocentric one, so SunLon
// and SunDist must already hold the Sun's values before any planet is computed.
void PlanetGeocentric(State& s) {
    const double l = s.HelioLon, b = s.HelioLat, r = s.HelioDist;
    const double ls = s.SunLon, R = s.SunDist;
    const double x = r * std::cos(b) * std::cos(l) + R * std::cos(ls);
    const double y = r * std::cos(b) * std::sin(l) + R * std::sin(ls);
    const double z = r * std::sin(b);
    s.Dist = std::sqrt(x * x + y * y + z * z);
    // Light time in days, since Dist is in AU and the divisor is AU per light day.
    s.LightTime = s.Dist / kAuPerLightDay;
    s.GeoLat = ASin(z / s.Dist);
    s.GeoLon = ATan2(y, x);
    // Apparent diameter in arc seconds, twice SemiDiam1AU / Dist: Jupiter at 4.2 AU gives 2 *
    // 98.44 / 4.2 ≈ 46.9.
    s.Diameter = s.SemiDiam1AU / s.Dist + s.SemiDiam1AU / s.Dist;
    // Law of cosines on the triangle with sides r, Dist and R gives the angle at the planet; at
    // opposition it is near 0.
    s.PhaseAngle = ACos((s.Dist * s.Dist + r * r - R * R) / (2 * r * s.Dist));
    // EquToHor reads the RA and Dec that EclToEqu writes, so this order is required.
    EclToEqu(s, s.GeoLon, s.GeoLat);
    EquToHor(s, s.RA, s.Dec);
}

void CalcMagnitude(State& s, std::int16_t code) {
    const double i = s.PhaseAngle * kDegPerRad;  // degrees
    // 5 log10(r * Dist) through natural logarithms; r = 5.2 and Dist = 4.2 give 5 * log10(21.84) ≈
    // 6.70.
    const double l = 5 * (std::log(s.HelioDist * s.Dist) / std::log(10.0));
    double m;
    // Codes are body index + 1 (2 Mercury to 8 Neptune) and 10 the Moon; Jupiter with the numbers
    // above at i = 10 degrees gets 6.70 - 9.40 + 0.05 ≈ -2.65. Any other code leaves Magnitude
    // unchanged.
    switch (code) {
    case 2: m = l - 0.42 + 0.038 * i - 0.000273 * i * i + 0.000002 * i * i * i; break;
    case 3: m = l - 4.40 + 0.0009 * i + 0.000239 * i * i - 0.00000065 * i * i * i; break;
    case 4: m = l - 1.52 + 0.016 * i; break;
    case 5: m = l - 9.40 + 0.005 * i; break;
    case 6: m = l - 8.88 + 0.044 * i - 0.8; break;  // phase angle stands in for the ring terms
    case 7: m = l - 7.19; break;
    case 8: m = l - 6.87; break;
    case 10: s.Magnitude = MoonMagnitude(s.PhaseAngle); return;
    default: return;
    }
    s.Magnitude = static_cast<float>(m);
}

void PlanetRotation(State& s, std::int16_t code, double ra, double dec) {
    const RotationElements* e = nullptr;
    switch (code) {
    case 2: e = &kMercuryRotation; break;
    case 4: e = &kMarsRotation; break;
    case 5: e = &kJupiterRotation; break;
    default: return;
    }
    // Light-time corrected universal time, without Delta-T.
    const double d = s.JD - kJ2000 - s.Dist / kAuPerLightDay;
    const double tc = d / 36525;
    // W, a0 and d0 are reduced with Rev2Pi to one turn in radians; d in days drives the rotation
    // rate wd, tc in centuries the slow terms.
    const double w = Rev2Pi((e->w0 + e->wd * d + e->wT * tc) / kDegPerRad);
    const double a0 = Rev2Pi((e->a0 + e->aT1 * tc + e->aT2 * tc) / kDegPerRad);
    const double d0 = Rev2Pi((e->d0 + e->dT1 * tc + e->dT2 * tc) / kDegPerRad);
    const double da = a0 - ra;
    // PolePA, EarthDec and k all come from the same spherical triangle between the pole (a0, d0)
    // and the planet's (ra, dec), which must be the geocentric values PlanetGeocentric just wrote.
    s.PolePA =
        ATan2(std::cos(d0) * std::sin(da), std::sin(d0) * std::cos(dec) - std::cos(d0) * std::sin(dec) * std::cos(da));
    s.EarthDec = ASin(-std::sin(d0) * std::sin(dec) - std::cos(d0) * std::cos(dec) * std::cos(da));
    const double k = ATan2(-std::cos(d0) * std::sin(dec) + std::sin(d0) * std::cos(dec) * std::cos(da),
                           std::cos(dec) * std::sin(da));
    // The central meridian is W minus k, reduced to one turn.
    s.CentralMeridian = Rev2Pi(w - k);
}

ValidYears BodyValidYears(std::int16_t index) {
    // Sun, Moon, Mercury .. Neptune; measured by bench/accuracy.cpp.
    constexpr ValidYears kValid[] = {{1900, 2100}, {1900, 2100}, {1900, 2100}, {1900, 2100}, {1900, 2079},
                                     {1900, 2100}, {1900, 2100}, {1946, 2067}, {1933, 2078}};
    // An unknown index gives the empty range {0, -1}, for which IsApproximate is true in every
    // year, since any year is below 0 or above -1.
    if (index < -1 || index > 7) return {0, -1};
    // Offset by one so the Sun's -1 reads slot 0; Uranus (6) reads {1946, 2067}.
    return kValid[index + 1];
}

bool IsApproximate(std::int16_t index, double jd) {
    const ValidYears v = BodyValidYears(index);
    // Both ends count as valid: for Mars (1900 to 2079) a date in 2079 is not approximate, one in
    // 2080 is.
    const long year = JDToCalendar(jd).year;
    return year < v.first || year > v.last;
}

bool BodyAvailable(const State& s, std::int16_t index) {
    const auto finite = [](std::initializer_list<double> values) {
        for (const double v : values)
            if (!std::isfinite(v)) return false;
        return true;
    };
    // A negative index is judged only on the Sun's own fields; the > 0 tests also reject NaN
    // distances.
    if (index < 0) return s.SunDist > 0 && finite({s.SunLon, s.SunDist, s.RA, s.Dec, s.Azm, s.Alt, s.Diameter});
    if (!(s.Dist > 0) || !finite({s.RA, s.Dec, s.Azm, s.Alt, s.Dist, s.Diameter, s.PhaseAngle, s.Magnitude}))
        return false;
    // The Moon (index 0) has no heliocentric fields to check; planets also need a positive
    // HelioDist and finite ecliptic coordinates.
    return index == 0 || (s.HelioDist > 0 && finite({s.HelioLon, s.HelioLat, s.HelioDist, s.GeoLon, s.GeoLat}));
}

}  // namespace astro
