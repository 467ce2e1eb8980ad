// Building a window's widgets: each is named for the tests and the night mode,
// placed in pixels and parented in one call.
#pragma once

#include <QLabel>
#include <QRect>
#include <QString>
#include <utility>

namespace gui {

// A new widget W(args..., parent) named `name` at `r` (pixels of `parent`).
template <class W, class... A>
W* Place(QWidget* parent, const char* name, QRect r, A&&... args) {
    auto* w = new W(std::forward<A>(args)..., parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(r);
    return w;
}

// The bold, centred title line across the top of a window.
QLabel* Heading(QWidget* parent, const char* name, const QString& text, QRect r, int pixelSize);

}  // namespace gui
