// The settings file: read once, written once, never lost.
#include "gui/inifile.h"
#include "gui/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using gui::Settings;

namespace {

QByteArray slurp(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "(unreadable)";
    return f.readAll();
}

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The 53 bytes of a settings file after a session.
const QByteArray kSession = "[Location]\r\nCity=1234\r\nDST=1\r\n[Settime]\r\nLast=45658.75\r\n";

void setSession(Settings& s) {
    s.set("Location", "City", "12");
    s.set("Location", "DST", "0");
    s.set("Settime", "Last", "45700.5");
}

}  // namespace

TEST(Settings, ReadOnceWrittenOnceKeepingWhatItDoesNotKnow) {
    QTemporaryDir dir;
    const QString path = dir.filePath("nox.ini");
    write(path, "; comment\r\n[Webcam]\r\nModel=3\r\nFocal=700\r\nodd line\r\n[Location]\r\nCity=4\r\n");
    Settings s(path);
    ASSERT_TRUE(s.readable());
    EXPECT_EQ(s.getInt("LOCATION", "city", 0), 4);
    EXPECT_EQ(s.getInt("Location", "DST", 7), 7);
    EXPECT_EQ(s.getString("Webcam", "Focal"), "700");

    // Reads come from memory: the file may change or go, the values stay.
    write(path,
          "; comment\r\n[Webcam]\r\nModel=3\r\nFocal=700\r\nodd line\r\n[Location]\r\nCity=4\r\n[Other]\r\nX=1\r\n");
    s.set("Location", "DST", "1");
    s.set("location", "City", "12");
    s.set("Settime", "Last", "45658.75");
    EXPECT_EQ(s.getInt("Location", "City", 0), 12);  // a set value reads back before the save
    EXPECT_EQ(slurp(path).count("City=4"), 1);       // and nothing is written yet

    QString error;
    ASSERT_TRUE(s.save(&error)) << error.toStdString();
    // Written into the file as it is now: the section written meanwhile stays.
    EXPECT_EQ(slurp(path),
              "; comment\r\n[Webcam]\r\nModel=3\r\nFocal=700\r\nodd line\r\n[Location]\r\nCity=12\r\nDST=1\r\n"
              "[Other]\r\nX=1\r\n[Settime]\r\nLast=45658.75\r\n");
    EXPECT_EQ(Settings(path).getString("Settime", "Last"), "45658.75");
}

TEST(Settings, ByteOrderMarkLineEndsAndOldEncodingReadBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath("nox.ini");
    write(path, "\xEF\xBB\xBF[Location]\nCity=3\n[Webcam]\r\nModel=Z\xFCrich\r\n");
    Settings s(path);
    EXPECT_EQ(s.getInt("Location", "City", 0), 3);
    EXPECT_EQ(s.getString("Webcam", "Model"), QString::fromUtf8("Z\xC3\xBCrich"));
    s.set("Location", "DST", "1");
    ASSERT_TRUE(s.save());
    // The unknown line keeps its bytes; the mark stays in front.
    EXPECT_EQ(slurp(path), "\xEF\xBB\xBF[Location]\r\nCity=3\r\nDST=1\r\n[Webcam]\r\nModel=Z\xFCrich\r\n");
}

TEST(Settings, AFileThatCannotBeReadIsNeverReplaced) {
    QTemporaryDir dir;
    // A folder and a FIFO in place of the file: refused at once, no waiting.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ini"));
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("fifo.ini")).constData(), 0600), 0);
    for (const QString name : {"folder.ini", "fifo.ini"}) {
        Settings s(dir.filePath(name));
        EXPECT_FALSE(s.readable()) << name.toStdString();
        EXPECT_FALSE(s.readError().isEmpty());
        setSession(s);
        QString error;
        EXPECT_FALSE(s.save(&error));
        EXPECT_TRUE(error.contains("cannot be read")) << error.toStdString();
    }
    struct stat st {};
    ASSERT_EQ(lstat(QFile::encodeName(dir.filePath("fifo.ini")).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    // A file its owner may write but not read (chmod 200): as another user
    // than root, who reads everything.
    const QString path = dir.filePath("nox.ini");
    write(path, kSession);
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0200), 0);
    const auto check = [&path] {
        Settings s(path);
        if (s.readable()) return 1;
        setSession(s);
        QString error;
        if (s.save(&error) || !error.contains("Permission denied")) return 2;
        if (gui::IniFile(path).writeString("Settime", "Last", "1")) return 3;
        return 0;
    };
    if (geteuid() != 0) {
        EXPECT_EQ(check(), 0);
    } else {
        ASSERT_EQ(chown(QFile::encodeName(dir.path()).constData(), 65534, 65534), 0);
        ASSERT_EQ(chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        const pid_t child = fork();
        if (child == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(9);
            _exit(check());
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_EQ(slurp(path), kSession);
}

// A small tmpfs that can be filled to the last byte. Skips where mounting
// is impossible (not root, no mount namespace rights).
class FullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        const QByteArray where = QFile::encodeName(dir_.path());
        if (mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "cannot mount a small tmpfs here: " << std::strerror(errno);
        mounted_ = true;
    }
    void TearDown() override {
        if (mounted_) umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    QString path(const char* name) const { return dir_.filePath(name); }

    // Writes until the file system refuses a single byte more.
    void fill() {
        QFile filler(path("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {}
        while (filler.write("x", 1) == 1) {}
    }

    QTemporaryDir dir_;
    bool mounted_ = false;
};

TEST_F(FullDisk, LeavesTheSettingsFileByteForByteAsItWas) {
    write(path("nox.ini"), kSession);
    Settings s(path("nox.ini"));
    fill();
    setSession(s);
    QString error;
    EXPECT_FALSE(s.save(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(slurp(path("nox.ini")), kSession);
    EXPECT_FALSE(gui::IniFile(path("nox.ini")).writeString("Settime", "Last", "1"));
    EXPECT_EQ(slurp(path("nox.ini")), kSession);
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"filler", "nox.ini", "nox.ini.lock"}));

    // With room again the same object saves what was set.
    ASSERT_TRUE(QFile::remove(path("filler")));
    ASSERT_TRUE(s.save(&error)) << error.toStdString();
    EXPECT_EQ(slurp(path("nox.ini")), "[Location]\r\nCity=12\r\nDST=0\r\n[Settime]\r\nLast=45700.5\r\n");
}

// Two programs saving at once, each its own section, key after key: every
// key of both is in the file at the end.
TEST(Settings, TwoProcessesSavingAtOnceLoseNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("nox.ini");
    constexpr int kRounds = 150;
    const auto saveRounds = [&path](const char* section) {
        for (int i = 0; i < kRounds; ++i) {
            Settings s(path);
            s.set(section, QStringLiteral("Key%1").arg(i), QString::number(i));
            if (!s.save()) return 1;
        }
        return 0;
    };
    pid_t children[2];
    const char* sections[2] = {"Webcam", "Location"};
    for (int c = 0; c < 2; ++c) {
        children[c] = fork();
        if (children[c] == 0) _exit(saveRounds(sections[c]));
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const Settings done(path);
    int missing = 0;
    for (const char* section : sections)
        for (int i = 0; i < kRounds; ++i) missing += done.contains(section, QStringLiteral("Key%1").arg(i)) ? 0 : 1;
    EXPECT_EQ(missing, 0);
}
