/*
 * Drives the main window through a pinned session. Each test builds a program folder from
 * fixtures, fixes the clock at one instant, calls Load, and then works the named child controls as
 * a user would. It reads back labels, the shared astro::State, the settings file nox.ini and the
 * pixels of the drawing surfaces. The handler installed in main collects every message the program
 * would show into g_messages, so a test can check how many appeared and what they said. Window
 * keeps the session, its state and the window together, so the state the tests read is the one the
 * window writes.
 */
#include "mainwin/frmmain.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QMouseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QRegularExpression>
#include <QToolButton>
#include <cmath>
#include <QTranslator>
#include <gtest/gtest.h>

#include "astro/angles.h"
#include "astro/format.h"
#include "astro/observer.h"
#include "astro/moon.h"
#include "astro/planets.h"
#include "astro/riseset.h"
#include "astro/sun.h"
#include "astro/time.h"
#include "gui/drawsurface.h"
#include "gui/message.h"
#include "gui/singleinstance.h"
#include "gui/pictures.h"
#include "gui/windowregistry.h"
#include "tests/common/windowfixture.h"
#include "mainwin/citysearch.h"
#include "mainwin/startup.h"

using mainwin::frmMain;

namespace {

// Degrees per radian (180/pi). The state holds angles in radians; tests multiply by this to get
// degrees and divide to go back.
constexpr double kDeg = 57.2957795130824;

// One message the program asked to show. The handler in main appends one per request, and
// Fixture::SetUp empties the list, so each test's counts start at zero.
struct Message {
    QString title, text;
};
std::vector<Message> g_messages;

using ProgramFolder = noxtest::FixtureFolder;
using noxtest::Serial;

// A window pinned to a fixed local instant.
struct Window {
    // Members are built in declaration order: the session first, then st bound to its state, then
    // the window, which is given that same session.
    noxtest::PinnedSession session;
    astro::State& st;
    frmMain w;
    Window(const QString& folder, double serial) : session(folder, serial), st(session.st), w(session) {
        // This is set in the constructor, so it is in place before any test calls Load.
        session.systemZoneId = "Europe/Rome";  // the computer's zone: a first start takes the fixture's Rome
    }
    template <class T>
    T* find(const char* name) {
        // Looks up a child by object name, such as "cmdObject(4)"; indexed controls carry the
        // index in the name.
        return noxtest::Find<T>(w, QString::fromLatin1(name));
    }
    // Text of the label with this object name.
    QString text(const char* name) { return find<QLabel>(name)->text(); }
};

QString ToQString(const std::string& s) { return QString::fromStdString(s); }

QImage shown(gui::DrawSurface* s) { return s->Image(); }

// Exact match on red, green and blue only. Drawn marks are recognised by pure colours: yellow for
// the Sun, green for the meridian, white for bodies and moons, and blue for the field edge.
bool isColour(QColor c, int r, int g, int b) { return c.red() == r && c.green() == g && c.blue() == b; }

struct Fixture : ::testing::Test {
    // Runs before each test. It clears collected messages and sets US English, so dates read
    // 3/20/2024 and numbers 403,219. LocaleMarksAreUsed sets German after this.
    void SetUp() override {
        g_messages.clear();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
};

using Startup = Fixture;
using Panels = Fixture;
using Dates = Fixture;
using Settings = Fixture;
using Pixels = Fixture;

}  // namespace

// A first start with no nox.ini. The computer's zone is Europe/Rome, so the fixture's Rome, row 0,
// is chosen.
TEST_F(Startup, WithoutSettingsThePlaceOfTheComputersZoneIsChosen) {
    ProgramFolder folder;
    Window win(folder.path(), Serial(2024, 3, 20, 22, 0));
    ASSERT_TRUE(win.w.Load());
    EXPECT_TRUE(g_messages.empty());
    EXPECT_EQ(win.find<QComboBox>("cmbLocation")->currentIndex(), 0);
    EXPECT_EQ(win.find<QComboBox>("cmbLocation")->currentText(), "Rome, Italy");
    EXPECT_EQ(win.find<QComboBox>("cmbLocation")->itemText(3), "New York, Manhattan, USA");
    EXPECT_EQ(win.find<QComboBox>("cmbDST")->currentText(), "Auto");  // the fixture knows no zones: none in effect
    // The time zone is kept as a fraction of a day: Rome's one hour east is 1/24.
    EXPECT_FLOAT_EQ(win.st.TimeZone, 1.0f / 24);
    EXPECT_NEAR(win.st.ObsLat * kDeg, 41.9028, 1e-9);
    EXPECT_EQ(win.st.ViewRotation, 0);
    EXPECT_FLOAT_EQ(win.st.ObsElev, 50);
    EXPECT_TRUE(win.st.RealTime);
    // In real time the current date is the pinned local instant itself.
    EXPECT_EQ(win.st.CurDate, Serial(2024, 3, 20, 22, 0));
    EXPECT_EQ(win.find<QPushButton>("cmdRealTime")->text(), "Realtime");
    EXPECT_FALSE(win.find<QDateTimeEdit>("DatePK")->isEnabled());
    EXPECT_FALSE(win.find<QTimer>("Timer1")->isActive());
    // The timer ticks every 5000 ms but is not running yet. ToolPanelSlidesUpAndDownAgain shows
    // that activating the window starts it.
    EXPECT_EQ(win.find<QTimer>("Timer1")->interval(), 5000);
    // The deep-sky list is filled from the name table.
    QComboBox* deep = win.find<QComboBox>("cmbDeepSky");
    ASSERT_EQ(deep->count(), 5);
    EXPECT_EQ(deep->itemText(3), "Great Orion Nebula");
    // Each scroll range is the difference between the chart's extent and the visible part: 1276 -
    // 367 = 909 across and 496 - 262 = 234 down.
    EXPECT_EQ(win.find<QScrollBar>("HScroll1")->maximum(), 1276 - 367);
    EXPECT_EQ(win.find<QScrollBar>("VScroll1")->maximum(), 496 - 262);
    // Every named control is there.
    for (const char* name :
         {"Picture1",  "picEarthMap", "cmdMenu",      "Frame2",       "PicA",           "picB",
          "cmdcenter", "Frame3",      "labRAZ",       "picFOV",       "cmdNOX",         "picHorizon",
          "labElev",   "picSelected", "Frame1",       "labRise",      "labSet",         "labTransit",
          "cmdSRS",    "cmdMRS",      "labMag",       "labAlt",       "labAzm",         "LabEphem",
          "labSRS",    "labAge",      "cmdObject(0)", "cmdObject(5)", "cmdSelected(0)", "cmdSelected(8)"})
        EXPECT_NE(win.w.findChild<QWidget*>(name), nullptr) << name;
    // The clock is also a public member, so tests reach its properties without a lookup.
    EXPECT_EQ(win.w.MultiClock1->objectName(), "MultiClock1");
}

// Typing "york" narrows the completer's model to one row. Return selects list row 3 and moves the
// observer to that city's longitude.
TEST_F(Startup, CityListIsSearchedByTyping) {
    ProgramFolder folder;
    Window win(folder.path(), Serial(2024, 3, 20, 22, 0));
    ASSERT_TRUE(win.w.Load());
    auto* cities = win.find<QComboBox>("cmbLocation");
    cities->lineEdit()->selectAll();
    QTest::keyClicks(cities->lineEdit(), "york");
    const QAbstractItemModel* offered = cities->completer()->model();
    ASSERT_EQ(offered->rowCount(), 1);
    EXPECT_EQ(offered->index(0, 0).data().toString(), "New York, Manhattan, USA");
    QTest::keyClick(cities->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(cities->currentIndex(), 3);
    EXPECT_EQ(cities->currentText(), "New York, Manhattan, USA");
    // West longitudes are negative: -74.006 degrees for New York.
    EXPECT_NEAR(win.st.ObsLon * kDeg, -74.006, 1e-9);

    // Text that names no city gives way to the chosen one.
    cities->lineEdit()->selectAll();
    QTest::keyClicks(cities->lineEdit(), "atlantis");
    // editingFinished is emitted directly, as QLineEdit does on Return or on losing focus. Text
    // that names no city is dropped, and the field shows the chosen city again.
    emit cities->lineEdit()->editingFinished();
    EXPECT_EQ(cities->currentIndex(), 3);
    EXPECT_EQ(cities->currentText(), "New York, Manhattan, USA");
}

TEST_F(Startup, CityDatabaseMissingOrMalformedEndsWithTheMessage) {
    {
        QTemporaryDir empty;
        Window win(empty.path(), Serial(2024, 1, 1));
        EXPECT_FALSE(win.w.Load());
        ASSERT_EQ(g_messages.size(), 1u);
        EXPECT_EQ(g_messages[0].title, "Starglass Companion");
        EXPECT_EQ(g_messages[0].text, "City database corrupt or not found. Can't start the program without it.");
    }
    g_messages.clear();
    ProgramFolder bad("citylist-bad.txt");
    Window win(bad.path(), Serial(2024, 1, 1));
    EXPECT_FALSE(win.w.Load());
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_TRUE(g_messages[0].text.startsWith("City database corrupt or not found."));
    EXPECT_TRUE(g_messages[0].text.contains("line 3")) << g_messages[0].text.toStdString();
}

// Two locks on the same path. The first is taken silently and the run may go on (true). The second
// is refused (false) with one message.
TEST_F(Startup, SecondInstanceIsRefusedWithTheMessage) {
    QTemporaryDir dir;
    gui::SingleInstance first(dir.filePath("nox.ini.lock")), second(dir.filePath("nox.ini.lock"));
    EXPECT_TRUE(mainwin::RefuseSecondInstance(first));
    EXPECT_TRUE(g_messages.empty());
    EXPECT_FALSE(mainwin::RefuseSecondInstance(second));
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0].title, "Starglass Companion");
    EXPECT_EQ(g_messages[0].text, "An instance is this program is already running.");
}

