/*
 * Picks and installs the language of the windows. LanguageFor maps the user's preferred interface
 * languages onto the fixed list of codes. InstallLanguage loads the program's compiled translation
 * and, when the system has it, Qt's own, then records the code that CurrentLanguage reports. The
 * record is a function-local static starting at "en", so no call is needed first.
 */
#include "gui/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace gui {
namespace {

QString& Installed() {
    static QString code = QStringLiteral("en");
    return code;
}

}  // namespace

const QStringList& LanguageCodes() {
    static const QStringList codes{QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("es"),
                                   QStringLiteral("fr")};
    return codes;
}

QString LanguageFor(const QStringList& uiLanguages) {
    for (const QString& ui : uiLanguages) {
        // Keeps only the language part, lowercased: "de-DE" gives "de", "fr_CA" gives "fr", "C"
        // gives "c"; "pt-BR" gives "pt", which is not spoken, so the loop tries the next
        // preference.
        const QString code = ui.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (code == QLatin1String("c") || code == QLatin1String("posix")) return QStringLiteral("en");
        if (LanguageCodes().contains(code)) return code;
    }
    return QStringLiteral("en");
}

QLocale LocaleFor(const QString& code, const QLocale& system) {
    const QLocale::Language language = QLocale(code).language();
    // Same language: the system locale is kept whole, with its country's formats; otherwise code
    // "fr" with system en_CA gives French as used in Canada.
    if (system.language() == language) return system;
    return QLocale(language, system.territory());
}

QString TranslationFile(const QString& code) { return QStringLiteral(":/i18n/nox_%1.qm").arg(code); }

bool InstallLanguage(const QString& code) {
    if (!LanguageCodes().contains(code)) return false;
    if (code == QLatin1String("en")) return true;
    auto* app = QCoreApplication::instance();
    auto* own = new QTranslator(app);
    // A failed load deletes the translator and leaves the recorded language unchanged.
    if (!own->load(TranslationFile(code))) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    // Qt's own texts (dialog buttons, the colour and file dialogs) when the system has them.
    auto* qt = new QTranslator(app);
    // Qt's translation is optional: when it is missing the call still succeeds.
    if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    Installed() = code;
    return true;
}

QString CurrentLanguage() { return Installed(); }

}  // namespace gui
