// The running program's side of a start and an end: the windows a command
// line opens, a later start's request carried out, and the normal end that
// signals take.
#pragma once

#include <QString>
#include <QStringList>

#include "mainwin/commandline.h"

namespace gui {
class Session;
}

namespace mainwin {

class frmMain;

// Whether a start asks for something the running program can do: a window,
// a body, an instant, a place, a star or an item of the kit.
bool CarriesRequest(const CommandLine& cl);

// Opens the command line's windows from the main window, in order.
void OpenStartWindows(frmMain& window, gui::Session& session, const QStringList& names);

// Carries out a later start's arguments (without the program's name) in the
// running program, parsed by the command line's rules: the place, instant,
// body and star are applied, the windows opened and the main window raised.
// Returns why the request was refused (then nothing changed), else empty.
QString CarryOutRequest(frmMain& window, gui::Session& session, const QStringList& arguments,
                        const QStringList& windows);

// The program's normal end: the tool windows close (and save what they keep),
// then the main window with its unload; messages go to standard error, as
// nobody may be there to answer a box.
void EndProgram(frmMain& window);

}  // namespace mainwin
