#include "gui/keyboard.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFocusFrame>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "gui/nightmode.h"

namespace gui {
namespace {

constexpr char kKeyboardFocus[] = "noxKeyboardFocus";  // the focus came by keyboard
constexpr char kTabPolicy[] = "noxTabPolicy";          // the policy a control had before leaving the chain

// The outline, a child over the whole control, or over the part seen of a
// control larger than its parent (a scrolled picture). A focus frame, so that
// assistive technology does not list it among the control's children.
class FocusRing : public QFocusFrame {
public:
    explicit FocusRing(QWidget* target)
        : QFocusFrame(Inside(target) ? target : target->parentWidget()), target_(target) {
        setObjectName(QStringLiteral("focusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        if (parentWidget() != target) connect(target, &QObject::destroyed, this, &QObject::deleteLater);
        follow();
        show();
    }
    void follow() {
        setGeometry(parentWidget() == target_ ? target_->rect() : target_->geometry() & parentWidget()->rect());
        raise();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(FocusColour(this), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));  // square corners
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }

private:
    static bool Inside(const QWidget* w) {
        return !w->parentWidget() || w->parentWidget()->rect().contains(w->geometry());
    }

    QWidget* target_;
};

// Follows the focus through the whole application.
class FocusWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::FocusIn: {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w) break;
            const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
            if (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason || why == Qt::ShortcutFocusReason)
                w->setProperty(kKeyboardFocus, true);
            else if (why == Qt::MouseFocusReason || why == Qt::OtherFocusReason)
                w->setProperty(kKeyboardFocus, QVariant());
            // A window coming back, a popup closing: as the control had it.
            if (w->property(kKeyboardFocus).toBool()) show(w);
            break;
        }
        case QEvent::FocusOut:
            if (o == target_) hide();
            break;
        case QEvent::Resize:
        case QEvent::Move:
            if (o == target_ && ring_) ring_->follow();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void show(QWidget* w) {
        hide();
        // Pictures on their own native surface (a web page) would cover it.
        if (w->inherits("QQuickWidget") || w->inherits("QOpenGLWidget") || w->isWindow()) return;
        target_ = w;
        ring_ = new FocusRing(w);
    }
    void hide() {
        delete ring_.data();
        target_ = nullptr;
    }

    QPointer<QWidget> target_;
    QPointer<FocusRing> ring_;
};

// A radio button of a group: Tab reaches the group at one of them (Qt moves
// that stop to the one the focus was in last), the arrows move in the group.
bool GroupedChoice(const QWidget* w) {
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    return b && b->isCheckable() && b->autoExclusive();
}

}  // namespace

QColor FocusColour(const QWidget* w) {
    return IsNightMode(w->window()) ? QColor(Qt::white) : w->palette().color(QPalette::Highlight);
}

QRect PlaceInWindow(const QWidget* w, const QWidget* window) {
    const QRect whole(w->mapTo(window, QPoint(0, 0)), w->size());
    QRect seen = whole;
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        seen &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return seen.isEmpty() ? whole : seen;
}

QList<QWidget*> ReadingOrder(QWidget* window) {
    struct Item {
        QWidget* w;
        QRect r;
    };
    std::vector<Item> items;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || w->focusProxy()) continue;
        if (!(w->focusPolicy() & Qt::TabFocus) && !(GroupedChoice(w) && w->focusPolicy() != Qt::NoFocus)) continue;
        items.push_back({w, PlaceInWindow(w, window)});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.r.top() != b.r.top() ? a.r.top() < b.r.top() : a.r.left() < b.r.left();
    });
    QList<QWidget*> order;
    for (auto row = items.begin(); row != items.end();) {
        const int top = row->r.top();
        auto end = std::find_if(row, items.end(), [top](const Item& i) { return i.r.top() > top + kReadingRowTolerance; });
        std::stable_sort(row, end, [](const Item& a, const Item& b) { return a.r.left() < b.r.left(); });
        for (auto i = row; i != end; ++i) order << i->w;
        row = end;
    }
    return order;
}

void SetReadingTabOrder(QWidget* window) {
    // Lists and tables leave Tab to the window (the arrows move inside them);
    // a scroll bar that is a control of its own (not a scroll area's) is a stop.
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) view->setTabKeyNavigation(false);
    for (QScrollBar* bar : window->findChildren<QScrollBar*>())
        if (bar->focusPolicy() == Qt::NoFocus && !bar->parentWidget()->objectName().startsWith(QLatin1String("qt_")) &&
            !bar->property(kTabPolicy).isValid())
            bar->setFocusPolicy(Qt::TabFocus);
    // Tab enters a group of radio buttons at the chosen one.
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!GroupedChoice(b) || !b->isChecked() || b->focusPolicy() == Qt::NoFocus) continue;
        for (QAbstractButton* o : b->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            if (GroupedChoice(o) && o->focusPolicy() != Qt::NoFocus)
                o->setFocusPolicy(o == b ? Qt::FocusPolicy(o->focusPolicy() | Qt::TabFocus)
                                         : Qt::FocusPolicy(o->focusPolicy() & ~Qt::TabFocus));
    }
    const QList<QWidget*> order = ReadingOrder(window);
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
    ShowKeyboardFocus();
}

void ShowKeyboardFocus() {
    static QPointer<FocusWatch> watch;
    if (watch || !qApp) return;
    watch = new FocusWatch(qApp);
    qApp->installEventFilter(watch);
}

void SetTabReachable(QWidget* w, bool reachable) {
    const QVariant kept = w->property(kTabPolicy);
    if (reachable) {
        if (kept.isValid()) w->setFocusPolicy(Qt::FocusPolicy(kept.toInt()));
        w->setProperty(kTabPolicy, QVariant());
    } else if (!kept.isValid()) {
        w->setProperty(kTabPolicy, int(w->focusPolicy()));
        w->setFocusPolicy(Qt::NoFocus);
    }
}

FocusAfterDialog::FocusAfterDialog(QWidget* owner) {
    QWidget* f = QApplication::focusWidget();
    control_ = f && owner && f->window() == owner->window() ? f : owner;
}

FocusAfterDialog::~FocusAfterDialog() {
    if (!control_ || !control_->isVisible()) return;
    control_->setProperty(kKeyboardFocus, true);
    control_->window()->activateWindow();
    if (control_->hasFocus()) control_->clearFocus();
    control_->setFocus(Qt::ShortcutFocusReason);
}

}  // namespace gui
