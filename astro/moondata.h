// What the Moon windows compute without drawing: the calendar grid and its
// day values, the next phases, the observer's place beside the Earth, the
// Sun-Moon clock's twilights, day length, dial geometry and gauge positions.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "astro/moon.h"
#include "astro/state.h"

namespace astro {

inline constexpr double kFullMoonAge = kSynodicMonth / 2;  // days

// ---------------------------------------------------------------- calendar

// First day (00:00) of the month of a serial, and of the months around one.
double ThisMonthStart(double serial);
double NextMonthStart(double monthStart);
double PrevMonthStart(double monthStart);

// One day cell of a month grid: 75 x 75 pixels from (x, y), seven columns
// from Sunday.
struct CalendarCell {
    double day = 0;  // serial, 00:00
    int column = 0;  // 0 Sunday .. 6 Saturday
    int x = 0, y = 0;
};
std::vector<CalendarCell> CalendarLayout(double monthStart);

// The Moon at 00:00 local time of a day. Leaves the state at that instant.
struct MoonAtMidnight {
    double age = 0;             // days
    double altitudeDeg = 0;     // degrees
    double diameterArcmin = 0;  // arc minutes
};
MoonAtMidnight MoonOfDay(State& s, double day);

// ---------------------------------------------------------------- details

// Days to the next Full and New Moon for an age, single precision as shown.
struct NextPhases {
    float fullDays = 0;
    float newDays = 0;
    bool fullFirst = false;  // the Full Moon comes before the New Moon
};
NextPhases NextPhaseDays(double moonAge);
// The same from the exact phase instants (NewMoonJD, FullMoonJD) after a
// Julian Date (UT): what the list of phases shows.
NextPhases NextPhaseDaysAt(double jd);

// Geographic longitude (radians, east positive, -pi..pi) of the meridian on
// which right ascension ra stands at the state's sidereal time.
double SubPointLon(const State& s, double ra);

// The observer's angle around the Earth in the Sun-Earth-Moon diagram
// (radians 0..2pi, 0 to the right, anticlockwise; the Sun lies at pi).
double ObserverAngle(const State& s);

// ---------------------------------------------------------------- Sun-Moon clock

// Civil, nautical and astronomical dawn and dusk of the day of CurDate +
// DayOffset into the state's twilight fields (0: no event), each copied right
// after its search, then sunrise and sunset with a = 1 and moonrise and
// moonset. Leaves the state at the searches' last trial instant.
void ClockEvents(State& s);

// " +1 day", " -1 day" or "" for a Moon event hour that is not reduced.
std::string MoonDaySuffix(double hours);

// Day and night hours for the Sun's declination at a latitude (radians):
// kind -1 polar night (x > 1), 1 midnight Sun (x < -1), else 0 with day hours
// and night = 23.99 - day.
struct DayNight {
    int kind = 0;
    double day = 0, night = 0;
};
DayNight DayNightHours(double sunDec, double lat);

// A clock time on the 24-hour dial: midnight at the bottom, noon at the top,
// time running clockwise; pixels from the dial centre (cx, cy).
struct DialPoint {
    double x = 0, y = 0;
};
DialPoint DialPosition(double hours, double radius, double cx = 240, double cy = 240);

// The Sun ring's border fills in the order they are made: the hour at which
// each starts and its colour (0xRRGGBB). Empty before the day fill when the
// Sun neither rises nor sets.
struct SectorFill {
    double hours = 0;
    std::uint32_t rgb = 0;
};
inline constexpr std::uint32_t kCivilColour = 0x217A9B;         // 33, 122, 155
inline constexpr std::uint32_t kNauticalColour = 0x0041A2;      // 0, 65, 162
inline constexpr std::uint32_t kAstronomicalColour = 0x001A42;  // 0, 26, 66
inline constexpr std::uint32_t kDayColour = 0x11CAFF;           // 17, 202, 255
std::vector<SectorFill> SunRingFills(const State& s);

// Gauge rows on the dial, pixels.
double AltGaugeY(double altRad);
double AgeGaugeY(double moonAge);
double DistGaugeY(double distKm);

}  // namespace astro
