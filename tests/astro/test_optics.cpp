/*
 * Tests the telescope arithmetic. ComputeOptics combines a telescope (name, aperture and focal
 * length in mm), an eyepiece (name, focal length in mm, apparent field in degrees) and a Barlow
 * factor into magnification, true field, exit pupil, useful maximum and resolving limits.
 * OpticsHints reads only those figures. The Check functions return an empty string for acceptable
 * input, or else the refusal text. EquipmentKit and ViewOrientation are checked for the default
 * kit's fields and for orientation by optical path and hemisphere.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "astro/optics.h"

namespace {

using astro::OpticalPath;

// 700 / 10 x 1 = 70x, true field 52 / 70 = 0.742857 deg, exit pupil 70 / 70 = 1 mm, useful maximum
// 2 x 70 = 140. For the Dob: 1200 x 0.5 / 25 = 24x, 68 / 24 = 2.8333 deg, 200 / 24 = 8.333 mm, and
// 2 x 200 = 400.
TEST(Optics, FiguresOfCombinations) {
    struct Case {
        astro::Telescope t;
        astro::Eyepiece e;
        double barlow, mag, field, pupil, useful;
    };
    const Case cases[] = {
        {{"Starglass", 70, 700}, {"10 mm", 10, 52}, 1, 70, 0.742857, 1.0, 140},
        {{"Starglass", 70, 700}, {"20 mm", 20, 52.5}, 1, 35, 1.5, 2.0, 140},
        {{"Starglass", 70, 700}, {"10 mm", 10, 52.5}, 2, 140, 0.375, 0.5, 140},
        {{"Dob", 200, 1200}, {"25 mm", 25, 68}, 0.5, 24, 2.833333, 8.333333, 400},
    };
    for (const Case& c : cases) {
        const astro::OpticsFigures f = astro::ComputeOptics(c.t, c.e, c.barlow);
        EXPECT_NEAR(f.magnification, c.mag, 1e-9) << c.t.name << " " << c.e.name;
        EXPECT_NEAR(f.trueFieldDeg, c.field, 1e-6) << c.t.name << " " << c.e.name;
        EXPECT_NEAR(f.exitPupilMm, c.pupil, 1e-6) << c.t.name << " " << c.e.name;
        EXPECT_EQ(f.maxUsefulMagnification, c.useful);
    }
}

TEST(Optics, LimitsOfTheAperture) {
    const astro::OpticsFigures f = astro::ComputeOptics({"Starglass", 70, 700}, {"10 mm", 10, 52}, 1);
    // The limits follow 116 / 70 and 138 / 70 mm. The magnitude uses the aperture in cm: 7.7 + 5
    // log10(20) = 14.205.
    EXPECT_NEAR(f.limitingMagnitude, 11.925, 0.001);  // 7.7 + 5 log10(7)
    EXPECT_NEAR(f.dawesArcsec, 1.657, 0.001);
    EXPECT_NEAR(f.rayleighArcsec, 1.971, 0.001);
    EXPECT_NEAR(astro::LimitingMagnitude(200), 14.205, 0.001);
}

// Hints are found by substring in each hint text. 140x, equal to the useful maximum, gets none, so
// only values above it do: 700 x 2 / 6 = 233x and 400 / 4 x 4 = 400x. A 6.4 mm pupil passes, while
// 400 / 40 x 100 / 400 = 10 mm gets the pupil hint.
TEST(Optics, HintsOnlyWhereAValueIsPoor) {
    struct Case {
        double aperture, focal, eyepiece, barlow;
        bool pupilHint, magnificationHint;
    };
    const Case cases[] = {
        {70, 700, 10, 2, false, false},    // 140x: exactly the useful maximum
        {70, 700, 6, 2, false, true},      // 233x
        {80, 400, 32, 1, false, false},    // 6.4 mm exit pupil
        {100, 400, 40, 1, true, false},    // 10 mm exit pupil
        {100, 400, 4, 4, false, true},     // 400x
    };
    for (const Case& c : cases) {
        const auto f = astro::ComputeOptics({"T", c.aperture, c.focal}, {"E", c.eyepiece, 50}, c.barlow);
        const std::vector<std::string> hints = astro::OpticsHints(f);
        bool pupil = false, magnification = false;
        for (const std::string& h : hints) {
            pupil |= h.find("exit pupil") != std::string::npos;
            magnification |= h.find("magnification") != std::string::npos;
        }
        EXPECT_EQ(pupil, c.pupilHint) << c.aperture << "/" << c.focal << " " << c.eyepiece << " x" << c.barlow;
        EXPECT_EQ(magnification, c.magnificationHint) << c.aperture << "/" << c.focal << " " << c.eyepiece;
    }
}

// Zero, negative and NaN apertures all get the range message, so the range test must fail on NaN.
// The reducer's 0.63 lies inside 0.3..5 and is accepted.
TEST(Optics, ImpossibleValuesAreRefusedWithTheReason) {
    EXPECT_EQ(astro::CheckTelescope({"Starglass", 70, 700}), "");
    EXPECT_EQ(astro::CheckTelescope({"", 70, 700}), "The telescope needs a name.");
    EXPECT_EQ(astro::CheckTelescope({"T", 0, 700}), "Aperture must be between 10 and 1000 mm.");
    EXPECT_EQ(astro::CheckTelescope({"T", -70, 700}), "Aperture must be between 10 and 1000 mm.");
    EXPECT_EQ(astro::CheckTelescope({"T", 70, 1e6}), "Focal length must be between 50 and 10000 mm.");
    EXPECT_EQ(astro::CheckTelescope({"T", std::nan(""), 700}), "Aperture must be between 10 and 1000 mm.");
    EXPECT_EQ(astro::CheckEyepiece({"E", 0, 52}), "Eyepiece focal length must be between 2 and 60 mm.");
    EXPECT_EQ(astro::CheckEyepiece({"E", 10, 200}), "Apparent field must be between 20 and 120\xC2\xB0.");
    EXPECT_EQ(astro::CheckBarlow({"B", 0}), "Factor must be between 0.3 and 5.");
    EXPECT_EQ(astro::CheckBarlow({"Reducer", 0.63}), "");
}

// The fields are compared as floats so that the double's rounding does not matter. An added Barlow
// leaves the kit default until barlow selects it.
TEST(Optics, TheDefaultKitGivesTheTwoStarglassFields) {
    astro::EquipmentKit kit = astro::EquipmentKit::Default();
    EXPECT_TRUE(kit.isDefault());
    EXPECT_EQ(float(kit.figuresFor(0).trueFieldDeg), 1.5f);
    EXPECT_EQ(float(kit.figuresFor(1).trueFieldDeg), 0.75f);
    kit.barlows.push_back({"Barlow 2x", 2});
    EXPECT_TRUE(kit.isDefault());  // owned but not in use
    kit.barlow = 0;
    EXPECT_FALSE(kit.isDefault());
    EXPECT_EQ(kit.figures().magnification, 70);
}

// Each path's orientation for a southern observer is the northern one with both flags flipped.
TEST(Optics, OrientationOfTheViewByPathAndHemisphere) {
    struct Case {
        OpticalPath path;
        bool south, northUp, eastLeft;
    };
    const Case cases[] = {
        {OpticalPath::Straight, false, false, false},      // turned by 180 degrees
        {OpticalPath::Straight, true, true, true},
        {OpticalPath::MirrorDiagonal, false, true, false},  // upright, mirrored
        {OpticalPath::MirrorDiagonal, true, false, true},
        {OpticalPath::ErectingPrism, false, true, true},    // as the naked eye
        {OpticalPath::ErectingPrism, true, false, false},
    };
    for (const Case& c : cases) {
        const astro::FieldOrientation o = astro::ViewOrientation(c.path, c.south);
        EXPECT_EQ(o.northUp, c.northUp) << int(c.path) << " south " << c.south;
        EXPECT_EQ(o.eastLeft, c.eastLeft) << int(c.path) << " south " << c.south;
    }
}

}  // namespace
