// The running program: a later start's request carried out in it, the end
// that signals take, and two starts of the built program on one settings
// file.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>

#include "gui/endsignals.h"
#include "gui/message.h"
#include "gui/settings.h"
#include "gui/singleinstance.h"
#include "gui/windowregistry.h"
#include "accessory/register.h"
#include "gui/equipment.h"
#include "mainwin/frmequipment.h"
#include "mainwin/frmmain.h"
#include "mainwin/register.h"
#include "mainwin/running.h"
#include "moonwin/register.h"
#include "tests/common/windowfixture.h"

using mainwin::frmMain;
using noxtest::Serial;

namespace {

// A shown main window on the fixture cities, with the Moon windows.
struct Running {
    // The members are built in declaration order, so folder must come before session and session
    // before w, since each initialiser uses the one above it.
    noxtest::FixtureFolder folder;
    noxtest::PinnedSession session{folder.path(), Serial(2024, 3, 20, 22, 0)};
    frmMain w{session};
    // The names that CarryOutRequest accepts for --open: frmMain followed by every registered tool
    // window.
    QStringList windows;
    Running() {
        session.systemZoneId = "UTC";
        // Registered before names() is read, so the Moon windows are in the list; tests that
        // register more windows rebuild the list themselves.
        moonwin::RegisterWindows(session.windows());
        windows = QStringList{"frmMain"} + session.windows().names();
        EXPECT_TRUE(w.Load());
        w.show();
    }
    // Closes every other visible top-level window, so the next test does not start with one left
    // open.
    ~Running() {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != &w && t->isVisible()) t->close();
    }
    // Hidden windows with that name are skipped; returns null when none is visible.
    QWidget* shown(const char* name) {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == QLatin1String(name) && t->isVisible()) return t;
        return nullptr;
    }
    // Returns the refusal text, or an empty string when the request was carried out.
    QString request(const QStringList& arguments) {
        return mainwin::CarryOutRequest(w, session, arguments, windows);
    }
};

QString cityShown(frmMain& w) { return noxtest::Find<QComboBox>(w, "cmbLocation")->currentText(); }

// Shown windows of that name.
int shownCount(const char* name) {
    int n = 0;
    // The bool adds 0 or 1.
    for (QWidget* t : QApplication::topLevelWidgets()) n += t->objectName() == QLatin1String(name) && t->isVisible();
    return n;
}

// The process's resident memory, kB.
long residentKb() {
    // The second field of statm is the resident size in pages; with 4096-byte pages, 1000 pages
    // give 1000 * 4 = 4000 kB.
    QFile statm(QStringLiteral("/proc/self/statm"));
    // 0 when the file cannot be read or has fewer than two fields.
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

}  // namespace

TEST(Handover, ARequestOpensItsWindowAndABadOneChangesNothing) {
    Running r;
    const QString city = cityShown(r.w);
    // A bad name anywhere refuses the whole request, with the command line's reason.
    struct Refused {
        QStringList arguments;
        const char* reason;
    };
    // The first case names a valid city before the bad body, so a partly applied request would
    // show Sydney in the combo box.
    for (const Refused& c : {Refused{{"--city", "Sydney", "--body", "Pluto", "--open", "frmMoonData"}, "Pluto"},
                             Refused{{"--city", "Atlantis", "--open", "frmMoonData"}, "--city"},
                             Refused{{"--open", "frmNone"}, "frmNone"},
                             Refused{{"--star", "0"}, "--star"},
                             Refused{{"--help"}, "not requests"},
                             Refused{{"--night"}, "no request"}}) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const QString refusal = r.request(c.arguments);
        EXPECT_TRUE(refusal.contains(c.reason)) << refusal.toStdString();
        EXPECT_EQ(cityShown(r.w), city);
        EXPECT_EQ(r.shown("frmMoonData"), nullptr);
        EXPECT_EQ(r.session.st.SelectedObject, 0);
    }

    // --open comes before the other options here, so their order does not change the outcome.
    EXPECT_EQ(r.request({"--open", "frmMoonData", "--city", "Sydney", "--body", "Jupiter"}), QString());
    QWidget* moon = r.shown("frmMoonData");
    ASSERT_NE(moon, nullptr);
    EXPECT_EQ(cityShown(r.w), "Sydney, Australia");
    // The expected index for Jupiter is 4.
    EXPECT_EQ(r.session.st.SelectedObject, 4);
}

