// What the world map computes: the point on the Earth below a body and where
// its name goes, in degrees of longitude (east positive) and latitude.
#pragma once

#include <cstddef>

#include "astro/state.h"

namespace astro {

struct SubPointPlace {
    double lon = 0, lat = 0;        // the point below the body
    double labelX = 0, labelY = 0;  // top-left corner of its name
};

// For a Greenwich hour angle g in degrees (-180, 180] and a declination in
// degrees: the point at longitude -g; the name starts 2.5 degrees per
// character to the left of a point in the east (g < 0), 3 degrees to the right
// of one in the west (g > 0), at the point for g = 0, its top 2 degrees above.
SubPointPlace SubPointAt(double g, double decDeg, std::size_t nameLength);

// The same for a right ascension and declination (radians) at the state's
// LST and ObsLon.
SubPointPlace SubPoint(const State& s, double ra, double dec, std::size_t nameLength);

}  // namespace astro
