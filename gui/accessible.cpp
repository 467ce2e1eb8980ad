/*
 * Exposes a DrawSurface to Qt's accessibility layer as a canvas. Its children are its child
 * widgets, followed by one static-text node for each text the surface reports. A factory,
 * installed once, builds the canvas interface for objects of class gui::DrawSurface. The canvas
 * registers the text nodes lazily and rebuilds them, deleting the old ones, whenever the surface's
 * AccessibleTextsVersion changes. Each text node holds a guarded pointer to the surface and a copy
 * of its text and rectangle, so it becomes invalid rather than dangling once the surface is
 * destroyed.
 */
#include "gui/accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

#include "gui/drawsurface.h"

namespace gui {
namespace {

// One drawn text. It holds a copy of the text and its place, so it stays
// consistent while the surface draws; the surface's interface replaces it
// when the surface's texts change.
class DrawnTextAccessible : public QAccessibleInterface {
public:
    DrawnTextAccessible(DrawSurface* surface, DrawSurface::DrawnText text) : surface_(surface), text_(std::move(text)) {}

    bool isValid() const override { return !surface_.isNull(); }
    // Text nodes have no QObject, and indexOfChild relies on that null to tell texts apart from
    // widgets.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return surface_ && surface_->window() ? surface_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(surface_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_.text : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        if (!surface_ || !surface_->isVisible()) s.invisible = true;
        return s;
    }
    QRect rect() const override {
        if (!surface_) return {};
        const QRect r = text_.rect.toAlignedRect();
        // Stored rectangles are in surface pixels, and assistive technology expects global screen
        // coordinates.
        return {surface_->mapToGlobal(r.topLeft()), r.size()};
    }

private:
    QPointer<DrawSurface> surface_;
    DrawSurface::DrawnText text_;
};

// The surface: its child widgets first (labels placed on it), then its texts.
class DrawSurfaceAccessible : public QAccessibleWidget {
public:
    explicit DrawSurfaceAccessible(DrawSurface* w) : QAccessibleWidget(w, QAccessible::Canvas) {}
    // The text interfaces were registered by this canvas and are deleted with it.
    ~DrawSurfaceAccessible() override { drop(); }

    int childCount() const override { return QAccessibleWidget::childCount() + int(texts().size()); }

    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        // Widget children come first and texts after them: with 2 widgets and 3 texts, index 3 is
        // the second text and index 5 returns null.
        if (index < widgets) return QAccessibleWidget::child(index);
        const std::vector<QAccessible::Id>& ids = texts();
        const std::size_t k = std::size_t(index - widgets);
        return k < ids.size() ? QAccessible::accessibleInterface(ids[k]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* c) const override {
        if (!c) return -1;
        // Only widget interfaces carry an object, so they go to the base lookup.
        if (c->object()) return QAccessibleWidget::indexOfChild(c);
        const std::vector<QAccessible::Id>& ids = texts();
        for (std::size_t k = 0; k < ids.size(); ++k)
            if (QAccessible::accessibleInterface(ids[k]) == c) return QAccessibleWidget::childCount() + int(k);
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        if (QAccessibleInterface* w = QAccessibleWidget::childAt(x, y)) return w;
        const std::vector<QAccessible::Id>& ids = texts();
        // Searched from the last text backwards, so where texts overlap, the one added latest
        // wins.
        for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
            QAccessibleInterface* t = QAccessible::accessibleInterface(*it);
            if (t && t->rect().contains(x, y)) return t;
        }
        return nullptr;
    }

    // A clickable surface is pressed like a button.
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        // Pressing is offered first, and only while the surface has a clicked connection.
        if (surface() && surface()->IsClickable()) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && surface() && surface()->IsClickable())
            surface()->Click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    DrawSurface* surface() const { return static_cast<DrawSurface*>(widget()); }

    // The registered interfaces of the present texts, made again after a change.
    const std::vector<QAccessible::Id>& texts() const {
        DrawSurface* s = surface();
        // The cached ids are returned unless the surface's version differs from the one they were
        // built for; the mutable members let const child queries refresh the cache.
        if (!s || s->AccessibleTextsVersion() == version_) return ids_;
        // Old interfaces are deleted first, so ids handed out before the change stop resolving.
        drop();
        version_ = s->AccessibleTextsVersion();
        for (const DrawSurface::DrawnText& t : s->AccessibleTexts())
            ids_.push_back(QAccessible::registerAccessibleInterface(new DrawnTextAccessible(s, t)));
        return ids_;
    }

    void drop() const {
        for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
        ids_.clear();
    }

    mutable std::vector<QAccessible::Id> ids_;
    mutable quint64 version_ = 0;
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    // Matches the class name that Qt passes to the factory; any other class gets null and is left
    // to other factories.
    if (className == QLatin1String("gui::DrawSurface") && object && object->isWidgetType())
        return new DrawSurfaceAccessible(static_cast<DrawSurface*>(object));
    return nullptr;
}

}  // namespace

void InstallAccessibleFactory() {
    // A function-local static is initialised once, even with concurrent callers, so the factory is
    // installed only one time.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

}  // namespace gui
