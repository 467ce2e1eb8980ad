#include "gui/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// The data folder relative to the folder of the installed executable.
#ifndef NOX_DATADIR_FROM_BINDIR
#define NOX_DATADIR_FROM_BINDIR "../share/nox"
#endif

namespace gui {

QString ProgramFolderOf(const QString& exeDir) {
    const QDir dir(exeDir);
    if (QFileInfo(dir.filePath(QStringLiteral("citylist.txt"))).isFile()) return exeDir;
    const QString installed = QDir::cleanPath(dir.filePath(QStringLiteral(NOX_DATADIR_FROM_BINDIR)));
    if (QFileInfo(installed).isDir()) return installed;
    return exeDir;
}

QString ProgramFolder() { return ProgramFolderOf(QCoreApplication::applicationDirPath()); }

}  // namespace gui
