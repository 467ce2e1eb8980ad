#include "gui/message.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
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
    std::unique_ptr<QMessageBox> box = MakeMessageBox(parent, title, text, kind);
    box->exec();
}
}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& title, const QString& text,
                                            MessageKind kind) {
    auto box =
        std::make_unique<QMessageBox>(kind == MessageKind::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                                      title, text, QMessageBox::Ok, parent);
    // Wide enough for the whole title beside the title bar's buttons.
    const int titleWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title);
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(titleWidth + kTitleBarButtons, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

void SetMessageHandler(MessageHandler h) { handler() = std::move(h); }

void Warn(QWidget* parent, const QString& text) { show(parent, kProgramTitle, text, MessageKind::Exclamation); }

void Inform(QWidget* parent, const QString& title, const QString& text) {
    show(parent, title, text, MessageKind::Plain);
}

}  // namespace gui
