// Rising, transit and setting: a one-shot solution for a fixed position and
// iterative searches over the local day for the Sun and the Moon. Times are
// local clock hours, azimuths degrees from north through east.
#pragma once

#include <cstdint>
#include <string>

#include "astro/state.h"

namespace astro {

inline constexpr double kNoAzimuth = -999;  // RiseAzm/SetAzm when there is no crossing

// RiseAzm and SetAzm of a declination at a latitude (radians); kNoAzimuth for
// both when the declination never meets the horizon.
void RiseSetAzimuth(State& s, double dec, double lat);

// RiseTime, SetTime, TransitTime and the three azimuths of a fixed position for
// the observer and the instant T of the state; `extra` degrees of depression
// and `height` metres of horizon dip. All six are 0 when the position never
// crosses the horizon.
void RiseTransitSet(State& s, double ra, double dec, float extra, float height);

// Depressions of the Sun's centre below the horizon, whole degrees, for the
// `a` of SunRiseSet: the twilights, and the one degree of the windows' sunrise
// and sunset.
inline constexpr std::int16_t kCivilTwilight = 6, kNauticalTwilight = 12, kAstronomicalTwilight = 18;
inline constexpr std::int16_t kSunriseDepression = 1;

// Sunrise (which = -1) or sunset (1) on the date of CurDate; `a` lowers the
// event by whole degrees (kCivilTwilight ... for the twilights). Writes SunRise or
// SunSet, SunTransit (valid after both calls), RiseAzm, SetAzm and returns
// the time as FormatClock text, or "--/--" with all three Sun times 0.
// Leaves the state at its last trial instant.
std::string SunRiseSet(State& s, std::int16_t which, std::int16_t a);

// Moonrise (-1) or moonset (1) on the date of CurDate. Writes MoonRise or
// MoonSet (24 * day fraction, not reduced), MoonTransit (the set search: the
// true transit of MoonTransitHours), RiseAzm, SetAzm and
// returns the FormatClock text, "--:--" when the event falls on another date,
// or "--/--" with the three Moon times 0 when there is none. Leaves the state
// at its last trial instant.
std::string MoonRiseSet(State& s, std::int16_t which);

// The Moon's meridian transit on the date of CurDate (+ DayOffset): the instant
// its hour angle passes 0 nearest local noon, found by Newton steps to half a
// second, in hours of local clock time 0..24; on a date the Moon does not
// cross the meridian, the transit nearest to it. The result is kept in the
// state's MoonTransitMemo for the next call of the same day and place, which
// returns at once; a search leaves the state at its last trial instant.
double MoonTransitHours(State& s);

// Midpoint of a rise and a set in clock hours, not reduced; when the rise
// comes later in the clock day than the set, the midpoint of the night-time arc
// (rise 20, set 6 gives -3, i.e. 01:00 after reduction).
double EventMidpoint(double rise, double set);

}  // namespace astro
