// The Moon map: the 23 names on the photograph and their toggle by a click.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

#include "astro/observer.h"
#include "gui/drawsurface.h"
#include "gui/nightmode.h"
#include "moonwin/frmmoonmap.h"
#include "tests/common/windowfixture.h"

namespace {

using noxtest::Find;

// Pixels close to a colour (the text is smoothed).
int CountColour(const QImage& img, QRect area, QColor c) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) + std::abs(p.blue() - c.blue()) < 60) ++n;
        }
    return n;
}

TEST(MoonMap, NamesShownAndToggledByAClick) {
    noxtest::FixtureFolder folder;
    // A grey disc stands in for the photograph, so black and red text stand out.
    QImage photo(500, 500, QImage::Format_RGB32);
    photo.fill(QColor(128, 128, 128));
    folder.writePicture("images/moon/moonmap.png", photo);
    noxtest::PinnedSession session(folder.path(), noxtest::Serial(2024, 6, 21, 21));
    session.st.CurDate = noxtest::Serial(2024, 6, 21, 21);  // the evening before Full Moon: every name in sunlight
    moonwin::frmMoonMap window(session);
    window.show();
    EXPECT_EQ(Find<QLabel>(window, "Label1")->text(), "Map of the Moon");

    const QStringList all{"Mare Imbrium", "Mare Serenitatis",  "Mare Crisium",  "Mare Tranquilitatis", "Mt Apenines",
                          "Mare Nubium",  "Mare Fecunditatis", "Mare Frigoris", "Mare Humorum"};
    EXPECT_TRUE(window.showNames());
    const QStringList written = window.writtenNames();
    ASSERT_EQ(written.size(), 23);
    EXPECT_EQ(written.mid(0, 9), all);
    EXPECT_EQ(written.mid(15), QStringList({"Plato", "Copernicus", "Tycho", "Kepler", "Archimedes", "Ptolemaeus",
                                            "Grimaldi", "Aristoteles"}));

    auto* picture = Find<gui::DrawSurface>(window, "Picture1");
    const QColor red(255, 0, 0), black(0, 0, 0);
    // Tycho in red near the bottom at (215, 410), Mare Crisium in black near the right limb at (385, 180).
    const QRect tycho(215, 410, 30, 14), crisium(385, 180, 60, 14);
    QImage img = picture->Image();
    EXPECT_GT(CountColour(img, tycho, red), 5);
    EXPECT_GT(CountColour(img, crisium, black), 5);

    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(250, 250));
    EXPECT_FALSE(window.showNames());
    EXPECT_TRUE(window.writtenNames().isEmpty());
    img = picture->Image();
    EXPECT_EQ(CountColour(img, QRect(0, 0, 500, 500), red), 0);
    EXPECT_EQ(CountColour(img, QRect(0, 0, 500, 500), black), 0);

    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(250, 250));
    EXPECT_TRUE(window.showNames());
    EXPECT_EQ(window.writtenNames(), written);
    EXPECT_GT(CountColour(picture->Image(), tycho, red), 5);
}

// Luminance contrast (as for text on a screen) of two grey levels 0..255.
double Contrast(double a, double b) {
    auto lum = [](double v) { return std::pow(v / 255, 2.2); };
    const double la = lum(a), lb = lum(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// At night every name on the real photograph stands out from the pixels right
// around its letters: in black and pure red the names sank into the red picture
// (feature names over the dark seas, crater names anywhere).
TEST(MoonMap, NamesKeepTheirContrastAtNight) {
    noxtest::FixtureFolder folder;
    if (!folder.copyFromProgram(QStringLiteral("images/moon/moonmap.png"))) GTEST_SKIP() << "no Moon photograph built";
    noxtest::PinnedSession session(folder.path(), noxtest::Serial(2024, 6, 21, 21));
    session.st.CurDate = noxtest::Serial(2024, 6, 21, 21);
    moonwin::frmMoonMap window(session);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    gui::SetNightMode(&window, true);
    auto* picture = Find<gui::DrawSurface>(window, "Picture1");
    const QPoint origin = picture->mapTo(&window, QPoint(0, 0));
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.devicePixelRatio(), 1.0);

    const auto texts = picture->AccessibleTexts();
    ASSERT_EQ(texts.size(), 23);
    for (const auto& t : texts) {
        // The letters as the surface's font draws them at the name's place.
        QImage mask(picture->size(), QImage::Format_Alpha8);
        mask.fill(0);
        {
            QPainter p(&mask);
            p.setFont(picture->font());
            p.drawText(QPointF(t.rect.left(), t.rect.top() + p.fontMetrics().ascent()), t.text);
        }
        auto at = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < mask.width() && y < mask.height() ? qAlpha(mask.pixel(x, y)) : 0;
        };
        auto shown = [&](int x, int y) { return qRed(shot.pixel(origin + QPoint(x, y))); };
        double letters = 0, around = 0;
        int nLetters = 0, nAround = 0;
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x) {
                if (at(x, y) >= 200) {
                    letters += shown(x, y);
                    ++nLetters;
                } else if (at(x, y) == 0 && std::max({at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) >= 128) {
                    around += shown(x, y);
                    ++nAround;
                }
            }
        ASSERT_GT(nLetters, 10) << t.text.toStdString();
        ASSERT_GT(nAround, 10) << t.text.toStdString();
        EXPECT_GE(Contrast(letters / nLetters, around / nAround), 4.5)
            << t.text.toStdString() << ": letters " << letters / nLetters << ", around " << around / nAround;
    }

    // Back in the day the names have their own colours again.
    gui::SetNightMode(&window, false);
    const QImage day = picture->Image();
    EXPECT_GT(CountColour(day, QRect(215, 410, 30, 14), QColor(255, 0, 0)), 5);
}

