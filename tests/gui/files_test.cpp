/*
 * Tests the settings file, where that file is kept and the lock that allows one holder at a time.
 * IniFile writes go to disk, and the raw bytes are read back to check their layout. SettingsPath
 * picks the given folder when it can write there and a per-user config folder otherwise.
 * SingleInstance::acquire holds the lock until its object is destroyed or its process ends.
 */
#include "gui/inifile.h"
#include "gui/singleinstance.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using gui::IniFile;

namespace {
// The open result is not checked, so a file that cannot be opened reads as empty.
QByteArray slurp(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
}  // namespace

TEST(IniFile, MissingFileAndKeysGiveTheDefaults) {
    QTemporaryDir dir;
    IniFile ini(dir.filePath("nox.ini"));
    EXPECT_EQ(ini.getInt("Location", "City", 0), 0);
    EXPECT_EQ(ini.getString("Settime", "Last", "none"), "none");
    EXPECT_FALSE(ini.contains("Settime", "Last"));
}

TEST(IniFile, WritesKeepOtherSectionsAndReadBackIgnoringCase) {
    QTemporaryDir dir;
    const QString path = dir.filePath("nox.ini");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Webcam]\r\nModel=3\r\nFocal=700\r\n[Location]\r\nCity=4\r\n");
    f.close();

    IniFile ini(path);
    ASSERT_TRUE(ini.writeString("Location", "DST", "1"));
    ASSERT_TRUE(ini.writeString("location", "city", "12"));
    ASSERT_TRUE(ini.writeString("Settime", "Last", "45658.75"));
    EXPECT_EQ(ini.getInt("LOCATION", "City", 0), 12);
    EXPECT_EQ(ini.getInt("Location", "DST", 0), 1);
    EXPECT_EQ(ini.getString("Settime", "Last"), "45658.75");
    EXPECT_EQ(ini.getInt("Webcam", "Focal", 0), 700);
    // The rewritten key keeps its place but takes the latest spelling. The new key ends its
    // section, the new section ends the file, and the Webcam lines and CRLF endings are unchanged.
    EXPECT_EQ(slurp(path),
              "[Webcam]\r\nModel=3\r\nFocal=700\r\n[Location]\r\ncity=12\r\nDST=1\r\n"
              "[Settime]\r\nLast=45658.75\r\n");
}

TEST(IniFile, IntegersReadLikeTheProfileFunctions) {
    QTemporaryDir dir;
    IniFile ini(dir.filePath("x.ini"));
    struct Case {
        const char* text;
        int want;
    };
    // Leading digits with an optional minus are read and the rest ignored, so "12abc" gives 12.
    // Text with no leading number, or no text, gives the default 99.
    for (auto c : {Case{"7", 7}, Case{"-3", -3}, Case{"12abc", 12}, Case{"abc", 99}, Case{"", 99}}) {
        ASSERT_TRUE(ini.writeString("S", "K", c.text));
        EXPECT_EQ(ini.getInt("S", "K", 99), c.want) << c.text;
    }
}

TEST(IniFile, SettingsGoToTheConfigFolderWhenTheProgramFolderIsReadOnly) {
    QTemporaryDir dir;
    EXPECT_EQ(gui::SettingsPath(dir.path()), dir.filePath("nox.ini"));
    // Test mode keeps QStandardPaths away from the user's real config folder. A folder that does
    // not exist falls back to that config folder.
    QStandardPaths::setTestModeEnabled(true);
    EXPECT_TRUE(gui::SettingsPath(dir.filePath("gone")).endsWith("nox/nox.ini"));
    QStandardPaths::setTestModeEnabled(false);
    if (geteuid() == 0) GTEST_SKIP() << "root can write into read-only folders";
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QStandardPaths::setTestModeEnabled(true);
    const QString p = gui::SettingsPath(dir.path());
    QStandardPaths::setTestModeEnabled(false);
    // Write permission is restored so that QTemporaryDir can remove the folder.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(p.startsWith(dir.path()));
    EXPECT_TRUE(p.endsWith("nox/nox.ini"));
}

TEST(SingleInstance, SecondHolderIsRefusedUntilTheFirstEnds) {
    QTemporaryDir dir;
    auto first = std::make_unique<gui::SingleInstance>(dir.filePath("nox.ini.lock"));
    ASSERT_TRUE(first->acquire());
    gui::SingleInstance second(dir.filePath("nox.ini.lock"));
    EXPECT_FALSE(second.acquire());
    first.reset();
    EXPECT_TRUE(second.acquire());
}

TEST(SingleInstance, LockOfACrashedInstanceDoesNotBlock) {
    QTemporaryDir dir;
    const pid_t child = fork();
    if (child == 0) {
        gui::SingleInstance crashed(dir.filePath("nox.ini.lock"));
        // The child ends without destructors, so the lock file stays behind. A new holder here
        // must still acquire the lock.
        _exit(crashed.acquire() ? 0 : 1);  // no clean-up, as in a crash
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(QFile::exists(dir.filePath("nox.ini.lock")));
    gui::SingleInstance next(dir.filePath("nox.ini.lock"));
    EXPECT_TRUE(next.acquire());
}
