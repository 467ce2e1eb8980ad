// The moons' letters on the edge-on chart never cover each other, also when
// two moons stand close together.
#include <gtest/gtest.h>

#include "skywin/frmgalilean.h"
#include "tests/skywin/skyfixture.h"

namespace {

TEST(GalileanLetters, NeverOverlap) {
    skytest::Sky sky(noxtest::Serial(2024, 6, 21, 21, 0));
    skywin::frmGalilean w(sky.session);
    w.Activate();
    int close = 0;
    for (int hour = 0; hour < 24 * 20; hour += 2) {
        w.ComputeFor(noxtest::Serial(2024, 6, 1) + hour / 24.0);
        w.DrawGalilean();
        const auto& places = w.letterPlaces();
        ASSERT_EQ(places.size(), 4u);
        for (std::size_t a = 0; a < 4; ++a)
            for (std::size_t b = a + 1; b < 4; ++b) {
                close += std::abs(places[a].x() - places[b].x()) < places[a].width();
                EXPECT_FALSE(places[a].intersects(places[b])) << "hour " << hour << " letters " << a << ", " << b;
            }
    }
    EXPECT_GT(close, 0);  // some instants put two letters in one column
}

}  // namespace
