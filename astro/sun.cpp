#include "astro/sun.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/moon.h"
#include "astro/series.h"
#include "astro/time.h"
#include "astro/transforms.h"

namespace astro {

namespace {

// Longitude, t in Julian years from J2000.0 (TT). The term of rate 19.341 is
// the principal nutation term, so the longitude refers to the true equinox.
constexpr TimeTerm kSunCentre[] = {{1.9146, -0.00005, 359.991, 357.538}};
// Columns: c (deg), rate (deg per year), phase (deg).
constexpr Term kSunLongitude[] = {
    {0.0200, 719.981, 355.05}, {0.0048, 19.341, 234.95}, {0.0020, 329.64, 247.1}, {0.0018, 4452.67, 297.8},
    {0.0018, 0.20, 251.3},     {0.0015, 450.37, 343.2},  {0.0013, 225.18, 81.4},  {0.0008, 659.29, 132.5},
    {0.0007, 90.38, 153.3},    {0.0007, 30.35, 206.8},   {0.0006, 337.18, 29.8},  {0.0005, 1.50, 207.4},
    {0.0005, 22.81, 291.2},    {0.0004, 315.56, 234.9},  {0.0004, 299.30, 157.3}, {0.0004, 720.02, 21.1},
    {0.0003, 1079.97, 352.5},  {0.0003, 44.43, 329.7},
};

// log10 of the distance in AU; the third term is the constant 0.000030 sin 90.
constexpr TimeTerm kSunDistance[] = {
    {0.007256, -0.0000002, 359.991, 267.54},
    {0.000091, 0, 719.98, 265.1},
    {0.000030, 0, 0, 90},
    {0.000013, 0, 4452.67, 27.8},
    {0.000007, 0, 450.4, 254},
    {0.000007, 0, 329.6, 156},
};

constexpr double kSunSemiDiameter1AU = 959.63;  // arc seconds

}  // namespace

void SunPosition(State& s) {
    const double t = (s.JD - kJ2000 + kDeltaT) / 365.25;
    double lambda = SumSin(kSunCentre, t, 280.4603 + 360.00769 * t);
    lambda = SumSin(kSunLongitude, t, lambda);
    s.SunLon = Rev360(lambda) / kDegPerRad;
    s.SunLat = 0;

    s.SunDist = std::pow(10.0, SumSin(kSunDistance, t));
    s.Dist = s.SunDist;
    s.Diameter = kSunSemiDiameter1AU / s.SunDist + kSunSemiDiameter1AU / s.SunDist;

    EclToEqu(s, s.SunLon, s.SunLat);
    s.SunRA = s.RA;
    s.SunDec = s.Dec;
    EquToHor(s, s.RA, s.Dec);
}

void SunAndMoon(State& s) {
    SunPosition(s);
    MoonPosition(s);
}

}  // namespace astro
