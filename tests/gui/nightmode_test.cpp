/*
 * Tests night mode. gui::NightPixel turns each pixel into a dim red with the same alpha.
 * SetNightMode and IsNightMode switch a window so that no green or blue in a grab of it goes above
 * kThreshold, and switching back restores its colours. A ToolWindow subclass records each
 * nightModeChanged call, so the tests can check that a window is told once per switch, including
 * when it starts in a night session. NightSwitch keeps the session flag, its checkable action,
 * open windows, plain widgets and later windows in step, and Ctrl+N in the active window switches
 * them all back.
 */
#include "gui/nightmode.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "gui/session.h"
#include "gui/toolwindow.h"
#include "tests/common/windowfixture.h"

namespace {

using noxtest::Colours;
using noxtest::Scan;
// Upper bound for any green or blue channel in a night grab; the tests compare the scanned maxima
// with it instead of with zero.
constexpr int kThreshold = noxtest::kNightThreshold;

// A window that paints in full colour: a green and a blue field, white text
// on a light edit box and a button.
class Colourful : public gui::ToolWindow {
public:
    using gui::ToolWindow::ToolWindow;
    // Records each call in order, so a test can require exactly one notification per switch, such
    // as {true, false} for on and then off.
    void nightModeChanged(bool on) override { calls.push_back(on); }
    std::vector<bool> calls;

protected:
    // Paints fixed colours whatever the palette, so any dimming in the night grab comes from the
    // switch and not from the window's own drawing.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(10, 10, 60, 40, QColor(0, 255, 0));
        p.fillRect(80, 10, 60, 40, QColor(0, 0, 255));
        p.setPen(Qt::white);
        p.drawText(10, 80, QStringLiteral("Bright text"));
    }
};

struct NightFixture : ::testing::Test {
    noxtest::FixtureFolder folder;
    // Declared after folder, so folder is built first and its path is valid when the session is
    // constructed; destruction runs in the reverse order.
    noxtest::PinnedSession session{folder.path(), noxtest::Serial(2024, 6, 21, 21, 0)};

    // Lays out 200x160: fields at x 10–70 and 80–140 (y 10–50), the edit box at x 10–110 and y
    // 100–124, and the button at x 120–180. Both children have the window as parent, so Qt deletes
    // them with it.
    std::unique_ptr<Colourful> makeWindow() {
        auto w = std::make_unique<Colourful>(session);
        w->resize(200, 160);
        auto* edit = new QLineEdit(QStringLiteral("text"), w.get());
        edit->setGeometry(10, 100, 100, 24);
        auto* button = new QPushButton(QStringLiteral("Go"), w.get());
        button->setGeometry(120, 100, 60, 24);
        return w;
    }
};

}  // namespace

TEST(NightPixel, MapsBrightnessToDimRedKeepingAlpha) {
    struct Case {
        QRgb in, want;
    };
    // Brightness = (strongest channel + 3 * luminance) / 4, luminance
    // (11 r + 16 g + 5 b) / 32; red = brightness * 168 / 255, rounded.
    const Case cases[] = {
        {qRgb(255, 255, 255), qRgb(168, 0, 0)},
        {qRgb(0, 0, 0), qRgb(0, 0, 0)},
        {qRgb(0, 0, 255), qRgb(61, 0, 0)},   // blue line: (255 + 3 * 39) / 4 = 93
        {qRgb(0, 255, 0), qRgb(105, 0, 0)},  // (255 + 3 * 127) / 4 = 159
        {qRgb(24, 26, 34), qRgb(18, 0, 0)},  // the program's background: (34 + 3 * 26) / 4 = 28
        {qRgba(255, 255, 255, 128), qRgba(168, 0, 0, 128)},
    };
    // Worked through for the blue line: luminance 5 * 255 / 32 = 39, brightness 93, red 93 * 168 /
    // 255 = 61.27, rounded to 61. Half-transparent white keeps alpha 128 and still gets the full
    // 168.
    for (const Case& c : cases) {
        const QRgb got = gui::NightPixel(c.in);
        // Streamed in hex so that a failing case names its input colour.
        EXPECT_EQ(qRed(got), qRed(c.want)) << std::hex << c.in;
        EXPECT_EQ(qGreen(got), 0);
        EXPECT_EQ(qBlue(got), 0);
        EXPECT_EQ(qAlpha(got), qAlpha(c.want));
    }
}

