/*
 * Exercises frmGalilean by driving its buttons, combo box, timer ticks and mouse clicks, then
 * reading back both the session's astro::State and pixels of the ct drawing surface. Most tests
 * set SatX, SatU and related arrays by hand through PlaceMoons and then call DrawGalilean, so
 * every position is known exactly. In the Starglass edge-on chart without turning, one unit of
 * SatX is seven pixels left of Jupiter's centre near (200, 199). Pictures are written to or copied
 * into the fixture's folder before the window is built.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "astro/angles.h"
#include "astro/galilean.h"
#include "astro/observer.h"
#include "astro/optics.h"
#include "astro/sun.h"
#include "astro/time.h"
#include "gui/clicklabel.h"
#include "gui/drawsurface.h"
#include "skywin/frmgalilean.h"
#include "tests/skywin/skyfixture.h"

namespace {

using skytest::Sky;
using skywin::frmGalilean;

// Orange is the colour of Jupiter's disc and white the colour of a visible moon in the ct image.
const QColor kOrange(255, 128, 0), kWhite(255, 255, 255);

// The edge-on chart without turning, Starglass, with the four moons placed by hand.
void PlaceMoons(frmGalilean& w, astro::State& st) {
    // Activate runs first because it sets RealView on and OrbitView off; RealView is cleared after
    // it so the chart stays in chart view, edge on.
    w.Activate();
    w.RealView = false;
    st.OrbitView = false;
    w.optViewRefractor->setChecked(true);
    // Moons 1 to 4 get SatX 12, 16, 20 and 24 on one row (SatY 0), far enough apart that each has
    // its own pixels; SatR equals SatX and SatDist is SatR times the factor also used for Io
    // below.
    for (int i = 1; i <= 4; ++i) {
        st.SatU[i] = 1;
        st.SatX[i] = 8 + 4 * i;
        st.SatY[i] = 0;
        st.SatR[i] = 8 + 4 * i;
        st.SatDist[i] = 71492.5 * st.SatR[i];
    }
}

TEST(Galilean, StepListAndStepSign) {
    Sky sky(noxtest::Serial(2024, 6, 21, 21, 0));
    frmGalilean w(sky.session);
    // 25 entries: 30m, then 1h up to 24h.
    ASSERT_EQ(w.cmbInt->count(), 25);
    EXPECT_EQ(w.cmbInt->itemText(0), "30m");
    EXPECT_EQ(w.cmbInt->itemText(1), "1h");
    EXPECT_EQ(w.cmbInt->itemText(24), "24h");
    // GalStep is in days: the default 30 minutes is 30 / 1440 = 0.0208333.
    EXPECT_NEAR(sky.session.st.GalStep, 0.0208333, 1e-7);
    emit w.cmbInt->activated(24);
    EXPECT_EQ(sky.session.st.GalStep, 1.0f);

    // Running backwards, a new step runs forwards at the next tick.
    w.cmdPast->click();
    EXPECT_EQ(sky.session.st.GalStep, -1.0f);
    EXPECT_TRUE(w.Timer1->isActive());
    // Index 3 is 3h, 0.125 days; although cmdPast made the step negative, the next Tick moves
    // GalInstant forward by 0.125.
    emit w.cmbInt->activated(3);
    const double before = w.GalInstant;
    w.Tick();
    EXPECT_NEAR(w.GalInstant - before, 0.125, 1e-9);
    w.cmdPause->click();
    EXPECT_FALSE(w.Timer1->isActive());
    w.cmdPause->click();
    EXPECT_TRUE(w.Timer1->isActive());
    // Stop both halts the timer and returns GalInstant to the session's instant.
    w.cmdStop->click();
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_EQ(w.GalInstant, noxtest::Serial(2024, 6, 21, 21, 0));
}

TEST(Galilean, FacePictureForTheCentralMeridian) {
    Sky sky(noxtest::Serial(2024, 6, 21, 21, 0));
    QImage first(140, 140, QImage::Format_RGB32), last(140, 140, QImage::Format_RGB32);
    first.fill(QColor(200, 0, 0));
    last.fill(QColor(0, 0, 200));
    sky.folder.writePicture(QStringLiteral("images/jupiter/lcm_01.png"), first);
    sky.folder.writePicture(QStringLiteral("images/jupiter/lcm_36.png"), last);
    frmGalilean w(sky.session);
    auto shown = [&] { return w.imgJCM->pixmap().toImage().pixelColor(70, 70); };
    // 359.9 degrees, stored in radians, shows the last face picture, lcm_36, and 0 shows the
    // first, lcm_01.
    sky.session.st.CentralMeridian = 359.9 / astro::kDegPerRad;
    w.ShowJupiterFace();
    EXPECT_EQ(shown(), QColor(0, 0, 200));
    sky.session.st.CentralMeridian = 0;
    w.ShowJupiterFace();
    EXPECT_EQ(shown(), QColor(200, 0, 0));
}

TEST(Galilean, MoonBehindJupiterTakesTheDiscColour) {
    Sky sky(noxtest::Serial(2024, 6, 21, 21, 0));
    astro::State& st = sky.session.st;
    frmGalilean w(sky.session);
    PlaceMoons(w, st);
    // 0.3 units times 7 pixels is 2.1 pixels left of the centre column; a SatU of pi puts the moon
    // behind Jupiter, so that pixel keeps the disc colour.
    st.SatX[1] = 0.3;  // 2.1 pixels left of the centre in the Starglass: pixel (197, 199)
    st.SatU[1] = astro::kPi;
    w.DrawGalilean();
    EXPECT_EQ(w.ct->Image().pixelColor(197, 199), kOrange);
    st.SatU[1] = 0;  // in front of the disc
    w.DrawGalilean();
    EXPECT_EQ(w.ct->Image().pixelColor(197, 199), kWhite);
    EXPECT_EQ(w.labDir->text(), "South is up");
    // The binocular view puts north up and mirrors the chart left to right, so the same moon
    // appears at 202, right of the centre.
    w.optViewBino->click();
    EXPECT_EQ(w.labDir->text(), "North is up");
    EXPECT_EQ(w.ct->Image().pixelColor(202, 199), kWhite);  // mirrored
}

TEST(Galilean, ActivationShowsTheEdgeOnChartWithRealView) {
    Sky sky(noxtest::Serial(2024, 6, 21, 21, 0));
    frmGalilean w(sky.session);
    w.Activate();
    EXPECT_FALSE(sky.session.st.OrbitView);
    EXPECT_TRUE(w.RealView);
    // Button captions name the current mode: "Edge on" and "Real View" after activation, then
    // "Orbit View" or "Chart View" after a click.
    EXPECT_EQ(w.cmdOrbit->text(), "Edge on");
    EXPECT_EQ(w.cmdPA->text(), "Real View");
    EXPECT_TRUE(w.optViewBino->isEnabled());
    w.cmdOrbit->click();
    EXPECT_EQ(w.cmdOrbit->text(), "Orbit View");
    EXPECT_EQ(w.labDir->text(), "View onto North");
    EXPECT_FALSE(w.cmdPA->isEnabled());
    w.cmdOrbit->click();
    w.cmdPA->click();
    EXPECT_EQ(w.cmdPA->text(), "Chart View");
}

// As seen in the eyepiece. Chart view (not turned): a moon east of Jupiter
// (SatX < 0, west positive) lies on the side the optical path and the
// hemisphere give. Real view: the binoculars' chart (turned for the south)
// mirrored as the path mirrors it.
TEST(Galilean, AsSeenDrawsAnEastMoonOnTheSideTheOpticsShow) {
    using P = astro::OpticalPath;
    // One row per path and hemisphere: eastLeft gives where an east moon falls in chart view, and
    // mirrorX and mirrorY give which axes the as-seen chart flips relative to the binocular chart.
    struct Case {
        P path;
        bool south;
        bool eastLeft;          // chart view
        bool mirrorX, mirrorY;  // real view, from the binoculars' chart
    };
    const Case cases[] = {
        {P::Straight, false, false, true, true},        {P::MirrorDiagonal, false, false, true, false},
        {P::ErectingPrism, false, true, false, false},  {P::Straight, true, true, true, true},
        {P::MirrorDiagonal, true, true, true, false},   {P::ErectingPrism, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "path " << int(c.path) << (c.south ? " south" : " north"));
        Sky sky(noxtest::Serial(2024, 6, 21, 21, 0));
        astro::State& st = sky.session.st;
        // The southern cases move the observer to latitude -33.87; the northern ones keep the
        // fixture's observer.
        if (c.south) astro::SetObserver(st, 151.21, -33.87, 10, 0);
        sky.session.equipment.path = c.path;
        frmGalilean w(sky.session);
        w.Activate();
        ASSERT_TRUE(w.RealView);
        ASSERT_FALSE(st.OrbitView);
        // Looks for white in the 3 by 3 block around the pixel for user coordinates (x, y), so
        // rounding by one pixel does not fail the check.
        auto white = [&](double x, double y) {
            const QImage img = w.ct->Image();
            const QPointF p = w.ct->ToPixel(x, y);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (img.pixelColor(int(p.x()) + dx, int(p.y()) + dy) == kWhite) return true;
            return false;
        };

        // Real view: the binoculars' places, then the chart as seen.
        w.optViewBino->click();
        double bx[5], by[5];
        for (int i = 1; i <= 4; ++i) {
            bx[i] = st.MoonScreenPos[i][1];
            by[i] = st.MoonScreenPos[i][2];
        }
        w.chkAsSeen->click();
        ASSERT_TRUE(w.chkAsSeen->isChecked());
        EXPECT_FALSE(w.optViewBino->isEnabled());
        const double cx = st.GalCX, cy = st.GalCY;
        for (int i = 1; i <= 4; ++i) {
            // Each flag reflects the binocular position through the centre (x becomes 2 cx - x);
            // the 1.01 tolerance allows one pixel of rounding.
            const double x = c.mirrorX ? 2 * cx - bx[i] : bx[i], y = c.mirrorY ? 2 * cy - by[i] : by[i];
            EXPECT_NEAR(st.MoonScreenPos[i][1], x, 1.01) << "moon " << i;
            EXPECT_NEAR(st.MoonScreenPos[i][2], y, 1.01) << "moon " << i;
            // Moons within 6 pixels of the centre can be covered by the disc, so only moons
            // farther out must show white.
            if (std::hypot(x - cx, y - cy) > 6) {
                EXPECT_TRUE(white(x + 0.5, y + 0.5)) << "moon " << i;
            }
        }

        // Chart view: the moon farthest east.
        w.cmdPA->click();
        ASSERT_FALSE(w.RealView);
        // West is positive, so the smallest SatX is the moon farthest east; it must lie at least 3
        // units out for the side to be told apart.
        int east = 1;
        for (int i = 2; i <= 4; ++i)
            if (st.SatX[i] < st.SatX[east]) east = i;
        ASSERT_LT(st.SatX[east], -3);
        const double dx = astro::kGalileanScale * -st.SatX[east];  // pixels east of Jupiter
        const double x = c.eastLeft ? cx - dx : cx + dx, mirrored = 2 * cx - x;
        const double y = st.MoonScreenPos[east][2] + 0.5;
        EXPECT_TRUE(white(x, y));
        bool other = false;  // another moon at the mirrored place would hide the fault
        for (int i = 1; i <= 4; ++i) other |= i != east && std::abs(st.MoonScreenPos[i][1] - mirrored) < 3;
        if (!other) {
            EXPECT_FALSE(white(mirrored, y));
        }
        EXPECT_TRUE(w.labDir->text().endsWith(c.eastLeft ? "east left" : "east right")) << w.labDir->text().toStdString();
    }
}

TEST(Galilean, HeaderGivesLocalAndUniversalTime) {
    // The second fixture argument gives a one-hour zone, so 21:00 local time is 20:00 UT in the
    // header.
    Sky sky(noxtest::Serial(2024, 6, 21, 21, 0), 1);
    frmGalilean w(sky.session);
    w.Activate();
    EXPECT_TRUE(w.labData->text().startsWith(" 2024/06/21 - 21:00 LT - 20:00 UT -  Altitude: "))
        << w.labData->text().toStdString();
    EXPECT_TRUE(w.labData->text().contains("\r\n  Central Meridian: "));
}

TEST(Galilean, JupiterAndMoonsForTheWindowsOwnInstant) {
    const double t = noxtest::Serial(2024, 11, 2, 3, 0);
    Sky sky(t);
    astro::State& st = sky.session.st;
    // The main window's Sun of another day is still in the state.
    astro::CalcJD(st, t - 200);
    astro::SunPosition(st);
    frmGalilean w(sky.session);
    w.Activate();
    // A 24h step forward and two ticks move the window to t + 2 days.
    emit w.cmbInt->activated(24);
    w.cmdFuture->click();
    w.Tick();
    w.Tick();
    w.Timer1->stop();
    // The reference copies the state and computes the Sun and moons for t + 2 directly; RA, Dist
    // and every SatX must match exactly.
    astro::State ref = st;
    astro::CalcJD(ref, t + 2);
    astro::SunPosition(ref);
    astro::GalileanMoons(ref);
    EXPECT_EQ(w.GalInstant, t + 2);
    EXPECT_DOUBLE_EQ(st.RA, ref.RA);
    EXPECT_DOUBLE_EQ(st.Dist, ref.Dist);
    for (int i = 1; i <= 4; ++i) EXPECT_DOUBLE_EQ(st.SatX[i], ref.SatX[i]) << i;
}

TEST(Galilean, BodyPanelWithoutPictures) {
    Sky sky(noxtest::Serial(2024, 6, 21, 21, 0));
    astro::State& st = sky.session.st;
    frmGalilean w(sky.session);
    w.show();
    PlaceMoons(w, st);
    st.SatR[1] = 5.9073;
    st.SatDist[1] = 71492.5 * 5.9073;
    // 30 units is 210 pixels left of 200, giving x = -10, so Io cannot catch the click on
    // Jupiter's centre.
    st.SatX[1] = 30;  // 210 pixels left: (-10, 199), off the drawing
    // Long values check rounding: 4.123456789 shows as 4.12346, -2.345 as -2.35, 45.678 as 45.68
    // and 10 degrees as 10.00.
    st.Dist = 4.123456789;
    st.Magnitude = -2.345f;
    st.Diameter = 45.678;
    st.PhaseAngle = 10 / astro::kDegPerRad;
    w.DrawGalilean();

    QTest::mousePress(w.ct, Qt::LeftButton, {}, QPoint(200, 199));
    ASSERT_TRUE(w.picMoon->isVisible());
    // No picture was written, so the panel opens with an empty picture.
    EXPECT_TRUE(w.picMoon->pixmap().isNull());
    EXPECT_EQ(w.labMoon->text(),
              "Jupiter\r\nDiameter: 142984 km\r\nDistance: 4.12346 AU\r\nMagnitude: -2.35 mv\r\nSize: 45.68\"\r\n"
              "Phase: 10.00\u00B0");
    QTest::mouseClick(w.picMoon, Qt::LeftButton);
    EXPECT_FALSE(w.picMoon->isVisible());

    // Europa, 84 pixels left of Jupiter in the Starglass.
    st.SatX[2] = 12;
    w.DrawGalilean();
    // Europa at 12 units is 84 pixels left, at x = 116; a right click opens a panel as well.
    QTest::mousePress(w.ct, Qt::RightButton, {}, QPoint(116, 200));
    ASSERT_TRUE(w.picMoon->isVisible());
    EXPECT_TRUE(w.labMoon->text().startsWith("Europa\r\nDiameter: 3130 km\r\nOrbit Period: 3.551 d\r\n"));

    st.SatX[1] = 0.8;  // Io just left of Jupiter, 5.6 pixels
    w.DrawGalilean();
    // The click at 196 is 1.6 pixels from Io at 194.4 and 4 pixels from Jupiter's centre, and Io's
    // panel opens.
    QTest::mousePress(w.ct, Qt::LeftButton, {}, QPoint(196, 199));
    EXPECT_EQ(w.labMoon->text(),
              "Io\r\nDiameter: 3646 km\r\nOrbit Period: 1.769 d\r\nMoon size: 29.68'\r\nJupiter size: 19.03\u00B0\r\n"
              "Distance: 422,325 km");
}

TEST(Galilean, BodyPanelShowsThePicture) {
    Sky sky(noxtest::Serial(2024, 6, 21, 21, 0));
    QImage io(100, 100, QImage::Format_RGB32);
    io.fill(QColor(250, 220, 40));
    // A picture for body 1 in the fixture folder is loaded into the panel by ShowBodyPanel.
    sky.folder.writePicture(QStringLiteral("planets/j1.bmp"), io);
    frmGalilean w(sky.session);
    w.ShowBodyPanel(1);
    ASSERT_FALSE(w.picMoon->pixmap().isNull());
    EXPECT_EQ(w.picMoon->pixmap().toImage().pixelColor(50, 50), QColor(250, 220, 40));
}

}  // namespace

namespace {

// The program's own pictures: Io's panel and the faces load from the program folder.
TEST(Galilean, PicturesOfTheProgramFolder) {
    Sky sky(noxtest::Serial(2024, 11, 2, 3, 0));
    // The copy fails when the build has no picture files, and the test is then skipped instead of
    // failing.
    if (!sky.folder.copyFromProgram(QStringLiteral("planets/j1.bmp"))) GTEST_SKIP() << "no pictures in the build";
    // Copies all 36 central meridian faces, then j2 to j4 and p5 for the remaining bodies.
    for (int k = 1; k <= 36; ++k)
        sky.folder.copyFromProgram(QStringLiteral("images/jupiter/lcm_%1.png").arg(k, 2, 10, QLatin1Char('0')));
    for (int k = 2; k <= 5; ++k)
        sky.folder.copyFromProgram(k == 5 ? QStringLiteral("planets/p5.bmp")
                                          : QStringLiteral("planets/j%1.bmp").arg(k));
    frmGalilean w(sky.session);
    w.show();
    w.Activate();
    EXPECT_FALSE(w.imgJCM->pixmap().isNull());
    w.ShowBodyPanel(1);
    EXPECT_FALSE(w.picMoon->pixmap().isNull());
    EXPECT_TRUE(w.labMoon->text().startsWith("Io\r\n"));
    // When NOX_SKYWIN_SHOTS names a folder, screenshots of the body panel and of the orbit view
    // are saved there; the panel is hidden before the second shot.
    const QString shots = qEnvironmentVariable("NOX_SKYWIN_SHOTS");
    if (!shots.isEmpty()) {
        QApplication::processEvents();
        w.grab().save(shots + QStringLiteral("/frmGalilean-panel.png"));
        w.cmdOrbit->click();
        w.picMoon->hide();
        w.grab().save(shots + QStringLiteral("/frmGalilean-orbit.png"));
    }
}

}  // namespace
