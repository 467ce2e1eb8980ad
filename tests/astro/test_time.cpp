/*
 * Tests the angle reductions and the guarded inverse trigonometry, the sums of periodic term
 * tables, and CalcJD. CalcJD is checked for its Julian date, centuries T, local sidereal time,
 * obliquity, zone and day offsets, and its refusal of out-of-range instants. The date serial's
 * calendar round trip and weekdays are tested too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/series.h"
#include "astro/time.h"

using namespace astro;

namespace {

// The zone is given in days and stored as float; the longitude is east-positive in radians.
State At(double zoneDays = 0, double lonRad = 0) {
    State s;
    s.TimeZone = static_cast<float>(zoneDays);
    s.ObsLon = lonRad;
    return s;
}

// Local noon of 2000-01-01; its serial is 36526 + 0.5.
const double kNoon2000 = DateSerial(2000, 1, 1) + 0.5;

}  // namespace

TEST(Angles, Reductions) {
    EXPECT_DOUBLE_EQ(Rev360(-10), 350);
    EXPECT_DOUBLE_EQ(Rev24(-0.25), 23.75);
    EXPECT_DOUBLE_EQ(Rev24(24.2), 24.2 - 24);
    EXPECT_EQ(Rev2Pi(6.28318530717958), 0);
    EXPECT_NEAR(Rev2Pi(-0.1), 6.1831853071796, 1e-13);
    EXPECT_DOUBLE_EQ(Rev360(720), 0);
}

TEST(Angles, ATan2QuadrantsNeverNegative) {
    struct Case {
        double y, x, want;
    };
    // Each result lies in [0, 2π), so -1,1 gives 7π/4 rather than -π/4.
    for (auto [y, x, want] : {Case{1, 1, kPi / 4}, Case{-1, 1, 7 * kPi / 4}, Case{1, -1, 3 * kPi / 4},
                              Case{-1, -1, 5 * kPi / 4}, Case{0, 1, 0}, Case{0, -1, kPi}}) {
        EXPECT_NEAR(ATan2(y, x), want, 1e-14) << y << "," << x;
    }
}

// The formulas divide by zero on the y axis and at |x| = 1; these are the sound
// values, never NaN.
TEST(Angles, SingularArgumentsGiveSoundValues) {
    EXPECT_DOUBLE_EQ(ATan2(2, 0), kPi / 2);
    EXPECT_DOUBLE_EQ(ATan2(-2, 0), 1.5 * kPi);
    EXPECT_DOUBLE_EQ(ATan2(0, 0), 0);
    EXPECT_DOUBLE_EQ(ASin(1), kPi / 2);
    EXPECT_DOUBLE_EQ(ASin(-1), -kPi / 2);
    EXPECT_DOUBLE_EQ(ASin(1.5), kPi / 2);
    EXPECT_DOUBLE_EQ(ACos(1), 0);
    EXPECT_DOUBLE_EQ(ACos(-1), kPi);
    EXPECT_DOUBLE_EQ(ACos(-1.0000001), kPi);
    EXPECT_DOUBLE_EQ(ACos(0), 1.570796);  // six-decimal pi/2
    EXPECT_NEAR(ASin(0.5), kPi / 6, 1e-15);
    // Together with ACos(0), this shows ACos is taken as 1.570796 minus the arcsine, not as the
    // exact π/2.
    EXPECT_NEAR(ACos(0.5), 1.570796 - kPi / 6, 1e-15);
}

TEST(Series, TermsAndTimeTermsInTableOrder) {
    constexpr Term kCos[] = {{2, 90, 0}, {1, 0, 60}};
    // t = 1: 2 cos 90 + 1 cos 60 = 0.5
    EXPECT_NEAR(SumCos(kCos, 1.0), 0.5, 1e-13);
    // The third argument is a starting value added to the sum: 10 + 0.5.
    EXPECT_NEAR(SumCos(kCos, 1.0, 10), 10.5, 1e-13);
    constexpr TimeTerm kSin[] = {{0, 3, 0, 90}, {1, 0.5, 30, 0}};
    // t = 2: (0 + 3*2) sin 90 + (1 + 1) sin 60
    EXPECT_NEAR(SumSin(kSin, 2.0), 6 + 2 * std::sin(kPi / 3), 1e-13);
    EXPECT_EQ(SumSin(kSin, 0.0), 0.0);  // the coefficient carrying t vanishes at t = 0
}

TEST(CalcJD, J2000Reference) {
    State s = At();
    ASSERT_TRUE(CalcJD(s, kNoon2000));
    EXPECT_DOUBLE_EQ(s.JD, 2451545.0);
    // T counts Julian centuries of 36525 days from JD 2451545 after kDeltaT is added, so at JD
    // 2451545.0 it is kDeltaT / 36525.
    EXPECT_DOUBLE_EQ(s.T, 0.00074074 / 36525);
    EXPECT_NEAR(s.LST * kDegPerRad, 280.4606, 5e-5);
    EXPECT_NEAR(s.LST, 4.89496, 5e-6);
    EXPECT_NEAR(s.Obliquity, 0.4090928, 5e-8);
}

TEST(CalcJD, ObliquityAtTZero) {
    State s = At();
    // The instant whose T is exactly 0.
    ASSERT_TRUE(CalcJD(s, kNoon2000 - kDeltaT));
    EXPECT_NEAR(s.T, 0, 1e-15);
    // 23.4392911 degrees is the mean obliquity at J2000.
    EXPECT_NEAR(s.Obliquity * kDegPerRad, 23.4392911, 1e-9);
}

TEST(CalcJD, ZoneAndDayOffset) {
    // The local time 21:00 in a +9 h zone is noon UT, so the zone is subtracted before the Julian
    // date is formed.
    State east = At(9.0 / 24);
    ASSERT_TRUE(CalcJD(east, kNoon2000 + 9.0 / 24));
    EXPECT_DOUBLE_EQ(east.JD, 2451545.0);

    State s = At();
    // DayOffset shifts the instant by whole days: noon becomes JD 2451546.0.
    s.DayOffset = 1;
    ASSERT_TRUE(CalcJD(s, kNoon2000));
    EXPECT_EQ(s.JD, 2451546.0);

    // East longitude adds straight to the sidereal time.
    State greenwich = At(), east90 = At(0, kPi / 2);
    CalcJD(greenwich, kNoon2000);
    CalcJD(east90, kNoon2000);
    EXPECT_NEAR(Rev2Pi(east90.LST - greenwich.LST), kPi / 2, 1e-12);
}

// An instant outside the years 100 to 9999 is refused and leaves the state as it was.
TEST(CalcJD, RefusesOutOfRangeAndWritesNothing) {
    State s = At(-5.0 / 24);
    ASSERT_TRUE(CalcJD(s, kNoon2000));
    const State before = s;
    // The range is checked on universal time: with the zone at -5 h, kEndSerial - 0.1 becomes
    // kEndSerial + 0.108 UT and is refused, while 9999-12-31 12:00 becomes 17:00 UT and passes.
    for (double bad : {DateSerial(99, 12, 31), DateSerial(10000, 1, 1), kEndSerial - 0.1, -1e9, 1e12}) {
        EXPECT_FALSE(CalcJD(s, bad)) << bad;
        EXPECT_EQ(s.JD, before.JD);
        EXPECT_EQ(s.T, before.T);
        EXPECT_EQ(s.Obliquity, before.Obliquity);
        EXPECT_EQ(s.LST, before.LST);
    }
    EXPECT_TRUE(CalcJD(s, DateSerial(100, 1, 1) + 0.5));
    EXPECT_TRUE(CalcJD(s, DateSerial(9999, 12, 31) + 0.5));
}

TEST(DateSerials, CalendarRoundTrip) {
    // Serial 0 is 1899-12-30 and counts whole days from it, negative before it; 1900-01-01 is day
    // 2.
    EXPECT_EQ(DateSerial(1899, 12, 30), 0);
    EXPECT_EQ(DateSerial(1900, 1, 1), 2);
    EXPECT_EQ(DateSerial(2000, 1, 1), 36526);
    EXPECT_EQ(DateSerial(100, 1, 1), kFirstSerial);
    EXPECT_EQ(DateSerial(10000, 1, 1), kEndSerial);
    EXPECT_EQ(DateSerial(1899, 12, 29), -1);

    struct Case {
        int y, mo, d, h, mi;
        double sec;
    };
    // The cases cover a leap day, 1582-10-15, both ends of the range and a fraction of a second.
    for (auto c : {Case{2024, 2, 29, 23, 59, 59}, Case{1582, 10, 15, 0, 0, 0}, Case{100, 1, 1, 6, 30, 0},
                   Case{9999, 12, 31, 12, 0, 1.5}, Case{1850, 7, 4, 18, 0, 0}}) {
        CivilTime t{c.y, c.mo, c.d, c.h, c.mi, c.sec};
        CivilTime back = FromSerial(ToSerial(t));
        EXPECT_EQ(back.year, c.y);
        EXPECT_EQ(back.month, c.mo);
        EXPECT_EQ(back.day, c.d);
        EXPECT_EQ(back.hour, c.h);
        EXPECT_EQ(back.minute, c.mi);
        EXPECT_NEAR(back.second, c.sec, 1e-3);
    }
    // Just short of midnight rounds to the next day, not to 24:00:00.
    CivilTime t = FromSerial(DateSerial(2000, 1, 1) + 1 - 1e-10);
    EXPECT_EQ(t.day, 2);
    EXPECT_EQ(t.hour, 0);
    // Weekday counts from 0 on Sunday: 1899-12-24 is 0.
    EXPECT_EQ(Weekday(DateSerial(2000, 1, 1)), 6);  // Saturday
    EXPECT_EQ(Weekday(DateSerial(1899, 12, 24)), 0);
}
