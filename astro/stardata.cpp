/*
 * Turns a record's distance, visual magnitude and B-V values into the figures of the star window,
 * and formats small numbers with decimals chosen from their size. DeriveStarFigures checks each
 * input with HasNumber before using it, so a missing value only leaves its flag false.
 */
#include "astro/stardata.h"

#include <cmath>

namespace astro {

std::string FormatSmall(double x, NumberMarks marks) {
    int decimals = 7;
    // The first test that matches wins: 0.05 takes 2 decimals, and exactly 10 takes 1.
    if (x > 10)
        decimals = 0;
    else if (x >= 0.1)
        decimals = 1;
    else if (x >= 0.01)
        decimals = 2;
    else if (x >= 0.001)
        decimals = 3;
    else if (x >= 0.0001)
        decimals = 4;
    else if (x >= 0.00001)
        decimals = 5;
    else if (x >= 0.000001)
        decimals = 6;
    return FormatNumber(x, 1, decimals, marks);
}

double AbsoluteMagnitude(double visual, double lightYears) {
    // At 32.615 light years (10 parsecs) the log term is -1, so the absolute magnitude equals the
    // visual one.
    return visual + 5 * (std::log10(kLightYearsPerParsec / lightYears) + 1);
}

double Luminosity(double absoluteMagnitude) { return std::pow(10.0, 0.4 * (4.78 - absoluteMagnitude)); }

double SunMagnitudeFrom(double lightYears) { return 5 * (std::log10(lightYears / kLightYearsPerParsec) - 1) + 4.79; }

double StarTemperature(double bv) {
    // A B-V of 0.65 gives about 5933 K, stored as 5930.
    const double t = std::pow(10.0, (14.551 - bv) / 3.684);
    const double step = t < 10000 ? 10 : 100;
    return step * std::floor(t / step);
}

bool HasNumber(const StarValue& v) { return v.isNumber() && std::isfinite(v.number); }

StarFigures DeriveStarFigures(const StarRecord& rec) {
    StarFigures f;
    const StarValue &dist = rec[2], &vis = rec[3], &bv = rec[4];
    f.hasDistance = HasNumber(dist) && dist.number > 0;
    if (f.hasDistance) f.sunMag = SunMagnitudeFrom(dist.number);
    if (f.hasDistance && HasNumber(vis)) {
        f.hasAbsMag = true;
        f.absMag = AbsoluteMagnitude(vis.number, dist.number);
        f.luminosity = Luminosity(f.absMag);
    }
    if (HasNumber(bv)) {
        f.hasColour = true;
        f.temperature = StarTemperature(bv.number);
    }
    return f;
}

double HRMarkerX(double bv) { return 54 * bv + 61; }
double HRMarkerY(double absoluteMagnitude) { return 12.45 * absoluteMagnitude + 134; }

}  // namespace astro
