// The core beside libnova on the same work: positions of the Sun and the Moon
// on 10,000 instants, and a year of daily rise/set searches. Prints Google
// Benchmark's table, then each pair with its ratio, and the computations of
// one main-window update.
#include <libnova/libnova.h>

#include <cstdio>
#include <map>
#include <string>

#include "astro/observer.h"
#include "astro/planets.h"
#include "bench/bench_common.h"

namespace {

using bench::Instants;
using bench::kInstants;
using bench::Observer;
using bench::SerialOf;

// A year of daily searches starting at kYearStart; PrintSummary also divides the rise/set times by
// this count to get a per-day figure.
constexpr int kDays = 365;

// Munich as in bench::Observer, but in degrees with the same signs, because libnova's observer
// takes degrees where the core's State takes radians.
ln_lnlat_posn LnObserver() {
    ln_lnlat_posn o;
    o.lat = 48.137;
    o.lng = 11.575;
    return o;
}

// CalcJD goes through SerialOf, so the core works on the same Julian Date that libnova receives.
// Each benchmark iteration covers all 10,000 instants, which is why the summary divides by
// kInstants.
void Core_SunPosition(benchmark::State& state) {
    astro::State s = Observer();
    for (auto _ : state) {
        for (double jd : Instants()) {
            astro::CalcJD(s, SerialOf(s, jd));
            astro::SunPosition(s);
            // Reading s.RA after each instant keeps the position work from being dropped as
            // unused.
            benchmark::DoNotOptimize(s.RA);
        }
    }
}

// libnova takes the Julian Date directly, so this loop has no counterpart to the core's CalcJD
// step.
void Libnova_SunPosition(benchmark::State& state) {
    ln_equ_posn equ;
    for (auto _ : state) {
        for (double jd : Instants()) {
            ln_get_solar_equ_coords(jd, &equ);
            benchmark::DoNotOptimize(equ.ra);
        }
    }
}

void Core_MoonPosition(benchmark::State& state) {
    astro::State s = Observer();
    for (auto _ : state) {
        for (double jd : Instants()) {
            astro::CalcJD(s, SerialOf(s, jd));
            astro::MoonPosition(s);
            benchmark::DoNotOptimize(s.RA);
        }
    }
}

void Libnova_MoonPosition(benchmark::State& state) {
    ln_equ_posn equ;
    for (auto _ : state) {
        for (double jd : Instants()) {
            ln_get_lunar_equ_coords(jd, &equ);
            benchmark::DoNotOptimize(equ.ra);
        }
    }
}

// The Sun and then the Moon on one instant set by a single CalcJD, as the core's callers order
// them.
void Core_SunAndMoon(benchmark::State& state) {
    astro::State s = Observer();
    for (auto _ : state) {
        for (double jd : Instants()) {
            astro::CalcJD(s, SerialOf(s, jd));
            astro::SunPosition(s);
            astro::MoonPosition(s);
            benchmark::DoNotOptimize(s.RA);
        }
    }
}

void Libnova_SunAndMoon(benchmark::State& state) {
    ln_equ_posn sun, moon;
    for (auto _ : state) {
        for (double jd : Instants()) {
            ln_get_solar_equ_coords(jd, &sun);
            ln_get_lunar_equ_coords(jd, &moon);
            benchmark::DoNotOptimize(moon.ra);
        }
    }
}

// The date serial of the year's first day. Adding kJDOfSerialZero turns kYearStart + d into the
// Julian Date handed to libnova.
const double kYearStart = astro::DateSerial(2025, 1, 1);

// Two core searches per day (the -1 and 1 calls, rise and set in the summary's words) against one
// libnova call. The per-day ratio therefore compares two calls with one.
void Core_SunRiseSet(benchmark::State& state) {
    astro::State s = Observer();
    for (auto _ : state) {
        for (int d = 0; d < kDays; ++d) {
            s.CurDate = kYearStart + d;
            benchmark::DoNotOptimize(astro::SunRiseSet(s, -1, 1));
            benchmark::DoNotOptimize(astro::SunRiseSet(s, 1, 1));
        }
    }
}

// One ln_get_solar_rst fills rise, set and transit in rst. Only rise is read, but the whole search
// has already run.
void Libnova_SunRiseSet(benchmark::State& state) {
    ln_lnlat_posn o = LnObserver();
    ln_rst_time rst;
    for (auto _ : state) {
        for (int d = 0; d < kDays; ++d) {
            ln_get_solar_rst(kYearStart + d + astro::kJDOfSerialZero, &o, &rst);
            benchmark::DoNotOptimize(rst.rise);
        }
    }
}

// Same shape as Core_SunRiseSet: two Moon searches per day, with CurDate stepped one day at a
// time.
void Core_MoonRiseSet(benchmark::State& state) {
    astro::State s = Observer();
    for (auto _ : state) {
        for (int d = 0; d < kDays; ++d) {
            s.CurDate = kYearStart + d;
            benchmark::DoNotOptimize(astro::MoonRiseSet(s, -1));
            benchmark::DoNotOptimize(astro::MoonRiseSet(s, 1));
        }
    }
}

void Libnova_MoonRiseSet(benchmark::State& state) {
    ln_lnlat_posn o = LnObserver();
    ln_rst_time rst;
    for (auto _ : state) {
        for (int d = 0; d < kDays; ++d) {
            ln_get_lunar_rst(kYearStart + d + astro::kJDOfSerialZero, &o, &rst);
            benchmark::DoNotOptimize(rst.rise);
        }
    }
}

// The computations of one main-window update with Jupiter shown: the day's
// Sun and Moon events (kept for the day), the instant, Sun, Moon, the planet and its rise/transit/set, and
// the clock texts.
void Core_MainWindowUpdate(benchmark::State& state) {
    astro::State s = Observer();
    // 0.9 of a day is 21:36 local time on 14 March 2025.
    const double instant = astro::DateSerial(2025, 3, 14) + 0.9;
    // CurDate is set once, outside the loop, so every iteration after the first gets the day's
    // events kept in the state and skips the searches.
    s.CurDate = instant;
    for (auto _ : state) {
        // The day's events as the window's update asks for them each second:
        // searched on the first update of a day, kept in the state after.
        const astro::DayEvents day = astro::ComputeDayEvents(s);
        std::string line =
            astro::FormatClock(day.SunRise) + astro::FormatClock(day.SunTransit) + astro::FormatClock(day.SunSet);
        std::string rise = day.MoonRiseText;
        std::string set = day.MoonSetText;
        std::string transit = astro::FormatClock(day.MoonTransit);
        // CalcJD must come first, because SunPosition, MoonPosition and BodyPosition all work from
        // the instant it sets.
        astro::CalcJD(s, instant);
        astro::SunPosition(s);
        astro::MoonPosition(s);
        astro::BodyPosition(s, 4);
        // RiseTransitSet reads s.RA and s.Dec as BodyPosition(s, 4) just left them, so it has to
        // follow that call.
        astro::RiseTransitSet(s, s.RA, s.Dec, 0, s.ObsElev);
        line += astro::FormatClock(s.RiseTime) + astro::FormatClock(s.SetTime) + astro::FormatClock(s.TransitTime);
        benchmark::DoNotOptimize(line);
        benchmark::DoNotOptimize(rise);
        benchmark::DoNotOptimize(set);
        benchmark::DoNotOptimize(transit);
    }
}

// The first update of a day: the day's searches themselves.
void Core_DayEventsSearch(benchmark::State& state) {
    astro::State s = Observer();
    // CurDate moves on by one day each iteration, so every ComputeDayEvents call meets a new day
    // and runs its searches rather than returning kept events.
    double day = astro::DateSerial(2025, 3, 14) + 0.9;
    for (auto _ : state) {
        s.CurDate = day;
        benchmark::DoNotOptimize(astro::ComputeDayEvents(s));
        day += 1;
    }
}

// The Core_/Libnova_ name prefixes are what PrintSummary looks up. The unit setting affects only
// the printed table, since Collector stores microseconds in any case.
BENCHMARK(Core_SunPosition)->Unit(benchmark::kMicrosecond);
BENCHMARK(Libnova_SunPosition)->Unit(benchmark::kMicrosecond);
BENCHMARK(Core_MoonPosition)->Unit(benchmark::kMicrosecond);
BENCHMARK(Libnova_MoonPosition)->Unit(benchmark::kMicrosecond);
BENCHMARK(Core_SunAndMoon)->Unit(benchmark::kMicrosecond);
BENCHMARK(Libnova_SunAndMoon)->Unit(benchmark::kMicrosecond);
BENCHMARK(Core_SunRiseSet)->Unit(benchmark::kMicrosecond);
BENCHMARK(Libnova_SunRiseSet)->Unit(benchmark::kMicrosecond);
BENCHMARK(Core_MoonRiseSet)->Unit(benchmark::kMicrosecond);
BENCHMARK(Libnova_MoonRiseSet)->Unit(benchmark::kMicrosecond);
BENCHMARK(Core_MainWindowUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(Core_DayEventsSearch)->Unit(benchmark::kMicrosecond);

void PrintSummary(const std::map<std::string, double>& us) {
    struct Pair {
        const char* work;
        const char* name;
        int count;
        const char* per;
    };
    const Pair pairs[] = {
        {"Sun position (CalcJD + SunPosition)", "SunPosition", kInstants, "instant"},
        {"Moon position (CalcJD + MoonPosition)", "MoonPosition", kInstants, "instant"},
        {"CalcJD + SunPosition + MoonPosition", "SunAndMoon", kInstants, "instant"},
        {"Sun rise and set, a year of days", "SunRiseSet", kDays, "day"},
        {"Moon rise and set, a year of days", "MoonRiseSet", kDays, "day"},
    };
    // Five rows of the table, each with the core's and libnova's CPU time per unit of work and
    // their ratio.
    std::printf("\nCPU time per unit of work\n%-40s %18s %18s %9s\n", "work", "core", "libnova", "speed-up");
    for (const Pair& p : pairs) {
        const auto core = us.find(std::string("Core_") + p.name);
        const auto nova = us.find(std::string("Libnova_") + p.name);
        // A pair is skipped if either run is absent, for example when a --benchmark_filter left it
        // out or the run reported an error.
        if (core == us.end() || nova == us.end()) continue;
        // Microseconds times 1000, divided by the work count, gives nanoseconds per unit. For
        // example, 2000 us over 10,000 instants is 200 ns per instant.
        const double c = core->second * 1000 / p.count, n = nova->second * 1000 / p.count;
        // The speed-up is libnova's time over the core's, so a value above 1.0x means the core is
        // faster.
        std::printf("%-40s %9.0f ns/%-7s %9.0f ns/%-7s %8.1fx\n", p.work, c, p.per, n, p.per, n / c);
    }
    // Core_MainWindowUpdate has no libnova counterpart, so its time is printed on its own, per
    // update.
    if (const auto u = us.find("Core_MainWindowUpdate"); u != us.end())
        std::printf("\none main-window update (searches, Sun, Moon, Jupiter, RiseTransitSet): %.1f us CPU\n",
                    u->second);
}

}  // namespace

// bench::Main runs the registered benchmarks through Collector, then hands the stored times to
// PrintSummary.
int main(int argc, char** argv) { return bench::Main(argc, argv, PrintSummary); }
