#include "gui/toolwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

#include "gui/message.h"
#include "gui/nightmode.h"
#include "gui/session.h"

namespace gui {

void ApplyProgramLook(QWidget* w) {
    QFont small = w->font();
    small.setPixelSize(11);
    w->setFont(small);
    w->setAutoFillBackground(true);
    // One palette for the whole program, not a copy per window: the style's
    // pixmap cache is keyed on the palette, and a copy per window would fill
    // it anew with every window opened.
    const QColor window(24, 26, 34), text(220, 220, 220);
    QPalette pal = QApplication::palette();
    if (pal.color(QPalette::Window) != window || pal.color(QPalette::WindowText) != text) {
        pal.setColor(QPalette::Window, window);
        pal.setColor(QPalette::WindowText, text);
        QApplication::setPalette(pal);
    }
}

void FixOuterSize(QWidget* w, QSize outer) {
    const QSize frame = (w->frameGeometry().size() - w->size()).expandedTo(QSize(0, 0));
    w->setFixedSize(outer - frame);
}

ToolWindow::ToolWindow(Session& session, QWidget* parent) : QWidget(parent, Qt::Window), session_(session) {
    ApplyProgramLook(this);
    setWindowTitle(kProgramTitle);
    refreshTimer_ = new QTimer(this);
    connect(refreshTimer_, &QTimer::timeout, this, [this] { refresh(); });
}

astro::State& ToolWindow::st() { return session_.st; }

double ToolWindow::Instant() const { return session_.Instant(); }

void ToolWindow::OpenModal(QWidget* window, QWidget* opener) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    if (opener && window->parentWidget() != opener) window->setParent(opener, window->windowFlags() | Qt::Window);
    window->show();
    window->activateWindow();
}

void ToolWindow::OpenModeless(QWidget* window, QWidget* opener) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (opener && window->parentWidget() != opener) window->setParent(opener, window->windowFlags() | Qt::Window);
    window->show();
    window->activateWindow();
}

void ToolWindow::setOuterSize(int width, int height) {
    outer_ = QSize(width, height);
    resize(outer_);
    if (isVisible()) FixOuterSize(this, outer_);
}

void ToolWindow::setRefreshInterval(int ms) {
    refreshTimer_->setInterval(ms);
    armRefresh();
}

void ToolWindow::armRefresh() {
    if (isVisible() && session_.st.RealTime && refreshTimer_->interval() > 0)
        refreshTimer_->start();
    else
        refreshTimer_->stop();
}

void ToolWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        if (!escapePressed()) close();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void ToolWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (session_.night) SetNightMode(this, true);
    if (outer_.isValid()) QTimer::singleShot(0, this, [this] { FixOuterSize(this, outer_); });
    armRefresh();
}

void ToolWindow::hideEvent(QHideEvent* e) {
    refreshTimer_->stop();
    QWidget::hideEvent(e);
}

void ToolWindow::closeEvent(QCloseEvent* e) {
    if (!mayClose()) {
        e->ignore();
        return;
    }
    refreshTimer_->stop();
    e->accept();
    emit closed();
}

}  // namespace gui
