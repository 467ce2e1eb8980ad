// Pieces shared by the benchmarks of the astronomy core: the instants and the
// observer they run on, and a reporter that keeps each run's CPU time for the
// side-by-side summary each bench prints after Google Benchmark's table.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "astro/astro.h"

namespace bench {

constexpr int kInstants = 10000;

// 10,000 Julian Dates spread over 1950-2050, at varied times of day.
inline const std::vector<double>& Instants() {
    static const std::vector<double> jds = [] {
        std::vector<double> v;
        const double start = 2433282.5;  // 1950-01-01
        for (int i = 0; i < kInstants; ++i) v.push_back(start + i * 3.6524 + (i % 97) / 97.0);
        return v;
    }();
    return jds;
}

// Munich, zone +1, no daylight saving, 50 m.
inline astro::State Observer() {
    astro::State s;
    s.ObsLat = 48.137 / astro::kDegPerRad;
    s.ObsLon = 11.575 / astro::kDegPerRad;
    s.ZoneHours = 1;
    s.DSTHours = 0;
    s.TimeZone = 1.0f / 24;
    s.ObsElev = 50;
    return s;
}

// The local date serial whose CalcJD gives Julian Date jd for the observer.
inline double SerialOf(const astro::State& s, double jd) { return jd - astro::kJDOfSerialZero + s.TimeZone; }

// CPU time per iteration in microseconds, by benchmark name with its
// arguments ("Core_Planet/4"): on a shared machine it varies less than the
// wall-clock time.
class Collector : public benchmark::ConsoleReporter {
public:
    Collector() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}
    std::map<std::string, double> micros;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) {
                const std::string key =
                    r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args);
                micros[key] = r.GetAdjustedCPUTime() * 1e6 / benchmark::GetTimeUnitMultiplier(r.time_unit);
            }
        ConsoleReporter::ReportRuns(runs);
    }
};

// Runs the registered benchmarks, then prints the summary.
inline int Main(int argc, char** argv, const std::function<void(const std::map<std::string, double>&)>& summary) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Collector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summary(reporter.micros);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
