/*
 * Wraps astro::SaveFile for the windows. SaveUserFile writes once; on a read-only result it asks
 * through confirm() and writes again with replaceReadOnly only when the answer is yes. reason()
 * turns each status into a translated message. confirm() prefers an installed handler, refuses
 * when messages go to standard error, and otherwise shows a Yes/No box that defaults to No.
 * SaveUserFileOrWarn shows the message unless it is empty, as it is after a declined replace.
 */
#include "gui/keyboard.h"
#include "gui/savefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <utility>

#include "astro/savefile.h"
#include "gui/message.h"

namespace gui {
namespace {

// Translates under the "gui::SaveFile" context, so these strings are collected as that class's.
QString tr(const char* text) { return QCoreApplication::translate("gui::SaveFile", text); }

ConfirmHandler& confirmHandler() {
    // Empty until SetConfirmHandler installs one.
    static ConfirmHandler h;
    return h;
}

bool confirm(QWidget* parent, const QString& text) {
    if (confirmHandler()) return confirmHandler()(text);
    // Answering no leaves the read-only file as it is.
    if (MessagesToStandardError()) return false;  // nobody to answer
    QMessageBox box(QMessageBox::Warning, kProgramTitle, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    const FocusAfterDialog back(parent);
    return box.exec() == QMessageBox::Yes;
}

QString reason(const astro::SaveResult& r) {
    switch (r.status) {
    case astro::SaveStatus::Written: return {};
    case astro::SaveStatus::NotAFile:
        return tr("it is not a regular file (a device, a FIFO or a socket); it was left as it is");
    case astro::SaveStatus::Folder: return tr("it is a folder; it was left as it is");
    case astro::SaveStatus::Link: return tr("it is a symbolic link; nothing is written through it and it is not replaced");
    case astro::SaveStatus::ReadOnly: return tr("it is read-only; it was left as it is");
    case astro::SaveStatus::Failed: break;
    }
    // Failed, and any status not listed, falls through to the core's own text, decoded from the
    // local 8-bit encoding.
    return QString::fromLocal8Bit(r.why.c_str());
}

}  // namespace

// std::exchange returns the previous handler, so a test can put it back afterwards.
ConfirmHandler SetConfirmHandler(ConfirmHandler handler) { return std::exchange(confirmHandler(), std::move(handler)); }

bool SaveUserFile(QWidget* parent, const QString& path, const QByteArray& bytes, QString* why) {
    // encodeName gives the path in the file system's byte form.
    const std::string name = QFile::encodeName(path).toStdString();
    const std::string_view data(bytes.constData(), std::size_t(bytes.size()));
    astro::SaveResult r = astro::SaveFile(name, data);
    if (r.status == astro::SaveStatus::ReadOnly) {
        if (!confirm(parent, tr("%1 is read-only.\r\nReplace it all the same?").arg(QDir::toNativeSeparators(path)))) {
            // The reason is cleared, so the caller shows no message when the user declines.
            why->clear();
            return false;
        }
        // The second write happens only after the user says yes.
        r = astro::SaveFile(name, data, {.replaceReadOnly = true});
    }
    *why = reason(r);
    return r.ok();
}

bool SaveUserFileOrWarn(QWidget* parent, const QString& path, const QByteArray& bytes) {
    QString why;
    if (SaveUserFile(parent, path, bytes, &why)) return true;
    if (!why.isEmpty())
        Warn(parent, tr("%1 could not be written: %2").arg(QDir::toNativeSeparators(path), why));
    return false;
}

}  // namespace gui
