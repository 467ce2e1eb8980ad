// The program's command line: the place, the instant and the body to show, the
// windows to open and an optional directory for their pictures.
#pragma once

#include <QString>
#include <QStringList>

#include "gui/session.h"

namespace mainwin {

struct CommandLine {
    gui::StartOptions start;
    QStringList open;       // window names, in order
    QString screenshotDir;  // write <dir>/<window>.png of each open window, then exit
    bool done = false;      // --help, --version or an error: print `output` and exit
    int exitCode = 0;       // 0, or 2 for a bad command line
    QString output;         // for stdout (exit code 0) or stderr
};

// Parses the arguments (argv[0] first). `windows` are the names --open takes.
CommandLine ParseCommandLine(const QStringList& arguments, const QStringList& windows);

}  // namespace mainwin
