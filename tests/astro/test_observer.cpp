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
