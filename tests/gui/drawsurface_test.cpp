/*
 * Tests DrawSurface from coordinates to pixels. Scale fixes a mapping from user coordinates to
 * pixels, each drawing call goes through that mapping into an image that is read back with
 * Image(), and the current position, the fill and pen styles and the background picture are state
 * that later calls depend on. Cls clears drawings back to the picture, FloodFill works on pixels
 * already drawn, and mouse presses come back in user coordinates through mouseDown.
 */
#include "gui/drawsurface.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>

using gui::DrawSurface;

namespace {

QColor at(const DrawSurface& s, int x, int y) { return s.Image().pixelColor(x, y); }

// 270 units over 651 px gives about 2.411 px a unit across. 90 units over 180 px gives 2 px a unit
// down, with y = 90 on the top row.
struct Panorama : ::testing::Test {
    DrawSurface s;
    void SetUp() override {
        s.resize(651, 180);
        s.Scale(45, 90, 315, 0);
    }
};

}  // namespace

TEST_F(Panorama, UserCoordinatesMapBothWays) {
    struct Case {
        double x, y, px, py;
    };
    // Third case: x = (180 - 45) * 651 / 270 = 325.5 and y = (90 - 30) * 2 = 120.
    for (auto c : {Case{45, 90, 0, 0}, Case{315, 0, 651, 180}, Case{180, 30, 325.5, 120}}) {
        const QPointF p = s.ToPixel(c.x, c.y);
        EXPECT_NEAR(p.x(), c.px, 1e-9);
        EXPECT_NEAR(p.y(), c.py, 1e-9);
        const QPointF u = s.ToUser(p);
        EXPECT_NEAR(u.x(), c.x, 1e-9);
        EXPECT_NEAR(u.y(), c.y, 1e-9);
    }
}

TEST_F(Panorama, CircleRadiusIsInXUnitsAndFillFollowsStyle) {
    // 651 px / 270 degrees: a radius of 10 degrees is 24.1 px on both axes,
    // although the y axis has 2 px per degree.
    s.SetFillStyle(DrawSurface::Fill::Solid);
    s.SetFillColor(Qt::yellow);
    s.Circle(180, 45, 10, Qt::yellow);
    const QPointF c = s.ToPixel(180, 45);
    EXPECT_EQ(at(s, int(c.x()), int(c.y())), QColor(Qt::yellow));
    // 22 px up is inside the 24.1 px radius but outside the 20 px that 10 y units would give, so
    // the radius is not in y units. 27 px up is past the edge and stays the black background.
    EXPECT_EQ(at(s, int(c.x()), int(c.y()) - 22), QColor(Qt::yellow));
    EXPECT_EQ(at(s, int(c.x()), int(c.y()) - 27), QColor(Qt::black));

    s.Cls();
    s.SetFillStyle(DrawSurface::Fill::Transparent);
    s.Circle(180, 45, 10, Qt::white);
    // With a transparent fill only the outline is drawn, so the centre stays black and the point
    // 24.1 px to the right is on the white ring.
    EXPECT_EQ(at(s, int(c.x()), int(c.y())), QColor(Qt::black));
    EXPECT_EQ(at(s, int(c.x() + 24.1), int(c.y())), QColor(Qt::white));
}

TEST_F(Panorama, ClsClearsTheDrawingButKeepsThePicture) {
    QImage pic(651, 180, QImage::Format_RGB32);
    pic.fill(QColor(0, 0, 128));
    s.SetPicture(pic);
    s.Line(90, 0, 90, 90, Qt::green);
    s.PSet(270, 45, Qt::red);
    s.Box(100, 80, 120, 60, Qt::white, true);
    const QPointF l = s.ToPixel(90, 45), p = s.ToPixel(270, 45), b = s.ToPixel(110, 70);
    EXPECT_EQ(at(s, int(l.x()), int(l.y())), QColor(Qt::green));
    EXPECT_EQ(at(s, int(p.x()), int(p.y())), QColor(Qt::red));
    EXPECT_EQ(at(s, int(b.x()), int(b.y())), QColor(Qt::white));
    s.Cls();
    // Cls removes all three drawings and shows the dark blue picture beneath, not black.
    for (QPointF q : {l, p, b}) EXPECT_EQ(at(s, int(q.x()), int(q.y())), QColor(0, 0, 128));
}

