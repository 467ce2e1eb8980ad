// Day and night of one clock day from the Sun's rise and set, as the Moon
// windows draw them: the night spans from the set to the rise when the set
// comes first in the clock day (a sunset after midnight), and a day without
// either event is all day or all night.
#pragma once

#include <vector>

namespace moonwin {

// Whether a Sun that neither rises nor sets stays up all day: it does when its
// declination lies on the observer's side of the equator (radians).
inline bool SunUpAllDay(double sunDec, double lat) { return sunDec * lat > 0; }

// The night's spans of the clock day, in hours 0..24. `rise` and `set` are
// clock hours (0: no event).
struct HourSpan {
    double from = 0, to = 0;
};
inline std::vector<HourSpan> NightSpans(double rise, double set, bool upAllDay) {
    if (rise == 0 && set == 0) {
        if (upAllDay) return {};
        return {{0, 24}};
    }
    if (set < rise) return {{set, rise}};
    return {{0, rise}, {set, 24}};
}

}  // namespace moonwin
