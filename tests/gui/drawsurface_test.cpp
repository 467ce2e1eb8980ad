#include "gui/drawsurface.h"

#include <QPainter>
#include <gtest/gtest.h>

using gui::DrawSurface;

namespace {

QColor at(const DrawSurface& s, int x, int y) { return s.image().pixelColor(x, y); }

struct Panorama : ::testing::Test {
    DrawSurface s;
    void SetUp() override {
        s.resize(651, 180);
        s.Scale(45, 90, 315, 0);
    }
};

}  // namespace

TEST_F(Panorama, UserCoordinatesMapBothWays) {
    struct Case { double x, y, px, py; };
    for (auto c : {Case{45, 90, 0, 0}, Case{315, 0, 651, 180}, Case{180, 30, 325.5, 120}}) {
        const QPointF p = s.toPixel(c.x, c.y);
        EXPECT_NEAR(p.x(), c.px, 1e-9);
        EXPECT_NEAR(p.y(), c.py, 1e-9);
        const QPointF u = s.toUser(p);
        EXPECT_NEAR(u.x(), c.x, 1e-9);
        EXPECT_NEAR(u.y(), c.y, 1e-9);
    }
}

TEST_F(Panorama, CircleRadiusIsInXUnitsAndFillFollowsStyle) {
    // 651 px / 270 degrees: a radius of 10 degrees is 24.1 px on both axes,
    // although the y axis has 2 px per degree.
    s.setFillStyle(DrawSurface::FillStyle::Solid);
    s.setFillColor(Qt::yellow);
    s.Circle(180, 45, 10, Qt::yellow);
    const QPointF c = s.toPixel(180, 45);
    EXPECT_EQ(at(s, int(c.x()), int(c.y())), QColor(Qt::yellow));
    EXPECT_EQ(at(s, int(c.x()), int(c.y()) - 22), QColor(Qt::yellow));
    EXPECT_EQ(at(s, int(c.x()), int(c.y()) - 27), QColor(Qt::black));

    s.Cls();
    s.setFillStyle(DrawSurface::FillStyle::Transparent);
    s.Circle(180, 45, 10, Qt::white);
    EXPECT_EQ(at(s, int(c.x()), int(c.y())), QColor(Qt::black));
    EXPECT_EQ(at(s, int(c.x() + 24.1), int(c.y())), QColor(Qt::white));
}

TEST_F(Panorama, ClsClearsTheDrawingButKeepsThePicture) {
    QImage pic(651, 180, QImage::Format_RGB32);
    pic.fill(QColor(0, 0, 128));
    s.setPicture(pic);
    s.Line(90, 0, 90, 90, Qt::green);
    s.PSet(270, 45, Qt::red);
    s.Box(100, 80, 120, 60, Qt::white, true);
    const QPointF l = s.toPixel(90, 45), p = s.toPixel(270, 45), b = s.toPixel(110, 70);
    EXPECT_EQ(at(s, int(l.x()), int(l.y())), QColor(Qt::green));
    EXPECT_EQ(at(s, int(p.x()), int(p.y())), QColor(Qt::red));
    EXPECT_EQ(at(s, int(b.x()), int(b.y())), QColor(Qt::white));
    s.Cls();
    for (QPointF q : {l, p, b}) EXPECT_EQ(at(s, int(q.x()), int(q.y())), QColor(0, 0, 128));
}

TEST_F(Panorama, PrintPutsTheTextBelowAndRightOfItsPosition) {
    s.setForeColor(Qt::white);
    s.Print(180, 90, QStringLiteral("SSSS"));
    const QImage img = s.image();
    const int x0 = int(s.toPixel(180, 90).x());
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
    s.Scale(0, 0, 5400, 5400);
    QImage pic(2, 2, QImage::Format_RGB32);
    pic.setPixelColor(0, 0, Qt::red);
    pic.setPixelColor(1, 0, Qt::green);
    pic.setPixelColor(0, 1, Qt::blue);
    pic.setPixelColor(1, 1, Qt::white);
    s.PaintPicture(pic, 1350, 1350, 2700, 2700);  // pixels 50..150
    const QImage img = s.image();
    EXPECT_EQ(img.pixelColor(60, 60).red(), 255);
    EXPECT_EQ(img.pixelColor(140, 60).green(), 255);
    EXPECT_EQ(img.pixelColor(60, 140).blue(), 255);
    EXPECT_EQ(img.pixelColor(40, 40), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(160, 160), QColor(Qt::black));
}

TEST(DrawSurface, FloodFillStopsOnlyAtTheBorderColour) {
    DrawSurface s;
    s.resize(100, 100);
    s.Circle(50, 50, 30, Qt::red);    // border
    s.Line(30, 50, 70, 50, Qt::blue);  // not a border: the fill runs over it
    s.setFillColor(Qt::yellow);
    EXPECT_TRUE(s.FloodFill(50, 40, Qt::red));
    QImage img = s.image();
    EXPECT_EQ(img.pixelColor(50, 40), QColor(Qt::yellow));
    EXPECT_EQ(img.pixelColor(50, 60), QColor(Qt::yellow));  // across the blue line
    EXPECT_EQ(img.pixelColor(50, 50), QColor(Qt::yellow));
    EXPECT_EQ(img.pixelColor(5, 5), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(50, 20), QColor(Qt::red));

    // Starting on the border colour, or outside the surface, fills nothing.
    s.setFillColor(Qt::green);
    EXPECT_FALSE(s.FloodFill(50, 20, Qt::red));
    EXPECT_FALSE(s.FloodFill(150, 50, Qt::red));
    EXPECT_EQ(s.image().pixelColor(5, 5), QColor(Qt::black));
}

TEST(DrawSurface, MissingPictureLeavesAnEmptySurfaceWithANote) {
    DrawSurface s;
    s.resize(120, 60);
    EXPECT_FALSE(s.LoadPicture(QStringLiteral("/nonexistent/images/day.jpg")));
    EXPECT_TRUE(s.picture().isNull());
    EXPECT_TRUE(s.missingNote().contains(QStringLiteral("day.jpg")));
    s.Circle(10, 10, 3, Qt::white);  // drawing still works
    EXPECT_EQ(s.image().size(), QSize(120, 60));
}
