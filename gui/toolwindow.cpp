/*
 * The shared base of the tool windows, plus free helpers for the program's look, drop-down
 * palettes, frame-aware sizing and placement on screen. A ToolWindow holds the session by
 * reference, one refresh timer and any animation timers. showEvent arms the refresh timer;
 * hideEvent and closeEvent stop every timer; instantChanged redraws at once. OpenModal and
 * OpenModeless reparent a window to its opener and centre it through PlaceOnOpener. PlaceOnOpener
 * sizes the window with OuterSizeOf and keeps it on screen with PlaceInside. armRefresh starts the
 * refresh timer only while the window is shown, the session is in real time and the interval is
 * positive.
 */
#include "gui/toolwindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include "gui/keyboard.h"
#include "gui/message.h"
#include "gui/nightmode.h"
#include "gui/session.h"

namespace gui {

void ApplyProgramLook(QWidget* w) {
    QFont small = w->font();
    // Pixel size rather than point size, so the text has the same pixel height whatever the
    // screen's DPI setting.
    small.setPixelSize(11);
    w->setFont(small);
    // The widget paints its palette's Window colour behind its children instead of leaving the
    // area unpainted.
    w->setAutoFillBackground(true);
    // One palette for the whole program, not a copy per window: the style's
    // pixmap cache is keyed on the palette, and a copy per window would fill
    // it anew with every window opened.
    const QColor window(24, 26, 34), text(220, 220, 220);
    QPalette pal = QApplication::palette();
    // After the first call the palette already matches, so setPalette, which reaches every widget,
    // runs once.
    if (pal.color(QPalette::Window) != window || pal.color(QPalette::WindowText) != text) {
        pal.setColor(QPalette::Window, window);
        pal.setColor(QPalette::WindowText, text);
        QApplication::setPalette(pal);
    }
}

void ReadableList(QComboBox* box) {
    QAbstractItemView* view = box->view();
    QPalette pal = view->palette();
    const QColor ground(34, 36, 46), text(220, 220, 220);
    // Only Active and Inactive are set; the Disabled group keeps the style's colours.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(g, QPalette::Base, ground);
        pal.setColor(g, QPalette::Window, ground);
        pal.setColor(g, QPalette::Text, text);
        pal.setColor(g, QPalette::WindowText, text);
        pal.setColor(g, QPalette::Highlight, QColor(70, 90, 140));
        pal.setColor(g, QPalette::HighlightedText, Qt::white);
    }
    view->setPalette(pal);
    // The list sits inside a popup container; giving the container the same palette covers styles
    // that paint the area around the list from it.
    if (QWidget* popup = view->parentWidget()) popup->setPalette(pal);
}

void FixOuterSize(QWidget* w, QSize outer) {
    // The frame is the frame geometry minus the client size; expandedTo turns negative parts to 0.
    // Example: outer 400x300 with a 2x30 frame gives a fixed client size of 398x270.
    const QSize frame = (w->frameGeometry().size() - w->size()).expandedTo(QSize(0, 0));
    w->setFixedSize(outer - frame);
}

// Qt::Window keeps it a top-level window even when it has a parent.
ToolWindow::ToolWindow(Session& session, QWidget* parent) : QWidget(parent, Qt::Window), session_(session) {
    ApplyProgramLook(this);
    setWindowTitle(kProgramTitle);
    refreshTimer_ = new QTimer(this);
    connect(refreshTimer_, &QTimer::timeout, this, [this] { refresh(); });
    // Ctrl+T: Tonight from every tool window; a modal one gives way to it.
    auto* tonight = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
    connect(tonight, &QShortcut::activated, this, [this] {
        // A local copy, so the call after close() does not read the callback through this window.
        const std::function<void(const QString&)> open = session_.openWindow;
        // Nothing happens with no callback set, or in the Tonight window itself.
        if (!open || objectName() == QLatin1String(kTonightWindow)) return;
        // An application-modal window would block the one about to open, so it closes first.
        if (isModal()) close();
        open(QString::fromLatin1(kTonightWindow));
    });
}

astro::State& ToolWindow::st() { return session_.st; }

double ToolWindow::Instant() const { return session_.Instant(); }

// Right and bottom are clamped before left and top, so a rectangle larger than the area ends at
// its top-left corner. Example: area x 0..1919, width 800, centre x 1800: left 1400, right 2199,
// moved right to 1919, left 1120.
QPoint PlaceInside(QRect area, QPoint centre, QSize outer) {
    QRect r(QPoint(centre.x() - outer.width() / 2, centre.y() - outer.height() / 2), outer);
    if (r.right() > area.right()) r.moveRight(area.right());
    if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
    if (r.left() < area.left()) r.moveLeft(area.left());
    if (r.top() < area.top()) r.moveTop(area.top());
    return r.topLeft();
}