// All values below come from one pinned instant, so the expected texts are exact to the printed
// digit.
TEST_F(Panels, ShowTheValuesOfOneInstantForTheMoonAPlanetAndM42) {
    // Rome, 20 March 2024 22:00 CET (21:00 UT). The positions agree with
    // libnova's (J2000, precessed by hand to the date) to the printed digit:
    // the Moon 09h06.6m +21 28' at 403,215 km, Jupiter 02h51.3m +15 32' at
    // 5.6659 AU, sunrise 06:10 and sunset 18:20 at a = 0.
    ProgramFolder folder;
    Window win(folder.path(), Serial(2024, 3, 20, 22, 0));
    ASSERT_TRUE(win.w.Load());
    EXPECT_EQ(win.text("labSRS"), "Sunrise: 06:12 | 12:18 | Sunset: 18:23");
    // The age is shown to five decimals, with the locale's decimal mark.
    EXPECT_EQ(win.text("labAge"), "Moon age: 10.83190 Days");
    EXPECT_EQ(win.text("labRise"), "13:37");
    EXPECT_EQ(win.text("labSet"), "04:22");
    // The meridian crossing: LST = RA at 20:20 UT (GMST at 0h 11.868 h, Rome
    // 0.833 h east, the Moon's RA growing 2.2 min an hour); the midpoint rule gave 21:15.
    EXPECT_EQ(win.text("labTransit"), "21:20");
    EXPECT_EQ(win.find<QLabel>("labRise")->toolTip(), "Azimuth of rise: 58.6\u00B0");
    // The lines are joined by CR LF, and the distance uses the US thousands separator.
    EXPECT_EQ(win.text("LabEphem"),
              "RA: 09h06.7m  Dec: +21\u00B027'\r\nDistance: 403,219 km  Size: 29.6'\r\n"
              "Phase: 132.0\u00B0  Magnitude: -11.5\r\nLight time: 00:00:01.3");
    // As seen from Rome: 68.0 less the parallax 0.906 (403,219 km) x cos 68.
    EXPECT_EQ(win.text("labAlt"), "67.7");
    EXPECT_EQ(win.text("labAzm"), "204.7");
    // labMag holds the highest altitude of the day, the rule the Culmination test pins. For
    // Jupiter below, 90 - 41.90 + 15.53 gives 63.6.
    EXPECT_EQ(win.text("labMag"), "69.6");  // 90 - 41.9028 + 21.45
    // Each click on the field button switches between 1.5 and 0.75 degrees. The width in km halves
    // with it, from 10,556 to 5,278. The second click restores 1.5 degrees before Jupiter is
    // chosen.
    EXPECT_EQ(win.find<QPushButton>("cmdNOX")->text(), "Field: 1.5\u00B0 = 10,556 km");
    QTest::mouseClick(win.find<QPushButton>("cmdNOX"), Qt::LeftButton);
    EXPECT_EQ(win.find<QPushButton>("cmdNOX")->text(), "Field: 0.75\u00B0 = 5,278 km");
    QTest::mouseClick(win.find<QPushButton>("cmdNOX"), Qt::LeftButton);

    // Jupiter.
    QTest::mouseClick(win.find<QToolButton>("cmdObject(4)"), Qt::LeftButton);
    // The body buttons are indexed, and SelectedObject takes the same index: 4 for Jupiter.
    EXPECT_EQ(win.st.SelectedObject, 4);
    EXPECT_EQ(win.text("LabEphem"),
              "RA: 02h51.4m  Dec: +15\u00B032'\r\nDistance: 5.66709 AU  Size: 34.7\"\r\n"
              "Phase: 8.0\u00B0  Magnitude: -2.1\r\nLight time: 00:47:07.9");
    EXPECT_EQ(win.text("labRise"), "08:02");
    EXPECT_EQ(win.text("labTransit"), "15:06");  // 15:05:34, to the nearest minute
    EXPECT_EQ(win.text("labSet"), "22:09");
    EXPECT_EQ(win.find<QLabel>("labRise")->toolTip(), "Azimuth of rise: 68.9\u00B0");
    EXPECT_EQ(win.text("labMag"), "63.6");
    // The same 1.5 degrees spans far more at Jupiter's 5.667 AU than at the Moon's 403,219 km.
    EXPECT_EQ(win.find<QPushButton>("cmdNOX")->text(), "Field: 1.5\u00B0 = 22,194,930 km");

    // M42 from the deep-sky list; switching the field returns to Jupiter.
    QComboBox* deep = win.find<QComboBox>("cmbDeepSky");
    deep->setCurrentIndex(3);
    // activated is emitted by hand because setCurrentIndex does not emit it, unlike a pick by the
    // user.
    emit deep->activated(3);
    EXPECT_TRUE(win.w.DeepSkyMode);
    EXPECT_EQ(win.text("LabEphem"),
              "M42 Great Orion Nebula\r\nRA: 05h35m15s  Dec: -05\u00B023'24\"\r\nDistance: 1350 ly  Size: 75'\r\n"
              "Magnitude: 4");
    // For deep-sky objects the width of the field is given in light years: 35.34 ly at 1350 ly.
    EXPECT_EQ(win.find<QPushButton>("cmdNOX")->text(), "Field: 1.5\u00B0 = 35.34 ly");
    // The field button also ends deep-sky mode. Jupiter becomes the object again, and the field
    // still switches, to 0.75 degrees.
    QTest::mouseClick(win.find<QPushButton>("cmdNOX"), Qt::LeftButton);
    EXPECT_FALSE(win.w.DeepSkyMode);
    EXPECT_EQ(win.st.SelectedObject, 4);
    EXPECT_FLOAT_EQ(win.w.FovDeg, 0.75f);
}

// Altitude at the meridian crossing, from latitude and declination in degrees. 35 and 20 give 90 -
// 35 + 20 = 75. At -35 the same star culminates at 90 - 55 = 35. 35 and 60 give 115, a value past
// the zenith that is not folded back below 90. 0 and 10 give 80.
TEST(Culmination, FollowsTheLatitudeRule) {
    struct Case {
        double lat, dec, want;
    };
    for (auto c : {Case{35, 20, 75.0}, Case{-35, 20, 35.0}, Case{35, 60, 115.0}, Case{0, 10, 80.0}})
        EXPECT_DOUBLE_EQ(astro::CulminationAltitude(c.lat, c.dec), c.want) << c.lat << " " << c.dec;
}

// In the German locale the age takes a decimal comma and the km figure a dot between thousands.
TEST_F(Panels, LocaleMarksAreUsed) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ProgramFolder folder;
    Window win(folder.path(), Serial(2024, 3, 20, 22, 0));
    ASSERT_TRUE(win.w.Load());
    EXPECT_TRUE(win.text("labAge").contains(QRegularExpression("^Moon age: \\d+,\\d{5} Days$")))
        << win.text("labAge").toStdString();
    EXPECT_TRUE(win.find<QPushButton>("cmdNOX")->text().contains(QRegularExpression("= \\d{1,3}\\.\\d{3} km$")));
}

TEST_F(Dates, SelectedDateModeAndTheYearLimits) {
    ProgramFolder folder;
    Window win(folder.path(), Serial(2024, 3, 20, 22, 0));
    ASSERT_TRUE(win.w.Load());
    auto* pk = win.find<QDateTimeEdit>("DatePK");
    auto* mode = win.find<QPushButton>("cmdRealTime");

    // The first click switches to selected-date mode: the picker becomes editable, and the timer
    // stays stopped.
    QTest::mouseClick(mode, Qt::LeftButton);
    EXPECT_FALSE(win.st.RealTime);
    EXPECT_EQ(mode->text(), "Selected Date");
    EXPECT_TRUE(pk->isEnabled());
    EXPECT_FALSE(win.find<QTimer>("Timer1")->isActive());

    // 31 December 2100 is still inside the limits: no message, and the current date follows the
    // picker.
    pk->setDateTime(QDateTime(QDate(2100, 12, 31), QTime(20, 0), Qt::UTC));
    EXPECT_TRUE(g_messages.empty());
    EXPECT_DOUBLE_EQ(win.st.CurDate, Serial(2100, 12, 31, 20, 0));
    const QString age = win.text("labAge");

    // 2101 is refused with a single message. Both the current date and the age label keep their
    // 2100 values.
    pk->setDateTime(QDateTime(QDate(2101, 1, 1), QTime(20, 0), Qt::UTC));
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0].title, "Starglass Companion");
    EXPECT_EQ(g_messages[0].text, "For best accuracy please select a year between 1900 and 2100.");
    EXPECT_DOUBLE_EQ(win.st.CurDate, Serial(2100, 12, 31, 20, 0));
    EXPECT_EQ(win.text("labAge"), age);

    // Back in real time the timer runs again and the date returns to the pinned present.
    QTest::mouseClick(mode, Qt::LeftButton);
    EXPECT_TRUE(win.st.RealTime);
    EXPECT_EQ(mode->text(), "Realtime");
    EXPECT_FALSE(pk->isEnabled());
    EXPECT_TRUE(win.find<QTimer>("Timer1")->isActive());
    EXPECT_DOUBLE_EQ(win.st.CurDate, Serial(2024, 3, 20, 22, 0));
}

