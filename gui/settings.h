// The settings file nox.ini, read once when the program starts and written
// once when it ends, with all keys in one atomic save.
//
// The file keeps the layout of the profile-file functions: bracketed section
// lines and key=value lines, sections and keys compared ignoring case. Lines
// of sections and keys the program does not know are kept as they are.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace gui {

class Settings {
public:
    // Reads the file once. A missing file reads as empty; a file that exists
    // but cannot be read (no permission, a folder, a FIFO, a read error)
    // leaves readable() false.
    explicit Settings(QString path);

    const QString& path() const { return path_; }
    bool readable() const { return readable_; }
    // Why the file could not be read; empty when readable().
    const QString& readError() const { return readError_; }

    // The leading decimal integer of the value; def when the key is missing
    // or does not start with a number.
    int getInt(const QString& section, const QString& key, int def) const;
    // The value, at most maxLen characters; def when the key is missing.
    QString getString(const QString& section, const QString& key, const QString& def = {}, int maxLen = 255) const;
    bool contains(const QString& section, const QString& key) const;

    // Changes a value in memory; save() writes it.
    void set(const QString& section, const QString& key, const QString& value);

    // Writes the values set since the last save into the file as it is now on
    // disk (keys written meanwhile by another window are kept), in one atomic
    // replacement. On any failure (disk full, no permission, a file that
    // exists but cannot be read) the file stays byte for byte as it was, the
    // reason goes to `error` and the result is false.
    bool save(QString* error = nullptr);

    // The user's message for a failed save.
    static QString SaveFailedText(const QString& path, const QString& reason);

private:
    struct Change {
        QString section, key, value;
    };

    std::optional<QString> lookup(const QString& section, const QString& key) const;

    QString path_;
    bool readable_ = true;
    QString readError_;
    bool bom_ = false;         // the file began with a UTF-8 byte-order mark
    QList<QByteArray> lines_;  // the file as read, without line ends
    QList<Change> changes_;    // set() since the last save, in order
};

}  // namespace gui
