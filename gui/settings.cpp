#include "gui/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include "gui/filelock.h"
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gui {
namespace {

constexpr qint64 kMaxFileBytes = qint64(256) * 1024 * 1024;
constexpr int kSaveLockWaitMs = 10000;  // longest wait for another process's save
const QByteArray kBom("\xEF\xBB\xBF");

enum class ReadResult { Ok, Missing, Failed };

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Reads a regular file whole. A FIFO or device is refused at once, without
// waiting for a writer.
ReadResult readFile(const QString& path, QByteArray* data, QString* why) {
    data->clear();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Missing;
        *why = systemError(errno);
        return ReadResult::Failed;
    }
    struct stat st {};
    ReadResult result = ReadResult::Ok;
    if (::fstat(fd, &st) != 0) {
        *why = systemError(errno);
        result = ReadResult::Failed;
    } else if (S_ISDIR(st.st_mode)) {
        *why = QCoreApplication::translate("gui::Settings", "it is a folder");
        result = ReadResult::Failed;
    } else if (!S_ISREG(st.st_mode)) {
        *why = QCoreApplication::translate("gui::Settings", "it is not a regular file");
        result = ReadResult::Failed;
    } else if (st.st_size > kMaxFileBytes) {
        *why =
            QCoreApplication::translate("gui::Settings", "it is larger than %1 MB").arg(kMaxFileBytes / (1024 * 1024));
        result = ReadResult::Failed;
    } else {
        data->reserve(qsizetype(st.st_size));
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                *why = systemError(errno);
                result = ReadResult::Failed;
                data->clear();
                break;
            }
            if (n == 0) break;
            if (data->size() + n > kMaxFileBytes) {
                *why = QCoreApplication::translate("gui::Settings", "it is larger than %1 MB")
                           .arg(kMaxFileBytes / (1024 * 1024));
                result = ReadResult::Failed;
                data->clear();
                break;
            }
            data->append(buffer, qsizetype(n));
        }
    }
    ::close(fd);
    return result;
}

// Lines without their ends (LF or CR LF); a leading byte-order mark is taken off.
QList<QByteArray> splitLines(QByteArray data, bool* bom) {
    *bom = data.startsWith(kBom);
    if (*bom) data.remove(0, kBom.size());
    QList<QByteArray> lines = data.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    for (QByteArray& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    return lines;
}

// UTF-8, or Windows-1252 when the bytes are not valid UTF-8.
QString decode(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    static constexpr char16_t kHigh[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    text.resize(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        text[i] = c >= 0x80 && c <= 0x9F ? QChar(kHigh[c - 0x80]) : QChar(c);
    }
    return text;
}

bool isSection(const QByteArray& line, QString* name) {
    const QByteArray t = line.trimmed();
    const qsizetype close = t.indexOf(']');
    if (!t.startsWith('[') || close < 0) return false;
    *name = decode(t.mid(1, close - 1).trimmed());
    return true;
}

bool isKey(const QByteArray& line, const QString& key, QString* value) {
    const qsizetype eq = line.indexOf('=');
    if (eq < 0 || decode(line.left(eq).trimmed()).compare(key, Qt::CaseInsensitive) != 0) return false;
    if (value) *value = decode(line.mid(eq + 1).trimmed());
    return true;
}

std::optional<QString> find(const QList<QByteArray>& lines, const QString& section, const QString& key) {
    bool inSection = false;
    for (const QByteArray& line : lines) {
        QString name, value;
        if (isSection(line, &name))
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
        else if (inSection && isKey(line, key, &value))
            return value;
    }
    return std::nullopt;
}

// Replaces the key's line in its section, or adds the key after the
// section's last line with text, or adds the section at the end.
void apply(QList<QByteArray>& lines, const QString& section, const QString& key, const QString& value) {
    const QByteArray entry = key.toUtf8() + '=' + value.toUtf8();
    qsizetype sectionAt = -1, insertAt = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString name;
        if (isSection(lines[i], &name)) {
            if (sectionAt >= 0) break;
            if (name.compare(section, Qt::CaseInsensitive) == 0) sectionAt = insertAt = i + 1;
        } else if (sectionAt >= 0) {
            if (isKey(lines[i], key, nullptr)) {
                lines[i] = entry;
                return;
            }
            if (!lines[i].trimmed().isEmpty()) insertAt = i + 1;
        }
    }
    if (sectionAt < 0) {
        lines << '[' + section.toUtf8() + ']' << entry;
    } else {
        lines.insert(insertAt, entry);
    }
}

}  // namespace

