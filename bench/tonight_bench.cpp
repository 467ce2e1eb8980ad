// The night planner: a whole night's table (Sun and Moon events, every target
// with its window and note) and 30 nights, as `noxsky tonight` and the
// "Tonight" window compute them; the targets are 8 bodies, the deep-sky list
// (Messier, the NGC and IC showpieces of both skies, double stars) and the
// catalogue's stars of magnitude 1.5 or brighter.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "astro/nametables.h"
#include "astro/observer.h"
#include "astro/time.h"
#include "astro/tonight.h"

namespace {

const std::vector<astro::BrightStar>& Stars() {
    static const std::vector<astro::BrightStar> stars = [] {
        std::ifstream in(std::string(NOX_PROGRAM_DIR) + "/noxdata.dat", std::ios::binary);
        const std::vector<std::uint8_t> cat{std::istreambuf_iterator<char>(in), {}};
        return astro::BrightStars(cat, astro::kBrightLimit);
    }();
    return stars;
}

const astro::State& Rome() {
    static const astro::State s = [] {
        astro::State st;
        astro::SetObserver(st, 12.51133, 41.89193, 1, 1);
        astro::FillNameTables(st);
        return st;
    }();
    return s;
}

// Arg 0: 21 June 2024 (short night, Full Moon); 1: 8 April 2024 (long, moonless).
double Date(int which) { return which == 0 ? astro::DateSerial(2024, 6, 21) : astro::DateSerial(2024, 4, 8); }

void Tonight_OneNight(benchmark::State& state) {
    astro::PlanOptions o;
    o.stars = Stars();
    const double date = Date(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(astro::PlanNight(Rome(), date, o));
}
BENCHMARK(Tonight_OneNight)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void Tonight_ThirtyNights(benchmark::State& state) {
    astro::PlanOptions o;
    o.stars = Stars();
    const double date = Date(int(state.range(0)));
    for (auto _ : state)
        for (int d = 0; d < 30; ++d) benchmark::DoNotOptimize(astro::PlanNight(Rome(), date + d, o));
}
BENCHMARK(Tonight_ThirtyNights)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The twilights and Moon events alone, as the calendar export makes them for 30 days.
void Tonight_ThirtyTwilights(benchmark::State& state) {
    astro::PlanOptions o;
    o.targets = false;
    for (auto _ : state)
        for (int d = 0; d < 30; ++d) benchmark::DoNotOptimize(astro::PlanNight(Rome(), Date(0) + d, o));
}
BENCHMARK(Tonight_ThirtyTwilights)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
