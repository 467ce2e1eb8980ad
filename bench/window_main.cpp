// main() of the window benches: Google Benchmark in an offscreen application.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "gui/vectorstate.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    gui::ClearUpperVectorStateBeforeEvents(&app);  // as the program does
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
