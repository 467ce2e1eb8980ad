// The Moon calendar and phase simulation, driven through its buttons and keys
// for London at fixed instants.
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "astro/nametables.h"
#include "astro/moondata.h"
#include "astro/observer.h"
#include "gui/drawsurface.h"
#include "gui/message.h"
#include "moonwin/frmmoondata.h"
#include "tests/common/windowfixture.h"

namespace {

using moonwin::frmMoonData;
using noxtest::Find;

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// Calendar icons (50 x 50) that tell their number by colour like the fixture's
// large pictures: lit on the right north up, on the left when turned.
void WriteIcons(const noxtest::FixtureFolder& folder) {
    for (int k = 1; k <= 30; ++k) {
        QImage north(50, 50, QImage::Format_RGB32);
        north.fill(Qt::black);
        QPainter(&north).fillRect(25, 0, 25, 50, noxtest::PhaseColour(k));
        const QString n = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
        folder.writePicture(QStringLiteral("images/moon/phase50_%1.png").arg(n), north);
        folder.writePicture(QStringLiteral("images/moon/phase50_180_%1.png").arg(n), north.mirrored(true, true));
    }
}

struct Messages {
    QStringList titles, texts;
    Messages() {
        gui::SetMessageHandler([this](const QString& title, const QString& text, gui::MessageKind) {
            titles << title;
            texts << text;
        });
    }
    ~Messages() { gui::SetMessageHandler(nullptr); }
};

class MoonDataTest : public ::testing::Test {
protected:
    // London, zone 0, no daylight saving; the clock pinned at `now`.
    void open(double now, bool calendar, double lonDeg = -0.1278, double latDeg = 51.5074) {
        WriteIcons(folder);
        session = std::make_unique<noxtest::PinnedSession>(folder.path(), now, kEnglish);
        astro::FillNameTables(session->st);
        astro::SetObserver(session->st, lonDeg, latDeg, 0, 0);
        session->zoneDst = zoneDst;
        session->st.RealTime = false;
        session->st.CurDate = now;
        session->st.MoonSimMode = calendar;  // the opener sets the opposite of the wanted mode
        window = std::make_unique<frmMoonData>(*session);
        window->show();
    }
    QImage picM() { return Find<gui::DrawSurface>(*window, "picM")->Image(); }
    QString heading() { return Find<QLabel>(*window, "labH")->text(); }
    void click(const char* name) { QTest::mouseClick(Find<QPushButton>(*window, name), Qt::LeftButton); }

