// Every window of the program by its name ("frmMoonData", ...): the tool
// panel, the map and picture clicks and the command line open windows here.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

class QWidget;

namespace gui {

class Session;

class WindowRegistry {
public:
    using Factory = std::function<QWidget*(Session&, QWidget* parent)>;

    void add(const QString& name, Factory factory) { factories_[name] = std::move(factory); }
    // A window class W built as W(session, parent).
    template <class W>
    void add(const QString& name) {
        add(name, [](Session& s, QWidget* parent) -> QWidget* { return new W(s, parent); });
    }
    bool contains(const QString& name) const { return factories_.count(name) != 0; }
    QStringList names() const;
    // A new window of that name with its objectName set; nullptr for an unknown name.
    QWidget* create(const QString& name, Session& session, QWidget* parent) const;

    // The shown window of that name, if one is open: a window is opened once
    // and raised when asked for again.
    static QWidget* FindOpen(const QString& name);
    // Brings a window to the front (restored when minimised) and activates it.
    static void Raise(QWidget* window);

private:
    std::map<QString, Factory> factories_;
};

}  // namespace gui
