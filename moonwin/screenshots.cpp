// moonshots: pictures of the four Moon windows for Rome on 21 June 2024, 21:00
// summer time, offscreen, for the documentation.
//   moonshots PROGRAM_DIR OUTPUT_DIR
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "astro/nametables.h"
#include "astro/observer.h"
#include "astro/time.h"
#include "gui/session.h"
#include "moonwin/frmmoondata.h"
#include "moonwin/frmmoondetails.h"
#include "moonwin/frmmoonmap.h"
#include "moonwin/frmsmclock.h"

int main(int argc, char** argv) {
    // The offscreen platform is set only when none is given, so a platform the user sets takes
    // precedence.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: moonshots PROGRAM_DIR OUTPUT_DIR\n");
        return 2;
    }
    // A fixed English locale keeps the dates and numbers in the pictures the same on every
    // machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const double now = astro::DateSerial(2024, 6, 21) + astro::TimeSerial(21, 0, 0);
    gui::Session s(QString::fromLocal8Bit(argv[1]), QLocale(QLocale::English, QLocale::UnitedStates));
    // The clock ignores its argument and always returns the fixed instant, so the session's
    // present moment is that instant.
    s.setClock([now](double) { return now; });
    astro::FillNameTables(s.st);
    astro::SetObserver(s.st, 12.4964, 41.9028, 1, 1);  // Rome
    // Turning real time off and setting CurDate makes windows that open on the main window's
    // instant, such as the Sun-Moon clock, use this instant.
    s.st.RealTime = false;
    s.st.CurDate = now;
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(out.path());

    bool ok = true;
    auto shoot = [&](QWidget* w, const char* file) {
        // Each window is deleted after it is grabbed, before the next one is built.
        std::unique_ptr<QWidget> owner(w);
        w->show();
        // Processing events lets the shown window lay itself out and paint before it is grabbed.
        QApplication::processEvents();
        const QString path = out.filePath(QString::fromLatin1(file));
        if (!w->grab().save(path)) {
            std::fprintf(stderr, "moonshots: cannot write %s\n", qPrintable(path));
            ok = false;
        }
    };
    s.st.MoonSimMode = true;  // the load toggles it: calendar
    shoot(new moonwin::frmMoonData(s), "moon-calendar.png");
    s.st.MoonSimMode = false;
    shoot(new moonwin::frmMoonData(s), "moon-simulation.png");
    shoot(new moonwin::frmMoonDetails(s), "moon-details.png");
    shoot(new moonwin::frmMoonMap(s), "moon-map.png");
    shoot(new moonwin::frmSMClock(s), "sun-moon-clock.png");
    // A failed save makes the exit code 1, but the remaining pictures are still taken.
    return ok ? 0 : 1;
}
