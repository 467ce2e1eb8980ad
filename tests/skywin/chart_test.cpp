/*
 * Drives frmChart through its mouse handlers at one fixed instant and checks four things: the
 * coordinate readouts, where the meridian is drawn, the shift-click line with its refresh timer,
 * and star picking from the state's StarGrid. Each test builds its own Sky fixture, so state
 * written by one test does not reach another.
 */
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

#include "astro/time.h"
#include "gui/drawsurface.h"
#include "gui/message.h"
#include "gui/windowregistry.h"
#include "skywin/frmchart.h"
#include "skywin/frmstardata.h"
#include "skywin/register.h"
#include "tests/skywin/skyfixture.h"

namespace {

using skytest::Sky;
using skywin::frmChart;

// Pure green is the meridian's colour and pure white the colour of the shift-click line in the
// chart image.
const QColor kGreen(0, 255, 0), kWhite(255, 255, 255);

// 2024-06-21 21:00 UT in London: local sidereal time 225.42 degrees.
double Instant() { return noxtest::Serial(2024, 6, 21, 21, 0); }

TEST(Chart, ReadoutsWithinEightyDegrees) {
    Sky sky(Instant());
    frmChart w(sky.session);
    w.picS_MouseMove(30, 79.9);
    EXPECT_EQ(w.LabCoo->text(), "R.A.: 02h00.0m  Dec: +79\u00B054'\r\n");
    EXPECT_EQ(w.LabHor->text(), "Azm: 3.6\u00B0  Alt: 41.7\u00B0");
    EXPECT_EQ(w.LabEcl->text(), "Ecl Longitude: 72.2\u00B0   Latitude: 60.3\u00B0");
    // At declination 80.5, past eighty degrees, the three coordinate readouts are emptied while
    // the date label keeps the chart's instant.
    w.picS_MouseMove(30, 80.5);
    EXPECT_EQ(w.LabCoo->text(), "");
    EXPECT_EQ(w.LabHor->text(), "");
    EXPECT_EQ(w.LabEcl->text(), "");
    EXPECT_EQ(w.LabDate->text(), "2024/06/21 21:00:00");
}

TEST(Chart, MeridianForTheChartsOwnInstant) {
    Sky sky(Instant());
    // Moves the state's JD a quarter day back before the window is built, so the green pixel
    // appears only if frmChart works out sidereal time from its own instant.
    astro::CalcJD(sky.session.st, Instant() - 0.25);  // another sidereal time left in the state
    frmChart w(sky.session);
    const QImage img = w.picS->Image();
    // x = (360 - 225.42) / 360 * 1022 pixels; declination +8.8 at row 250.
    EXPECT_EQ(img.pixelColor(382, 250), kGreen);
    EXPECT_NE(img.pixelColor(453, 250), kGreen);  // where six hours earlier's meridian was
}

TEST(Chart, ShiftClickDrawsALineAndRightClickRedraws) {
    Sky sky(Instant());
    sky.session.st.RealTime = false;
    frmChart w(sky.session);
    auto* timer = w.findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    // 60000 ms is one minute between refreshes; with RealTime off the timer starts idle until a
    // right-click starts it.
    EXPECT_EQ(timer->interval(), 60000);
    EXPECT_FALSE(timer->isActive());
    w.picS_MouseDown(Qt::RightButton, Qt::NoModifier, 100, 0);
    EXPECT_TRUE(timer->isActive());
    // A shift left-click stops the refresh again and leaves a white line through declination 45.
    w.picS_MouseDown(Qt::LeftButton, Qt::ShiftModifier, 100, 45);
    EXPECT_FALSE(timer->isActive());
    // Declination 45 lies at row (96.74 - 45) / 192.78 * 548 = 147.
    EXPECT_EQ(w.picS->Image().pixelColor(100, 147), kWhite);
    w.picS_MouseDown(Qt::RightButton, Qt::NoModifier, 100, 0);
    EXPECT_NE(w.picS->Image().pixelColor(100, 147), kWhite);
}

TEST(Chart, StarClickPicksTheFirstCellAndOpensItsData) {
    Sky sky(Instant());
    astro::State& st = sky.session.st;
    skytest::WriteCatalogue(sky.folder, {});
    frmChart w(sky.session);
    // The second index is declination plus 90: 90 is the equator, 91 one degree north and 120 is
    // +30.
    st.StarGrid[12][90] = 7;
    st.StarGrid[10][91] = 5;
    st.StarGrid[359][120] = 2001;
    // Both filled cells lie near RA 10.5 on the equator; the cell at [10][91] is found first, so 5
    // wins over 7.
    w.picS_MouseDown(Qt::LeftButton, Qt::NoModifier, 10.5, 0);
    EXPECT_EQ(st.SelectedStar, 5);
    w.picS_MouseDown(Qt::LeftButton, Qt::NoModifier, 0.2, 30);  // the last half degree
    EXPECT_EQ(st.SelectedStar, 2001);
    // Declination 80.5 is past the pickable range, so the earlier selection is kept.
    w.picS_MouseDown(Qt::LeftButton, Qt::NoModifier, 10.5, 80.5);
    EXPECT_EQ(st.SelectedStar, 2001);

    // With the windows registered, the click opens the star's data.
    skywin::RegisterWindows(sky.session.windows());
    // A no-op handler swallows any message the opened window would show; it is cleared again at
    // the end of the test.
    gui::SetMessageHandler([](const QString&, const QString&, gui::MessageKind) {});
    w.picS_MouseDown(Qt::MiddleButton, Qt::NoModifier, 10.5, 0);
    auto* data = w.findChild<skywin::frmStarData*>();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->isVisible());
    EXPECT_EQ(data->windowModality(), Qt::ApplicationModal);
    data->close();
    gui::SetMessageHandler(nullptr);
}

}  // namespace
