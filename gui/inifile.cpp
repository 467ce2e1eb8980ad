#include "gui/inifile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "gui/settings.h"

namespace gui {

bool IniFile::contains(const QString& section, const QString& key) const {
    return Settings(path_).contains(section, key);
}

QString IniFile::getString(const QString& section, const QString& key, const QString& def, int maxLen) const {
    return Settings(path_).getString(section, key, def, maxLen);
}

int IniFile::getInt(const QString& section, const QString& key, int def) const {
    return Settings(path_).getInt(section, key, def);
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) const {
    Settings settings(path_);
    settings.set(section, key, value);
    return settings.save();
}

QString SettingsPath(const QString& programFolder) {
    const QFileInfo folder(programFolder);
    if (folder.isDir() && folder.isWritable()) return QDir(programFolder).filePath(QStringLiteral("nox.ini"));
    QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("nox/nox.ini"));
}

}  // namespace gui
