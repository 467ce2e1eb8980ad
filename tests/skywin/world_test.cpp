/*
 * Tests the world map window against sessions pinned to fixed instants. Each test samples exact
 * pixel colours in the picW image: a yellow mark for the sub-solar point and a red mark for the
 * observer. Clicking the chkGrid box toggles red grid lines on and off. A mouse move checks the
 * coordinate readout.
 */
#include <QCheckBox>
#include <QLabel>
#include <gtest/gtest.h>

#include "gui/drawsurface.h"
#include "skywin/frmworld.h"
#include "tests/skywin/skyfixture.h"

namespace {

using skytest::Sky;
using skywin::frmWorld;

const QColor kRed(255, 0, 0), kYellow(255, 255, 0);

// Counts pixels of exactly the given colour in the square of side 2*radius+1 around centre,
// skipping points off the image; radius 3 scans a 7×7 block of 49 pixels.
int CountNear(const QImage& img, QPoint centre, int radius, QColor colour) {
    int n = 0;
    for (int y = centre.y() - radius; y <= centre.y() + radius; ++y)
        for (int x = centre.x() - radius; x <= centre.x() + radius; ++x)
            if (img.rect().contains(x, y) && img.pixelColor(x, y) == colour) ++n;
    return n;
}

TEST(World, SubSolarPointAtTheEquinoxNoon) {
    // 2024-03-20 12:00 UT: the Sun crossed the equator at 03:06 and culminates
    // at Greenwich at 12:07, so it stands at longitude +1.9, latitude +0.1.
    Sky sky(noxtest::Serial(2024, 3, 20, 12, 0));
    frmWorld w(sky.session);
    const QImage img = w.picW->Image();
    // Pixel (512 + 1.9 * 1024 / 360, 256 - 0.1 * 512 / 180) = (517, 256).
    EXPECT_GE(CountNear(img, {517, 256}, 3, kYellow), 12);
    // Twenty pixels west of the expected spot no yellow may show, so the mark must sit within a
    // few pixels of (517, 256) and not merely near the equator.
    EXPECT_EQ(CountNear(img, {497, 256}, 3, kYellow), 0);
    // The observer in London: (-0.13, 51.51) is pixel (511, 109).
    EXPECT_GE(CountNear(img, {511, 109}, 1, kRed), 3);
    EXPECT_EQ(w.LabDate->text(), "2024/03/20 12:00:00");
}

TEST(World, GridAndReadout) {
    Sky sky(noxtest::Serial(2024, 3, 20, 0, 0));
    frmWorld w(sky.session);
    EXPECT_FALSE(w.chkGrid->isChecked());
    EXPECT_EQ(w.chkGrid->text(), "Coordinate Grid");
    // The grid is off at first, so the equator pixel must not already be red for another reason.
    EXPECT_NE(w.picW->Image().pixelColor(300, 256), kRed);
    w.chkGrid->click();
    EXPECT_TRUE(w.WorldGrid);
    QImage img = w.picW->Image();
    EXPECT_EQ(img.pixelColor(300, 256), kRed);  // equator
    EXPECT_EQ(img.pixelColor(512, 400), kRed);  // prime meridian
    // Tropic of Cancer at row 256 - 23.45 * 512 / 180 = 189: dotted.
    int red = 0;
    for (int x = 100; x < 300; ++x) red += img.pixelColor(x, 189) == kRed;
    EXPECT_GT(red, 40);
    EXPECT_LT(red, 160);
    w.chkGrid->click();
    EXPECT_NE(w.picW->Image().pixelColor(300, 256), kRed);

    // The readout keeps one decimal: 12.54 must show as 12.5, and -3.25 as -3.3.
    w.picW_MouseMove(12.54, -3.25);
    EXPECT_EQ(w.labCoo->text(), "Longitude: 12.5\u00B0  Latitude: -3.3\u00B0");
}

}  // namespace
