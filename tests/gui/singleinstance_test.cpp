// The single-instance lock beside the settings file in each state a crash,
// another start or another user can leave it in; the handover of a later
// start's request; the signals that end the program.
#include "gui/singleinstance.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <atomic>
#include <optional>
#include <thread>
#include <unistd.h>

#include "gui/endsignals.h"
#include "gui/handover.h"

using gui::SingleInstance;
using Status = gui::SingleInstance::Status;

namespace {

// Truncates first, so an empty array leaves an empty file, which the lock-file cases rely on.
void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Sets an environment variable for one scope, restoring it after.
class EnvVar {
public:
    // had_ and the old value are read before anything changes, so the destructor can tell an unset
    // variable from one set to empty. A null value unsets the variable for the scope. Only the
    // name pointer is kept, so the name must outlive the object.
    EnvVar(const char* name, const QByteArray* value) : name_(name), had_(qEnvironmentVariableIsSet(name)) {
        old_ = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    // Restores on destruction, so when several EnvVars share a scope the one declared last is
    // undone first.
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

mode_t modeOf(const QString& path) {
    struct stat st {};
    // lstat does not follow links, so a link reports as a link; 0 means nothing is at the path,
    // which the tests use to detect removed files and sockets.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

// A socket file at `path` that nobody listens on, as a killed program leaves it.
void leaveSocket(const QString& path) {
    // Binding creates the socket file; closing without unlinking leaves the file there with nobody
    // listening.
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The address was zeroed, so keeping the name strictly shorter than sun_path leaves a
    // terminating zero.
    ASSERT_LT(size_t(name.size()), sizeof addr.sun_path);
    memcpy(addr.sun_path, name.constData(), size_t(name.size()));
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    close(fd);
}

// The id of a process that has ended.
pid_t deadProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    // The child is reaped before returning, so its id no longer names a running process.
    waitpid(child, nullptr, 0);
    return child;
}

}  // namespace

TEST(SingleInstance, ACleanEndLeavesNeitherLockFileNorSocket) {
    QTemporaryDir dir;
    const QString lock = dir.filePath("nox.ini.lock");
    QString address;
    {
        // Declared before instance, so at the end of the block instance is destroyed first and
        // then the server; both must clean up for the checks that follow.
        gui::HandoverServer server([](const QStringList&) { return QString(); });
        SingleInstance instance(lock);
        ASSERT_TRUE(instance.acquire());
        QString why;
        ASSERT_TRUE(server.listen(dir.path(), &why)) << why.toStdString();
        address = server.address();
        // Records the socket path in the lock file, where HandoverAddress reads it for later
        // starts.
        instance.setHandoverAddress(address);
        EXPECT_TRUE(QFile::exists(lock));
        EXPECT_TRUE(S_ISSOCK(modeOf(address)));
    }
    EXPECT_FALSE(QFile::exists(lock));
    EXPECT_EQ(modeOf(address), 0u);
    // A start that opened the lock file before the holder removed it locks
    // the file the name holds now.
    std::optional<SingleInstance> first(std::in_place, lock);
    ASSERT_TRUE(first->acquire());
    gui::FileLock opened;
    QString why;
    ASSERT_TRUE(opened.open(lock, &why));
    // Ending first removes the lock file, so late creates a new file under the same name and locks
    // it while opened still holds the old one.
    first.reset();
    SingleInstance late(lock);
    ASSERT_TRUE(late.acquire());
    bool busy = false;
    EXPECT_FALSE(opened.lock(gui::kInstanceByte, 0, &busy, &why));  // the old file's lock follows the name
    EXPECT_TRUE(busy);
}

TEST(Handover, SocketsOfEndedProcessesAreRemovedAtStart) {
    QTemporaryDir dir;
    // Named after a reaped child, so listen must treat the socket as stale and remove it.
    const QString stale = dir.filePath(QStringLiteral("nox-%1.socket").arg(deadProcess()));
    // getppid names the test's parent, which is still running, so this socket must survive.
    const QString live = dir.filePath(QStringLiteral("nox-%1.socket").arg(getppid()));
    const QString notOurs = dir.filePath(QStringLiteral("nox-%1.sock").arg(deadProcess()));
    const QString plain = dir.filePath(QStringLiteral("nox-%1.socket").arg(deadProcess()));
    leaveSocket(stale);
    leaveSocket(live);
    leaveSocket(notOurs);
    write(plain, "a file, not a socket");
    gui::HandoverServer server([](const QStringList&) { return QString(); });
    QString why;
    // Cleanup happens inside listen, so the checks right after it see the result.
    ASSERT_TRUE(server.listen(dir.path(), &why)) << why.toStdString();
    EXPECT_EQ(modeOf(stale), 0u);
    EXPECT_TRUE(S_ISSOCK(modeOf(live)));        // its process runs
    EXPECT_TRUE(S_ISSOCK(modeOf(notOurs)));     // not a name of the program's
    EXPECT_TRUE(S_ISREG(modeOf(plain)));        // not a socket
    EXPECT_TRUE(S_ISSOCK(modeOf(server.address())));
}

TEST(SingleInstance, LockFilesNoLiveProcessHoldsNeverBlock) {
    struct Case {
        const char* what;
        QByteArray content;
    };
    // None of these contents has a live holder behind it, whether empty, unparsable, a record
    // naming another process, or a running process that never locked the file; acquisition must
    // rest on the lock itself and not on what the file says.
    const Case cases[] = {
        {"empty, as a crash between creating and writing leaves it", ""},
        {"garbage", QByteArray("\x01\xFFnot a pid\n\n\n", 15)},
        {"a dead process of another host", "999999\n/run/user/1/nox/nox-999999.socket\n"},
        {"a live process id that holds nothing", QByteArray::number(qint64(getppid())) + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        write(dir.filePath("nox.ini.lock"), c.content);
        SingleInstance next(dir.filePath("nox.ini.lock"));
        EXPECT_TRUE(next.acquire());
        EXPECT_EQ(next.status(), Status::Acquired);
        SingleInstance other(dir.filePath("nox.ini.lock"));
        // A second object in the same process is refused, so the lock counts per object and not
        // per process.
        EXPECT_FALSE(other.acquire());
        EXPECT_EQ(other.status(), Status::HeldByAnother);
        // The holder's record replaces what was there.
        EXPECT_TRUE(SingleInstance::HandoverAddress(dir.filePath("nox.ini.lock")).isEmpty());
    }
}

TEST(SingleInstance, ALiveHolderInAnotherProcessBlocksUntilItIsKilled) {
    QTemporaryDir dir;
    const QString lock = dir.filePath("nox.ini.lock");
    // The pipe orders the test: the parent tries to acquire only after the child has acquired the
    // lock and written its handover address.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        SingleInstance held(lock);
        const char ok = held.acquire() ? '1' : '0';
        held.setHandoverAddress("/somewhere/nox-1.socket");
        if (write(ready[1], &ok, 1) != 1) _exit(2);
        // pause keeps the child, and with it the lock, alive until it is killed.
        pause();
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, '1');
    SingleInstance second(lock);
    EXPECT_FALSE(second.acquire());
    EXPECT_EQ(second.status(), Status::HeldByAnother);
    EXPECT_EQ(SingleInstance::HandoverAddress(lock), "/somewhere/nox-1.socket");
    // SIGKILL runs no destructor, so the lock file stays behind; the lock ends with the process,
    // and the same second object succeeds on retry.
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
        QString lock;
        const char* reason;
    };
    write(dir.filePath("plain"), "x");
    QDir(dir.path()).mkpath("lockdir/nox.ini.lock");  // a folder where the lock file belongs
    QDir(dir.path()).mkdir("fifodir");
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("fifodir/nox.ini.lock")).constData(), 0600), 0);
    QDir(dir.path()).mkdir("linkdir");
    ASSERT_EQ(symlink(QFile::encodeName(dir.filePath("plain")).constData(),
                      QFile::encodeName(dir.filePath("linkdir/nox.ini.lock")).constData()),
              0);
    // Each place must give Failed rather than HeldByAnother, with a reason text that names the
    // problem.
    const Case cases[] = {
        {"the settings folder is a plain file", dir.filePath("plain/nox.ini.lock"), "it is not a folder"},
        {"the lock file is a folder", dir.filePath("lockdir/nox.ini.lock"), "nox.ini.lock"},
        {"the lock file is a FIFO", dir.filePath("fifodir/nox.ini.lock"), "it is not a regular file"},
        {"the lock file is a link", dir.filePath("linkdir/nox.ini.lock"), "it is a symbolic link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SingleInstance lock(c.lock);
        EXPECT_FALSE(lock.acquire());
        EXPECT_EQ(lock.status(), Status::Failed);
        EXPECT_TRUE(lock.errorString().contains(c.reason)) << lock.errorString().toStdString();
    }
    EXPECT_EQ(QFile(dir.filePath("plain")).size(), 1);  // nothing written through the link
}

