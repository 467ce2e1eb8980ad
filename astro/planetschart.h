// What the planets chart computes: the horizon line on a map of right
// ascension (360 degrees at the left) and declination, where a body's name
// goes, the read-outs of the mouse position and the star picked by a click.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "astro/format.h"
#include "astro/state.h"

namespace astro {

inline constexpr double kChartReadoutLimit = 80;  // degrees of declination

struct ChartSegment {
    double x1, y1, x2, y2;  // right ascension and declination, degrees
};

// The horizon for ObsLat and LST, azimuth 0 to 360 degrees in half-degree
// steps, without the segment that wraps from one edge of the map to the other
// and without the jump across a pole (at latitude 0 the horizon is the two
// hour circles RA = LST +- 90 degrees).
std::vector<ChartSegment> HorizonSegments(State& s);

// Left edge of a body's name: 1 degree right of a body in the left half
// (RA > 180), else 15 degrees to its left.
double ChartLabelX(double raDeg);

struct ChartReadout {
    std::string coo, hor, ecl;  // equatorial, horizontal, ecliptic
};
// The three read-outs for the map point (RA, Dec in degrees); all empty beyond
// 80 degrees of declination. Azimuth and altitude for the LST in the state.
ChartReadout PlanetsChartReadout(State& s, double raDeg, double decDeg, NumberMarks marks = {});

struct StarCell {
    int col, row;
};
// The nine cells of the star index a click at (RA, Dec) looks at, in order:
// columns RA - 1, RA, RA + 1 (outer), rows Dec + 89, Dec + 90, Dec + 91
// (inner), each rounded half to even. Columns wrap around the sky into 0..359.
std::array<StarCell, 9> StarPickCells(double raDeg, double decDeg);

// Record number of the first star of those cells, 0 for none or beyond 80
// degrees of declination.
int PickStar(const State& s, double raDeg, double decDeg);

}  // namespace astro
