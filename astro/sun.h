// The Sun: apparent ecliptic longitude and distance from two short series.
#pragma once

#include "astro/state.h"

namespace astro {

// For the instant of the last CalcJD: writes SunLon, SunLat (0), SunDist and,
// as the body last computed, Dist, Diameter, RA, Dec (copied to SunRA, SunDec),
// Azm, Alt.
void SunPosition(State& s);

// SunPosition, then MoonPosition.
void SunAndMoon(State& s);

}  // namespace astro
