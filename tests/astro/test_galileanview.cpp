/*
 * Tests the Galilean moon view's drawing helpers on one fixed State: Jupiter's centre at (200,
 * 199) and 7 pixels per SatX/SatY unit, with the tables filled by FillGalileanTables. EdgeOnPlace
 * and OrbitPlace turn a moon's SatX/SatY or SatR/SatU into pixels and a hidden flag. GalileanHit
 * searches the positions stored in MoonScreenPos. The panel figures read SatR, SatY and SatDist.
 * The step list and the face number are checked as plain functions of their argument.
 */
#include <gtest/gtest.h>

#include "astro/angles.h"
#include "astro/galileanview.h"

namespace {

using astro::Instrument;

// Jupiter's centre at (200, 199), 7 pixels per radius.
astro::State Drawing() {
    astro::State s;
    s.GalCX = 200;
    s.GalCY = 199;
    s.GalScale = 7;
    astro::FillGalileanTables(s);
    return s;
}

// Index 0 is half an hour (1/48 day), 1 is one hour, 12 is half a day and 24 is one day. Indices
// outside 0..24, such as 25 or -1, fall back to index 0's step.
TEST(GalileanView, StepListRunsFromHalfAnHourToOneDay) {
    EXPECT_NEAR(astro::GalileanStep(0), 0.0208333, 1e-7);
    EXPECT_FLOAT_EQ(astro::GalileanStep(1), 1.0f / 24);
    EXPECT_FLOAT_EQ(astro::GalileanStep(12), 0.5f);
    EXPECT_EQ(astro::GalileanStep(24), 1.0f);
    EXPECT_NEAR(astro::GalileanStep(25), 0.0208333, 1e-7);
    EXPECT_NEAR(astro::GalileanStep(-1), 0.0208333, 1e-7);
}

// The central meridian, passed in radians, picks one of 36 pictures 10 deg wide: 185 deg gives 19.
// 360 deg wraps to picture 1 and -5 deg to picture 36.
TEST(GalileanView, FacePictureOfCentralMeridian) {
    struct Case {
        double deg;
        int face;
    };
    for (auto [deg, face] : {Case{0, 1}, Case{9.99, 1}, Case{10, 2}, Case{185, 19}, Case{350, 36}, Case{359.9, 36},
                             Case{360, 1}, Case{-5, 36}})
        EXPECT_EQ(astro::JupiterFaceNumber(deg / astro::kDegPerRad), face) << deg;
}

// SatX 2 and SatY 1 give offsets of 14 and 7 pixels. Binoculars place the moon at (214, 192), with
// x to the right and y up. Starglass and Newtonian mirror both axes to (186, 206), and Cassegrain
// mirrors only x. Turning by a quarter moves the screen offset (14, -7) to (-7, -14).
TEST(GalileanView, InstrumentsMirrorTheEdgeOnView) {
    astro::State s = Drawing();
    s.SatU[1] = 1;  // away from Jupiter's disc
    s.SatX[1] = 2;
    s.SatY[1] = 1;
    struct Case {
        Instrument inst;
        double x, y;
        const char* dir;
    };
    for (auto c :
         {Case{Instrument::Binoculars, 214, 192, "North is up"}, Case{Instrument::Starglass, 186, 206, "South is up"},
          Case{Instrument::Cassegrain, 186, 192, "North is up"},
          Case{Instrument::Newtonian, 186, 206, "South is up"}}) {
        const astro::MoonPlace p = astro::EdgeOnPlace(s, 1, c.inst, 0);
        EXPECT_NEAR(p.x, c.x, 1e-9);
        EXPECT_NEAR(p.y, c.y, 1e-9);
        EXPECT_FALSE(p.hidden);
        EXPECT_EQ(astro::InstrumentDirection(c.inst), c.dir);
    }
    // A quarter turn brings the offset along the equator to the vertical.
    const astro::MoonPlace turned = astro::EdgeOnPlace(s, 1, Instrument::Binoculars, astro::kPi / 2);
    EXPECT_NEAR(turned.x, 200 - 7, 1e-9);
    EXPECT_NEAR(turned.y, 199 - 14, 1e-9);
    EXPECT_EQ(astro::EdgeOnTurn(s, false), 0);
}

TEST(GalileanView, MoonBehindJupiterOnlyNearThePointBehindAndWithinFourPixels) {
    astro::State s = Drawing();
    struct Case {
        double u, satX;
        bool hidden;
    };
    for (auto [u, satX, hidden] : {Case{astro::kPi, 0.3, true},                      // 2.1 px from the centre
                                   Case{astro::kPi + 3 * astro::kTwoPi, 0.3, true},  // angle not reduced
                                   Case{astro::kPi, 0.6, false},                     // 4.2 px: outside
                                   Case{0, 0.3, false},                              // in front of the disc
                                   Case{3.35, 0.3, false}}) {
        s.SatU[2] = u;
        s.SatX[2] = satX;
        s.SatY[2] = 0;
        EXPECT_EQ(astro::EdgeOnPlace(s, 2, Instrument::Starglass, 0).hidden, hidden) << u << " " << satX;
    }
}

// SatR 15 at 7 px gives a radius of 105 px. SatU 0 puts the moon straight below the centre at
// (200, 304), and a quarter turn puts it to the right at (305, 199).
TEST(GalileanView, OrbitViewPutsTheEarthBelow) {
    astro::State s = Drawing();
    s.SatR[3] = 15;
    s.SatU[3] = 0;  // between Jupiter and the Earth
    astro::MoonPlace p = astro::OrbitPlace(s, 3);
    EXPECT_NEAR(p.x, 200, 1e-9);
    EXPECT_NEAR(p.y, 199 + 105, 1e-9);
    s.SatU[3] = astro::kPi / 2;
    p = astro::OrbitPlace(s, 3);
    EXPECT_NEAR(p.x, 305, 1e-9);
    EXPECT_NEAR(p.y, 199, 1e-9);
}

// The click at (204.7, 199.2) is 1.7 px from Europa and 4.7 px from Jupiter's centre, yet Jupiter
// wins. The click at (101, 52) lies 2.2 px from moon 3, which is hit, while (95, 50) lies exactly
// 5 px away and is rejected.
TEST(GalileanView, HitTestPrefersIoThenJupiterOverTheOtherMoons) {
    astro::State s = Drawing();
    s.MoonScreenPos[1] = {0, 320, 199};
    s.MoonScreenPos[2] = {0, 203, 199};
    s.MoonScreenPos[3] = {0, 100, 50};
    s.MoonScreenPos[4] = {0, 0, 0};
    EXPECT_EQ(astro::GalileanHit(s, 204.7, 199.2), 0);  // Europa and Jupiter: Jupiter
    EXPECT_EQ(astro::GalileanHit(s, 101, 52), 3);
    EXPECT_EQ(astro::GalileanHit(s, 95, 50), -1);  // 5 pixels off: the limits are strict
    EXPECT_EQ(astro::GalileanHit(s, 300, 300), -1);
    s.MoonScreenPos[1] = {0, 197, 199};
    EXPECT_EQ(astro::GalileanHit(s, 200, 199), 1);  // Io before Jupiter
}

TEST(GalileanView, PanelFigures) {
    astro::State s = Drawing();
    s.SatR[1] = 5.9073;
    s.SatY[1] = 0;
    s.SatDist[1] = 71492.5 * 5.9073;
    EXPECT_NEAR(astro::MoonSizeFromJupiter(s, 1), 29.678069, 1e-5);  // arc minutes
    EXPECT_NEAR(astro::JupiterSizeFromMoon(s, 1), 19.029825, 1e-5);  // degrees
    EXPECT_EQ(astro::MoonDistanceKm(s, 1), 422325);
}

}  // namespace
