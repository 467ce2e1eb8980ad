// The Sun on the Moon: the colongitude against Meeus's worked example and an
// independent rotation model, which side of the terminator is night, the
// names near it, the Moon map's framing, and the runs of crater nights.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "astro/moon.h"
#include "astro/nametables.h"
#include "astro/observer.h"
#include "astro/sun.h"
#include "astro/terminator.h"
#include "astro/time.h"
#include "astro/tonight.h"
#include "tests/astro/fixtures.h"

using namespace astro;

namespace {

// Meeus, Astronomical Algorithms (2nd ed.), example 53.a, 1992 April 12 at
// 0h TD: l0 = 67.89, b0 = +1.46 printed, so the colongitude is 22.11. The
// inputs: the Moon from example 47.a (lambda less the nutation 0.004610 =
// 133.162655, beta -3.229126, 368409.7 km); the Sun's apparent longitude
// worked by hand with ch. 25 (22.339578, less the same nutation) and its
// distance 1.0024972 AU.
TEST(Terminator, ColongitudeOfMeeusExample53a) {
    const double T = (2448724.5 - 2451545.0) / 36525;
    const SunOnMoon sun = SelenographicSun(133.162655, -3.229126, 368409.7, 22.334968, 1.0024972, T);
    noxtest::ExpectPrinted(sun.lonDeg, 67.89, 0.01, "l0");
    noxtest::ExpectPrinted(sun.latDeg, 1.46, 0.01, "b0");
    EXPECT_NEAR(sun.colongitudeDeg, 22.11, 0.006);
}

// The same instant and two evenings of September 2024 from the state's own Sun
// and Moon; reference: the sub-solar point in the IAU rotation model of the
// Moon with the Sun's and the Moon's vectors of astronomy-engine 2.1.19
// (1992-04-12 0h TT: 22.10; 2024-09-10 19:30 UT: 1.91; 2024-09-25 04:00 UT:
// 176.74).
TEST(Terminator, ColongitudeFromTheState) {
    struct Case {
        double jdUt, colongitude;
    };
    for (auto [jd, want] :
         {Case{2448724.5 - kDeltaT, 22.10}, Case{2460564.3125, 1.91}, Case{2460578.6666667, 176.74}}) {
        State s = noxtest::SunAtJD(jd);
        MoonPosition(s);
        EXPECT_NEAR(SelenographicSun(s).colongitudeDeg, want, 0.05) << jd;
    }
}

// A waxing Moon's terminator is the morning one with the night west of it; a
// waning Moon's the evening one with the night east of it (Crisium side).
TEST(Terminator, NightLiesWestWhileWaxingAndEastWhileWaning) {
    struct Case {
        double colongitude, lon;
        bool morning;
    };
    for (auto [c, lon, morning] : {Case{300, 60, true}, Case{0, 0, true}, Case{45, -45, true}, Case{89, -89, true},
                                   Case{91, 89, false}, Case{120, 60, false}, Case{200, -20, false}}) {
        SunOnMoon sun;
        sun.colongitudeDeg = c;
        sun.lonDeg = 90 - c;
        const Terminator t = NearSideTerminator(sun);
        EXPECT_NEAR(t.lonDeg, lon, 1e-9) << c;
        EXPECT_EQ(t.morning, morning) << c;
        // Five degrees east of the terminator is day while waxing, night while waning.
        EXPECT_EQ(SunAltitudeOnMoon(sun, 0, lon + 5) > 0, morning) << c;
        EXPECT_EQ(SunAltitudeOnMoon(sun, 0, lon - 5) > 0, !morning) << c;
    }
}

// Two days after First Quarter (colongitude 26.05, Munich 2024-09-12 21:00
// CEST by the reference above) the terminator stands at 26.05 W: Copernicus
// (20.1 W) lies 6 degrees inside the lit side, Kepler (38.0 W) in the night,
// Tycho (11.2 W) 15 degrees in. The waning Moon's mirror image names the
// eastern side.
TEST(Terminator, NamesNearTheTerminatorOnTheLitSide) {
    State s;
    FillNameTables(s);
    SunOnMoon waxing;
    waxing.colongitudeDeg = 26.05;
    waxing.lonDeg = 90 - 26.05;
    EXPECT_EQ(NearTerminator(s, waxing), (std::vector<std::string>{"Mare Imbrium", "Mare Nubium", "Copernicus"}));
    SunOnMoon waning;
    waning.colongitudeDeg = 180 - 26.05;  // evening terminator at 26.05 E
    waning.lonDeg = 90 - waning.colongitudeDeg;
    EXPECT_EQ(NearTerminator(s, waning), (std::vector<std::string>{"Mare Serenitatis", "Aristoteles"}));
}

// The map's framing puts a feature at its label: a crater name starts at its
// crater, a sea's name is centred on it. Mare Crisium lies right of centre,
// Grimaldi far left; off the disc there is no point.
TEST(Terminator, MoonMapFramingMatchesTheNames) {
    State s;
    FillNameTables(s);
    const MapPoint copernicus = MoonMapPixel(9.6, -20.1);  // label at (165, 210)
    EXPECT_NEAR(copernicus.x, 165, 15);
    EXPECT_NEAR(copernicus.y, 217, 15);
    EXPECT_GT(MoonMapPixel(17.0, 59.1).x, 400);
    EXPECT_LT(MoonMapPixel(-5.2, -68.6).x, 80);
    EXPECT_FALSE(MoonMapPixel(0, -100).visible);
    double lat = 0, lon = 0;
    ASSERT_TRUE(MoonMapLatLon(copernicus.x, copernicus.y, lat, lon));
    EXPECT_NEAR(lat, 9.6, 1e-6);
    EXPECT_NEAR(lon, -20.1, 1e-6);
    EXPECT_FALSE(MoonMapLatLon(5, 5, lat, lon));
}

// New Moon 2024-09-03 01:56 UT. The Moon's age (elongation / 360 x 29.5306)
// at each night's midnight in Munich (22:00 UT) by astronomy-engine 2.1.19:
// 5 Sep 2.53, 6 Sep 3.41, 7 Sep 4.30, 13 Sep 10.06, 14 Sep 11.14, 17 Sep
// 14.54, 19 Sep 16.87, 20 Sep 18.01, 26 Sep 24.22, 27 Sep 25.16.
TEST(Terminator, CraterNightsOfALunation) {
    State munich;
    SetObserver(munich, 11.5755, 48.1374, 1, 1);
    struct Case {
        int day;
        bool tonight, waxing;
        int lunationDay, first, last;
        const char* text;
    };
    for (const Case& c : {
             Case{5, false, true, 2, 6, 13, "Best evenings for craters: 2024-09-06 to 2024-09-13"},
             Case{7, true, true, 4, 6, 13, "Tonight is good for craters along the terminator (day 4)"},
             Case{13, true, true, 10, 6, 13, "Tonight is good for craters along the terminator (day 10)"},
             Case{14, false, false, 11, 20, 26, "Best mornings for craters: 2024-09-21 to 2024-09-27"},
             Case{17, false, false, 14, 20, 26, "Best mornings for craters: 2024-09-21 to 2024-09-27"},
             Case{20, true, false, 18, 20, 26, "Tonight is good for craters along the terminator (day 18)"},
         }) {
        const CraterNights n = CraterNightsFrom(munich, DateSerial(2024, 9, c.day) + 0.9);
        EXPECT_EQ(n.tonight, c.tonight) << c.day;
        EXPECT_EQ(n.waxing, c.waxing) << c.day;
        EXPECT_EQ(n.day, c.lunationDay) << c.day;
        EXPECT_EQ(n.first, DateSerial(2024, 9, c.first)) << c.day;
        EXPECT_EQ(n.last, DateSerial(2024, 9, c.last)) << c.day;
        EXPECT_EQ(CraterText(n), c.text) << c.day;
    }
    // The night's record carries it.
    PlanOptions sunAndMoon;
    sunAndMoon.targets = false;
    EXPECT_EQ(CraterText(PlanNight(munich, DateSerial(2024, 9, 7), sunAndMoon).craters),
              "Tonight is good for craters along the terminator (day 4)");
}

TEST(Terminator, CraterWindowEdges) {
    struct Case {
        double age;
        bool in, waxing;
    };
    for (auto [age, in, waxing] :
         {Case{2.99, false, false}, Case{3.0, true, true}, Case{10.99, true, true}, Case{11.0, false, false},
          Case{16.99, false, false}, Case{17.0, true, false}, Case{24.99, true, false}, Case{25.0, false, false}}) {
        bool w = !waxing;
        EXPECT_EQ(InCraterWindow(age, &w), in) << age;
        EXPECT_EQ(w, waxing) << age;
    }
}

}  // namespace
