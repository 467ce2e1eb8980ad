// Start-up reading of the program's data files; target: under 20 ms together.
#include <benchmark/benchmark.h>

#include <memory>

#include "astro/catalogue.h"
#include "astro/citylist.h"

namespace {

// NOX_PROGRAM_DIR must be a string literal known at build time; it is joined with the file name
// here.
const std::string kCityList = NOX_PROGRAM_DIR "/citylist.txt";
const std::string kCatalogue = NOX_PROGRAM_DIR "/noxdata.dat";

// The State lives across iterations, so each StoreCityData writes its list into the same State
// again.
void CityList(benchmark::State& state) {
    auto st = std::make_unique<astro::State>();
    for (auto _ : state) {
        const astro::CityList list = astro::ReadCityList(kCityList);
        // SkipWithError does not leave the loop body: StoreCityData still runs in this pass, and
        // the run ends at the loop's next check.
        if (!list.ok()) state.SkipWithError(list.error.c_str());
        astro::StoreCityData(*st, list);
        benchmark::DoNotOptimize(st->CityData.data());
    }
}
BENCHMARK(CityList)->Unit(benchmark::kMillisecond);

void StarIndex(benchmark::State& state) {
    auto st = std::make_unique<astro::State>();
    for (auto _ : state) {
        const astro::StarIndexCounts n = astro::LoadStarIndex(*st, kCatalogue);
        // The load counts as complete only if exactly kCatalogueStars stars were indexed.
        if (n.indexed != astro::kCatalogueStars) state.SkipWithError("catalogue incomplete");
        benchmark::DoNotOptimize(st->StarGrid.data());
    }
}
BENCHMARK(StarIndex)->Unit(benchmark::kMillisecond);

// Everything start-up reads, into a fresh state as the program does it.
void StartupReading(benchmark::State& state) {
    for (auto _ : state) {
        // A new State on each pass puts its allocation inside the timed start-up, as a fresh
        // program start would have it.
        auto st = std::make_unique<astro::State>();
        const astro::CityList list = astro::ReadCityList(kCityList);
        astro::StoreCityData(*st, list);
        const astro::StarIndexCounts n = astro::LoadStarIndex(*st, kCatalogue);
        if (!list.ok() || n.indexed != astro::kCatalogueStars) state.SkipWithError("data files incomplete");
        benchmark::DoNotOptimize(st.get());
    }
}
BENCHMARK(StartupReading)->Unit(benchmark::kMillisecond);

}  // namespace

// Uses the library's own main, so this bench prints only the table and no summary.
BENCHMARK_MAIN();
