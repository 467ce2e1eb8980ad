// Any bytes as nox.ini: reading never fails on the content, a save writes the
// values set, and a second save of the same values changes nothing.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

#include "gui/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One file per process, so parallel fuzzing jobs do not overwrite each other's input; TMPDIR
    // is used in place of /tmp when it is set.
    static const QString path = QStringLiteral("%1/fuzz_settings.%2.ini")
                                    .arg(qEnvironmentVariable("TMPDIR", QStringLiteral("/tmp")))
                                    .arg(qint64(getpid()));
    {
        // The inner scope closes the file, so its bytes are on disk before Settings reads them; a
        // failed write skips the input.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        if (f.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size)) return 0;
    }
    gui::Settings s(path);
    // Any content at all must be readable; abort is how the fuzzer records a failure.
    if (!s.readable()) std::abort();
    const int city = s.getInt(QStringLiteral("Location"), QStringLiteral("City"), 0);
    // City goes up by one, so the saved value differs from what was read; a missing City reads 0
    // and is saved as 1.
    s.set(QStringLiteral("Location"), QStringLiteral("City"), QString::number(city + 1));
    s.set(QStringLiteral("Settime"), QStringLiteral("Last"), QStringLiteral("45658.75"));
    if (!s.save()) std::abort();
    // A fresh instance reads the file, so the check covers the saved text and not the in-memory
    // values.
    const gui::Settings back(path);
    if (back.getInt(QStringLiteral("Location"), QStringLiteral("City"), -1) != city + 1) std::abort();
    if (back.getString(QStringLiteral("Settime"), QStringLiteral("Last")) != QStringLiteral("45658.75")) std::abort();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) std::abort();
    const QByteArray first = f.readAll();
    f.close();
    gui::Settings again(path);
    again.set(QStringLiteral("Location"), QStringLiteral("City"), QString::number(city + 1));
    // Saving the same City again must reproduce the first file byte for byte.
    if (!again.save() || !f.open(QIODevice::ReadOnly) || f.readAll() != first) std::abort();
    return 0;
}
