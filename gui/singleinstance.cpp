#include "gui/singleinstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gui {
namespace {

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// A folder of this user's, following a symbolic link: a link planted by
// another user leads to a folder that user owns and is refused.
QString checkOwnFolder(const QByteArray& dir) {
    struct stat st {};
    if (::stat(dir.constData(), &st) != 0) return systemError(errno);
    if (!S_ISDIR(st.st_mode)) return QStringLiteral("it is not a folder");
    if (st.st_uid != ::geteuid()) return QStringLiteral("it belongs to another user");
    return {};
}

// Creates the lock folder 0700 when it is missing; empty when it is usable,
// else the reason.
QString prepareFolder(const QString& dir) {
    const QByteArray name = QFile::encodeName(dir);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) {
        if (errno != ENOENT) return systemError(errno);
        QDir().mkpath(QFileInfo(dir).absolutePath());
        if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) return systemError(errno);
    }
    return checkOwnFolder(name);
}

}  // namespace

QString SingleInstance::DefaultLockFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && checkOwnFolder(QFile::encodeName(runtime)).isEmpty())
        return runtime;
    return QDir(QDir::tempPath()).filePath(QStringLiteral("nox-") + QString::number(::geteuid()));
}

SingleInstance::SingleInstance(const QString& name, const QString& lockDir)
    : dir_(lockDir.isEmpty() ? DefaultLockFolder() : lockDir),
      path_(QDir(dir_).filePath(name + QStringLiteral(".lock"))) {}

SingleInstance::~SingleInstance() {
    // Closing the file drops the lock; the file stays, as removing a locked
    // file would let two starts lock two different files.
    if (fd_ >= 0) ::close(fd_);
}

bool SingleInstance::acquire() {
    if (status_ == Status::Acquired) return true;
    status_ = Status::Failed;
    if (const QString why = prepareFolder(dir_); !why.isEmpty()) {
        error_ = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(dir_), why);
        return false;
    }
    const QString shown = QDir::toNativeSeparators(path_);
    // O_NONBLOCK: a FIFO in place of the lock file must not stall the start.
    const int fd =
        ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        error_ = QStringLiteral("%1: %2").arg(shown, systemError(errno));
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error_ = QStringLiteral("%1: it is not a regular file").arg(shown);
        ::close(fd);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        ::close(fd);
        if (e == EWOULDBLOCK) {
            status_ = Status::HeldByAnother;
            error_.clear();
        } else {
            error_ = QStringLiteral("%1: %2").arg(shown, systemError(e));
        }
        return false;
    }
    // The process id is only for a reader's information; the lock is the flock.
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.constData(), size_t(pid.size()), 0) < 0) {
        // Nothing depends on the text.
    }
    fd_ = fd;
    status_ = Status::Acquired;
    error_.clear();
    return true;
}

}  // namespace gui
