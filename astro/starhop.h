// The star-hop route from a naked-eye star to a target: a chain of stars each
// recognisable in the finder and each within the finder's field of the one
// before, then the target itself (docs/finder.md gives the rule and its cost).
#pragma once

#include <string>
#include <vector>

#include "astro/apparent.h"
#include "astro/starcat.h"

namespace astro {

struct HopOptions {
    double finderFieldDeg = 8;      // true field of the finder (diameter)
    double finderLimitMag = 7.5;    // faintest star the finder shows under the night's sky
    double eyepieceFieldDeg = 1.5;  // true field of the low-power eyepiece (diameter)
    double startMaxMag = 3.5;       // a naked-eye star to start from
    double searchRadiusDeg = 40;    // how far from the target the start may lie
};

// The observer's view for the words of each hop: local sidereal time and
// latitude, radians. Up is the zenith.
struct HopView {
    double lstRad = 0, latRad = 0;
};

struct HopStep {
    std::string name;      // "Vega", "ζ Her", "HIP 81833", or the target's name
    Equatorial place;      // of date
    double mag = 0;        // V; the target's own, or NaN when it has none
    bool target = false;   // the last step: the target, not a star
    std::string direction; // "upper left", ...; empty for the first step
    double distanceDeg = 0;  // from the step before; 0 for the first
    bool unnamed = false;    // a star without name or HIP number: `name` is "mag 8.8 star"
};

struct HopRoute {
    bool found = false;
    std::string why;  // when not found
    std::vector<HopStep> steps;
    double hopLimitDeg = 0;  // half the finder's field
};

// The route to a target whose place of date is `target`: fewest hops, then the
// brightest stars (sum of the stars' magnitudes over the route). A start is a
// star of magnitude <= startMaxMag within searchRadiusDeg of the target, or,
// where there is none, the brightest star there. Stars come from `stars`,
// moved to their places of date by `frame`.
HopRoute PlanHop(const StarCatalogue& stars, const ApparentFrame& frame, const Equatorial& target,
                 const std::string& targetName, double targetMag, const HopOptions& options, const HopView& view);

// Direction of b seen from a on the sky as the observer sees it with the
// zenith up: "up", "upper right", "right", "lower right", "down", "lower left",
// "left" or "upper left" (right is towards greater azimuth).
std::string HopDirection(const Equatorial& a, const Equatorial& b, const HopView& view);

// Altitude and azimuth (degrees, azimuth from north through east) of a place of date.
void HorizontalOf(const Equatorial& p, const HopView& view, double& altDeg, double& azDeg);

// One step in words: "1. Start at Vega (mag 0.0)", "2. From ζ Her move 2.6°
// toward the upper left, to η Her (mag 3.5)", "5. From HIP 81833 move 1.9° up,
// to M13". A star without a name or HIP number reads "a mag 8.8 star".
std::string HopStepText(const HopRoute& route, std::size_t index);

}  // namespace astro
