#include "mainwin/running.h"

#include <QApplication>

#include "gui/message.h"
#include "gui/session.h"
#include "gui/toolwindow.h"
#include "gui/windowregistry.h"
#include "mainwin/frmequipment.h"
#include "mainwin/frmmain.h"

namespace mainwin {

bool CarriesRequest(const CommandLine& cl) {
    const gui::StartOptions& s = cl.start;
    return !cl.open.isEmpty() || !s.body.isEmpty() || s.date || !s.city.isEmpty() || s.star || s.telescope ||
           s.eyepiece || s.barlow;
}

void OpenStartWindows(frmMain& window, gui::Session& session, const QStringList& names) {
    for (const QString& name : names) {
        if (name == QLatin1String("frmMain")) continue;
        // The Moon window opens as its calendar, as the "Moon Calendar" button does.
        if (name == QLatin1String("frmMoonData")) session.st.MoonSimMode = true;
        window.OpenWindow(name);
    }
}

QString CarryOutRequest(frmMain& window, gui::Session& session, const QStringList& arguments,
                        const QStringList& windows) {
    const CommandLine cl = ParseCommandLine(QStringList{QStringLiteral("nox")} + arguments, windows);
    if (cl.done) {
        // --help, --version or a bad argument: the first line says which.
        if (cl.exitCode == 0) return QStringLiteral("nox: --help and --version are not requests");
        return cl.output.section(QLatin1Char('\n'), 0, 0);
    }
    if (!cl.screenshotDir.isEmpty()) return QStringLiteral("nox: --screenshot starts a program of its own");
    if (!CarriesRequest(cl)) return QStringLiteral("nox: no request");

    const gui::StartOptions before = session.start;
    session.start = cl.start;
    // Options the request leaves out keep what the program started with.
    if (session.start.camera.isEmpty()) session.start.camera = before.camera;
    QString error;
    const bool applied = window.ApplyStartOptions(&error);
    if (!applied) {
        session.start = before;
        return QStringLiteral("nox: ") + error;
    }
    // A handed-over kit shows at once where the kit is shown.
    if (cl.start.telescope || cl.start.eyepiece || cl.start.barlow)
        if (auto* kit = qobject_cast<frmEquipment*>(gui::WindowRegistry::FindOpen(QStringLiteral("frmEquipment"))))
            kit->ShowKit();
    if (window.isMinimized()) window.showNormal();
    window.raise();
    window.activateWindow();
    OpenStartWindows(window, session, cl.open);
    return {};
}

void EndProgram(frmMain& window) {
    gui::SetMessagesToStandardError(true);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &window && w->isVisible() && qobject_cast<gui::ToolWindow*>(w)) w->close();
    window.close();
    QApplication::quit();
}

}  // namespace mainwin
