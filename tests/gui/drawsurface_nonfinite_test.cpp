// Drawing calls with NaN or infinite input draw nothing and are counted;
// printed texts reach a watcher.
#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

#include "gui/drawsurface.h"

using gui::DrawSurface;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The scale runs x from 0 to 20 left to right and y from 10 at the top to 0 at the bottom, so user
// (10, 5) is pixel (50, 25). The solid red fill and the all-green picture make any drawn fill or
// pasted picture show up in the image.
struct NonFinite : ::testing::Test {
    DrawSurface s;
    QImage picture{8, 8, QImage::Format_RGB32};
    void SetUp() override {
        s.resize(100, 50);
        s.Scale(0, 10, 20, 0);  // 5 px per unit across, 5 px per unit down
        s.SetFillStyle(DrawSurface::Fill::Solid);
        s.SetFillColor(Qt::red);
        picture.fill(Qt::green);
    }
};

}  // namespace

// Each case must raise the shared counter by exactly one, leave the image equal to the blank one
// and leave the current position at (3, 4).
TEST_F(NonFinite, EveryDrawingCallWithNaNOrInfinityDrawsNothingAndIsCounted) {
    struct Case {
        const char* what;
        std::function<void(DrawSurface&)> call;
    };
    const Case cases[] = {
        {"Line x1 NaN", [](DrawSurface& d) { d.Line(kNaN, 1, 5, 5, Qt::white); }},
        {"Line y2 -inf", [](DrawSurface& d) { d.Line(1, 1, 5, -kInf, Qt::white); }},
        {"LineTo NaN", [](DrawSurface& d) { d.LineTo(kNaN, 5, Qt::white); }},
        {"Circle centre inf", [](DrawSurface& d) { d.Circle(kInf, 5, 2, Qt::white); }},
        {"Circle radius NaN", [](DrawSurface& d) { d.Circle(10, 5, kNaN, Qt::white); }},
        {"Circle radius inf", [](DrawSurface& d) { d.Circle(10, 5, kInf, Qt::white); }},
        {"Box corner NaN", [](DrawSurface& d) { d.Box(1, 1, kNaN, 5, Qt::white, true); }},
        {"PSet NaN", [](DrawSurface& d) { d.PSet(kNaN, kNaN, Qt::white); }},
        {"Print inf", [](DrawSurface& d) { d.Print(kInf, 5, QStringLiteral("X")); }},
        {"Print at NaN current",
         [](DrawSurface& d) {
             // These two calls together must add exactly one to the counter. The position check
             // below skips this case, because SetCurrent has already moved the position.
             d.SetCurrent(kNaN, 5);
             d.Print(QStringLiteral("X"));
         }},
        {"PaintPicture width NaN", [this](DrawSurface& d) { d.PaintPicture(picture, 1, 9, kNaN, 4); }},
        {"PaintPicture height inf", [this](DrawSurface& d) { d.PaintPicture(picture, 1, 9, 4, kInf); }},
        {"FloodFill NaN", [](DrawSurface& d) { EXPECT_FALSE(d.FloodFill(kNaN, 5, Qt::white)); }},
    };
    // The blank image is taken once, before the loop, because no case may draw.
    const QImage blank = s.Image();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.SetCurrent(3, 4);
        // NonFiniteCalls is static and shared by every surface, so only the change across one call
        // is checked.
        const long before = DrawSurface::NonFiniteCalls();
        c.call(s);
        EXPECT_EQ(DrawSurface::NonFiniteCalls(), before + 1);
        EXPECT_EQ(s.Image(), blank);
        if (std::string(c.what) != "Print at NaN current") {
            EXPECT_EQ(s.CurrentX(), 3);
            EXPECT_EQ(s.CurrentY(), 4);
        }
    }
}

// The circle is drawn after the line along y = 5, so its red fill must cover the white line at
// pixel (50, 25). The picture rectangle covers pixels 80..90 across and 5..15 down, and the point
// (15, 2) is pixel (75, 40).
TEST_F(NonFinite, FiniteCallsAreNotCountedAndStillDraw) {
    const long before = DrawSurface::NonFiniteCalls();
    s.Line(0, 5, 20, 5, Qt::white);
    s.Circle(10, 5, 1, Qt::white);
    s.Box(1, 9, 2, 8, Qt::white, true);
    s.PSet(15, 2, Qt::white);
    s.Print(1, 3, QStringLiteral("X"));
    s.PaintPicture(picture, 16, 9, 2, -2);
    EXPECT_TRUE(s.FloodFill(18, 0.5, Qt::white));
    EXPECT_EQ(DrawSurface::NonFiniteCalls(), before);
    EXPECT_EQ(s.Image().pixelColor(50, 25), QColor(Qt::red));    // inside the filled circle
    EXPECT_EQ(s.Image().pixelColor(85, 10), QColor(Qt::green));  // the picture at (16..18, 9..7)
    EXPECT_EQ(s.Image().pixelColor(75, 40), QColor(Qt::white));  // the point (15, 2)
}

TEST_F(NonFinite, ScaleWithNaNKeepsTheMappingAndADegenerateScaleDrawsNothing) {
    const long before = DrawSurface::NonFiniteCalls();
    s.Scale(0, kNaN, 20, 0);
    EXPECT_EQ(DrawSurface::NonFiniteCalls(), before + 1);
    // A refused Scale keeps the old mapping, so (20, 0) still lands on the bottom-right corner.
    EXPECT_EQ(s.ToPixel(20, 0), QPointF(100, 50));

    // A zero-wide scale maps every x to infinity or NaN: the drawing is refused.
    s.Scale(5, 10, 5, 0);
    const QImage blank = s.Image();
    s.Line(5, 0, 5, 10, Qt::white);
    s.Circle(5, 5, 1, Qt::white);
    // The zero-wide Scale itself is not counted: the three are the NaN Scale, the Line and the
    // Circle.
    EXPECT_EQ(DrawSurface::NonFiniteCalls(), before + 3);
    EXPECT_EQ(s.Image(), blank);
}

TEST_F(NonFinite, AFarFinitePointIsOutsideNotAnOverflow) {
    const long before = DrawSurface::NonFiniteCalls();
    const QImage blank = s.Image();
    // 1e300 units at 5 px a unit is about 5e302 px. That is finite, so it is not counted, but it
    // is far off the surface, so nothing is drawn and FloodFill returns false.
    s.PSet(1e300, -1e300, Qt::white);
    EXPECT_FALSE(s.FloodFill(-1e300, 1e300, Qt::white));
    EXPECT_EQ(s.Image(), blank);
    EXPECT_EQ(DrawSurface::NonFiniteCalls(), before);
}

TEST_F(NonFinite, APrintWatcherSeesEveryTextThatIsPrinted) {
    // seen is static so that the lambda can reach it without a capture.
    static QStringList seen;
    seen.clear();
    DrawSurface::WatchPrints([](const DrawSurface&, const QString& text) { seen << text; });
    s.Print(1, 9, QStringLiteral("-0.0"));
    s.Print(kNaN, 9, QStringLiteral("not drawn"));
    // The watcher is set through a static call, not on s, so it is cleared here. Only the first
    // text is expected: the NaN print is refused before it reaches the watcher, and the last print
    // comes after unwatching.
    DrawSurface::WatchPrints(nullptr);
    s.Print(1, 5, QStringLiteral("unwatched"));
    EXPECT_EQ(seen, QStringList{QStringLiteral("-0.0")});
}
