// Where the sky windows draw what the core computes, at places and instants
// that tell a mirrored, swapped or wrongly scaled value from the right one.
#include <QLabel>
#include <gtest/gtest.h>

#include "astro/angles.h"
#include "astro/format.h"
#include "astro/riseset.h"
#include "astro/sun.h"
#include "astro/time.h"
#include "astro/worldmap.h"
#include "gui/drawsurface.h"
#include "skywin/frmchart.h"
#include "skywin/frmstardata.h"
#include "skywin/frmworld.h"
#include "tests/skywin/skyfixture.h"

namespace {

using noxtest::Find;
using skytest::Sky;

// Whether a pixel of exactly `colour` lies within `r` pixels of `at`.
bool ColourNear(const QImage& img, QPointF at, int r, QColor colour) {
    const int cx = int(std::lround(at.x())), cy = int(std::lround(at.y()));
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x)
            if (img.valid(x, y) && img.pixelColor(x, y) == colour) return true;
    return false;
}

const QColor kRed(255, 0, 0), kYellow(255, 255, 0);

struct Place {
    const char* name;
    double lon, lat;  // degrees, east and north positive
};
// East and west, north and south; none near the prime meridian or the equator.
constexpr Place kPlaces[] = {{"Tokyo", 139.69, 35.69}, {"Rio", -43.2, -22.9}, {"Anchorage", -149.9, 61.2}};

TEST(WorldMarkers, ObserverDotAtTheObserversPlaceNotItsMirror) {
    for (const Place& p : kPlaces) {
        Sky sky(noxtest::Serial(2024, 3, 20, 12, 0));
        astro::SetObserver(sky.session.st, p.lon, p.lat, 0, 0);
        skywin::frmWorld w(sky.session);
        auto* map = Find<gui::DrawSurface>(w, "picW");
        const QImage img = map->Image();
        EXPECT_TRUE(ColourNear(img, map->ToPixel(p.lon, p.lat), 1, kRed)) << p.name;
        EXPECT_FALSE(ColourNear(img, map->ToPixel(-p.lon, p.lat), 2, kRed)) << p.name << " mirrored east-west";
        EXPECT_FALSE(ColourNear(img, map->ToPixel(p.lon, -p.lat), 2, kRed)) << p.name << " mirrored north-south";
    }
}

TEST(WorldMarkers, SubSolarPointFollowsTheSunMorningAndEvening) {
    // 06:00 UT the Sun stands over the Indian Ocean, 18:00 UT over the Pacific;
    // June and December put it north and south of the equator.
    for (double when : {noxtest::Serial(2024, 6, 21, 6, 0), noxtest::Serial(2024, 12, 21, 18, 0)}) {
        Sky sky(when);
        skywin::frmWorld w(sky.session);
        auto* map = Find<gui::DrawSurface>(w, "picW");
        const QImage img = map->Image();
        astro::State st = sky.session.st;
        astro::CalcJD(st, when);
        astro::SunPosition(st);
        const astro::SubPointPlace sun = astro::SubPoint(st, st.SunRA, st.SunDec, 3);
        ASSERT_GT(std::fabs(sun.lon), 45);
        ASSERT_GT(std::fabs(sun.lat), 20);
        EXPECT_TRUE(ColourNear(img, map->ToPixel(sun.lon, sun.lat), 1, kYellow)) << when;
        EXPECT_FALSE(ColourNear(img, map->ToPixel(-sun.lon, sun.lat), 3, kYellow)) << when;
        EXPECT_FALSE(ColourNear(img, map->ToPixel(sun.lon, -sun.lat), 3, kYellow)) << when;
    }
}

TEST(ChartMarkers, SunAtItsRightAscensionAndDeclinationInDegrees) {
    // Solstices: the Sun 23.4 degrees north and south, where radians would put it on the equator.
    for (double when : {noxtest::Serial(2024, 6, 21, 12, 0), noxtest::Serial(2024, 12, 21, 12, 0)}) {
        Sky sky(when);
        skywin::frmChart w(sky.session);
        auto* chart = Find<gui::DrawSurface>(w, "picS");
        const QImage img = chart->Image();
        astro::State st = sky.session.st;
        astro::CalcJD(st, when);
        astro::SunPosition(st);
        const double ra = st.RA * astro::kDegPerRad, dec = st.Dec * astro::kDegPerRad;
        ASSERT_GT(std::fabs(dec), 23);
        EXPECT_TRUE(ColourNear(img, chart->ToPixel(ra, dec), 0, kYellow)) << when;
        EXPECT_FALSE(ColourNear(img, chart->ToPixel(ra, st.Dec), 3, kYellow)) << when << " radians";
        EXPECT_FALSE(ColourNear(img, chart->ToPixel(ra, -dec), 3, kYellow)) << when << " mirrored";
        EXPECT_FALSE(ColourNear(img, chart->ToPixel(360 - ra, dec), 3, kYellow)) << when << " mirrored RA";
    }
}

TEST(ChartMarkers, DateLabelIsTheChartsInstant) {
    Sky sky(noxtest::Serial(2024, 2, 29, 23, 59));
    skywin::frmChart w(sky.session);
    EXPECT_EQ(Find<QLabel>(w, "LabDate")->text(), "2024/02/29 23:59:00");
}

TEST(StarMarkers, RiseSetAndTransitRowsAreTheCoresTimesInOrder) {
    // A star on the equator at RA 1 rad: up for twelve hours, rise, transit and
    // set all different, at two instants half a year apart.
    for (double when : {noxtest::Serial(2024, 6, 21, 21, 0), noxtest::Serial(2024, 12, 21, 3, 0)}) {
        Sky sky(when);
        astro::StarRecord r;
        r[0] = skytest::Number(1.0);
        r[1] = skytest::Number(0.0);
        r[3] = skytest::Number(3.0);
        r[12] = skytest::Text("Equator");
        skytest::WriteCatalogue(sky.folder, {r});
        sky.session.st.SelectedStar = 1;
        skywin::frmStarData w(sky.session);
        astro::State st = sky.session.st;
        astro::CalcJD(st, when);
        astro::RiseTransitSet(st, 1.0, 0.0, 0, 50);
        const QString rise = QString::fromStdString(astro::FormatClock(st.RiseTime));
        const QString set = QString::fromStdString(astro::FormatClock(st.SetTime));
        const QString transit = QString::fromStdString(astro::FormatClock(st.TransitTime));
        ASSERT_NE(rise, set);
        EXPECT_EQ(Find<QLabel>(w, "labS(15)")->text(), rise) << when;
        EXPECT_EQ(Find<QLabel>(w, "labS(16)")->text(), set) << when;
        EXPECT_EQ(Find<QLabel>(w, "labS(17)")->text(), transit) << when;
        EXPECT_EQ(Find<QLabel>(w, "Label2(15)")->text(), "Rise:");
        EXPECT_EQ(Find<QLabel>(w, "Label2(16)")->text(), "Set:");
    }
}

}  // namespace
