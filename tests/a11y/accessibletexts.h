// The drawn texts of a surface as Qt's accessibility interface exposes them.
#pragma once

#include <QAccessible>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

namespace noxtest {

struct Item {
    QString name;
    QRect rect;  // screen pixels
};

// The surface's static-text children that are not widgets, in order.
inline QList<Item> DrawnTexts(QWidget* surface) {
    QList<Item> out;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(surface);
    if (!a) return out;
    for (int i = 0; i < a->childCount(); ++i) {
        QAccessibleInterface* c = a->child(i);
        if (c && !c->object() && c->role() == QAccessible::StaticText)
            out.append({c->text(QAccessible::Name), c->rect()});
    }
    return out;
}

}  // namespace noxtest
