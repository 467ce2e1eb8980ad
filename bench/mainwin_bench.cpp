// Main window timings and memory, offscreen. Targets: a full update under
// 5 ms, start-up to a shown window under 300 ms, resident memory after
// start-up under 80 MB.
#include <QApplication>
#include <QElapsedTimer>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>

#include "astro/state.h"
#include "astro/time.h"
#include "gui/message.h"
#include "gui/session.h"
#include "gui/vectorstate.h"
#include "mainwin/frmmain.h"

namespace {

const double kInstant = astro::DateSerial(2024, 12, 7) + astro::TimeSerial(22, 0, 0);

std::unique_ptr<mainwin::frmMain> StartWindow(gui::Session& session) {
    session.setClock([](double) { return kInstant; });
    auto w = std::make_unique<mainwin::frmMain>(session);
    if (!w->Load()) std::abort();
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get())) std::abort();
    return w;
}

double ResidentMB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ')[0].toDouble() / 1024;
    return -1;
}

// The timer's update: computations, panels, panorama and Earth map, and the
// window repainted.
void BM_TimerUpdate(benchmark::State& state) {
    gui::Session st(QStringLiteral(NOX_PROGRAM_DIR));
    auto w = StartWindow(st);
    for (auto _ : state) {
        w->RunUpdate();
        w->repaint();
    }
}
BENCHMARK(BM_TimerUpdate)->Unit(benchmark::kMillisecond);

// A selection: the update plus the field of view and the sky chart, for the
// Moon and Jupiter, and the window repainted.
void BM_SelectObject(benchmark::State& state) {
    gui::Session st(QStringLiteral(NOX_PROGRAM_DIR));
    auto w = StartWindow(st);
    const int body = int(state.range(0));
    for (auto _ : state) {
        w->SelectObject(body);
        w->repaint();
    }
}
BENCHMARK(BM_SelectObject)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

// A keystroke in the city box: the search over the whole list and the offered
// matches shown. Arg 0: "Lon" + "d" (few matches), 1: "" + "a" (many).
// One time step (an hour forward, Jupiter chosen): every panel, the chart,
// the panorama and the field, and the window repainted. Target: under 16 ms,
// so a held key repeats smoothly.
void BM_StepOneHour(benchmark::State& state) {
    gui::Session st(QStringLiteral(NOX_PROGRAM_DIR));
    auto w = StartWindow(st);
    w->SelectObject(4);
    w->StepTime(1.0 / 24);
    for (auto _ : state) {
        w->StepTime(1.0 / 24);
        w->repaint();
    }
}
BENCHMARK(BM_StepOneHour)->Unit(benchmark::kMillisecond);

void BM_CitySearchKeystroke(benchmark::State& state) {
    gui::Session st(QStringLiteral(NOX_PROGRAM_DIR));
    auto w = StartWindow(st);
    QLineEdit* edit = w->cmbLocation->lineEdit();
    const bool many = state.range(0) == 1;
    for (auto _ : state) {
        edit->setText(many ? QString() : QStringLiteral("Lon"));
        QTest::keyClick(edit, many ? 'a' : 'd');
    }
    state.counters["cities"] = w->cmbLocation->count();
}
BENCHMARK(BM_CitySearchKeystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StartupToShownWindow(benchmark::State& state) {
    for (auto _ : state) {
        gui::Session st(QStringLiteral(NOX_PROGRAM_DIR));
        auto w = StartWindow(st);
        QApplication::processEvents();
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToShownWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    gui::ClearUpperVectorStateBeforeEvents(&app);  // as the program does
    gui::SetMessageHandler([](const QString&, const QString& text, gui::MessageKind) {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    });
    {
        QElapsedTimer t;
        t.start();
        gui::Session st(QStringLiteral(NOX_PROGRAM_DIR));
        auto w = StartWindow(st);
        QApplication::processEvents();
        std::printf("first start-up to a shown window: %.1f ms, resident memory after it: %.1f MB\n",
                    t.nsecsElapsed() / 1e6, ResidentMB());
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
