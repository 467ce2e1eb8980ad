/*
 * Shows a night's times on the clock of its zone. A serial is taken back to UT with the planning
 * offset timeZone, and ClockAt then gives the zone's offset at that instant. Without a zone, times
 * stay on the fixed planning offset. Comparing offsets at two instants is how FollowClock and
 * MarkOffsetChanges decide to set showZone.
 */
#include "astro/nightclock.h"

#include <cmath>

namespace astro {

namespace {

constexpr double kSecondsPerDay = 86400;

int OffsetSecondsOf(const Night& n, double serial) {
    const double ut = serial - n.timeZone;
    // Without a clock, the offset is timeZone days in whole seconds; 1/24 gives 3600.
    return n.clock ? ClockAt(*n.clock, ut).offsetSeconds : int(std::lround(n.timeZone * kSecondsPerDay));
}

}  // namespace

ShownTime OnClock(const Night& n, double serial) {
    ShownTime shown;
    if (!n.clock) {
        const LocalClock fixed = ClockAt(ZoneRules::Fixed(n.timeZone * 24), 0);
        shown.local = serial;
        shown.offsetSeconds = fixed.offsetSeconds;
        shown.abbreviation = fixed.abbreviation;
        return shown;
    }
    const double ut = serial - n.timeZone;
    // A NaN UT is looked up as 0, and a NaN serial is passed through unchanged as the local time.
    const LocalClock c = ClockAt(*n.clock, std::isnan(ut) ? 0 : ut);
    shown.local = std::isnan(serial) ? serial : ut + c.offsetDays();
    shown.offsetSeconds = c.offsetSeconds;
    shown.abbreviation = c.abbreviation;
    return shown;
}

void FollowClock(Night& n, const ZoneRules& zone) {
    n.clock = std::make_shared<const ZoneRules>(zone);
    n.showZone = n.showZone || OffsetSecondsOf(n, n.start) != OffsetSecondsOf(n, n.end);
}

void MarkOffsetChanges(std::span<Night> nights) {
    bool differ = false;
    for (const Night& n : nights)
        differ = differ || OffsetSecondsOf(n, n.date + 0.875) != OffsetSecondsOf(nights.front(), nights.front().date + 0.875);
    if (differ)
        for (Night& n : nights) n.showZone = true;
}

}  // namespace astro
