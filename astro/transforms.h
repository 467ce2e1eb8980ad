// Rotations between the ecliptic of date, the equator of date and the
// observer's horizon. Pure spherical rotations: no refraction, parallax,
// precession, nutation or aberration. Frame parameters (Obliquity, LST,
// ObsLat) come from the state; each procedure leaves its two results in the
// state.
#pragma once

#include "astro/state.h"

namespace astro {

// Ecliptic longitude and latitude -> RA, Dec.
void EclToEqu(State& s, double lon, double lat);
// RA, Dec -> EclLon, EclLat.
void EquToEcl(State& s, double ra, double dec);
// RA, Dec -> Azm, Alt (uses LST).
void EquToHor(State& s, double ra, double dec);
// Azimuth, altitude and a sidereal time -> HorRA, HorDec.
void HorToEqu(State& s, double azm, double alt, double siderealTime);

// Angle between two directions given as RA and Dec (radians), in degrees.
double Separation(double ra1, double dec1, double ra2, double dec2);

}  // namespace astro
