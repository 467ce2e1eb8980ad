#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astro/angles.h"
#include "astro/moon.h"
#include "astro/riseset.h"
#include "astro/sun.h"
#include "astro/time.h"
#include "astro/transforms.h"

using namespace astro;

namespace {

constexpr double kDeg = 1 / kDegPerRad;

State Observer(double latDeg, double lonDeg, float zone, float dst, double date) {
    State s;
    s.ObsLat = latDeg * kDeg;
    s.ObsLon = lonDeg * kDeg;
    s.ZoneHours = zone;
    s.DSTHours = dst;
    s.TimeZone = (zone + dst) / 24;
    s.ObsElev = 50;
    s.CurDate = date;
    return s;
}

double ClockHours(const std::string& hhmm) {
    return std::stoi(hhmm.substr(0, 2)) + std::stoi(hhmm.substr(3, 2)) / 60.0;
}

}  // namespace

TEST(RiseSetAzimuth, NoCrossingAndEquator) {
    State s;
    RiseSetAzimuth(s, 89 * kDeg, 35 * kDeg);
    EXPECT_EQ(s.RiseAzm, -999);
    EXPECT_EQ(s.SetAzm, -999);
    RiseSetAzimuth(s, 0, 47 * kDeg);
    EXPECT_NEAR(s.RiseAzm, 89.99998, 5e-6);  // ACos(0) is 1.570796
    EXPECT_NEAR(s.SetAzm, 270.00002, 5e-6);
}

TEST(RiseTransitSet, NeverCrossingGivesZeros) {
    // |q| > 1, and just inside the circumpolar limit where the depression makes
    // |cos H0| > 1: zeros, never NaN.
    for (double dec : {89.0, 54.8}) {
        State s = Observer(35, 0, 0, 0, 0);
        s.RiseTime = s.SetTime = s.TransitTime = s.RiseAzm = s.SetAzm = s.TransitAzm = 7;
        RiseTransitSet(s, 1.0, dec * kDeg, 0, 50);
        for (double v : {s.RiseTime, s.SetTime, s.TransitTime, s.RiseAzm, s.SetAzm, s.TransitAzm})
            EXPECT_EQ(v, 0) << dec;
    }
}

TEST(RiseTransitSet, EquatorialAzimuths) {
    State s = Observer(35, 10, 1, 0, DateSerial(2024, 3, 1));
    ASSERT_TRUE(CalcJD(s, s.CurDate));
    RiseTransitSet(s, 2.0, 0, 0, 50);
    EXPECT_NEAR(s.RiseAzm, 89.99998, 5e-6);
    EXPECT_NEAR(s.SetAzm, 270.00002, 5e-6);
    EXPECT_NEAR(s.TransitAzm, 180, 1e-9);
}

// At the computed times the position stands at the event altitude (refraction
// and dip below the horizon) and on the meridian. T is taken at 0h UT, so the
// times belong to that sidereal day.
TEST(RiseTransitSet, TimesPutThePositionAtTheHorizonAndMeridian) {
    struct Case {
        double lat, lon;
        float zone, dst;
        double raDeg, decDeg;
    };
    for (auto c : {Case{48.1, 11.6, 1, 0, 101.3, -16.7}, Case{-33.9, 151.2, 10, 1, 279.2, 38.8},
                   Case{40.7, -74.0, -5, 0, 10.0, 5.0}, Case{64.1, -21.9, 0, 0, 200.0, 20.0}}) {
        const double utDate = DateSerial(2024, 2, 10);
        State s = Observer(c.lat, c.lon, c.zone, c.dst, utDate);
        ASSERT_TRUE(CalcJD(s, utDate + s.TimeZone));
        const double ra = c.raDeg * kDeg, dec = c.decDeg * kDeg;
        RiseTransitSet(s, ra, dec, 0, 50);
        const double rise = s.RiseTime, set = s.SetTime, transit = s.TransitTime;
        const auto localInstant = [&](double clockHours) {
            return utDate + Rev24(clockHours - c.zone - c.dst) / 24 + s.TimeZone;
        };
        const double depression = 0.585556 + 0.0353333 * std::sqrt(50.0);
        for (double h : {rise, set}) {
            ASSERT_TRUE(CalcJD(s, localInstant(h)));
            EquToHor(s, ra, dec);
            EXPECT_NEAR(s.Alt * kDegPerRad, -depression, 0.02) << c.lat << " at " << h;
        }
        // The rise formula adds 24 hours before the sidereal-to-solar factor, so
        // rise and set can be a day's sidereal drift apart and their midpoint
        // off the meridian by up to 2 minutes of time (0.5 degrees).
        ASSERT_TRUE(CalcJD(s, localInstant(transit)));
        EXPECT_NEAR(std::remainder(s.LST - ra, kTwoPi) * kDegPerRad, 0, 0.55) << c.lat;
    }
}

