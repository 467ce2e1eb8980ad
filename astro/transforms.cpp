/*
 * Rotates directions between ecliptic, equatorial and horizon frames using the state's obliquity,
 * LST and observer latitude, storing each pair of results in the state; Separation measures
 * great-circle angles.
 */
#include "astro/transforms.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"

namespace astro {

namespace {
// atan of z over the horizontal length stays defined if rounding pushes z past 1; at a pole the
// division gives ±infinity and so ±pi/2.
double Latitude(double x, double y, double z) { return std::atan(z / std::sqrt(x * x + y * y)); }
}  // namespace

void EclToEqu(State& s, double lon, double lat) {
    const double e = s.Obliquity;
    const double x = std::cos(lat) * std::cos(lon);
    const double y = std::cos(lat) * std::sin(lon) * std::cos(e) - std::sin(e) * std::sin(lat);
    const double z = std::cos(lat) * std::sin(lon) * std::sin(e) + std::cos(e) * std::sin(lat);
    s.RA = ATan2(y, x);
    s.Dec = Latitude(x, y, z);
}

void EquToEcl(State& s, double ra, double dec) {
    const double e = s.Obliquity;
    const double x = std::cos(dec) * std::cos(ra);
    const double y = std::cos(dec) * std::sin(ra) * std::cos(e) + std::sin(e) * std::sin(dec);
    const double z = std::sin(dec) * std::cos(e) - std::cos(dec) * std::sin(ra) * std::sin(e);
    s.EclLon = ATan2(y, x);
    s.EclLat = Latitude(x, y, z);
}

void EquToHor(State& s, double ra, double dec) {
    const double phi = s.ObsLat;
    const double H = s.LST - ra;
    const double x = -std::cos(dec) * std::sin(H);
    const double y = std::sin(dec) * std::cos(phi) - std::cos(H) * std::cos(dec) * std::sin(phi);
    const double z = std::sin(dec) * std::sin(phi) + std::cos(H) * std::cos(dec) * std::cos(phi);
    s.Azm = ATan2(x, y);
    s.Alt = Latitude(x, y, z);
}

// This rotation is its own inverse, so EquToHor's formulas with azimuth in place of hour angle
// yield hour angle and declination; RA is siderealTime minus that angle.
void HorToEqu(State& s, double azm, double alt, double siderealTime) {
    const double phi = s.ObsLat;
    const double x = -std::cos(alt) * std::sin(azm);
    const double y = std::sin(alt) * std::cos(phi) - std::cos(azm) * std::cos(alt) * std::sin(phi);
    const double z = std::sin(alt) * std::sin(phi) + std::cos(azm) * std::cos(alt) * std::cos(phi);
    const double H = ATan2(x, y);
    s.HorRA = Rev2Pi(siderealTime - H);
    s.HorDec = Latitude(x, y, z);
}

double Separation(double ra1, double dec1, double ra2, double dec2) {
    const double c = std::sin(dec1) * std::sin(dec2) + std::cos(dec1) * std::cos(dec2) * std::cos(ra1 - ra2);
    // The clamp keeps acos defined when rounding pushes c just beyond ±1, as two equal directions
    // can.
    return std::acos(std::min(1.0, std::max(-1.0, c))) * kDegPerRad;
}

}  // namespace astro