// Settings made in one window must come back in a second window built on the same folder.
TEST_F(Settings, RoundTripIncludingTheLastDate) {
    ProgramFolder folder;
    const QDateTime picked(QDate(1987, 7, 14), QTime(3, 25, 30), Qt::UTC);
    {
        Window win(folder.path(), Serial(2024, 3, 20, 22, 0));
        ASSERT_TRUE(win.w.Load());
        // Row 1 is Sydney, as in the phase test's cases. A southern city turns the view by 180
        // degrees, and with summer time its +10 hours becomes +11, kept as 11/24 of a day. The
        // clock gets hours, with the longitude's sign reversed.
        win.find<QComboBox>("cmbLocation")->setCurrentIndex(1);
        win.find<QComboBox>("cmbDST")->setCurrentIndex(1);
        EXPECT_EQ(win.st.ViewRotation, 180);
        EXPECT_FLOAT_EQ(win.st.TimeZone, 11.0f / 24);
        EXPECT_FLOAT_EQ(win.w.MultiClock1->property("ZoneTime").toFloat(), 11.0f);
        EXPECT_NEAR(win.w.MultiClock1->property("Longitude").toFloat(), -151.2093f, 1e-4);
#ifdef NOX_HAVE_HORADIAL
        EXPECT_STREQ(win.w.MultiClock1->metaObject()->className(), "MultiClock");
#endif
        win.find<QDateTimeEdit>("DatePK")->setDateTime(picked);
        // Closing the window writes nox.ini.
        win.w.close();
    }
    QFile ini(QDir(folder.path()).filePath("nox.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(ini.readAll());
    // Sections and keys are written with CR LF line ends. DST=1 is the manual choice made above.
    EXPECT_TRUE(text.contains("[Location]\r\nCity=1\r\nDST=1\r\n")) << text.toStdString();
    // Last is the date serial printed with 15 significant digits; the 30 seconds add 30/86400 of a
    // day.
    EXPECT_TRUE(
        text.contains("[Settime]\r\nLast=" + QString::number(Serial(1987, 7, 14, 3, 25) + 30 / 86400.0, 'g', 15)));

    Window again(folder.path(), Serial(2024, 3, 20, 22, 0));
    ASSERT_TRUE(again.w.Load());
    EXPECT_EQ(again.find<QComboBox>("cmbLocation")->currentIndex(), 1);
    EXPECT_EQ(again.find<QComboBox>("cmbDST")->currentIndex(), 1);
    EXPECT_FLOAT_EQ(again.st.TimeZone, 11.0f / 24);
    EXPECT_TRUE(again.st.RealTime);  // a run always starts live
    // The stored date is the one selected-date mode takes.
    QTest::mouseClick(again.find<QPushButton>("cmdRealTime"), Qt::LeftButton);
    // The picker in selected-date mode returns exactly the instant picked in the first window.
    EXPECT_EQ(again.find<QDateTimeEdit>("DatePK")->dateTime(), picked);
}

// City 99 and DST 7 lie outside their lists and fall back to index 0. "garbage" is no date, so the
// picker shows the pinned present.
TEST_F(Settings, StoredIndexesOutsideTheListFallBackToTheFirst) {
    ProgramFolder folder;
    QFile ini(QDir(folder.path()).filePath("nox.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Location]\r\nCity=99\r\nDST=7\r\n[Settime]\r\nLast=garbage\r\n");
    ini.close();
    Window win(folder.path(), Serial(2024, 3, 20, 22, 0));
    ASSERT_TRUE(win.w.Load());
    EXPECT_EQ(win.find<QComboBox>("cmbLocation")->currentIndex(), 0);
    EXPECT_EQ(win.find<QComboBox>("cmbDST")->currentIndex(), 0);
    EXPECT_EQ(win.find<QDateTimeEdit>("DatePK")->dateTime(), QDateTime(QDate(2024, 3, 20), QTime(22, 0), Qt::UTC));
}

TEST_F(Pixels, SunOnThePanoramaAndTheSubSolarPointOnTheMap) {
    ProgramFolder folder;
    // Greenwich, 12:00 UT at the March equinox: the Sun due south, about 38.5
    // degrees up, and over the Gulf of Guinea.
    Window win(folder.path(), Serial(2024, 3, 20, 12, 0));
    ASSERT_TRUE(win.w.Load());
    // In this test row 2 is Greenwich, as the comment above it says.
    win.find<QComboBox>("cmbLocation")->setCurrentIndex(2);

    auto* pano = win.find<gui::DrawSurface>("picHorizon");
    // The state holds the Sun's azimuth and altitude in radians; ToPixel takes degrees.
    const QPointF sun = pano->ToPixel(astro::Rev360(win.st.SunAzm * kDeg), win.st.SunAlt * kDeg);
    EXPECT_NEAR(sun.x(), 325.5, 8);  // the middle: azimuth 180
    // The panorama's altitude scale is linear, with 0 degrees at y = 180 and 90 at the top, so
    // 38.5 degrees is near y = 103.
    EXPECT_NEAR(sun.y(), 180 * (1 - 38.5 / 90), 6);
    EXPECT_TRUE(isColour(shown(pano).pixelColor(sun.toPoint()), 255, 255, 0));
    // The label follows the sign of the object's altitude.
    EXPECT_EQ(win.text("labElev"), win.st.Alt >= 0 ? "above horizon" : "below horizon");

    // Centre of the yellow disc on the Earth map.
    const QImage map = shown(win.find<gui::DrawSurface>("picEarthMap"));
    // The mean position of all pure-yellow pixels gives the disc's centre. Adding 0.5 moves to the
    // middle of a pixel before ToUser turns the point into longitude and latitude.
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x)
            if (isColour(map.pixelColor(x, y), 255, 255, 0)) sx += x, sy += y, ++n;
    // More than 20 pixels are needed, so a stray yellow pixel cannot pass for the disc.
    ASSERT_GT(n, 20);
    const QPointF lonLat = win.find<gui::DrawSurface>("picEarthMap")->ToUser({sx / n + 0.5, sy / n + 0.5});
    // At noon UT on the equinox the Sun stands over 0 E, 0 N.
    EXPECT_NEAR(lonLat.x(), 0, 3);
    EXPECT_NEAR(lonLat.y(), 0, 2);
}

TEST_F(Pixels, MeridianOnTheChartAndTheChartCentredOnTheObject) {
    ProgramFolder folder;
    Window win(folder.path(), Serial(2024, 3, 20, 22, 0));
    ASSERT_TRUE(win.w.Load());
    auto* chart = win.find<gui::DrawSurface>("picB");
    const QImage img = shown(chart);
    // The meridian is found on the middle row: the first pure-green pixel there, mapped back, must
    // be LST in degrees within half a degree.
    const int y = img.height() / 2;
    std::vector<int> green;
    for (int x = 0; x < img.width(); ++x)
        if (isColour(img.pixelColor(x, y), 0, 255, 0)) green.push_back(x);
    ASSERT_FALSE(green.empty());
    EXPECT_NEAR(chart->ToUser({green[0] + 0.5, double(y)}).x(), win.st.LST * kDeg, 0.5);
    // The object (the Moon) lies inside the viewport after the selection.
    const QPointF moon = chart->ToPixel(win.st.RA * kDeg, win.st.Dec * kDeg);
    const int hs = win.find<QScrollBar>("HScroll1")->value();
    // 117 is half the vertical range of 234, so the chart is centred in height.
    EXPECT_EQ(win.find<QScrollBar>("VScroll1")->value(), 117);
    // The chart is moved left by the scroll value, so the Moon's x less that value must fall
    // inside the 367-pixel view.
    EXPECT_EQ(chart->x(), -hs);
    EXPECT_GT(moon.x() - hs, 0);
    EXPECT_LT(moon.x() - hs, 367);
}

TEST_F(Pixels, ChartCentringClampsAtTheEdges) {
    ProgramFolder folder;
    Window win(folder.path(), Serial(2024, 3, 20, 22, 0));
    ASSERT_TRUE(win.w.Load());
    auto* hs = win.find<QScrollBar>("HScroll1");
    // RA 0 scrolls to the far end and RA 360 to the start; both requests land exactly on the
    // clamped limits.
    win.w.CentreChartOn(0);
    EXPECT_EQ(hs->value(), hs->maximum());
    win.w.CentreChartOn(360);
    EXPECT_EQ(hs->value(), 0);
}

TEST_F(Pixels, JupiterDiscHasItsApparentRadiusInTheField) {
    ProgramFolder folder;
    Window win(folder.path(), Serial(2024, 12, 7, 22, 0));  // Jupiter at opposition, about 48"
    ASSERT_TRUE(win.w.Load());
    // Jupiter is about 48" across in a field of 2700", so the disc spans some pixels.
    QTest::mouseClick(win.find<QPushButton>("cmdNOX"), Qt::LeftButton);  // 0.75 degrees: 2700"
    QTest::mouseClick(win.find<QToolButton>("cmdObject(4)"), Qt::LeftButton);
    auto* fov = win.find<gui::DrawSurface>("picFOV");
    const QImage img = shown(fov);
    // The field's user units are arcseconds, so (1350, 1350) is the centre of a field 2700" wide.
    const QPoint c = fov->ToPixel(1350, 1350).toPoint();
    // Walks up and down from the centre while the pixels stay white; the run gives the disc's
    // height in pixels.
    int top = c.y(), bottom = c.y();
    while (top > 0 && isColour(img.pixelColor(c.x(), top - 1), 255, 255, 255)) --top;
    while (bottom < img.height() - 1 && isColour(img.pixelColor(c.x(), bottom + 1), 255, 255, 255)) ++bottom;
    // The expected radius in pixels: half the diameter plus 20 arcseconds, times the widget's
    // pixels per arcsecond. For 48" that is 44 * width / 2700.
    const double radiusPx = (win.st.Diameter / 2 + 20) * fov->width() / 2700.0;
    EXPECT_GT(win.st.Diameter, 40);
    EXPECT_NEAR((bottom - top + 1) / 2.0, radiusPx, 1.0);
    // The four moons: white points outside the disc, within the widest elongation.
    int moons = 0;
    // Every white pixel more than 2 pixels beyond the disc counts as a moon, and each must lie
    // within 27 diameters of the centre.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (isColour(img.pixelColor(x, y), 255, 255, 255) && std::hypot(x - c.x(), y - c.y()) > radiusPx + 2) {
                ++moons;
                EXPECT_LT(std::hypot(x - c.x(), y - c.y()), 27 * win.st.Diameter * fov->width() / 2700.0);
            }
    // At least one and at most four such pixels: each moon is a single point, and some may be
    // hidden in front of or behind the disc.
    EXPECT_GE(moons, 1);
    EXPECT_LE(moons, 4);
}

TEST_F(Pixels, MoonPhasePictureIsTurnedForNorthernObservers) {
    struct Case {
        int city;
        bool litOnLeft;
    };
    for (auto c : {Case{0, true}, Case{1, false}}) {  // Rome, Sydney
        ProgramFolder folder;
        Window win(folder.path(), Serial(2024, 3, 20, 22, 0));
        ASSERT_TRUE(win.w.Load());
        win.find<QComboBox>("cmbLocation")->setCurrentIndex(c.city);
        auto* fov = win.find<gui::DrawSurface>("picFOV");
        const QImage img = shown(fov);
        // At the start the field is 1.5 degrees, 5400 arcseconds, so the centre is at (2700,
        // 2700).
        const QPointF centre = fov->ToPixel(2700, 2700);
        // The Moon's radius in pixels, which must be over 30 so the samples below fall well inside
        // the disc.
        const double r = win.st.Diameter / 2 * fov->width() / 5400.0;
        ASSERT_GT(r, 30);
        // Samples halfway between the centre and the limb on each side. In Rome the lit half is on
        // the left; in Sydney the picture is turned and the lit half is on the right.
        const QColor left = img.pixelColor(int(centre.x() - r / 2), int(centre.y()));
        const QColor right = img.pixelColor(int(centre.x() + r / 2), int(centre.y()));
        EXPECT_EQ(left.lightness() > 128, c.litOnLeft) << c.city;
        EXPECT_EQ(right.lightness() > 128, !c.litOnLeft) << c.city;
        // The blue edge of the field.
        int blue = 0;
        // The blue edge must show within the first three columns of the middle row.
        for (int x = 0; x < 3; ++x) blue += isColour(img.pixelColor(x, int(centre.y())), 0, 0, 255);
        EXPECT_GE(blue, 1);
    }
}

TEST_F(Pixels, ToolPanelSlidesUpAndDownAgain) {
    ProgramFolder folder;
    Window win(folder.path(), Serial(2024, 3, 20, 22, 0));
    ASSERT_TRUE(win.w.Load());
    auto* panel = win.find<QGroupBox>("Frame2");
    // At rest the panel's top is at 527.
    EXPECT_EQ(panel->y(), 527);
    // Each slide starts from its fixed edge: up from 540 under the button, down from 190.
    QTest::mouseClick(win.find<QPushButton>("cmdMenu"), Qt::LeftButton);
    // A click first sets the panel to 540, then it slides up by 358 to 182 within three seconds.
    EXPECT_EQ(panel->y(), 540);
    QTRY_COMPARE_WITH_TIMEOUT(panel->y(), 540 - 358, 3000);
    QTest::mouseClick(win.find<QPushButton>("cmdMenu"), Qt::LeftButton);
    // The next click starts from 190 and slides down by 358 to 548.
    EXPECT_EQ(panel->y(), 190);
    QTRY_COMPARE_WITH_TIMEOUT(panel->y(), 190 + 358, 3000);

    // Escape does the same.
    win.w.show();
    win.w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win.w));
    QTest::keyClick(&win.w, Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(panel->y(), 540 - 358, 3000);
    QTest::keyClick(&win.w, Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(panel->y(), 190 + 358, 3000);
    EXPECT_TRUE(win.find<QTimer>("Timer1")->isActive());  // activation starts it in real time
    win.w.hide();
}

TEST_F(Panels, ChartReadOutFollowsThePointerOnlyAfterARightClick) {
    ProgramFolder folder;
    Window win(folder.path(), Serial(2024, 3, 20, 22, 0));
    ASSERT_TRUE(win.w.Load());
    auto* chart = win.find<gui::DrawSurface>("picB");
    auto* frame = win.find<QFrame>("Frame3");
    // RA 83.82 and Dec -5.39 degrees, M42's place from the deep-sky list: 5h35.3m and -5 degrees
    // 23'.
    const QPoint at = chart->ToPixel(83.82, -5.39).toPoint();
    QTest::mouseMove(chart, at);
    // Moving the pointer alone shows no read-out.
    EXPECT_FALSE(frame->isVisibleTo(&win.w));
    EXPECT_TRUE(win.text("labRAZ").isEmpty());

    // A right click turns the read-out on.
    QTest::mousePress(chart, Qt::RightButton, {}, at);
    QTest::mouseRelease(chart, Qt::RightButton, {}, at);
    EXPECT_TRUE(frame->isVisibleTo(&win.w));
    // The move is sent at the exact subpixel position, so the RA and Dec read to the tenth of a
    // minute.
    const QPointF exact = chart->ToPixel(83.82, -5.39);
    QMouseEvent move(QEvent::MouseMove, exact, chart->mapToGlobal(exact), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chart, &move);
    const QString text = win.text("labRAZ");
    EXPECT_TRUE(text.startsWith("RA: 05h35.3m   Dec: -05\u00B023'      Azimuth: ")) << text.toStdString();
    EXPECT_TRUE(text.contains("\r\nEcliptical Longitude: ")) << text.toStdString();

    // A second right press turns the read-out off again.
    QTest::mousePress(chart, Qt::RightButton, {}, at);
    EXPECT_FALSE(frame->isVisibleTo(&win.w));
}

TEST_F(Panels, RiseSetTablesHave26DaysAndLeaveNoDayOffset) {
    ProgramFolder folder;
    Window win(folder.path(), Serial(2024, 3, 20, 22, 0));
    ASSERT_TRUE(win.w.Load());
    g_messages.clear();
    QTest::mouseClick(win.find<QPushButton>("cmdSRS"), Qt::LeftButton);
    QTest::mouseClick(win.find<QPushButton>("cmdMRS"), Qt::LeftButton);
    // Each button shows its table as one message, so two buttons give two messages.
    ASSERT_EQ(g_messages.size(), 2u);
    EXPECT_EQ(g_messages[0].title, "Sun Rise and Set Times");
    EXPECT_EQ(g_messages[1].title, "Moon Rise and Set Times");
    for (const Message& m : g_messages) {
        const QStringList lines = m.text.split("\r\n", Qt::SkipEmptyParts);
        // Each table has 26 days, from the day before the current one, 19 March, to 13 April.
        ASSERT_EQ(lines.size(), 26);
        EXPECT_TRUE(lines[0].startsWith("2024/03/19  Rise: ")) << lines[0].toStdString();
        EXPECT_TRUE(lines[25].startsWith("2024/04/13  Rise: ")) << lines[25].toStdString();
        EXPECT_TRUE(lines[1].contains("  Set: "));
    }
    // Building the tables leaves DayOffset at 0, so the panels still show the current day.
    EXPECT_EQ(win.st.DayOffset, 0);

    // The Sun's table and panel agree on the day shown.
    astro::State ref = win.st;
    ref.DayOffset = 0;
    const QString rise = ToQString(astro::SunRiseSet(ref, -1, 1));
    EXPECT_TRUE(g_messages[0].text.split("\r\n")[1].startsWith("2024/03/20  Rise: " + rise + "  Set: "));
}

TEST_F(Panels, SunEphemerisOnAClickOnTheSunLine) {
    ProgramFolder folder;
    const double when = Serial(2024, 3, 20, 12, 0);
    Window win(folder.path(), when);
    ASSERT_TRUE(win.w.Load());
    g_messages.clear();
    // A click on the sun line shows one message.
    QTest::mouseClick(win.find<QLabel>("labSRS"), Qt::LeftButton);
    ASSERT_EQ(g_messages.size(), 1u);
    // The expected text is rebuilt from a copy of the state, recomputed by CalcJD and SunPosition
    // at the same instant and formatted by the same functions.
    astro::State ref = win.st;
    astro::CalcJD(ref, when);
    astro::SunPosition(ref);
    EXPECT_EQ(g_messages[0].text, "Sun Ephemerides\r\nRA: " + ToQString(astro::FormatRA(ref.RA * kDeg)) +
                                      "  Dec: " + ToQString(astro::FormatDec(ref.Dec * kDeg)) +
                                      "\r\nDistance: " + ToQString(astro::FormatNumber(ref.Dist, 1, 5)) +
                                      "AU  Size: " + ToQString(astro::FormatNumber(ref.Diameter / 60, 1, 1)) +
                                      "'\r\nAzimuth: " + ToQString(astro::FormatNumber(ref.Azm * kDeg, 1, 1)) +
                                      "\u00B0  Altitude: " + ToQString(astro::FormatNumber(ref.Alt * kDeg, 1, 1)) +
                                      "\u00B0\r\n");
}

TEST_F(Pixels, PanoramaSwitchesToNightAndShowsANoteForAMissingPicture) {
    ProgramFolder folder;
    Window win(folder.path(), Serial(2024, 3, 20, 12, 0));  // the Sun up: the day picture
    ASSERT_TRUE(win.w.Load());
    auto* pano = win.find<gui::DrawSurface>("picHorizon");
    // The fixture has no panorama pictures, so the note names the file it looked for.
    EXPECT_TRUE(pano->MissingNote().contains("day.jpg"));
    // Each left click on the panorama toggles NightView, and the note names the other picture.
    QTest::mouseClick(pano, Qt::LeftButton, {}, QPoint(300, 100));
    EXPECT_TRUE(win.w.NightView);
    EXPECT_TRUE(pano->MissingNote().contains("night.jpg"));
    QTest::mouseClick(pano, Qt::LeftButton, {}, QPoint(300, 100));
    EXPECT_FALSE(win.w.NightView);
    EXPECT_TRUE(pano->MissingNote().contains("day.jpg"));
    EXPECT_EQ(win.text("labElev"), win.st.Alt >= 0 ? "above horizon" : "below horizon");
}

// ---------------------------------------------------------------- faults found in use

namespace {

// A program folder with the search fixture's cities and a nox.ini choosing one.
struct SearchFolder : ProgramFolder {
    // Builds the search fixture's folder and writes nox.ini with the city and DST indexes. The
    // Last line is written only when it is given. If the file cannot be opened, the folder is left
    // without settings.
    explicit SearchFolder(int city, int dst = 0, const QString& last = {}) : ProgramFolder("citylist-search.txt") {
        QFile ini(filePath("nox.ini"));
        if (!ini.open(QIODevice::WriteOnly)) return;
        QString text = QStringLiteral("[Location]\r\nCity=%1\r\nDST=%2\r\n").arg(city).arg(dst);
        if (!last.isEmpty()) text += QStringLiteral("[Settime]\r\nLast=") + last + QStringLiteral("\r\n");
        ini.write(text.toLatin1());
    }
};
// Rows of citylist-search.txt as the tests use them.
constexpr int kBerlin = 2, kLondon = 4, kLongyearbyen = 5, kLosAngeles = 6, kTromso = 7;

// Empty text when the clock has no label of that name, so the comparison fails instead of
// dereferencing null.
QString clockText(Window& win, const char* label) {
    auto* l = win.w.MultiClock1->findChild<QLabel*>(QString::fromLatin1(label));
    return l ? l->text() : QString();
}

}  // namespace

TEST_F(Startup, FirstStartBeginsInTheLargestPlaceOfTheComputersZone) {
    struct Case {
        const char* zone;
        int month;
        int city;
        int dst;
    };
    for (auto [zone, month, city, dst] :
         {Case{"Europe/London", 6, kLondon, 1}, Case{"Europe/London", 12, kLondon, 0}, Case{"GB", 12, kLondon, 0},
          Case{"Europe/Berlin", 7, kBerlin, 1}, Case{"Arctic/Longyearbyen", 7, kLongyearbyen, 1},
          // No place of its own: the largest place whose clock reads the same, or the nearest.
          Case{"Etc/UTC", 12, kLondon, 0}, Case{"UTC", 6, kLondon, 1}, Case{"Etc/GMT+8", 1, kLosAngeles, 0},
          Case{"Europe/Oslo", 1, kBerlin, 0},
          // Nothing known of the zone: the first row, with its own daylight saving.
          Case{"Pacific/Nowhere", 6, 0, 1}}) {
        // zonecities.txt ties a zone to a named city. cityzones.txt gives each list row a zone and
        // a size. Europe/London has two rows, 200,000 and 8,900,000; the larger, row 4, is the one
        // chosen.
        ProgramFolder folder("citylist-search.txt");
        QFile zones(folder.filePath("zonecities.txt"));
        ASSERT_TRUE(zones.open(QIODevice::WriteOnly));
        zones.write("Arctic/Longyearbyen\tLongyearbyen, Svalbard\nEurope/Berlin\tBerlin, Germany\n"
                    "Europe/London\tLondon, United Kingdom\n");
        zones.close();
        QFile side(folder.filePath("cityzones.txt"));
        ASSERT_TRUE(side.open(QIODevice::WriteOnly));
        side.write("America/Boise\t1800\nEurope/London\t200000\nEurope/Berlin\t3400000\nAfrica/Johannesburg\t270000\n"
                   "Europe/London\t8900000\nArctic/Longyearbyen\t2000\nAmerica/Los_Angeles\t3900000\n"
                   "Europe/Oslo\t77000\nEurope/Zurich\t340000\n");
        side.close();
        // The window is built with serial 0 and then pinned with pinUtc. The month decides whether
        // summer time is in effect.
        Window win(folder.path(), 0);
        win.session.pinUtc(Serial(2024, month, 15, 12, 0));
        win.session.systemZoneId = zone;
        ASSERT_TRUE(win.w.Load());
        EXPECT_EQ(win.find<QComboBox>("cmbLocation")->currentIndex(), city) << zone;
        EXPECT_EQ(win.find<QComboBox>("cmbDST")->currentText(), "Auto");
        // For Europe/Oslo, which has no entry in zonecities.txt, the larger place with the same
        // winter clock, Berlin at 3,400,000, is chosen over Tromso's 77,000.
        EXPECT_FLOAT_EQ(win.st.DSTHours, float(dst)) << zone << " " << month;
    }
    // A stored choice wins.
    SearchFolder stored(kTromso);
    Window win(stored.path(), Serial(2024, 6, 15, 12, 0));
    win.session.systemZoneId = "Europe/London";
    ASSERT_TRUE(win.w.Load());
    // With a stored city the computer's zone is ignored.
    EXPECT_EQ(win.find<QComboBox>("cmbLocation")->currentIndex(), kTromso);
}

TEST_F(Settings, ASettingsFileThatCannotBeWrittenIsReportedOnceAndLeftAlone) {
    ProgramFolder folder;
    // A folder named nox.ini makes saving fail.
    ASSERT_TRUE(QDir(folder.path()).mkdir("nox.ini"));  // a folder where the file should be
    Window win(folder.path(), Serial(2024, 3, 20, 22, 0));
    ASSERT_TRUE(win.w.Load());
    win.w.close();
    // Closing reports the failure once, and the folder is left as it was.
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_TRUE(g_messages[0].text.startsWith("The settings could not be saved to "))
        << g_messages[0].text.toStdString();
    EXPECT_TRUE(QFileInfo(folder.filePath("nox.ini")).isDir());
}

TEST_F(Startup, ALockThatCannotBeTakenIsNotAnotherInstance) {
    QTemporaryDir dir;
    QFile plain(dir.filePath("lockplace"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // The lock path runs through a plain file, so the lock cannot be made at all.
    gui::SingleInstance lock(plain.fileName() + "/nox.ini.lock");  // a plain file where the folder should be
    // The run may still go on (true), and the message differs from the one for a second instance.
    EXPECT_TRUE(mainwin::RefuseSecondInstance(lock));
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_TRUE(g_messages[0].text.startsWith("The check for another running copy of this program failed"));
    EXPECT_NE(g_messages[0].text, "An instance is this program is already running.");
}

TEST_F(Panels, ClockShowsTheWindowsInstantWhateverTheComputersZone) {
    // London with DST: 21:00 local is 20:00 UT, whatever zone the computer is in.
    SearchFolder folder(kLondon, 1);
    Window win(folder.path(), 0);
    win.session.pinUtc(Serial(2024, 6, 21, 20, 0));
    ASSERT_TRUE(win.w.Load());
    EXPECT_EQ(clockText(win, "labTime"), "20:00:00 UT");
    EXPECT_EQ(clockText(win, "LabSid"), "14:01:30 ST");
    // A Julian day starts at 12:00 UT, so 20:00 UT is 8/24 of a day, 0.333333, past its start.
    EXPECT_EQ(clockText(win, "labJDT"), "JD 2460483.333333");
    // A picked date: the clock follows it.
    QTest::mouseClick(win.find<QPushButton>("cmdRealTime"), Qt::LeftButton);
    win.find<QDateTimeEdit>("DatePK")->setDateTime(QDateTime(QDate(1999, 12, 31), QTime(23, 30), Qt::UTC));
    // 23:30 picked in London with summer time is 22:30 UT.
    EXPECT_EQ(clockText(win, "labTime"), "22:30:00 UT");
}

TEST_F(Dates, ARefusedYearIsNotKeptAndAStoredOneFallsBackToThePresent) {
    SearchFolder folder(kLondon);
    Window win(folder.path(), Serial(2024, 3, 20, 22, 0));
    ASSERT_TRUE(win.w.Load());
    QTest::mouseClick(win.find<QPushButton>("cmdRealTime"), Qt::LeftButton);
    auto* picker = win.find<QDateTimeEdit>("DatePK");
    picker->setDateTime(QDateTime(QDate(2030, 5, 1), QTime(20, 0), Qt::UTC));
    const double kept = win.st.CurDate;
    // The refused 2101 leaves both the current date and the picker at 2030, and closing saves that
    // kept date as Last.
    picker->setDateTime(QDateTime(QDate(2101, 1, 5), QTime(20, 0), Qt::UTC));
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0].text, "For best accuracy please select a year between 1900 and 2100.");
    EXPECT_EQ(win.st.CurDate, kept);
    EXPECT_EQ(picker->dateTime(), QDateTime(QDate(2030, 5, 1), QTime(20, 0), Qt::UTC));
    win.w.close();
    QFile ini(folder.filePath("nox.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(ini.readAll()).contains("Last=" + QString::number(kept, 'g', 15)));

    // A stored date of 2101 (an edited or old file) gives way to the present.
    SearchFolder old(kLondon, 0, QString::number(Serial(2101, 1, 5), 'g', 15));
    Window again(old.path(), Serial(2024, 3, 20, 22, 0));
    ASSERT_TRUE(again.w.Load());
    EXPECT_EQ(again.find<QDateTimeEdit>("DatePK")->dateTime(), QDateTime(QDate(2024, 3, 20), QTime(22, 0), Qt::UTC));
}

TEST_F(Pixels, EscapeOverAnOpenListClosesOnlyTheList) {
    ProgramFolder folder;
    Window win(folder.path(), Serial(2024, 3, 20, 22, 0));
    ASSERT_TRUE(win.w.Load());
    win.w.show();
    auto* dst = win.find<QComboBox>("cmbDST");
    dst->showPopup();
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    // The first Escape goes to the open list.
    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 3000));
    // The panel is still at rest, so that Escape closed only the list.
    EXPECT_EQ(win.find<QGroupBox>("Frame2")->y(), 527);
    QTest::keyClick(&win.w, Qt::Key_Escape);  // with the list closed it slides the panel
    EXPECT_EQ(win.find<QGroupBox>("Frame2")->y(), 540);
}

// Results list the row numbers, best first.
TEST(CitySearch, NameStartsRankFirstThenWordStartsThenAnywhere) {
    const mainwin::CitySearch search({"Aberdeen (Idaho), United States", "Aberdeen, United Kingdom", "Berlin, Germany",
                                      "East London, South Africa", "London, United Kingdom", "Zürich, Switzerland",
                                      "Colombo, Sri Lanka"});
    struct Case {
        const char* typed;
        std::vector<int> want;
    };
    // "Lond" finds London, whose name starts with it, before East London, where it starts a later
    // word. "ber" finds Berlin, then the two Aberdeens, where it sits inside a word. "ZUR" finds
    // Zürich, so case and the accent are both ignored. Blank text finds nothing.
    for (const auto& [typed, want] : {Case{"Lond", {4, 3}}, Case{"ber", {2, 0, 1}}, Case{"ZUR", {5}},
                                      Case{"united", {0, 1, 4}}, Case{"  ", {}}, Case{"lanka", {6}}})
        EXPECT_EQ(search.find(QString::fromUtf8(typed)), want) << typed;
    // The second argument caps the number of results.
    EXPECT_EQ(search.find("a", 2).size(), 2u);
}

TEST_F(Startup, TypedTextTakesTheBestMatchOnEnterAndNothingOnLeaving) {
    SearchFolder folder(kBerlin);
    Window win(folder.path(), Serial(2024, 3, 20, 22, 0));
    ASSERT_TRUE(win.w.Load());
    auto* cities = win.find<QComboBox>("cmbLocation");
    cities->lineEdit()->selectAll();
    QTest::keyClicks(cities->lineEdit(), "Lond");
    QTest::keyClick(cities->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(cities->currentText(), "London, United Kingdom");
    EXPECT_EQ(cities->currentIndex(), kLondon);
    // The cursor goes back to 0, so a long name is shown from its start.
    EXPECT_EQ(cities->lineEdit()->cursorPosition(), 0);  // the start of the name in view
    // Leaving the box (Tab) with typed text picks nothing and shows the city again.
    cities->lineEdit()->selectAll();
    QTest::keyClicks(cities->lineEdit(), "Ber");
    // Leaving the field, with editingFinished emitted directly, does not search: the typed "Ber"
    // is dropped and London stays.
    emit cities->lineEdit()->editingFinished();
    EXPECT_EQ(cities->currentIndex(), kLondon);
    EXPECT_EQ(cities->currentText(), "London, United Kingdom");
}

TEST_F(Startup, TheCitysListIsAsWideAsItsLongestEntry) {
    SearchFolder folder(kBerlin);
    Window win(folder.path(), Serial(2024, 3, 20, 22, 0));
    ASSERT_TRUE(win.w.Load());
    win.w.show();
    auto* cities = win.find<QComboBox>("cmbLocation");
    cities->lineEdit()->setFocus();
    cities->lineEdit()->selectAll();
    QTest::keyClicks(cities->lineEdit(), "aber");
    QAbstractItemView* popup = cities->completer()->popup();
    ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }));
    // The popup must be at least as wide as the longest matching name, even though that name is
    // wider than the box itself.
    const int longest = popup->fontMetrics().horizontalAdvance(QStringLiteral("Aberdeen (Idaho), United States"));
    EXPECT_GT(longest, cities->width());
    EXPECT_GE(popup->viewport()->width(), longest);
}

