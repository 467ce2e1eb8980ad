// Names on the planets chart and the world map stand clear of the markers and
// of each other at 50 random instants; the chart names the Sun too.
#include <algorithm>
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
    // A fixed seed draws the same 50 instants on every run, so a failure repeats.
    std::mt19937 random(20261213);
    // Instants are spread evenly over the serial day numbers from 1990 to 2060.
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
                // Each name is tested against every marker, its own included, so a name on its own
                // disc fails too.
                EXPECT_FALSE(a.text.intersects(b.marker)) << a.name.toStdString() << " on " << b.name.toStdString()
                                                          << "'s disc at " << when;
                // A rectangle always intersects itself, so the name-over-name check skips the
                // entry compared with itself.
                if (&a != &b) {
                    EXPECT_FALSE(a.text.intersects(b.text))
                        << a.name.toStdString() << " over " << b.name.toStdString() << " at " << when;
                }
            }
        }
        // The world map reuses the same session, and so the same instant, as the chart.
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

namespace {

// Each name on the world map is one text for a screen reader, outline and
// all, at the place it is drawn.
TEST(Labels, EachNameOnTheWorldMapIsReadOnce) {
    Sky sky(noxtest::Serial(2024, 6, 21, 23, 30));
    skywin::frmWorld world(sky.session);
    // The map's drawing surface is found by its object name.
    auto* surface = world.findChild<gui::DrawSurface*>(QStringLiteral("picW"));
    ASSERT_NE(surface, nullptr);
    const auto texts = surface->AccessibleTexts();
    ASSERT_EQ(world.labelPlaces().size(), 7u);
    for (const auto& l : world.labelPlaces()) {
        auto named = [&](const auto& t) { return t.text == l.name; };
        // A count of 0 means the name is not read at all, and a count of 2 means it is read twice.
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(), named), 1) << l.name.toStdString();
        const auto at = std::find_if(texts.begin(), texts.end(), named);
        if (at != texts.end()) {
            // The text's corner must be within 1 pixel of the drawn name, summing both axes: an
            // offset of (0.5, 0.5) passes and (1, 0.5) fails.
            EXPECT_LE((at->rect.topLeft() - l.text.topLeft()).manhattanLength(), 1.0) << l.name.toStdString();
        }
    }
}

}  // namespace
