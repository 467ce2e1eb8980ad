// nox: the sky companion's main program.
#include <QApplication>

#include "astro/state.h"
#include "gui/message.h"
#include "gui/programfolder.h"
#include "gui/singleinstance.h"
#include "mainwin/frmmain.h"
#include "mainwin/startup.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nox"));

    gui::SingleInstance instance(QStringLiteral("nox"));
    if (!mainwin::RefuseSecondInstance(instance)) return 1;

    astro::State state;
    mainwin::frmMain window(state, gui::ProgramFolder());
    if (!window.Load()) return 1;
    window.show();
    return app.exec();
}
