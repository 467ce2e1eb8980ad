/*
 * Writes a user-named file whole or not at all. Judge examines the name with lstat, so a link is
 * judged as itself, and accepts only a free name or a writable regular file. SaveFile then writes
 * a hidden temporary in the same folder, sets its mode, syncs and closes it, checks that the name
 * still holds what was judged, and renames the temporary over it. Any failure after the temporary
 * exists unlinks it, so the target is either the old file or the whole new one. CheckSaveTarget
 * runs the judgement alone.
 */
#include "astro/savefile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace astro {
namespace {

SaveResult Refused(SaveStatus status, const char* why) { return {status, why}; }
SaveResult SystemError(int error) { return {SaveStatus::Failed, std::strerror(error)}; }

// The umask can be read only by setting it, so it is set to 0 and put straight back. A umask of
// 022 gives 0644.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The judgement of what stands at the name; `st` receives its status when it exists.
SaveResult Judge(const std::string& path, struct stat& st, bool& exists) {
    // A missing name (ENOENT) is accepted with exists false; any other lstat failure is reported
    // as a system error.
    exists = false;
    if (path.empty()) return Refused(SaveStatus::Failed, "no file name");
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return {SaveStatus::Written, {}};
        return SystemError(errno);
    }
    exists = true;
    if (S_ISLNK(st.st_mode))
        return Refused(SaveStatus::Link, "is a symbolic link; nothing is written through it and it is not replaced");
    if (S_ISDIR(st.st_mode)) return Refused(SaveStatus::Folder, "is a folder; it was left as it is");
    if (!S_ISREG(st.st_mode))
        return Refused(SaveStatus::NotAFile, "is not a regular file (a device, a FIFO or a socket); it was left as it is");
    // The permission bits, not only access(): the superuser may write anything.
    if ((st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0)
        return Refused(SaveStatus::ReadOnly, "is read-only; it was left as it is");
    return {SaveStatus::Written, {}};
}

// write may store fewer bytes than asked, so the loop resumes after the last byte written and
// retries calls interrupted by a signal. On failure, error receives errno.
bool WriteAll(int fd, std::string_view bytes, int& error) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        done += std::size_t(n);
    }
    return true;
}

}  // namespace

SaveResult CheckSaveTarget(const std::string& path) {
    struct stat st {};
    bool exists = false;
    return Judge(path, st, exists);
}

SaveResult SaveFile(const std::string& path, std::string_view bytes, SaveOptions options) {
    struct stat before {};
    bool exists = false;
    SaveResult judged = Judge(path, before, exists);
    // Only the read-only refusal can be overridden; links, folders, other file types and system
    // errors stand.
    if (judged.status == SaveStatus::ReadOnly && options.replaceReadOnly) judged = {SaveStatus::Written, {}};
    if (!judged.ok()) return judged;

    const std::filesystem::path target(path);
    // The temporary sits in the target's folder so the rename stays on one file system. For
    // plan.txt it is .plan.txt.XXXXXX; mkostemp replaces the six X's with a unique name and
    // creates the file exclusively.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string hidden(1, '.');
    hidden.append(target.filename().string()).append(".XXXXXX");
    std::string temporary = (folder / hidden).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return SystemError(errno);
    int error = 0;
    bool written = WriteAll(fd, bytes, error);
    // A replaced file keeps all its mode bits (07777). error keeps the first failure. fsync puts
    // the bytes on disk before the name can point at them, and a failing close counts only if
    // nothing failed earlier.
    if (written && ::fchmod(fd, exists ? before.st_mode & 07777 : NewFileMode()) != 0) written = false, error = errno;
    if (written && ::fsync(fd) != 0) written = false, error = errno;
    if (::close(fd) != 0 && written) written = false, error = errno;
    if (!written) {
        ::unlink(temporary.c_str());
        return SystemError(error);
    }

    // The name is taken only if it still holds what was judged: the same
    // regular file, or nothing (a device or link made meanwhile stays).
    struct stat now {};
    // An existing target must still be the same regular file, with the same device and inode; an
    // absent one must still be absent.
    const bool same = ::lstat(path.c_str(), &now) == 0 ? exists && now.st_dev == before.st_dev &&
                                                             now.st_ino == before.st_ino && S_ISREG(now.st_mode)
                                                       : errno == ENOENT && !exists;
    int renamed = -1;
    if (!same) {
        // EEXIST sends a changed name down the re-judging path below.
        errno = EEXIST;
    } else if (exists) {
        // rename replaces the old file in one step.
        renamed = std::rename(temporary.c_str(), path.c_str());
    } else {
        // RENAME_NOREPLACE fails with EEXIST if something appeared at the name after the check.
        renamed = ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE);
        // A file system without the flag: the plain rename after the check above.
        if (renamed != 0 && (errno == EINVAL || errno == ENOSYS))
            renamed = std::rename(temporary.c_str(), path.c_str());
    }
    if (renamed != 0) {
        error = errno;
        ::unlink(temporary.c_str());
        // If the new judgement refuses, the result names what now stands there (link, folder,
        // device, read-only); otherwise the generic change message is returned.
        if (error == EEXIST) {
            // Something took the name while the file was written: judge it again.
            SaveResult again = Judge(path, now, exists);
            if (!again.ok()) return again;
            return Refused(SaveStatus::Failed, "changed while it was written; it was left as it is");
        }
        return SystemError(error);
    }
    return {SaveStatus::Written, {}};
}

}  // namespace astro
