// Julian Date, sidereal time, read-out formats and hand geometry.
#include <gtest/gtest.h>

#include <cmath>

#include "horadial/clocktime.h"

using namespace horadial;

namespace {

double serialOf(int y, int mo, int d, int h, int mi, int s) {
    return DateSerial(QDateTime(QDate(y, mo, d), QTime(h, mi, s)));
}

}  // namespace

TEST(ClockTime, DateSerialCountsDaysFrom1899_12_30) {
    EXPECT_DOUBLE_EQ(serialOf(1899, 12, 30, 0, 0, 0), 0.0);
    EXPECT_DOUBLE_EQ(serialOf(1899, 12, 29, 18, 0, 0), -0.25);
    EXPECT_DOUBLE_EQ(serialOf(2000, 1, 1, 12, 0, 0), 36526.5);
}

TEST(ClockTime, JulianDateAndSiderealTime) {
    struct Case {
        double serial;
        double zone, lonWest;
        double jd, jd0, lst;  // lst in degrees
        const char* ut;
        const char* st;
    };
    const Case cases[] = {
        // Nine hours east of Greenwich: UT falls on the previous calendar day.
        {serialOf(2000, 1, 2, 1, 30, 0), 9, 0, 2451545.1875, 2451544.5, NAN, "16:30:00", nullptr},
        // J2000.0 at Greenwich.
        {serialOf(2000, 1, 1, 12, 0, 0), 0, 0, 2451545.0, 2451544.5, 280.460618, "12:00:00", "18:41:50"},
        // The same instant 139.7 degrees east: 9 h 18 min 48 s later, wrapped.
        {serialOf(2000, 1, 1, 12, 0, 0), 0, -139.7, 2451545.0, 2451544.5, 60.160618, "12:00:00", "04:00:38"},
        // West of Greenwich, with the zone: UT 2000-01-01 17:00.
        {serialOf(2000, 1, 1, 12, 0, 0), -5, 75, 2451545.208333, 2451544.5, 280.460618 + 1.00273790935 * 75 - 75,
         "17:00:00", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ut);
        const SiderealResult r = SiderealOf(c.serial, c.zone, c.lonWest);
        EXPECT_NEAR(r.jd, c.jd, 1e-6);
        EXPECT_DOUBLE_EQ(r.jd0, c.jd0);
        EXPECT_GE(r.lst, 0.0);
        EXPECT_LT(r.lst, 360.0);
        if (!std::isnan(c.lst)) {
            EXPECT_NEAR(r.lst, c.lst, 5e-6);
        }
        EXPECT_EQ(FormatHms(c.serial - c.zone / 24.0), c.ut);
        if (c.st) {
            EXPECT_EQ(FormatHms(r.lst / 360.0), c.st);
        }
    }
    EXPECT_NEAR(SiderealOf(serialOf(2000, 1, 1, 12, 0, 0), 0, 0).t0, -0.000013689, 1e-9);
}

TEST(ClockTime, ZeroZoneAndLongitudeGiveLocalTimeAndGreenwichSiderealTime) {
    const double serial = serialOf(2024, 3, 20, 21, 7, 44);
    EXPECT_EQ(FormatHms(serial), "21:07:44");
    const SiderealResult here = SiderealOf(serial, 0, 0);
    // Greenwich mean sidereal time from Meeus's formula for the instant itself.
    const double t = (here.jd - 2451545.0) / 36525.0;
    const double gmst = Reduce360(280.46061837 + 360.98564736629 * (here.jd - 2451545.0) + 0.000387933 * t * t -
                                  t * t * t / 38710000.0);
    EXPECT_NEAR(here.lst, gmst, 1e-5);
}

TEST(ClockTime, Reduce360KeepsResultsInOneTurn) {
    struct Case {
        double x, want;
    };
    for (auto [x, want] :
         {Case{0, 0}, Case{360, 0}, Case{-0.5, 359.5}, Case{725, 5}, Case{-720, 0}, Case{-1e-12, 360 - 1e-12}}) {
        EXPECT_NEAR(Reduce360(x), want, 1e-9) << x;
    }
}

TEST(ClockTime, FormatsCutSecondsAndSurviveRoundingNoise) {
    // 18:41:50.5 reads :50; a value a hair below a whole second reads that second.
    EXPECT_EQ(FormatHms(280.460618 / 360.0), "18:41:50");
    EXPECT_EQ(FormatHms(36526.6875 - 1e-11), "16:30:00");
    EXPECT_EQ(FormatHms(0.999999999999), "00:00:00");
    EXPECT_EQ(FormatHms(-0.25), "18:00:00");
    EXPECT_EQ(FormatHms(NAN), "--:--:--");
    EXPECT_EQ(FormatHms(INFINITY), "--:--:--");
    EXPECT_EQ(FormatJulianDate(2451545.0), "2451545.000000");
    EXPECT_EQ(FormatJulianDate(2451545.1875), "2451545.187500");
    EXPECT_EQ(FormatJulianDate(NAN), "--");
}

TEST(ClockTime, HandAngles) {
    constexpr double kPi6 = 3.141592;  // the clock's own pi
    // The hour hand at 15:00 has turned 450 degrees and points at 3, like at 03:00.
    const HandAngles at15 = HandAnglesAt(15, 0, 0);
    EXPECT_NEAR(at15.hour, 450.0 * kPi6 / 180.0, 1e-12);
    EXPECT_NEAR(at15.hour - HandAnglesAt(3, 0, 0).hour, 2 * kPi6, 1e-12);
    const QPointF end = HandEnd(at15.hour, kHourLength);
    EXPECT_NEAR(end.x(), 1800 + 900, 0.01);
    EXPECT_NEAR(end.y(), 1800, 0.01);
    // The minute hand moves only with the minute.
    for (int s = 0; s < 60; ++s) EXPECT_EQ(HandAnglesAt(10, 17, s).minute, HandAnglesAt(10, 17, 0).minute);
    EXPECT_GT(HandAnglesAt(10, 18, 0).minute, HandAnglesAt(10, 17, 59).minute);
    // The hour hand creeps with minutes and seconds.
    EXPECT_NEAR(HandAnglesAt(1, 30, 0).hour, 45.0 * kPi6 / 180.0, 1e-12);
    EXPECT_NEAR(HandAnglesAt(0, 0, 36).hour, 0.3 * kPi6 / 180.0, 1e-12);
    // The second hand at 45 s points to 9.
    const QPointF sec = HandEnd(HandAnglesAt(0, 0, 45).second, kSecondLength);
    EXPECT_NEAR(sec.x(), 1800 - 1620, 0.01);
    EXPECT_NEAR(sec.y(), 1800, 0.01);
}
