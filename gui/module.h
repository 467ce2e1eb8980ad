// Plugin modules of the program: parts that bring large libraries (the web
// engine) are built as Qt plugins and loaded the first time they are used, so
// that a session that never opens them never maps those libraries.
//
// A module is looked for beside the program (modules/ of the build tree's
// program folder) and in the installed module folder relative to the program
// (lib/<arch>/nox of the same prefix).
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace gui {

// The folders searched for modules, in order.
QStringList ModuleFolders();
// Searches `folders` instead (tests); an empty list restores ModuleFolders().
void SetModuleFolders(const QStringList& folders);

// The loaded module `name` (file name without "lib" and ".so"), or nullptr
// with `error` saying why: not found (and where it was looked for), or not
// loadable. A module stays loaded for the rest of the program.
QObject* LoadModule(const QString& name, QString* error);

// The module's interface T (declared with Q_DECLARE_INTERFACE), or nullptr.
template <class T>
T* LoadModuleAs(const QString& name, QString* error) {
    QObject* instance = LoadModule(name, error);
    if (!instance) return nullptr;
    T* t = qobject_cast<T*>(instance);
    if (!t && error) *error = QStringLiteral("The module %1 does not provide what this program needs.").arg(name);
    return t;
}

}  // namespace gui
