#include "astro/planetschart.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/transforms.h"

namespace astro {

namespace {

// Round half to even, as the star lookup does.
int RoundEven(double v) { return int(std::nearbyint(v)); }

constexpr double kHorizonMaxStep = 90;   // degrees of right ascension
constexpr double kHorizonPoleDec = 89.5;  // degrees

}  // namespace

std::vector<ChartSegment> HorizonSegments(State& s) {
    std::vector<ChartSegment> out;
    out.reserve(720);
    HorToEqu(s, 0, 0, s.LST);
    double pRa = s.HorRA * kDegPerRad, pDec = s.HorDec * kDegPerRad;
    for (int k = 1; k <= 720; ++k) {
        HorToEqu(s, k * 0.5 / kDegPerRad, 0, s.LST);
        const double qRa = s.HorRA * kDegPerRad, qDec = s.HorDec * kDegPerRad;
        // Left out: a step that wraps from one edge of the map to the other, and
        // steps at a celestial pole, where the map stretches a point into its
        // top or bottom row.
        const bool atPole = std::fabs(pDec) > kHorizonPoleDec || std::fabs(qDec) > kHorizonPoleDec;
        if (std::fabs(qRa - pRa) <= kHorizonMaxStep && !atPole) out.push_back({pRa, pDec, qRa, qDec});
        pRa = qRa;
        pDec = qDec;
    }
    return out;
}

double ChartLabelX(double raDeg) { return raDeg > 180 ? raDeg - 1 : raDeg + 15; }

ChartReadout PlanetsChartReadout(State& s, double raDeg, double decDeg, NumberMarks marks) {
    if (std::fabs(decDeg) > kChartReadoutLimit) return {};
    const std::string deg(kDegreeSign);
    ChartReadout r;
    r.coo = "R.A.: " + FormatRAShort(raDeg, marks) + "  Dec: " + FormatDecShort(decDeg) + "\r\n";
    EquToHor(s, raDeg / kDegPerRad, decDeg / kDegPerRad);
    r.hor = "Azm: " + FormatNumber(s.Azm * kDegPerRad, 1, 1, marks) + deg +
            "  Alt: " + FormatNumber(s.Alt * kDegPerRad, 1, 1, marks) + deg;
    EquToEcl(s, raDeg / kDegPerRad, decDeg / kDegPerRad);
    r.ecl = "Ecl Longitude: " + FormatNumber(s.EclLon * kDegPerRad, 1, 1, marks) + deg +
            "   Latitude: " + FormatNumber(s.EclLat * kDegPerRad, 1, 1, marks) + deg;
    return r;
}

std::array<StarCell, 9> StarPickCells(double raDeg, double decDeg) {
    std::array<StarCell, 9> cells{};
    const double d = decDeg + 90;
    int n = 0;
    for (double r : {raDeg - 1, raDeg, raDeg + 1}) {
        const int col = ((RoundEven(r) % 360) + 360) % 360;
        for (double row : {d - 1, d, d + 1}) cells[n++] = {col, RoundEven(row)};
    }
    return cells;
}

int PickStar(const State& s, double raDeg, double decDeg) {
    if (!(std::fabs(decDeg) <= kChartReadoutLimit) || !std::isfinite(raDeg)) return 0;
    for (const StarCell& c : StarPickCells(raDeg, decDeg)) {
        if (c.row < 0 || c.row >= kStarGridRows) continue;
        const int k = s.StarGrid[c.col][c.row];
        if (k >= 1) return k;
    }
    return 0;
}

}  // namespace astro
