// One tick of MultiClock: DrawClock alone (hands, digits, texts), DrawClock
// with the repaint of what changed, and DrawClock followed by painting the
// whole control. Target: under 100 us CPU for the on-screen tick.
//   QT_QPA_PLATFORM=offscreen build-clock/bin/clockctl_bench
#include <benchmark/benchmark.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <memory>

#include "clockctl/clocktime.h"
#include "clockctl/multiclock.h"

namespace {

// Each read moves the clock on by one second, as a real tick does.
horadial::TimeSource steppingClock() {
    auto t = std::make_shared<QDateTime>(QDate(2024, 6, 21), QTime(22, 15, 30));
    return [t] {
        *t = t->addSecs(1);
        return *t;
    };
}

void BM_DrawClock(benchmark::State& state) {
    MultiClock clock;
    clock.SetEnabled(false);
    clock.SetTimeSource(steppingClock());
    clock.show();
    for (auto _ : state) clock.DrawClock();
}
BENCHMARK(BM_DrawClock)->Unit(benchmark::kMicrosecond);

void BM_TickWithPaint(benchmark::State& state) {
    MultiClock clock;
    clock.SetEnabled(false);
    clock.SetTimeSource(steppingClock());
    clock.show();
    QImage target(clock.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        clock.DrawClock();
        clock.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_TickWithPaint)->Unit(benchmark::kMicrosecond);

// The tick as it happens on screen: DrawClock, then the repaint of the changed
// areas through the window's backing store.
void BM_TickOnScreen(benchmark::State& state) {
    MultiClock clock;
    clock.SetEnabled(false);
    clock.SetTimeSource(steppingClock());
    clock.show();
    QApplication::processEvents();
    for (auto _ : state) {
        clock.DrawClock();
        QApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
}
BENCHMARK(BM_TickOnScreen)->Unit(benchmark::kMicrosecond);

void BM_SiderealOf(benchmark::State& state) {
    double serial = 45464.927430;
    for (auto _ : state) {
        benchmark::DoNotOptimize(horadial::SiderealOf(serial, 2.0, -13.4));
        serial += 1.0 / 86400.0;
    }
}
BENCHMARK(BM_SiderealOf);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
