// Every common name of a deep-sky object that a window can show has an entry
// in each language: the planner's list (Tonight) and the first name of each
// named catalogue object (the finder and the field view).
#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>
#include <gtest/gtest.h>

#include "astro/starcat.h"
#include "astro/tonight.h"
#include "gui/language.h"
#include "gui/names.h"

namespace {

QStringList ShownCommonNames() {
    QStringList names;
    for (const astro::DeepSkyEntry& e : astro::DeepSkyList())
        if (*e.name) names << QString::fromUtf8(e.name);
    const astro::NgcCatalogue ngc(NOX_PROGRAM_DIR "/deepsky.txt");
    EXPECT_TRUE(ngc.Open());
    for (const astro::NgcObject& o : ngc.objects())
        if (!o.names.empty()) names << QString::fromStdString(o.names.front());
    names.removeDuplicates();
    return names;
}

TEST(DeepSkyNames, EveryShownCommonNameHasAnEntryInEachLanguage) {
    const QStringList names = ShownCommonNames();
    ASSERT_GT(names.size(), 100);  // the planner's list and the catalogue were read
    for (const char* code : {"de", "fr", "es"}) {
        QTranslator t;
        ASSERT_TRUE(t.load(gui::TranslationFile(QString::fromLatin1(code)))) << code;
        QStringList missing;
        for (const QString& n : names)
            if (t.translate("DeepSkyName", n.toUtf8().constData()).isEmpty()) missing << n;
        EXPECT_TRUE(missing.isEmpty()) << code << ": " << missing.join(QStringLiteral(", ")).toStdString();
    }
}

TEST(DeepSkyNames, TheWindowsLanguageNamesTheObject) {
    struct Case {
        const char *code, *english, *shown;
    };
    for (const Case& c : {Case{"de", "Jewel Box", "Schmuckkästchen"}, Case{"fr", "Crab Nebula", "Nébuleuse du Crabe"},
                          Case{"es", "Pleiades", "Pléyades"}, Case{"de", "Omega Centauri", "Omega Centauri"}}) {
        QTranslator t;
        ASSERT_TRUE(t.load(gui::TranslationFile(QString::fromLatin1(c.code))));
        QCoreApplication::installTranslator(&t);
        EXPECT_EQ(gui::DeepSkyName(c.english), QString::fromUtf8(c.shown)) << c.code << " " << c.english;
        QCoreApplication::removeTranslator(&t);
    }
    EXPECT_EQ(gui::DeepSkyName("Jewel Box"), QStringLiteral("Jewel Box"));  // English: no translator
}

}  // namespace