TEST_F(NightFixture, WindowGrabIsDimRedAndComesBackInColour) {
    auto w = makeWindow();
    w->show();
    QCoreApplication::processEvents();  // the program's palette reaches the window
    const QColor dayBackground = w->palette().color(QPalette::Window);
    const Colours day = Scan(w->grab().toImage());
    // Checks the premise: without strong green and blue in the day grab, the night limits below
    // would prove nothing.
    ASSERT_GT(day.maxGreen, 200);
    ASSERT_GT(day.maxBlue, 200);

    gui::SetNightMode(w.get(), true);
    EXPECT_TRUE(gui::IsNightMode(w.get()));
    // Kept as an image so single pixels can be read: (100, 112) is inside the edit box at its
    // vertical middle, and (110, 30) is the centre of the blue field, which the table above maps
    // to red 61.
    const QImage nightPicture = w->grab().toImage();
    const Colours night = Scan(nightPicture);
    EXPECT_LE(night.maxGreen, kThreshold);
    EXPECT_LE(night.maxBlue, kThreshold);
    EXPECT_GT(night.maxRed, 120);  // the drawing is still there
    EXPECT_LE(night.maxRed, gui::kNightMaxRed);
    // The edit box is dark: its middle is far from the bright text colour.
    EXPECT_LT(qRed(nightPicture.pixel(100, 112)), 40);
    // The blue field stays visible.
    EXPECT_GT(qRed(nightPicture.pixel(110, 30)), 50);

    // Switching off must restore the exact day palette and the painted colours, and the window is
    // notified twice in all.
    gui::SetNightMode(w.get(), false);
    EXPECT_FALSE(gui::IsNightMode(w.get()));
    EXPECT_EQ(w->palette().color(QPalette::Window), dayBackground);
    const Colours back = Scan(w->grab().toImage());
    EXPECT_GT(back.maxGreen, 200);
    EXPECT_EQ(w->calls, (std::vector<bool>{true, false}));
}

TEST_F(NightFixture, ToolWindowShownInANightSessionIsNight) {
    // Set before the window exists, so the window must take night mode from the session when
    // shown, with a single notification and no earlier off.
    session.night = true;
    auto w = makeWindow();
    w->show();
    EXPECT_TRUE(gui::IsNightMode(w.get()));
    EXPECT_EQ(w->calls, std::vector<bool>{true});
    const Colours c = Scan(w->grab().toImage());
    EXPECT_LE(std::max(c.maxGreen, c.maxBlue), kThreshold);
}

TEST_F(NightFixture, SwitchCoversOpenWindowsLaterWindowsAndCtrlN) {
    QWidget host;
    // set() is expected to change session.night, the check mark of the switch's action and the
    // night mode of existing widgets together, and to emit toggled only on a real change.
    gui::NightSwitch night(session, &host);
    std::vector<bool> toggles;
    QObject::connect(&night, &gui::NightSwitch::toggled, [&](bool on) { toggles.push_back(on); });
    auto open = makeWindow();
    open->show();
    QWidget plain;  // not a tool window: switched all the same
    plain.resize(50, 50);

    night.set(true);
    EXPECT_TRUE(session.night);
    EXPECT_TRUE(night.action()->isChecked());
    EXPECT_TRUE(gui::IsNightMode(open.get()));
    EXPECT_TRUE(gui::IsNightMode(&plain));
    night.set(true);  // no second signal
    EXPECT_EQ(toggles, std::vector<bool>{true});

    QWidget later;
    later.resize(50, 50);
    // Shown only after the switch was set, so this checks that a new window is switched as it
    // appears and gets the switch's action, which lets its shortcut fire there.
    later.show();
    EXPECT_TRUE(gui::IsNightMode(&later));
    EXPECT_TRUE(later.actions().contains(night.action()));

    // Ctrl+N in whichever window is active switches the whole program back.
    later.activateWindow();
    // Window shortcuts fire only in the active window, so the key click waits for activation
    // first; a slow window manager could otherwise make it miss.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&later));
    QTest::keyClick(&later, Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(session.night);
    EXPECT_FALSE(gui::IsNightMode(open.get()));
    EXPECT_FALSE(gui::IsNightMode(&later));
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
}
