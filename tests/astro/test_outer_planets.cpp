/*
 * Checks the outer-planet series through BodyPosition on States built by SunAtJD. It compares
 * heliocentric and geocentric values and magnitudes at J2000 for bodies 4 to 7, Jupiter's disc
 * angles, the dates IsApproximate flags, agreement with a full theory in 1950 and 2050, and
 * BodyAvailable's refusal of body 6 once its radius turns negative. Angles are converted to
 * degrees before each comparison.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/outer_planets.h"
#include "astro/planets.h"
#include "astro/sun.h"
#include "astro/time.h"
#include "tests/astro/fixtures.h"

using namespace astro;
using noxtest::ExpectPrinted;
using noxtest::SunAtJD;

// Each tolerance matches the printed digits: body 4's radius has five decimals and the others six.
TEST(OuterPlanets, ValuesAtJ2000) {
    struct Case {
        std::int16_t body;
        double lon, lat, r, dist, mag;
    };
    for (auto c :
         {Case{4, 36.2974, -1.1743, 4.96615, 4.62169, -2.54}, Case{5, 45.7259, -2.3034, 9.183122, 8.65185, 0.05},
          Case{6, 316.4175, -0.6847, 19.924102, 20.72715, 5.89},
          Case{7, 303.9328, 0.2420, 30.119688, 31.02349, 7.98}}) {
        SCOPED_TRACE(c.body);
        State s = SunAtJD(2451545.0);
        BodyPosition(s, c.body);
        ExpectPrinted(s.HelioLon * kDegPerRad, c.lon, 1e-4, "HelioLon");
        ExpectPrinted(s.HelioLat * kDegPerRad, c.lat, 1e-4, "HelioLat");
        ExpectPrinted(s.HelioDist, c.r, c.body == 4 ? 1e-5 : 1e-6, "HelioDist");
        ExpectPrinted(s.Dist, c.dist, 1e-5, "Dist");
        ExpectPrinted(s.Magnitude, c.mag, 1e-2, "Magnitude");
    }
}

// JupiterPosition fills PolePA, EarthDec and CentralMeridian in radians; the reference has two
// decimals.
TEST(OuterPlanets, JupiterDiscAtJ2000) {
    State s = SunAtJD(2451545.0);
    JupiterPosition(s);
    ExpectPrinted(s.PolePA * kDegPerRad, 337.16, 1e-2, "PolePA");
    ExpectPrinted(s.EarthDec * kDegPerRad, 2.90, 1e-2, "EarthDec");
    ExpectPrinted(s.CentralMeridian * kDegPerRad, 173.09, 1e-2, "CentralMeridian");
}

// The flag depends on body and date: body 6 is approximate in 1912 and 2090 but not in 2000, and
// body 4 only in 1800. Bodies -1 and 0 are never flagged in these rows.
TEST(OuterPlanets, UranusAndNeptuneAreApproximateFarFrom2000) {
    struct Case {
        std::int16_t body;
        double jd;
        bool approximate;
    };
    const double y1900 = 2415020.5, y1912 = 2419402.5, y2000 = 2451544.5, y2090 = 2484416.5;
    for (auto [body, jd, want] :
         {Case{6, y1912, true}, Case{6, y2000, false}, Case{6, y2090, true}, Case{7, y1900, true},
          Case{7, y2000, false}, Case{4, y1900, false}, Case{5, y2090, false}, Case{-1, y1912, false},
          Case{0, y2090, false}, Case{4, 2378496.5 /* 1800 */, true}}) {
        EXPECT_EQ(IsApproximate(body, jd), want) << body << " at " << jd;
    }
}

TEST(OuterPlanets, AgreeWithAFullTheoryAwayFromJ2000) {
    // At J2000 the rows whose coefficient carries the time vanish, so the
    // reference values there cannot catch a wrong one. 1950 and 2050 can:
    // geocentric RA/Dec of VSOP87 (libnova, precessed to the equinox of date).
    struct Case {
        double jd;
        std::int16_t body;
        double ra, dec;
    };
    const Case cases[] = {
        {2433282.5, 1, 301.8880, -21.4677}, {2433282.5, 2, 319.2399, -15.1479}, {2433282.5, 3, 183.0281, 1.4258},
        {2433282.5, 4, 309.0542, -19.2157}, {2433282.5, 5, 171.0822, 6.0282},   {2433282.5, 6, 92.9243, 23.6875},
        {2433282.5, 7, 196.5288, -5.3117},  {2469807.5, 1, 270.0649, -20.2970}, {2469807.5, 2, 282.2871, -23.5604},
        {2469807.5, 3, 225.4776, -16.3674}, {2469807.5, 4, 124.0353, 20.2266},  {2469807.5, 5, 299.6908, -20.8397},
        {2469807.5, 6, 171.7896, 4.3977},   {2469807.5, 7, 51.6717, 16.9594},
    };
    for (const Case& c : cases) {
        State s = SunAtJD(c.jd);
        BodyPosition(s, c.body);
        // Scaling the RA difference by cos dec turns it into arc on the sky; at dec -21.47 deg the
        // factor is 0.931.
        const double dra = (s.RA * kDegPerRad - c.ra) * std::cos(c.dec / kDegPerRad) * 60;  // arc minutes
        const double ddec = (s.Dec * kDegPerRad - c.dec) * 60;
        // Both errors combine by hypot, with a limit of 2 arc minutes.
        EXPECT_LT(std::hypot(dra, ddec), 2.0) << "body " << c.body << " at JD " << c.jd;
    }
}

// Only body 6 at 6288 is refused. Body 7 there, body 4 in 9999 and bodies 0 and -1 stay available.
TEST(OuterPlanets, UranusIsUnavailableWhereItsSeriesGiveANegativeDistance) {
    // 6288-01-01: the radius series of Uranus goes negative and its magnitude NaN.
    const double y6288 = 4017704.5, y2000 = 2451544.5, y9999 = 5373483.5;
    struct Case {
        std::int16_t body;
        double jd;
        bool available;
    };
    for (auto [body, jd, want] : {Case{6, y6288, false}, Case{6, y2000, true}, Case{7, y6288, true},
                                  Case{4, y9999, true}, Case{0, y6288, true}, Case{-1, y6288, true}}) {
        State s = SunAtJD(jd);
        BodyPosition(s, body);
        EXPECT_EQ(BodyAvailable(s, body), want) << body << " at " << jd;
    }
    State s = SunAtJD(y6288);
    BodyPosition(s, 6);
    // The refusal comes from the negative radius itself.
    EXPECT_LT(s.HelioDist, 0);
    // The Moon after an unavailable Uranus does not inherit its distance.
    BodyPosition(s, 0);
    EXPECT_TRUE(BodyAvailable(s, 0));
}
