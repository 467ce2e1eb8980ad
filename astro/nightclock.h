// A planned night on the clock of the place: each time at the offset its
// zone has at that very instant, so the morning after the clocks change reads
// the new offset (04:53 GMT, not 05:53, for London's dawn on 27 October 2024).
#pragma once

#include <span>
#include <string>

#include "astro/tonight.h"
#include "astro/zoneinfo.h"

namespace astro {

// Shows the night's times on the zone's clock; marks the night to show
// abbreviations when the offset changes between its noons.
void FollowClock(Night& night, const ZoneRules& zone);

// Marks every night to show abbreviations when the nights' evenings differ in
// offset (a plan of several nights across a change).
void MarkOffsetChanges(std::span<Night> nights);

// A time of the night as its clock reads it.
struct ShownTime {
    double local = 0;          // local date serial
    int offsetSeconds = 0;     // east of UT
    std::string abbreviation;  // "BST"; "UTC+1" for the planning offset
};
ShownTime OnClock(const Night& night, double serial);

}  // namespace astro
