/*
 * Tests the about box built from a session pinned to a fixed instant, with the fixture folder as
 * the program folder. It checks the location description made from the observer and the city name,
 * the title, button, version and developer texts, and the credits read from CREDITS.txt. It also
 * checks the note shown when that file is absent, and that OK and Escape both close the box.
 */
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "accessory/frmabout.h"
#include "astro/observer.h"
#include "tests/common/windowfixture.h"

namespace {

// The locale is set to US English before each test so the labels come out in the texts the tests
// compare.
struct AboutFixture : ::testing::Test {
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    noxtest::FixtureFolder folder;
    noxtest::PinnedSession session{folder.path(), noxtest::Serial(2024, 6, 21, 21, 0)};
};

TEST_F(AboutFixture, LocationLinesForZonesAndDaylightSaving) {
    struct Case {
        double lon, lat, zone, dst;
        float elev;
        const char* entry;
        const char* want;
    };
    // Angles are shown as degrees, minutes and seconds. For example, Tokyo's latitude 35.6895
    // gives 0.6895 × 60 = 41.37', and 0.37 × 60 = 22.2", so +35°41'22". A zone of 0 shows as
    // "GMT00.00H" with no sign, while -5 shows as "GMT-05.00H".
    const Case cases[] = {
        {139.6917, 35.6895, 9, 0, 40, "Tokyo, Japan",
         "Tokyo, Japan\r\nLatitude: +35°41'22\"\r\nLongitude: +139°41'30\"\r\nAltitude: 40 m\r\n"
         "Time zone: GMT+09.00H\r\nDaylight saving: 0H"},
        {-74.0060, 40.7128, -5, 1, 10, "New York City, United States",
         "New York City, United States\r\nLatitude: +40°42'46\"\r\nLongitude: -74°00'21\"\r\nAltitude: 10 m\r\n"
         "Time zone: GMT-05.00H\r\nDaylight saving: 1H"},
        {-0.1257, 51.5085, 0, 1, 50, "London, United Kingdom",
         "London, United Kingdom\r\nLatitude: +51°30'30\"\r\nLongitude: -00°07'32\"\r\nAltitude: 50 m\r\n"
         "Time zone: GMT00.00H\r\nDaylight saving: 1H"},
    };
    // A new box is built for each case after the session changes, because the label is read
    // without showing the box.
    for (const Case& c : cases) {
        astro::SetObserver(session.st, c.lon, c.lat, c.zone, c.dst);
        session.st.ObsElev = c.elev;
        session.cityName = QString::fromUtf8(c.entry);  // as the main window sets it
        accessory::frmAbout box(session);
        EXPECT_EQ(noxtest::Find<QLabel>(box, "lblDescription")->text().toStdString(), c.want) << c.entry;
    }
}

TEST_F(AboutFixture, TitleTextsAndEveryDataCredit) {
    // The credits are read from the fixture folder, so CREDITS.txt must be copied there first, or
    // every credit check below would fail.
    ASSERT_TRUE(folder.copyFromProgram(QStringLiteral("CREDITS.txt")));
    accessory::frmAbout box(session);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About Starglass Companion"));
    EXPECT_EQ(noxtest::Find<QPushButton>(box, "cmdOK")->text(), QStringLiteral("OK"));
    const QStringList version = noxtest::Find<QLabel>(box, "lblVersion")->text().split(QStringLiteral("\r\n"));
    ASSERT_EQ(version.size(), 3);
    EXPECT_TRUE(version[0].startsWith(QStringLiteral("Starglass Companion (nox) version 1.0.0")));
    EXPECT_TRUE(noxtest::Find<QLabel>(box, "lblDeveloper")->text().startsWith(QStringLiteral("Development:\r\n")));

    // Each credit is matched against a whole line.
    const QStringList credits = noxtest::Find<QPlainTextEdit>(box, "txtCredits")->toPlainText().split('\n');
    for (const char* line : {"City data: GeoNames (geonames.org), CC BY 4.0",
                             "Country names: Debian iso-codes 4.15.0 (ISO 3166-1), LGPL-2.1+",
                             "Moon map: USGS Astrogeology Science Center and Clementine mission data (public domain)",
                             "Milky Way panorama: © Axel Mellinger", "Pleiades image: HG731GZ, CC BY 3.0"})
        EXPECT_TRUE(credits.contains(QString::fromUtf8(line))) << line;
    // Licence text and explanations are not credits; a source credited twice shows once.
    EXPECT_FALSE(credits.contains(QStringLiteral("Copyright (c) 2015, Olaf Frohn")));
    // A source named twice in the file must appear only once, and lines of licence text must not
    // appear at all.
    EXPECT_EQ(credits.filter(QStringLiteral("Constellation names: d3-celestial")).size(), 1);
    EXPECT_EQ(credits.filter(QStringLiteral("THIS SOFTWARE")).size(), 0);
}

// The fixture folder here has no CREDITS.txt, so the box shows the note instead of the credits.
TEST_F(AboutFixture, MissingCreditsFileSaysSo) {
    accessory::frmAbout box(session);
    EXPECT_TRUE(noxtest::Find<QPlainTextEdit>(box, "txtCredits")
                    ->toPlainText()
                    .contains(QStringLiteral("CREDITS.txt is missing")));
}

// The box is shown first so that being hidden proves it was closed.
TEST_F(AboutFixture, OkAndEscapeClose) {
    for (bool esc : {false, true}) {
        accessory::frmAbout box(session);
        box.show();
        if (esc)
            QTest::keyClick(&box, Qt::Key_Escape);
        else
            noxtest::Find<QPushButton>(box, "cmdOK")->click();
        EXPECT_FALSE(box.isVisible());
    }
}

}  // namespace
