/*
 * Each IniFile call builds a fresh Settings on its path, so every read loads the file anew and
 * every write loads it, sets one key and saves it. SettingsPath chooses where nox.ini lives.
 */
#include "gui/inifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "gui/programfolder.h"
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
    // An installed program keeps its settings in the user's folder, even
    // where its data folder happens to be writable (root, a private prefix).
    const bool installed = QCoreApplication::instance() && programFolder == ProgramFolder() &&
                           QDir(programFolder) != QDir(QCoreApplication::applicationDirPath());
    if (!installed && folder.isDir() && folder.isWritable())
        return QDir(programFolder).filePath(QStringLiteral("nox.ini"));
    // The fallback is <generic config location>/nox/nox.ini; the nox folder is not created here.
    QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("nox/nox.ini"));
}

}  // namespace gui
