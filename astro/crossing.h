// Where a quantity that changes smoothly with time crosses a level, and where
// it is highest or lowest: one search for every altitude event of a night
// (sunset, the twilights, moonrise, a target climbing above a threshold).
#pragma once

#include <functional>
#include <span>
#include <vector>

namespace astro {

// A function of time (any unit; the night planner uses date serials).
using TimeFunction = std::function<double(double)>;

struct Crossing {
    double t = 0;
    bool rising = false;  // the quantity goes from below the level to above it
};

// The crossings of `level` by f between t0 and t1: f is sampled every `step`
// (in equal steps no longer than `step`, the last at t1) and every sign change between two samples is
// refined by bisection until the bracket is shorter than `tolerance`. Two
// crossings within one step are missed, so the step must be shorter than the
// shortest excursion that matters.
std::vector<Crossing> FindCrossings(const TimeFunction& f, double level, double t0, double t1, double step,
                                    double tolerance);

// The same on samples already taken: samples[i] = f(t0 + i * step).
std::vector<Crossing> RefineCrossings(std::span<const double> samples, double t0, double step, double level,
                                      const TimeFunction& f, double tolerance);

struct Extreme {
    double t = 0;
    double value = 0;
};

// The highest (or lowest) value of f among the samples taken at t0 + i * step
// for first <= i <= last, refined by a golden-section search over the steps
// beside the best sample (not beyond first and last).
Extreme FindExtreme(std::span<const double> samples, double t0, double step, std::size_t first, std::size_t last,
                    const TimeFunction& f, bool highest, double tolerance);

}  // namespace astro
