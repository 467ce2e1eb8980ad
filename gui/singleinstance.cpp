/*
 * Keeps one running copy per settings file by holding a byte lock on a lock file through FileLock.
 * The holder writes its process id into that file and, once it knows it, the socket path where it
 * takes requests, so later starts can read it. acquire must succeed before setHandoverAddress
 * writes anything, and the destructor removes the lock file only when this process holds it.
 * HandoverAddress reads another holder's record without locking. RuntimeFolder picks and prepares
 * the private folder for sockets.
 */
#include "gui/singleinstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gui {
namespace {

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// A folder of this user's that only this user can enter; created 0700 when
// missing, tightened to 0700 when it is ours but open to others. Not followed
// through a symbolic link.
QString preparePrivateFolder(const QString& dir) {
    const QByteArray name = QFile::encodeName(dir);
    struct stat st {};
    // lstat sees a symbolic link itself rather than its target, so a link fails the folder test
    // below.
    if (::lstat(name.constData(), &st) != 0) {
        if (errno != ENOENT) return systemError(errno);
        // EEXIST is accepted because another process may create the folder between lstat and
        // mkdir; the second lstat then checks whatever is there.
        if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) return systemError(errno);
        if (::lstat(name.constData(), &st) != 0) return systemError(errno);
    }
    if (!S_ISDIR(st.st_mode)) return QStringLiteral("it is not a folder");
    // Ownership is checked before chmod, so a folder of another user is never changed.
    if (st.st_uid != ::geteuid()) return QStringLiteral("it belongs to another user");
    // Only the group and other bits are tested: 0755 becomes 0700, and 0700 needs no chmod call.
    if ((st.st_mode & 077) != 0 && ::chmod(name.constData(), 0700) != 0) return systemError(errno);
    return {};
}

bool ownFolder(const QString& dir) {
    struct stat st {};
    // Unlike preparePrivateFolder, this follows links; it only decides whether the runtime folder
    // can be used.
    return ::stat(QFile::encodeName(dir).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

}  // namespace

SingleInstance::SingleInstance(QString lockPath) : path_(std::move(lockPath)) {}

SingleInstance::~SingleInstance() {
    if (status_ == Status::Acquired) lock_.removeAndClose();
}

bool SingleInstance::acquire() {
    // A repeated call keeps the held lock and leaves the record as it is.
    if (status_ == Status::Acquired) return true;
    // Every early return below leaves Failed unless a branch sets another status.
    status_ = Status::Failed;
    const QString shown = QDir::toNativeSeparators(path_);
    const QFileInfo folder(QFileInfo(path_).absolutePath());
    // A file where the folder should be is reported before mkpath; mkpath's result is not checked,
    // because open reports any folder still missing.
    if (folder.exists() && !folder.isDir()) {
        error_ = QStringLiteral("%1: it is not a folder").arg(QDir::toNativeSeparators(folder.filePath()));
        return false;
    }
    QDir().mkpath(folder.filePath());
    QString why;
    if (!lock_.open(path_, &why)) {
        error_ = QStringLiteral("%1: %2").arg(shown, why);
        return false;
    }
    bool busy = false;
    // When another process holds the byte, status becomes HeldByAnother with no error text, so a
    // caller can hand over instead of reporting a failure. In both failure cases the file is
    // closed.
    if (!lock_.lock(kInstanceByte, 0, &busy, &why)) {
        lock_.close();
        if (busy) {
            status_ = Status::HeldByAnother;
            error_.clear();
        } else {
            error_ = QStringLiteral("%1: %2").arg(shown, why);
        }
        return false;
    }
    // An empty socket path writes the process id alone, replacing whatever an earlier holder left.
    writeRecord({});
    status_ = Status::Acquired;
    error_.clear();
    return true;
}

void SingleInstance::writeRecord(const QString& socketPath) {
    // For a later start and a reader's information; the lock is the held byte.
    QByteArray text = QByteArray::number(qint64(::getpid())) + '\n';
    if (!socketPath.isEmpty()) text += QFile::encodeName(socketPath) + '\n';
    // Truncating first keeps a shorter record from leaving the tail of a longer, older one; pwrite
    // at offset 0 does not depend on the file position.
    if (::ftruncate(lock_.fd(), 0) == 0 && ::pwrite(lock_.fd(), text.constData(), size_t(text.size()), 0) < 0) {
        // A start that cannot read the address says the program runs.
    }
}

void SingleInstance::setHandoverAddress(const QString& socketPath) {
    if (status_ == Status::Acquired) writeRecord(socketPath);
}

QString SingleInstance::HandoverAddress(const QString& lockPath) {
    FileLock file;
    QString why;
    if (!file.open(lockPath, &why)) return {};
    char buffer[4096];
    // A single read of up to 4096 bytes: line one is the process id, line two the socket path.
    const ssize_t n = ::pread(file.fd(), buffer, sizeof buffer, 0);
    if (n <= 0) return {};
    const QList<QByteArray> lines = QByteArray(buffer, qsizetype(n)).split('\n');
    if (lines.size() < 2 || lines[1].isEmpty()) return {};
    const QString socket = QFile::decodeName(lines[1]);
    // A relative path is not returned.
    return QDir::isAbsolutePath(socket) ? socket : QString();
}

QString SingleInstance::RuntimeFolder(QString* why) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // Temporary folder when XDG_RUNTIME_DIR is unset, relative or not this user's folder; uid 1000
    // then gives <temporary folder>/nox-1000.
    const QString dir = !runtime.isEmpty() && QDir::isAbsolutePath(runtime) && ownFolder(runtime)
                            ? QDir(runtime).filePath(QStringLiteral("nox"))
                            : QDir(QDir::tempPath()).filePath(QStringLiteral("nox-") + QString::number(::geteuid()));
    if (const QString reason = preparePrivateFolder(dir); !reason.isEmpty()) {
        if (why) *why = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(dir), reason);
        return {};
    }
    return dir;
}

}  // namespace gui
