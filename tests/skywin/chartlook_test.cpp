// The planets chart as drawn: the horizon crosses the celestial equator at the
// east and west points (hour angle 90 degrees) at every latitude, the equator's
// own included, and the map's surface fills the window.
#include <QApplication>
#include <cmath>
#include <gtest/gtest.h>

#include "astro/observer.h"
#include "gui/drawsurface.h"
#include "skywin/frmchart.h"
#include "tests/skywin/skyfixture.h"

namespace {

using skytest::Sky;

const QColor kCyan(0, 255, 255);

TEST(ChartLook, HorizonCrossesTheEquatorSixHoursFromTheMeridian) {
    for (double lat : {0.0, 0.03, -0.03, 35.7, -33.9}) {
        Sky sky(noxtest::Serial(2024, 6, 21, 21, 0));
        astro::SetObserver(sky.session.st, -0.1275, lat, 0, 0);
        skywin::frmChart w(sky.session);
        const double lst = sky.session.st.LST * 57.2957795130824;
        const QImage img = w.picS->Image();
        const int row = int(std::lround(w.picS->ToPixel(0, 0).y()));
        const double pxPerDeg = w.picS->ToPixel(0, 0).x() / 360;
        int east = 0, west = 0;
        for (int x = 0; x < 1022; ++x) {
            if (img.pixelColor(x, row) != kCyan) continue;
            const double ra = w.picS->ToUser(QPointF(x + 0.5, row)).x();
            auto off = [&](double target) { return std::fabs(std::remainder(ra - target, 360.0)); };
            const double tol = 1 + 1 / pxPerDeg;
            if (off(lst + 90) <= tol)
                ++east;
            else if (off(lst - 90) <= tol)
                ++west;
            else
                ADD_FAILURE() << "latitude " << lat << ": horizon at RA " << ra << ", LST " << lst;
        }
        EXPECT_GT(east, 0) << "latitude " << lat;
        EXPECT_GT(west, 0) << "latitude " << lat;
        if (lat == 0) {
            // No line along the pole's row.
            const int top = int(std::lround(w.picS->ToPixel(0, 90).y()));
            int cyan = 0;
            for (int x = 0; x < 1022; ++x) cyan += img.pixelColor(x, top) == kCyan;
            EXPECT_LE(cyan, 4);
        }
    }
}

TEST(ChartLook, MapSurfaceFillsTheWindow) {
    Sky sky(noxtest::Serial(2024, 6, 21, 21, 0));
    skywin::frmChart w(sky.session);
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.picS->geometry().contains(w.rect())) << w.width() << "x" << w.height();
}

}  // namespace
