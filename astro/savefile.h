// The one way the program writes a file the user named (the plan of a night,
// a calendar, a picture, a frame): whole or not at all, and never anything
// that is not a regular file.
#pragma once

#include <string>
#include <string_view>

namespace astro {

enum class SaveStatus {
    Written,
    NotAFile,  // a device, a FIFO or a socket: left untouched
    Folder,    // left untouched
    Link,      // a symbolic link: not written through, not replaced
    ReadOnly,  // left as it is unless the caller was told to replace it
    Failed,    // the system refused (no folder, no room, no permission)
};

struct SaveResult {
    SaveStatus status = SaveStatus::Failed;
    std::string why;  // the English reason when not Written ("is read-only")
    bool ok() const { return status == SaveStatus::Written; }
};

struct SaveOptions {
    // A read-only regular file is replaced (the user confirmed); it keeps its mode.
    bool replaceReadOnly = false;
};

// Writes `bytes` to `path` through a temporary file in the same folder that
// takes the name only when complete and synced. A regular file that is
// replaced keeps its permission bits; a new file gets 0666 less the umask.
// Anything else at `path` is left untouched and named in the result.
SaveResult SaveFile(const std::string& path, std::string_view bytes, SaveOptions options = {});

// What stands at `path` now, as SaveFile would judge it without writing:
// Written for a regular writable file or a free name.
SaveResult CheckSaveTarget(const std::string& path);

}  // namespace astro