TEST(RiseSet, MidpointOfTheArc) {
    struct Case {
        double rise, set, transit;
    };
    for (auto [rise, set, transit] : {Case{20, 6, 1}, Case{6, 18, 12}, Case{4.5, 21.5, 13}, Case{23, 1, 0}})
        EXPECT_NEAR(Rev24(EventMidpoint(rise, set)), transit, 1e-12) << rise << " " << set;
}

// Sunrise and sunset with a = 1 (centre at about -0.93 degrees with the dip of
// 50 m) against libnova's times for the standard -0.833 degrees at sea level;
// the dip moves ours up to 3 minutes outwards.
TEST(SunRiseSet, MatchesAlmanacWithOneDegree) {
    struct Case {
        double lat, lon;
        float zone, dst;
        int y, m, d;
        double rise, set;
    };
    for (auto c : {Case{51.4769, 0, 0, 1, 2024, 6, 21, 4 + 41 / 60.0, 21 + 19 / 60.0},
                   Case{51.4769, 0, 0, 0, 2024, 12, 21, 8 + 2 / 60.0, 15 + 51 / 60.0},
                   Case{40.7128, -74.006, -5, 1, 2024, 3, 20, 6 + 58 / 60.0, 19 + 7 / 60.0},
                   Case{-33.8688, 151.2093, 10, 1, 2024, 1, 1, 5 + 46 / 60.0, 20 + 7 / 60.0}}) {
        State s = Observer(c.lat, c.lon, c.zone, c.dst, DateSerial(c.y, c.m, c.d));
        const std::string rise = SunRiseSet(s, -1, 1);
        const std::string set = SunRiseSet(s, 1, 1);
        EXPECT_NEAR(ClockHours(rise), c.rise, 4.0 / 60) << c.lat << " " << rise;
        EXPECT_NEAR(ClockHours(set), c.set, 4.0 / 60) << c.lat << " " << set;
        EXPECT_LE(ClockHours(rise), c.rise + 1.0 / 60);
        EXPECT_GE(ClockHours(set), c.set - 1.0 / 60);
        EXPECT_NEAR(s.SunRise, ClockHours(rise), 1.0 / 60);
        EXPECT_NEAR(s.SunTransit, (s.SunRise + s.SunSet) / 2, 1e-12);
    }
}

TEST(SunRiseSet, ZeroDegreesRisesLaterAndSetsEarlier) {
    State s = Observer(52.5, 13.4, 1, 0, DateSerial(2025, 3, 10));
    SunRiseSet(s, -1, 0);
    SunRiseSet(s, 1, 0);
    const double rise0 = s.SunRise, set0 = s.SunSet;
    SunRiseSet(s, -1, 1);
    SunRiseSet(s, 1, 1);
    // The Sun climbs one degree in roughly 6 to 7 minutes here.
    EXPECT_NEAR(rise0 - s.SunRise, 6.5 / 60, 2.0 / 60);
    EXPECT_NEAR(s.SunSet - set0, 6.5 / 60, 2.0 / 60);
    // Twilights come earlier in the morning and later at night.
    SunRiseSet(s, -1, 18);
    SunRiseSet(s, 1, 18);
    EXPECT_LT(s.SunRise, rise0 - 1);
    EXPECT_GT(s.SunSet, set0 + 1);
}

TEST(SunRiseSet, PolarDayHasNoEvent) {
    State s = Observer(70, 20, 1, 1, DateSerial(2024, 6, 21));
    s.SunRise = s.SunSet = s.SunTransit = 5;
    EXPECT_EQ(SunRiseSet(s, -1, 0), "--/--");
    EXPECT_EQ(SunRiseSet(s, 1, 1), "--/--");
    EXPECT_EQ(s.SunRise, 0);
    EXPECT_EQ(s.SunSet, 0);
    EXPECT_EQ(s.SunTransit, 0);
}

// The search leaves JD, LST and the Sun of its last trial instant behind.
TEST(SunRiseSet, LeavesItsLastTrialInstant) {
    State s = Observer(51.4769, 0, 0, 1, DateSerial(2024, 6, 21) + 0.8);
    const std::string rise = SunRiseSet(s, -1, 1);
    const double trialLocal = s.JD - kJDOfSerialZero + s.TimeZone;
    EXPECT_NEAR((trialLocal - DateSerial(2024, 6, 21)) * 24, ClockHours(rise), 5.0 / 60);
    State fresh = Observer(51.4769, 0, 0, 1, 0);
    ASSERT_TRUE(CalcJD(fresh, trialLocal));
    SunPosition(fresh);
    EXPECT_NEAR(fresh.RA, s.RA, 1e-9);
    EXPECT_NEAR(fresh.LST, s.LST, 1e-6);
}

