/*
 * Tests how a language and locale are chosen. LanguageFor takes the user's ordered UI languages
 * and returns a code, and LocaleFor joins that code with the system locale. Every listed code
 * except en must have a loadable translation file, and core names pass through unchanged without a
 * translator.
 */
#include "gui/language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "gui/names.h"

namespace {

TEST(Language, TheFirstSpokenLanguageOfTheUsersList) {
    struct Case {
        QStringList ui;
        const char* code;
    };
    // Only the language part counts, in any case and with - or _. The first supported entry wins,
    // so it-IT gives way to es, and C, POSIX, unsupported or empty lists give en.
    for (const auto& [ui, code] :
         {Case{{"de-DE", "en-US"}, "de"}, Case{{"fr_CA"}, "fr"}, Case{{"es-419"}, "es"}, Case{{"en-GB", "de-DE"}, "en"},
          Case{{"it-IT", "es-ES", "de"}, "es"}, Case{{"C"}, "en"}, Case{{"POSIX"}, "en"}, Case{{"ja-JP"}, "en"},
          Case{{}, "en"}, Case{{"DE-at"}, "de"}})
        EXPECT_EQ(gui::LanguageFor(ui), code) << ui.join(',').toStdString();
}

TEST(Language, AChosenLanguageDatesInItsOwnWords) {
    struct Case {
        const char* code;
        const char* system;
        const char* locale;
        const char* june;
    };
    for (const auto& [code, system, locale, june] :
         {Case{"es", "en_US", "es_US", "junio"}, Case{"de", "C", "de_DE", "Juni"}, Case{"fr", "fr_CA", "fr_CA", "juin"},
          Case{"en", "de_DE", "en_DE", "June"}, Case{"de", "de_AT", "de_AT", "Juni"}}) {
        // The system's country stays with the chosen language: es on en_US gives es_US, and de on
        // C, which has no country, gives de_DE.
        const QLocale l = gui::LocaleFor(QString::fromLatin1(code), QLocale(QString::fromLatin1(system)));
        EXPECT_EQ(l.name(), locale) << code << " on " << system;
        EXPECT_EQ(l.monthName(6), june) << code << " on " << system;
    }
}

TEST(Language, EveryTranslationIsInTheProgram) {
    for (const QString& code : gui::LanguageCodes()) {
        if (code == QLatin1String("en")) continue;
        QTranslator t;
        EXPECT_TRUE(t.load(gui::TranslationFile(code))) << code.toStdString();
    }
}

TEST(Language, NamesPassThroughWithoutATranslator) {
    // English and names from data stay as the core gives them.
    EXPECT_EQ(gui::Name("Ganymede"), "Ganymede");
    EXPECT_EQ(gui::Name("Mare Imbrium"), "Mare Imbrium");
    EXPECT_EQ(gui::ShortDayName(5), "Fri");
    EXPECT_EQ(gui::ShortDayName(7), "");
}

}  // namespace