TEST_F(Startup, TheCommandLineFindsPlacesAndObjectsAsTheSearchDoes) {
    struct Case {
        const char* city;
        const char* body;
        int row;
        int deepSky;  // -1: a body
    };
    // Names are matched as the typed search does: any case, a part of the name, or a full "name,
    // country" that picks row 1 rather than the Idaho row 0. Body names may match a deep-sky
    // entry, such as pleiades at 4 and "m 42" at 3, or a body.
    for (const Case& c : {Case{"london", "pleiades", kLondon, 4}, Case{"ZURICH", "Orion Nebula", 8, 3},
                          Case{"berl", "m 42", kBerlin, 3}, Case{"Aberdeen, United Kingdom", "jupiter", 1, -1}}) {
        SearchFolder folder(kTromso);
        Window win(folder.path(), Serial(2024, 3, 20, 22, 0));
        ASSERT_TRUE(win.w.Load());
        win.session.start.city = QString::fromUtf8(c.city);
        win.session.start.body = QString::fromUtf8(c.body);
        QString error;
        ASSERT_TRUE(win.w.ApplyStartOptions(&error)) << error.toStdString();
        EXPECT_EQ(win.find<QComboBox>("cmbLocation")->currentIndex(), c.row) << c.city;
        EXPECT_EQ(win.w.DeepSkyMode, c.deepSky >= 0) << c.body;
        if (c.deepSky >= 0) {
            EXPECT_EQ(win.find<QComboBox>("cmbDeepSky")->currentIndex(), c.deepSky) << c.body;
        }
    }
    // Each case gives either a city or a body, never both. c.body[0] tells which one failed, and
    // the error must begin with that option's name.
    for (const Case& c : {Case{"Atlantis", "", 0, 0}, Case{"", "Nebula", 0, 0}, Case{"", "Andromeda", 0, 0}}) {
        SearchFolder folder(kTromso);
        Window win(folder.path(), Serial(2024, 3, 20, 22, 0));
        ASSERT_TRUE(win.w.Load());
        win.session.start.city = QString::fromUtf8(c.city);
        win.session.start.body = QString::fromUtf8(c.body);
        QString error;
        EXPECT_FALSE(win.w.ApplyStartOptions(&error)) << c.city << c.body;
        EXPECT_TRUE(error.startsWith(c.body[0] ? "--body: " : "--city: ")) << error.toStdString();
    }
}

