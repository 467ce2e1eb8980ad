// The Sun seen from the Moon: the selenographic position of the sub-solar
// point and the colongitude (Meeus, Astronomical Algorithms, 2nd ed., ch. 53),
// the terminator and what lies near it, and the Moon map photograph's framing
// that puts a selenographic point on its pixels.
//
// Selenographic longitudes are degrees, east positive: towards Mare Crisium,
// the right-hand limb of a north-up view from the northern hemisphere.
#pragma once

#include <string>
#include <vector>

#include "astro/state.h"

namespace astro {

struct SunOnMoon {
    double lonDeg = 0;  // selenographic longitude of the sub-solar point, -180..180
    double latDeg = 0;  // selenographic latitude of the sub-solar point
    // Selenographic colongitude of the Sun, 0..360: 90 - lonDeg. About 270 at
    // New Moon, 0 at First Quarter, 90 at Full Moon, 180 at Last Quarter.
    double colongitudeDeg = 0;
};

// The sub-solar point for the Moon's geocentric ecliptic longitude and
// latitude of date (degrees, without nutation), its distance (km), the Sun's
// apparent longitude (degrees) and distance (AU), T in Julian centuries of
// dynamical time from J2000.0. Optical and physical libration of the Sun
// (Meeus 53.1 and the terms rho, sigma, tau); within 0.01 degree of the book.
SunOnMoon SelenographicSun(double moonLonDeg, double moonLatDeg, double moonDistKm, double sunLonDeg, double sunDistAu,
                           double T);
// The same from the state after SunPosition and MoonPosition of one instant.
SunOnMoon SelenographicSun(const State& s);

// The Sun's altitude (degrees) at a selenographic point (Meeus 53).
double SunAltitudeOnMoon(const SunOnMoon& sun, double latDeg, double lonDeg);

// The terminator on the side facing the Earth: its selenographic longitude at
// the equator (-90..90) and whether it is the morning terminator (waxing Moon,
// colongitude 270..90: the lit side lies east of it, the night west) or the
// evening one (waning: lit west of it, night east).
struct Terminator {
    double lonDeg = 0;
    bool morning = true;
};
Terminator NearSideTerminator(const SunOnMoon& sun);

// The named features whose longitude lies on the lit side of the terminator
// and within `withinDeg` of it, features (maria, ranges) first in table order,
// then craters.
inline constexpr double kNearTerminatorDeg = 12;  // degrees of selenographic longitude
std::vector<std::string> NearTerminator(const State& s, const SunOnMoon& sun, double withinDeg = kNearTerminatorDeg);

// The Moon map photograph (500 x 500 pixels, north up, Mare Crisium on the
// right): an orthographic disc centred at (263.9, 246.2) with a radius of
// 222.3 pixels, seen from libration +6.75 degrees in longitude and +1 in
// latitude (the framing the picture generator fitted to the name table).
struct MapPoint {
    double x = 0, y = 0;   // pixels
    bool visible = false;  // on the hemisphere the photograph shows
};
MapPoint MoonMapPixel(double latDeg, double lonDeg);
// The selenographic point under a pixel of the photograph; false off the disc.
bool MoonMapLatLon(double x, double y, double& latDeg, double& lonDeg);

// The Sun's light on the photograph: the sine of the Sun's altitude at a
// pixel (negative: night), the direction to the Sun turned once into the
// picture's frame.
class MoonMapLight {
public:
    explicit MoonMapLight(const SunOnMoon& sun);
    // False off the disc.
    bool sinAltitude(double x, double y, double& sinAlt) const;
    // The terminator's visible arcs as polylines of pixels.
    std::vector<std::vector<MapPoint>> terminator(int steps = 720) const;

private:
    double sx_ = 0, sy_ = 0, sz_ = 0;  // unit vector to the Sun: right, up, towards the viewer
};

}  // namespace astro
