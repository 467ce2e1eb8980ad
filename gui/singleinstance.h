// Refuses a second running copy of the program on the same settings file. The
// lock lives beside the settings it protects (gui/filelock.h), whatever the
// environment of a start says, so a desktop start and a terminal start with
// other temporary folders still find each other. The holder records in the
// lock file where it takes the requests of later starts.
#pragma once

#include <QString>

#include "gui/filelock.h"

namespace gui {

class SingleInstance {
public:
    enum class Status { NotTried, Acquired, HeldByAnother, Failed };

    // lockPath: the lock file, LockPathFor(settings file). Its folder is
    // created when missing.
    explicit SingleInstance(QString lockPath);
    // A holder removes its lock file as it ends.
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this process now holds the lock (or already did).
    bool acquire();
    Status status() const { return status_; }
    // Why the lock could not be taken when status() is Failed.
    QString errorString() const { return error_; }
    QString lockPath() const { return path_; }

    // Records the local socket on which this holder takes requests.
    void setHandoverAddress(const QString& socketPath);
    // The socket the holder of `lockPath` recorded; empty when none is
    // recorded or the lock file is not a regular file of this user's.
    static QString HandoverAddress(const QString& lockPath);

    // The user's private folder for the program's sockets: $XDG_RUNTIME_DIR/nox
    // when the runtime folder is this user's, else <temporary folder>/nox-<uid>;
    // created 0700, a folder of another user or a link refused. Empty, with
    // the reason in `why`, when it cannot be had.
    static QString RuntimeFolder(QString* why = nullptr);

private:
    void writeRecord(const QString& socketPath);

    QString path_;
    FileLock lock_;
    Status status_ = Status::NotTried;
    QString error_;
};

}  // namespace gui
