// nox: the sky companion's main program.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

#include "accessory/register.h"
#include "gui/programfolder.h"
#include "gui/session.h"
#include "gui/singleinstance.h"
#include "gui/windowregistry.h"
#include "mainwin/commandline.h"
#include "mainwin/frmmain.h"
#include "mainwin/startup.h"
#include "moonwin/register.h"
#include "skywin/register.h"

namespace {

// Writes <dir>/<window>.png of every shown window of the program, once all
// have been painted; false when a picture cannot be written.
bool WritePictures(const QString& dir, const QStringList& names) {
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "nox: cannot create the folder %s\n", qPrintable(dir));
        return false;
    }
    bool ok = true;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || !names.contains(w->objectName())) continue;
        const QString file = QDir(dir).filePath(w->objectName() + QStringLiteral(".png"));
        if (!w->grab().save(file)) {
            std::fprintf(stderr, "nox: cannot write %s\n", qPrintable(file));
            ok = false;
        }
    }
    return ok;
}

void RegisterAll(gui::WindowRegistry& registry) {
    moonwin::RegisterWindows(registry);
    skywin::RegisterWindows(registry);
    accessory::RegisterWindows(registry);
}

}  // namespace

int main(int argc, char** argv) {
    // The command line first: --help and bad arguments need no display.
    gui::WindowRegistry known;
    RegisterAll(known);
    const QStringList windows = QStringList{QStringLiteral("frmMain")} + known.names();
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const mainwin::CommandLine cl = mainwin::ParseCommandLine(arguments, windows);
    if (cl.done) {
        std::fputs(qPrintable(cl.output), cl.exitCode == 0 ? stdout : stderr);
        return cl.exitCode;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nox"));
    QApplication::setApplicationVersion(QStringLiteral(NOX_VERSION_TEXT));
    gui::Session session(gui::ProgramFolder());
    RegisterAll(session.windows());
    session.start = cl.start;

    // A picture run writes no settings and may run beside the program.
    const bool pictures = !cl.screenshotDir.isEmpty();
    gui::SingleInstance instance(QStringLiteral("nox"));
    if (!pictures && !mainwin::RefuseSecondInstance(instance)) return 1;

    mainwin::frmMain window(session);
    window.setFitToScreen(!pictures);
    if (!window.Load()) return 1;
    QString error;
    if (!window.ApplyStartOptions(&error)) {
        std::fprintf(stderr, "nox: %s\n", qPrintable(error));
        return 2;
    }
    // Pictures of a given date are reproducible: the program's present is that instant.
    if (pictures && cl.start.date) {
        const double utc = *cl.start.date - session.st.TimeZone;
        session.setClock([utc](double zone) { return utc + zone; });
    }
    window.show();
    for (const QString& name : cl.open) {
        if (name == QLatin1String("frmMain")) continue;
        // The Moon window opens as its calendar, as the "Moon Calendar" button does.
        if (name == QLatin1String("frmMoonData")) session.st.MoonSimMode = true;
        window.OpenWindow(name);
    }

    if (pictures) {
        window.setSaveOnClose(false);
        // A pause lets every window lay out and paint; a window whose surface
        // fills later (the web page) says so with "pictureReady", waited for up to 20 s.
        auto* wait = new QTimer(&app);
        QElapsedTimer waited;
        waited.start();
        QObject::connect(wait, &QTimer::timeout, &app, [&, wait, waited] {
            bool ready = true;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->property("pictureReady") == QVariant(false)) ready = false;
            if (!ready && waited.elapsed() < 20000) return;
            wait->stop();
            QApplication::exit(WritePictures(cl.screenshotDir, windows) ? 0 : 1);
        });
        wait->start(400);
    }
    return app.exec();
}
