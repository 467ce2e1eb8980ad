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

}  // namespace astro
