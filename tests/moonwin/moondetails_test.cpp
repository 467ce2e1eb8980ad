// Moon details at fixed instants: the captions, next phases, rise and set, the
// day strip, the distance meter, the observer's dot and the New/Full list.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "astro/angles.h"
#include "astro/moon.h"
#include "astro/observer.h"
#include "astro/sun.h"
#include "astro/time.h"
#include "gui/drawsurface.h"
#include "gui/message.h"
#include "moonwin/frmmoondetails.h"
#include "tests/common/windowfixture.h"

namespace {

using moonwin::frmMoonDetails;
using noxtest::Find;

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

class MoonDetailsTest : public ::testing::Test {
protected:
    // A shown date in selected-date mode; the clock stands elsewhere.
    void open(double lonDeg, double latDeg, double zone, double dst, double shown) {
        session = std::make_unique<noxtest::PinnedSession>(folder.path(), noxtest::Serial(2030, 1, 1), kEnglish);
        astro::SetObserver(session->st, lonDeg, latDeg, zone, dst);
        session->st.RealTime = false;
        session->st.CurDate = shown;
        window = std::make_unique<frmMoonDetails>(*session);
        window->show();
    }
    QImage image(const char* name) { return Find<gui::DrawSurface>(*window, name)->Image(); }
    // Whether an exactly red pixel lies within `r` pixels of (x, y).
    static bool RedNear(const QImage& img, int x, int y, int r) {
        for (int j = y - r; j <= y + r; ++j)
            for (int i = x - r; i <= x + r; ++i)
                if (img.valid(i, j) && img.pixelColor(i, j) == QColor(255, 0, 0)) return true;
        return false;
    }

