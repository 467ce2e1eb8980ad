#pragma once
// Shared by the three examples. Without arguments a program shows its window.
// With --at <local date-time, ISO 8601> it stops the clock at that instant,
// prints the class name and the three read-outs, and quits.
#include <QtCore/QDateTime>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <cstdio>
#include <functional>

inline int ShowOrPrint(QApplication& app, QWidget* window, QWidget* clock,
                       const std::function<void(const QDateTime&)>& stopAt) {
    const QStringList args = QApplication::arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--at"));
    if (at < 0) {
        window->show();
        return app.exec();
    }
    const QDateTime instant = QDateTime::fromString(args.value(at + 1), Qt::ISODate);
    if (!instant.isValid()) {
        std::fprintf(stderr, "cannot read the date-time after --at\n");
        return 2;
    }
    stopAt(instant);
    std::printf("%s\n", clock->metaObject()->className());
    for (const char* name : {"labTime", "LabSid", "labJDT"}) {
        const QLabel* label = clock->findChild<QLabel*>(QLatin1String(name));
        std::printf("%s\n", label ? qPrintable(label->text()) : "(no read-out)");
    }
    return 0;
}
