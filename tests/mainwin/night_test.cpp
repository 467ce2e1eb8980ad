// Night mode of the whole program: the main window and every tool window in
// dim red on black, the switch in the context menu and on Ctrl+N, the night
// panorama, nox.ini and --night.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include "accessory/register.h"
#include "gui/clicklabel.h"
#include "gui/drawsurface.h"
#include "gui/nightmode.h"
#include "gui/windowregistry.h"
#include "mainwin/commandline.h"
#include "mainwin/frmmain.h"
#include "moonwin/register.h"
#include "skywin/register.h"
#include "tests/common/programfixture.h"
#include "tests/common/windowfixture.h"

namespace {

using noxtest::Colours;
using noxtest::Scan;
constexpr int kThreshold = noxtest::kNightThreshold;

using noxtest::FullFolder;

// The main window with the tool windows of the tool panel registered.
struct Program : noxtest::Program {
    explicit Program(const QString& folder) : noxtest::Program(folder, false) {}
    bool night() const { return session.night; }
    // Ctrl+N in the main window (active again after a menu has closed).
    void toggle() {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    }
};

QWidget* ShownWindow(const QString& name) {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && t->objectName() == name) return t;
    return nullptr;
}

// Sends a right click's context-menu event to `target` and returns the
// entries of the menu that opened, closing it; empty when none opened.
std::vector<QAction*> ContextMenuOf(QWidget* target) {
    std::vector<QAction*> entries;
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions()) entries.push_back(a);
            menu->close();
        }
    });
    const QPoint at = target->rect().center();
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &e);
    QApplication::processEvents();
    return entries;
}

QString IniText(const QString& folder) {
    QFile ini(QDir(folder).filePath(QStringLiteral("nox.ini")));
    return ini.open(QIODevice::ReadOnly) ? QString::fromLatin1(ini.readAll()) : QString();
}

}  // namespace

TEST(NightMode, EveryWindowIsDimRedOnBlack) {
    FullFolder folder;
    Program p(folder.path());
    ASSERT_TRUE(p.w.Load());
    p.w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.w));
    const Colours day = Scan(p.w.grab().toImage());
    ASSERT_GT(std::max(day.maxGreen, day.maxBlue), 200);  // the day window is in colour

    p.w.nightSwitch()->action()->trigger();
    ASSERT_TRUE(p.night());
    const auto isNight = [](const Colours& c) {
        return c.maxGreen <= kThreshold && c.maxBlue <= kThreshold && c.maxRed > 60;
    };
    auto expectNight = [](QWidget* window, const QString& name) {
        const Colours c = Scan(window->grab().toImage());
        EXPECT_LE(c.maxGreen, kThreshold) << name.toStdString();
        EXPECT_LE(c.maxBlue, kThreshold) << name.toStdString();
        EXPECT_GT(c.maxRed, 60) << name.toStdString() << ": nothing to see";
    };
    expectNight(&p.w, QStringLiteral("frmMain"));

    const QStringList names = p.session.windows().names();
    ASSERT_GE(names.size(), 11);
    for (const QString& name : names) {
        p.w.OpenWindow(name);
        QWidget* tool = ShownWindow(name);
        ASSERT_NE(tool, nullptr) << name.toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tool)) << name.toStdString();
        // A web page is dimmed by its own style once it is read and painted.
        if (tool->findChild<QWebEngineView*>()) {
            // An effect would blank the page's own surface on the screen.
            EXPECT_EQ(tool->graphicsEffect(), nullptr);
            EXPECT_TRUE(QTest::qWaitFor([&] { return tool->property("pictureReady").toBool(); }, 30000))
                << name.toStdString();
        }
        // Pictures and pages fill in after the first paint.
        (void)QTest::qWaitFor([&] { return isNight(Scan(tool->grab().toImage())); }, 10000);
        EXPECT_TRUE(gui::IsNightMode(tool)) << name.toStdString();
        expectNight(tool, name);
        tool->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(NightMode, ContextMenuAndCtrlNSwitchTheProgramAndThePanorama) {
    noxtest::FixtureFolder folder;
    Program p(folder.path());
    ASSERT_TRUE(p.w.Load());
    p.w.show();
    p.w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p.w));
    ASSERT_FALSE(p.night());
    ASSERT_FALSE(p.w.NightView);

    // A right click on the telescope picture offers the switch.
    const std::vector<QAction*> entries = ContextMenuOf(p.w.Picture1);
    ASSERT_EQ(entries.size(), 1u);
    QAction* entry = entries.front();
    EXPECT_EQ(entry->text(), QStringLiteral("Night mode"));
    EXPECT_TRUE(entry->isCheckable());
    EXPECT_EQ(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    entry->trigger();
    EXPECT_TRUE(p.night());
    EXPECT_TRUE(gui::IsNightMode(&p.w));
    EXPECT_TRUE(p.w.NightView);
    EXPECT_TRUE(p.w.picHorizon->MissingNote().contains(QStringLiteral("night.jpg")));
    EXPECT_TRUE(ContextMenuOf(p.w.Picture1).front()->isChecked());

    // The chart keeps its right click for the read-out.
    EXPECT_TRUE(ContextMenuOf(p.w.picB).empty());

    p.toggle();
    EXPECT_FALSE(p.night());
    EXPECT_FALSE(gui::IsNightMode(&p.w));
    EXPECT_FALSE(p.w.NightView);  // the day panorama the user had
    p.toggle();
    EXPECT_TRUE(p.night());
    EXPECT_TRUE(p.w.NightView);

    // A tool window opened at night is night, and Ctrl+N works in it too.
    p.w.OpenWindow(QStringLiteral("frmMoonDetails"));
    QWidget* tool = ShownWindow(QStringLiteral("frmMoonDetails"));
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(gui::IsNightMode(tool));
    tool->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tool));
    QTest::keyClick(tool, Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(p.night());
    EXPECT_FALSE(gui::IsNightMode(tool));
    EXPECT_FALSE(gui::IsNightMode(&p.w));
    tool->close();
}

