/*
 * Tests the smaller gui helpers against fixed inputs. These are the Moon phase picture number and
 * the hemisphere's picture set, date and number texts in several locales, and the session's
 * instant in real time and in set time. Also covered are a ToolWindow's Escape handling and
 * real-time refresh timer, the registry that builds windows by name, and the width of message
 * boxes. Each session is built over a FixtureFolder with noxtest helpers, and Probe overrides two
 * hooks so the tests can watch the base class.
 */
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "gui/message.h"
#include "gui/pictures.h"
#include "gui/session.h"
#include "gui/texts.h"
#include "gui/toolwindow.h"
#include "gui/windowregistry.h"
#include "tests/common/windowfixture.h"

namespace {

TEST(Pictures, PhaseNumberCountsWholeDaysFromOne) {
    struct Case {
        double age;
        int want;
    };
    // Whole days plus one, held within 1 to 30: 14.77 gives 15, 30.4 would give 31 and is held at
    // 30, and -0.1 would give 0 and is held at 1.
    for (auto [age, want] : {Case{0, 1}, Case{0.2, 1}, Case{0.999, 1}, Case{1.0, 2}, Case{14.77, 15}, Case{29.0, 30},
                             Case{29.9, 30}, Case{30.4, 30}, Case{-0.1, 1}})
        EXPECT_EQ(gui::PhaseNumber(age), want) << age;
}

TEST(Pictures, PhaseSetDependsOnTheHemisphere) {
    noxtest::FixtureFolder folder;
    gui::PictureStore store(folder.path());
    // North of the equator (rotation 0) the turned set, lit on the left for a waxing Moon.
    const QImage& north = store.phase(10.5, 0);
    // Age 10.5 falls on picture 11; rotation 180 picks the other set, lit at x 80 where the
    // northern picture is black.
    const QImage& south = store.phase(10.5, 180);
    EXPECT_EQ(noxtest::PhaseNumberOf(north.pixelColor(20, 50)), 11);
    EXPECT_EQ(north.pixelColor(80, 50), QColor(Qt::black));
    EXPECT_EQ(noxtest::PhaseNumberOf(south.pixelColor(80, 50)), 11);
    // A missing file gives a null image instead of an error.
    EXPECT_TRUE(store.get(QStringLiteral("images/none.png")).isNull());
}

TEST(Texts, DatesTakeTheLocaleSeparator) {
    const double serial = noxtest::Serial(2024, 12, 6);
    struct Case {
        QLocale locale;
        const char* want;
    };
    // Year, month and day keep their order and two-digit padding; only the separator follows the
    // locale, and the C and US locales keep the slash.
    for (const auto& [locale, want] :
         {Case{QLocale::c(), "2024/12/06"}, Case{QLocale(QLocale::English, QLocale::UnitedStates), "2024/12/06"},
          Case{QLocale(QLocale::German, QLocale::Germany), "2024.12.06"},
          Case{QLocale(QLocale::Swedish, QLocale::Sweden), "2024-12-06"}})
        EXPECT_EQ(gui::NumberTexts(locale).date(serial), QString::fromLatin1(want)) << locale.name().toStdString();
}

TEST(Texts, NumbersTakeTheLocaleMarks) {
    const gui::NumberTexts de(QLocale(QLocale::German, QLocale::Germany));
    // Padded to two integer digits and rounded to one decimal with the German comma, so 7.25
    // becomes 07,3; grouped drops the fraction of 384400.4 and groups thousands with a dot. 6.5
    // hours reads as 06:30.
    EXPECT_EQ(de.num(7.25, 2, 1), QStringLiteral("07,3"));
    EXPECT_EQ(de.grouped(384400.4, 6), QStringLiteral("384.400"));
    EXPECT_EQ(gui::ClockOrNone(0, true), QStringLiteral("--/--"));
    EXPECT_EQ(gui::ClockOrNone(6.5, false), QStringLiteral("06:30"));
}

TEST(Session, InstantFollowsTheMode) {
    noxtest::FixtureFolder folder;
    noxtest::PinnedSession s(folder.path(), 0);
    s.pinUtc(noxtest::Serial(2024, 6, 21, 20, 0));
    s.st.TimeZone = 1.0f / 24;
    s.st.RealTime = true;
    s.st.CurDate = noxtest::Serial(2000, 1, 1);
    // In real time, the pinned UTC of 20:00 plus TimeZone (1/24 of a day) gives 21:00 and CurDate
    // is ignored; the tolerance is there because TimeZone is a float.
    EXPECT_NEAR(s.Instant(), noxtest::Serial(2024, 6, 21, 21, 0), 1e-6);  // TimeZone is single
    s.st.RealTime = false;
    // Outside real time, CurDate is returned unchanged.
    EXPECT_EQ(s.Instant(), noxtest::Serial(2000, 1, 1));
    // The serial is read as UTC, so 02:30 on 31 March, which a local clock with daylight saving
    // may skip, still converts.
    EXPECT_EQ(gui::Session::ToDateTime(noxtest::Serial(2024, 3, 31, 2, 30)),
              QDateTime(QDate(2024, 3, 31), QTime(2, 30), Qt::UTC));  // no daylight-saving gap
}

// Exposes the refresh-interval setter and counts refresh calls; escapePressed returning true keeps
// the window open on Escape.
class Probe : public gui::ToolWindow {
public:
    using gui::ToolWindow::ToolWindow;
    bool refuse = false;
    int refreshes = 0;
    void arm(int ms) { setRefreshInterval(ms); }

protected:
    bool escapePressed() override { return refuse; }
    void refresh() override { ++refreshes; }
};

TEST(ToolWindow, EscapeClosesUnlessTheWindowKeepsIt) {
    noxtest::FixtureFolder folder;
    noxtest::PinnedSession s(folder.path(), 0);
    Probe w(s);
    w.show();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    w.refuse = true;
    w.show();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
}

TEST(ToolWindow, RefreshRunsOnlyInRealTime) {
    noxtest::FixtureFolder folder;
    noxtest::PinnedSession s(folder.path(), 0);
    s.st.RealTime = false;
    Probe w(s);
    w.arm(10);
    w.show();
    // Armed but not started while RealTime is off, so whether the timer runs depends on the mode
    // at show time.
    EXPECT_FALSE(w.refreshTimer()->isActive());
    w.hide();
    s.st.RealTime = true;
    w.show();
    EXPECT_TRUE(w.refreshTimer()->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(w.refreshes > 0, 2000);
    w.hide();
    // Hiding the window stops the timer again.
    EXPECT_FALSE(w.refreshTimer()->isActive());
}

TEST(WindowRegistry, CreatesByNameAndNamesTheWindow) {
    noxtest::FixtureFolder folder;
    noxtest::PinnedSession s(folder.path(), 0);
    gui::WindowRegistry r;
    r.add(QStringLiteral("frmMoonMap"),
          [](gui::Session& session, QWidget* parent) -> QWidget* { return new Probe(session, parent); });
    EXPECT_EQ(r.names(), QStringList{QStringLiteral("frmMoonMap")});
    std::unique_ptr<QWidget> w(r.create(QStringLiteral("frmMoonMap"), s, nullptr));
    ASSERT_NE(w, nullptr);
    // create names the new widget after its key; an unknown name yields nullptr.
    EXPECT_EQ(w->objectName(), QStringLiteral("frmMoonMap"));
    EXPECT_EQ(r.create(QStringLiteral("frmNone"), s, nullptr), nullptr);
}

TEST(Message, BoxIsWideEnoughForItsTitle) {
    const QString title = QStringLiteral("Moon Rise and Set Times");
    auto box = gui::MakeMessageBox(nullptr, title, QStringLiteral("x"), gui::MessageKind::Plain);
    const int titleWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title);
    // The width hint must cover the title in the MDI title-bar font plus kTitleBarButtons, so the
    // title is not cut.
    EXPECT_GE(box->sizeHint().width(), titleWidth + gui::kTitleBarButtons);
}

}  // namespace
