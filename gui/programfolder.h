// The program folder: the executable's folder in a build tree (it holds the
// data files next to the program), the installed data folder otherwise.
#pragma once

#include <QString>

namespace gui {

// The folder of the data files and pictures for a program in `exeDir`: `exeDir`
// itself when it holds citylist.txt (a build tree), else the installed data
// folder found relative to `exeDir` (<prefix>/bin -> <prefix>/share/nox), so an
// installed tree works under any prefix, DESTDIR or after being moved. Falls
// back to `exeDir` when neither exists.
QString ProgramFolderOf(const QString& exeDir);

// ProgramFolderOf() for the running program.
QString ProgramFolder();

}  // namespace gui