TEST(Handover, RepeatedRequestsRaiseTheOpenWindowAndShowOneBoxPerCause) {
    Running r;
    accessory::RegisterWindows(r.session.windows());
    mainwin::RegisterWindows(r.session.windows());
    // Rebuilt because the names grew with the two extra registrations.
    r.windows = QStringList{"frmMain"} + r.session.windows().names();
    // A box's own event loop serves later requests while it is open: the
    // handler does the same, once, with ten more.
    QStringList boxes;
    // Only the outermost box sends the ten nested requests; without the depth count, each nested
    // box would start another ten.
    int depth = 0;
    const gui::MessageHandler old =
        gui::SetMessageHandler([&](const QString&, const QString& text, gui::MessageKind) {
            boxes << text;
            if (depth++ == 0)
                for (int i = 0; i < 10; ++i) r.request({"--open", "frmVideo"});
            --depth;
        });
    // The first request opens the window, so the memory reading taken after it does not include
    // creating it.
    EXPECT_EQ(r.request({"--open", "frmVideo"}), QString());
    const long before = residentKb();
    // ASSERT stops at the first refusal and reports its index i.
    for (int i = 0; i < 300; ++i) ASSERT_EQ(r.request({"--open", "frmVideo"}), QString()) << i;
    const long after = residentKb();
    gui::SetMessageHandler(old);
    EXPECT_EQ(shownCount("frmVideo"), 1);
    // If removing duplicates changes nothing, no box text appeared twice.
    QStringList causes = boxes;
    causes.removeDuplicates();
    EXPECT_EQ(boxes, causes);  // never the same box twice
    std::printf("[ figure ] resident memory over 300 handed-over --open frmVideo: %ld kB -> %ld kB (%+ld kB)\n",
                before, after, after - before);
    // 20 * 1024 kB is a bound of 20 MB of growth over the 300 requests.
    EXPECT_LT(after - before, 20 * 1024);

    EXPECT_EQ(r.request({"--open", "frmEquipment"}), QString());
    QWidget* kit = r.shown("frmEquipment");
    EXPECT_EQ(r.request({"--open", "frmEquipment"}), QString());
    EXPECT_EQ(shownCount("frmEquipment"), 1);
    // The same widget pointer shows that the open window was raised, not replaced by a new one.
    EXPECT_EQ(r.shown("frmEquipment"), kit);
}

TEST(Handover, AHandedOverKitShowsInTheOpenEquipmentWindowAndTheUsersChangesAreSaved) {
    Running r;
    mainwin::RegisterWindows(r.session.windows());
    r.windows = QStringList{"frmMain"} + r.session.windows().names();
    EXPECT_EQ(r.request({"--open", "frmEquipment"}), QString());
    auto* kit = qobject_cast<mainwin::frmEquipment*>(r.shown("frmEquipment"));
    ASSERT_NE(kit, nullptr);
    // The row count before the handover; the run's eyepiece is expected to be appended after it.
    const int rows = kit->eyepieces.list->count();
    EXPECT_EQ(r.request({"--eyepiece", "8:82"}), QString());
    // In the open window at once, chosen and named as the run's.
    ASSERT_EQ(kit->eyepieces.list->count(), rows + 1);
    EXPECT_EQ(kit->eyepieces.list->currentRow(), rows);
    EXPECT_TRUE(kit->eyepieces.list->item(rows)->text().endsWith(" (for this run)"))
        << kit->eyepieces.list->item(rows)->text().toStdString();
    EXPECT_FALSE(kit->eyepieces.list->item(0)->text().contains("for this run"));
    // Kept so the figure can be compared after the user adds and chooses an eyepiece.
    const double field = r.session.equipment.figures().trueFieldDeg;
    EXPECT_EQ(r.session.equipment.chosenEyepiece().focalMm, 8);
    // The same request again adds nothing.
    EXPECT_EQ(r.request({"--eyepiece", "8:82"}), QString());
    EXPECT_EQ(kit->eyepieces.list->count(), rows + 1);

    // An eyepiece the user adds in this run is saved; the run's is not.
    kit->eyepieces.name->setText("Plössl 32");
    kit->eyepieces.a->setText("32");
    kit->eyepieces.b->setText("52");
    // Adding saves at once, so the settings file read on the next line already holds the new
    // eyepiece.
    QTest::mouseClick(kit->eyepieces.add, Qt::LeftButton);
    const astro::EquipmentKit saved = gui::ReadEquipment(gui::Settings(r.session.settingsPath()));
    // The user's original rows plus the new one; the run's 8 mm eyepiece is left out.
    ASSERT_EQ(saved.eyepieces.size(), size_t(rows + 1));
    EXPECT_EQ(saved.eyepieces.back().name, "Plössl 32");
    for (const astro::Eyepiece& e : saved.eyepieces) EXPECT_NE(e.focalMm, 8) << e.name;
    // Index rows is the user's new eyepiece, since the run's one is not written.
    EXPECT_EQ(saved.eyepiece, rows);  // the user's new eyepiece is the choice kept
    EXPECT_NE(r.session.equipment.figures().trueFieldDeg, field);
}

TEST(EndSignals, TermSavesTheDstChosenInTheWindow) {
    Running r;
    noxtest::Find<QComboBox>(r.w, "cmbDST")->setCurrentIndex(1);
    {
        // The handler ends the program through EndProgram; it stays installed only inside this
        // block, before the settings are read.
        const gui::EndSignals ends([&r](int) { mainwin::EndProgram(r.w); });
        // raise sends SIGTERM to this process itself; the window must then hide within five
        // seconds.
        ASSERT_EQ(::raise(SIGTERM), 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !r.w.isVisible(); }, 5000));
    }
    gui::SetMessagesToStandardError(false);
    const gui::Settings ini(r.session.settingsPath());
    // The default of -1 tells a missing key apart from the values 0 and 1.
    EXPECT_EQ(ini.getInt("Location", "DST", -1), 1);
}

