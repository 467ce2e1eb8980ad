#include "gui/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace gui {

QString ProgramFolder() {
    const QString exeDir = QCoreApplication::applicationDirPath();
    if (QFileInfo::exists(QDir(exeDir).filePath(QStringLiteral("citylist.txt")))) return exeDir;
    const QString installed = QStringLiteral(NOX_INSTALL_DATADIR);
    if (QFileInfo(installed).isDir()) return installed;
    return exeDir;
}

}  // namespace gui
