// The Moon: ecliptic longitude, latitude and parallax from three cosine series,
// and what follows from them (age, distance, size, elongation, magnitude).
#pragma once

#include "astro/state.h"

namespace astro {

inline constexpr double kSynodicMonth = 29.5305888531;  // days, the mean lunation

// For the instant of the last CalcJD (and the SunLon of the same instant):
// writes MoonLon, MoonLat, MoonPar, MoonAge and, as the body last computed,
// Dist (km), LightTime, Diameter, PhaseAngle, RA, Dec, Azm, Alt, Magnitude.
void MoonPosition(State& s);
// MoonPosition, with Alt as seen from the place: the geocentric altitude less
// the parallax at that altitude (up to a degree); Azm is unchanged. What the
// windows show as the Moon's altitude.
void MoonPositionSeen(State& s);

// Second half of MoonPosition: Dist, LightTime, Diameter and PhaseAngle from
// MoonPar, MoonLon and SunLon.
void MoonDistance(State& s);

// The Moon's visual magnitude for an elongation in radians (single precision).
float MoonMagnitude(double phaseAngle);

}  // namespace astro