TEST(MoonRiseSet, EventsOnAndOffTheDate) {
    // London, 2024-01-03: the Moon rises at about 00:10 on the 4th.
    State s = Observer(51.4769, 0, 0, 0, DateSerial(2024, 1, 3));
    EXPECT_EQ(MoonRiseSet(s, -1), "--:--");
    EXPECT_GT(s.MoonRise, 24);
    EXPECT_LT(s.MoonRise, 24.5);
    const std::string set = MoonRiseSet(s, 1);
    EXPECT_NEAR(ClockHours(set), 11 + 26 / 60.0, 10.0 / 60);
    EXPECT_NEAR(s.MoonSet, ClockHours(set), 1.0 / 60);
    EXPECT_GE(s.RiseAzm, 0);
    // The transit is the Moon on the meridian: hour angle 0 within 0.05 degrees.
    State onMeridian = Observer(51.4769, 0, 0, 0, 0);
    ASSERT_TRUE(CalcJD(onMeridian, DateSerial(2024, 1, 3) + s.MoonTransit / 24));
    MoonPosition(onMeridian);
    EXPECT_NEAR(std::remainder(onMeridian.LST - onMeridian.RA, 2 * kPi) * kDegPerRad, 0, 0.05);

    // The search's last trial is the Moon's position at that instant.
    State fresh = Observer(51.4769, 0, 0, 0, 0);
    ASSERT_TRUE(CalcJD(fresh, s.JD - kJDOfSerialZero));
    MoonPosition(fresh);
    EXPECT_EQ(fresh.RA, s.RA);
}

TEST(MoonRiseSet, TransitIsTheMeridianCrossing) {
    // Munich, 2024-09-14, CEST: the Moon crosses the meridian at 22:20
    // (timeanddate.com's Moon table for Munich); the midpoint of rise and set
    // times cos|Dec| gave 21:57.
    State s = Observer(48.1372, 11.5755, 1, 1, DateSerial(2024, 9, 14));
    MoonRiseSet(s, -1);
    MoonRiseSet(s, 1);
    EXPECT_NEAR(s.MoonTransit, 22 + 20 / 60.0, 2 / 60.0);
    State again = Observer(48.1372, 11.5755, 1, 1, DateSerial(2024, 9, 14));
    EXPECT_NEAR(MoonTransitHours(again), s.MoonTransit, 1e-6);
    // A search kept for the day serves its place only: 15 degrees west on the
    // same clock the Moon crosses about an hour later (60 min of hour angle
    // at 347.8 degrees a day: 62 min), the next day about 50 min later.
    s.ObsLon -= 15 / kDegPerRad;
    EXPECT_NEAR(MoonTransitHours(s) - again.MoonTransitMemo.hours, 62 / 60.0, 2 / 60.0);
    s.ObsLon += 15 / kDegPerRad;
    s.CurDate += 1;
    EXPECT_NEAR(MoonTransitHours(s) - again.MoonTransitMemo.hours, 50 / 60.0, 8 / 60.0);
}

TEST(MoonRiseSet, CircumpolarMoonHasNoEvent) {
    State s = Observer(70, 20, 1, 0, DateSerial(2024, 1, 8));
    s.MoonRise = s.MoonSet = s.MoonTransit = 3;
    EXPECT_EQ(MoonRiseSet(s, -1), "--/--");
    EXPECT_EQ(MoonRiseSet(s, 1), "--/--");
    EXPECT_EQ(s.MoonRise, 0);
    EXPECT_EQ(s.MoonSet, 0);
    EXPECT_EQ(s.MoonTransit, 0);
}

TEST(RiseSet, SearchesOutsideTheCalendarFindNothing) {
    State first = Observer(40, 0, 14, 0, DateSerial(100, 1, 1));
    EXPECT_EQ(SunRiseSet(first, -1, 1), "--/--");
    EXPECT_EQ(MoonRiseSet(first, -1), "--/--");
    State last = Observer(40, 0, -12, 0, DateSerial(9999, 12, 31));
    EXPECT_EQ(SunRiseSet(last, 1, 1), "--/--");
    EXPECT_EQ(MoonRiseSet(last, 1), "--/--");
}