    noxtest::FixtureFolder folder;
    std::unique_ptr<noxtest::PinnedSession> session;
    std::unique_ptr<frmMoonDetails> window;
};

TEST_F(MoonDetailsTest, TextsForAnEveningNearFullMoon) {
    // London, summer time, 2024-06-21 21:00: age 14.54 days, 380,893 km, elongation 177.31 degrees.
    open(-0.1278, 51.5074, 0, 1, noxtest::Serial(2024, 6, 21, 21));
    EXPECT_EQ(Find<QLabel>(*window, "Label1")->text(), "Moon Details");
    EXPECT_EQ(Find<QGroupBox>(*window, "Frame1")->title(), " Dist: 380893km ");
    EXPECT_EQ(Find<QGroupBox>(*window, "Frame2")->title(), " Phase: 177.31\u00B0 ");
    // From the phase instants (USNO: Full Moon 22 June 01:08 UT, New Moon 5
    // July 22:57 UT), 5 h 08 min and 14 d 2 h 57 min after 20:00 UT.
    EXPECT_EQ(Find<QLabel>(*window, "labNext")->text(), "Next Full Moon in  0.21 days\r\nNext New Moon in 14.1 days");
    EXPECT_EQ(Find<QLabel>(*window, "labRS")->text(), "Moon rise: 21:44\r\nMoon set:  03:25");  // nearest minute
    EXPECT_EQ(Find<QLabel>(*window, "Label2(0)")->text(), "APOGEE");
    EXPECT_EQ(Find<QLabel>(*window, "Label2(1)")->text(), "PERIGEE");
    // Picture 15 (age 14.54), north up.
    EXPECT_EQ(noxtest::PhaseNumberOf(image("picMoon").pixelColor(75, 50)), 15);

    // The shown instant stands still in selected-date mode: no refresh runs.
    auto* timer = window->findChild<QTimer*>("TimerTide");
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(timer->interval(), 2000);
}

// Munich, 2024-09-12 21:00 CEST, two days after First Quarter: the Sun's
// colongitude 26.05 (IAU rotation model of the Moon with astronomy-engine
// 2.1.19) puts the morning terminator at 26.05 W. Within 12 degrees east of
// it: Mare Imbrium (15.6 W), Mare Nubium (16.6 W) and Copernicus (20.1 W);
// Kepler (38.0 W) is still in the night, Tycho (11.2 W) 15 degrees in.
TEST_F(MoonDetailsTest, NamesTheFeaturesNearTheTerminator) {
    open(11.5755, 48.1374, 1, 1, noxtest::Serial(2024, 9, 12, 21));
    EXPECT_EQ(Find<QLabel>(*window, "labTerminator")->text(),
              "Near the terminator: Mare Imbrium, Mare Nubium, Copernicus");
    // Full Moon's terminator lies on the limb, past every named feature.
    session->st.CurDate = noxtest::Serial(2024, 9, 18, 4, 34);
    window->TimerTide_Timer();
    EXPECT_EQ(Find<QLabel>(*window, "labTerminator")->text(), "Near the terminator: no named feature");
}

TEST_F(MoonDetailsTest, RefreshesEveryTwoSecondsInRealTimeWhileShown) {
    open(-0.1278, 51.5074, 0, 1, noxtest::Serial(2024, 6, 21, 21));
    window->hide();
    session->st.RealTime = true;
    window->show();
    auto* timer = window->findChild<QTimer*>("TimerTide");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    window->close();
    EXPECT_FALSE(timer->isActive());
}

TEST_F(MoonDetailsTest, DayStripUsesTheCorrectedSunrise) {
    // Sunrise 04:42 and sunset 21:22 with a = 1 (x 70.6 and 320.6); with a = 0
    // they would be 04:50 and 21:14 (x 72.7 and 318.5).
    open(-0.1278, 51.5074, 0, 1, noxtest::Serial(2024, 6, 21, 21));
    const QImage strip = image("picDAY");
    const QColor day(128, 128, 255), night(0, 0, 0);
    EXPECT_EQ(strip.pixelColor(69, 10), night);
    EXPECT_EQ(strip.pixelColor(72, 10), day);
    EXPECT_EQ(strip.pixelColor(319, 10), day);
    EXPECT_EQ(strip.pixelColor(322, 10), night);
    // The Moon's time above the horizon wraps at midnight: set 03:24 (x 51), rise 21:44 (x 326).
    EXPECT_EQ(strip.pixelColor(20, 60), QColor(Qt::white));
    EXPECT_EQ(strip.pixelColor(340, 60), QColor(Qt::white));
    EXPECT_EQ(strip.pixelColor(200, 60), day);
}

TEST_F(MoonDetailsTest, DistanceMeter) {
    open(-0.1278, 51.5074, 0, 1, noxtest::Serial(2024, 6, 21, 21));
    const QColor blue(0, 0, 255);
    // 380,893 km: the bar's top at y 34.9 of 68, the mean distance (yellow) at 30.2 above it.
    QImage meter = image("picMeter");
    EXPECT_EQ(meter.pixelColor(20, 50), blue);
    EXPECT_EQ(meter.pixelColor(20, 20), QColor(Qt::black));
    EXPECT_EQ(meter.pixelColor(20, 30), QColor(255, 255, 0));
    window->DrawMeter(410000);  // beyond apogee: the whole height
    meter = image("picMeter");
    EXPECT_EQ(meter.pixelColor(20, 1), blue);
    EXPECT_EQ(meter.pixelColor(20, 66), blue);
    window->DrawMeter(406720);
    EXPECT_EQ(image("picMeter").pixelColor(20, 1), blue);
    window->DrawMeter(350000);  // beyond perigee: empty
    meter = image("picMeter");
    for (int y = 0; y < 68; ++y) EXPECT_NE(meter.pixelColor(20, y), blue) << y;
}

TEST_F(MoonDetailsTest, ObserverDotIsNotMirrored) {
    // 150 W at 22:00 local time: ten hours after noon, 329.5 degrees round the
    // Earth, below and right of its centre (an absolute value would put it above).
    open(-150, 20, -10, 0, noxtest::Serial(2024, 6, 21, 22));
    EXPECT_NEAR(window->observerAngle(), 329.477 / 57.2957795130824, 1e-3);
    const QImage sem = image("picSEM");
    EXPECT_TRUE(RedNear(sem, 299, 68, 3));
    EXPECT_FALSE(RedNear(sem, 299, 52, 3));
}

TEST_F(MoonDetailsTest, ObserverDotAtLocalNoonFacesTheSun) {
    open(0, 51, 0, 0, noxtest::Serial(2024, 6, 21, 12, 1, 42));
    EXPECT_NEAR(window->observerAngle(), 3.14159265, 0.01);
    EXPECT_TRUE(RedNear(image("picSEM"), 271, 60, 3));
}

TEST_F(MoonDetailsTest, NewAndFullMoonList) {
    struct Case {
        double zone;
        const char* text;
    };
    const Case cases[] = {
        {0,
         "New Moon: \r\n2009/06/22 - 19:35 LT\r\n2009/07/22 - 02:35 LT\r\n2009/08/20 - 10:02 LT\r\n2009/09/18 - 18:44 "
         "LT\r\n2009/10/18 - 05:33 LT\r\n2009/11/16 - 19:14 LT\r\n\r\nFull Moon: \r\n2009/06/07 - 18:12 "
         "LT\r\n2009/07/07 - "
         "09:22 LT\r\n2009/08/06 - 00:55 LT\r\n2009/09/04 - 16:03 LT\r\n2009/10/04 - 06:10 LT\r\n2009/11/02 - 19:14 "
         "LT\r\n"},
        {10,
         "New Moon: \r\n2009/06/23 - 05:35 LT\r\n2009/07/22 - 12:35 LT\r\n2009/08/20 - 20:02 LT\r\n2009/09/19 - 04:44 "
         "LT\r\n2009/10/18 - 15:33 LT\r\n2009/11/17 - 05:14 LT\r\n\r\nFull Moon: \r\n2009/06/08 - 04:12 "
         "LT\r\n2009/07/07 - "
         "19:22 LT\r\n2009/08/06 - 10:55 LT\r\n2009/09/05 - 02:03 LT\r\n2009/10/04 - 16:10 LT\r\n2009/11/03 - 05:14 "
         "LT\r\n"},
    };
    for (const Case& c : cases) {
        open(0, 51, c.zone, 0, noxtest::Serial(2009, 7, 10, 12));
        QStringList titles, texts;
        gui::SetMessageHandler([&](const QString& title, const QString& text, gui::MessageKind kind) {
            titles << title;
            texts << text;
            EXPECT_EQ(kind, gui::MessageKind::Plain);
        });
        QTest::mouseClick(Find<QPushButton>(*window, "cmdNewFull"), Qt::LeftButton);
        gui::SetMessageHandler(nullptr);
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(titles[0], " New and Full Moons");
        EXPECT_EQ(texts[0], c.text) << "zone " << c.zone;
    }
}

TEST_F(MoonDetailsTest, MoonDotInTheDiagramWaxingAndWaning) {
    // First and last quarter: the Moon a quarter turn either side of the Sun,
    // where a mirrored dot would stand 100 pixels away.
    for (double when : {noxtest::Serial(2024, 1, 18, 4), noxtest::Serial(2024, 1, 4, 4)}) {
        open(-0.1278, 51.5074, 0, 0, when);
        astro::State s = session->st;
        astro::CalcJD(s, when);
        astro::SunPosition(s);
        astro::MoonPosition(s);
        const double a = s.MoonLon - s.SunLon + astro::kPi;
        ASSERT_GT(std::fabs(std::sin(a)), 0.9);
        const QImage sem = image("picSEM");
        auto* surface = Find<gui::DrawSurface>(*window, "picSEM");
        const QPointF at = surface->ToPixel(286 + 50 * std::cos(a), 60 - 50 * std::sin(a));
        const QPointF mirrored = surface->ToPixel(286 + 50 * std::cos(a), 60 + 50 * std::sin(a));
        EXPECT_EQ(sem.pixelColor(at.toPoint()), QColor(Qt::white)) << when;
        EXPECT_NE(sem.pixelColor(mirrored.toPoint()), QColor(Qt::white)) << when;
    }
}

}  // namespace
