// Jupiter's four large moons as seen from the Earth, and the two angle helpers
// the telescope views use to turn them into the observer's frame.
#pragma once

#include "astro/state.h"

namespace astro {

inline constexpr double kJupiterRadiusKm = 71492.5;  // equatorial radius

// Runs JupiterPosition for the instant of the last CalcJD (SunPosition must
// have run for it), then writes SatU, SatR, SatX, SatY, SatDist for moons
// 1 Io .. 4 Callisto. Index 0 is left alone.
void GalileanMoons(State& s);

// Turns (x, y, z) by alpha about z, beta about x and gamma in the plane of the
// result; writes RotX, RotY.
void RotateProject(State& s, double x, double y, double z, double beta, double alpha, double gamma);

// Parallactic angle of (ra, dec) for ObsLat and LST, radians in [-pi/2, pi/2]
// (no quadrant restored). For an object in the zenith, where the angle is
// undefined, it is 0; with a zero denominator otherwise it is +-pi/2.
double ParallacticAngle(const State& s, double ra, double dec);

}  // namespace astro
