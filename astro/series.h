// Truncated trigonometric series as data. Every table is a constexpr array of
// terms in table order; one helper adds them up, in that order, so a
// transcription can be checked row by row against its source.
//
// A term is c * cos(rate * t + phase) or c * sin(rate * t + phase) with the
// argument in degrees; t is whatever time the table is written in (Julian
// centuries or years). A coefficient that carries the time ("0.035 + 0.00028 t",
// "3.20671 T") is a TimeTerm: (c0 + c1 * t).
#pragma once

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

// The one evaluator: start + each term in order.
template <class TermType, class Wave>
inline double Sum(std::span<const TermType> terms, double t, double start, Wave wave) {
    double sum = start;
    for (const TermType& k : terms) sum += Coefficient(k, t) * wave((k.rate * t + k.phase) / kDegPerRad);
    return sum;
}

struct Cos {
    double operator()(double a) const { return std::cos(a); }
};
struct Sin {
    double operator()(double a) const { return std::sin(a); }
};

}  // namespace series_detail

// start + sum of c * cos(rate * t + phase), terms added in table order.
inline double SumCos(std::span<const Term> terms, double t, double start = 0) {
    return series_detail::Sum(terms, t, start, series_detail::Cos{});
}
inline double SumCos(std::span<const TimeTerm> terms, double t, double start = 0) {
    return series_detail::Sum(terms, t, start, series_detail::Cos{});
}

// start + sum of c * sin(rate * t + phase), terms added in table order.
inline double SumSin(std::span<const Term> terms, double t, double start = 0) {
    return series_detail::Sum(terms, t, start, series_detail::Sin{});
}
inline double SumSin(std::span<const TimeTerm> terms, double t, double start = 0) {
    return series_detail::Sum(terms, t, start, series_detail::Sin{});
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
