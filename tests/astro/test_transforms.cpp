/*
 * Tests the astro coordinate transforms, each of which reads and writes one shared State. Every
 * test builds a frame from obliquity, observer latitude and local sidereal time. It then checks
 * either fixed reference points or round trips, within a tolerance. Each transform writes its own
 * output fields: RA/Dec, EclLon/EclLat, Azm/Alt or HorRA/HorDec.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/time.h"
#include "astro/transforms.h"

using namespace astro;

namespace {

// Multiplying by kDeg turns degrees into radians.
constexpr double kDeg = 1 / kDegPerRad;

// The defaults put the observer at latitude 40 degrees with local sidereal time 75 degrees; the
// obliquity is about 23.44 degrees.
State Frame(double latDeg = 40, double lstDeg = 75) {
    State s;
    s.Obliquity = 23.4392911 * kDeg;
    s.ObsLat = latDeg * kDeg;
    s.LST = lstDeg * kDeg;
    return s;
}

}  // namespace

TEST(Transforms, EclipticToEquatorialReferencePoints) {
    State s = Frame();
    EclToEqu(s, 0, 0);
    EXPECT_NEAR(s.RA, 0, 1e-15);
    EXPECT_NEAR(s.Dec, 0, 1e-15);
    EclToEqu(s, kPi / 2, 0);
    EXPECT_NEAR(s.RA, kPi / 2, 1e-14);
    EXPECT_NEAR(s.Dec, s.Obliquity, 1e-14);
}

TEST(Transforms, EquatorialToEclipticIsTheInverse) {
    State s = Frame();
    struct Case {
        double lon, lat;
    };
    for (auto [lon, lat] : {Case{0.1, 0.05}, Case{2.5, -1.2}, Case{4.0, 0.8}, Case{6.2, -0.01}, Case{3.14, 1.5}}) {
        EclToEqu(s, lon, lat);
        EquToEcl(s, s.RA, s.Dec);
        EXPECT_NEAR(s.EclLon, lon, 1e-12);
        EXPECT_NEAR(s.EclLat, lat, 1e-12);
    }
}

TEST(Transforms, HorizonReferencePoints) {
    State s = Frame(40, 75);
    // A star on the meridian south of the zenith.
    const double dec = 10 * kDeg;
    // Passing LST as the RA makes the hour angle zero, so the star is on the meridian; with
    // latitude 40 and dec 10, the altitude is 90 - 30 = 60 degrees.
    EquToHor(s, s.LST, dec);
    EXPECT_NEAR(s.Azm, kPi, 1e-14);
    EXPECT_NEAR(s.Alt, kPi / 2 - (s.ObsLat - dec), 1e-14);
    // The celestial pole stands at the latitude.
    EquToHor(s, 1.0, kPi / 2);
    EXPECT_NEAR(s.Alt, s.ObsLat, 1e-14);
    // The north point of the horizon.
    HorToEqu(s, 0, 0, s.LST);
    EXPECT_NEAR(s.HorDec, kPi / 2 - s.ObsLat, 1e-14);
    // The north point has hour angle pi, so its RA is LST - pi wrapped into one turn.
    EXPECT_NEAR(s.HorRA, Rev2Pi(s.LST - kPi), 1e-14);
    // Rising in the east, setting in the west: azimuth from north through east.
    EquToHor(s, s.LST + kPi / 2, 0);
    EXPECT_NEAR(s.Azm, kPi / 2, 1e-14);
    EXPECT_NEAR(s.Alt, 0, 1e-14);
}

TEST(Transforms, HorizonRoundTripReducesRA) {
    for (double lat : {52.0, -33.0, 0.0}) {
        State s = Frame(lat, 200);
        struct Case {
            double ra, dec;
        };
        // An RA of -1.0 or 7.0 is outside one turn, so the expected value is the Rev2Pi-reduced
        // RA.
        for (auto [ra, dec] : {Case{0.3, 0.2}, Case{-1.0, -0.5}, Case{7.0, 0.9}, Case{3.5, -1.1}}) {
            EquToHor(s, ra, dec);
            HorToEqu(s, s.Azm, s.Alt, s.LST);
            EXPECT_NEAR(s.HorRA, Rev2Pi(ra), 1e-12) << lat << " " << ra;
            EXPECT_NEAR(s.HorDec, dec, 1e-12);
        }
    }
}

TEST(Transforms, EachProcedureWritesOnlyItsOwnSlot) {
    State s = Frame();
    EclToEqu(s, 1, 0.1);
    const double ra = s.RA, dec = s.Dec;
    EquToEcl(s, 2, 0.2);
    EquToHor(s, 2, 0.2);
    HorToEqu(s, 1, 0.3, 1);
    // Only EclToEqu writes RA/Dec, so the later calls must leave them exactly as they were.
    EXPECT_EQ(s.RA, ra);
    EXPECT_EQ(s.Dec, dec);
}
