// The Moon windows' pure computations: the month grid and its navigation,
// next phases, the observer's place in the diagram, day length, the clock
// dial's geometry, fill order and gauges.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/moondata.h"
#include "astro/observer.h"
#include "astro/time.h"

using namespace astro;

namespace {

struct MonthCase {
    int year, month;
    std::size_t cells;
    int firstX, lastX, lastY;
};

TEST(MoonCalendar, GridOfAMonth) {
    const MonthCase cases[] = {
        {2025, 3, 31, 455, 80, 385},   // starts on a Saturday: six rows
        {2024, 2, 29, 305, 305, 310},  // leap February from a Thursday
        {2026, 2, 28, 5, 455, 235},    // four full rows from a Sunday
    };
    for (const MonthCase& c : cases) {
        const auto cells = CalendarLayout(DateSerial(c.year, c.month, 1));
        ASSERT_EQ(cells.size(), c.cells) << c.year << "-" << c.month;
        EXPECT_EQ(cells.front().x, c.firstX) << c.year << "-" << c.month;
        EXPECT_EQ(cells.front().y, 10);
        EXPECT_EQ(cells.back().x, c.lastX) << c.year << "-" << c.month;
        EXPECT_EQ(cells.back().y, c.lastY) << c.year << "-" << c.month;
        EXPECT_EQ(cells.back().day, DateSerial(c.year, c.month, int(c.cells)));
    }
}

TEST(MoonCalendar, MonthSteps) {
    EXPECT_EQ(ThisMonthStart(DateSerial(2025, 3, 31) + 0.99), DateSerial(2025, 3, 1));
    EXPECT_EQ(PrevMonthStart(DateSerial(2025, 1, 1)), DateSerial(2024, 12, 1));
    EXPECT_EQ(NextMonthStart(DateSerial(2024, 12, 1)), DateSerial(2025, 1, 1));
    EXPECT_EQ(PrevMonthStart(DateSerial(2024, 3, 1)), DateSerial(2024, 2, 1));
    EXPECT_EQ(NextMonthStart(DateSerial(2024, 2, 1)), DateSerial(2024, 3, 1));
}

TEST(MoonDetails, NextPhases) {
    // 1.5 lunations - age, less a lunation when above one; a lunation - age.
    const NextPhases at3 = NextPhaseDays(3);
    EXPECT_NEAR(at3.fullDays, 11.7653, 1e-4);
    EXPECT_NEAR(at3.newDays, 26.5306, 1e-4);
    EXPECT_TRUE(at3.fullFirst);
    const NextPhases at20 = NextPhaseDays(20);
    EXPECT_NEAR(at20.fullDays, 24.2959, 1e-4);
    EXPECT_NEAR(at20.newDays, 9.5306, 1e-4);
    EXPECT_FALSE(at20.fullFirst);
}

TEST(MoonDetails, NextPhasesFromTheExactInstants) {
    // Reference: USNO phases of the Moon, 2024: Full 18 September 02:34 UT,
    // New 2 October 18:49 UT, Full 17 October 11:26 UT.
    struct Case {
        double ut;  // serial of UT
        double full, fresh;
        bool fullFirst;
    };
    for (const Case& c : {Case{DateSerial(2024, 9, 14) + TimeSerial(18, 46, 0), 3.3250, 18.0021, true},
                          Case{DateSerial(2024, 9, 20), 27.4764, 12.7840, false}}) {
        const NextPhases p = NextPhaseDaysAt(c.ut + kJDOfSerialZero);
        EXPECT_NEAR(p.fullDays, c.full, 0.002) << c.ut;  // within 3 minutes
        EXPECT_NEAR(p.newDays, c.fresh, 0.002) << c.ut;
        EXPECT_EQ(p.fullFirst, c.fullFirst) << c.ut;
    }
}

TEST(MoonDetails, ObserverAngleIsNotMirrored) {
    State s;
    s.SunRA = 0;
    // Observer at 150 W while the Sun stands over 60 E: 22 h local solar time,
    // 150 degrees past the Sun's side, below and right of the Earth.
    s.ObsLon = -150 / kDegPerRad;
    s.LST = 150 / kDegPerRad;
    EXPECT_NEAR(SubPointLon(s, s.SunRA) * kDegPerRad, 60, 1e-9);
    EXPECT_NEAR(ObserverAngle(s) * kDegPerRad, 330, 1e-9);
    // Local noon: the dot faces the Sun.
    s.ObsLon = 0.3;
    s.LST = 0;
    EXPECT_NEAR(ObserverAngle(s), kPi, 1e-9);
}

TEST(SunMoonClock, MoonDaySuffix) {
    EXPECT_EQ(MoonDaySuffix(25.2), " +1 day");
    EXPECT_EQ(MoonDaySuffix(-0.5), " -1 day");
    EXPECT_EQ(MoonDaySuffix(24), "");
    EXPECT_EQ(MoonDaySuffix(0), "");
}

TEST(SunMoonClock, DayAndNightHours) {
    const DayNight equinox = DayNightHours(0.2, 0);  // x = 0: ACos(0) is 1.570796, a little short of pi/2
    EXPECT_EQ(equinox.kind, 0);
    EXPECT_NEAR(equinox.day, 11.9999975, 1e-7);
    EXPECT_NEAR(equinox.night, 11.9900025, 1e-7);
    EXPECT_EQ(DayNightHours(23.4 / kDegPerRad, 70 / kDegPerRad).kind, 1);
    EXPECT_EQ(DayNightHours(-23.4 / kDegPerRad, 70 / kDegPerRad).kind, -1);
}

TEST(SunMoonClock, DialPositions) {
    struct Case {
        double hours, x, y;
    };
    for (auto [h, x, y] :
         {Case{0, 240, 435}, Case{6, 45, 240}, Case{12, 240, 45}, Case{18, 435, 240}, Case{24, 240, 435}}) {
        const DialPoint p = DialPosition(h, 195);
        EXPECT_NEAR(p.x, x, 1e-9) << h;
        EXPECT_NEAR(p.y, y, 1e-9) << h;
    }
}

TEST(SunMoonClock, GaugeRows) {
    EXPECT_NEAR(AltGaugeY(90 / kDegPerRad), 209, 1e-9);
    EXPECT_NEAR(AltGaugeY(0), 246, 1e-9);
    EXPECT_NEAR(AltGaugeY(-90 / kDegPerRad), 283, 1e-9);
    EXPECT_NEAR(AgeGaugeY(0), 285, 1e-9);
    EXPECT_NEAR(AgeGaugeY(29.5), 198, 1e-9);
    EXPECT_NEAR(DistGaugeY(356375), 285, 1e-9);
    EXPECT_NEAR(DistGaugeY(406720), 198, 1e-9);
}

// The clock's dusks against almanac times from the NOAA solar calculator's
// equations, worked out apart from the program's series (the night planner's
// test has the same cases): civil, nautical and astronomical dusk.
TEST(SunMoonClock, DusksAgreeWithTheAlmanac) {
    struct Case {
        const char* place;
        double lat, lon, zone, dst;
        int y, m, d;
        int dusk[3][2];  // hh, mm
    };
    const Case cases[] = {
        {"Rome", 41.89193, 12.51133, 1, 1, 2024, 6, 21, {{21, 23}, {22, 7}, {23, 1}}},
        {"Sydney", -33.86785, 151.20732, 10, 0, 2024, 6, 21, {{17, 22}, {17, 53}, {18, 23}}},
        {"Cape Town", -33.92584, 18.42322, 2, 0, 2024, 12, 21, {{20, 26}, {21, 2}, {21, 42}}},
    };
    for (const Case& c : cases) {
        State s;
        SetObserver(s, c.lon, c.lat, c.zone, c.dst);
        s.RealTime = false;
        s.CurDate = DateSerial(c.y, c.m, c.d) + 0.5;
        ClockEvents(s);
        const double got[] = {s.CivilDusk, s.NauticalDusk, s.AstroDusk};
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(got[i] * 60, c.dusk[i][0] * 60 + c.dusk[i][1], 2) << c.place << " dusk " << i;
    }
}

TEST(SunMoonClock, SunRingFillOrder) {
    State s;
    s.SunRise = 5;
    s.SunSet = 21;
    s.SunTransit = 13;
    s.CivilDawn = 4.3;
    s.CivilDusk = 21.7;
    s.NauticalDawn = 3.3;
    s.NauticalDusk = 22.7;
    s.AstroDawn = 2;
    s.AstroDusk = 23.5;
    struct Fill {
        double hours;
        std::uint32_t rgb;
    };
    auto expect = [](const std::vector<SectorFill>& got, std::initializer_list<Fill> want) {
        ASSERT_EQ(got.size(), want.size());
        std::size_t i = 0;
        for (const Fill& w : want) {
            EXPECT_NEAR(got[i].hours, w.hours, 1e-12) << i;
            EXPECT_EQ(got[i].rgb, w.rgb) << i;
            ++i;
        }
    };
    expect(SunRingFills(s), {{21.6, 0x217A9B},
                             {22.6, 0x0041A2},
                             {23.4, 0x001A42},
                             {4.4, 0x217A9B},
                             {3.4, 0x0041A2},
                             {2.1, 0x001A42},
                             {13, 0x11CAFF}});
    // No astronomical night: the night side takes the astronomical colour from nautical dawn.
    s.AstroDawn = s.AstroDusk = 0;
    expect(SunRingFills(s),
           {{21.6, 0x217A9B}, {22.6, 0x0041A2}, {3.2, 0x001A42}, {4.4, 0x217A9B}, {3.4, 0x0041A2}, {13, 0x11CAFF}});
    // Civil twilight all night.
    s.NauticalDawn = s.NauticalDusk = 0;
    expect(SunRingFills(s), {{21.6, 0x217A9B}, {4.2, 0x0041A2}, {4.4, 0x217A9B}, {13, 0x11CAFF}});
    // The Sun neither rises nor sets: only the day fill at hour 0.
    s = State{};
    expect(SunRingFills(s), {{0, 0x11CAFF}});
}

}  // namespace
