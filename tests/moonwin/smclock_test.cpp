// The Sun-Moon clock for Rome on a summer evening, at the equator and above
// the Arctic Circle: its texts, the colours of the dial's sectors, the day
// buttons and the main window's date, mode and day offset kept intact.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "astro/observer.h"
#include "gui/drawsurface.h"
#include "moonwin/frmsmclock.h"
#include "tests/common/windowfixture.h"

namespace {

using moonwin::frmSMClock;
using noxtest::Find;

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QColor kCivil(33, 122, 155), kNautical(0, 65, 162), kAstro(0, 26, 66), kDay(17, 202, 255), kNight(0, 0, 0);

// A pixel of the dial at a clock time and radius.
QColor DialPixel(const QImage& img, double hours, double r) {
    const double t = 15 * hours / 57.2957795130824;
    return img.pixelColor(int(std::lround(240 - r * std::sin(t))), int(std::lround(240 + r * std::cos(t))));
}

class SMClockTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(kEnglish); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
    // The main window shows `shown` in selected-date mode (or the present in
    // real-time mode); the clock stands elsewhere.
    void open(double lonDeg, double latDeg, double zone, double dst, double shown, bool realTime = false) {
        folder.copyFromProgram("images/moon/sunmoondial.png");
        session = std::make_unique<noxtest::PinnedSession>(folder.path(), realTime ? shown : kNow, kEnglish);
        astro::SetObserver(session->st, lonDeg, latDeg, zone, dst);
        session->zoneDst = zoneDst;
        session->st.RealTime = realTime;
        session->st.CurDate = realTime ? kNow : shown;
        window = std::make_unique<frmSMClock>(*session);
        window->show();
    }
    QString text(const char* name) { return Find<QLabel>(*window, name)->text(); }
    QImage dial() { return Find<gui::DrawSurface>(*window, "picC")->Image(); }
    void click(int index) {
        QTest::mouseClick(Find<QPushButton>(*window, QStringLiteral("cmdOffset(%1)").arg(index)), Qt::LeftButton);
    }

    std::function<int(double)> zoneDst;  // "Auto" daylight saving, when a test sets it
    const double kNow = noxtest::Serial(2024, 1, 5, 10);
    noxtest::FixtureFolder folder;
    std::unique_ptr<noxtest::PinnedSession> session;
    std::unique_ptr<frmSMClock> window;
};

TEST_F(SMClockTest, TextsOfASummerEveningInRome) {
    open(12.4964, 41.9028, 1, 1, noxtest::Serial(2024, 6, 21, 21));
    EXPECT_EQ(Find<QLabel>(*window, "Label1")->text(), "Sun - Moon Clock");
    EXPECT_EQ(text("labDNT").toStdString(), "Sunrise:     05:34\r\nSunset:      20:49\r\nDay hours:   15:03\r\nNight hours: 08:56");
    EXPECT_EQ(text("labRS").toStdString(),
              "Moonrise:    20:54\r\nMoonset:     04:27\r\nMoon age:    14.50\r\n Moon phase: 176.79\u00B0");
    EXPECT_EQ(text("labTW").toStdString(),
              "Civil Twilight Begin: 05:01\r\nCivil Twilight End: 21:23\r\n\r\nNautical Twilight Begin: 04:17\r\n"
              "Nautical Twilight End: 22:07\r\n\r\nAstronomical Twilight Begin: 03:23\r\nAstronomical Twilight End: "
              "23:00\r\n");
    EXPECT_EQ(Find<QPushButton>(*window, "cmdDate")->text(), "June 21, 2024 (Friday)");
    QStringList captions;
    for (int i = 0; i < 3; ++i) captions << Find<QPushButton>(*window, QStringLiteral("cmdOffset(%1)").arg(i))->text();
    EXPECT_EQ(captions, QStringList({"<<", "Today", ">>"}));
    EXPECT_NE(window->findChild<QWidget*>("MultiClock1"), nullptr);
    EXPECT_EQ(noxtest::PhaseNumberOf(dial().pixelColor(265, 240)), 15);  // age 14.50, north up
}

