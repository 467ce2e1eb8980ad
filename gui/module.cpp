/*
 * Finds and loads plugin modules by name, keeping each loaded instance in a static hash so later
 * calls return it without searching. The folders come from SetModuleFolders when it holds a
 * non-empty list, else from ModuleFolders, which builds them from the program's folder.
 */
#include "gui/module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>

namespace gui {

namespace {
QStringList& FoldersSet() {
    static QStringList folders;
    return folders;
}
}  // namespace

void SetModuleFolders(const QStringList& folders) { FoldersSet() = folders; }

QStringList ModuleFolders() {
    QStringList folders;
    const QString program = QCoreApplication::applicationDirPath();
    // Without a program path the list is empty, and LoadModule then reports "(no folder)".
    if (program.isEmpty()) return folders;
    for (const QString& relative : {QStringLiteral("modules"), QStringLiteral(NOX_MODULES_FROM_BINDIR)}) {
        const QString folder = QDir::cleanPath(QDir(program).filePath(relative));
        // cleanPath makes the two relative paths comparable, so one folder reached both ways is
        // searched once.
        if (!folders.contains(folder)) folders << folder;
    }
    return folders;
}

QObject* LoadModule(const QString& name, QString* error) {
    static QHash<QString, QObject*> loaded;
    // Only successes are cached; a failed name is searched again on the next call.
    if (QObject* instance = loaded.value(name)) return instance;
    const QString file = QStringLiteral("%1.so").arg(name);
    const QStringList folders = FoldersSet().isEmpty() ? ModuleFolders() : FoldersSet();
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(file);
        // A missing file moves on to the next folder, but a file that exists and fails to load
        // ends the search with its error.
        if (!QFileInfo(path).isFile()) continue;
        QPluginLoader loader(path);
        // Every symbol now: a module that needs what the program lacks fails here, not later.
        loader.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        QObject* instance = loader.instance();
        if (!instance) {
            if (error)
                *error = QCoreApplication::translate("gui::Module", "The module %1 could not be loaded: %2").arg(path, loader.errorString());
            return nullptr;
        }
        // The loader object goes out of scope, but the instance stays stored under its name.
        loaded.insert(name, instance);
        return instance;
    }
    if (error)
        *error = QCoreApplication::translate("gui::Module", "The module %1 was not found in %2.")
                     .arg(file, folders.isEmpty() ? QCoreApplication::translate("gui::Module", "(no folder)") : folders.join(QStringLiteral(", ")));
    return nullptr;
}

}  // namespace gui
