/*
 * Holds window factories in a map sorted by name, so names() lists them in QString order. create
 * builds a window, FindOpen searches the shown top-level windows, and Raise brings one to the
 * front.
 */
#include "gui/windowregistry.h"

#include <QApplication>
#include <QWidget>

namespace gui {

QStringList WindowRegistry::names() const {
    QStringList list;
    for (const auto& [name, factory] : factories_) list << name;
    return list;
}

QWidget* WindowRegistry::create(const QString& name, Session& session, QWidget* parent) const {
    const auto it = factories_.find(name);
    if (it == factories_.end()) return nullptr;
    QWidget* w = it->second(session, parent);
    // A name the window set for itself is kept; otherwise the registry name lets FindOpen find it.
    if (w && w->objectName().isEmpty()) w->setObjectName(name);
    return w;
}

QWidget* WindowRegistry::FindOpen(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == name) return w;
    return nullptr;
}

void WindowRegistry::Raise(QWidget* window) {
    if (window->isMinimized()) window->showNormal();
    window->raise();
    window->activateWindow();
}

}  // namespace gui
