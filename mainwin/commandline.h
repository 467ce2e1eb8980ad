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
    QString language;       // --language: "de", "en", "es", "fr"; empty: the user's locale
    bool done = false;      // --help, --version or an error: print `output` and exit
    int exitCode = 0;       // 0, or 2 for a bad command line
    QString output;         // for stdout (exit code 0) or stderr
};

// Parses the arguments (argv[0] first). `windows` are the names --open takes.
CommandLine ParseCommandLine(const QStringList& arguments, const QStringList& windows);

// The camera of `cameras` that --camera means: the one whose name is `wanted`
// (case ignored), else the only one whose name holds it. -1 with the reason,
// which lists the cameras found, otherwise.
int MatchCamera(const QStringList& cameras, const QString& wanted, QString* error);

}  // namespace mainwin
