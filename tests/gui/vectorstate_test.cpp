// Drawing leaves no wide vector state behind for the arithmetic after it:
// read with XGETBV(1) where the processor can tell.
#include "gui/vectorstate.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

#include "gui/drawsurface.h"
#include "gui/skyview.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>

namespace {

bool canTell() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    return __builtin_cpu_supports("avx") && __get_cpuid_count(0xD, 1, &a, &b, &c, &d) && (a & 4);
}

// Bit 2 of XINUSE: the upper halves of the YMM registers hold something.
bool upperInUse() {
    unsigned lo = 0, hi = 0;
    asm volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(1));
    return lo & 4;
}

// All ones in ymm1, the upper half included.
void useUpper() { asm volatile("vcmpps $0, %%ymm1, %%ymm1, %%ymm1" ::: "xmm1"); }

}  // namespace

TEST(VectorState, EveryDrawingStepEndsWithTheUpperHalvesClear) {
    if (!canTell()) GTEST_SKIP() << "the processor cannot report its vector state";
    // A processor may report the halves in use after they were cleared.
    useUpper();
    if (!upperInUse()) GTEST_SKIP() << "the processor does not report the halves in use";
    asm volatile("vzeroupper");
    if (upperInUse()) GTEST_SKIP() << "the processor does not report the halves cleared";
    useUpper();
    gui::ClearUpperVectorState();
    ASSERT_FALSE(upperInUse());

    gui::DrawSurface s;
    s.resize(200, 200);
    s.Scale(0, 0, 200, 200);
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    gui::PainterCanvas painter(p, 1);
    gui::SurfaceCanvas surface(s);
    const QImage picture(50, 50, QImage::Format_RGB32);
    struct Case {
        const char* step;
        std::function<void()> draw;
    };
    const Case cases[] = {
        {"Cls", [&] { s.Cls(); }},
        {"Line", [&] { s.Line(10, 10, 190, 150, Qt::red); }},
        {"Circle", [&] { s.Circle(100, 100, 60, Qt::red); }},
        {"Box", [&] { s.Box(20, 20, 180, 180, Qt::red, true); }},
        {"Print", [&] { s.Print(20, 20, QStringLiteral("M 13")); }},
        {"PaintPicture", [&] { s.PaintPicture(picture, 0, 0, 200, 200); }},
        {"painter line", [&] { painter.line(10, 10, 190, 150, Qt::red); }},
        {"painter circle", [&] { painter.circle(100, 100, 60, Qt::red); }},
        {"painter disc", [&] { painter.disc(100, 100, 60, Qt::red); }},
        {"painter text", [&] { painter.text(20, 20, QStringLiteral("M 13"), Qt::red); }},
        {"surface disc", [&] { surface.disc(100, 100, 60, Qt::red); }},
    };
    for (const Case& c : cases) {
        useUpper();
        c.draw();
        EXPECT_FALSE(upperInUse()) << c.step;
    }
}

#endif
