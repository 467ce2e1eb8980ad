// nox: the sky companion's main program.
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "accessory/capture.h"
#include "accessory/capturemodule.h"
#include "accessory/register.h"
#include "gui/endsignals.h"
#include "gui/handover.h"
#include "gui/language.h"
#include "gui/message.h"
#include "gui/savefile.h"
#include "gui/programfolder.h"
#include "gui/session.h"
#include "gui/singleinstance.h"
#include "gui/vectorstate.h"
#include "gui/windowregistry.h"
#include "mainwin/commandline.h"
#include "mainwin/frmmain.h"
#include "mainwin/running.h"
#include "mainwin/startup.h"
#include "mainwin/register.h"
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
        QByteArray png;
        QBuffer buffer(&png);
        QString why;
        if (!buffer.open(QIODevice::WriteOnly) || !w->grab().save(&buffer, "PNG") ||
            !gui::SaveUserFile(nullptr, file, png, &why)) {
            std::fprintf(stderr, "nox: cannot write %s%s%s\n", qPrintable(file), why.isEmpty() ? "" : ": ",
                         qPrintable(why));
            ok = false;
        }
    }
    return ok;
}

void RegisterAll(gui::WindowRegistry& registry) {
    moonwin::RegisterWindows(registry);
    skywin::RegisterWindows(registry);
    accessory::RegisterWindows(registry);
    mainwin::RegisterWindows(registry);
}

// Hands a start's request to the program that holds the lock. It may still be
// starting: its address is waited for a few seconds.
int HandOver(const QString& lockPath, const QStringList& arguments) {
    constexpr int kFindMs = 5000, kAnswerMs = 20000;
    QElapsedTimer clock;
    clock.start();
    QString message;
    for (;;) {
        const QString address = gui::SingleInstance::HandoverAddress(lockPath);
        const gui::Handover result =
            address.isEmpty() ? gui::Handover::Unreachable : gui::SendRequest(address, arguments, kAnswerMs, &message);
        if (result == gui::Handover::Done) return 0;
        if (result == gui::Handover::Refused) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
            return 2;
        }
        // A request that was sent is not sent twice.
        if (result == gui::Handover::NoAnswer) break;
        if (address.isEmpty()) message = QStringLiteral("it has not told where it takes requests");
        if (clock.elapsed() >= kFindMs) break;
        QThread::msleep(100);
    }
    std::fprintf(stderr, "nox: the running program could not be reached: %s\n", qPrintable(message));
    return -1;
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
    gui::ClearUpperVectorStateBeforeEvents(&app);
    QApplication::setApplicationName(QStringLiteral("nox"));
    QApplication::setApplicationVersion(QStringLiteral(NOX_VERSION_TEXT));
    // The desktop entry and AppStream metadata are io.github.noxsky.nox.
    QApplication::setDesktopFileName(QStringLiteral("io.github.noxsky.nox"));
    // The windows speak --language, else the user's locale; English needs no translator.
    const QString language = cl.language.isEmpty() ? gui::LanguageFor(QLocale::system().uiLanguages()) : cl.language;
    if (!gui::InstallLanguage(language))
        std::fprintf(stderr, "nox: the %s translation cannot be loaded; the windows speak English\n",
                     qPrintable(language));
    else if (!cl.language.isEmpty())
        QLocale::setDefault(gui::LocaleFor(language, QLocale::system()));
    gui::Session session(gui::ProgramFolder());
    RegisterAll(session.windows());
    session.start = cl.start;

    // A picture run writes no settings and may run beside the program; nobody
    // answers its messages, so they go to standard error.
    const bool pictures = !cl.screenshotDir.isEmpty();
    if (pictures) gui::SetMessagesToStandardError(true);
    const QStringList requestArguments = arguments.mid(1);
    mainwin::frmMain* running = nullptr;
    gui::HandoverServer handover([&](const QStringList& request) {
        if (!running) return QStringLiteral("nox: the program is still starting");
        return mainwin::CarryOutRequest(*running, session, request, windows);
    });
    // One running program for each settings file: the lock lives beside it.
    gui::SingleInstance instance(gui::LockPathFor(session.settingsPath()));
    if (!pictures) {
        if (!instance.acquire() && instance.status() == gui::SingleInstance::Status::HeldByAnother &&
            mainwin::CarriesRequest(cl)) {
            const int handed = HandOver(instance.lockPath(), requestArguments);
            if (handed >= 0) return handed;
        }
        if (!mainwin::RefuseSecondInstance(instance)) return 1;
        QString why;
        const QString folder = instance.status() == gui::SingleInstance::Status::Acquired
                                   ? gui::SingleInstance::RuntimeFolder(&why)
                                   : QString();
        if (!folder.isEmpty() && handover.listen(folder, &why)) instance.setHandoverAddress(handover.address());
    }

    mainwin::frmMain window(session);
    window.setFitToScreen(!pictures);
    if (!window.Load()) return 1;
    QString error;
    if (!window.ApplyStartOptions(&error)) {
        std::fprintf(stderr, "nox: %s\n", qPrintable(error));
        return 2;
    }
    // A camera by its name: the webcam monitor opens on the device that has it.
    if (!cl.start.camera.isEmpty() && cl.start.camera != QLatin1String("test")) {
        const std::unique_ptr<accessory::CaptureComponent> probe(accessory::CreateCapture(false, nullptr));
        QStringList cameras;
        for (int i = 0; i < probe->deviceCount(); ++i) cameras << probe->deviceName(i);
        const int k = mainwin::MatchCamera(cameras, cl.start.camera, &error);
        if (k < 0) {
            std::fprintf(stderr, "nox: %s\n", qPrintable(error));
            return 2;
        }
        session.start.camera = cameras[k];
    }
    // Pictures of a given date are reproducible: the program's present is that instant.
    if (pictures && cl.start.date) {
        const double utc = *cl.start.date - session.st.TimeZone;
        session.setClock([utc](double zone) { return utc + zone; });
    }
    window.show();
    mainwin::OpenStartWindows(window, session, cl.open);
    running = &window;
    // Logout, shutdown and Ctrl+C end the program as closing its window does.
    const gui::EndSignals endSignals([&window](int) { mainwin::EndProgram(window); });

    if (pictures) {
        window.setSaveOnClose(false);
        // A pause lets every window lay out and paint; a window whose surface
        // fills later (the web page) says so with "pictureReady", waited for up to 20 s.
        // A message shown meanwhile (a missing file) fails the run.
        auto* wait = new QTimer(&app);
        QElapsedTimer waited;
        waited.start();
        QObject::connect(wait, &QTimer::timeout, &app, [&, wait, waited] {
            bool ready = true;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->property("pictureReady") == QVariant(false)) ready = false;
            if (!ready && waited.elapsed() < 20000) return;
            wait->stop();
            const bool written = WritePictures(cl.screenshotDir, windows);
            QApplication::exit(written && gui::MessagesShown() == 0 ? 0 : 1);
        });
        wait->start(400);
    }
    return app.exec();
}
