#include <gtest/gtest.h>

#include "astro/angles.h"
#include "astro/observer.h"
#include "astro/time.h"

namespace {

TEST(Observer, SetObserverFillsPlaceAndZone) {
    astro::State s;
    astro::SetObserver(s, -58.38, -34.6, -3, 1);
    EXPECT_NEAR(s.ObsLon, -1.01892, 1e-5);
    EXPECT_NEAR(s.ObsLat, -0.60388, 1e-5);
    EXPECT_EQ(s.ViewRotation, 180);
    EXPECT_FLOAT_EQ(s.TimeZone, -2.0f / 24);
    EXPECT_FLOAT_EQ(s.ObsElev, 50);
    astro::SetObserver(s, 0, 0, 0, 0);
    EXPECT_EQ(s.ViewRotation, 0);
}

TEST(Observer, CulminationAltitudeBeyondTheZenithAbove90) {
    struct Case {
        double lat, dec, want;
    };
    for (auto [lat, dec, want] :
         {Case{5, 8.5, 93.5}, Case{51.5, 20, 58.5}, Case{-33.9, -60, 116.1}, Case{-33.9, 10, 46.1}, Case{0, 10, 80}})
        EXPECT_NEAR(astro::CulminationAltitude(lat, dec), want, 1e-9) << lat << " " << dec;
}

TEST(Observer, DayEventsOfPolarNightHaveNoSun) {
    astro::State s;
    astro::SetObserver(s, 18.96, 69.65, 1, 0);  // Tromso
    s.CurDate = astro::DateSerial(2024, 12, 15);
    const astro::DayEvents e = astro::ComputeDayEvents(s);
    EXPECT_FALSE(e.sunUp());
    EXPECT_EQ(e.SunRiseText, "--/--");
    EXPECT_EQ(e.SunRise, 0);
}

TEST(Observer, DayEventsAreKeptForTheirDayAndPlace) {
    // Munich, 2024-09-14, CEST: the second call of the day gives the first's
    // events and sets the state's event fields again; another place, another
    // date or height searches anew.
    astro::State s;
    astro::SetObserver(s, 11.5755, 48.1372, 1, 1);
    s.CurDate = astro::DateSerial(2024, 9, 14) + 0.5;
    const astro::DayEvents first = astro::ComputeDayEvents(s);
    const double riseAzm = s.RiseAzm;
    s.SunRise = s.MoonTransit = s.RiseAzm = -1;
    s.CurDate += 0.3;  // later the same day
    const astro::DayEvents again = astro::ComputeDayEvents(s);
    EXPECT_EQ(again.SunRiseText, first.SunRiseText);
    EXPECT_EQ(again.MoonSetText, first.MoonSetText);
    EXPECT_EQ(s.SunRise, first.SunRise);
    EXPECT_EQ(s.MoonTransit, first.MoonTransit);
    EXPECT_EQ(s.RiseAzm, riseAzm);
    // 15 degrees east on the same clock: the Sun rises an hour earlier.
    s.ObsLon += 15 / astro::kDegPerRad;
    EXPECT_NEAR(astro::ComputeDayEvents(s).SunRise - first.SunRise, -1, 2 / 60.0);
    s.ObsLon -= 15 / astro::kDegPerRad;
    s.CurDate += 1;  // the next day: the Moon rises about 40 minutes later
    EXPECT_NEAR(astro::ComputeDayEvents(s).MoonRise - first.MoonRise, 0.7, 0.35);
    s.CurDate -= 1;
    s.ObsLat = 60 / astro::kDegPerRad;  // farther north before the equinox: a longer day, an earlier sunrise
    EXPECT_LT(astro::ComputeDayEvents(s).SunRise, first.SunRise - 5 / 60.0);
    s.ObsLat = 48.1372 / astro::kDegPerRad;
    s.ObsElev = 1000;  // a hilltop sees the Sun earlier
    EXPECT_LT(astro::ComputeDayEvents(s).SunRise, first.SunRise - 1 / 60.0);
}

TEST(Observer, GreenwichHourAngleWrapsIntoHalfOpenRange) {
    astro::State s;
    s.ObsLon = 0;
    s.LST = 10 / astro::kDegPerRad;
    EXPECT_NEAR(astro::GreenwichHourAngle(s, 5 / astro::kDegPerRad), 5, 1e-9);
    EXPECT_NEAR(astro::GreenwichHourAngle(s, 20 / astro::kDegPerRad), -10, 1e-9);
    EXPECT_NEAR(astro::GreenwichHourAngle(s, 200 / astro::kDegPerRad), 170, 1e-9);
    EXPECT_NEAR(astro::GreenwichHourAngle(s, 175 / astro::kDegPerRad), -165, 1e-9);
    s.ObsLon = 30 / astro::kDegPerRad;  // the LST is local: Greenwich sees 30 degrees less
    EXPECT_NEAR(astro::GreenwichHourAngle(s, 5 / astro::kDegPerRad), -25, 1e-9);
}

}  // namespace
