#include "gui/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <optional>

namespace gui {
namespace {

QStringList readLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromLocal8Bit(f.readAll());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

bool isSection(const QString& line, QString* name) {
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')) || !t.contains(QLatin1Char(']'))) return false;
    *name = t.mid(1, t.indexOf(QLatin1Char(']')) - 1).trimmed();
    return true;
}

bool isKey(const QString& line, const QString& key, QString* value) {
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0 || line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0) return false;
    if (value) *value = line.mid(eq + 1).trimmed();
    return true;
}

std::optional<QString> lookup(const QString& path, const QString& section, const QString& key) {
    bool inSection = false;
    for (const QString& line : readLines(path)) {
        QString name, value;
        if (isSection(line, &name))
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
        else if (inSection && isKey(line, key, &value))
            return value;
    }
    return std::nullopt;
}

}  // namespace

bool IniFile::contains(const QString& section, const QString& key) const {
    return lookup(path_, section, key).has_value();
}

QString IniFile::getString(const QString& section, const QString& key, const QString& def, int maxLen) const {
    const auto v = lookup(path_, section, key);
    return (v ? *v : def).left(maxLen);
}

int IniFile::getInt(const QString& section, const QString& key, int def) const {
    const auto v = lookup(path_, section, key);
    if (!v) return def;
    int i = 0;
    const QString s = *v;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) ++i;
    const int digitsFrom = i;
    while (i < s.size() && s[i].isDigit()) ++i;
    if (i == digitsFrom) return def;
    bool ok = false;
    const int n = s.left(i).toInt(&ok);
    return ok ? n : def;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) const {
    QStringList lines = readLines(path_);
    int sectionAt = -1, insertAt = -1;
    bool done = false;
    for (int i = 0; i < lines.size() && !done; ++i) {
        QString name;
        if (isSection(lines[i], &name)) {
            if (sectionAt >= 0) break;
            if (name.compare(section, Qt::CaseInsensitive) == 0) sectionAt = insertAt = i + 1;
        } else if (sectionAt >= 0) {
            if (isKey(lines[i], key, nullptr)) {
                lines[i] = key + QLatin1Char('=') + value;
                done = true;
            } else if (!lines[i].trimmed().isEmpty()) {
                insertAt = i + 1;
            }
        }
    }
    if (!done) {
        if (sectionAt < 0) {
            lines << QLatin1Char('[') + section + QLatin1Char(']') << key + QLatin1Char('=') + value;
        } else {
            lines.insert(insertAt, key + QLatin1Char('=') + value);
        }
    }

    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile out(path_);
    if (!out.open(QIODevice::WriteOnly)) return false;
    out.write(lines.join(QLatin1String("\r\n")).toLocal8Bit() + "\r\n");
    return out.commit();
}

QString SettingsPath(const QString& programFolder) {
    const QFileInfo folder(programFolder);
    if (folder.isDir() && folder.isWritable()) return QDir(programFolder).filePath(QStringLiteral("nox.ini"));
    QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("nox/nox.ini"));
}

}  // namespace gui