TEST_F(SMClockTest, TheDayAfterTheSwitchToSummerTimeShowsSummerTimes) {
    // Rome's clocks go forward at 02:00 on 31 March 2024; the main window shows the 30th.
    zoneDst = [](double local) { return local >= noxtest::Serial(2024, 3, 31, 2) ? 1 : 0; };
    open(12.4964, 41.9028, 1, 0, noxtest::Serial(2024, 3, 30, 21));
    click(2);  // >>
    ASSERT_EQ(Find<QPushButton>(*window, "cmdDate")->text(), "March 31, 2024 (Sunday)");
    const QString followed = text("labDNT") + text("labRS") + text("labTW");
    EXPECT_TRUE(followed.startsWith("Sunrise:     06:53\r\n")) << followed.toStdString();  // CEST, as almanacs give it
    EXPECT_FLOAT_EQ(session->st.DSTHours, 0);  // the main window's instant keeps its winter time
    EXPECT_FLOAT_EQ(session->st.TimeZone, 1.0f / 24);
    zoneDst = nullptr;
    open(12.4964, 41.9028, 1, 1, noxtest::Serial(2024, 3, 31, 21));
    EXPECT_EQ(followed, text("labDNT") + text("labRS") + text("labTW"));
    open(12.4964, 41.9028, 1, 0, noxtest::Serial(2024, 3, 31, 21));
    EXPECT_NE(followed, text("labDNT") + text("labRS") + text("labTW"));
}

TEST_F(SMClockTest, SunRingColoursClockwiseFromSunset) {
    open(12.4964, 41.9028, 1, 1, noxtest::Serial(2024, 6, 21, 21));
    const QImage img = dial();
    // Sunset 20:49 .. civil dusk 21:23 .. nautical 22:07 .. astronomical 23:00,
    // night, astronomical dawn 03:23 .. nautical 04:17 .. civil 05:01 .. sunrise 05:34.
    QList<QColor> seen;
    for (double h = 20.85; h < 20.80 + 24; h += 0.005) {
        const QColor c = DialPixel(img, h, 195);
        if (c == QColor(198, 198, 198)) continue;  // ticks
        if (seen.isEmpty() || seen.back() != c) seen << c;
    }
    EXPECT_EQ(seen, QList<QColor>({kCivil, kNautical, kAstro, kNight, kAstro, kNautical, kCivil, kDay}));
    EXPECT_EQ(DialPixel(img, 21.1, 195), kCivil);
    EXPECT_EQ(DialPixel(img, 22.5, 195), kAstro);
    EXPECT_EQ(DialPixel(img, 1.0, 195), kNight);
    EXPECT_EQ(DialPixel(img, 4.6, 195), kNautical);
    EXPECT_EQ(DialPixel(img, 13, 195), kDay);
    // The Moon ring is grey from moonrise 20:53 to moonset 04:26; the time hand is yellow at 21:00.
    EXPECT_EQ(DialPixel(img, 0, 167), QColor(198, 198, 198));
    EXPECT_EQ(DialPixel(img, 12, 167), kNight);
    EXPECT_EQ(DialPixel(img, 21, 220), QColor(255, 255, 0));
}