// As seen in the eyepiece: the photograph mirrored or turned as the optical
// path shows the Moon, north and south of the equator, the names moved with
// their features and still upright.
TEST(MoonMap, AsSeenPutsMareCrisiumWhereTheOpticsShowIt) {
    noxtest::FixtureFolder folder;
    // Grey with a blue patch standing for Mare Crisium: north of the centre, right of it.
    QImage photo(500, 500, QImage::Format_RGB32);
    photo.fill(QColor(128, 128, 128));
    const QRect sea(400, 226, 30, 20);
    for (int y = sea.top(); y <= sea.bottom(); ++y)
        for (int x = sea.left(); x <= sea.right(); ++x) photo.setPixelColor(x, y, QColor(0, 0, 255));
    folder.writePicture("images/moon/moonmap.png", photo);
    noxtest::PinnedSession session(folder.path(), noxtest::Serial(2024, 6, 21, 21));
    session.st.CurDate = noxtest::Serial(2024, 6, 21, 21);  // the evening before Full Moon: the sea in sunlight

    // The name as the usual map writes it, upright at (385, 180).
    QImage usual;
    QRect label;
    {
        moonwin::frmMoonMap window(session);
        auto* picture = Find<gui::DrawSurface>(window, "Picture1");
        EXPECT_FALSE(Find<QCheckBox>(window, "chkAsSeen")->isChecked());
        label = QRect(385, 180, int(std::round(picture->TextWidth("Mare Crisium"))),
                      int(std::round(picture->TextHeight("Mare Crisium"))));
        usual = picture->Image();
        EXPECT_EQ(usual.pixelColor(sea.center()), QColor(0, 0, 255));
    }

    struct Case {
        astro::OpticalPath path;
        bool south;
        bool right, top;  // where the sea is drawn
    };
    using P = astro::OpticalPath;
    const Case cases[] = {
        {P::Straight, false, false, false},  // turned by 180 degrees
        {P::MirrorDiagonal, false, false, true},
        {P::ErectingPrism, false, true, true},
        {P::Straight, true, true, true},  // the south's naked eye is turned: the refractor turns it back
        {P::MirrorDiagonal, true, true, false},
        {P::ErectingPrism, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "path " << int(c.path) << (c.south ? " south" : " north"));
        if (c.south)
            astro::SetObserver(session.st, 151.21, -33.87, 10, 0);
        else
            astro::SetObserver(session.st, 12.5, 41.9, 1, 0);
        session.equipment.path = c.path;
        session.equipment.moonMapAsSeen = false;
        moonwin::frmMoonMap window(session);
        window.show();
        auto* box = Find<QCheckBox>(window, "chkAsSeen");
        box->click();
        ASSERT_TRUE(box->isChecked());
        const QImage img = Find<gui::DrawSurface>(window, "Picture1")->Image();

        auto place = [&](QRect r, bool right, bool top) {
            if (!right) r.moveLeft(500 - r.left() - r.width());
            if (!top) r.moveTop(500 - r.top() - r.height());
            return r;
        };
        for (bool right : {false, true})
            for (bool top : {false, true}) {
                const bool here = right == c.right && top == c.top;
                EXPECT_EQ(img.pixelColor(place(sea, right, top).center()) == QColor(0, 0, 255), here)
                    << "right " << right << " top " << top;
            }
        // The name beside its sea, and upright: the same pixels as the usual map's.
        const QRect seen = place(label, c.right, c.top);
        EXPECT_EQ(img.copy(seen), usual.copy(label)) << seen.x() << "," << seen.y();
        EXPECT_EQ(window.writtenNames().size(), 23);
    }

    // The choice is kept for the next window.
    QFile ini(folder.filePath("nox.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("MoonMapView=1"));
}

// The night side darkened at the shown instant, east and west told apart.
// Munich, 2024-09-10 21:30 CEST (waxing, two hours after First Quarter's
// eve): the Sun's colongitude is 1.91 (IAU rotation model of the Moon with
// astronomy-engine 2.1.19), the morning terminator at 1.9 W, so the night
// lies left of x = 263.9 + 222.3 sin(-1.9 - 6.75) = 230 on the picture's
// equator (its framing: docs/pictures.md). 2024-09-25 06:00 CEST (waning,
// colongitude 176.74): the evening terminator at 3.3 E, night on the right.
TEST(MoonMap, NightSideDarkenedOnTheSideThePhaseLeavesDark) {
    noxtest::FixtureFolder folder;
    QImage photo(500, 500, QImage::Format_RGB32);
    photo.fill(QColor(128, 128, 128));
    folder.writePicture("images/moon/moonmap.png", photo);
    noxtest::PinnedSession session(folder.path(), noxtest::Serial(2030, 1, 1));
    astro::SetObserver(session.st, 11.5755, 48.1374, 1, 1);
    session.st.RealTime = false;
    const QPoint west(150, 250), east(380, 250);
    auto grey = [](const QImage& img, QPoint p) { return img.pixelColor(p).red(); };
    struct Case {
        double shown;
        bool asSeen;        // the refractor's straight view: turned by 180 degrees
        bool nightOnRight;  // where the picture shows the night
    };
    for (const Case& c : {Case{noxtest::Serial(2024, 9, 10, 21, 30), false, false},
                          Case{noxtest::Serial(2024, 9, 25, 6, 0), false, true},
                          Case{noxtest::Serial(2024, 9, 10, 21, 30), true, true}}) {
        SCOPED_TRACE(testing::Message() << "shown " << c.shown << (c.asSeen ? " as seen" : ""));
        session.st.CurDate = c.shown;
        session.equipment.path = astro::OpticalPath::Straight;
        session.equipment.moonMapAsSeen = c.asSeen;
        moonwin::frmMoonMap window(session);
        window.show();
        auto* picture = Find<gui::DrawSurface>(window, "Picture1");
        const QImage img = picture->Image();
        const QPoint night = c.nightOnRight ? east : west, day = c.nightOnRight ? west : east;
        EXPECT_EQ(grey(img, day), 128);
        EXPECT_LT(grey(img, night), 70);  // darkened, not black
        EXPECT_GT(grey(img, night), 20);
        // Off the disc the photograph is untouched.
        EXPECT_EQ(grey(img, QPoint(5, 5)), 128);
        if (!c.asSeen && !c.nightOnRight) {
            // The terminator line crosses row 300 (latitude 13 S, clear of the
            // names) at 263.9 + 222.3 cos 13 sin(-8.65) = 231; Copernicus's
            // name on the darkened side turns light red, Ptolemaeus's in
            // sunlight stays red.
            int lineX = -1;
            for (int x = 200; x < 260; ++x) {
                const QColor p = img.pixelColor(x, 300);
                if (p.red() > 180 && p.blue() < 110) lineX = x;
            }
            EXPECT_NEAR(lineX, 231, 3);
            EXPECT_GT(CountColour(img, QRect(165, 210, 30, 14), QColor(255, 140, 140)), 5);
            EXPECT_EQ(CountColour(img, QRect(165, 210, 30, 14), QColor(255, 0, 0)), 0);
            EXPECT_GT(CountColour(img, QRect(240, 275, 30, 14), QColor(255, 0, 0)), 5);
        }
    }

    // The instant moves on: the refresh moves the terminator.
    session.st.CurDate = noxtest::Serial(2024, 9, 10, 21, 30);
    session.equipment.moonMapAsSeen = false;
    moonwin::frmMoonMap window(session);
    window.show();
    auto* picture = Find<gui::DrawSurface>(window, "Picture1");
    EXPECT_LT(grey(picture->Image(), QPoint(200, 250)), 70);
    session.st.CurDate = noxtest::Serial(2024, 9, 12, 21, 30);  // terminator near 26 W: (200, 250) in sunlight
    window.instantChanged();
    EXPECT_EQ(grey(picture->Image(), QPoint(200, 250)), 128);
}

}  // namespace
