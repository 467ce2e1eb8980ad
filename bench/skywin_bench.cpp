// Sky window timings, offscreen. Targets: a Galilean animation tick, a planets
// chart redraw and a world map redraw each under 5 ms, window repainted; the
// finder chart's redraw of a 10 degree field with its stars under 8 ms, and
// opening the finder adding under 25 MB of private memory.
#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>
#include <QFile>
#include <memory>

#include "astro/nametables.h"
#include "astro/observer.h"
#include "astro/time.h"
#include "gui/session.h"
#include "skywin/frmchart.h"
#include "skywin/frmfinder.h"
#include "skywin/frmgalilean.h"
#include "skywin/frmworld.h"

namespace {

const double kInstant = astro::DateSerial(2024, 12, 7) + astro::TimeSerial(22, 0, 0);

// Munich, zone +1, selected-date mode.
std::unique_ptr<gui::Session> MakeSession() {
    auto s = std::make_unique<gui::Session>(QStringLiteral(NOX_PROGRAM_DIR));
    s->setClock([](double) { return kInstant; });
    astro::SetObserver(s->st, 11.575, 48.137, 1, 0);
    astro::FillNameTables(s->st);
    s->st.RealTime = false;
    s->st.CurDate = kInstant;
    return s;
}

template <class W>
std::unique_ptr<W> Shown(gui::Session& s) {
    auto w = std::make_unique<W>(s);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get())) std::abort();
    return w;
}

// A tick of a 1-hour step: instant, Sun, Jupiter and moons, the drawing and the face.
void BM_GalileanTick(benchmark::State& state) {
    auto s = MakeSession();
    auto w = Shown<skywin::frmGalilean>(*s);
    s->st.GalStep = 1.0f / 24;
    for (auto _ : state) {
        w->Tick();
        w->repaint();
    }
}
BENCHMARK(BM_GalileanTick)->Unit(benchmark::kMillisecond);

void BM_PlanetsChartRedraw(benchmark::State& state) {
    auto s = MakeSession();
    auto w = Shown<skywin::frmChart>(*s);
    for (auto _ : state) {
        w->DrawPlanetsChart();
        w->repaint();
    }
}
BENCHMARK(BM_PlanetsChartRedraw)->Unit(benchmark::kMillisecond);

// Arg 1: with the coordinate grid.
void BM_WorldMapRedraw(benchmark::State& state) {
    auto s = MakeSession();
    auto w = Shown<skywin::frmWorld>(*s);
    w->WorldGrid = state.range(0) == 1;
    for (auto _ : state) {
        w->DrawWorldMap();
        w->repaint();
    }
}
BENCHMARK(BM_WorldMapRedraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The finder on M13 in a 10 degree field, its stars to the night's limit
// (counter "stars": how many the chart holds).
void BM_FinderRedraw(benchmark::State& state) {
    auto s = MakeSession();
    auto w = Shown<skywin::frmFinder>(*s);
    if (!w->ShowTargetAt(QStringLiteral("M13"), astro::DateSerial(2024, 9, 14) + astro::TimeSerial(21, 30, 0)))
        std::abort();
    w->SetFieldDeg(10);
    for (auto _ : state) {
        w->DrawChart();
        w->repaint();
    }
    state.counters["limit"] = w->StarLimit();
    state.counters["stars"] = double(w->DrawnStars());
}
BENCHMARK(BM_FinderRedraw)->Unit(benchmark::kMillisecond);

// The same after a pan that leaves the stars asked for: a new query each time.
void BM_FinderPan(benchmark::State& state) {
    auto s = MakeSession();
    auto w = Shown<skywin::frmFinder>(*s);
    if (!w->ShowTargetAt(QStringLiteral("M13"), astro::DateSerial(2024, 9, 14) + astro::TimeSerial(21, 30, 0)))
        std::abort();
    w->SetFieldDeg(10);
    double step = 1;
    for (auto _ : state) {
        w->Pan(step, 0);
        w->repaint();
        step = -step;
    }
}
BENCHMARK(BM_FinderPan)->Unit(benchmark::kMillisecond);

// Private memory of the process (kB): Private_Clean + Private_Dirty.
double PrivateKb() {
    QFile f(QStringLiteral("/proc/self/smaps_rollup"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    double kb = 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("Private_Clean:") || line.startsWith("Private_Dirty:"))
            kb += line.simplified().split(' ').value(1).toDouble();
    return kb;
}

// Opening the finder with its first chart, once: the private memory it adds.
void BM_FinderOpenMemory(benchmark::State& state) {
    auto s = MakeSession();
    double added = 0;
    for (auto _ : state) {
        const double before = PrivateKb();
        auto w = Shown<skywin::frmFinder>(*s);
        added = PrivateKb() - before;
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
    state.counters["addedMB"] = added / 1024;
}
BENCHMARK(BM_FinderOpenMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
