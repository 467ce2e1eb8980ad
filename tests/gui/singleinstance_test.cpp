// The single-instance lock in each state a crash, another host or another
// user can leave it in.
#include "gui/singleinstance.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using gui::SingleInstance;
using Status = gui::SingleInstance::Status;

namespace {

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Sets an environment variable for one scope, restoring it after.
class EnvVar {
public:
    EnvVar(const char* name, const QByteArray* value) : name_(name), had_(qEnvironmentVariableIsSet(name)) {
        old_ = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~EnvVar() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

}  // namespace

TEST(SingleInstance, LockFilesNoLiveProcessHoldsNeverBlock) {
    struct Case {
        const char* what;
        QByteArray content;
    };
    const Case cases[] = {
        {"empty, as a crash between creating and writing leaves it", ""},
        {"garbage", QByteArray("\x01\xFFnot a pid\n\n\n", 15)},
        {"a dead process of another host", "999999\nnox\nother-host\n"},
        {"a live process id that holds nothing", QByteArray::number(qint64(getppid())) + "\nnox\n" + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        write(dir.filePath("nox.lock"), c.content);
        SingleInstance next("nox", dir.path());
        EXPECT_TRUE(next.acquire());
        EXPECT_EQ(next.status(), Status::Acquired);
        SingleInstance other("nox", dir.path());
        EXPECT_FALSE(other.acquire());
        EXPECT_EQ(other.status(), Status::HeldByAnother);
    }
}

TEST(SingleInstance, ALiveHolderInAnotherProcessBlocksUntilItIsKilled) {
    QTemporaryDir dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        SingleInstance held("nox", dir.path());
        const char ok = held.acquire() ? '1' : '0';
        if (write(ready[1], &ok, 1) != 1) _exit(2);
        pause();
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, '1');
    SingleInstance second("nox", dir.path());
    EXPECT_FALSE(second.acquire());
    EXPECT_EQ(second.status(), Status::HeldByAnother);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(second.acquire());
    close(ready[0]);
    close(ready[1]);
}

TEST(SingleInstance, AnUnusableLockPlaceIsAFailureNotAnotherInstance) {
    QTemporaryDir dir;
    struct Case {
        const char* what;
        QString lockDir;
        const char* reason;
    };
    write(dir.filePath("plain"), "x");
    QDir(dir.path()).mkpath("lockdir/nox.lock");  // a folder where the lock file belongs
    QDir(dir.path()).mkdir("fifodir");
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("fifodir/nox.lock")).constData(), 0600), 0);
    const Case cases[] = {
        {"the lock folder is a plain file", dir.filePath("plain"), "it is not a folder"},
        {"the lock file is a folder", dir.filePath("lockdir"), "nox.lock"},
        {"the lock file is a FIFO", dir.filePath("fifodir"), "it is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SingleInstance lock("nox", c.lockDir);
        EXPECT_FALSE(lock.acquire());
        EXPECT_EQ(lock.status(), Status::Failed);
        EXPECT_TRUE(lock.errorString().contains(c.reason)) << lock.errorString().toStdString();
    }
}

TEST(SingleInstance, AFolderOfAnotherUserIsRefused) {
    if (geteuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root";
    QTemporaryDir dir;
    const QString theirs = dir.filePath("nox-theirs");
    ASSERT_TRUE(QDir().mkdir(theirs));
    ASSERT_EQ(chown(QFile::encodeName(theirs).constData(), 4242, 4242), 0);
    SingleInstance lock("nox", theirs);
    EXPECT_FALSE(lock.acquire());
    EXPECT_EQ(lock.status(), Status::Failed);
    EXPECT_TRUE(lock.errorString().contains("it belongs to another user")) << lock.errorString().toStdString();
    EXPECT_FALSE(QFile::exists(theirs + "/nox.lock"));

    // A runtime folder of another user is not taken either.
    const QByteArray theirsName = QFile::encodeName(theirs);
    const EnvVar runtime("XDG_RUNTIME_DIR", &theirsName);
    EXPECT_NE(SingleInstance::DefaultLockFolder(), theirs);
}

TEST(SingleInstance, TheDefaultFolderIsTheUsersOwnWhateverUserSays) {
    QTemporaryDir dir;
    const QByteArray runtimeName = QFile::encodeName(dir.path());
    {
        const EnvVar runtime("XDG_RUNTIME_DIR", &runtimeName);
        EXPECT_EQ(SingleInstance::DefaultLockFolder(), dir.path());
        EXPECT_EQ(SingleInstance("nox").lockPath(), dir.filePath("nox.lock"));
    }
    const QByteArray tmpName = QFile::encodeName(dir.path());
    const EnvVar runtime("XDG_RUNTIME_DIR", nullptr);
    const EnvVar user("USER", nullptr);
    const EnvVar tmp("TMPDIR", &tmpName);
    const QString folder = SingleInstance::DefaultLockFolder();
    EXPECT_EQ(folder, dir.filePath("nox-" + QString::number(geteuid())));
    SingleInstance lock("nox");
    ASSERT_TRUE(lock.acquire()) << lock.errorString().toStdString();
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(folder).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, geteuid());
}