TEST(SingleInstance, ALockFileOfAnotherUserIsRefused) {
    if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    QTemporaryDir dir;
    const QString lock = dir.filePath("nox.ini.lock");
    write(lock, "1\n/tmp/theirs.socket\n");
    // Mode 0666 opens the file to everyone, so the refusal must come from the owner and not from
    // the permissions.
    ASSERT_EQ(chmod(QFile::encodeName(lock).constData(), 0666), 0);
    ASSERT_EQ(chown(QFile::encodeName(lock).constData(), 4242, 4242), 0);
    SingleInstance mine(lock);
    EXPECT_FALSE(mine.acquire());
    EXPECT_EQ(mine.status(), Status::Failed);
    EXPECT_TRUE(mine.errorString().contains("it belongs to another user")) << mine.errorString().toStdString();
    // HandoverAddress also ignores the other user's record, so no socket path is taken from their
    // file.
    EXPECT_TRUE(SingleInstance::HandoverAddress(lock).isEmpty());
}

TEST(SingleInstance, TheRuntimeFolderIsPrivateWhateverTheEnvironmentSays) {
    QTemporaryDir dir;
    const QByteArray runtimeName = QFile::encodeName(dir.path());
    {
        // Scoped so the variable is restored before the TMPDIR half below.
        const EnvVar runtime("XDG_RUNTIME_DIR", &runtimeName);
        // With XDG_RUNTIME_DIR set, the folder is nox inside it, created with mode 0700.
        EXPECT_EQ(SingleInstance::RuntimeFolder(), dir.filePath("nox"));
        EXPECT_EQ(modeOf(dir.filePath("nox")) & 0777, 0700u);
        // A folder of ours opened to others is closed again.
        ASSERT_EQ(chmod(QFile::encodeName(dir.filePath("nox")).constData(), 0755), 0);
        EXPECT_EQ(SingleInstance::RuntimeFolder(), dir.filePath("nox"));
        EXPECT_EQ(modeOf(dir.filePath("nox")) & 0777, 0700u);
    }
    const QByteArray tmpName = QFile::encodeName(dir.filePath("tmp"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("tmp"));
    // Unset for the rest of the test, so the folder falls back to TMPDIR/nox-<euid>; the effective
    // user id keeps users apart.
    const EnvVar runtime("XDG_RUNTIME_DIR", nullptr);
    const EnvVar tmp("TMPDIR", &tmpName);
    const QString own = dir.filePath("tmp/nox-" + QString::number(geteuid()));
    EXPECT_EQ(SingleInstance::RuntimeFolder(), own);
    EXPECT_EQ(modeOf(own) & 0777, 0700u);
    // A link planted in its place is not followed.
    ASSERT_TRUE(QDir(own).removeRecursively());
    // A link to the test folder now stands where the folder belongs; RuntimeFolder must return
    // empty with a reason rather than use it.
    ASSERT_EQ(symlink(QFile::encodeName(dir.path()).constData(), QFile::encodeName(own).constData()), 0);
    QString why;
    EXPECT_TRUE(SingleInstance::RuntimeFolder(&why).isEmpty());
    EXPECT_TRUE(why.contains("it is not a folder")) << why.toStdString();
}

TEST(Handover, RequestsReachTheHandlerAndRefusalsComeBack) {
    QTemporaryDir dir;
    const QByteArray runtimeName = QFile::encodeName(dir.path());
    const EnvVar runtime("XDG_RUNTIME_DIR", &runtimeName);
    QStringList received;
    // Records the arguments, then returns an empty string to accept or a message to refuse.
    gui::HandoverServer server([&](const QStringList& arguments) {
        received = arguments;
        return arguments.contains("--bad") ? QStringLiteral("nox: --bad is bad") : QString();
    });
    QString why;
    ASSERT_TRUE(server.listen(SingleInstance::RuntimeFolder(), &why)) << why.toStdString();
    EXPECT_TRUE(server.address().startsWith(dir.filePath("nox/nox-")));

    // The sending side waits for its answer; this thread serves meanwhile.
    const auto send = [&](const QStringList& arguments, QString* message) {
        // SendRequest blocks, and the server runs on this thread's event loop, which qWaitFor
        // spins; calling it here directly would wait on itself until the 5000 ms timeout.
        gui::Handover result = gui::Handover::Unreachable;
        std::atomic<bool> done{false};
        std::thread client([&] {
            result = gui::SendRequest(server.address(), arguments, 5000, message);
            // Atomic because this thread polls it while the client thread sets it.
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 10000));
        // Joined only after done, so result and message are complete when read.
        client.join();
        return result;
    };
    QString message;
    // A comma, a space and a non-ASCII letter must arrive unchanged and in order.
    const QStringList request{"--open", "frmMoonData", "--city", "Zürich, Switzerland"};
    EXPECT_EQ(send(request, &message), gui::Handover::Done);
    EXPECT_EQ(received, request);
    received.clear();
    EXPECT_EQ(send({"--bad"}, &message), gui::Handover::Refused);
    EXPECT_EQ(message, "nox: --bad is bad");

    // A folder others can enter is never trusted with a request.
    received.clear();
    ASSERT_EQ(chmod(QFile::encodeName(dir.filePath("nox")).constData(), 0755), 0);
    // With the folder opened by chmod 755, SendRequest must give up before the handler is reached,
    // returning Unreachable with a reason.
    EXPECT_EQ(gui::SendRequest(server.address(), request, 1000, &message), gui::Handover::Unreachable);
    EXPECT_TRUE(message.contains("not a private folder")) << message.toStdString();
    EXPECT_TRUE(received.isEmpty());
}

TEST(EndSignals, TermIntAndHupReachTheEventLoopInsteadOfEndingTheProcess) {
    // Each signal gets its own EndSignals, so a handler is installed and removed for every signal
    // in turn.
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        int got = 0;
        {
            const gui::EndSignals ends([&got](int s) { got = s; });
            // raise delivers the signal at once; the callback must run later from the event loop
            // that qWaitFor spins, and the process must not end.
            ASSERT_EQ(::raise(signal), 0);
            EXPECT_TRUE(QTest::qWaitFor([&] { return got != 0; }, 5000));
        }
        EXPECT_EQ(got, signal);
    }
}