    std::function<int(double)> zoneDst;  // "Auto" daylight saving, when a test sets it
    noxtest::FixtureFolder folder;
    std::unique_ptr<noxtest::PinnedSession> session;
    std::unique_ptr<frmMoonData> window;
};

TEST_F(MoonDataTest, CalendarOfAMonthFromASaturday) {
    open(noxtest::Serial(2025, 3, 10, 12), true);
    EXPECT_FALSE(session->st.MoonSimMode);
    EXPECT_EQ(heading(), "March 2025");
    EXPECT_EQ(Find<QPushButton>(*window, "cmdSIM")->text(), "Simulation");
    EXPECT_FALSE(Find<QWidget>(*window, "picPhase")->isVisible());
    EXPECT_FALSE(Find<QWidget>(*window, "labM")->isVisible());
    EXPECT_FALSE(Find<QGroupBox>(*window, "FrameControls")->isVisible());
    EXPECT_TRUE(Find<QPushButton>(*window, "cmdPrev")->isEnabled());

    // Weekday and day, altitude, age, diameter at 00:00 of the day. The
    // altitude is as seen from the place: the geocentric one (-39.5, 36.5,
    // -21.0) less the parallax (the diameter / 0.5450: 1.01, 0.91, 1.02
    // degrees) times cos(altitude).
    EXPECT_EQ(window->cellTexts(1), QStringList({"Sat 1", "-40.3\u00B0", "1.09d", "32.96'"}));
    EXPECT_EQ(window->cellTexts(15), QStringList({"Sat 15", "35.7\u00B0", "15.41d", "29.66'"}));
    EXPECT_EQ(window->cellTexts(31), QStringList({"Mon 31", "-21.9\u00B0", "1.79d", "33.32'"}));
    EXPECT_TRUE(window->cellTexts(32).isEmpty());

    const QImage img = picM();
    const QColor red(255, 0, 0);
    // Six rows: the last row's cells run from Y = 385 to 460, in the columns of Sunday and Monday.
    EXPECT_EQ(img.pixelColor(40, 385), red);
    EXPECT_EQ(img.pixelColor(100, 460), red);
    EXPECT_NE(img.pixelColor(200, 460), red);  // Tuesday of the sixth row is empty
    EXPECT_NE(img.pixelColor(100, 470), red);
    // Day 1 (age 1.09) shows icon 2 in the Saturday column, day 15 (age 15.41) icon 16.
    EXPECT_EQ(noxtest::PhaseNumberOf(img.pixelColor(455 + 12 + 38, 10 + 12 + 25)), 2);
    EXPECT_EQ(noxtest::PhaseNumberOf(img.pixelColor(455 + 12 + 38, 160 + 12 + 25)), 16);
}

TEST_F(MoonDataTest, DaysAfterTheSwitchToSummerTimeAreComputedOnSummerTime) {
    // London's clocks go forward at 01:00 UT on 30 March 2025: midnight of the
    // 31st is 23:00 UT of the 30th, midnight of the 29th still 00:00 UT.
    zoneDst = [](double local) { return local >= noxtest::Serial(2025, 3, 30, 2) ? 1 : 0; };
    open(noxtest::Serial(2025, 3, 10, 12), true);
    auto altitude = [](int day, double dst) {
        astro::State s;
        astro::SetObserver(s, -0.1278, 51.5074, 0, dst);
        return QString::number(astro::MoonOfDay(s, noxtest::Serial(2025, 3, day, 0)).altitudeDeg, 'f', 1) + "\u00B0";
    };
    EXPECT_EQ(window->cellTexts(29)[1], altitude(29, 0));
    EXPECT_EQ(window->cellTexts(31)[1], altitude(31, 1));
    EXPECT_NE(altitude(31, 1), altitude(31, 0));
    EXPECT_EQ(window->cellTexts(1), QStringList({"Sat 1", "-40.3\u00B0", "1.09d", "32.96'"}));
    // The shown instant (10 March) keeps its own winter time.
    EXPECT_FLOAT_EQ(session->st.DSTHours, 0);
    EXPECT_FLOAT_EQ(session->st.TimeZone, 0);
}

TEST_F(MoonDataTest, MonthNavigationByButtonsAndKeys) {
    open(noxtest::Serial(2025, 1, 20, 9), true);
    EXPECT_EQ(heading(), "January 2025");
    click("cmdPrev");
    EXPECT_EQ(heading(), "December 2024");
    click("cmdNext");
    EXPECT_EQ(heading(), "January 2025");
    QTest::keyClick(window.get(), Qt::Key_Left);
    EXPECT_EQ(heading(), "December 2024");
    QTest::keyClick(Find<QPushButton>(*window, "cmdThis"), Qt::Key_Right);  // a button with focus does not take them
    EXPECT_EQ(heading(), "January 2025");
    click("cmdThis");
    EXPECT_EQ(heading(), "January 2025");

    // A leap February: 29 cells.
    click("cmdNext");
    EXPECT_EQ(heading(), "February 2025");
    EXPECT_TRUE(window->cellTexts(29).isEmpty());
    for (int i = 0; i < 12; ++i) click("cmdPrev");
    EXPECT_EQ(heading(), "February 2024");
    EXPECT_EQ(window->cellTexts(29).value(0), "Thu 29");
    EXPECT_TRUE(window->cellTexts(30).isEmpty());
}

TEST_F(MoonDataTest, SouthernObserverGetsTurnedPictures) {
    open(noxtest::Serial(2025, 3, 1, 12), true, 151.2, -33.87);
    const QImage img = picM();
    // Day 1 icon (age 1.09 at 00:00, zone 0: icon 2), lit on the left when turned.
    EXPECT_EQ(noxtest::PhaseNumberOf(img.pixelColor(455 + 12 + 12, 10 + 12 + 25)), 2);
    EXPECT_EQ(noxtest::PhaseNumberOf(img.pixelColor(455 + 12 + 38, 10 + 12 + 25)), 0);
    click("cmdSIM");
    const QImage big = Find<gui::DrawSurface>(*window, "picPhase")->Image();
    EXPECT_EQ(noxtest::PhaseNumberOf(big.pixelColor(25, 50)), 2);
    EXPECT_EQ(noxtest::PhaseNumberOf(big.pixelColor(75, 50)), 0);
}

TEST_F(MoonDataTest, SimulationStepsResetsAndSwitches) {
    open(noxtest::Serial(2025, 3, 1, 15, 30), false);
    EXPECT_TRUE(session->st.MoonSimMode);
    EXPECT_EQ(heading(), "Moon Phases Simulation");
    EXPECT_EQ(Find<QPushButton>(*window, "cmdSIM")->text(), "Calendar");
    EXPECT_FALSE(Find<QPushButton>(*window, "cmdNext")->isEnabled());
    auto* timer = window->findChild<QTimer*>("TimerMoon");
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
    QLabel* labM = Find<QLabel>(*window, "labM");
    EXPECT_EQ(labM->text(),
              "Moon Age: 1.1\r\n2025/03/01 - 00:00 LT\r\nDistance: 362585km\r\nPhase: 13.27\u00B0\r\n"
              "Diameter: 32.96'\r\nMagnitude: -5.3\r\nLongitude: 353.9\u00B0");
    EXPECT_EQ(noxtest::PhaseNumberOf(Find<gui::DrawSurface>(*window, "picPhase")->Image().pixelColor(75, 50)), 2);

    click("cmdFuture");  // one day at once, then one a second
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(window->simStep(), 1);
    EXPECT_EQ(labM->text(),
              "Moon Age: 2.2\r\n2025/03/02 - 00:00 LT\r\nDistance: 361975km\r\nPhase: 27.07\u00B0\r\n"
              "Diameter: 33.01'\r\nMagnitude: -6.6\r\nLongitude: 8.7\u00B0");
    click("cmdPause");
    EXPECT_FALSE(timer->isActive());
    click("cmdPast");
    EXPECT_EQ(window->simStep(), -1);
    EXPECT_EQ(window->simDate(), noxtest::Serial(2025, 3, 1));
    click("cmdPast");
    EXPECT_EQ(window->simDate(), noxtest::Serial(2025, 2, 28));
    click("cmdStop");
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(window->simDate(), noxtest::Serial(2025, 3, 1));
    EXPECT_TRUE(labM->text().startsWith("Moon Age: 1.1\r\n2025/03/01 - 00:00 LT\r\n"));

    // The keys step one day without starting the timer.
    QTest::keyClick(window.get(), Qt::Key_Right);
    EXPECT_EQ(window->simDate(), noxtest::Serial(2025, 3, 2));
    EXPECT_TRUE(labM->text().startsWith("Moon Age: 2.2\r\n"));
    QTest::keyClick(window.get(), Qt::Key_Left);
    EXPECT_EQ(window->simDate(), noxtest::Serial(2025, 3, 1));
    EXPECT_FALSE(timer->isActive());

    click("cmdFuture");
    click("cmdSIM");  // to the calendar: the timer stops
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(session->st.MoonSimMode);
    EXPECT_EQ(heading(), "March 2025");
    EXPECT_FALSE(labM->isVisible());
}

TEST_F(MoonDataTest, HelpTexts) {
    open(noxtest::Serial(2025, 3, 1, 12), false);
    Messages m;
    QTest::mouseClick(Find<QLabel>(*window, "labH"), Qt::LeftButton);
    click("cmdSIM");
    QTest::mouseClick(Find<QLabel>(*window, "labH"), Qt::LeftButton);
    ASSERT_EQ(m.texts.size(), 2);
    EXPECT_EQ(m.titles, QStringList({"Starglass Companion", "Starglass Companion"}));
    EXPECT_EQ(m.texts[0], "Simulates the moon phases in daily intervals at 00:00 local time.   ");
    EXPECT_EQ(m.texts[1],
              "Go to a previous [Prev] or following [Next] month. Tap on [This] to reset to the present month. The "
              "value at the bottom left of each field denotes the moon age, the value at the bottom right the disk "
              "diameter of the moon in minutes of arc. At the top right is the altitude of the moon in degrees. All "
              "values are for 00:00 midnight local time.\r\n\r\nNew Moon: 29.5306 days\r\nFirst Quarter: 7.3826 "
              "days\r\nFull Moon: 14.7653 days\r\nLast Quarter: 22.1479 days");
}

TEST_F(MoonDataTest, CalendarSavedAsPdfAndStateOfNowOnClose) {
    open(noxtest::Serial(2025, 3, 10, 12), true);
    QTemporaryDir dir;
    const QString path = dir.filePath("march.pdf");
    ASSERT_TRUE(window->SaveCalendarPdf(path));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
    EXPECT_GT(pdf.size(), 5000);

    // Closing leaves the shared instant at the present moment again.
    window->close();
    EXPECT_NEAR(session->st.JD, 2460745.0, 1e-6);  // 2025-03-10 12:00 UT
}

}  // namespace
