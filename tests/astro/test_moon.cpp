/*
 * Checks MoonPosition's ecliptic longitude, latitude, parallax and distance at two Julian dates,
 * then the values derived from them. MoonAt must run CalcJD, then SunPosition, then MoonPosition,
 * because the age and phase angle use SunLon. The later tests change SunLon or MoonLat and call
 * MoonDistance alone to recompute the phase angle.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "astro/angles.h"
#include "astro/moon.h"
#include "astro/sun.h"
#include "astro/time.h"
#include "astro/transforms.h"

using namespace astro;

namespace {

State MoonAt(double jd) {
    State s;
    // CalcJD takes days since serial zero, hence the subtraction; its success flag is asserted.
    EXPECT_TRUE(CalcJD(s, jd - kJDOfSerialZero));
    SunPosition(s);
    MoonPosition(s);
    return s;
}

}  // namespace

TEST(Moon, ReferenceValues) {
    struct Case {
        double jd, lonDeg, latDeg, parDeg, distKm;
    };
    for (auto c :
         {Case{2451545.0, 223.3226, 5.1706, 0.90809, 402444.6}, Case{2455197.5, 103.2426, 0.7244, 1.01697, 359361.0}}) {
        State s = MoonAt(c.jd);
        EXPECT_NEAR(s.MoonLon * kDegPerRad, c.lonDeg, 5e-5) << c.jd;
        EXPECT_NEAR(s.MoonLat * kDegPerRad, c.latDeg, 5e-5);
        EXPECT_NEAR(s.MoonPar * kDegPerRad, c.parDeg, 5e-6);
        EXPECT_NEAR(s.Dist, c.distKm, 0.05);
    }
}

TEST(Moon, DerivedValuesAtJ2000) {
    State s = MoonAt(2451545.0);
    EXPECT_NEAR(s.Diameter, 1781.67, 5e-3);
    EXPECT_NEAR(s.MoonAge, 24.851, 5e-4);
    EXPECT_NEAR(s.PhaseAngle * kDegPerRad, 57.046, 5e-4);
    EXPECT_NEAR(s.Magnitude, -8.62, 5e-3);
    // Kilometres over kilometres per AU give AU; dividing by the speed of light, 173.1446 AU per
    // day, gives days.
    EXPECT_NEAR(s.LightTime, s.Dist / 149597870.691 / 173.14463348442, 1e-18);
    // Magnitude is a float, so its tolerance must allow for float rounding.
    static_assert(std::is_same_v<decltype(s.Magnitude), float>);
    // Position chain: the equatorial and horizontal places follow from the ecliptic one.
    State check = s;
    EclToEqu(check, s.MoonLon, s.MoonLat);
    EquToHor(check, check.RA, check.Dec);
    EXPECT_EQ(check.RA, s.RA);
    EXPECT_EQ(check.Alt, s.Alt);
}

TEST(Moon, AgeAndElongationRanges) {
    State s = MoonAt(2451545.0);
    // New Moon: elongation 0, age 0; just before, the age approaches 29.53.
    s.SunLon = s.MoonLon;
    MoonDistance(s);
    EXPECT_EQ(s.PhaseAngle, 0);
    for (double jd = 2451545.0; jd < 2451545.0 + 60; jd += 0.37) {
        State m = MoonAt(jd);
        EXPECT_GE(m.MoonAge, 0);
        EXPECT_LT(m.MoonAge, 29.5306);
        EXPECT_GE(m.PhaseAngle, 0);
        EXPECT_LE(m.PhaseAngle, kPi);
    }
    // The phase angle ignores the latitude.
    State n = MoonAt(2451545.0);
    n.MoonLat = 5 / kDegPerRad;
    n.SunLon = n.MoonLon;
    MoonDistance(n);
    EXPECT_EQ(n.PhaseAngle, 0);
}

TEST(Moon, MagnitudeFullAndNew) {
    EXPECT_FLOAT_EQ(MoonMagnitude(kPi), -12.73f);
    EXPECT_NEAR(MoonMagnitude(0), -12.73 + 0.026 * 180 + 4e-9 * 180 * 180 * 180 * 180, 1e-5);
}
