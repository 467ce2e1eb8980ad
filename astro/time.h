// The instant: date serials, the Julian Date, dynamical time, obliquity and
// sidereal time.
//
// A date serial counts days since 1899-12-30 00:00 local civil time; its
// fraction is the time of day. Serials are plain reals: before 1899-12-30 the
// whole part is floor(serial) and the fraction serial - floor(serial).
#pragma once

#include <string>

#include "astro/state.h"

namespace astro {

inline constexpr double kDeltaT = 0.00074074;         // days, TT - UT, fixed (64 s)
inline constexpr double kJDOfSerialZero = 2415018.5;  // JD of serial 0 (1899-12-30 0h)
inline constexpr double kJ2000 = 2451545.0;           // JD of 2000-01-01 12h TT

// The calendar range of a date serial: 100-01-01 00:00 up to, not including,
// 10000-01-01 00:00.
inline constexpr double kFirstSerial = -657434.0;
inline constexpr double kEndSerial = 2958466.0;
bool IsSerialInRange(double serial);

// Sets the instant: JD, T, Obliquity and LST for the local civil date-time
// `instant` + DayOffset, with TimeZone and ObsLon from the state. Returns false
// and writes nothing when the local or the universal instant lies outside the
// calendar range.
bool CalcJD(State& s, double instant);

struct CivilTime {
    int year = 1899, month = 12, day = 30;  // proleptic Gregorian
    int hour = 0, minute = 0;
    double second = 0;
};

// Serial of a calendar date at 00:00 (proleptic Gregorian, any year).
double DateSerial(int year, int month, int day);
// Fraction of a day for a time of day.
double TimeSerial(int hour, int minute, double second);
double ToSerial(const CivilTime& t);
// Calendar date and time of a serial; the time is rounded to the millisecond.
CivilTime FromSerial(double serial);
// "2024-09-06": the calendar date of a serial.
std::string IsoDate(double serial);
// Weekday of a serial, 0 Sunday .. 6 Saturday.
int Weekday(double serial);

// 28..31, Gregorian calendar.
int DaysInMonth(int year, int month);

// The present moment as a local civil serial for a time zone of `timeZone` days
// east of Greenwich, from the computer clock.
double PresentSerial(double timeZone);

}  // namespace astro
