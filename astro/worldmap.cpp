/*
 * Puts a body's sub-point at longitude −g and latitude dec, its label beside it; SubPoint supplies
 * g and degrees.
 */
#include "astro/worldmap.h"

#include "astro/angles.h"
#include "astro/observer.h"

namespace astro {

SubPointPlace SubPointAt(double g, double decDeg, std::size_t nameLength) {
    SubPointPlace p;
    p.lon = -g;
    p.lat = decDeg;
    p.labelX = p.lon;
    // g = −30, four characters: point at 30, label at 20.
    if (g < 0)
        p.labelX -= 2.5 * double(nameLength);
    else if (g > 0)
        p.labelX += 3;
    p.labelY = decDeg + 2;
    return p;
}

SubPointPlace SubPoint(const State& s, double ra, double dec, std::size_t nameLength) {
    return SubPointAt(GreenwichHourAngle(s, ra), dec * kDegPerRad, nameLength);
}

}  // namespace astro
