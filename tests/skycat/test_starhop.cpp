// The star-hop route's properties for targets of both hemispheres, and the
// words of its directions.
#include <gtest/gtest.h>

#include <erfa.h>

#include <cmath>
#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>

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

namespace {

// A star file of a few stars, written as tools/skycatgen writes one (layout in
// astro/starcat.h): places in degrees, magnitudes; no names.
struct FixtureStar {
    double ra, dec, mag;
};
std::string WriteStarFile(const std::string& name, std::vector<FixtureStar> stars) {
    constexpr int kZones = 180;
    auto zone = [](const FixtureStar& s) { return std::min(kZones - 1, static_cast<int>((s.dec + 90) * kZones / 180)); };
    std::sort(stars.begin(), stars.end(), [&](const FixtureStar& a, const FixtureStar& b) {
        return zone(a) != zone(b) ? zone(a) < zone(b) : a.ra < b.ra;
    });
    std::string out(astro::kStarFileMagic, 8);
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i) & 0xff));
    };
    auto put16 = [&](int v) {
        const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
        out.push_back(static_cast<char>(u & 0xff));
        out.push_back(static_cast<char>(u >> 8));
    };
    for (std::uint32_t v : {astro::kStarFileVersion, static_cast<std::uint32_t>(stars.size()),
                            static_cast<std::uint32_t>(kZones), 0u, 0u, 1u})
        put32(v);
    std::uint32_t i = 0;
    for (int z = 0; z <= kZones; ++z) {
        while (i < stars.size() && zone(stars[i]) < z) ++i;
        put32(i);
    }
    for (const FixtureStar& s : stars) {
        put32(static_cast<std::uint32_t>(std::llround(s.ra * 1e7)));
        put32(static_cast<std::uint32_t>(static_cast<std::int32_t>(std::llround(s.dec * 1e7))));
        put16(0);
        put16(0);
        put16(static_cast<int>(std::lround(s.mag * 1000)));
        put16(0);
    }
    out.push_back('\0');
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    std::ofstream(path, std::ios::binary) << out;
    return path;
}

// At J2000.0 the places of date differ from the file's by aberration alone
// (20" at most), far below the distances that matter here.
constexpr double kJ2000Jd = 2451545.0;

// A start 7.5 degrees north of the target reaches it only by a 4-hop detour;
// a start 11.5 degrees east (outside the first, narrow search) in 3 hops.
TEST(StarHop, AStartFartherAwayWinsWhenItNeedsFewerHops) {
    const std::string path = WriteStarFile("nox-hop-detour.dat", {
                                                                     {180.0, 7.5, 2.0},   // A, north
                                                                     {177.0, 5.2, 6.0},   // the detour
                                                                     {174.5, 2.5, 6.0},
                                                                     {176.1, -0.8, 6.0},
                                                                     {191.5, 0.0, 2.0},   // S, east
                                                                     {187.7, 0.0, 6.0},
                                                                     {183.9, 0.0, 6.0},
                                                                 });
    const astro::StarCatalogue stars(path);
    const astro::ApparentFrame frame(kJ2000Jd);
    const astro::Equatorial target = frame.Of(180.0, 0.0);
    astro::HopOptions o;
    o.finderLimitMag = 7;
    const astro::HopRoute r = astro::PlanHop(stars, frame, target, "T", NAN, o, {});
    ASSERT_TRUE(r.found) << r.why;
    ASSERT_EQ(r.steps.size(), 4u);  // S, two stars, the target
    EXPECT_NEAR(r.steps[0].place.raDeg, frame.Of(191.5, 0).raDeg, 1e-6);
    std::filesystem::remove(path);
}

// Two routes of two hops: the one through the brighter star wins, although
// the fainter star comes first in the file.
TEST(StarHop, OfEqualHopsTheRouteThroughBrighterStarsWins) {
    const std::string path = WriteStarFile("nox-hop-bright.dat", {
                                                                     {180.0, 6.0, 2.0},
                                                                     {180.0, 2.9, 6.5},
                                                                     {180.3, 3.1, 4.5},
                                                                 });
    const astro::StarCatalogue stars(path);
    const astro::ApparentFrame frame(kJ2000Jd);
    astro::HopOptions o;
    o.finderLimitMag = 7;
    const astro::HopRoute r = astro::PlanHop(stars, frame, frame.Of(180.0, 0.0), "T", NAN, o, {});
    ASSERT_TRUE(r.found) << r.why;
    ASSERT_EQ(r.steps.size(), 3u);
    EXPECT_NEAR(r.steps[1].mag, 4.5, 1e-9);
    std::filesystem::remove(path);
}

}  // namespace
