/*
 * Dims windows to red on black in two layers: a grey night palette set on each top-level window,
 * and a NightEffect that repaints everything the window draws through NightPixel, which keeps only
 * a red channel scaled by brightness. SetNightMode keeps the day palette in dynamic properties so
 * it can be restored, and skips the effect for windows that hold a widget with a surface of its
 * own. NightSwitch keeps Session::night as the one flag, switches every top-level window in set(),
 * and as an application-wide event filter applies the current mode to each window as it is shown.
 */
#include "gui/nightmode.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <array>

#include "gui/session.h"
#include "gui/toolwindow.h"

namespace gui {
namespace {

// Properties that keep a window's day palette while it is dimmed.
constexpr char kDayPalette[] = "noxDayPalette";
// True when the window had a palette of its own (WA_SetPalette), so switching off restores that
// palette rather than a default one.
constexpr char kHadPalette[] = "noxHadPalette";
// Read by IsNightMode; switching off resets it to an invalid QVariant, which toBool() reads as
// false.
constexpr char kNight[] = "noxNight";

// Whether the window holds a widget drawn on a surface of its own (a web
// page, an OpenGL or Quick view) that the screen composes over the window:
// an effect on such a window blanks that surface, so it only takes the palette.
bool HasOwnSurface(const QWidget* window) {
    // Classes are matched by name through inherits(), so no web, Quick or OpenGL headers are
    // needed here.
    auto own = [](const QObject* o) {
        return o->inherits("QWebEngineView") || o->inherits("QQuickWidget") || o->inherits("QOpenGLWidget");
    };
    if (own(window)) return true;
    // findChildren searches recursively by default, so a view nested deep inside the window also
    // counts.
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    return std::any_of(children.begin(), children.end(), own);
}

// Brightness (0..255) to the red of night mode.
const std::array<quint8, 256>& RedOf() {
    // Built once, on the first call, with rounding to the nearest step: 255 gives (42840 + 127) /
    // 255 = 168, 128 gives 21631 / 255 = 84.
    static const std::array<quint8, 256> table = [] {
        std::array<quint8, 256> t{};
        for (int i = 0; i < 256; ++i) t[size_t(i)] = quint8((i * kNightMaxRed + 127) / 255);
        return t;
    }();
    return table;
}

// Grey tones for every role; the effect turns them into reds of their brightness.
QPalette NightPalette() {
    // All three colour groups get the same tones, except that disabled texts are dim grey; white
    // texts become the brightest red, kNightMaxRed.
    QPalette p;
    const QColor black(0, 0, 0), dark(28, 28, 28), mid(60, 60, 60), text(255, 255, 255), dim(130, 130, 130);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = g == QPalette::Disabled;
        p.setColor(g, QPalette::Window, black);
        p.setColor(g, QPalette::Base, black);
        p.setColor(g, QPalette::AlternateBase, dark);
        p.setColor(g, QPalette::Button, dark);
        p.setColor(g, QPalette::Light, mid);
        p.setColor(g, QPalette::Midlight, mid);
        p.setColor(g, QPalette::Mid, dark);
        p.setColor(g, QPalette::Dark, black);
        p.setColor(g, QPalette::Shadow, black);
        p.setColor(g, QPalette::WindowText, off ? dim : text);
        p.setColor(g, QPalette::Text, off ? dim : text);
        p.setColor(g, QPalette::ButtonText, off ? dim : text);
        p.setColor(g, QPalette::BrightText, text);
        p.setColor(g, QPalette::PlaceholderText, dim);
        p.setColor(g, QPalette::Highlight, mid);
        p.setColor(g, QPalette::HighlightedText, text);
        p.setColor(g, QPalette::ToolTipBase, black);
        p.setColor(g, QPalette::ToolTipText, text);
        p.setColor(g, QPalette::Link, text);
        p.setColor(g, QPalette::LinkVisited, dim);
    }
    return p;
}

}  // namespace

QRgb NightPixel(QRgb c) {
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    // For pure blue (0, 0, 255), qGray gives only 39, but with the strongest channel mixed in,
    // (255 + 3 * 39) / 4 = 93, which maps to red 61.
    const int brightness = (std::max({r, g, b}) + 3 * qGray(r, g, b)) / 4;
    // Alpha is kept so that translucent areas still blend as they did by day.
    return qRgba(RedOf()[size_t(brightness)], 0, 0, qAlpha(c));
}

