// CPU time of the first use of the deep star catalogue and of star-hop routes.
// The file is in the page cache after the first run (as on a second start of
// the program); the first use maps it, checks its header and zone table and
// reads the stars of a 1-degree field to magnitude 10.5.
#include <benchmark/benchmark.h>

#include <cmath>

#include "astro/apparent.h"
#include "astro/skylookup.h"
#include "astro/starcat.h"
#include "astro/starhop.h"

namespace {

const char* const kStars = NOX_PROGRAM_DIR "/stars.dat";
const char* const kDeepSky = NOX_PROGRAM_DIR "/deepsky.txt";
constexpr double kRad = 3.14159265358979323846 / 180;

void BM_StarFileFirstUse(benchmark::State& state) {
    std::size_t found = 0;
    for (auto _ : state) {
        const astro::StarCatalogue stars(kStars);
        stars.ForEachInCone(250.42, 36.46, 1, 10.5, [&](const astro::CatalogueStar&) { ++found; });
        benchmark::DoNotOptimize(found);
    }
    state.counters["stars"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StarFileFirstUse)->Unit(benchmark::kMillisecond);

// A 10-degree field to magnitude 10.5 with places of date, as a finder chart reads it.
void BM_FinderField10Deg(benchmark::State& state) {
    const astro::StarCatalogue stars(kStars);
    stars.Open();
    const astro::ApparentFrame frame(2460568.3125);
    std::size_t found = 0;
    for (auto _ : state) {
        found = 0;
        stars.ForEachInCone(250.42, 36.46, 5, 10.5, [&](const astro::CatalogueStar& s) {
            benchmark::DoNotOptimize(frame.Of(s));
            ++found;
        });
    }
    state.counters["stars"] = static_cast<double>(found);
}
BENCHMARK(BM_FinderField10Deg)->Unit(benchmark::kMillisecond);

struct HopCase {
    const char* target;
    double jdUt, lonDeg, latDeg, finderLimit;
};
constexpr HopCase kHops[] = {
    {"M13", 2460568.3125, 11.58, 48.14, 9.5},              // Munich, the finder under that evening's sky
    {"M51", 2460415.3333, 11.58, 48.14, 9.5},
    {"Omega Centauri", 2460506.9167, 151.21, -33.87, 9.1},  // Sydney
    {"M104", 2460400.5, -70.65, -33.45, 7.5},              // Santiago, a hazier sky
};

void BM_HopRoute(benchmark::State& state) {
    static const astro::StarCatalogue stars(kStars);
    static const astro::NgcCatalogue ngc(kDeepSky);
    const HopCase& c = kHops[state.range(0)];
    const auto t = astro::LookupTarget(c.target, stars, ngc);
    if (!t) {
        state.SkipWithError("no target");
        return;
    }
    stars.HipOf(0);  // the HIP table is built once per program
    astro::HopOptions o;
    o.finderLimitMag = c.finderLimit;
    const double lst = std::fmod(280.46061837 + 360.98564736629 * (c.jdUt - 2451545.0) + c.lonDeg, 360.0) * kRad;
    std::size_t steps = 0;
    for (auto _ : state) {
        const astro::ApparentFrame frame(c.jdUt);
        const astro::HopRoute r =
            astro::PlanHop(stars, frame, frame.Of(t->object), t->name, 6, o, {lst, c.latDeg * kRad});
        steps = r.steps.size();
        benchmark::DoNotOptimize(r);
    }
    state.SetLabel(c.target);
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_HopRoute)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