TEST_F(Panorama, PrintPutsTheTextBelowAndRightOfItsPosition) {
    s.SetForeColor(Qt::white);
    s.Print(180, 90, QStringLiteral("SSSS"));
    const QImage img = s.Image();
    // y = 90 is the top row, so the text must fall within the first 30 rows and lie wholly right
    // of x0.
    const int x0 = int(s.ToPixel(180, 90).x());
    int whiteLeft = 0, whiteRight = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y).lightness() > 128) (x >= x0 ? whiteRight : whiteLeft)++;
    EXPECT_GT(whiteRight, 10);
    EXPECT_EQ(whiteLeft, 0);
}

TEST(DrawSurface, PaintPictureStretchesIntoTheRectangle) {
    DrawSurface s;
    s.resize(200, 200);
    // 5400 units over 200 px is 27 units a pixel, with y downward, so 1350 maps to pixel 50 and a
    // size of 2700 spans 100 pixels.
    s.Scale(0, 0, 5400, 5400);
    QImage pic(2, 2, QImage::Format_RGB32);
    pic.setPixelColor(0, 0, Qt::red);
    pic.setPixelColor(1, 0, Qt::green);
    pic.setPixelColor(0, 1, Qt::blue);
    pic.setPixelColor(1, 1, Qt::white);
    s.PaintPicture(pic, 1350, 1350, 2700, 2700);  // pixels 50..150
    const QImage img = s.Image();
    // Each source pixel is stretched over a 50-pixel quarter: red top left, green top right, blue
    // bottom left.
    EXPECT_EQ(img.pixelColor(60, 60).red(), 255);
    EXPECT_EQ(img.pixelColor(140, 60).green(), 255);
    EXPECT_EQ(img.pixelColor(60, 140).blue(), 255);
    EXPECT_EQ(img.pixelColor(40, 40), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(160, 160), QColor(Qt::black));
}

TEST(DrawSurface, FloodFillStopsOnlyAtTheBorderColour) {
    DrawSurface s;
    s.resize(100, 100);
    // No Scale is called here, and the checks expect one user unit to be one pixel.
    s.Circle(50, 50, 30, Qt::red);     // border
    s.Line(30, 50, 70, 50, Qt::blue);  // not a border: the fill runs over it
    s.SetFillColor(Qt::yellow);
    EXPECT_TRUE(s.FloodFill(50, 40, Qt::red));
    QImage img = s.Image();
    EXPECT_EQ(img.pixelColor(50, 40), QColor(Qt::yellow));
    EXPECT_EQ(img.pixelColor(50, 60), QColor(Qt::yellow));  // across the blue line
    EXPECT_EQ(img.pixelColor(50, 50), QColor(Qt::yellow));
    EXPECT_EQ(img.pixelColor(5, 5), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(50, 20), QColor(Qt::red));

    // Starting on the border colour, or outside the surface, fills nothing.
    s.SetFillColor(Qt::green);
    // (50, 20) lies on the red circle and (150, 50) lies beyond the 100 px width, so both calls
    // return false and change nothing.
    EXPECT_FALSE(s.FloodFill(50, 20, Qt::red));
    EXPECT_FALSE(s.FloodFill(150, 50, Qt::red));
    EXPECT_EQ(s.Image().pixelColor(5, 5), QColor(Qt::black));
}

TEST(DrawSurface, MissingPictureLeavesAnEmptySurfaceWithANote) {
    DrawSurface s;
    s.resize(120, 60);
    EXPECT_FALSE(s.LoadPicture(QStringLiteral("/nonexistent/images/day.jpg")));
    EXPECT_TRUE(s.Picture().isNull());
    EXPECT_TRUE(s.MissingNote().contains(QStringLiteral("day.jpg")));
    s.Circle(10, 10, 3, Qt::white);  // drawing still works
    EXPECT_EQ(s.Image().size(), QSize(120, 60));
}