#ifdef NOX_BINARY
namespace {

// The built program in a program folder of its own with the fixture cities.
struct Program {
    // The temporary folder and everything copied into it are removed when Program is destroyed.
    QTemporaryDir dir;
    QString folder() const { return dir.filePath("prog"); }
    Program() {
        QDir(dir.path()).mkpath("prog");
        EXPECT_TRUE(QFile::copy(NOX_BINARY, dir.filePath("prog/nox")));
        // The owner gets read, write and execute rights, so the copied file can be started.
        QFile(dir.filePath("prog/nox")).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // citylist.txt is placed beside the binary, in the program folder.
        EXPECT_TRUE(QFile::copy(QDir(NOX_TEST_FIXTURES).filePath("citylist.txt"), dir.filePath("prog/citylist.txt")));
    }
    // A start with its own temporary and runtime folders, as a desktop
    // launch and a terminal beside it have.
    std::unique_ptr<QProcess> start(const QString& env, const QStringList& arguments) {
        QDir(dir.path()).mkpath(env + "/tmp");
        QDir(dir.path()).mkpath(env + "/run");
        ::chmod(QFile::encodeName(dir.filePath(env + "/run")).constData(), 0700);
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the program run without a display.
        e.insert("QT_QPA_PLATFORM", "offscreen");
        e.insert("TMPDIR", dir.filePath(env + "/tmp"));
        e.insert("XDG_RUNTIME_DIR", dir.filePath(env + "/run"));
        p->setProcessEnvironment(e);
        p->start(dir.filePath("prog/nox"), arguments);
        // The process is returned even when it failed to start; the failure is only recorded as an
        // expectation.
        EXPECT_TRUE(p->waitForStarted(10000));
        return p;
    }
};

}  // namespace

TEST(TwoStarts, TheSecondHandsItsRequestToTheFirstWhateverItsEnvironment) {
    Program program;
    // The lock file sits in the program folder, next to nox.ini.
    const QString lock = QDir(program.folder()).filePath("nox.ini.lock");
    auto first = program.start("desktop", {});
    // Waits until the first start has published an address for handing over requests.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !gui::SingleInstance::HandoverAddress(lock).isEmpty(); }, 20000))
        << first->readAllStandardError().toStdString();

    // A different environment name gives the second start its own temporary and runtime folders.
    auto second = program.start("terminal", {"--open", "frmMoonData", "--city", "Sydney"});
    ASSERT_TRUE(second->waitForFinished(20000)) << "the second start runs a program of its own";
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0) << second->readAllStandardError().toStdString();

    // A bad request is refused with exit code 2 and its reason on standard error, and the first
    // start keeps running.
    auto bad = program.start("terminal", {"--body", "Pluto"});
    ASSERT_TRUE(bad->waitForFinished(20000));
    EXPECT_EQ(bad->exitCode(), 2);
    EXPECT_TRUE(bad->readAllStandardError().contains("Pluto"));
    EXPECT_EQ(first->state(), QProcess::Running);

    // SIGTERM ends the first through its unload: settings written, lock free.
    ::kill(pid_t(first->processId()), SIGTERM);
    ASSERT_TRUE(first->waitForFinished(20000));
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first->exitCode(), 0);
    const gui::Settings ini(QDir(program.folder()).filePath("nox.ini"));
    EXPECT_TRUE(ini.contains("Location", "City"));
    EXPECT_TRUE(ini.contains("Settime", "Last"));
    // The lock can be acquired only if the first start released it on the way out.
    gui::SingleInstance next(lock);
    EXPECT_TRUE(next.acquire());
}

TEST(PictureRun, AProgramWithoutItsDataSaysWhyAndEndsWithOne) {
    QTemporaryDir dir;
    // Only the binary is copied, with no city list beside it.
    ASSERT_TRUE(QFile::copy(NOX_BINARY, dir.filePath("nox")));
    QFile(dir.filePath("nox")).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(e);
    p.start(dir.filePath("nox"), {"--screenshot", dir.filePath("pictures")});
    ASSERT_TRUE(p.waitForFinished(20000)) << "the run waits for a message box";
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(p.readAllStandardError().contains("City database corrupt or not found."));
}

TEST(PictureRun, AMessageOfAToolWindowFailsTheRunAfterThePicturesAreWritten) {
    // With a video device present, the video window would not show the no-device message that this
    // run expects.
    if (!QDir("/dev").entryList({"video*"}, QDir::System).isEmpty()) GTEST_SKIP() << "this computer has a camera";
    Program program;
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(e);
    const QString pictures = program.dir.filePath("pictures");
    p.start(QDir(program.folder()).filePath("nox"), {"--open", "frmVideo", "--screenshot", pictures});
    ASSERT_TRUE(p.waitForFinished(30000)) << "the run waits for a message box";
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(p.readAllStandardError().contains("No Video Capture Device found!"));
    // The main window's picture is written and not empty even though the run ends with code 1.
    EXPECT_TRUE(QFileInfo(QDir(pictures).filePath("frmMain.png")).size() > 0);
}
#endif
