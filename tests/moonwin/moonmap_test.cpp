// The Moon map: the 23 names on the photograph and their toggle by a click.
#include <QLabel>
#include <cmath>
#include <QTest>
#include <gtest/gtest.h>

#include "gui/drawsurface.h"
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

}  // namespace
