#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/state.h"
#include "astro/transforms.h"
#include "astro/view.h"

namespace {

using astro::MountFrame;
using astro::OpticalPath;
using astro::View;
using astro::ViewPoint;

constexpr double kD = astro::kDegPerRad;

// Direction of a drawn point from the centre, degrees counter-clockwise from
// "up" as seen (drawing y grows downwards).
double DrawnAngle(const View& v, ViewPoint p) {
    return std::atan2(-(p.x - v.spec().cx), -(p.y - v.spec().cy)) * kD;
}

double AngleDiff(double a, double b) { return std::remainder(a - b, 360.0); }

// A target three hours east of the meridian, where the sky is turned by a
// large parallactic angle: Munich (48.1 N) at declination +20, Sydney
// (33.9 S) at -30.
View MakeView(bool south, MountFrame mount, OpticalPath path, astro::State* st) {
    st->ObsLat = (south ? -33.87 : 48.14) / kD;
    st->LST = 100 / kD;
    astro::ViewSpec s;
    s.ra = st->LST + 45 / kD;
    s.dec = (south ? -30 : 20) / kD;
    s.unitsPerDeg = 100;
    s.cx = 400, s.cy = 300;
    s.mount = mount;
    s.path = path;
    s.latitude = st->ObsLat;
    s.siderealTime = st->LST;
    return View(s);
}

// For every path, mount and hemisphere: a star east of the target lands on the
// side the E arrow points and one north of it on the N arrow's side; the
// arrows themselves point where the frame puts them, worked out without the
// view: in the alt-azimuth frame a place 0.5 degree higher (from the
// horizontal coordinates) is drawn straight up (prism, diagonal) or down
// (straight through), a place at a larger azimuth to the right for the naked
// eye; in the equatorial frame the elevated pole is up. The diagonal alone
// draws a mirror image: N to E turns clockwise as seen instead of
// counter-clockwise.
TEST(View, EveryPathMountAndHemisphereDrawsTheSkyWhereTheArrowsSay) {
    for (bool south : {false, true})
        for (MountFrame mount : {MountFrame::AltAzimuth, MountFrame::Equatorial})
            for (OpticalPath path : {OpticalPath::Straight, OpticalPath::MirrorDiagonal, OpticalPath::ErectingPrism}) {
                astro::State st;
                const View v = MakeView(south, mount, path, &st);
                const double ra = v.spec().ra, dec = v.spec().dec;
                const std::string tag = std::string(south ? "south " : "north ") +
                                        (mount == MountFrame::Equatorial ? "equatorial " : "alt-az ") +
                                        std::to_string(int(path));
                const ViewPoint e = v.east(), n = v.north();
                const ViewPoint east = v.toPixel(ra + 0.3 / kD / std::cos(dec), dec);
                const ViewPoint north = v.toPixel(ra, dec + 0.3 / kD);
                EXPECT_GT((east.x - 400) * e.x + (east.y - 300) * e.y, 25) << tag;
                EXPECT_GT((north.x - 400) * n.x + (north.y - 300) * n.y, 25) << tag;
                EXPECT_NEAR(std::hypot(east.x - 400, east.y - 300), 30, 0.1) << tag;

                const double cross = n.x * e.y - n.y * e.x;  // y down: negative for east left of north
                EXPECT_EQ(cross > 0, path == OpticalPath::MirrorDiagonal) << tag;
                EXPECT_EQ(v.mirrored(), path == OpticalPath::MirrorDiagonal) << tag;

                const double upright = path == OpticalPath::Straight ? 180 : 0;
                if (mount == MountFrame::AltAzimuth) {
                    astro::EquToHor(st, ra, dec);
                    const double az = st.Azm, alt = st.Alt;
                    ASSERT_GT(alt * kD, 20) << tag;
                    astro::HorToEqu(st, az, alt + 0.5 / kD, st.LST);
                    const ViewPoint higher = v.toPixel(st.HorRA, st.HorDec);
                    EXPECT_NEAR(AngleDiff(DrawnAngle(v, higher), upright), 0, 0.5) << tag;
                    astro::HorToEqu(st, az + 0.5 / kD / std::cos(alt), alt, st.LST);
                    const ViewPoint right = v.toPixel(st.HorRA, st.HorDec);
                    const bool drawnRight = right.x > 400;
                    EXPECT_EQ(drawnRight, path == OpticalPath::ErectingPrism) << tag;
                    // The sky is turned here: north is far from up.
                    EXPECT_GT(std::abs(AngleDiff(DrawnAngle(v, north), upright + (south ? 180 : 0))), 20) << tag;
                } else {
                    EXPECT_NEAR(AngleDiff(DrawnAngle(v, north), upright + (south ? 180 : 0)), 0, 0.5) << tag;
                }
            }
}

TEST(View, DrawingUnitsRoundTripToTheSky) {
    astro::State st;
    const View v = MakeView(true, MountFrame::AltAzimuth, OpticalPath::MirrorDiagonal, &st);
    for (auto [dra, ddec] : {std::pair{2.0, -1.5}, std::pair{-4.0, 3.0}, std::pair{0.0, 0.0}}) {
        const double ra = v.spec().ra + dra / kD, dec = v.spec().dec + ddec / kD;
        const ViewPoint p = v.toPixel(ra, dec);
        double r = 0, d = 0;
        ASSERT_TRUE(v.toSky(p.x, p.y, &r, &d));
        EXPECT_NEAR(std::remainder(r - ra, 2 * M_PI) * kD * 3600, 0, 0.01);
        EXPECT_NEAR((d - dec) * kD * 3600, 0, 0.01);
    }
    // The gnomonic scale: a place 1 degree from the centre lies tan(1 deg) x
    // (180 / pi) x 100 units away; the far side of the sky is not drawn.
    const ViewPoint one = v.toPixel(v.spec().ra, v.spec().dec + 1 / kD);
    EXPECT_NEAR(std::hypot(one.x - 400, one.y - 300), std::tan(1 / kD) * kD * 100, 1e-6);
    EXPECT_FALSE(v.toPixel(v.spec().ra + M_PI, -v.spec().dec).front);
}

TEST(View, ZenithPositionAngleHasItsQuadrant) {
    // On the meridian south of the zenith the zenith lies north (0); north of
    // the zenith it lies south (180); for a western object it lies east
    // (positive), for an eastern one west.
    const double lat = 50 / kD, lst = 1;
    EXPECT_NEAR(astro::ZenithPositionAngle(lst, 10 / kD, lat, lst) * kD, 0, 1e-9);
    EXPECT_NEAR(std::abs(astro::ZenithPositionAngle(lst, 70 / kD, lat, lst) * kD), 180, 1e-9);
    EXPECT_GT(astro::ZenithPositionAngle(lst - 0.5, 30 / kD, lat, lst), 0.2);
    EXPECT_LT(astro::ZenithPositionAngle(lst + 0.5, 30 / kD, lat, lst), -0.2);
}

}  // namespace
