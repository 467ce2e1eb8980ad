/*
 * Computes the Galilean moons' places around Jupiter and stores them in the shared State arrays,
 * indexed 1 to 4. The places come from mean angles in days since J2000, corrected for light time
 * and for Jupiter's phase angle. GalileanMoons calls JupiterPosition first, so the Dist, SunDist
 * and EarthDec it reads belong to Jupiter at the same instant. RotateProject writes only RotX and
 * RotY. ParallacticAngle reads LST and ObsLat and writes nothing.
 */
#include "astro/galilean.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/outer_planets.h"
#include "astro/planets.h"
#include "astro/time.h"

namespace astro {

namespace {}  // namespace

void GalileanMoons(State& s) {
    // This must come first, because every step below reads Dist, SunDist and EarthDec as
    // JupiterPosition leaves them for this instant.
    JupiterPosition(s);

    const double t1 = (s.JD - kJ2000 + kDeltaT) / 36525;       // Julian centuries, dynamical time
    // Dist divided by kAuPerLightDay is the light time in days, so the moons are placed at the
    // instant their light left them.
    const double d = s.JD - kJ2000 - s.Dist / kAuPerLightDay;  // days, light-time corrected
    const double v = 172.74 + 0.00111588 * d;
    // Here t1 is multiplied by 100, so the rate applies per year rather than per century.
    const double m = 357.538 + 359.991 * (100 * t1);  // the Earth's mean anomaly
    const double lj = 34.351484 + 3036.3027889 * t1 + 0.00022374 * t1 * t1 + 0.000000025 * t1 * t1 * t1;
    const double pj = 14.331309 + 1.6126668 * t1 + 0.00103127 * t1 * t1 - 0.000004569 * t1 * t1 * t1;
    const double n = lj - pj;  // Jupiter's mean anomaly
    const double j = 66.115 + 0.9025179 * d - 0.329 * SinDeg(v);
    const double a = 1.915 * SinDeg(m) + 0.020 * SinDeg(2 * m);
    const double b = 5.555 * SinDeg(n) + 0.168 * SinDeg(2 * n);
    const double k = j + a - b;
    // This is the sine rule in the Sun-Jupiter-Earth triangle; ASin returns radians, which are
    // turned into degrees to match the other terms.
    const double psi = ASin((s.SunDist / s.Dist) * SinDeg(k)) * kDegPerRad;  // phase angle, degrees

    // All four mean angles are in degrees and shifted by the same psi - b, so the moons stay in
    // one frame.
    const double u1 = 163.8067 + 203.4058643 * d + psi - b;
    const double u2 = 358.4108 + 101.2916334 * d + psi - b;
    const double u3 = 5.7129 + 50.2345179 * d + psi - b;
    const double u4 = 224.8151 + 21.4879801 * d + psi - b;
    const double g = 331.18 + 50.310482 * d;
    const double h = 87.4 + 21.569231 * d;

    // The periodic terms are added in degrees before the division by kDegPerRad stores SatU in
    // radians. SatR is in Jupiter radii, the unit OrbitPlace scales by GalScale.
    s.SatU[1] = (u1 + 0.473 * SinDeg(2 * (u1 - u2))) / kDegPerRad;
    s.SatR[1] = 5.9073 - 0.0244 * CosDeg(2 * (u1 - u2));
    s.SatU[2] = (u2 + 1.065 * SinDeg(2 * (u2 - u3))) / kDegPerRad;
    s.SatR[2] = 9.3991 - 0.0882 * CosDeg(2 * (u2 - u3));
    s.SatU[3] = (u3 + 0.165 * SinDeg(g)) / kDegPerRad;
    s.SatR[3] = 14.9924 - 0.0216 * CosDeg(g);
    s.SatU[4] = (u4 + 0.841 * SinDeg(h)) / kDegPerRad;
    s.SatR[4] = 26.3699 - 0.1935 * CosDeg(h);

    // SatX lies across the line of sight. SatY is the orbit's depth shrunk by sin(EarthDec), so it
    // is 0 when EarthDec is 0. SatDist is converted to km with kJupiterRadiusKm.
    for (int i = 1; i <= 4; ++i) {
        s.SatY[i] = -s.SatR[i] * std::cos(s.SatU[i]) * std::sin(s.EarthDec);
        s.SatX[i] = s.SatR[i] * std::sin(s.SatU[i]);
        s.SatDist[i] = kJupiterRadiusKm * std::sqrt(s.SatY[i] * s.SatY[i] + s.SatR[i] * s.SatR[i]);
    }
}

// The third coordinate is dropped. Example: with alpha = pi/2 and beta = gamma = 0, (1, 0, z)
// gives x1 = 0 and y1 = -1, so RotX = 0 and RotY = z.
void RotateProject(State& s, double x, double y, double z, double beta, double alpha, double gamma) {
    const double x1 = x * std::cos(alpha) + y * std::sin(alpha);
    const double y1 = y * std::cos(alpha) - x * std::sin(alpha);
    const double z1 = z * std::cos(beta) - y1 * std::sin(beta);
    s.RotX = x1 * std::cos(gamma) - z1 * std::sin(gamma);
    s.RotY = z1 * std::cos(gamma) + x1 * std::sin(gamma);
}

// h is the hour angle, LST less ra. Taking atan of the quotient keeps the result in [-pi/2, pi/2].
double ParallacticAngle(const State& s, double ra, double dec) {
    const double h = s.LST - ra;
    const double num = std::sin(h);
    const double den = std::cos(dec) * std::tan(s.ObsLat) - std::sin(dec) * std::cos(h);
    if (den == 0) {
        // In the zenith the angle is undefined; elsewhere the quotient tends to +-infinity.
        if (num == 0) return 0;
        // The sign of the numerator picks which infinite limit the quotient tends to.
        return num > 0 ? kPi / 2 : -kPi / 2;
    }
    return std::atan(num / den);
}

}  // namespace astro
