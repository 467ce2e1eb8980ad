// Writes a picture of the main window for a fixed city and date, offscreen:
//   nox_screenshot OUT.png [CITY-PREFIX]
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cstdio>

#include "astro/state.h"
#include "astro/time.h"
#include "gui/programfolder.h"
#include "mainwin/frmmain.h"

#ifdef NOX_HAVE_HORADIAL
#include "clockctl/loader.h"
#endif

int main(int argc, char** argv) {
    // Offscreen unless the caller chose a platform; it must be set before QApplication is built,
    // because QApplication reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: nox_screenshot OUT.png [CITY-PREFIX]\n");
        return 2;
    }
    const QString city = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("London, United Kingdom");
    astro::State st;
    mainwin::frmMain w(st, gui::ProgramFolder());
    const double instant = astro::DateSerial(2024, 12, 7) + astro::TimeSerial(21, 30, 0);
    // The clock ignores the zone it is given and returns the same instant, so every run draws the
    // same sky.
    w.setClock([instant](double) { return instant; });
    if (!w.Load()) return 1;
    auto* cities = w.findChild<QComboBox*>(QStringLiteral("cmbLocation"));
    // A prefix that matches no city leaves the list's current selection.
    const int i = cities->findText(city, Qt::MatchStartsWith);
    if (i >= 0) cities->setCurrentIndex(i);
    w.findChild<QDateTimeEdit*>(QStringLiteral("DatePK"))
        ->setDateTime(QDateTime(QDate(2024, 12, 7), QTime(21, 30), Qt::UTC));
    w.findChild<QPushButton*>(QStringLiteral("cmdRealTime"))->click();
    w.findChild<QToolButton*>(QStringLiteral("cmdObject(4)"))->click();
#ifdef NOX_HAVE_HORADIAL
    // With the clock control built in, its dial is held at the same local time and redrawn.
    horadial::SetTimeSource(w.MultiClock1, horadial::FixedAt(QDateTime(QDate(2024, 12, 7), QTime(21, 30))));
    horadial::Redraw(w.MultiClock1);
#endif
    w.show();
    // The pause after exposure lets pending paints finish before the grab.
    if (!QTest::qWaitForWindowExposed(&w)) return 1;
    QTest::qWait(200);
    // The file's suffix picks the image format; a failed save exits with 1.
    if (!w.grab().save(QString::fromLocal8Bit(argv[1]))) return 1;
    return 0;
}
