// Refuses a second running copy of the program. The lock is a file holding
// the owner's process id; a lock left behind by a crashed copy is detected as
// stale and taken over.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace gui {

class SingleInstance {
public:
    // name: the program's name; lockDir: where the lock lives (a folder of
    // the user's under the temporary folder when empty).
    explicit SingleInstance(const QString& name, const QString& lockDir = {});
    // True when this process now holds the lock (or already did).
    bool acquire();
    QString lockPath() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace gui
