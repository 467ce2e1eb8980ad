// The main window costs what it uses: the web engine (with Qt Quick and the
// OpenGL it wants) is mapped only once the sky page opens, GStreamer once the
// webcam monitor opens, each from its module.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "accessory/capture.h"
#include "accessory/frmbrowser.h"
#include "accessory/frmvideo.h"
#include "accessory/register.h"
#include "gui/module.h"
#include "gui/windowregistry.h"
#include "mainwin/frmmain.h"
#include "moonwin/register.h"
#include "skywin/register.h"
#include "tests/common/windowfixture.h"

namespace {

// The libraries of the process's mappings that the main window does not need.
QStringList Unneeded() {
    // A shared library appears in this listing once the process has mapped it, so the text shows
    // what has been loaded so far.
    QFile maps(QStringLiteral("/proc/self/maps"));
    // An unreadable listing yields a marker entry, so comparisons against an empty list fail
    // instead of passing.
    if (!maps.open(QIODevice::ReadOnly)) return {QStringLiteral("(no /proc/self/maps)")};
    const QString text = QString::fromLatin1(maps.readAll());
    QStringList found;
    // Matching is by substring, so versioned file names count too.
    for (const char* lib : {"libQt6WebEngineCore", "libQt6WebEngineWidgets", "libQt6Quick", "libQt6Qml", "libLLVM",
                            "swrast_dri", "libGLX_mesa", "libgstreamer"})
        if (text.contains(QLatin1String(lib))) found << QLatin1String(lib);
    return found;
}

// Members are built in declaration order: the folder, then a session pinned to 2024-06-21 21:00 in
// it, then the main window. The comma operator in w's initializer runs prepare on the session
// before frmMain is constructed.
struct Program {
    noxtest::FixtureFolder folder;
    noxtest::PinnedSession session{folder.path(), noxtest::Serial(2024, 6, 21, 21, 0)};
    mainwin::frmMain w{(prepare(session), session)};
    // Registers the windows of all three modules so the registry can create frmBrowser and
    // frmVideo by name; it also sets the zone to UTC and the camera to "test".
    static gui::Session& prepare(gui::Session& s) {
        s.systemZoneId = "UTC";
        s.start.camera = QStringLiteral("test");
        moonwin::RegisterWindows(s.windows());
        skywin::RegisterWindows(s.windows());
        accessory::RegisterWindows(s.windows());
        return s;
    }
    bool start() {
        w.setSaveOnClose(false);
        if (!w.Load()) return false;
        w.show();
        return QTest::qWaitForWindowExposed(&w);
    }
};

// Declared first: the module is not loaded yet in this process.
TEST(Startup, AMissingModuleIsExplainedInTheSkyWindow) {
    // An empty temporary folder as the only module folder, so the module holding the sky page
    // cannot be found.
    QTemporaryDir empty;
    gui::SetModuleFolders({empty.path()});
    Program p;
    ASSERT_TRUE(p.start());
    std::unique_ptr<QWidget> page(p.session.windows().create(QStringLiteral("frmBrowser"), p.session, &p.w));
    // Reset right after creation and before any ASSERT can end the test early.
    gui::SetModuleFolders({});
    ASSERT_NE(page, nullptr);
    // Without its module the window puts a QLabel where the browser would be, and its text must
    // name the folder searched.
    auto* note = qobject_cast<QLabel*>(static_cast<accessory::frmBrowser*>(page.get())->browser());
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->text().startsWith(QStringLiteral("The monthly sky page cannot be shown")));
    EXPECT_TRUE(note->text().contains(empty.path()));
    EXPECT_EQ(Unneeded(), QStringList());
}

TEST(Startup, TheMainWindowMapsNoWebEngineAndTheSkyPageStillOpens) {
    Program p;
    ASSERT_TRUE(p.start());
    // The window is registered even though nothing of the web engine is mapped yet.
    EXPECT_TRUE(p.session.windows().contains(QStringLiteral("frmBrowser")));
    EXPECT_EQ(Unneeded(), QStringList());

    std::unique_ptr<QWidget> window(p.session.windows().create(QStringLiteral("frmBrowser"), p.session, &p.w));
    auto* page = static_cast<accessory::frmBrowser*>(window.get());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->browser()->inherits("QWebEngineView"));
    page->show();
    // Waits up to 30 seconds for the page to finish loading.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->pageShown(); }, 30000));
    EXPECT_EQ(page->browser()->property("title").toString(), QStringLiteral("The sky in June 2024"));
    // Only opening the page maps the web engine; GStreamer must still be absent.
    EXPECT_TRUE(Unneeded().contains(QStringLiteral("libQt6WebEngineCore")));
    EXPECT_FALSE(Unneeded().contains(QStringLiteral("libgstreamer")));
}

TEST(Startup, TheWebcamMonitorBringsGStreamerWhenItOpens) {
    Program p;
    ASSERT_TRUE(p.start());
    EXPECT_EQ(Unneeded(), QStringList());
    std::unique_ptr<QWidget> window(p.session.windows().create(QStringLiteral("frmVideo"), p.session, &p.w));
    auto* video = static_cast<accessory::frmVideo*>(window.get());
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->capture()->inherits("accessory::GstCapture"));
    EXPECT_EQ(video->capture()->deviceCount(), 1);  // the test picture
    // After the webcam window opens, GStreamer must be the only unneeded library mapped.
    EXPECT_EQ(Unneeded(), QStringList{QStringLiteral("libgstreamer")});
}

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform lets windows be shown and exposed without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    // The made sky page goes to the user's cache folder: a home of its own.
    QTemporaryDir home;
    // If the temporary folder cannot be made, the real HOME stays. Unsetting XDG_CACHE_HOME makes
    // the cache folder follow the new HOME.
    if (home.isValid()) {
        qputenv("HOME", home.path().toLocal8Bit());
        qunsetenv("XDG_CACHE_HOME");
    }
    // QApplication is built first so it can take its own arguments out of argv before Google Test
    // parses the rest.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
