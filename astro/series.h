// Truncated trigonometric series as data. Every table is a constexpr array of
// terms in table order; one helper adds them up, in that order, so a
// transcription can be checked row by row against its source.
//
// A term is c * cos(rate * t + phase) or c * sin(rate * t + phase) with the
// argument in degrees; t is whatever time the table is written in (Julian
// centuries or years). A coefficient that carries the time ("0.035 + 0.00028 t",
// "3.20671 T") is a TimeTerm: (c0 + c1 * t).
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>

#include "astro/angles.h"

namespace astro {

struct Term {
    double c;      // coefficient, unit of the table
    double rate;   // degrees per unit of t
    double phase;  // degrees
};

struct TimeTerm {
    double c0;     // constant part of the coefficient
    double c1;     // part proportional to t
    double rate;   // degrees per unit of t
    double phase;  // degrees
};

namespace series_detail {

inline double Coefficient(const Term& k, double) { return k.c; }
inline double Coefficient(const TimeTerm& k, double t) { return k.c0 + k.c1 * t; }

// cos of `degrees` + quarterTurns * 90 (-1 gives the sine). The angle is
// reduced in degrees, which is exact: q whole quarter turns off, |r| <= 45
// degrees left; r in radians goes through the Taylor series of sine or cosine
// to the 15th and 16th power (below 1e-16 on an eighth of a turn). Whole
// numbers are rounded by adding and taking away 1.5 * 2^52, and the quadrant
// picks sine or cosine and the sign by arithmetic, exactly: no branches and no
// calls, so a loop over terms runs on vector registers.
inline double CosDegrees(double degrees, double quarterTurns) {
    constexpr double kRound = 6755399441055744.0;
    const auto whole = [](double x) { return (x + kRound) - kRound; };
    const double q = whole(degrees * (1.0 / 90));
    const double r = (degrees - 90 * q) * (1 / kDegPerRad);
    const double r2 = r * r;
    // Taylor coefficients in r^2, highest power first.
    constexpr double kSine[] = {-1.0 / 1307674368000, 1.0 / 6227020800, -1.0 / 39916800, 1.0 / 362880,
                                -1.0 / 5040,          1.0 / 120,        -1.0 / 6,        1};
    constexpr double kCosine[] = {1.0 / 20922789888000,
                                  -1.0 / 87178291200,
                                  1.0 / 479001600,
                                  -1.0 / 3628800,
                                  1.0 / 40320,
                                  -1.0 / 720,
                                  1.0 / 24,
                                  -1.0 / 2,
                                  1};
    double sine = 0, cosine = 0;
    for (const double c : kSine) sine = sine * r2 + c;
    for (const double c : kCosine) cosine = cosine * r2 + c;
    sine *= r;
    // Quadrant m = q + quarterTurns modulo 4: the sine for m = 1 and 3,
    // negative for m = 1 and 2.
    const double n = q + quarterTurns;
    const double m = n - 4 * whole(n * 0.25 - 0.375);
    const double half = whole(m * 0.5 - 0.25);  // m / 2 cut to a whole number
    const double odd = m - 2 * half;
    const double negative = odd + half - 2 * odd * half;
    return (1 - 2 * negative) * ((1 - odd) * cosine + odd * sine);
}

// The one evaluator: start + each term in order. The terms are worked out a
// block at a time (independent, so the compiler may do several at once) and
// added in table order.
template <class TermType>
inline double Sum(std::span<const TermType> terms, double t, double start, double quarterTurns) {
    constexpr std::size_t kBlock = 8;
    double value[kBlock];
    double sum = start;
    for (std::size_t i = 0; i < terms.size(); i += kBlock) {
        const std::size_t n = std::min(kBlock, terms.size() - i);
        const TermType* k = terms.data() + i;
        for (std::size_t j = 0; j < n; ++j)
            value[j] = Coefficient(k[j], t) * CosDegrees(k[j].rate * t + k[j].phase, quarterTurns);
        for (std::size_t j = 0; j < n; ++j) sum += value[j];
    }
    return sum;
}

}  // namespace series_detail

// start + sum of c * cos(rate * t + phase), terms added in table order.
inline double SumCos(std::span<const Term> terms, double t, double start = 0) {
    return series_detail::Sum(terms, t, start, 0);
}
inline double SumCos(std::span<const TimeTerm> terms, double t, double start = 0) {
    return series_detail::Sum(terms, t, start, 0);
}

// start + sum of c * sin(rate * t + phase), terms added in table order.
inline double SumSin(std::span<const Term> terms, double t, double start = 0) {
    return series_detail::Sum(terms, t, start, -1);
}
inline double SumSin(std::span<const TimeTerm> terms, double t, double start = 0) {
    return series_detail::Sum(terms, t, start, -1);
}

// Terms over combinations of fundamental arguments (the lunar phase
// corrections): c * E^ePower * sin(sum of multiple[i] * argument[i]), the
// arguments in degrees and not reduced to one turn.
template <std::size_t N>
struct ArgumentTerm {
    double c;
    int ePower;                   // power of the factor E: 0, 1 or 2
    std::array<int, N> multiple;  // multiples of the arguments
};

// start + the terms in table order.
template <std::size_t N>
inline double SumSinArguments(std::span<const ArgumentTerm<N>> terms, const std::array<double, N>& argument, double e,
                              double start = 0) {
    double sum = start;
    for (const ArgumentTerm<N>& k : terms) {
        double a = 0;
        for (std::size_t i = 0; i < N; ++i) a += k.multiple[i] * argument[i];
        const double factor = k.ePower == 0 ? 1 : (k.ePower == 1 ? e : e * e);
        sum += k.c * factor * std::sin(a / kDegPerRad);
    }
    return sum;
}

}  // namespace astro
