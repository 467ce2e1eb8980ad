#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/outer_planets.h"
#include "astro/planets.h"
#include "astro/sun.h"
#include "astro/time.h"

using namespace astro;

namespace {

State AtJD(double jd) {
    State s;
    CalcJD(s, jd - kJDOfSerialZero);
    SunPosition(s);
    return s;
}

void ExpectPrinted(double value, double printed, double unit, const char* what) {
    EXPECT_LE(std::abs(value - printed), unit / 2 * (1 + 1e-9)) << what << " = " << value << ", printed " << printed;
}

}  // namespace

TEST(OuterPlanets, ValuesAtJ2000) {
    struct Case { std::int16_t body; double lon, lat, r, dist, mag; };
    for (auto c : {Case{4, 36.2974, -1.1743, 4.96615, 4.62169, -2.54},
                   Case{5, 45.7259, -2.3034, 9.183122, 8.65185, 0.05},
                   Case{6, 316.4175, -0.6847, 19.924102, 20.72715, 5.89},
                   Case{7, 303.9328, 0.2420, 30.119688, 31.02349, 7.98}}) {
        SCOPED_TRACE(c.body);
        State s = AtJD(2451545.0);
        BodyPosition(s, c.body);
        ExpectPrinted(s.HelioLon * kDegPerRad, c.lon, 1e-4, "HelioLon");
        ExpectPrinted(s.HelioLat * kDegPerRad, c.lat, 1e-4, "HelioLat");
        ExpectPrinted(s.HelioDist, c.r, c.body == 4 ? 1e-5 : 1e-6, "HelioDist");
        ExpectPrinted(s.Dist, c.dist, 1e-5, "Dist");
        ExpectPrinted(s.Magnitude, c.mag, 1e-2, "Magnitude");
    }
}

TEST(OuterPlanets, JupiterDiscAtJ2000) {
    State s = AtJD(2451545.0);
    JupiterPosition(s);
    ExpectPrinted(s.PolePA * kDegPerRad, 337.16, 1e-2, "PolePA");
    ExpectPrinted(s.EarthDec * kDegPerRad, 2.90, 1e-2, "EarthDec");
    ExpectPrinted(s.CentralMeridian * kDegPerRad, 173.09, 1e-2, "CentralMeridian");
}
