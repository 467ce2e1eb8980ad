// Moon window timings, offscreen. Targets: a calendar redraw under 20 ms, a
// Sun-Moon clock refresh under 10 ms.
#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include "astro/nametables.h"
#include "astro/observer.h"
#include "astro/time.h"
#include "gui/session.h"
#include "moonwin/frmmoondata.h"
#include "moonwin/frmsmclock.h"

namespace {

const double kInstant = astro::DateSerial(2025, 3, 10) + astro::TimeSerial(21, 0, 0);

// London in selected-date mode, the clock standing still.
void Prepare(gui::Session& s, bool calendar) {
    s.setClock([](double) { return kInstant; });
    astro::FillNameTables(s.st);
    astro::SetObserver(s.st, -0.1278, 51.5074, 0, 0);
    s.st.RealTime = false;
    s.st.CurDate = kInstant;
    s.st.MoonSimMode = calendar;
}

// A month step: 31 days of Sun and Moon, the icons, boxes and texts.
void BM_CalendarRedraw(benchmark::State& state) {
    gui::Session s(QStringLiteral(NOX_PROGRAM_DIR));
    Prepare(s, true);
    moonwin::frmMoonData w(s);
    w.show();
    auto* next = w.findChild<QPushButton*>(QStringLiteral("cmdNext"));
    auto* prev = w.findChild<QPushButton*>(QStringLiteral("cmdPrev"));
    bool forward = true;
    for (auto _ : state) {
        (forward ? next : prev)->click();  // March and April, both 31 and 30 days
        forward = !forward;
    }
}
BENCHMARK(BM_CalendarRedraw)->Unit(benchmark::kMillisecond);

// Six twilight, two Sun and two Moon searches, positions, texts and the dial's fills.
void BM_ClockRefresh(benchmark::State& state) {
    gui::Session s(QStringLiteral(NOX_PROGRAM_DIR));
    Prepare(s, false);
    moonwin::frmSMClock w(s);
    w.show();
    for (auto _ : state) w.Refresh();
}
BENCHMARK(BM_ClockRefresh)->Unit(benchmark::kMillisecond);

}  // namespace
