// Places of date against an independent reduction.
#include <gtest/gtest.h>

#include "astro/apparent.h"

namespace {

// References: a one-off script reducing each J2000 place by another model than
// the code's: IAU 1976 precession (Lieske's zeta, z, theta), IAU 1980 nutation
// (the 13 largest terms of Meeus table 22.A), annual aberration with the
// e-terms (Meeus 23.3), linear proper motion; dynamical time UT + 64 s. The
// script reproduces Meeus's example 23.a (theta Persei, 2028 November 13.19)
// to 0.01". The two models differ by well under 1"; aberration (up to 20"),
// nutation (up to 17") or a proper motion with the wrong sign (Sirius moves
// 2' in a century) each exceed the tolerance.
TEST(PlaceOfDate, AgreesWithAnIndependentReductionFrom1900To2100) {
    struct Case {
        const char* what;
        double jdUt, ra, dec, pmRa, pmDec;  // J2000 place (deg) and proper motion (mas/yr)
        double wantRa, wantDec;             // place of date, degrees
    };
    for (const Case& c : {
             Case{"Polaris 2024-09-14 19:30 UT", 2460568.3125, 37.95456067, 89.26410897, 44.48, -11.85, 46.1031235,
                  89.3641352},
             Case{"Vega 2024-09-14 19:30 UT", 2460568.3125, 279.23473479, 38.78368896, 200.94, 286.23, 279.4452216,
                  38.8101883},
             Case{"M13 2024-09-14 19:30 UT", 2460568.3125, 250.4234583, 36.4613056, 0, 0, 250.6432510, 36.4178462},
             Case{"Sirius 1900-01-01 0h UT", 2415020.5, 101.28715533, -16.71611586, -546.01, -1223.07, 100.1954966,
                  -16.5796633},
             Case{"Canopus 2100-06-30 12h UT", 2488250.0, 95.98795783, -52.69566138, 19.93, 23.24, 96.5373055,
                  -52.7535674},
         }) {
        const astro::ApparentFrame frame(c.jdUt);
        const astro::Equatorial got = frame.Of(c.ra, c.dec, c.pmRa, c.pmDec);
        const double sepArcsec = astro::SeparationDeg(got, {c.wantRa, c.wantDec}) * 3600;
        EXPECT_LT(sepArcsec, 2.0) << c.what << ": " << got.raDeg << " " << got.decDeg;
    }
}

TEST(PlaceOfDate, OneFrameGivesTheSamePlaceAsTheSingleCall) {
    astro::NgcObject m13;
    m13.raDeg = 250.4234583;
    m13.decDeg = 36.4613056;
    const astro::Equatorial a = astro::PlaceOfDate(m13, 2460568.3125);
    const astro::Equatorial b = astro::ApparentFrame(2460568.3125).Of(m13);
    EXPECT_DOUBLE_EQ(a.raDeg, b.raDeg);
    EXPECT_DOUBLE_EQ(a.decDeg, b.decDeg);
}

}  // namespace
