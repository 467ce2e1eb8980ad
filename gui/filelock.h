// Advisory locks between processes on a lock file beside the file they
// protect. The locks are open-file-description locks on single bytes: the
// system drops them when the descriptor closes or the process ends in any
// way, so a lock file left behind by a crash, with any content, never blocks.
// Byte 0 is held by the running program for its whole run, byte 1 by a
// settings save while it merges and replaces the file. The running program
// removes the lock file at its clean end; a lock taken on a file that has
// meanwhile lost its name is taken again on the file the name holds now.
#pragma once

#include <QString>

namespace gui {

inline constexpr int kInstanceByte = 0;
inline constexpr int kSaveByte = 1;

// The lock file of a file: <path>.lock.
QString LockPathFor(const QString& path);

class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Opens (creating it 0600 when missing) the lock file: a regular file of
    // this user's, never through a symbolic link. False with the reason.
    bool open(const QString& lockPath, QString* why);
    // Takes `byte` for this descriptor. `waitMs` 0 tries once; else retries
    // until the time is up. `busy` tells a lock held elsewhere from a failure.
    bool lock(int byte, int waitMs, bool* busy, QString* why);
    void close();
    // Removes the lock file (while its lock is still held), then closes it.
    void removeAndClose();
    int fd() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }

private:
    // Whether the lock file's name still names the open file.
    bool stillNamed() const;

    int fd_ = -1;
    QString path_;
};

}  // namespace gui
