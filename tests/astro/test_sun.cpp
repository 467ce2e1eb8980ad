/*
 * Checks SunPosition against reference ecliptic longitude, distance in AU and apparent diameter at
 * two Julian dates. It also checks that the declination follows from the longitude and obliquity
 * with zero latitude, and that a later SunAndMoon call overwrites the shared position fields while
 * the Sun-named fields keep the Sun's values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/moon.h"
#include "astro/sun.h"
#include "astro/time.h"

using namespace astro;

namespace {

// Turns a Julian date into the program's serial by subtracting kJDOfSerialZero; the test fails if
// CalcJD refuses the instant.
State AtJD(double jd) {
    State s;
    EXPECT_TRUE(CalcJD(s, jd - kJDOfSerialZero));
    return s;
}

}  // namespace

TEST(Sun, ReferenceValues) {
    struct Case {
        double jd, lonDeg, dist, diameter;
    };
    for (auto c : {Case{2451545.0, 280.3688, 0.983314, 1951.83}, Case{2455197.5, 280.4519, 0.983292, 1951.87}}) {
        State s = AtJD(c.jd);
        SunPosition(s);
        EXPECT_NEAR(s.SunLon * kDegPerRad, c.lonDeg, 5e-5) << c.jd;
        EXPECT_NEAR(s.SunDist, c.dist, 5e-7);
        EXPECT_EQ(s.Dist, s.SunDist);
        EXPECT_NEAR(s.Diameter, c.diameter, 5e-3);
        EXPECT_EQ(s.SunLat, 0);
        EXPECT_EQ(s.SunRA, s.RA);
        EXPECT_EQ(s.SunDec, s.Dec);
    }
}

TEST(Sun, DeclinationFollowsFromZeroLatitude) {
    State s = AtJD(2455197.5);
    SunPosition(s);
    const double e = s.Obliquity, l = s.SunLon;
    // With latitude zero, sin(dec) = sin(e) sin(l), and the denominator equals sqrt(1 - sin²e
    // sin²l), giving the arctangent form.
    const double want =
        std::atan(std::sin(e) * std::sin(l) /
                  std::sqrt(std::cos(l) * std::cos(l) + std::cos(e) * std::cos(e) * std::sin(l) * std::sin(l)));
    EXPECT_NEAR(s.Dec, want, 1e-14);
}

// The position fields belong to the body computed last; the Sun keeps its copies.
TEST(Sun, LastBodyWins) {
    State s = AtJD(2451545.0);
    SunPosition(s);
    // A full copy of the state, so later calls on s cannot change it.
    const State sun = s;
    SunAndMoon(s);
    EXPECT_NE(s.RA, sun.RA);
    EXPECT_NE(s.Dist, sun.Dist);
    EXPECT_NE(s.Diameter, sun.Diameter);
    EXPECT_NE(s.Azm, sun.Azm);
    EXPECT_NEAR(s.Dist, 402444.6, 0.05);  // km: the Moon's
    EXPECT_EQ(s.SunRA, sun.SunRA);
    EXPECT_EQ(s.SunDec, sun.SunDec);
    EXPECT_EQ(s.SunLon, sun.SunLon);
    EXPECT_EQ(s.SunDist, sun.SunDist);
}
