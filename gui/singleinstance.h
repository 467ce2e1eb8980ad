// Refuses a second running copy of the program. The lock is an advisory lock
// (flock) on a file in the user's own runtime folder: the system drops it
// when the holding process ends in any way, so a lock file left behind by a
// crash, with any content, never blocks the next start.
#pragma once

#include <QString>

namespace gui {

class SingleInstance {
public:
    enum class Status { NotTried, Acquired, HeldByAnother, Failed };

    // name: the program's name; lockDir: where the lock lives (by default
    // DefaultLockFolder()). The folder is created 0700 when missing; one that
    // is not a folder or that belongs to another user is refused.
    explicit SingleInstance(const QString& name, const QString& lockDir = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this process now holds the lock (or already did).
    bool acquire();
    Status status() const { return status_; }
    // Why the lock could not be taken when status() is Failed.
    QString errorString() const { return error_; }
    QString lockPath() const { return path_; }

    // $XDG_RUNTIME_DIR when it is a folder of this user's, else
    // <temporary folder>/nox-<numeric user id>.
    static QString DefaultLockFolder();

private:
    QString dir_;
    QString path_;
    int fd_ = -1;
    Status status_ = Status::NotTried;
    QString error_;
};

}  // namespace gui