namespace {
// The size a window will have with its frame: a tool window's fixed outer
// size, else its size with the frame of its opener.
QSize OuterSizeOf(QWidget* window, QWidget* opener) {
    // A set outer size already includes the frame.
    if (auto* tool = qobject_cast<ToolWindow*>(window); tool && tool->outerSize().isValid()) return tool->outerSize();
    QSize frame;
    // The new window has no frame yet, so the opener's frame thickness stands in for it.
    if (opener) frame = (opener->window()->frameGeometry().size() - opener->window()->size()).expandedTo(QSize(0, 0));
    return window->size() + frame;
}

QScreen* ScreenOf(QWidget* opener) {
    if (opener && opener->screen()) return opener->screen();
    return QGuiApplication::primaryScreen();
}

// Centred on the opener's window (or the screen), inside the screen's available area.
void PlaceOnOpener(QWidget* window, QWidget* opener) {
    QScreen* screen = ScreenOf(opener);
    // Without any screen the window keeps its position.
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QPoint centre = opener ? opener->window()->frameGeometry().center() : area.center();
    window->move(PlaceInside(area, centre, OuterSizeOf(window, opener)));
}
}  // namespace

void ToolWindow::OpenModal(QWidget* window, QWidget* opener) {
    // The window deletes itself when closed, so callers must not keep the pointer past that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    // Adding Qt::Window keeps the reparented window top-level rather than a child inside the
    // opener.
    if (opener && window->parentWidget() != opener) window->setParent(opener, window->windowFlags() | Qt::Window);
    // Placed before show(), so it first appears where it belongs.
    PlaceOnOpener(window, opener);
    window->show();
    window->activateWindow();
}

void ToolWindow::OpenModeless(QWidget* window, QWidget* opener) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (opener && window->parentWidget() != opener) window->setParent(opener, window->windowFlags() | Qt::Window);
    PlaceOnOpener(window, opener);
    window->show();
    window->activateWindow();
}

void ToolWindow::setOuterSize(int width, int height) {
    outer_ = QSize(width, height);
    // Before the window is shown, this sets the client size; showEvent later subtracts the frame.
    resize(outer_);
    if (isVisible()) {
        FixOuterSize(this, outer_);
        // A window that grows stays inside the screen.
        if (QScreen* s = screen()) {
            const QRect area = s->availableGeometry(), now(pos(), outer_);
            // A window that leaves the available area is pulled back with PlaceInside, centred
            // where it was.
            if (!area.contains(now)) move(PlaceInside(area, now.center(), outer_));
        }
    }
}

void ToolWindow::setRefreshInterval(int ms, const char* timerName) {
    refreshTimer_->setObjectName(QLatin1String(timerName));
    refreshTimer_->setInterval(ms);
    // Whether the timer starts depends on armRefresh's conditions.
    armRefresh();
}

void ToolWindow::resumeRefresh() {
    paused_ = false;
    // An explicit start runs the timer even outside real time, but only with an interval set.
    if (refreshTimer_->interval() > 0) refreshTimer_->start();
}

void ToolWindow::pauseRefresh() {
    paused_ = true;
    refreshTimer_->stop();
}

void ToolWindow::instantChanged() {
    // Hidden or untimed windows ignore the change.
    if (!isVisible() || refreshTimer_->interval() <= 0) return;
    // A user's pause is kept; otherwise armRefresh restarts or stops the timer for the new mode.
    if (!paused_) armRefresh();
    refresh();
}

QTimer* ToolWindow::animationTimer(const char* name, int ms, std::function<void()> tick) {
    // Parented to the window, so it is deleted with it. It is not started here; the caller starts
    // it.
    auto* t = new QTimer(this);
    t->setObjectName(QLatin1String(name));
    t->setInterval(ms);
    connect(t, &QTimer::timeout, this, std::move(tick));
    animations_.push_back(t);
    return t;
}

void ToolWindow::stopTimers() {
    refreshTimer_->stop();
    for (QTimer* t : animations_) t->stop();
}

// armRefresh ignores paused_; instantChanged and showEvent decide around it.
void ToolWindow::armRefresh() {
    if (isVisible() && session_.st.RealTime && refreshTimer_->interval() > 0)
        refreshTimer_->start();
    else
        refreshTimer_->stop();
}

void ToolWindow::keyPressEvent(QKeyEvent* e) {
    // Escape with any modifier goes to the base handler.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        if (!escapePressed()) close();
        // Accepted whether or not the window closes, so the key does not reach a parent.
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void ToolWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    SetReadingTabOrder(this);
    if (session_.night) SetNightMode(this, true);
    // Queued until the show has been processed, so the frame's size can be read.
    if (outer_.isValid()) QTimer::singleShot(0, this, [this] { FixOuterSize(this, outer_); });
    // Showing clears a user's pause; animation timers stay stopped until the user starts them
    // again.
    paused_ = false;
    armRefresh();
}

void ToolWindow::hideEvent(QHideEvent* e) {
    stopTimers();
    QWidget::hideEvent(e);
}

void ToolWindow::closeEvent(QCloseEvent* e) {
    if (!mayClose()) {
        // A refused close leaves the window open with its timers running.
        e->ignore();
        return;
    }
    stopTimers();
    e->accept();
    // closed is emitted only for an accepted close.
    emit closed();
}

}  // namespace gui
