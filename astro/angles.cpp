/*
 * Reduces angles into their ranges with a floor-based remainder and builds the quadrant-aware
 * inverses on std::atan alone, clamping arguments so that no square root of a negative number is
 * taken.
 */
#include "astro/angles.h"

#include <cmath>

namespace astro {

double Rev2Pi(double x) { return x - std::floor(x / kTwoPi) * kTwoPi; }

double Rev360(double x) { return x - std::floor(x / 360.0) * 360.0; }

double Rev24(double x) { return x - std::floor(x / 24.0) * 24.0; }

double ATan2(double y, double x) {
    if (x == 0) {
        if (y > 0) return kPi / 2;
        if (y < 0) return kPi * 1.5;
        return 0;
    }
    // Worked: ATan2(-1, -1) takes atan(1) = pi/4 and adds pi for x < 0, giving 5pi/4; ATan2(-1, 1)
    // takes -pi/4 and adds 2pi, giving 7pi/4.
    double a = std::atan(y / x);
    if (x < 0)
        a += kPi;
    else if (y < 0)
        a += kTwoPi;
    return a;
}

double ASin(double x) {
    if (x >= 1) return kPi / 2;
    if (x <= -1) return -kPi / 2;
    return std::atan(x / std::sqrt(1 - x * x));
}

double ACos(double x) {
    if (x >= 1) return 0;
    if (x <= -1) return kPi;
    return kHalfPiACos - std::atan(x / std::sqrt(1 - x * x));
}

}  // namespace astro
