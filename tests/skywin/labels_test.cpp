// Names on the planets chart and the world map stand clear of the markers and
// of each other at 50 random instants; the chart names the Sun too.
#include <random>
#include <gtest/gtest.h>

#include "astro/time.h"
#include "gui/drawsurface.h"
#include "skywin/frmchart.h"
#include "skywin/frmworld.h"
#include "tests/skywin/skyfixture.h"

namespace {

using skytest::Sky;

TEST(Labels, ClearOfTheMarkersAtFiftyInstants) {
    std::mt19937 random(20261213);
    std::uniform_real_distribution<double> days(noxtest::Serial(1990, 1, 1), noxtest::Serial(2060, 1, 1));
    for (int n = 0; n < 50; ++n) {
        const double when = days(random);
        Sky sky(when);
        skywin::frmChart chart(sky.session);
        const auto& onChart = chart.labelPlaces();
        ASSERT_EQ(onChart.size(), 7u);
        EXPECT_EQ(onChart[0].name, "Sun");
        for (const auto& a : onChart) {
            for (const auto& b : onChart) {
                EXPECT_FALSE(a.text.intersects(b.marker)) << a.name.toStdString() << " on " << b.name.toStdString()
                                                          << "'s disc at " << when;
                if (&a != &b) {
                    EXPECT_FALSE(a.text.intersects(b.text))
                        << a.name.toStdString() << " over " << b.name.toStdString() << " at " << when;
                }
            }
        }
        skywin::frmWorld world(sky.session);
        const auto& onMap = world.labelPlaces();
        ASSERT_EQ(onMap.size(), 7u);
        for (const auto& a : onMap) {
            for (const auto& b : onMap) {
                EXPECT_FALSE(a.text.intersects(b.marker))
                    << a.name.toStdString() << " on " << b.name.toStdString() << "'s marker at " << when;
                if (&a != &b) {
                    EXPECT_FALSE(a.text.intersects(b.text))
                        << a.name.toStdString() << " over " << b.name.toStdString() << " at " << when;
                }
            }
        }
    }
}

}  // namespace