TEST(NightMode, SettingIsRememberedAndTheCommandLineIsNotSaved) {
    struct Case {
        const char* stored;  // Night= in nox.ini before, or nullptr
        bool commandLine;    // --night
        int toggles;         // Ctrl+N presses
        bool nightAtStart;
        const char* saved;
    };
    const Case cases[] = {
        {nullptr, false, 0, false, "0"}, {nullptr, false, 1, false, "1"}, {"1", false, 0, true, "1"},
        {"1", false, 1, true, "0"},      {nullptr, true, 0, true, "0"},   {nullptr, true, 2, true, "1"},
        {"0", true, 1, true, "0"},       {"x", false, 0, false, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.stored ? c.stored : "none") << " " << c.commandLine << " " << c.toggles);
        noxtest::FixtureFolder folder;
        if (c.stored) {
            QFile ini(QDir(folder.path()).filePath(QStringLiteral("nox.ini")));
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write(QByteArray("[Location]\r\nCity=0\r\nDST=0\r\n[Display]\r\nNight=") + c.stored + "\r\n");
        }
        {
            Program p(folder.path());
            p.session.start.night = c.commandLine;
            ASSERT_TRUE(p.w.Load());
            QString error;
            ASSERT_TRUE(p.w.ApplyStartOptions(&error));
            EXPECT_EQ(p.night(), c.nightAtStart);
            EXPECT_EQ(gui::IsNightMode(&p.w), c.nightAtStart);
            EXPECT_EQ(p.w.NightView, c.nightAtStart);
            p.w.show();
            p.w.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&p.w));
            for (int i = 0; i < c.toggles; ++i) p.toggle();
            p.w.SaveSettings();
        }
        EXPECT_TRUE(IniText(folder.path()).contains(QStringLiteral("[Display]\r\nNight=%1\r\n").arg(c.saved)))
            << IniText(folder.path()).toStdString();
    }
}

TEST(NightMode, CommandLineOption) {
    struct Case {
        QStringList args;
        bool night;
        int exitCode;
    };
    const Case cases[] = {
        {{"nox"}, false, 0},
        {{"nox", "--night"}, true, 0},
        {{"nox", "-night", "--city", "Rome"}, true, 0},
        {{"nox", "--night=1"}, false, 2},
    };
    for (const Case& c : cases) {
        const mainwin::CommandLine cl = mainwin::ParseCommandLine(c.args, {QStringLiteral("frmMain")});
        EXPECT_EQ(cl.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_EQ(cl.start.night, c.night) << c.args.join(' ').toStdString();
    }
}

// No area of any window at night outshines the palette's texts: pictures with
// white in them (ice caps, the full Moon), white markers and a white web page
// stay at or below the texts' red.
TEST(NightMode, NoAreaIsBrighterThanTheTexts) {
    FullFolder folder;
    Program p(folder.path());
    ASSERT_TRUE(p.w.Load());
    p.w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.w));
    p.w.nightSwitch()->action()->trigger();
    const int text = qRed(gui::NightPixel(p.w.palette().color(QPalette::WindowText).rgb()));
    ASSERT_GE(text, 150);  // the texts themselves stay well readable
    auto brightest = [](QWidget* w) {
        const Colours c = Scan(w->grab().toImage());
        return std::max({c.maxRed, c.maxGreen, c.maxBlue});
    };
    EXPECT_LE(brightest(&p.w), text);

    for (const QString& name : p.session.windows().names()) {
        p.w.OpenWindow(name);
        QWidget* tool = ShownWindow(name);
        ASSERT_NE(tool, nullptr) << name.toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tool));
        if (auto* page = tool->findChild<QWebEngineView*>()) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return tool->property("pictureReady").toBool(); }, 20000));
            EXPECT_LE(brightest(tool), text) << name.toStdString();
            // A page of its own colours, white paper with black print.
            bool loaded = false;
            const auto done = QObject::connect(page, &QWebEngineView::loadFinished, [&] { loaded = true; });
            page->setHtml(QStringLiteral("<html><body style=\"background:#fff;color:#000\"><h1>White</h1></body></html>"));
            ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, 20000));
            QObject::disconnect(done);
            EXPECT_TRUE(QTest::qWaitFor([&] { return brightest(tool) > 100; }, 10000)) << "the white page is shown";
        }
        EXPECT_LE(brightest(tool), text) << name.toStdString();
        tool->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
