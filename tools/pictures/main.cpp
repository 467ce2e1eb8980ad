// noxpics: renders every picture of the program from the openly licensed source data.
//   noxpics --source DIR --out PROGRAM_DIR --catalogue NOXDATA [--contact-sheet FILE]
#include "common.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    // Defaults to the offscreen platform so the tool runs without a display; a value already set
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QString source, target, sheet, catalogue;
    const QStringList args = app.arguments();
    // Options come in pairs: a lone last argument is ignored, a repeated option keeps its last
    // value, and anything unknown exits with status 2.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--source")
            source = args[i + 1];
        else if (args[i] == "--out")
            target = args[i + 1];
        else if (args[i] == "--contact-sheet")
            sheet = args[i + 1];
        else if (args[i] == "--catalogue")
            catalogue = args[i + 1];
        else {
            std::fprintf(stderr, "noxpics: unknown option %s\n", qPrintable(args[i]));
            return 2;
        }
    }
    if (source.isEmpty() || target.isEmpty() || catalogue.isEmpty()) {
        std::fprintf(stderr,
                     "usage: noxpics --source DIR --out PROGRAM_DIR --catalogue NOXDATA [--contact-sheet FILE]\n");
        return 2;
    }

    QElapsedTimer timer;
    timer.start();
    pics::Output out(source, target);
    out.setCatalogue(catalogue);
    const pics::SkyData sky = pics::loadSky(out);
    // Per-step timings are printed when NOXPICS_TIMES is set, even to an empty value.
    const bool verbose = qEnvironmentVariableIsSet("NOXPICS_TIMES");
    auto step = [&](const char* what, auto&& render) {
        QElapsedTimer t;
        t.start();
        render();
        if (verbose) std::printf("noxpics: %-12s %6.2f s\n", what, t.elapsed() / 1000.0);
    };
    // The renderers run in this fixed order, each timed by step.
    step("sky charts", [&] { pics::renderSkyCharts(out, sky); });
    step("moon", [&] { pics::renderMoon(out); });
    step("planets", [&] { pics::renderPlanets(out); });
    step("earth", [&] { pics::renderEarth(out, sky); });
    step("deep sky", [&] { pics::renderDeepSky(out); });
    step("instruments", [&] { pics::renderInstruments(out, sky); });
    // The contact sheet is built after every renderer has run; PNG quality 0 means maximum
    // compression.
    if (!sheet.isEmpty()) {
        const QImage img = pics::contactSheet(out);
        if (!img.save(sheet, "PNG", 0)) {
            std::fprintf(stderr, "noxpics: cannot write %s\n", qPrintable(sheet));
            return 1;
        }
    }
    std::printf("noxpics: %zu pictures in %.2f s\n", out.entries().size(), timer.elapsed() / 1000.0);
    return 0;
}
