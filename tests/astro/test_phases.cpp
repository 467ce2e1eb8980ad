#include <gtest/gtest.h>

#include <string>

#include "astro/phases.h"
#include "astro/state.h"
#include "astro/time.h"

using namespace astro;

namespace {

// Local text of an event as the Moon details window shows it.
std::string Local(State& s, double jd, double zoneHours = 0) {
    JDToDateText(s, jd + zoneHours / 24);
    return s.DateText + " " + s.TimeText;
}

}  // namespace

TEST(Phases, July2009Lists) {
    // To the nearest minute (USNO: New Moon 22 July 02:35, Full Moon 6 August 00:55 UT).
    const char* newMoons[] = {"2009/06/22 19:35", "2009/07/22 02:35", "2009/08/20 10:02",
                              "2009/09/18 18:44", "2009/10/18 05:33", "2009/11/16 19:14"};
    const char* fullMoons[] = {"2009/06/07 18:12", "2009/07/07 09:22", "2009/08/06 00:55",
                               "2009/09/04 16:03", "2009/10/04 06:10", "2009/11/02 19:14"};
    State s;
    for (std::int16_t offset = 0; offset < 6; ++offset) {
        EXPECT_EQ(Local(s, NewMoonJD(2009, 7, 15, offset)), newMoons[offset]) << offset;
        EXPECT_EQ(Local(s, FullMoonJD(2009, 7, 15, offset)), fullMoons[offset]) << offset;
    }
}

TEST(Phases, January2000StartsAtLunationZero) {
    State s;
    EXPECT_EQ(Local(s, NewMoonJD(2000, 1, 15, 0)), "2000/01/06 18:14");
    EXPECT_EQ(Local(s, FullMoonJD(2000, 1, 15, 0)), "1999/12/22 17:31");
    // Each Full Moon lies half a lunation before the New Moon of the same offset.
    for (std::int16_t offset = 0; offset < 3; ++offset)
        EXPECT_NEAR(NewMoonJD(2000, 1, 15, offset) - FullMoonJD(2000, 1, 15, offset), 29.53 / 2, 1.0);
}

TEST(Phases, LunationChoiceFollowsTheDate) {
    // Within one month the lunation changes at most once, and never backwards.
    for (std::int16_t month = 1; month <= 12; ++month) {
        double last = 0;
        for (std::int16_t day = 1; day <= 31; ++day) {
            const double jd = NewMoonJD(2024, month, day, 0);
            EXPECT_GE(jd, last - 1e-9) << month << "/" << day;
            last = jd;
        }
    }
    // December 31 gives exactly Year + 1: the same lunation as the next year's start.
    EXPECT_EQ(NewMoonJD(2023, 12, 31, 0), NewMoonJD(2024, 0, 0, 0));
}

TEST(Phases, DateTextAcrossTheCalendarReform) {
    struct Case {
        double jd;
        const char* date;
        const char* time;
    };
    for (auto [jd, date, time] :
         {Case{2299160.5, "1582/10/15", "00:00"}, Case{2299159.5, "1582/10/04", "00:00"},
          Case{2451545.0, "2000/01/01", "12:00"}, Case{2451545.5 - 40.0 / 86400, "2000/01/01", "23:59"},
          Case{2451545.5 - 20.0 / 86400, "2000/01/02", "00:00"},  // nearest minute: the next date
          Case{2455035.5, "2009/07/23", "00:00"}}) {
        State s;
        JDToDateText(s, jd);
        EXPECT_EQ(s.DateText, date) << jd;
        EXPECT_EQ(s.TimeText, time) << jd;
    }
}

TEST(Phases, DaysInMonth) {
    struct Case {
        int year, month, days;
    };
    for (auto [y, m, want] : {Case{1900, 2, 28}, Case{2000, 2, 29}, Case{2004, 2, 29}, Case{2100, 2, 28},
                              Case{2023, 2, 28}, Case{2024, 4, 30}, Case{2024, 6, 30}, Case{2024, 9, 30},
                              Case{2024, 11, 30}, Case{2024, 12, 31}, Case{2024, 1, 31}, Case{2024, 7, 31}}) {
        EXPECT_EQ(DaysInMonth(y, m), want) << y << "-" << m;
    }
}
