#include "astro/phases.h"

#include <cmath>
#include <cstdio>
#include <span>

#include "astro/angles.h"
#include "astro/format.h"
#include "astro/series.h"

namespace astro {

namespace {

// Periodic terms: c * E^power * sin(multiples of M, M', F, Omega), in table order.
using PhaseTerm = ArgumentTerm<4>;

constexpr PhaseTerm kNewMoonTerms[] = {
    {-0.4072, 0, {0, 1, 0, 0}},     // M'
    {0.17241, 1, {1, 0, 0, 0}},     // M
    {0.01608, 0, {0, 2, 0, 0}},     // 2M'
    {0.01039, 0, {0, 0, 2, 0}},     // 2F
    {0.00739, 1, {-1, 1, 0, 0}},    // M' - M
    {-0.00514, 1, {1, 1, 0, 0}},    // M' + M
    {0.00208, 2, {2, 0, 0, 0}},     // 2M
    {-0.00111, 0, {0, 1, -2, 0}},   // M' - 2F
    {-0.00057, 0, {0, 1, 2, 0}},    // M' + 2F
    {0.00056, 1, {1, 2, 0, 0}},     // 2M' + M
    {-0.00042, 0, {0, 3, 0, 0}},    // 3M'
    {0.00042, 1, {1, 0, 2, 0}},     // M + 2F
    {0.00038, 1, {1, 0, -2, 0}},    // M - 2F
    {-0.00024, 1, {-1, 2, 0, 0}},   // 2M' - M
    {-0.00017, 0, {0, 0, 0, 1}},    // Omega
    {-0.00007, 0, {2, 1, 0, 0}},    // M' + 2M
    {0.00004, 0, {0, 2, -2, 0}},    // 2M' - 2F
    {0.00004, 0, {3, 0, 0, 0}},     // 3M
    {0.00003, 0, {1, 1, -2, 0}},    // M' + M - 2F
    {0.00003, 0, {0, 2, 2, 0}},     // 2M' + 2F
    {-0.00003, 0, {1, 1, 2, 0}},    // M' + M + 2F
    {0.00003, 0, {-1, 1, 2, 0}},    // M' - M + 2F
    {-0.00002, 0, {-1, 1, -2, 0}},  // M' - M - 2F
    {-0.00002, 0, {1, 3, 0, 0}},    // 3M' + M
    {0.00002, 0, {0, 4, 0, 0}},     // 4M'
};

constexpr PhaseTerm kFullMoonTerms[] = {
    {-0.40614, 0, {0, 1, 0, 0}},    // M'
    {0.17302, 1, {1, 0, 0, 0}},     // M
    {0.01614, 0, {0, 2, 0, 0}},     // 2M'
    {0.01043, 0, {0, 0, 2, 0}},     // 2F
    {0.00734, 1, {-1, 1, 0, 0}},    // M' - M
    {-0.00515, 1, {1, 1, 0, 0}},    // M' + M
    {0.00209, 2, {2, 0, 0, 0}},     // 2M
    {-0.00111, 0, {0, 1, -2, 0}},   // M' - 2F
    {-0.00057, 0, {0, 1, 2, 0}},    // M' + 2F
    {0.00056, 1, {1, 2, 0, 0}},     // 2M' + M
    {-0.00042, 0, {0, 3, 0, 0}},    // 3M'
    {0.00042, 1, {1, 0, 2, 0}},     // M + 2F
    {0.00038, 1, {1, 0, -2, 0}},    // M - 2F
    {-0.00024, 1, {-1, 2, 0, 0}},   // 2M' - M
    {-0.00017, 0, {0, 0, 0, 1}},    // Omega
    {-0.00007, 0, {2, 1, 0, 0}},    // M' + 2M
    {0.00004, 0, {0, 2, -2, 0}},    // 2M' - 2F
    {0.00004, 0, {3, 0, 0, 0}},     // 3M
    {0.00003, 0, {1, 1, -2, 0}},    // M' + M - 2F
    {0.00003, 0, {0, 2, 2, 0}},     // 2M' + 2F
    {-0.00003, 0, {1, 1, 2, 0}},    // M' + M + 2F
    {0.00003, 0, {-1, 1, 2, 0}},    // M' - M + 2F
    {-0.00002, 0, {-1, 1, -2, 0}},  // M' - M - 2F
    {-0.00002, 0, {1, 3, 0, 0}},    // 3M' + M
    {0.00002, 0, {0, 4, 0, 0}},     // 4M'
};

// Planetary corrections A2..A14: c * sin(phase + rate * k), degrees. A1 also
// carries a term in T and is added first, outside the table.
constexpr Term kPlanetaryTerms[] = {
    {0.000165, 0.016321, 251.88}, {0.000164, 26.651886, 251.83}, {0.000126, 36.412478, 349.42},
    {0.00011, 18.206239, 84.66},  {0.000062, 53.303771, 141.74}, {0.00006, 2.453732, 207.14},
    {0.000056, 7.30686, 154.84},  {0.000047, 27.261239, 34.52},  {0.000042, 0.121824, 207.19},
    {0.00004, 1.844379, 291.34},  {0.000037, 24.198154, 161.72}, {0.000035, 25.513, 239.56},
    {0.000023, 3.592518, 331.55},
};

double phaseJD(std::int16_t year, std::int16_t month, std::int16_t day, std::int16_t offset, bool full) {
    // 13 and 403 = 13 * 31 map the dates of a year monotonically onto (year, year + 1].
    const double y = year + month / 13.0 + day / 403.0;
    double k = (y - 2000) * 12.3685;
    k = (k - std::floor(k) > 0.5) ? std::floor(k) + 1 : std::floor(k);
    k = k + offset - (full ? 1.5 : 1.0);
    const double T = k / 1236.85;
    const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;

    // Degrees, not reduced to one turn.
    const double M = 2.5534 + 29.10535669 * k - 0.0000218 * T2 - 0.00000011 * T3;
    const double Mp = 201.5643 + 385.816935 * k + 0.1017438 * T2 + 0.00001239 * T3 - 0.000000058 * T4;
    const double F = 160.7108 + 390.670502 * k - 0.0016341 * T2 - 0.00000227 * T3;
    const double Om = 124.7746 - 1.5637558 * k + 0.0020691 * T2 + 0.00000215 * T3;
    const double E = 1 - 0.002516 * T - 0.0000074 * T2;

    const double jde = 2451550.09765 + 29.530588853 * k + 0.0001337 * T2 - 0.00000015 * T3 + 0.00000000073 * T4;
    const double periodic = SumSinArguments<4>(
        full ? std::span<const PhaseTerm>(kFullMoonTerms) : std::span<const PhaseTerm>(kNewMoonTerms), {M, Mp, F, Om},
        E);
    const double a1 = 0.000325 * std::sin((299.77 + 0.107408 * k - 0.009173 * T) / kDegPerRad);
    const double planetary = SumSin(kPlanetaryTerms, k, a1);

    // One minute before the corrected dynamical instant; callers take it as UT.
    return ((jde + periodic) + planetary) - 1.0 / 1440;
}

}  // namespace

double NewMoonJD(std::int16_t year, std::int16_t month, std::int16_t day, std::int16_t offset) {
    return phaseJD(year, month, day, offset, false);
}

double FullMoonJD(std::int16_t year, std::int16_t month, std::int16_t day, std::int16_t offset) {
    return phaseJD(year, month, day, offset, true);
}

CalendarDate JDToCalendar(double jd) {
    const double z = std::floor(jd + 0.5);
    const double f = (jd + 0.5) - z;
    double a = z;
    if (z >= 2299161) {
        const double alpha = std::floor((z - 1867216.25) / 36524.25);
        a = z + 1 + alpha - std::floor(alpha / 4);
    }
    const double b = a + 1524;
    const double c = std::floor((b - 122.1) / 365.25);
    const double d = std::floor(365.25 * c);
    const double e = std::floor((b - d) / 30.6001);
    return {static_cast<long>(e <= 13 ? c - 4716 : c - 4715), static_cast<int>(e <= 13 ? e - 1 : e - 13),
            b - d - std::floor(30.6001 * e) + f};
}

void JDToDateText(State& s, double jd) {
    // To the nearest minute first, so that 23:59:40 reads 00:00 of the next date.
    const CalendarDate date = JDToCalendar(std::floor(jd * 1440 + 0.5) / 1440 + 1e-9);
    const double day = std::floor(date.day);
    char text[32];
    std::snprintf(text, sizeof text, "%ld/%02d/%02d", date.year, date.month, static_cast<int>(day));
    s.DateText = text;
    s.TimeText = FormatClock((date.day - day) * 24);
}

}  // namespace astro
