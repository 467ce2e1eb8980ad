// The nine bodies of the core beside libnova's planetary and lunar theories on
// the same 10,000 instants, each planet on its own, and the Galilean moons.
// Prints Google Benchmark's table, then the CPU time per instant of each pair
// with its ratio.
#include <libnova/libnova.h>

#include <cstdio>
#include <map>
#include <string>

#include "bench/bench_common.h"

namespace {

using bench::Instants;
using bench::kInstants;
using bench::Observer;
using bench::SerialOf;

void LibnovaPlanet(int body, double jd, ln_equ_posn* equ) {
    switch (body) {
    case 1: ln_get_mercury_equ_coords(jd, equ); break;
    case 2: ln_get_venus_equ_coords(jd, equ); break;
    case 3: ln_get_mars_equ_coords(jd, equ); break;
    case 4: ln_get_jupiter_equ_coords(jd, equ); break;
    case 5: ln_get_saturn_equ_coords(jd, equ); break;
    case 6: ln_get_uranus_equ_coords(jd, equ); break;
    case 7: ln_get_neptune_equ_coords(jd, equ); break;
    }
}

// Sun, Moon and Mercury to Neptune for each instant, as a window that shows
// them all computes them.
void Core_NineBodies(benchmark::State& state) {
    astro::State s = Observer();
    for (auto _ : state) {
        for (double jd : Instants()) {
            astro::CalcJD(s, SerialOf(s, jd));
            astro::SunPosition(s);
            for (std::int16_t body = 0; body <= 7; ++body) {
                astro::BodyPosition(s, body);
                benchmark::DoNotOptimize(s.RA);
            }
        }
    }
}

void Libnova_NineBodies(benchmark::State& state) {
    ln_equ_posn equ;
    for (auto _ : state) {
        for (double jd : Instants()) {
            ln_get_solar_equ_coords(jd, &equ);
            ln_get_lunar_equ_coords(jd, &equ);
            for (int body = 1; body <= 7; ++body) {
                LibnovaPlanet(body, jd, &equ);
                benchmark::DoNotOptimize(equ.ra);
            }
        }
    }
}

// One planet per instant; the core's instant and Sun are set once per instant
// as its callers do.
void Core_Planet(benchmark::State& state) {
    const auto body = static_cast<std::int16_t>(state.range(0));
    astro::State s = Observer();
    for (auto _ : state) {
        for (double jd : Instants()) {
            astro::CalcJD(s, SerialOf(s, jd));
            astro::SunPosition(s);
            astro::BodyPosition(s, body);
            benchmark::DoNotOptimize(s.RA);
        }
    }
}

void Libnova_Planet(benchmark::State& state) {
    const int body = static_cast<int>(state.range(0));
    ln_equ_posn equ;
    for (auto _ : state) {
        for (double jd : Instants()) {
            LibnovaPlanet(body, jd, &equ);
            benchmark::DoNotOptimize(equ.ra);
        }
    }
}

void Core_GalileanMoons(benchmark::State& state) {
    astro::State s = Observer();
    for (auto _ : state) {
        for (double jd : Instants()) {
            astro::CalcJD(s, SerialOf(s, jd));
            astro::SunPosition(s);
            astro::GalileanMoons(s);
            benchmark::DoNotOptimize(s.SatX[4]);
        }
    }
}

BENCHMARK(Core_NineBodies)->Unit(benchmark::kMillisecond);
BENCHMARK(Libnova_NineBodies)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Core_Planet)->DenseRange(1, 7)->Unit(benchmark::kMillisecond);
BENCHMARK(Libnova_Planet)->DenseRange(1, 7)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Core_GalileanMoons)->Unit(benchmark::kMillisecond);

void PrintSummary(const std::map<std::string, double>& us) {
    const char* names[] = {"", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"};
    std::printf("\nCPU time per instant (%d instants, 1950-2050)\n%-44s %14s %14s %9s\n", kInstants, "work", "core",
                "libnova", "speed-up");
    auto row = [&](const std::string& work, const std::string& core, const std::string& nova) {
        const auto c = us.find(core), n = us.find(nova);
        if (c == us.end()) return;
        const double cn = c->second * 1000 / kInstants;
        if (n == us.end()) {
            std::printf("%-44s %11.0f ns %14s %9s\n", work.c_str(), cn, "-", "-");
            return;
        }
        const double nn = n->second * 1000 / kInstants;
        std::printf("%-44s %11.0f ns %11.0f ns %8.1fx\n", work.c_str(), cn, nn, nn / cn);
    };
    row("nine bodies (Sun, Moon, Mercury..Neptune)", "Core_NineBodies", "Libnova_NineBodies");
    for (int b = 1; b <= 7; ++b)
        row(std::string(names[b]) + " (core: + CalcJD, SunPosition)", "Core_Planet/" + std::to_string(b),
            "Libnova_Planet/" + std::to_string(b));
    row("Galilean moons (+ CalcJD, SunPosition)", "Core_GalileanMoons", "");
}

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv, PrintSummary); }
