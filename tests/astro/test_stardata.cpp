/*
 * Tests the figures shown for a star: FormatSmall's choice of decimals, absolute magnitude and
 * luminosity, temperature from colour index, DeriveStarFigures' handling of a missing distance,
 * and the HR diagram marker position.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "astro/stardata.h"

namespace {

TEST(StarData, FormatSmallDecimalsFollowTheSize) {
    struct Case {
        double x;
        const char* text;
    };
    for (auto [x, text] :
         {Case{10.5, "11"}, Case{10000, "10000"}, Case{10.0, "10.0"}, Case{1, "1.0"}, Case{0.1, "0.1"},
          Case{0.0956, "0.10"}, Case{0.00951, "0.010"}, Case{0.00012, "0.0001"}, Case{0.0000123, "0.00001"},
          Case{0.00000123, "0.000001"}, Case{0.00000012, "0.0000001"}, Case{0, "0.0000000"}, Case{-2.5, "-2.5000000"}})
        EXPECT_EQ(astro::FormatSmall(x), text) << x;
    // With the separator pair {",", "."}, the decimal point prints as a comma.
    EXPECT_EQ(astro::FormatSmall(0.0956, {",", "."}), "0,10");
}

TEST(StarData, MagnitudesAndLuminosity) {
    // 32.615 light years gives an absolute magnitude equal to the apparent one, and a tenth of
    // that distance adds 5.
    EXPECT_NEAR(astro::AbsoluteMagnitude(1.5, 32.615), 1.5, 1e-12);
    EXPECT_NEAR(astro::AbsoluteMagnitude(1.5, 3.2615), 6.5, 1e-12);
    EXPECT_NEAR(astro::Luminosity(4.78), 1, 1e-12);
    // A magnitude of 4.78 gives luminosity 1. Ten magnitudes brighter, -5.22, gives 10^4.
    EXPECT_NEAR(astro::Luminosity(-5.22), 10000, 1e-8);
    EXPECT_EQ(astro::FormatSmall(astro::Luminosity(4.78)), "1.0");
    EXPECT_EQ(astro::FormatSmall(astro::Luminosity(-5.22)), "10000");
    EXPECT_NEAR(astro::SunMagnitudeFrom(32.615), 4.79, 1e-12);
    EXPECT_NEAR(astro::SunMagnitudeFrom(3.2615), -0.21, 1e-12);
}

TEST(StarData, TemperatureTruncatedToTensOrHundreds) {
    // The values are truncated, not rounded: 5933.95 gives 5930, 10094.19 gives 10000 and 3488.32
    // gives 3480.
    EXPECT_EQ(astro::StarTemperature(0.65), 5930);   // 5933.95 K
    EXPECT_EQ(astro::StarTemperature(-0.2), 10000);  // 10094.19 K
    EXPECT_EQ(astro::StarTemperature(1.5), 3480);    // 3488.32 K
}

TEST(StarData, MissingDistanceLeavesOutWhatNeedsIt) {
    auto number = [](double v) { return astro::StarValue{astro::StarValue::Double, v, {}}; };
    astro::StarRecord rec;
    rec[3] = number(2.0);
    rec[4] = number(0.65);
    // An empty value, zero, a negative number and NaN all count as no distance. The colour in
    // rec[4] still gives the temperature.
    for (astro::StarValue dist : {astro::StarValue{}, number(0), number(-4), number(std::nan(""))}) {
        rec[2] = dist;
        const astro::StarFigures f = astro::DeriveStarFigures(rec);
        EXPECT_FALSE(f.hasDistance);
        EXPECT_FALSE(f.hasAbsMag);
        EXPECT_TRUE(f.hasColour);
        EXPECT_EQ(f.temperature, 5930);
    }
    rec[2] = number(32.615);
    const astro::StarFigures f = astro::DeriveStarFigures(rec);
    EXPECT_TRUE(f.hasAbsMag);
    // At 32.615 the absolute magnitude equals the apparent 2.0 in rec[3].
    EXPECT_NEAR(f.absMag, 2.0, 1e-12);
    rec[4] = {};
    EXPECT_FALSE(astro::DeriveStarFigures(rec).hasColour);
}

TEST(StarData, HRMarker) {
    // Two known points on each axis: colour index -0.5 and 0.65 give x = 34 and 96.1, and absolute
    // magnitude -10 and 4.78 give y = 9.5 and 193.511.
    EXPECT_NEAR(astro::HRMarkerX(0.65), 96.1, 1e-12);
    EXPECT_NEAR(astro::HRMarkerX(-0.5), 34, 1e-12);
    EXPECT_NEAR(astro::HRMarkerY(4.78), 193.511, 1e-12);
    EXPECT_NEAR(astro::HRMarkerY(-10), 9.5, 1e-12);
}

}  // namespace
