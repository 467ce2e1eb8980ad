// What the Galilean moons window computes: its animation steps, the face
// picture of Jupiter's central meridian, the moons' places in the view from
// above the pole and in the edge-on view of four instruments, the hit test of
// a click and the figures of the body panel. Positions are pixels of the
// drawing around (GalCX, GalCY) at GalScale pixels per Jupiter radius.
#pragma once

#include <string_view>

#include "astro/state.h"

namespace astro {

// The instruments, as the orientation of the edge-on view.
enum class Instrument { Binoculars, Starglass, Cassegrain, Newtonian };

inline constexpr int kGalileanSteps = 25;   // "30m", "1h" .. "24h"
inline constexpr int kJupiterFaces = 36;    // one face every 10 degrees
inline constexpr float kGalileanScale = 7;  // pixels per Jupiter radius

// Step of list item `index` in days: 0.5/24 for item 0, index/24 for 1..24,
// always positive; items outside the list give item 0's step.
float GalileanStep(int index);

// MoonLetter, MoonName, MoonDiamKm and MoonPeriod, indexed 0 (Jupiter) to 4.
void FillGalileanTables(State& s);

// Number 1..36 of the face picture for a central meridian in radians: face k
// shows (k - 1) x 10 degrees.
int JupiterFaceNumber(double centralMeridian);

struct MoonPlace {
    double x = 0, y = 0;  // pixels
    bool hidden = false;  // behind Jupiter's disc (edge-on view only)
};

// Moon i (1..4) seen from above Jupiter's north pole; the Earth lies towards
// the bottom of the drawing.
MoonPlace OrbitPlace(const State& s, int i);

// Angle by which the edge-on view is turned to the observer's sky: 0 without
// real view, else the position angle of Jupiter's axis less the parallactic
// angle, half a turn more south of the equator. Needs Jupiter as the body last
// computed.
double EdgeOnTurn(const State& s, bool realView);

// Moon i (1..4) in the edge-on view of an instrument, turned by theta; leaves
// RotX, RotY in the state.
MoonPlace EdgeOnPlace(State& s, int i, Instrument instrument, double theta);
// The same, from the binoculars' view (north up and east left before the
// turn) mirrored left to right and/or top to bottom.
MoonPlace EdgeOnPlace(State& s, int i, bool mirrorX, bool mirrorY, double theta);

// "North is up" or "South is up" for an instrument.
std::string_view InstrumentDirection(Instrument instrument);

// Body hit by a click at pixel (x, y): 1..4 a moon (by MoonScreenPos), 0
// Jupiter, -1 nothing. Io is tested before Jupiter, the other moons after it.
int GalileanHit(const State& s, double x, double y);

// Figures of moon i's panel: the moon seen from Jupiter (arc minutes),
// Jupiter seen from the moon (degrees) and the moon's distance (km).
double MoonSizeFromJupiter(const State& s, int i);
double JupiterSizeFromMoon(const State& s, int i);
double MoonDistanceKm(const State& s, int i);

}  // namespace astro
