/*
 * Shows the program's messages through one path. Each public call reaches show, which drops a
 * message whose title and text are already open, counts it, and then writes it to standard error,
 * passes it to an installed handler, or runs a modal box. Note alone, when there is no handler and
 * no standard-error mode, opens a modeless box that deletes itself on close and leaves the open
 * set when destroyed. The handler, mode, count and open set are function-local statics shared by
 * every call.
 */
#include "gui/keyboard.h"
#include "gui/message.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSet>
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

// The messages on screen now, by title and text: a cause shows one box
// however often it recurs while that box is open.
QSet<QString>& open() {
    static QSet<QString> causes;
    return causes;
}

void show(QWidget* parent, const QString& title, const QString& text, MessageKind kind) {
    // The zero character separates title from text, so "ab" with "c" and "a" with "bc" stay
    // different causes.
    const QString cause = title + QChar(0) + text;
    if (open().contains(cause)) return;
    ++shown();
    // Only the text is written, with CRLF turned into LF; nothing is added to the open set, as
    // nothing stays on screen.
    if (toStandardError()) {
        QString line = text;
        line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        std::fprintf(stderr, "nox: %s\n", qPrintable(line));
        std::fflush(stderr);
        return;
    }
    // Inserted before the handler or box runs, so a repeat raised while it waits stops at the
    // check above.
    open().insert(cause);
    if (handler()) {
        handler()(title, text, kind);
    } else {
        std::unique_ptr<QMessageBox> box = MakeMessageBox(parent, title, text, kind);
        // Its destructor runs when this block ends after exec returns, giving the focus back once
        // the box has closed.
        const FocusAfterDialog back(parent);
        box->exec();
    }
    open().remove(cause);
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
    // A spacer on a new bottom row spanning every column sets a minimum width of the title plus
    // 140 pixels; a layout that is not a grid gets none.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(titleWidth + kTitleBarButtons, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

// An empty handler passed here brings back the real box.
MessageHandler SetMessageHandler(MessageHandler h) { return std::exchange(handler(), std::move(h)); }

void SetMessagesToStandardError(bool on) { toStandardError() = on; }

bool MessagesToStandardError() { return toStandardError(); }

int MessagesShown() { return shown(); }

void Warn(QWidget* parent, const QString& text) { show(parent, kProgramTitle, text, MessageKind::Exclamation); }

void Inform(QWidget* parent, const QString& title, const QString& text) {
    show(parent, title, text, MessageKind::Plain);
}

void Notify(QWidget* parent, const QString& text) { show(parent, kProgramTitle, text, MessageKind::Information); }

void Note(QWidget* parent, const QString& text) {
    const QString cause = kProgramTitle + QChar(0) + text;
    // The duplicate check is repeated here because the modeless path below does not go through
    // show.
    if (text.isEmpty() || open().contains(cause)) return;
    if (toStandardError() || handler()) {
        show(parent, kProgramTitle, text, MessageKind::Information);
        return;
    }
    ++shown();
    open().insert(cause);
    QMessageBox* box = MakeMessageBox(parent, kProgramTitle, text, MessageKind::Information).release();
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    // The box outlives this call, so its cause leaves the open set only when closing destroys it.
    QObject::connect(box, &QObject::destroyed, [cause] { open().remove(cause); });
    box->show();
}

}  // namespace gui
