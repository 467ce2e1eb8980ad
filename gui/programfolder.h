// The program folder: the executable's folder in a build tree (it holds the
// data files next to the program), the installed data folder otherwise.
#pragma once

#include <QString>

namespace gui {

QString ProgramFolder();

}  // namespace gui
