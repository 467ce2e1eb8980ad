#include <gtest/gtest.h>

#include "astro/worldmap.h"

namespace {

TEST(WorldMap, SubPointAndLabelPlace) {
    struct Case {
        double g, dec;
        std::size_t len;
        double lon, labelX, labelY;
    };
    for (auto c : {Case{-100, 10, 7, 100, 82.5, 12},   // east: 2.5 degrees per letter to the left
                   Case{50, -20, 3, -50, -47, -18},    // west: 3 degrees to the right
                   Case{0, 5, 4, 0, 0, 7},             // on the prime meridian: at the point
                   Case{180, 0, 4, -180, -177, 2}}) {  // g = 180 stays at the left edge
        const astro::SubPointPlace p = astro::SubPointAt(c.g, c.dec, c.len);
        EXPECT_DOUBLE_EQ(p.lon, c.lon) << c.g;
        EXPECT_DOUBLE_EQ(p.lat, c.dec) << c.g;
        EXPECT_DOUBLE_EQ(p.labelX, c.labelX) << c.g;
        EXPECT_DOUBLE_EQ(p.labelY, c.labelY) << c.g;
    }
}

TEST(WorldMap, BodyAtTheGreenwichSiderealTimeStandsOnLongitudeZero) {
    astro::State s;
    s.LST = 1.5;
    s.ObsLon = 0.25;
    const astro::SubPointPlace p = astro::SubPoint(s, 1.25, 0.5, 4);
    EXPECT_EQ(p.lon, 0);
    EXPECT_EQ(p.labelX, 0);
    EXPECT_NEAR(p.lat, 28.6478897565412, 1e-9);
}

}  // namespace
