// Sections and keys of an INI file, read and written one value at a time like
// the profile-file functions. Each call reads the file; each write is one
// atomic save of gui::Settings, so a failed write (a full disk) leaves the
// previous file intact and a file that cannot be read is never replaced.
// A window that reads at start and writes at its end uses gui::Settings.
#pragma once

#include <QString>

namespace gui {

class IniFile {
public:
    explicit IniFile(QString path) : path_(std::move(path)) {}
    const QString& path() const { return path_; }

    // The leading decimal integer of the value; def when the key is missing
    // or does not start with a number. Section and key ignore case.
    int getInt(const QString& section, const QString& key, int def) const;
    // The value, at most maxLen characters; def when the key is missing.
    QString getString(const QString& section, const QString& key, const QString& def = {}, int maxLen = 255) const;
    bool contains(const QString& section, const QString& key) const;
    // Creates the file, the section or the key as needed; false on failure,
    // with the file as it was.
    bool writeString(const QString& section, const QString& key, const QString& value) const;

private:
    QString path_;
};

// nox.ini: in the program folder when that folder is writable, else in the
// user's configuration folder. Reads and writes use the same place.
QString SettingsPath(const QString& programFolder);

}  // namespace gui
