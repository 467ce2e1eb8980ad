/*
 * Converts between local civil date serials, calendar dates and Julian Dates, and fills a State's
 * per-instant quantities. CalcJD turns a local serial into universal time with DayOffset and
 * TimeZone, then derives JD, T, mean obliquity and local sidereal time, which the position
 * routines read, so it must run again whenever the instant changes. Calendar conversions pass
 * through a count of days from 1970-01-01, shifted by kUnixDaysOfSerialZero to reach serial 0.
 */
#include "astro/time.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "astro/angles.h"

namespace astro {

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
long long DaysFromCivil(long long y, int m, int d) {
    // January and February count as the last months of the previous year so a leap day falls at
    // the end of the counted year: for 2000-02-29, y becomes 1999.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // Day of the March-based year: March 1 gives 0, January 1 gives (153 * 10 + 2) / 5 = 306.
    const long long doy = (153LL * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(long long z, int& year, int& month, int& day) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

constexpr long long kUnixDaysOfSerialZero = -25569;  // 1899-12-30 from 1970-01-01

}  // namespace

bool IsSerialInRange(double serial) { return serial >= kFirstSerial && serial < kEndSerial; }

bool CalcJD(State& s, double instant) {
    const double local = instant + s.DayOffset;
    const double ut = local - s.TimeZone;
    // Both are checked because the time zone can push one outside the range while the other stays
    // inside, as for a local instant on the first serial with a zone east of Greenwich.
    if (!IsSerialInRange(local) || !IsSerialInRange(ut)) return false;

    const double utAngle = (ut - std::floor(ut)) * 360;
    s.JD = ut + kJDOfSerialZero;
    s.T = (s.JD - kJ2000 + kDeltaT) / 36525;
    // The Julian Date of the preceding 0h UT: JD 2451545.0, a noon, gives 2451544.5.
    const double jd0 = std::floor(s.JD - 0.5) + 0.5;
    const double t0 = (jd0 - kJ2000) / 36525;

    // Mean obliquity (Meeus 22.2 in degrees); the two small coefficients are
    // single precision.
    const double T = s.T;
    s.Obliquity =
        (23.4392911 - 0.0130041 * T - double(1.63888e-7f) * (T * T) + double(5.03611e-7f) * (T * T * T)) / kDegPerRad;

    // Greenwich mean sidereal time at 0h UT (Meeus 12.3), degrees.
    const double theta0 = 100.46061837 + 36000.770053608 * t0 + 0.000387933 * (t0 * t0) - (t0 * t0 * t0) / 38710000;
    // Sidereal time runs 1.00273790935 times as fast as solar time, so the UT time-of-day angle is
    // scaled before it is added to the 0h value.
    const double theta = Rev360(theta0 + utAngle * 1.00273790935);
    s.LST = Rev2Pi(theta / kDegPerRad + s.ObsLon);
    return true;
}

double DateSerial(int year, int month, int day) {
    return static_cast<double>(DaysFromCivil(year, month, day) - kUnixDaysOfSerialZero);
}

double TimeSerial(int hour, int minute, double second) { return (hour * 3600.0 + minute * 60.0 + second) / 86400.0; }

double ToSerial(const CivilTime& t) {
    return DateSerial(t.year, t.month, t.day) + TimeSerial(t.hour, t.minute, t.second);
}

CivilTime FromSerial(double serial) {
    double whole = std::floor(serial);
    long long ms = std::llround((serial - whole) * 86400000.0);
    // Rounding to the millisecond can reach a whole day (a fraction of 0.9999999999 rounds to
    // 86400000), which rolls over into 00:00 of the next date.
    if (ms >= 86400000LL) {
        whole += 1;
        ms -= 86400000LL;
    }
    CivilTime t;
    CivilFromDays(static_cast<long long>(whole) + kUnixDaysOfSerialZero, t.year, t.month, t.day);
    t.hour = static_cast<int>(ms / 3600000);
    t.minute = static_cast<int>(ms / 60000 % 60);
    t.second = (ms % 60000) / 1000.0;
    return t;
}

std::string IsoDate(double serial) {
    const CivilTime t = FromSerial(serial);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.year, t.month, t.day);
    return buf;
}

int Weekday(double serial) {
    // Serial 0 (1899-12-30) was a Saturday.
    long long d = static_cast<long long>(std::floor(serial)) + 6;
    // The second modulo keeps negative serials in 0..6: serial 0 gives 6 (Saturday), serial -1
    // gives 5.
    return static_cast<int>(((d % 7) + 7) % 7);
}

double PresentSerial(double timeZone) {
    using namespace std::chrono;
    const double unixSeconds = duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
    return unixSeconds / 86400.0 - static_cast<double>(kUnixDaysOfSerialZero) + timeZone;
}

int DaysInMonth(int year, int month) {
    switch (month) {
    // Gregorian leap years: 1900 gives 28, 2000 gives 29.
    case 2: return (year % 400 == 0 || (year % 4 == 0 && year % 100 != 0)) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    default: return 31;
    }
}

}  // namespace astro
