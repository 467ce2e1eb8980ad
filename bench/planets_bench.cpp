// The nine bodies of the core beside libnova's planetary and lunar theories on
// the same 10,000 instants, each body on its own, and the Galilean moons.
// Prints Google Benchmark's table, then the CPU time per instant of each pair
// with its ratio, and each body beside its floor: the bare sum of as many
// terms A cos(B + C T) as its series (and the Sun's, which it needs) hold.
#include <libnova/libnova.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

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

// One body per instant (-1 the Sun alone, 0 the Moon); the core's instant and
// Sun are set once per instant as its callers do.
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

// Terms in the series of the Sun (-1), the Moon (0) and Mercury to Neptune, as
// the tables in astro/ hold them; a planet or the Moon also needs the Sun's.
constexpr int kSunTerms = 25;
constexpr int kTerms[] = {kSunTerms, 131, 46, 19, 38, 56, 70, 28, 19};
const char* const kBodyNames[] = {"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"};
int TermsWithSun(int body) { return body < 0 ? kSunTerms : kSunTerms + kTerms[body + 1]; }

// The floor of n terms: the bare sum of A cos(B + C T) over n terms, T in
// centuries, C up to the Moon's fastest rate (in radians), with the C library's cosine.
void Floor_CosineSum(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    struct Term {
        double a, b, c;
    };
    std::vector<Term> terms;
    for (std::size_t i = 0; i < n; ++i)
        terms.push_back({1.0 / double(i + 1), 0.1 * double(i), 40000.0 * double((i * 7919) % n + 1) / double(n)});
    for (auto _ : state) {
        for (double jd : Instants()) {
            const double t = (jd - 2451545.0) / 36525;
            double sum = 0;
            for (const Term& k : terms) sum += k.a * std::cos(k.b + k.c * t);
            benchmark::DoNotOptimize(sum);
        }
    }
}

// The series evaluator on n terms of the floor's shape, in its table units:
// C in degrees per century, B in degrees.
void Core_SeriesSum(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::vector<astro::Term> terms;
    for (std::size_t i = 0; i < n; ++i)
        terms.push_back({1.0 / double(i + 1), 40000.0 * double((i * 7919) % n + 1) / double(n) * astro::kDegPerRad,
                         0.1 * double(i) * astro::kDegPerRad});
    for (auto _ : state) {
        for (double jd : Instants()) {
            const double t = (jd - 2451545.0) / 36525;
            benchmark::DoNotOptimize(astro::SumCos(terms, t));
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
BENCHMARK(Core_Planet)->DenseRange(-1, 7)->Unit(benchmark::kMillisecond);
BENCHMARK(Libnova_Planet)->DenseRange(1, 7)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Core_GalileanMoons)->Unit(benchmark::kMillisecond);
BENCHMARK(Core_SeriesSum)
    ->Arg(kSunTerms)
    ->Arg(131)
    ->Arg(46)
    ->Arg(19)
    ->Arg(38)
    ->Arg(56)
    ->Arg(70)
    ->Arg(28)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Floor_CosineSum)
    ->Arg(131)
    ->Arg(46)
    ->Arg(19)
    ->Arg(38)
    ->Arg(56)
    ->Arg(70)
    ->Arg(28)
    ->Arg(kSunTerms)
    ->Arg(156)
    ->Arg(71)
    ->Arg(44)
    ->Arg(63)
    ->Arg(81)
    ->Arg(95)
    ->Arg(53)
    ->Arg(44)
    ->Unit(benchmark::kMillisecond);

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

    std::printf("\nThe series evaluator beside the bare sum of as many cosine terms\n%-44s %14s %14s %9s\n", "work",
                "series", "floor", "ratio");
    for (int b = -1; b <= 7; ++b) {
        const std::string n = std::to_string(kTerms[b + 1]);
        const auto c = us.find("Core_SeriesSum/" + n);
        const auto f = us.find("Floor_CosineSum/" + n);
        if (c == us.end() || f == us.end()) continue;
        const double cn = c->second * 1000 / kInstants, fn = f->second * 1000 / kInstants;
        std::printf("%-44s %11.0f ns %11.0f ns %8.2fx\n",
                    (std::string(kBodyNames[b + 1]) + " (" + n + " terms)").c_str(), cn, fn, cn / fn);
    }

    std::printf(
        "\nEach body (with CalcJD and the Sun) beside the bare sum of as many cosine terms\n%-44s %14s %14s %9s\n",
        "work", "core", "floor", "ratio");
    for (int b = -1; b <= 7; ++b) {
        const auto c = us.find("Core_Planet/" + std::to_string(b));
        const auto f = us.find("Floor_CosineSum/" + std::to_string(TermsWithSun(b)));
        if (c == us.end() || f == us.end()) continue;
        const double cn = c->second * 1000 / kInstants, fn = f->second * 1000 / kInstants;
        std::printf("%-44s %11.0f ns %11.0f ns %8.2fx\n",
                    (std::string(kBodyNames[b + 1]) + " (" + std::to_string(TermsWithSun(b)) + " terms)").c_str(), cn,
                    fn, cn / fn);
    }
}

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv, PrintSummary); }