TEST_F(SMClockTest, MoonEventsOnOtherDatesGetASuffix) {
    open(12.4964, 41.9028, 1, 1, noxtest::Serial(2024, 6, 21, 21));
    astro::State& s = session->st;
    s.MoonRise = 25.2;
    s.MoonSet = 12.0;
    s.MoonTransit = 6.6;
    window->DrawClock(noxtest::Serial(2024, 6, 21, 21));
    EXPECT_TRUE(text("labRS").startsWith("Moonrise:    01:12 +1 day\r\nMoonset:     12:00\r\n"))
        << text("labRS").toStdString();
    EXPECT_EQ(window->riseSuffix(), " +1 day");
    EXPECT_EQ(window->setSuffix(), "");
    EXPECT_EQ(DialPixel(dial(), 1.2, 167), QColor(Qt::white));  // the rise dot at 01:12

    s.MoonRise = -0.5;
    s.MoonSet = 12.3;
    window->DrawClock(noxtest::Serial(2024, 6, 21, 21));
    EXPECT_TRUE(text("labRS").startsWith("Moonrise:    23:30 -1 day\r\nMoonset:     12:18\r\n"));
    EXPECT_EQ(window->riseSuffix(), " -1 day");
}

TEST_F(SMClockTest, EquinoxDayAndNightHours) {
    // At the equator x = 0: ACos(0) = 1.570796 gives 11.999999 day hours,
    // 12:00 to the nearest minute; the night, 23.99 - day = 11.990001 hours,
    // reads 11:59.
    open(0, 0, 0, 0, noxtest::Serial(2024, 3, 20, 12));
    EXPECT_TRUE(text("labDNT").endsWith("\r\nDay hours:   12:00\r\nNight hours: 11:59"))
        << text("labDNT").toStdString();
}

TEST_F(SMClockTest, MidnightSun) {
    open(18.9553, 69.6492, 1, 1, noxtest::Serial(2024, 6, 21, 12));
    EXPECT_EQ(text("labDNT"), "Sunrise:     00:00\r\nSunset:      00:00\r\nDay hours:   24\r\nNight hours: 0");
    EXPECT_EQ(text("labTW"),
              "Civil Twilight Begin: --:--\r\nCivil Twilight End: --:--\r\n\r\nNautical Twilight Begin: --:--\r\n"
              "Nautical Twilight End: --:--\r\n\r\nAstronomical Twilight Begin: --:--\r\nAstronomical Twilight End: "
              "--:--\r\n\r\n");
    const QImage img = dial();
    for (double h : {3.0, 9.0, 15.0, 21.0}) EXPECT_EQ(DialPixel(img, h, 195), kDay) << h;
}

TEST_F(SMClockTest, OpensOnTheMainWindowsDateAndTodayReturnsToThePresent) {
    open(12.4964, 41.9028, 1, 1, noxtest::Serial(2024, 6, 21, 21));
    auto* timer = window->findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());  // selected-date mode
    for (int i = 0; i < 3; ++i) click(2);
    EXPECT_EQ(window->dayOffset(), 3);
    EXPECT_EQ(Find<QPushButton>(*window, "cmdDate")->text(), "June 24, 2024 (Monday)");
    click(0);
    EXPECT_EQ(Find<QPushButton>(*window, "cmdDate")->text(), "June 23, 2024 (Sunday)");
    // "Today" returns to the present.
    click(1);
    EXPECT_EQ(window->dayOffset(), 0);
    EXPECT_EQ(Find<QPushButton>(*window, "cmdDate")->text(), "January 05, 2024 (Friday)");
    click(0);
    EXPECT_EQ(Find<QPushButton>(*window, "cmdDate")->text(), "January 04, 2024 (Thursday)");
    // The shared date, day offset and mode are those of the main window.
    const double shown = noxtest::Serial(2024, 6, 21, 21);
    EXPECT_EQ(session->st.CurDate, shown);
    EXPECT_EQ(session->st.DayOffset, 0);
    EXPECT_FALSE(session->st.RealTime);
    window->close();
    EXPECT_EQ(window->dayOffset(), 0);
    EXPECT_EQ(session->st.CurDate, shown);
    EXPECT_EQ(session->st.DayOffset, 0);
}

TEST_F(SMClockTest, MinuteTimerOnlyInRealTime) {
    open(12.4964, 41.9028, 1, 1, noxtest::Serial(2024, 6, 21, 21), true);
    auto* timer = window->findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 60000);
    window->close();
    EXPECT_FALSE(timer->isActive());
}

}  // namespace
