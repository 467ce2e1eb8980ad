// The language of the windows: English (the source texts) or a translation
// compiled into the program. The command-line tool and the core stay English.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace gui {

// The codes the program speaks, sorted: "de", "en", "es", "fr".
const QStringList& LanguageCodes();

// The language for a list of preferred user-interface languages (most
// preferred first, "de-DE", "fr", "C", ...): the first the program speaks;
// "en" for C, POSIX and when none matches.
QString LanguageFor(const QStringList& uiLanguages);

// Installs the program's translation of `code` and Qt's own (standard dialog
// buttons) into the application. English installs nothing. False when `code`
// is not spoken or the program's translation cannot be loaded.
bool InstallLanguage(const QString& code);

// The language installed by InstallLanguage ("en" before).
QString CurrentLanguage();

// The locale for dates and numbers when the windows speak `code` by choice
// (--language): `system` when it is of that language, else that language as
// spoken in the system's country (or where it is most spoken), so that a
// date never mixes two languages.
QLocale LocaleFor(const QString& code, const QLocale& system);

// Path of the compiled translation of `code` inside the program.
QString TranslationFile(const QString& code);

}  // namespace gui