TEST(DrawSurface, MappingIsFixedWhenScaledNotWhenDrawn) {
    // Scaled before the layout gives the widget its size: the mapping keeps the
    // size it was given, and a later resize moves nothing already mapped.
    DrawSurface s;
    // The given size fixes the mapping at 360x180, whatever the widget's size. (0, 0) maps to the
    // middle (180, 90), and later (90, 45) maps to (90 + 180, 90 - 45) = (270, 45).
    s.Scale(-180, 90, 180, -90, QSize(360, 180));
    s.resize(50, 50);
    const QPointF p = s.ToPixel(0, 0);
    EXPECT_DOUBLE_EQ(p.x(), 180);
    EXPECT_DOUBLE_EQ(p.y(), 90);
    s.resize(360, 180);
    s.PSet(90, 45, Qt::red);
    EXPECT_EQ(s.Image().pixelColor(270, 45), QColor(Qt::red));
}

TEST(DrawSurface, DottedLinesLeaveGapsAndSolidOnesDoNot) {
    DrawSurface s;
    s.resize(200, 20);
    // The range from 10 down to -10 over 20 px puts y = 0 on row 10. There litAlong counts
    // non-black pixels in columns 10..189, 180 in all.
    s.Scale(0, 10, 200, -10);
    auto litAlong = [&] {
        const QImage img = s.Image();
        int lit = 0;
        for (int x = 10; x < 190; ++x) lit += img.pixelColor(x, 10) != QColor(Qt::black);
        return lit;
    };
    s.Line(0, 0, 200, 0, Qt::white);
    EXPECT_EQ(litAlong(), 180);
    s.Cls();
    s.SetDrawStyle(DrawSurface::Pen::Dot);
    s.Line(0, 0, 200, 0, Qt::white);
    const int dotted = litAlong();
    EXPECT_GT(dotted, 40);
    EXPECT_LT(dotted, 140);
}

TEST(DrawSurface, CurrentPositionFollowsTheLastDrawing) {
    DrawSurface s;
    s.resize(100, 100);
    s.Scale(0, 0, 1000, 1000);
    // At 10 units a pixel this line ends at pixel (30, 40), so pixel (40, 40) can only be lit by
    // the LineTo that continues to (500, 400).
    s.Line(10, 20, 300, 400, Qt::white);
    EXPECT_EQ(s.CurrentX(), 300);
    EXPECT_EQ(s.CurrentY(), 400);
    s.LineTo(500, 400, Qt::white);  // continues from there
    EXPECT_EQ(s.Image().pixelColor(40, 40), QColor(Qt::white));
    s.Circle(700, 800, 5, Qt::white);
    EXPECT_EQ(s.CurrentX(), 700);
    s.Print(100, 100, QStringLiteral("Io"));
    EXPECT_EQ(s.CurrentX(), 100);
    // Print moves the position to its x and one text height below its y, ready for the next line.
    EXPECT_NEAR(s.CurrentY(), 100 + s.TextHeight(QStringLiteral("Io")), 1e-9);
}

TEST(DrawSurface, TextSizeIsInUserUnits) {
    DrawSurface s;
    s.resize(200, 100);
    s.Scale(0, 0, 200, 100);
    const double w1 = s.TextWidth(QStringLiteral("Jupiter")), h1 = s.TextHeight();
    s.Scale(0, 0, 400, -50);  // two units a pixel across, half a unit down, y upwards
    // Text sizes are pixel sizes converted by the current scale, and TextHeight stays positive
    // when y runs upward.
    EXPECT_NEAR(s.TextWidth(QStringLiteral("Jupiter")), 2 * w1, 1e-9);
    EXPECT_NEAR(s.TextHeight(), h1 / 2, 1e-9);
    EXPECT_GT(w1, s.TextWidth(QStringLiteral("Io")));
}

TEST(DrawSurface, MouseEventsCarryKeyboardModifiers) {
    DrawSurface s;
    s.resize(100, 100);
    s.Scale(0, 0, 10, 10);
    Qt::KeyboardModifiers seen;
    double x = -1, y = -1;
    QObject::connect(&s, &DrawSurface::mouseDown, [&](Qt::MouseButton, Qt::KeyboardModifiers k, double ux, double uy) {
        seen = k;
        x = ux;
        y = uy;
    });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 20), QPointF(50, 20), Qt::LeftButton, Qt::LeftButton,
                      Qt::ShiftModifier);
    // sendEvent delivers the press at once, so the handler has run before the checks. Pixel (50,
    // 20) at 10 px a unit is user (5, 2).
    QCoreApplication::sendEvent(&s, &press);
    EXPECT_EQ(seen, Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(x, 5);
    EXPECT_DOUBLE_EQ(y, 2);
}
