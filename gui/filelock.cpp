/*
 * Implements FileLock: open checks and keeps a lock file, lock takes a one-byte
 * open-file-description write lock and retries it until the wait is up, and removeAndClose unlinks
 * the file while the lock is still held. open must succeed before lock is called. lock may reopen
 * the file itself when the name has come to hold another file, so fd_ and path_ can change during
 * a call.
 */
#include "gui/filelock.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace gui {
namespace {

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// F_OFD_SETLK never waits: when another description holds the byte it fails at once with EAGAIN or
// EACCES. The errno is handed back so lock can tell a busy byte from a real failure.
bool lockByte(int fd, int byte, int* error) {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = byte;
    fl.l_len = 1;
    if (::fcntl(fd, F_OFD_SETLK, &fl) == 0) return true;
    *error = errno;
    return false;
}

}  // namespace

QString LockPathFor(const QString& path) { return path + QStringLiteral(".lock"); }

FileLock::~FileLock() { close(); }

void FileLock::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void FileLock::removeAndClose() {
    // The unlink happens only while the name still refers to this descriptor, so a lock file that
    // another process has since put in its place is not removed.
    if (fd_ >= 0 && stillNamed()) ::unlink(QFile::encodeName(path_).constData());
    close();
}

// Compares device and inode of the name, read with lstat so a link is not followed, against the
// open descriptor; a missing name or a different file gives false.
bool FileLock::stillNamed() const {
    struct stat named {}, held {};
    return ::lstat(QFile::encodeName(path_).constData(), &named) == 0 && ::fstat(fd_, &held) == 0 &&
           named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

bool FileLock::open(const QString& lockPath, QString* why) {
    close();
    // O_NONBLOCK: a FIFO in place of the lock file must not stall the caller.
    const int fd = ::open(QFile::encodeName(lockPath).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        *why = errno == ELOOP ? QStringLiteral("it is a symbolic link") : systemError(errno);
        return false;
    }
    // The checks run on the opened descriptor, so the file that is judged is the one that is kept;
    // any failed check closes it, and fd_ stays -1 from the close above.
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        *why = systemError(errno);
    } else if (!S_ISREG(st.st_mode)) {
        *why = QStringLiteral("it is not a regular file");
    } else if (st.st_uid != ::geteuid()) {
        *why = QStringLiteral("it belongs to another user");
    } else {
        fd_ = fd;
        path_ = lockPath;
        return true;
    }
    ::close(fd);
    return false;
}

bool FileLock::lock(int byte, int waitMs, bool* busy, QString* why) {
    *busy = false;
    struct timespec start {};
    ::clock_gettime(CLOCK_MONOTONIC, &start);
    // reopened counts the files taken while the name moved; after ten reopens the lock on the
    // current file is kept, so the loop ends even if the name keeps changing.
    for (int reopened = 0;;) {
        int error = 0;
        if (lockByte(fd_, byte, &error)) {
            // The holder removed the file as it ended: lock the one the name holds now.
            if (stillNamed() || reopened++ >= 10) return true;
            const QString path = path_;
            if (!open(path, why)) return false;
            continue;
        }
        if (error != EAGAIN && error != EACCES && error != EINTR) {
            *why = systemError(error);
            return false;
        }
        struct timespec now {};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        const long long elapsed = (now.tv_sec - start.tv_sec) * 1000LL + (now.tv_nsec - start.tv_nsec) / 1000000;
        // EINTR never ends the wait. With waitMs 0, a first EAGAIN gives elapsed >= 0, so busy is
        // reported after a single try.
        if (error != EINTR && elapsed >= waitMs) {
            *busy = true;
            return false;
        }
        ::usleep(2000);
    }
}

}  // namespace gui
