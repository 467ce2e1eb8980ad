// A planned night on the clock of the place: each time at the offset its
// zone has at that very instant, so the morning after the clocks change reads
// the new offset (04:53 GMT, not 05:53, for London's dawn on 27 October 2024).
#pragma once

#include "astro/tonight.h"
#include "astro/zoneinfo.h"

namespace astro {

// The night's times (planned at the fixed offset night.timeZone) moved to
// the zone's clock at their own instants. NaN stays NaN.
void FollowClock(Night& night, const ZoneRules& zone);

// The local serial of a time planned at a fixed offset (days), on the zone's
// clock at its instant.
double OnClock(double serial, double timeZone, const ZoneRules& zone);

}  // namespace astro
