// The windows' side of the one writer of the user's files (astro/savefile.h):
// the same rules, the reasons in the window's language, and a read-only file
// replaced only when the user says so.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QWidget;

namespace gui {

// Asks whether a read-only file may be replaced; tests answer in its place.
using ConfirmHandler = std::function<bool(const QString& text)>;
// Returns the handler it replaces.
ConfirmHandler SetConfirmHandler(ConfirmHandler handler);

// Writes `bytes` to `path` whole or not at all; a device, FIFO, socket,
// folder or symbolic link is left untouched, a read-only file is replaced
// (keeping its mode) only when the user confirms. False with the user's
// message in `why` (empty when the user declined).
bool SaveUserFile(QWidget* parent, const QString& path, const QByteArray& bytes, QString* why);

// The same with the message shown: "<what> could not be written: <why>".
bool SaveUserFileOrWarn(QWidget* parent, const QString& path, const QByteArray& bytes);

}  // namespace gui
