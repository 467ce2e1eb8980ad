#include "mainwin/clockhost.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace mainwin {

QWidget* CreateMultiClock(QWidget* parent) {
    // TODO: create "Dialwork.MultiClock" through the Horadial loader once the
    // library provides it.
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Box);
    auto* text = new QLabel(QStringLiteral("Clock"), frame);
    text->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(text);
    return frame;
}

}  // namespace mainwin
