/*
 * Checks the star data window against a three-star catalogue written into the fixture folder, for
 * an observer in London: a star near the north pole that never sets, a bright blue star far south
 * that never rises, and a star with no distance. Each test sets `SelectedStar` before it
 * constructs `frmStarData`, then reads the value labels `labS`, the captions `Label2`, the HR
 * diagram image and the window width. Further cases cover a record number past the catalogue, no
 * star chosen, and Capella from the program's own catalogue.
 */
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QPushButton>
#include <gtest/gtest.h>

#include "gui/drawsurface.h"
#include "gui/message.h"
#include "skywin/frmstardata.h"
#include "tests/common/messagehandler.h"
#include "tests/skywin/skyfixture.h"

namespace {

using skytest::Number;
using skytest::Sky;
using skytest::Text;
using skywin::frmStarData;

// Slots 0 and 1 take right ascension and declination in radians. Slot 3 takes the magnitude and
// slot 4 takes B-V. Distance is passed as a whole `StarValue`, so a caller can give `{}` to leave
// it empty.
astro::StarRecord Star(const char* name, double ra, double dec, astro::StarValue dist, double v, double bv) {
    astro::StarRecord r;
    r[0] = Number(ra);
    r[1] = Number(dec);
    r[2] = dist;
    r[3] = Number(v);
    r[4] = Number(bv);
    r[5] = Text("G2");
    r[6] = Number(0.044);
    r[7] = Number(-0.012);
    r[9] = Text("Testa");
    r[10] = {astro::StarValue::Int32, 11767, {}};
    r[11] = Text("Alpha Tst");
    r[12] = Text(name);
    return r;
}

struct StarWindow : Sky {
    StarWindow() : Sky(noxtest::Serial(2024, 6, 21, 21, 0)) {
        // Written in this order, the records are stars 1, 2 and 3. Dividing by 57.2957795130824
        // turns degrees into radians.
        skytest::WriteCatalogue(folder,
                                {
                                    Star("Near Pole", 1.0, 89 / 57.2957795130824, Number(32.615), 4.78, 0.65),
                                    Star("Deep South", 2.0, -80 / 57.2957795130824, Number(32.615), -5.22, -0.2),
                                    Star("Far Away", 1.0, 0, {}, 5.5, 1.5),
                                });
    }
    QString row(frmStarData& w, int i) { return w.labS[i]->text(); }
};

TEST(StarData, RowsOfAStarThatNeverSets) {
    StarWindow sky;
    sky.session.st.SelectedStar = 1;
    frmStarData w(sky.session);
    EXPECT_EQ(w.windowTitle(), "Near Pole");
    // The 21 entries line up with the rows. 32.615 ly is 10 parsecs, so the absolute magnitude
    // equals the apparent 4.78. A nullptr leaves rows 13 and 14 unchecked.
    const char* const want[] = {
        "Alpha Tst",   "11767",       "Testa",   "03h49m10s", "+89\u00B000'00\"", "32.615ly", "4.78",  "1.0x Sun",
        "4.8",         "4.8",         "0.65",    "G2",        "5930\u00B0K",      nullptr,    nullptr, "circumpolar",
        "circumpolar", "circumpolar", "unknown", "0.044\"/y", "-0.012\"/y"};
    for (int i = 0; i < skywin::kStarRows; ++i)
        if (want[i]) {
            EXPECT_EQ(sky.row(w, i), want[i]) << i;
        }
    EXPECT_EQ(w.Label2[0]->text(), "Designation");
    EXPECT_EQ(w.Label2[17]->text(), "Transit:");
    EXPECT_EQ(w.Label2[20]->text(), "PM Dec:");
    EXPECT_NEAR(w.StarAbsMag, 4.78, 1e-9);
    EXPECT_TRUE(sky.row(w, 13).endsWith("\u00B0"));

    // The HR marker crosses at B-V 0.65 (x 96.1) and M 4.78 (y 193.5).
    const QImage hr = w.picHRD->Image();
    EXPECT_EQ(hr.pixelColor(96, 100), QColor(Qt::white));
    EXPECT_TRUE(hr.pixelColor(150, 193) == QColor(Qt::white) || hr.pixelColor(150, 194) == QColor(Qt::white));
    EXPECT_NE(hr.pixelColor(150, 100), QColor(Qt::white));
}

TEST(StarData, BrightBlueStarThatNeverRises) {
    StarWindow sky;
    sky.session.st.SelectedStar = 2;
    frmStarData w(sky.session);
    // An absolute magnitude of -5.22 is 10 magnitudes brighter than 4.78, which is a factor of 100
    // squared, so 10000 times the Sun.
    EXPECT_EQ(sky.row(w, 7), "10000x Sun");
    EXPECT_EQ(sky.row(w, 8), "-5.2");
    EXPECT_EQ(sky.row(w, 12), "10000\u00B0K");
    for (int i : {15, 16, 17}) EXPECT_EQ(sky.row(w, i), "circumpolar");
    // Declination -80 stays below London's horizon at latitude 51.5, so row 14 is negative.
    EXPECT_TRUE(sky.row(w, 14).startsWith("-"));  // below the horizon
}

TEST(StarData, StarWithoutDistanceShowsTheRest) {
    StarWindow sky;
    sky.session.st.SelectedStar = 3;
    frmStarData w(sky.session);
    // Without a distance, the rows derived from it read "unknown", while row 6 still shows the
    // catalogue's 5.5.
    for (int i : {5, 7, 8, 9}) EXPECT_EQ(sky.row(w, i), "unknown") << i;
    EXPECT_EQ(sky.row(w, 6), "5.5");
    EXPECT_EQ(sky.row(w, 12), "3480\u00B0K");
    EXPECT_EQ(sky.row(w, 4), "+00\u00B000'00\"");
    // A star on the equator rises and sets, so the three time rows show clock times.
    for (int i : {15, 16, 17}) EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d$").match(sky.row(w, i)).hasMatch()) << i;
    const QImage hr = w.picHRD->Image();
    EXPECT_EQ(hr.pixelColor(142, 100), QColor(Qt::white));  // B-V line only
    // Column 60 stays non-white from top to bottom, so no magnitude line is drawn.
    for (int y = 0; y < 357; ++y) EXPECT_NE(hr.pixelColor(60, y), QColor(Qt::white)) << y;
}

TEST(StarData, WideAndNarrowLayout) {
    StarWindow sky;
    sky.session.st.SelectedStar = 1;
    frmStarData w(sky.session);
    EXPECT_FALSE(w.StarExpanded);
    EXPECT_EQ(w.cmdMore->text(), "More >");
    // The window opens narrow at 241 pixels, and each click on More switches between 241 and 671.
    EXPECT_EQ(w.width(), 241);
    w.cmdMore->click();
    EXPECT_EQ(w.cmdMore->text(), "< Less");
    EXPECT_EQ(w.width(), 671);
    w.cmdMore->click();
    EXPECT_EQ(w.width(), 241);
}

TEST(StarData, RecordOutsideTheCatalogueOrNoneChosenIsReported) {
    const struct {
        int star;
        const char* says;
    } cases[] = {{40, "Star 40 cannot be read from"}, {0, "No star is chosen: click a star on the planets chart"}};
    for (const auto& c : cases) {
        StarWindow sky;
        sky.session.st.SelectedStar = std::int16_t(c.star);
        QString said;
        // The handler keeps the message text instead of showing it.
        const noxtest::ScopedMessageHandler handler(
            [&](const QString&, const QString& text, gui::MessageKind) { said = text; });
        frmStarData w(sky.session);
        // Lets any queued message arrive before the text is checked.
        QApplication::processEvents();
        EXPECT_TRUE(said.contains(c.says)) << said.toStdString();
        EXPECT_EQ(sky.row(w, 0), "");
        EXPECT_EQ(sky.row(w, 15), "");
    }
}

TEST(StarData, CapellaFromTheProgramsCatalogue) {
    Sky sky(noxtest::Serial(2024, 6, 21, 21, 0));
    // The test skips when the build has no catalogue. The copies of the two images are not
    // checked.
    if (!sky.folder.copyFromProgram(QStringLiteral("noxdata.dat"))) GTEST_SKIP() << "no catalogue in the build";
    sky.folder.copyFromProgram(QStringLiteral("images/stars/hrdiagram.png"));
    sky.folder.copyFromProgram(QStringLiteral("images/stars/spectra.png"));
    sky.session.st.SelectedStar = 2338;
    frmStarData w(sky.session);
    EXPECT_EQ(w.windowTitle(), "Capella");
    EXPECT_EQ(w.labS[2]->text(), "Auriga");
    // +46 degrees never sets in London.
    EXPECT_EQ(w.labS[15]->text(), "circumpolar");
    // Only when this variable names a folder is the widened window shown and saved there as an
    // image.
    const QString shots = qEnvironmentVariable("NOX_SKYWIN_SHOTS");
    if (!shots.isEmpty()) {
        w.cmdMore->click();
        w.show();
        QApplication::processEvents();
        w.grab().save(shots + QStringLiteral("/frmStarData.png"));
    }
}

}  // namespace
