// Angle constants and the reductions and inverse functions every procedure of
// the core uses. The constants are the program's own 15-digit values; results
// shown in the windows depend on them, so they are not replaced by std::numbers.
#pragma once

#include <cmath>

namespace astro {

inline constexpr double kDegPerRad = 57.2957795130824;  // degrees per radian
inline constexpr double kTwoPi = 6.28318530717958;
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kHalfPiACos = 1.570796;    // pi/2 as ACos writes it, six decimals
inline constexpr double kKmPerAu = 149597870.691;  // km per astronomical unit
inline constexpr double kJ1975 = 2442412.5;        // JD of 1975 January 0.0, epoch of the planet series

inline double SinDeg(double degrees) { return std::sin(degrees / kDegPerRad); }
inline double CosDeg(double degrees) { return std::cos(degrees / kDegPerRad); }

// x reduced into [0, 2pi) (radians), [0, 360) (degrees), [0, 24) (hours).
// Negative arguments reduce into the positive range: Rev360(-10) is 350.
double Rev2Pi(double x);
double Rev360(double x);
double Rev24(double x);

// Angle of the point (x, y) in [0, 2pi). On the y axis: pi/2 above, 3pi/2
// below, 0 at the origin.
double ATan2(double y, double x);

// atan(x / sqrt(1 - x*x)). Arguments are clamped to [-1, 1]; ASin(+-1) is
// +-pi/2.
double ASin(double x);

// 1.570796 - atan(x / sqrt(1 - x*x)), so ACos(0) is 1.570796, not pi/2 to full
// precision. Arguments are clamped to [-1, 1]; ACos(1) is 0 and ACos(-1) is pi.
double ACos(double x);

}  // namespace astro