TEST_F(Dates, RealTimeChangeOfCityTakesThePresentDateOfTheNewZone) {
    SearchFolder folder(kLosAngeles);
    Window win(folder.path(), 0);
    // Los Angeles is stored with DST index 0, so its reading is 23:30 on the 19th.
    win.session.pinUtc(Serial(2024, 3, 20, 7, 30));  // 23:30 on the 19th in Los Angeles
    ASSERT_TRUE(win.w.Load());
    EXPECT_NEAR(win.st.CurDate, Serial(2024, 3, 19, 23, 30), 1e-6);
    // Changing the city in real time takes London's reading of the same UT instant: 07:30 on the
    // 20th.
    win.find<QComboBox>("cmbLocation")->setCurrentIndex(kLondon);
    EXPECT_NEAR(win.st.CurDate, Serial(2024, 3, 20, 7, 30), 1e-6);
    // The Moon's times are those of the 20th in London.
    astro::State ref;
    astro::SetObserver(ref, -0.1278, 51.5074, 0, 0);
    ref.CurDate = Serial(2024, 3, 20);
    EXPECT_EQ(win.text("labRise"), ToQString(astro::MoonRiseSet(ref, -1)));
}

namespace {

// The search fixture with each place's zone, as cityzones.txt gives them, and
// a settings file that stores the city but no daylight-saving choice.
struct ZonedFolder : ProgramFolder {
    // Writes cityzones.txt for the search rows and a nox.ini with only the City line. location is
    // appended after that line, so a test can add the DST line of an older file.
    explicit ZonedFolder(int city, const QString& location = {}) : ProgramFolder("citylist-search.txt") {
        QFile side(filePath("cityzones.txt"));
        if (side.open(QIODevice::WriteOnly))
            side.write("America/Boise\t1800\nEurope/London\t200000\nEurope/Berlin\t3400000\n"
                       "Africa/Johannesburg\t270000\nEurope/London\t8900000\nArctic/Longyearbyen\t2000\n"
                       "America/Los_Angeles\t3900000\nEurope/Oslo\t77000\nEurope/Zurich\t340000\n");
        QFile ini(filePath("nox.ini"));
        if (ini.open(QIODevice::WriteOnly))
            ini.write((QStringLiteral("[Location]\r\nCity=%1\r\n").arg(city) + location).toLatin1());
    }
    // The settings file as written, or an empty string if it cannot be read.
    QString ini() const {
        QFile f(filePath("nox.ini"));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
};
constexpr int kEastLondon = 3;

}  // namespace

TEST_F(Dates, AutoDaylightSavingFollowsTheZoneAtTheInstantShown) {
    ZonedFolder folder(kLondon);
    Window win(folder.path(), 0);
    win.session.pinUtc(Serial(2024, 7, 15, 20, 0));
    ASSERT_TRUE(win.w.Load());
    auto* dst = win.find<QComboBox>("cmbDST");
    // No DST key is stored, so Auto is shown. London's zone has summer time on 15 July: one hour,
    // a zone of 1/24.
    EXPECT_EQ(dst->currentText(), "Auto");  // a user who never chose
    EXPECT_FLOAT_EQ(win.st.DSTHours, 1);
    EXPECT_FLOAT_EQ(win.st.TimeZone, 1.0f / 24);
    EXPECT_FLOAT_EQ(win.w.MultiClock1->property("ZoneTime").toFloat(), 1.0f);
    EXPECT_TRUE(dst->toolTip().endsWith(": in effect"));
    // Tool windows that compute other days ask the zone for each of them.
    ASSERT_TRUE(win.session.zoneDst);
    EXPECT_EQ(win.session.zoneDst(Serial(2024, 3, 30, 12, 0)), 0);
    EXPECT_EQ(win.session.zoneDst(Serial(2024, 3, 31, 12, 0)), 1);
    EXPECT_EQ(win.session.zoneDst(Serial(2024, 10, 27, 12, 0)), 0);
    // A picked winter date is on standard time, a summer one on summer time.
    QTest::mouseClick(win.find<QPushButton>("cmdRealTime"), Qt::LeftButton);
    auto* picker = win.find<QDateTimeEdit>("DatePK");
    // On 15 January no summer time applies, so 21:00 read in London is 21:00 UT.
    picker->setDateTime(QDateTime(QDate(2024, 1, 15), QTime(21, 0), Qt::UTC));
    EXPECT_FLOAT_EQ(win.st.DSTHours, 0);
    EXPECT_FLOAT_EQ(win.st.TimeZone, 0);
    EXPECT_EQ(clockText(win, "labTime"), "21:00:00 UT");
    picker->setDateTime(QDateTime(QDate(2024, 7, 15), QTime(21, 0), Qt::UTC));
    EXPECT_FLOAT_EQ(win.st.DSTHours, 1);
    EXPECT_EQ(clockText(win, "labTime"), "20:00:00 UT");
    // A zone without daylight saving never has it.
    win.find<QComboBox>("cmbLocation")->setCurrentIndex(kEastLondon);
    EXPECT_FLOAT_EQ(win.st.DSTHours, 0);
    EXPECT_FLOAT_EQ(win.st.TimeZone, 2.0f / 24);
    // The manual choices stay as they were.
    dst->setCurrentIndex(1);
    EXPECT_FLOAT_EQ(win.st.DSTHours, 1);
    EXPECT_TRUE(dst->toolTip().isEmpty());
    EXPECT_FALSE(win.session.zoneDst);
}

TEST_F(Dates, RealTimeAutoChangesAtTheZonesMomentWithoutARestart) {
    ZonedFolder folder(kLondon);
    Window win(folder.path(), 0);
    // Thirty seconds before 01:00 UT on 31 March, when London's summer time begins.
    win.session.pinUtc(Serial(2024, 3, 31, 0, 59, 30));  // 30 s before summer time begins
    ASSERT_TRUE(win.w.Load());
    EXPECT_FLOAT_EQ(win.st.DSTHours, 0);
    auto* picker = win.find<QDateTimeEdit>("DatePK");
    EXPECT_EQ(picker->dateTime(), QDateTime(QDate(2024, 3, 31), QTime(0, 59, 30), Qt::UTC));
    // The clock is pinned a minute later and one tick is run by hand. Summer time is now on, and
    // the picker jumps from 00:59:30 to 02:00:30 local.
    win.session.pinUtc(Serial(2024, 3, 31, 1, 0, 30));
    win.w.RunUpdate();  // the timer's tick
    EXPECT_FLOAT_EQ(win.st.DSTHours, 1);
    EXPECT_FLOAT_EQ(win.w.MultiClock1->property("ZoneTime").toFloat(), 1.0f);
    EXPECT_EQ(picker->dateTime(), QDateTime(QDate(2024, 3, 31), QTime(2, 0, 30), Qt::UTC));
    EXPECT_TRUE(QTest::qWaitFor([&] { return clockText(win, "labTime") == "01:00:30 UT"; }));  // its own second
}

TEST_F(Settings, AutoIsKeptInAKeyOfItsOwnAndOlderFilesKeepTheirChoice) {
    {
        ZonedFolder folder(kLondon);
        {
            Window win(folder.path(), 0);
            win.session.pinUtc(Serial(2024, 7, 15, 20, 0));
            ASSERT_TRUE(win.w.Load());
            win.w.close();
        }
        // The value in effect for older readers, Auto beside it.
        EXPECT_TRUE(folder.ini().contains("DST=1\r\nDSTAuto=1\r\n")) << folder.ini().toStdString();
        Window again(folder.path(), 0);
        again.session.pinUtc(Serial(2024, 1, 15, 20, 0));
        ASSERT_TRUE(again.w.Load());
        EXPECT_EQ(again.find<QComboBox>("cmbDST")->currentText(), "Auto");
        // Read back in January, Auto gives DST 0.
        EXPECT_FLOAT_EQ(again.st.DSTHours, 0);
    }
    // A file from before Auto keeps its manual choice, and says so when saved.
    ZonedFolder older(kLondon, QStringLiteral("DST=1\r\n"));
    Window win(older.path(), 0);
    win.session.pinUtc(Serial(2024, 1, 15, 20, 0));
    ASSERT_TRUE(win.w.Load());
    EXPECT_EQ(win.find<QComboBox>("cmbDST")->currentText(), "DST");
    EXPECT_FLOAT_EQ(win.st.DSTHours, 1);
    win.w.close();
    EXPECT_TRUE(older.ini().contains("DST=1\r\nDSTAuto=0\r\n")) << older.ini().toStdString();
}

namespace {

// Places on both sides of the equator whose clocks change on the nights
// tested, with their zones as cityzones.txt gives them; no stored
// daylight-saving choice, so "Auto".
struct ChangeFolder : ProgramFolder {
    // Replaces the city list with five places. The first line gives the count, and each row ends
    // with that place's standard offset in hours, such as 10.5 for Lord Howe Island. cityzones.txt
    // gives the zones in the same order, and nox.ini selects row 0.
    ChangeFolder() : ProgramFolder("citylist-search.txt") {
        QFile list(filePath("citylist.txt"));
        if (list.open(QIODevice::WriteOnly))
            list.write("5\r\n\"London\",\"United Kingdom\",-0.1278,51.5074,0\r\n"
                       "\"New York\",\"United States\",-74.0060,40.7128,-5\r\n"
                       "\"Auckland\",\"New Zealand\",174.7633,-36.8485,12\r\n"
                       "\"Sydney\",\"Australia\",151.2093,-33.8688,10\r\n"
                       "\"Lord Howe Island\",\"Australia\",159.0833,-31.5500,10.5\r\n");
        QFile zones(filePath("cityzones.txt"));
        if (zones.open(QIODevice::WriteOnly))
            zones.write("Europe/London\t8900000\nAmerica/New_York\t8300000\nPacific/Auckland\t1600000\n"
                        "Australia/Sydney\t5300000\nAustralia/Lord_Howe\t380\n");
        QFile ini(filePath("nox.ini"));
        if (ini.open(QIODevice::WriteOnly)) ini.write("[Location]\r\nCity=0\r\n");
    }
};

}  // namespace

TEST_F(Dates, HourStepsAddRealTimeAcrossEachChangeOfTheClocks) {
    // Reference: the zones' rules (London: back from 02:00 BST to 01:00 GMT on
    // 27 October 2024; New York: forward from 02:00 EST to 03:00 EDT on 10
    // March; Auckland: back from 03:00 NZDT to 02:00 NZST on 7 April; Sydney:
    // forward from 02:00 AEST to 03:00 AEDT on 6 October; Lord Howe Island:
    // forward half an hour from 02:00 to 02:30 on 6 October). Each step is
    // 3,600 s: the UT text moves by one hour every time.
    struct Case {
        int city;
        double start;                  // local reading, unique
        const char* shown[4];          // the picker after 0..3 steps forward
        const char* ut[4];             // the clock's UT text
    };
    const Case cases[] = {
        {0, Serial(2024, 10, 26, 23, 30),
         {"10/26/2024 23:30 BST", "10/27/2024 00:30 BST", "10/27/2024 01:30 BST", "10/27/2024 01:30 GMT"},
         {"22:30:00 UT", "23:30:00 UT", "00:30:00 UT", "01:30:00 UT"}},
        {1, Serial(2024, 3, 10, 0, 30),
         {"3/10/2024 00:30 EST", "3/10/2024 01:30 EST", "3/10/2024 03:30 EDT", "3/10/2024 04:30 EDT"},
         {"05:30:00 UT", "06:30:00 UT", "07:30:00 UT", "08:30:00 UT"}},
        {2, Serial(2024, 4, 7, 1, 30),
         {"4/7/2024 01:30 NZDT", "4/7/2024 02:30 NZDT", "4/7/2024 02:30 NZST", "4/7/2024 03:30 NZST"},
         {"12:30:00 UT", "13:30:00 UT", "14:30:00 UT", "15:30:00 UT"}},
        {3, Serial(2024, 10, 6, 0, 30),
         {"10/6/2024 00:30 AEST", "10/6/2024 01:30 AEST", "10/6/2024 03:30 AEDT", "10/6/2024 04:30 AEDT"},
         {"14:30:00 UT", "15:30:00 UT", "16:30:00 UT", "17:30:00 UT"}},
        {4, Serial(2024, 10, 6, 0, 45),
         {"10/6/2024 00:45 +1030", "10/6/2024 01:45 +1030", "10/6/2024 03:15 +11", "10/6/2024 04:15 +11"},
         {"14:15:00 UT", "15:15:00 UT", "16:15:00 UT", "17:15:00 UT"}},
    };
    ChangeFolder folder;
    Window win(folder.path(), 0);
    win.session.pinUtc(Serial(2024, 7, 15, 12, 0));
    ASSERT_TRUE(win.w.Load());
    ASSERT_EQ(win.find<QComboBox>("cmbDST")->currentText(), "Auto");
    auto* picker = win.find<QDateTimeEdit>("DatePK");
    for (const Case& c : cases) {
        win.find<QComboBox>("cmbLocation")->setCurrentIndex(c.city);
        // ShowAt goes to a given local reading and leaves real time.
        win.w.ShowAt(c.start, QStringLiteral("Moon"), 0);
        ASSERT_FALSE(win.st.RealTime);
        EXPECT_EQ(picker->text(), c.shown[0]) << c.city;
        EXPECT_EQ(clockText(win, "labTime"), c.ut[0]) << c.city;
        for (int i = 1; i <= 3; ++i) {
            // Each step adds 3600 s of UT. The picker can therefore show 01:30 twice in London, or
            // jump from 01:30 to 03:30 in New York.
            QTest::mouseClick(win.find<QPushButton>("cmdStep(6)"), Qt::LeftButton);  // +1h
            EXPECT_EQ(picker->text(), c.shown[i]) << c.city << " +" << i;
            EXPECT_EQ(clockText(win, "labTime"), c.ut[i]) << c.city << " +" << i;
        }
        // Stepping back retraces the same readings in reverse order.
        for (int i = 2; i >= 0; --i) {
            QTest::mouseClick(win.find<QPushButton>("cmdStep(1)"), Qt::LeftButton);  // -1h
            EXPECT_EQ(picker->text(), c.shown[i]) << c.city << " back to " << i;
            EXPECT_EQ(clockText(win, "labTime"), c.ut[i]) << c.city << " back to " << i;
        }
    }
}

TEST_F(Dates, SiderealAndWholeDayStepsAcrossTheChange) {
    ChangeFolder folder;
    Window win(folder.path(), 0);
    win.session.pinUtc(Serial(2024, 7, 15, 12, 0));
    ASSERT_TRUE(win.w.Load());
    auto* picker = win.find<QDateTimeEdit>("DatePK");
    // London, 26 October 22:00 BST (21:00 UT). A sidereal day (86,164.0905 s)
    // later the sky stands where it stood: the same LST text, at 20:56:04 UT
    // (21:00 UT less 3 min 55.9 s), 20:56 GMT. Local-clock arithmetic would
    // land an hour later.
    // The clock shows whole seconds of UT, so its LST text may move by one.
    const auto seconds = [](const QString& hms) {
        const QStringList p = hms.section(QLatin1Char(' '), 0, 0).split(QLatin1Char(':'));
        return p.size() == 3 ? p[0].toInt() * 3600 + p[1].toInt() * 60 + p[2].toInt() : -1;
    };
    win.w.ShowAt(Serial(2024, 10, 26, 22, 0), QStringLiteral("Moon"), 0);
    const int lst = seconds(clockText(win, "LabSid"));
    const double lstRad = win.st.LST;
    ASSERT_GE(lst, 0);
    // 0.99726956633 of a day is 86,164.0905 s out of 86,400: one sidereal day.
    win.w.StepTime(0.99726956633);
    EXPECT_LE(std::abs(seconds(clockText(win, "LabSid")) - lst), 1);
    EXPECT_NEAR(win.st.LST, lstRad, 1e-5);  // 0.14 s of sidereal time
    // The UT is 3 min 55.9 s earlier than 21:00, shown to the whole second.
    EXPECT_EQ(clockText(win, "labTime"), "20:56:04 UT");
    EXPECT_EQ(picker->text(), "10/27/2024 20:56 GMT");
    win.w.StepTime(-0.99726956633);
    EXPECT_LE(std::abs(seconds(clockText(win, "LabSid")) - lst), 1);
    EXPECT_EQ(picker->text(), "10/26/2024 22:00 BST");
    // A whole day keeps the clock reading: 25 hours across the change.
    win.w.StepTime(1);
    EXPECT_EQ(picker->text(), "10/27/2024 22:00 GMT");
    EXPECT_EQ(clockText(win, "labTime"), "22:00:00 UT");
    // Into a reading the clocks skip: moved forward by the gap.
    win.w.ShowAt(Serial(2024, 3, 30, 1, 30), QStringLiteral("Moon"), 0);
    win.w.StepTime(1);
    EXPECT_EQ(picker->text(), "3/31/2024 02:30 BST");
    EXPECT_EQ(clockText(win, "labTime"), "01:30:00 UT");
}

TEST_F(Dates, RepeatedAndSkippedReadingsFollowOneRuleWithANote) {
    ChangeFolder folder;
    Window win(folder.path(), 0);
    win.session.pinUtc(Serial(2024, 7, 15, 12, 0));
    ASSERT_TRUE(win.w.Load());
    QTest::mouseClick(win.find<QPushButton>("cmdRealTime"), Qt::LeftButton);
    auto* picker = win.find<QDateTimeEdit>("DatePK");
    struct Case {
        int city;
        QDateTime typed;
        const char* shown;
        const char* ut;
        const char* note;
    };
    const Case cases[] = {
        // The first of the two 01:30s in London is BST (00:30 UT).
        {0, QDateTime(QDate(2024, 10, 27), QTime(1, 30), Qt::UTC), "10/27/2024 01:30 BST", "00:30:00 UT",
         "10/27/2024 01:30 occurs twice; taken as the first, 01:30 BST"},
        // 01:30 on 31 March does not exist in London: 02:30 BST (01:30 UT).
        {0, QDateTime(QDate(2024, 3, 31), QTime(1, 30), Qt::UTC), "3/31/2024 02:30 BST", "01:30:00 UT",
         "3/31/2024 01:30 does not exist (the clocks skip 60 min); taken as 02:30 BST"},
        // Lord Howe Island skips 02:00 to 02:30: 02:10 becomes 02:40 (15:40 UT).
        {4, QDateTime(QDate(2024, 10, 6), QTime(2, 10), Qt::UTC), "10/6/2024 02:40 +11", "15:40:00 UT",
         "10/6/2024 02:10 does not exist (the clocks skip 30 min); taken as 02:40 +11"},
        {0, QDateTime(QDate(2024, 10, 27), QTime(2, 30), Qt::UTC), "10/27/2024 02:30 GMT", "02:30:00 UT", ""},
    };
    for (const Case& c : cases) {
        win.find<QComboBox>("cmbLocation")->setCurrentIndex(c.city);
        picker->setDateTime(c.typed);
        EXPECT_EQ(picker->text(), c.shown);
        EXPECT_EQ(clockText(win, "labTime"), c.ut);
        EXPECT_EQ(picker->toolTip(), c.note);
    }
}

TEST_F(Dates, ThePickerShowsTheCitysTimeAsTheClockDoesWhateverTheComputersZone) {
    // The computer in New York, its largest place first, then London from the command line.
    const QByteArray tz = qgetenv("TZ");
    qputenv("TZ", "America/New_York");
    ZonedFolder folder(kLosAngeles);
    Window win(folder.path(), 0);
    win.session.systemZoneId = "America/New_York";
    win.session.pinUtc(Serial(2024, 6, 21, 20, 0));
    ASSERT_TRUE(win.w.Load());
    auto* picker = win.find<QDateTimeEdit>("DatePK");
    // Los Angeles in summer is seven hours behind UT: 20:00 UT reads 13:00.
    EXPECT_LT(std::abs(picker->dateTime().msecsTo(QDateTime(QDate(2024, 6, 21), QTime(13, 0), Qt::UTC))), 1000)
        << "Los Angeles, summer time";
    win.session.start.city = QStringLiteral("London, United Kingdom");
    QString error;
    ASSERT_TRUE(win.w.ApplyStartOptions(&error)) << error.toStdString();
    // London from the command line reads the same instant as 21:00 BST, and the clock shows 20:00
    // UT.
    EXPECT_LT(std::abs(picker->dateTime().msecsTo(QDateTime(QDate(2024, 6, 21), QTime(21, 0), Qt::UTC))), 1000);
    EXPECT_EQ(clockText(win, "labTime"), "20:00:00 UT");
    // Selected-date mode starts where the picker stood: no jump.
    QTest::mouseClick(win.find<QPushButton>("cmdRealTime"), Qt::LeftButton);
    // Selected-date mode starts from the picker's 21:00, not from the computer's New York time.
    EXPECT_NEAR(win.st.CurDate, Serial(2024, 6, 21, 21, 0), 1e-6);
    EXPECT_EQ(clockText(win, "labTime"), "20:00:00 UT");
    if (tz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", tz);
}

TEST_F(Panels, DaysWithoutAnEventShowDashesNotMidnight) {
    {
        SearchFolder folder(kTromso);
        Window win(folder.path(), Serial(2024, 12, 15, 12, 0));  // polar night
        ASSERT_TRUE(win.w.Load());
        // In polar night there is no sunrise, transit or sunset, and each shows as dashes.
        EXPECT_EQ(win.text("labSRS"), "Sunrise: --/-- | --/-- | Sunset: --/--");
    }
    SearchFolder folder(kLongyearbyen);
    Window win(folder.path(), Serial(2024, 12, 15, 12, 0));  // Venus at -20 degrees never rises at 78 N
    ASSERT_TRUE(win.w.Load());
    // Button 2 is the body here whose declination lies below -12 degrees.
    QTest::mouseClick(win.find<QToolButton>("cmdObject(2)"), Qt::LeftButton);
    EXPECT_LT(win.st.Dec * kDeg, -12);
    for (const char* label : {"labRise", "labTransit", "labSet"}) EXPECT_EQ(win.text(label), "--/--") << label;
}

TEST_F(Pixels, PanoramaMarksTheObjectAfterTheChartReadOut) {
    ProgramFolder folder;
    Window win(folder.path(), Serial(2024, 12, 7, 22, 0));  // Jupiter high over Rome
    ASSERT_TRUE(win.w.Load());
    QTest::mouseClick(win.find<QToolButton>("cmdObject(4)"), Qt::LeftButton);
    const double azm = win.text("labAzm").toDouble(), alt = win.text("labAlt").toDouble();
    ASSERT_GT(alt, 5);
    auto* chart = win.find<gui::DrawSurface>("picB");
    // The right press turns the read-out on, and the move fills it.
    QTest::mousePress(chart, Qt::RightButton, {}, QPoint(300, 100));
    QMouseEvent move(QEvent::MouseMove, QPointF(600, 300), QPointF(600, 300), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(chart, &move);
    ASSERT_FALSE(win.find<QLabel>("labRAZ")->text().isEmpty());
    auto* pano = win.find<gui::DrawSurface>("picHorizon");
    // A left click redraws the panorama. The object must then still be white within one pixel of
    // the azimuth and altitude shown for it.
    QTest::mouseClick(pano, Qt::LeftButton);
    const QImage img = shown(pano);
    const QPoint at = pano->ToPixel(azm, alt).toPoint();
    bool white = false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) white |= isColour(img.pixelColor(at.x() + dx, at.y() + dy), 255, 255, 255);
    EXPECT_TRUE(white) << at.x() << "," << at.y();
}

TEST_F(Pixels, FieldEdgeIsDrawnWhole) {
    ProgramFolder folder;
    Window win(folder.path(), Serial(2024, 3, 20, 22, 0));
    ASSERT_TRUE(win.w.Load());
    const QImage img = shown(win.find<gui::DrawSurface>("picFOV"));
    // True when any pixel in the rectangle is pure blue.
    auto blueIn = [&](QRect r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (isColour(img.pixelColor(x, y), 0, 0, 255)) return true;
        return false;
    };
    const int w = img.width(), h = img.height();
    // A 10 by 3 strip at the middle of each side must hold some of the blue edge.
    EXPECT_TRUE(blueIn({w / 2 - 5, 0, 10, 3})) << "top";
    EXPECT_TRUE(blueIn({w / 2 - 5, h - 3, 10, 3})) << "bottom";
    EXPECT_TRUE(blueIn({0, h / 2 - 5, 3, 10})) << "left";
    EXPECT_TRUE(blueIn({w - 3, h / 2 - 5, 3, 10})) << "right";
}

TEST_F(Panels, BodyButtonsCarryTheNameInTheWindowsLanguage) {
    // A language that names the Moon otherwise and Mars alike.
    struct Lunar : QTranslator {
        // isEmpty returns false, so the translator counts as loaded.
        bool isEmpty() const override { return false; }
        // Only "Moon" in the Names context is translated. A null QString for anything else means
        // no translation, so Mars keeps its name.
        QString translate(const char* context, const char* text, const char*, int) const override {
            return QByteArray(context) == "Names" && QByteArray(text) == "Moon" ? QStringLiteral("Lune") : QString();
        }
    } lunar;
    ProgramFolder folder;
    // The button pictures for Moon and Mars are copied into the folder.
    ASSERT_TRUE(folder.copyFromProgram(gui::Pictures::button(0)));
    ASSERT_TRUE(folder.copyFromProgram(gui::Pictures::button(3)));
    QCoreApplication::installTranslator(&lunar);
    Window win(folder.path(), Serial(2024, 3, 20, 22, 0));
    // The translator is removed before the assert, so a failed Load does not leave it installed.
    const bool loaded = win.w.Load();
    QCoreApplication::removeTranslator(&lunar);
    ASSERT_TRUE(loaded);
    auto icon = [&](int k) {
        return win.find<QToolButton>(QStringLiteral("cmdObject(%1)").arg(k).toLatin1().constData())
            ->icon().pixmap(QSize(113, 90)).toImage().convertToFormat(QImage::Format_RGB32);
    };
    auto picture = [&](int k) { return QImage(folder.filePath(gui::Pictures::button(k))).convertToFormat(QImage::Format_RGB32); };
    EXPECT_EQ(win.find<QToolButton>("cmdObject(0)")->toolTip(), "Lune");
    EXPECT_EQ(icon(3), picture(3));  // the same name: the picture as it is
    const QImage moon = icon(0), english = picture(0);
    // The top 76 rows, the globe, are untouched. The bottom 14 rows, the caption, differ.
    EXPECT_EQ(moon.copy(0, 0, 113, 76), english.copy(0, 0, 113, 76));  // the globe untouched
    EXPECT_NE(moon.copy(0, 76, 113, 14), english.copy(0, 76, 113, 14));  // another caption
    // The expected caption: "Lune" in 10-pixel DejaVu Sans, grey 200 on black, centred in 113 by
    // 14.
    QImage lune(113, 14, QImage::Format_RGB32);
    lune.fill(Qt::black);
    {
        QPainter p(&lune);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(10);
        p.setFont(f);
        p.setPen(QColor(200, 200, 200));
        p.drawText(lune.rect(), Qt::AlignCenter, QStringLiteral("Lune"));
    }
    EXPECT_EQ(moon.copy(0, 76, 113, 14), lune);
}

TEST_F(Panels, ChoosingABodyEndsTheDeepSkyChoiceAndMarksItsButton) {
    ProgramFolder folder;
    Window win(folder.path(), Serial(2024, 3, 20, 22, 0));
    ASSERT_TRUE(win.w.Load());
    auto* deep = win.find<QComboBox>("cmbDeepSky");
    deep->setCurrentIndex(1);
    emit deep->activated(1);
    EXPECT_TRUE(win.w.DeepSkyMode);
    // While a deep-sky object is chosen, no body button is checked.
    for (int k = 0; k < 6; ++k) EXPECT_FALSE(win.w.cmdObject[k]->isChecked()) << k;
    QTest::mouseClick(win.find<QToolButton>("cmdObject(4)"), Qt::LeftButton);
    // Choosing a body empties the deep-sky box and checks only its own button.
    EXPECT_EQ(deep->currentIndex(), -1);
    EXPECT_EQ(deep->currentText(), "");
    for (int k = 0; k < 6; ++k) EXPECT_EQ(win.w.cmdObject[k]->isChecked(), k == 4) << k;
}

TEST_F(Panels, ToolPanelShowsOnlyTheButtonsOfExistingWindows) {
    {
        ProgramFolder folder;
        Window win(folder.path(), Serial(2024, 3, 20, 22, 0));
        // With no tool windows registered, the menu button is hidden, even without Load.
        EXPECT_TRUE(win.find<QPushButton>("cmdMenu")->isHidden());
    }
    ProgramFolder folder;
    noxtest::PinnedSession session(folder.path(), Serial(2024, 3, 20, 22, 0));
    // Registers a factory that makes an empty top-level widget named frmMoonMap.
    session.windows().add("frmMoonMap", [](gui::Session&, QWidget* parent) -> QWidget* {
        auto* w = new QWidget(parent, Qt::Window);
        w->setObjectName("frmMoonMap");
        return w;
    });
    frmMain w(session);
    ASSERT_TRUE(w.Load());
    EXPECT_FALSE(w.cmdMenu->isHidden());
    // Only the button for that window, cmdSelected(2), is shown; the others, such as
    // cmdSelected(0), stay hidden.
    EXPECT_FALSE(w.cmdSelected[2]->isHidden());
    EXPECT_TRUE(w.cmdSelected[0]->isHidden());
    w.show();
    QTest::mouseClick(w.cmdSelected[2], Qt::LeftButton);
    QWidget* opened = w.findChild<QWidget*>("frmMoonMap");
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isVisible());
    // The tool window opens modal and stops the timer while it is open.
    EXPECT_EQ(opened->windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(w.Timer1->isActive());  // stopped while the tool window is open
    opened->close();
}

TEST_F(Pixels, ASmallScreenScrollsTheWindow) {
    // The offscreen screen is 800 pixels wide: less than the window.
    ProgramFolder folder;
    Window win(folder.path(), Serial(2024, 3, 20, 22, 0));
    ASSERT_TRUE(win.w.Load());
    win.w.show();
    const QRect screen = win.w.screen()->availableGeometry();
    // The window shrinks to the screen and scrolls its content instead.
    QTRY_VERIFY_WITH_TIMEOUT(win.w.frameGeometry().width() <= screen.width(), 2000);
    auto* scroll = win.w.findChild<QScrollArea*>("scroll");
    ASSERT_NE(scroll, nullptr);
    EXPECT_GT(scroll->horizontalScrollBar()->maximum(), 0);
}

TEST_F(Pixels, MoonPictureIsTheOneOfItsAgeAndJupitersMoonsStandWhereTheyAreTurned) {
    ProgramFolder folder;
    Window win(folder.path(), Serial(2024, 3, 20, 22, 0));  // the Moon 10.8 days old: picture 11
    ASSERT_TRUE(win.w.Load());
    EXPECT_EQ(win.text("labAge").left(14), "Moon age: 10.8");
    auto* fov = win.find<gui::DrawSurface>("picFOV");
    const QPointF c = fov->ToPixel(2700, 2700);
    const double r = win.st.Diameter / 2 * fov->width() / 5400.0;
    // The pixel halfway to the limb tells which Moon picture is drawn: number 11 for an age of
    // 10.8 days.
    EXPECT_EQ(noxtest::PhaseNumberOf(shown(fov).pixelColor(int(c.x() - r / 2), int(c.y()))), 11);

    // Jupiter's moons: each at (centre - X', centre + Y') with (X', Y') the
    // moon's offset (SatX, SatY times the diameter) turned by
    // g = PolePA - parallactic angle + ViewRotation.
    QTest::mouseClick(win.find<QToolButton>("cmdObject(4)"), Qt::LeftButton);
    const astro::State& st = win.st;
    // h is the hour angle. q is the parallactic angle, atan2(sin h, cos Dec tan Lat - sin Dec cos
    // h).
    const double h = st.LST - st.RA;
    const double q = std::atan2(std::sin(h), std::cos(st.Dec) * std::tan(st.ObsLat) - std::sin(st.Dec) * std::cos(h));
    // ViewRotation is in degrees, so it is divided by kDeg to give radians.
    const double g = st.PolePA - q + st.ViewRotation / kDeg;
    const QImage img = shown(fov);
    for (int n = 1; n <= 4; ++n) {
        const double x = st.Diameter * st.SatX[n], y = st.Diameter * st.SatY[n];
        // Rotates the offset (x, y) by g. The x offset is then subtracted from the centre, the y
        // offset added.
        const double rx = x * std::cos(g) - y * std::sin(g), ry = y * std::cos(g) + x * std::sin(g);
        const QPoint p = fov->ToPixel(2700 - rx, 2700 + ry).toPoint();
        if (std::hypot(rx, ry) < st.Diameter / 2 + 30) continue;  // in front of or behind the disc
        bool white = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) white |= isColour(img.pixelColor(p.x() + dx, p.y() + dy), 255, 255, 255);
        EXPECT_TRUE(white) << "moon " << n;
        // The mirror image (the rotation's sign turned) holds no moon.
        const QPoint m =
            fov->ToPixel(2700 - (x * std::cos(g) + y * std::sin(g)), 2700 + (y * std::cos(g) - x * std::sin(g)))
                .toPoint();
        // It is checked only when more than 4 pixels from the true position, so the two never
        // overlap.
        if ((m - p).manhattanLength() > 4) {
            EXPECT_FALSE(isColour(img.pixelColor(m), 255, 255, 255)) << "moon " << n;
        }
    }
}

int main(int argc, char** argv) {
    // The offscreen platform must be set before QApplication is created.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Every message the program would show is collected into g_messages instead.
    gui::SetMessageHandler([](const QString& title, const QString& text, gui::MessageKind) {
        g_messages.push_back({title, text});
    });
    ::testing::InitGoogleTest(&argc, argv);
    // gtest's own flags are removed from argv first; then every test runs.
    return RUN_ALL_TESTS();
}
