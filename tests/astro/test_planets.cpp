/*
 * Checks planet positions from BodyPosition, each run on a State built by SunAtJD for the instant
 * tested. The tests cover reference values for bodies 1 to 3, the relations between derived fields
 * for bodies 1 to 7, and that indices 8 and -1 change nothing. They also check that pole and
 * meridian fields stay from the last of bodies 1, 3 and 4, that index 0 gives the same figures as
 * MoonPosition, and that CalcMagnitude stores a single-precision result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/moon.h"
#include "astro/planets.h"
#include "astro/sun.h"
#include "astro/time.h"
#include "tests/astro/fixtures.h"

using namespace astro;
using noxtest::ExpectPrinted;
using noxtest::SunAtJD;

// Each expected value carries the decimals its tolerance checks: four for degrees, six for
// HelioDist, five for Dist and two for Magnitude.
TEST(Planets, InnerPlanetsAtJ2000) {
    struct Case {
        std::int16_t body;
        double lon, lat, r, dist, mag;
    };
    for (auto c :
         {Case{1, 253.7837, -3.0229, 0.466475, 1.41554, -0.71}, Case{2, 182.6014, 3.2651, 0.720218, 1.13776, -4.08},
          Case{3, 359.4442, -1.4190, 1.391060, 1.84939, 1.04}}) {
        SCOPED_TRACE(c.body);
        // A fresh State per body, so no field set by an earlier case can make a later one pass.
        State s = SunAtJD(2451545.0);
        BodyPosition(s, c.body);
        ExpectPrinted(s.HelioLon * kDegPerRad, c.lon, 1e-4, "HelioLon");
        ExpectPrinted(s.HelioLat * kDegPerRad, c.lat, 1e-4, "HelioLat");
        ExpectPrinted(s.HelioDist, c.r, 1e-6, "HelioDist");
        ExpectPrinted(s.Dist, c.dist, 1e-5, "Dist");
        ExpectPrinted(s.Magnitude, c.mag, 1e-2, "Magnitude");
    }
}

TEST(Planets, CommonStepsAreConsistent) {
    // One State is reused for all seven bodies, so each call must overwrite every field checked
    // below.
    State s = SunAtJD(2451545.0);
    for (std::int16_t body = 1; body <= 7; ++body) {
        BodyPosition(s, body);
        SCOPED_TRACE(body);
        // LightTime is the distance over the AU covered by light in a day, and the angular
        // diameter is twice the semidiameter at 1 AU over the distance.
        EXPECT_NEAR(s.LightTime, s.Dist / kAuPerLightDay, 1e-15);
        EXPECT_NEAR(s.Diameter, 2 * s.SemiDiam1AU / s.Dist, 1e-12);
        EXPECT_GE(s.PhaseAngle, 0);
        EXPECT_LE(s.PhaseAngle, kPi);
        EXPECT_GE(s.GeoLon, 0);
        EXPECT_LT(s.GeoLon, 2 * kPi);
        EXPECT_GE(s.RA, 0);
        EXPECT_LT(s.RA, 2 * kPi);
        EXPECT_TRUE(std::isfinite(s.Azm) && std::isfinite(s.Alt));
    }
}

TEST(Planets, OutOfRangeIndexChangesNothing) {
    State s = SunAtJD(2451545.0);
    // Body 4 fills the State first, so the comparison is against computed values rather than
    // defaults.
    BodyPosition(s, 4);
    for (std::int16_t index : {std::int16_t{8}, std::int16_t{-1}}) {
        State before = s;
        BodyPosition(s, index);
        EXPECT_EQ(s.RA, before.RA);
        EXPECT_EQ(s.Dec, before.Dec);
        EXPECT_EQ(s.Dist, before.Dist);
        EXPECT_EQ(s.Magnitude, before.Magnitude);
        EXPECT_EQ(s.HelioLon, before.HelioLon);
        EXPECT_EQ(s.SemiDiam1AU, before.SemiDiam1AU);
        EXPECT_EQ(s.PolePA, before.PolePA);
        EXPECT_EQ(s.Azm, before.Azm);
        EXPECT_EQ(s.JD, before.JD);
    }
}

TEST(Planets, RotationBelongsToLastOfMercuryMarsJupiter) {
    State s = SunAtJD(2451545.0);
    for (std::int16_t rotating : {std::int16_t{1}, std::int16_t{3}, std::int16_t{4}}) {
        BodyPosition(s, rotating);
        // These are the fields set by bodies 1, 3 and 4; each of the other indices, 0 included,
        // must leave them as they are.
        const double pa = s.PolePA, ed = s.EarthDec, cm = s.CentralMeridian;
        for (std::int16_t other :
             {std::int16_t{2}, std::int16_t{5}, std::int16_t{6}, std::int16_t{7}, std::int16_t{0}}) {
            BodyPosition(s, other);
            EXPECT_EQ(s.PolePA, pa) << rotating << " then " << other;
            EXPECT_EQ(s.EarthDec, ed);
            EXPECT_EQ(s.CentralMeridian, cm);
        }
    }
    // The three bodies give three different discs.
    BodyPosition(s, 1);
    // Bodies 1 and 3 are compared so that the check above cannot pass only because all three
    // bodies write the same values.
    const double mercury = s.CentralMeridian;
    BodyPosition(s, 3);
    EXPECT_NE(s.CentralMeridian, mercury);
}

TEST(Planets, BodyZeroIsTheMoon) {
    State s = SunAtJD(2451545.0);
    BodyPosition(s, 0);
    State m = SunAtJD(2451545.0);
    MoonPosition(m);
    EXPECT_EQ(s.RA, m.RA);
    EXPECT_EQ(s.Dist, m.Dist);
    EXPECT_EQ(s.Magnitude, m.Magnitude);
    // The copy keeps the Moon's figures; index 10 is not a body, so CalcMagnitude must leave its
    // Magnitude unchanged.
    State c = s;
    CalcMagnitude(c, 10);
    EXPECT_EQ(c.Magnitude, m.Magnitude);
}

TEST(Planets, VenusMagnitudeOverOneSynodicPeriod) {
    float lo = 100, hi = -100;
    double maxPhase = 0;
    // 584 days in half-day steps covers one synodic period of Venus.
    for (double jd = 2451545.0; jd <= 2451545.0 + 584; jd += 0.5) {
        State s = SunAtJD(jd);
        BodyPosition(s, 2);
        lo = std::min(lo, s.Magnitude);
        hi = std::max(hi, s.Magnitude);
        maxPhase = std::max(maxPhase, s.PhaseAngle * kDegPerRad);
    }
    EXPECT_GE(lo, -4.635f);
    EXPECT_LE(hi, -3.875f);
    // These two checks show that the loop really sweeps close to both bounds.
    EXPECT_LT(lo, -4.5f);  // the range is really swept
    EXPECT_GT(hi, -4.0f);
    EXPECT_NEAR(maxPhase, 169, 1.0);
}

TEST(Planets, MagnitudeIsSinglePrecision) {
    State s = SunAtJD(2451545.0);
    s.HelioDist = 0.7;
    s.Dist = 0.3;
    s.PhaseAngle = 1.0;
    CalcMagnitude(s, 3);
    const double i = kDegPerRad;
    // With r·Δ = 0.7·0.3 = 0.21 and a phase of 1 rad (i ≈ 57.2958 degrees), the sum is about
    // -3.389 - 4.40 + 0.052 + 0.785 - 0.122 ≈ -7.075.
    const double exact = 5 * std::log10(0.21) - 4.40 + 0.0009 * i + 0.000239 * i * i - 0.00000065 * i * i * i;
    // Exact equality holds only if the double result is rounded to float once and then stored.
    EXPECT_EQ(s.Magnitude, static_cast<float>(exact));
    const float before = s.Magnitude;
    CalcMagnitude(s, 9);  // no such body
    EXPECT_EQ(s.Magnitude, before);
}
