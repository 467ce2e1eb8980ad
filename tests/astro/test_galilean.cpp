#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/galilean.h"
#include "astro/outer_planets.h"
#include "astro/sun.h"
#include "astro/time.h"
#include "tests/astro/fixtures.h"

using namespace astro;
using noxtest::SunAtJD;

TEST(Galilean, MoonsOverTwoYears) {
    for (double jd = 2451545.0; jd < 2451545.0 + 730; jd += 3.7) {
        State s = SunAtJD(jd);
        s.SatU[0] = s.SatR[0] = s.SatX[0] = s.SatY[0] = s.SatDist[0] = -7;  // index 0 is never written
        GalileanMoons(s);
        for (auto* a : {&s.SatU, &s.SatR, &s.SatX, &s.SatY, &s.SatDist}) EXPECT_EQ((*a)[0], -7);

        State j = SunAtJD(jd);
        JupiterPosition(j);
        EXPECT_EQ(s.RA, j.RA);  // Jupiter's results are left behind
        EXPECT_EQ(s.EarthDec, j.EarthDec);

        const double rMin[] = {0, 5.88, 9.31, 14.97, 26.17};
        const double rMax[] = {0, 5.94, 9.49, 15.02, 26.57};
        for (int i = 1; i <= 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_GE(s.SatR[i], rMin[i]);
            EXPECT_LE(s.SatR[i], rMax[i]);
            EXPECT_LE(std::abs(s.SatX[i]), s.SatR[i]);
            EXPECT_LE(std::abs(s.SatY[i]), s.SatR[i] * std::abs(std::sin(s.EarthDec)) + 1e-12);
            const double flat = kJupiterRadiusKm * s.SatR[i];
            EXPECT_GE(s.SatDist[i], flat);
            EXPECT_LE(s.SatDist[i], flat * 1.002);
        }
    }
}

TEST(Galilean, EdgeOnViewPutsMoonsOnALine) {
    // Near an equinox of Jupiter the Earth is almost in its equator plane and
    // SatY shrinks with EarthDec; at EarthDec = 0 the moons stand on one line.
    double best = 1, bestJD = 0;
    for (double jd = 2451545.0; jd < 2451545.0 + 12 * 365.25; jd += 10) {
        State t = SunAtJD(jd);
        JupiterPosition(t);
        if (std::abs(t.EarthDec) < best) best = std::abs(t.EarthDec), bestJD = jd;
    }
    State t = SunAtJD(bestJD);
    GalileanMoons(t);
    for (int i = 1; i <= 4; ++i) EXPECT_LE(std::abs(t.SatY[i]), t.SatR[i] * std::sin(best) + 1e-12);
}

TEST(Galilean, TransitAndOccultationGeometry) {
    // In front of Jupiter (cos u near +1) and behind it (near -1) a moon
    // stands close to the centre; quarter turns put it at full elongation.
    for (double jd = 2451545.0; jd < 2451545.0 + 20; jd += 0.01) {
        State s = SunAtJD(jd);
        GalileanMoons(s);
        const double c = std::cos(s.SatU[1]);
        if (std::abs(c) > 0.9999) {
            EXPECT_LT(std::abs(s.SatX[1]), 0.1);
        }
        if (std::abs(c) < 1e-3) {
            EXPECT_GT(std::abs(s.SatX[1]), 5.8);
        }
    }
}

TEST(Galilean, RotateProject) {
    State s;
    RotateProject(s, 3, 0, 4, 0, 0, 0);
    EXPECT_DOUBLE_EQ(s.RotX, 3);
    EXPECT_DOUBLE_EQ(s.RotY, 4);
    // With y, alpha and beta zero: a plane turn of (x, z) by gamma.
    const double g = 0.7;
    RotateProject(s, 3, 0, 4, 0, 0, g);
    EXPECT_NEAR(s.RotX, 3 * std::cos(g) - 4 * std::sin(g), 1e-15);
    EXPECT_NEAR(s.RotY, 4 * std::cos(g) + 3 * std::sin(g), 1e-15);
    // A quarter turn about z takes y onto x; the length survives all three turns.
    RotateProject(s, 0, 1, 0, 0, kPi / 2, 0);
    EXPECT_NEAR(s.RotX, 1, 1e-12);
    RotateProject(s, 1, 2, 2, 0.3, 1.1, 0);
    EXPECT_LE(std::hypot(s.RotX, s.RotY), 3 + 1e-12);
}

TEST(Galilean, ParallacticAngle) {
    State s;
    s.ObsLat = 50 / kDegPerRad;
    s.LST = 2.0;
    EXPECT_DOUBLE_EQ(ParallacticAngle(s, 2.0, 0.3), 0);  // on the meridian
    // East and west of the meridian the signs differ; the range is +-pi/2.
    const double west = ParallacticAngle(s, 1.5, 0.3), east = ParallacticAngle(s, 2.5, 0.3);
    EXPECT_GT(west, 0);
    EXPECT_LT(east, 0);
    for (double ra = 0; ra < 6.28; ra += 0.1) {
        const double q = ParallacticAngle(s, ra, -0.4);
        EXPECT_LE(std::abs(q), kPi / 2);
    }
}

TEST(Galilean, ParallacticAngleWithZeroDenominator) {
    // Object in the zenith: the quotient is 0/0; the result is a sound 0.
    State s;
    s.ObsLat = 0;
    s.LST = 1.0;
    EXPECT_EQ(ParallacticAngle(s, 1.0, 0), 0);
    // On the horizon circle through the poles the denominator vanishes with
    // sin H not 0: the angle is +-pi/2, never NaN.
    const double q = ParallacticAngle(s, 1.0 - kPi / 2, 0);  // H = pi/2, dec 0, latitude 0
    EXPECT_FALSE(std::isnan(q));
    EXPECT_NEAR(std::abs(q), kPi / 2, 1e-12);
}
