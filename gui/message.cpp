#include "gui/message.h"

#include <QMessageBox>

namespace gui {
namespace {
MessageHandler& handler() {
    static MessageHandler h;
    return h;
}

void show(QWidget* parent, const QString& title, const QString& text, MessageKind kind) {
    if (handler()) {
        handler()(title, text, kind);
        return;
    }
    QMessageBox box(kind == MessageKind::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon, title, text,
                    QMessageBox::Ok, parent);
    box.exec();
}
}  // namespace

void SetMessageHandler(MessageHandler h) { handler() = std::move(h); }

void Warn(QWidget* parent, const QString& text) { show(parent, kProgramTitle, text, MessageKind::Exclamation); }

void Inform(QWidget* parent, const QString& title, const QString& text) {
    show(parent, title, text, MessageKind::Plain);
}

}  // namespace gui
