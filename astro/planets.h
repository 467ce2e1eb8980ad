// Planet positions: the dispatcher over all bodies, the inner planets'
// heliocentric series and the steps every planet shares (geocentric place,
// magnitude, rotation of the disc).
#pragma once

#include <cstdint>

#include "astro/state.h"

namespace astro {

inline constexpr double kAuPerLightDay = 173.14463348442;  // AU travelled by light in one day

// Runs the position procedure of body `index` (0 Moon .. 7 Neptune); any other
// index leaves the state untouched. CalcJD and SunPosition must have run for
// the instant.
void BodyPosition(State& s, std::int16_t index);

void MercuryPosition(State& s);
void VenusPosition(State& s);
void MarsPosition(State& s);

// From HelioLon/HelioLat/HelioDist/SemiDiam1AU and the Sun: Dist, LightTime,
// GeoLon, GeoLat, Diameter, PhaseAngle, RA, Dec, Azm, Alt.
void PlanetGeocentric(State& s);

// Visual magnitude into Magnitude (single precision). Codes: 2 Mercury ..
// 8 Neptune, 10 Moon; other codes leave Magnitude alone.
void CalcMagnitude(State& s, std::int16_t code);

// Pole position angle, planetocentric declination of the Earth and central
// meridian for code 2 (Mercury), 4 (Mars) or 5 (Jupiter, System II).
void PlanetRotation(State& s, std::int16_t code, double ra, double dec);

// The years within which a body's series stay within their bound against a
// full theory, as nox_accuracy measures them over 1900-2100 (docs/accuracy.md).
// Body -1 is the Sun, 0..7 as for BodyPosition. Nothing is known outside
// 1900-2100.
struct ValidYears {
    int first, last;
};
ValidYears BodyValidYears(std::int16_t index);

// Whether the body's position at a Julian Date lies outside its valid years.
bool IsApproximate(std::int16_t index, double jd);

// Whether the results of the body just computed (SunPosition for -1,
// BodyPosition for 0..7) are physical: positive distances and finite numbers.
// Far from J2000 a truncated series can give a negative distance and a NaN
// magnitude (Uranus from about the year 6288); such a body is unavailable and
// none of its numbers may be shown.
bool BodyAvailable(const State& s, std::int16_t index);

}  // namespace astro
