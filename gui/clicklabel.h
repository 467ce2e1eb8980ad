// A label that reports a left click, for the picture and text panels that
// act as buttons. Once something listens to its click, Tab reaches it and
// Enter, Return and Space click it.
#pragma once

#include <QKeyEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QMouseEvent>

namespace gui {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
        QLabel::mouseReleaseEvent(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        const int k = e->key();
        const bool press = k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter;
        if (press && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !e->isAutoRepeat() &&
            isSignalConnected(QMetaMethod::fromSignal(&ClickLabel::clicked))) {
            emit clicked();
            return;
        }
        QLabel::keyPressEvent(e);
    }
    void connectNotify(const QMetaMethod& signal) override {
        // Tab only: a mouse click leaves the focus where it was.
        if (signal == QMetaMethod::fromSignal(&ClickLabel::clicked) && focusPolicy() == Qt::NoFocus)
            setFocusPolicy(Qt::TabFocus);
    }
};

}  // namespace gui
