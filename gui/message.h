// The program's message boxes: titled "Starglass Companion" with the
// exclamation icon. A handler can take the place of the modal box (tests).
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace gui {

inline const QString kProgramTitle = QStringLiteral("Starglass Companion");

enum class MessageKind { Exclamation, Plain };

// title, text, kind
using MessageHandler = std::function<void(const QString&, const QString&, MessageKind)>;
void SetMessageHandler(MessageHandler handler);

// Exclamation icon, the program's title, an OK button.
void Warn(QWidget* parent, const QString& text);
// No icon, an OK button.
void Inform(QWidget* parent, const QString& title, const QString& text);

}  // namespace gui
