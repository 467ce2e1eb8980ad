// The star-hop route's properties for targets of both hemispheres, and the
// words of its directions.
#include <gtest/gtest.h>

#include <erfa.h>

#include <cmath>
#include <deque>

#include "astro/skylookup.h"
#include "astro/starhop.h"

namespace {

constexpr double kRad = 3.14159265358979323846 / 180;

const astro::StarCatalogue& Stars() {
    static const astro::StarCatalogue stars(NOX_PROGRAM_DIR "/stars.dat");
    return stars;
}
const astro::NgcCatalogue& Ngc() {
    static const astro::NgcCatalogue ngc(NOX_PROGRAM_DIR "/deepsky.txt");
    return ngc;
}

astro::HopView ViewAt(double jdUt, double lonDeg, double latDeg) {
    return {eraAnp(eraGmst82(jdUt, 0) + lonDeg * kRad), latDeg * kRad};
}

// Fewest hops by a plain breadth-first search over every pair of stars of the
// finder's reach near the target: the route must need no more.
int FewestHops(const astro::ApparentFrame& frame, const astro::Equatorial& target, const astro::HopOptions& o) {
    std::vector<astro::Equatorial> p;
    std::vector<double> mag;
    Stars().ForEachInCone(target.raDeg, target.decDeg, o.searchRadiusDeg + 2, o.finderLimitMag,
                          [&](const astro::CatalogueStar& s) {
                              const astro::Equatorial d = frame.Of(s);
                              const double sep = astro::SeparationDeg(d, target);
                              if (sep <= o.searchRadiusDeg && sep > 1.0 / 3600) {
                                  p.push_back(d);
                                  mag.push_back(s.mag);
                              }
                          });
    double brightest = 99;
    for (double m : mag) brightest = std::min(brightest, m);
    std::vector<int> hops(p.size(), -1);
    std::deque<std::size_t> queue;
    for (std::size_t i = 0; i < p.size(); ++i)
        if (mag[i] <= std::max(o.startMaxMag, brightest)) {
            hops[i] = 0;
            queue.push_back(i);
        }
    while (!queue.empty()) {
        const std::size_t i = queue.front();
        queue.pop_front();
        if (astro::SeparationDeg(p[i], target) <= o.finderFieldDeg / 2) return hops[i] + 1;
        for (std::size_t j = 0; j < p.size(); ++j)
            if (hops[j] < 0 && astro::SeparationDeg(p[i], p[j]) <= o.finderFieldDeg / 2) {
                hops[j] = hops[i] + 1;
                queue.push_back(j);
            }
    }
    return -1;
}

TEST(StarHop, EveryHopLiesInTheFinderAndEveryStarIsInItsReach) {
    struct Case {
        const char* target;
        double jdUt, lon, lat;
        double finderField, finderLimit;
    };
    // Munich, London, Sydney and Santiago evenings; a 5x24 finder (8 degrees)
    // under a suburban sky, a narrower one under a bright sky.
    for (const Case& c : {
             Case{"M13", 2460568.3125, 11.58, 48.14, 8, 7.5},
             Case{"Double Cluster", 2460604.375, -0.13, 51.51, 8, 7.5},
             Case{"M31", 2460604.375, -0.13, 51.51, 6, 6.5},
             Case{"M57", 2460568.3125, 11.58, 48.14, 8, 7.5},
             Case{"Omega Centauri", 2460506.9167, 151.21, -33.87, 8, 7.5},
             Case{"Jewel Box", 2460506.9167, 151.21, -33.87, 6, 6.5},
             Case{"47 Tucanae", 2460506.9167, 151.21, -33.87, 8, 7.5},
             Case{"M104", 2460400.5, -70.65, -33.45, 8, 7.5},
         }) {
        const auto t = astro::LookupTarget(c.target, Stars(), Ngc());
        ASSERT_TRUE(t) << c.target;
        const astro::ApparentFrame frame(c.jdUt);
        const astro::Equatorial target = frame.Of(t->object);
        astro::HopOptions o;
        o.finderFieldDeg = c.finderField;
        o.finderLimitMag = c.finderLimit;
        const astro::HopRoute r = astro::PlanHop(Stars(), frame, target, t->name, 6, o, ViewAt(c.jdUt, c.lon, c.lat));
        ASSERT_TRUE(r.found) << c.target << ": " << r.why;
        ASSERT_GE(r.steps.size(), 2u);
        EXPECT_LE(r.steps.front().mag, 3.5) << c.target;
        EXPECT_TRUE(r.steps.back().target);
        EXPECT_LT(astro::SeparationDeg(r.steps.back().place, target), 1e-9);
        for (std::size_t i = 0; i < r.steps.size(); ++i) {
            const astro::HopStep& s = r.steps[i];
            if (!s.target) {
                EXPECT_LE(s.mag, c.finderLimit) << c.target << " step " << i;
            }
            if (i == 0) continue;
            const double hop = astro::SeparationDeg(r.steps[i - 1].place, s.place);
            EXPECT_LE(hop, c.finderField / 2) << c.target << " step " << i;
            EXPECT_NEAR(s.distanceDeg, hop, 1e-9);
            EXPECT_FALSE(s.direction.empty());
        }
        // The target lies in the low-power eyepiece's field once the last hop is made.
        EXPECT_LE(astro::SeparationDeg(r.steps.back().place, target), o.eyepieceFieldDeg / 2);
        EXPECT_EQ(static_cast<int>(r.steps.size()) - 1, FewestHops(frame, target, o)) << c.target;
    }
}

// Up is towards the zenith; facing south (north of the tropics) east is on
// the left, facing north (south of them) on the right. Lat 50 N and 34 S at
// sidereal time 0: a star on the meridian, and one 10 degrees higher or lower
// in declination (higher or lower on the sky facing the equator), or 5
// degrees of RA east or west (a quarter of a degree lower or higher, 4.9
// degrees across).
TEST(StarHop, DirectionsAreAsTheObserverSeesThemWithTheZenithUp) {
    struct Case {
        double lat, raA, decA, raB, decB;
        const char* want;
    };
    for (const Case& c : {
             Case{50, 0, 10, 0, 20, "up"},        Case{50, 0, 10, 0, 0, "down"},
             Case{50, 0, 10, 5, 10, "left"},      Case{50, 0, 10, 355, 10, "right"},
             Case{50, 0, 10, 5, 16, "upper left"}, Case{50, 0, 10, 355, 4, "lower right"},
             Case{-34, 0, -20, 5, -20, "right"},  Case{-34, 0, -20, 355, -20, "left"},
             Case{-34, 0, -20, 0, -30, "up"},     Case{-34, 0, -20, 0, -10, "down"},
         }) {
        const astro::HopView view{0, c.lat * kRad};
        EXPECT_EQ(astro::HopDirection({c.raA, c.decA}, {c.raB, c.decB}, view), c.want)
            << c.lat << ": " << c.raB << " " << c.decB;
    }
}

TEST(StarHop, StepsReadAsInstructions) {
    astro::HopRoute r;
    r.found = true;
    r.steps = {{"Vega", {279.4, 38.8}, 0.03, false, "", 0},
               {"ζ Her", {250.7, 31.5}, 2.81, false, "upper left", 2.63},
               {"mag 8.8 star", {250.6, 34.0}, 8.84, false, "right", 2.5, true},
               {"M13", {250.6, 36.4}, 5.8, true, "up", 4.96}};
    EXPECT_EQ(astro::HopStepText(r, 0), "1. Start at Vega (mag 0.0)");
    EXPECT_EQ(astro::HopStepText(r, 1), "2. From Vega move 2.6° toward the upper left, to ζ Her (mag 2.8)");
    EXPECT_EQ(astro::HopStepText(r, 2), "3. From ζ Her move 2.5° toward the right, to a mag 8.8 star");
    EXPECT_EQ(astro::HopStepText(r, 3), "4. From a mag 8.8 star move 5.0° up, to M13");
    EXPECT_EQ(astro::HopStepText(r, 4), "");
}

TEST(StarHop, NoRouteWithoutStarsSaysWhy) {
    const astro::StarCatalogue none("/nonexistent/stars.dat");
    const astro::ApparentFrame frame(2460568.3125);
    const astro::HopRoute r = astro::PlanHop(none, frame, {250.6, 36.4}, "M13", 5.8, {}, {});
    EXPECT_FALSE(r.found);
    EXPECT_FALSE(r.why.empty());
    astro::HopOptions blind;
    blind.finderLimitMag = -3;  // no star is that bright
    EXPECT_FALSE(astro::PlanHop(Stars(), frame, {250.6, 36.4}, "M13", 5.8, blind, {}).found);
}

}  // namespace
