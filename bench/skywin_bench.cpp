// Sky window timings, offscreen. Targets: a Galilean animation tick, a planets
// chart redraw and a world map redraw each under 5 ms, window repainted.
#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

#include "astro/nametables.h"
#include "astro/observer.h"
#include "astro/time.h"
#include "gui/session.h"
#include "skywin/frmchart.h"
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

}  // namespace
