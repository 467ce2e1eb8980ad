/*
 * Finds where a time function crosses a level and where it peaks, from evenly spaced samples
 * refined by further calls of the function. FindCrossings builds the sample grid and hands it to
 * RefineCrossings, which bisects each neighbouring sample pair whose sides of the level differ.
 * FindExtreme works on samples the caller already has and runs a golden-section search around the
 * best one.
 */
#include "astro/crossing.h"

#include <algorithm>
#include <cmath>

namespace astro {

std::vector<Crossing> RefineCrossings(std::span<const double> samples, double t0, double step, double level,
                                      const TimeFunction& f, double tolerance) {
    std::vector<Crossing> out;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const double a = samples[i - 1] - level, b = samples[i] - level;
        // A sample exactly at the level counts as not below, so a pair stepping from -1 to 0
        // counts as a rising crossing.
        if ((a < 0) == (b < 0)) continue;
        double lo = t0 + double(i - 1) * step, hi = t0 + double(i) * step;
        const bool rising = a < 0;
        while (hi - lo > tolerance) {
            const double mid = (lo + hi) / 2;
            // lo stays on the side of the first sample, so the bracket always holds the crossing;
            // each pass halves it, and a step of 1 with a tolerance of 1/1024 takes ten passes.
            if ((f(mid) - level < 0) == rising)
                lo = mid;
            else
                hi = mid;
        }
        out.push_back({(lo + hi) / 2, rising});
    }
    return out;
}

std::vector<Crossing> FindCrossings(const TimeFunction& f, double level, double t0, double t1, double step,
                                    double tolerance) {
    // A whole number of equal steps from t0 to t1, none longer than `step`.
    const auto n = static_cast<std::size_t>(std::max(1.0, std::ceil((t1 - t0) / step - 1e-9)));
    const double h = (t1 - t0) / double(n);
    std::vector<double> samples;
    samples.reserve(n + 1);
    for (std::size_t i = 0; i <= n; ++i) samples.push_back(f(t0 + double(i) * h));
    return RefineCrossings(samples, t0, h, level, f, tolerance);
}

Extreme FindExtreme(std::span<const double> samples, double t0, double step, std::size_t first, std::size_t last,
                    const TimeFunction& f, bool highest, double tolerance) {
    const double sign = highest ? 1 : -1;
    std::size_t best = first;
    for (std::size_t i = first; i <= last && i < samples.size(); ++i)
        if (sign * samples[i] > sign * samples[best]) best = i;
    // The bracket spans one step on each side of the best sample, clamped so it never leaves
    // first..last.
    double lo = t0 + double(best > first ? best - 1 : best) * step;
    double hi = t0 + double(best < last ? best + 1 : best) * step;
    // With first == last the bracket has no width and that sample is the answer.
    if (hi - lo <= tolerance) return {t0 + double(best) * step, samples[best]};
    constexpr double kGolden = 0.6180339887498949;
    double x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
    double f1 = sign * f(x1), f2 = sign * f(x2);
    while (hi - lo > tolerance) {
        // x1 < x2 inside lo..hi; when x2 is better the peak lies right of x1, and the kept inner
        // point is reused, so each pass costs one call of f.
        if (f1 < f2) {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kGolden * (hi - lo);
            f2 = sign * f(x2);
        } else {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kGolden * (hi - lo);
            f1 = sign * f(x1);
        }
    }
    const double t = (lo + hi) / 2, v = f(t);
    // An end sample may beat the interior (the extreme lies at the edge).
    if (sign * samples[best] > sign * v) return {t0 + double(best) * step, samples[best]};
    return {t, v};
}

}  // namespace astro