NightEffect::NightEffect(QObject* parent) : QGraphicsEffect(parent) {}

void NightEffect::draw(QPainter* painter) {
    QPoint offset;
    // NoPad and device coordinates give the pixels at screen resolution, with `offset` in device
    // pixels; this is why the world transform is reset below.
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
    // A null pixmap means there is nothing to draw.
    if (source.isNull()) return;
    // Premultiplied pixels map the same way: the red never exceeds the alpha.
    QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) line[x] = NightPixel(line[x]);
    }
    // With an identity transform the image lands at its device offset; the caller's transform is
    // put back afterwards so the painter's state is unchanged.
    const QTransform world = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->drawImage(offset, image);
    painter->setWorldTransform(world);
}

// A null window counts as day mode.
bool IsNightMode(const QWidget* window) { return window && window->property(kNight).toBool(); }

// The same-mode guard matters: switching on twice would store the night palette as the day palette
// and lose the real one.
void SetNightMode(QWidget* window, bool on) {
    // A widget shown inside a graphics scene is painted by its window's effect.
    if (!window || window->graphicsProxyWidget() || on == IsNightMode(window)) return;
    if (on) {
        // The palette is saved before the night palette replaces it.
        window->setProperty(kHadPalette, window->testAttribute(Qt::WA_SetPalette));
        window->setProperty(kDayPalette, QVariant::fromValue(window->palette()));
        window->setPalette(NightPalette());
        // The widget takes ownership of the effect and deletes it when it is replaced or removed.
        if (!HasOwnSurface(window)) window->setGraphicsEffect(new NightEffect(window));
        window->setProperty(kNight, true);
    } else {
        // Only a NightEffect is removed; any other effect the window carries stays in place.
        if (qobject_cast<NightEffect*>(window->graphicsEffect())) window->setGraphicsEffect(nullptr);
        window->setProperty(kNight, QVariant());
        const bool hadPalette = window->property(kHadPalette).toBool();
        window->setPalette(hadPalette ? window->property(kDayPalette).value<QPalette>() : QPalette());
        window->setProperty(kHadPalette, QVariant());
        window->setProperty(kDayPalette, QVariant());
    }
    // Called after the switch, so the window already reports the new mode when it dims its own
    // surface.
    if (auto* tool = qobject_cast<ToolWindow*>(window)) tool->nightModeChanged(on);
}

NightSwitch::NightSwitch(Session& session, QObject* parent) : QObject(parent), session_(session) {
    action_ = new QAction(tr("Night mode"), this);
    action_->setObjectName(QStringLiteral("actNight"));
    action_->setCheckable(true);
    action_->setChecked(session_.night);
    action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    // An application-wide shortcut fires whichever window has focus.
    action_->setShortcutContext(Qt::ApplicationShortcut);
    connect(action_, &QAction::triggered, this, [this](bool checked) { set(checked); });
    // Removed again in the destructor; qApp may already be gone by then, hence the check there.
    qApp->installEventFilter(this);
}

NightSwitch::~NightSwitch() {
    if (qApp) qApp->removeEventFilter(this);
}

bool NightSwitch::isOn() const { return session_.night; }

void NightSwitch::set(bool on) {
    // Computed before the assignment; the windows are still re-applied when nothing changed, and
    // SetNightMode then returns early for those already in that mode.
    const bool changed = session_.night != on;
    session_.night = on;
    {
        // Blocks the action's own signals, so its listeners are not called for a change made here.
        const QSignalBlocker block(action_);
        action_->setChecked(on);
    }
    // Only top-level windows are switched: the effect on a window paints all its children.
    for (QWidget* w : QApplication::topLevelWidgets()) SetNightMode(w, on);
    if (changed) emit toggled(on);
}

bool NightSwitch::eventFilter(QObject* watched, QEvent* event) {
    // Every Show event in the program passes through here, so windows created later also follow
    // the flag.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow()) {
            SetNightMode(w, session_.night);
            const Qt::WindowType type = w->windowType();
            // Popups, tool tips and menus are left without the action, and the contains() check
            // keeps it from being added again each time a window is shown.
            if (type != Qt::Popup && type != Qt::ToolTip && !qobject_cast<QMenu*>(w) && !w->actions().contains(action_))
                w->addAction(action_);
        }
    }
    // The event is never swallowed; it always goes on to its target.
    return QObject::eventFilter(watched, event);
}

}  // namespace gui
