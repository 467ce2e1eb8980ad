// Lunar phase events (New and Full Moon), Julian Date to calendar text and
// month lengths.
#pragma once

#include <cstdint>

#include "astro/state.h"

namespace astro {

// Julian Date (used as universal time) of a New or Full Moon. The lunation is
// the one before the lunation nearest to the date, moved on by `offset`
// lunations; a Full Moon lies half a lunation before the New Moon of the same
// offset.
double NewMoonJD(std::int16_t year, std::int16_t month, std::int16_t day, std::int16_t offset);
double FullMoonJD(std::int16_t year, std::int16_t month, std::int16_t day, std::int16_t offset);

// Calendar date of a Julian Date (Julian calendar before 1582-10-15); day
// carries the fraction of the day.
struct CalendarDate {
    long year;
    int month;
    double day;
};
CalendarDate JDToCalendar(double jd);

// Calendar date "yyyy/mm/dd" into DateText and clock time "hh:mm" into
// TimeText; Julian calendar before 1582-10-15.
void JDToDateText(State& s, double jd);

}  // namespace astro
