/*
 * Tests the chart helpers that map between chart coordinates and sky data. StarPickCells lists
 * nine grid cells around a point, and PickStar returns the value of the first non-zero
 * StarGrid[col][row] among them, or 0 when none is filled.
 */
#include <gtest/gtest.h>

#include "astro/angles.h"
#include "astro/planetschart.h"

namespace {

TEST(PlanetsChart, StarPickLooksAtCellsRoundedHalfToEven) {
    const auto cells = astro::StarPickCells(10.5, 0.5);
    // The column offsets -1, 0 and +1 give 9.5, 10.5 and 11.5, which round half to even to 10, 10
    // and 12. The rows show the same rounding of -0.5, 0.5 and 1.5.
    const int cols[] = {10, 10, 10, 10, 10, 10, 12, 12, 12};
    const int rows[] = {90, 90, 92, 90, 90, 92, 90, 90, 92};
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(cells[k].col, cols[k]) << k;
        EXPECT_EQ(cells[k].row, rows[k]) << k;
    }
}

TEST(PlanetsChart, StarPickTakesTheFirstFilledCell) {
    astro::State s;
    s.StarGrid[12][90] = 7;
    EXPECT_EQ(astro::PickStar(s, 10.5, 0), 7);
    // At y = 0 the rows are 89, 90 and 91, so [10][91] is in the first column and comes before
    // [12][90].
    s.StarGrid[10][91] = 5;  // column 10 comes first
    EXPECT_EQ(astro::PickStar(s, 10.5, 0), 5);
    EXPECT_EQ(astro::PickStar(s, 10.5, 80.5), 0);  // beyond the limit
    EXPECT_EQ(astro::PickStar(s, 40, 0), 0);
}

TEST(PlanetsChart, StarPickWrapsAroundTheRightEdge) {
    astro::State s;
    s.StarGrid[359][120] = 2001;
    // x - 1 = -0.8 rounds to -1, which wraps to column 359; the second column, from 0.2, is column
    // 0. Row 120 comes from y = 30.
    const auto cells = astro::StarPickCells(0.2, 30);
    EXPECT_EQ(cells[0].col, 359);
    EXPECT_EQ(cells[3].col, 0);
    EXPECT_EQ(astro::PickStar(s, 0.2, 30), 2001);
    EXPECT_EQ(astro::PickStar(s, 0.0, 30), 2001);
}

TEST(PlanetsChart, NameLeftOfBodiesInTheRightHalf) {
    // Up to 180 the label sits 15 to the right of x. At 180.5 it moves left, to 179.5.
    EXPECT_EQ(astro::ChartLabelX(180), 195);
    EXPECT_EQ(astro::ChartLabelX(180.5), 179.5);
    EXPECT_EQ(astro::ChartLabelX(0), 15);
}

TEST(PlanetsChart, ReadoutsEmptyBeyondEightyDegrees) {
    astro::State s;
    s.LST = 0;
    s.ObsLat = 51.5 / astro::kDegPerRad;
    s.Obliquity = 23.44 / astro::kDegPerRad;
    // Beyond 80 degrees, north or south, all three readouts are empty strings.
    astro::ChartReadout r = astro::PlanetsChartReadout(s, 30, 80.5);
    EXPECT_EQ(r.coo, "");
    EXPECT_EQ(r.hor, "");
    EXPECT_EQ(r.ecl, "");
    r = astro::PlanetsChartReadout(s, 30, 79.9);
    EXPECT_EQ(r.coo, "R.A.: 02h00.0m  Dec: +79\u00B054'\r\n");
    EXPECT_EQ(r.hor, "Azm: 10.1\u00B0  Alt: 59.9\u00B0");
    EXPECT_EQ(r.ecl, "Ecl Longitude: 72.2\u00B0   Latitude: 60.3\u00B0");
    r = astro::PlanetsChartReadout(s, 30, -80.5);
    EXPECT_EQ(r.coo, "");
}

TEST(PlanetsChart, HorizonLeavesOutTheWrapAndFollowsTheHemisphere) {
    astro::State s;
    s.LST = 1;
    for (double lat : {45.0, 0.0, -30.0}) {
        s.ObsLat = lat / astro::kDegPerRad;
        const auto segs = astro::HorizonSegments(s);
        ASSERT_FALSE(segs.empty()) << lat;
        for (const auto& g : segs) {
            if (lat > 0) {
                // North of the equator each segment runs right to left, south of it left to right.
                // At the equator only the length is checked.
                EXPECT_LT(g.x2, g.x1);
            } else if (lat < 0) {
                EXPECT_GT(g.x2, g.x1);
            }
            // A segment 90 or more wide would be a line drawn across the wrap or a pole.
            EXPECT_LT(std::abs(g.x2 - g.x1), 90) << lat;  // no line across the map or a pole
        }
    }
}

}  // namespace
