#include "astro/nightclock.h"

#include <cmath>

namespace astro {

double OnClock(double serial, double timeZone, const ZoneRules& zone) {
    if (std::isnan(serial)) return serial;
    const double ut = serial - timeZone;
    return ut + ClockAt(zone, ut).offsetDays();
}

void FollowClock(Night& n, const ZoneRules& zone) {
    const auto on = [&](double& t) { t = OnClock(t, n.timeZone, zone); };
    for (double* t : {&n.SunSet, &n.CivilDusk, &n.NauticalDusk, &n.AstronomicalDusk, &n.AstronomicalDawn,
                      &n.NauticalDawn, &n.CivilDawn, &n.SunRise, &n.darkestTime, &n.MoonRise, &n.MoonSet, &n.now})
        on(*t);
    for (Interval& iv : n.darkHours) {
        on(iv.from);
        on(iv.to);
    }
    for (Target& t : n.targets) {
        on(t.from);
        on(t.to);
        on(t.best);
    }
}

}  // namespace astro
