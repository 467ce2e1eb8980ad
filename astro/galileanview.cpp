/*
 * Computes what the Galilean moons window shows from the state GalileanMoons fills: step sizes,
 * Jupiter's face number, the moons' pixel places in the polar and edge-on views, click hits and
 * panel figures. Places are offsets from GalCX and GalCY, scaled by GalScale. EdgeOnPlace goes
 * through RotateProject, so it overwrites RotX and RotY. GalileanHit reads MoonScreenPos, which
 * must already hold the drawn positions.
 */
#include "astro/galileanview.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/galilean.h"

namespace astro {

float GalileanStep(int index) {
    // Item 0 and any index out of range both give half an hour, so the step is never zero or
    // negative; item 3 gives 3/24 day.
    if (index < 1 || index >= kGalileanSteps) return 0.5f / 24;
    return float(index) / 24;
}

void FillGalileanTables(State& s) {
    s.MoonLetter = {"", "I", "E", "G", "C"};
    s.MoonName = {"Jupiter", "Io", "Europa", "Ganymede", "Callisto"};
    s.MoonDiamKm = {142984, 3646, 3130, 5268, 4806};
    s.MoonPeriod = {0.4135, 1.769, 3.551, 7.155, 16.689};  // days; 0: Jupiter's rotation
}

int JupiterFaceNumber(double centralMeridian) {
    // For example, 1.0 rad is 57.3 degrees, which gives floor(5.73) + 1 = face 6. A non-finite
    // meridian gives face 1, and the clamp holds the result within 1..36.
    const double deg = Rev360(centralMeridian * kDegPerRad);
    if (!std::isfinite(deg)) return 1;
    return std::clamp(int(std::floor(deg / 10)) + 1, 1, kJupiterFaces);
}

MoonPlace OrbitPlace(const State& s, int i) {
    const double r = s.GalScale * s.SatR[i];
    // SatU = 0 gives (GalCX, GalCY + r), straight below the centre in screen pixels.
    return {s.GalCX + r * std::sin(s.SatU[i]), s.GalCY + r * std::cos(s.SatU[i]), false};
}

double EdgeOnTurn(const State& s, bool realView) {
    if (!realView) return 0;
    // ViewRotation is in degrees and is turned into radians before the sum; Rev2Pi keeps the turn
    // in 0..2pi.
    return Rev2Pi(s.PolePA - ParallacticAngle(s, s.RA, s.Dec) + s.ViewRotation / kDegPerRad);
}

MoonPlace EdgeOnPlace(State& s, int i, Instrument instrument, double theta) {
    switch (instrument) {
    // Binoculars are unmirrored and Cassegrain is mirrored left to right; Starglass and Newtonian
    // fall through to mirroring on both axes.
    case Instrument::Binoculars: return EdgeOnPlace(s, i, false, false, theta);
    case Instrument::Cassegrain: return EdgeOnPlace(s, i, true, false, theta);
    case Instrument::Starglass:
    case Instrument::Newtonian: break;
    }
    return EdgeOnPlace(s, i, true, true, theta);
}

MoonPlace EdgeOnPlace(State& s, int i, bool mirrorX, bool mirrorY, double theta) {
    // x and z carry the moon's coordinates and y is zero, so alpha and beta change nothing and
    // only gamma turns the point.
    RotateProject(s, s.GalScale * s.SatX[i], 0, s.GalScale * s.SatY[i], 0, 0, theta);
    // Screen y grows downward, so RotY is negated unless the view is mirrored top to bottom.
    MoonPlace p{s.GalCX + (mirrorX ? -s.RotX : s.RotX), s.GalCY + (mirrorY ? s.RotY : -s.RotY), false};
    const double u = Rev2Pi(s.SatU[i]);
    // A moon is hidden only when SatU lies in (3, 3.3) radians, a span holding pi, and it is
    // within 4 pixels of the centre on both axes.
    p.hidden = u > 3 && u < 3.3 && p.x > s.GalCX - 4 && p.x < s.GalCX + 4 && p.y > s.GalCY - 4 && p.y < s.GalCY + 4;
    return p;
}

std::string_view InstrumentDirection(Instrument instrument) {
    return instrument == Instrument::Binoculars || instrument == Instrument::Cassegrain ? "North is up" : "South is up";
}

int GalileanHit(const State& s, double x, double y) {
    const double ix = std::floor(x), iy = std::floor(y);
    // Jupiter is hit within 10 pixels of the centre on each axis; a moon is hit within 5 pixels.
    const bool jupiter = ix - 10 < s.GalCX && s.GalCX < ix + 10 && iy - 10 < s.GalCY && s.GalCY < iy + 10;
    for (int i = 1; i <= 4; ++i) {
        const double mx = s.MoonScreenPos[i][1], my = s.MoonScreenPos[i][2];
        if (ix - 5 < mx && mx < ix + 5 && iy - 5 < my && my < iy + 5) return i;
        // This return is inside the loop, so once Io misses, a hit on Jupiter wins over moons 2 to
        // 4.
        if (jupiter) return 0;
    }
    return -1;
}

// MoonDiamKm over SatDist is the angle in radians; its sine is turned into arc minutes.
double MoonSizeFromJupiter(const State& s, int i) { return std::sin(s.MoonDiamKm[i] / s.SatDist[i]) * kDegPerRad * 60; }

// SatR is in Jupiter radii, so 2 / SatR is Jupiter's diameter over the distance.
double JupiterSizeFromMoon(const State& s, int i) { return std::sin(2 / s.SatR[i]) * kDegPerRad; }

// Half of MoonDiamKm[0], Jupiter's diameter, is its radius in km; times SatR it gives the
// distance, rounded to whole km.
double MoonDistanceKm(const State& s, int i) { return std::round(s.MoonDiamKm[0] * s.SatR[i] / 2); }

}  // namespace astro