Settings::Settings(QString path) : path_(std::move(path)) {
    QByteArray data;
    switch (readFile(path_, &data, &readError_)) {
    case ReadResult::Ok: lines_ = splitLines(data, &bom_); break;
    case ReadResult::Missing: break;
    case ReadResult::Failed: readable_ = false; break;
    }
}

std::optional<QString> Settings::lookup(const QString& section, const QString& key) const {
    for (auto c = changes_.crbegin(); c != changes_.crend(); ++c)
        if (c->section.compare(section, Qt::CaseInsensitive) == 0 && c->key.compare(key, Qt::CaseInsensitive) == 0)
            return c->value;
    return find(lines_, section, key);
}

bool Settings::contains(const QString& section, const QString& key) const { return lookup(section, key).has_value(); }

QString Settings::getString(const QString& section, const QString& key, const QString& def, int maxLen) const {
    const auto v = lookup(section, key);
    return (v ? *v : def).left(maxLen);
}

int Settings::getInt(const QString& section, const QString& key, int def) const {
    const auto v = lookup(section, key);
    if (!v) return def;
    const QString& s = *v;
    qsizetype i = 0;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) ++i;
    const qsizetype digitsFrom = i;
    while (i < s.size() && s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9')) ++i;
    if (i == digitsFrom) return def;
    bool ok = false;
    const int n = s.left(i).toInt(&ok);
    return ok ? n : def;
}

void Settings::set(const QString& section, const QString& key, const QString& value) {
    changes_.append({section, key, value});
}

bool Settings::save(QString* error) {
    const auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    QDir().mkpath(QFileInfo(path_).absolutePath());
    // Read, merge and replace while no other process does the same, or one
    // of two saves at once would lose the other's keys. A lock file that
    // cannot be used (another user's, not a regular file) leaves the save as
    // it was without the lock; the program's start has reported it.
    FileLock lock;
    QString lockWhy;
    if (lock.open(LockPathFor(path_), &lockWhy)) {
        bool busy = false;
        if (!lock.lock(kSaveByte, kSaveLockWaitMs, &busy, &lockWhy) && busy)
            return fail(QCoreApplication::translate("gui::Settings",
                                                    "Another program kept the file locked; it was left as it is."));
    }

    // Merge into the file as it is now: another window may have written its
    // own keys since the start. A file that cannot be read is not replaced by
    // one holding only our keys.
    QByteArray data;
    QString why;
    bool bom = false;
    QList<QByteArray> lines;
    switch (readFile(path_, &data, &why)) {
    case ReadResult::Ok: lines = splitLines(data, &bom); break;
    case ReadResult::Missing: break;
    case ReadResult::Failed:
        return fail(QCoreApplication::translate("gui::Settings",
                                                "The file exists but cannot be read (%1); it was left as it is.")
                        .arg(why));
    }
    for (const Change& c : std::as_const(changes_)) apply(lines, c.section, c.key, c.value);

    QByteArray out = bom ? kBom : QByteArray();
    for (const QByteArray& line : std::as_const(lines)) out += line + "\r\n";

    QSaveFile file(path_);
    // Unbuffered: a write that the disk cannot take fails here, not
    // unnoticed in a buffer flushed at commit.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail(file.errorString());
    if (file.write(out) != out.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(reason);
    }
    if (!file.commit()) return fail(file.errorString());

    lines_ = std::move(lines);
    bom_ = bom;
    changes_.clear();
    readable_ = true;
    readError_.clear();
    return true;
}

QString Settings::SaveFailedText(const QString& path, const QString& reason) {
    return QCoreApplication::translate("gui::Settings", "The settings could not be saved to %1:\r\n%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

}  // namespace gui
