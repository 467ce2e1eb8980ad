#include "gui/message.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <cstdio>
#include <utility>

namespace gui {
namespace {
MessageHandler& handler() {
    static MessageHandler h;
    return h;
}

bool& toStandardError() {
    static bool on = false;
    return on;
}

int& shown() {
    static int count = 0;
    return count;
}

void show(QWidget* parent, const QString& title, const QString& text, MessageKind kind) {
    ++shown();
    if (toStandardError()) {
        QString line = text;
        line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        std::fprintf(stderr, "nox: %s\n", qPrintable(line));
        std::fflush(stderr);
        return;
    }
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
        std::make_unique<QMessageBox>(kind == MessageKind::Exclamation   ? QMessageBox::Warning
                                      : kind == MessageKind::Information ? QMessageBox::Information
                                                                         : QMessageBox::NoIcon,
                                      title, text, QMessageBox::Ok, parent);
    // Wide enough for the whole title beside the title bar's buttons.
    const int titleWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title);
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(titleWidth + kTitleBarButtons, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

MessageHandler SetMessageHandler(MessageHandler h) { return std::exchange(handler(), std::move(h)); }

void SetMessagesToStandardError(bool on) { toStandardError() = on; }

int MessagesShown() { return shown(); }

void Warn(QWidget* parent, const QString& text) { show(parent, kProgramTitle, text, MessageKind::Exclamation); }

void Inform(QWidget* parent, const QString& title, const QString& text) {
    show(parent, title, text, MessageKind::Plain);
}

void Notify(QWidget* parent, const QString& text) { show(parent, kProgramTitle, text, MessageKind::Information); }

}  // namespace gui
