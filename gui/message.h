// The program's message boxes: titled "Starglass Companion" with the
// exclamation icon. A handler can take the place of the modal box (tests).
// While a box is open, the same message again (a repeated request or
// trigger) shows no second box.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace gui {

inline const QString kProgramTitle = QStringLiteral("Starglass Companion");

enum class MessageKind { Exclamation, Information, Plain };

// title, text, kind
using MessageHandler = std::function<void(const QString&, const QString&, MessageKind)>;
// Returns the handler it replaces.
MessageHandler SetMessageHandler(MessageHandler handler);

// Runs that nobody watches (pictures, the program's end on a signal) write
// each message to standard error instead of waiting on a box.
void SetMessagesToStandardError(bool on);
bool MessagesToStandardError();
// Messages shown (or written) since the program started; a repeat while the
// first is open is not counted.
int MessagesShown();

// Room the title bar keeps for its icon and buttons, pixels.
inline constexpr int kTitleBarButtons = 140;

// The box Warn and Inform show, wide enough for its title.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& title, const QString& text,
                                            MessageKind kind);

// Exclamation icon, the program's title, an OK button.
void Warn(QWidget* parent, const QString& text);
// No icon, an OK button.
void Inform(QWidget* parent, const QString& title, const QString& text);
// Information icon, the program's title, an OK button (help and notices).
void Notify(QWidget* parent, const QString& text);
// The same box without waiting for it: the program goes on while it is
// open (a note at start). Nothing for an empty text.
void Note(QWidget* parent, const QString& text);

}  // namespace gui
