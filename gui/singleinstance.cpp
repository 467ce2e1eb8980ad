#include "gui/singleinstance.h"

#include <QDir>

namespace gui {

SingleInstance::SingleInstance(const QString& name, const QString& lockDir) {
    QString dir = lockDir;
    if (dir.isEmpty()) {
        const QString user = qEnvironmentVariable("USER", QStringLiteral("user"));
        dir = QDir(QDir::tempPath()).filePath(QStringLiteral("nox-") + user);
    }
    QDir().mkpath(dir);
    path_ = QDir(dir).filePath(name + QStringLiteral(".lock"));
    lock_ = std::make_unique<QLockFile>(path_);
    lock_->setStaleLockTime(0);  // stale only when its owner process is gone
}

bool SingleInstance::acquire() {
    if (lock_->isLocked()) return true;
    return lock_->tryLock(0);
}

}  // namespace gui
