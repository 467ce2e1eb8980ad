// nox_accuracy: how far the core's truncated series stray from libnova's full
// theories (VSOP87 for the Sun and planets, ELP 2000-82B for the Moon) over
// 1900-2100, compared on the same dynamical instants.
//
// libnova returns equatorial coordinates of J2000; they are precessed to the
// mean equinox of date, the frame of the core. Differences below about 0.3'
// are within the two sides' conventions (aberration, nutation, light time).
//
// Prints, per body: the largest and the typical (median) difference in right
// ascension (as a great-circle angle, RA difference x cos Dec) and declination,
// in arc minutes, and in distance; the years around 2000 within which the
// yearly largest position error stays below each body's bound; and the largest
// difference of New and Full Moon instants against a search on libnova's
// lunar and solar longitudes.
//
// Usage: nox_accuracy [--step DAYS] [--markdown]

#include <libnova/libnova.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "astro/astro.h"

using namespace astro;

namespace {

constexpr double kFirstJD = 2415020.5;  // 1900-01-01 0h
constexpr double kLastJD = 2488434.5;   // 2101-01-01 0h
constexpr double kKmPerAu = 149597870.7;

struct Reference {
    double ra, dec;  // degrees, mean equinox of date
    double dist;     // AU, km for the Moon
};

// libnova at a dynamical instant, precessed from J2000 to the equinox of date.
Reference LibnovaPosition(int body, double jde) {
    ln_equ_posn j2000{}, date{};
    double dist = 0;
    switch (body) {
    case -1:
        ln_get_solar_equ_coords(jde, &j2000);
        dist = ln_get_earth_solar_dist(jde);
        break;
    case 0:
        ln_get_lunar_equ_coords_prec(jde, &j2000, 0);
        dist = ln_get_lunar_earth_dist(jde);
        break;
    case 1:
        ln_get_mercury_equ_coords(jde, &j2000);
        dist = ln_get_mercury_earth_dist(jde);
        break;
    case 2:
        ln_get_venus_equ_coords(jde, &j2000);
        dist = ln_get_venus_earth_dist(jde);
        break;
    case 3:
        ln_get_mars_equ_coords(jde, &j2000);
        dist = ln_get_mars_earth_dist(jde);
        break;
    case 4:
        ln_get_jupiter_equ_coords(jde, &j2000);
        dist = ln_get_jupiter_earth_dist(jde);
        break;
    case 5:
        ln_get_saturn_equ_coords(jde, &j2000);
        dist = ln_get_saturn_earth_dist(jde);
        break;
    case 6:
        ln_get_uranus_equ_coords(jde, &j2000);
        dist = ln_get_uranus_earth_dist(jde);
        break;
    case 7:
        ln_get_neptune_equ_coords(jde, &j2000);
        dist = ln_get_neptune_earth_dist(jde);
        break;
    }
    ln_get_equ_prec2(&j2000, 2451545.0, jde, &date);
    return {date.ra, date.dec, dist};
}

// The core for a Julian Date (UT): CalcJD, SunPosition, then the body.
Reference CorePosition(int body, double jd) {
    State s;
    CalcJD(s, jd - kJDOfSerialZero);
    SunPosition(s);
    if (body >= 0) BodyPosition(s, static_cast<std::int16_t>(body));
    return {s.RA * kDegPerRad, s.Dec * kDegPerRad, s.Dist};
}

int YearOf(double jd) {
    State s;
    JDToDateText(s, jd);
    return std::atoi(s.DateText.c_str());
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

struct BodyResult {
    std::string name;
    double maxRA = 0, maxDec = 0, maxDist = 0, maxRel = 0;
    double typRA = 0, typDec = 0, typDist = 0;
    double bound = 0;  // arc minutes, for the years of validity
    int firstYear = 0, lastYear = 0;
    int worstYear = 0;
    double worst = 0;  // arc minutes, largest total angle
};

BodyResult Measure(int body, const char* name, double step) {
    BodyResult r;
    r.name = name;
    std::vector<double> dra, ddec, ddist;
    std::map<int, double> yearlyWorst;
    for (double jd = kFirstJD; jd < kLastJD; jd += step) {
        const Reference core = CorePosition(body, jd);
        const Reference ref = LibnovaPosition(body, jd + kDeltaT);
        double ra = core.ra - ref.ra;
        ra -= 360 * std::round(ra / 360);
        ra *= std::cos(ref.dec / kDegPerRad) * 60;  // arc minutes on the sky
        const double dec = (core.dec - ref.dec) * 60;
        const double dist = core.dist - ref.dist;
        dra.push_back(std::abs(ra));
        ddec.push_back(std::abs(dec));
        ddist.push_back(std::abs(dist));
        r.maxRA = std::max(r.maxRA, std::abs(ra));
        r.maxDec = std::max(r.maxDec, std::abs(dec));
        r.maxDist = std::max(r.maxDist, std::abs(dist));
        r.maxRel = std::max(r.maxRel, std::abs(dist) / ref.dist);
        const double total = std::hypot(ra, dec);
        double& w = yearlyWorst[YearOf(jd)];
        w = std::max(w, total);
        if (total > r.worst) r.worst = total, r.worstYear = YearOf(jd);
    }
    r.typRA = Median(dra);
    r.typDec = Median(ddec);
    r.typDist = Median(ddist);
    // A body is valid where its yearly largest error stays within 1', or within
    // twice what it already reaches in 1980-2020 where that is more (the inner
    // planets close to the Earth magnify their heliocentric errors). Widen from
    // 2000 while each year stays within the bound.
    double nearNow = 0;
    for (int year = 1980; year <= 2020; ++year) nearNow = std::max(nearNow, yearlyWorst[year]);
    r.bound = std::max(1.0, 2 * nearNow);
    r.firstYear = r.lastYear = 2000;
    if (yearlyWorst[2000] > r.bound) {
        r.firstYear = r.lastYear = 0;
    } else {
        while (yearlyWorst.count(r.firstYear - 1) && yearlyWorst[r.firstYear - 1] <= r.bound) --r.firstYear;
        while (yearlyWorst.count(r.lastYear + 1) && yearlyWorst[r.lastYear + 1] <= r.bound) ++r.lastYear;
    }
    return r;
}

// libnova's elongation of the Moon from the Sun in ecliptic longitude, degrees
// in (-180, 180] after subtracting `target`.
double Elongation(double jde, double target) {
    ln_lnlat_posn moon{}, sun{};
    ln_get_lunar_ecl_coords(jde, &moon, 0);
    ln_get_solar_ecl_coords(jde, &sun);
    double e = moon.lng - sun.lng - target;
    e -= 360 * std::round(e / 360);
    return e;
}

// The instant near `guess` (dynamical time) where the elongation reaches the
// target: Newton steps with the mean synodic rate, then secant steps.
double SearchPhase(double guess, double target) {
    constexpr double kSynodicRate = 360 / astro::kSynodicMonth;  // degrees per day
    double t0 = guess, f0 = Elongation(t0, target);
    double t1 = t0 - f0 / kSynodicRate, f1 = Elongation(t1, target);
    for (int i = 0; i < 8 && std::abs(f1) > 1e-7 && f1 != f0; ++i) {
        const double t2 = t1 - f1 * (t1 - t0) / (f1 - f0);
        t0 = t1, f0 = f1;
        t1 = t2, f1 = Elongation(t1, target);
    }
    return t1;
}

struct PhaseResult {
    double maxNew = 0, maxFull = 0;  // minutes
    double typNew = 0, typFull = 0;
    int count = 0;
};

PhaseResult MeasurePhases() {
    PhaseResult r;
    std::vector<double> dn, df;
    for (int year = 1900; year <= 2100; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // Offset 1 is the lunation nearest to the 15th.
            const auto y = static_cast<std::int16_t>(year), m = static_cast<std::int16_t>(month);
            const double newMoon = NewMoonJD(y, m, 15, 1) + kDeltaT;  // the core's instant in dynamical time
            const double fullMoon = FullMoonJD(y, m, 15, 1) + kDeltaT;
            const double n = std::abs(newMoon - SearchPhase(newMoon, 0)) * 1440;
            const double f = std::abs(fullMoon - SearchPhase(fullMoon, 180)) * 1440;
            dn.push_back(n);
            df.push_back(f);
            r.maxNew = std::max(r.maxNew, n);
            r.maxFull = std::max(r.maxFull, f);
            ++r.count;
        }
    }
    r.typNew = Median(dn);
    r.typFull = Median(df);
    return r;
}

std::string Years(const BodyResult& r) {
    if (r.firstYear == 0) return "none";
    if (r.firstYear <= 1900 && r.lastYear >= 2100) return "1900-2100 (whole range)";
    return std::to_string(r.firstYear) + "-" + std::to_string(r.lastYear);
}

}  // namespace

int main(int argc, char** argv) {
    double step = (kLastJD - kFirstJD) / 10000;  // days between instants: 10,000 of them
    bool markdown = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--step") && i + 1 < argc)
            step = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--markdown"))
            markdown = true;
        else {
            std::fprintf(stderr, "usage: nox_accuracy [--step DAYS] [--markdown]\n");
            return 2;
        }
    }
    if (!(step > 0)) step = (kLastJD - kFirstJD) / 10000;

    const std::pair<int, const char*> bodies[] = {{-1, "Sun"},   {0, "Moon"},   {1, "Mercury"},
                                                  {2, "Venus"},  {3, "Mars"},   {4, "Jupiter"},
                                                  {5, "Saturn"}, {6, "Uranus"}, {7, "Neptune"}};
    std::vector<BodyResult> results;
    for (auto [body, name] : bodies) results.push_back(Measure(body, name, step));
    const PhaseResult phases = MeasurePhases();

    const int instants = static_cast<int>(std::ceil((kLastJD - kFirstJD) / step));
    if (markdown) {
        std::printf("Core against libnova, 1900-01-01 to 2100-12-31, %d instants every %g days.\n\n", instants, step);
        std::printf(
            "| Body | RA largest (') | RA typical (') | Dec largest (') | Dec typical (') | Distance largest | "
            "Distance typical | Valid years (bound) | Worst (year) |\n");
        std::printf("|---|---|---|---|---|---|---|---|---|\n");
        for (const BodyResult& r : results) {
            const bool moon = r.name == "Moon";
            const char* unit = moon ? " km" : " AU";
            std::printf("| %s | %.2f | %.2f | %.2f | %.2f | %.*f%s | %.*f%s | %s (%.0f') | %.1f' (%d) |\n",
                        r.name.c_str(), r.maxRA, r.typRA, r.maxDec, r.typDec, moon ? 0 : 5, r.maxDist, unit,
                        moon ? 0 : 5, r.typDist, unit, Years(r).c_str(), r.bound, r.worst, r.worstYear);
        }
        std::printf(
            "\nNew Moon instants: largest %.1f min, typical %.1f min; Full Moon: largest %.1f min, typical %.1f min "
            "(%d lunations of each).\n",
            phases.maxNew, phases.typNew, phases.maxFull, phases.typFull, phases.count);
        return 0;
    }
    std::printf("Core against libnova (VSOP87, ELP 2000-82B), 1900-2100, %d instants every %g days\n", instants, step);
    std::printf("RA as a great-circle angle (dRA cos Dec); arc minutes; distance in AU, km for the Moon\n\n");
    std::printf("%-8s %10s %10s %10s %10s %12s %12s %9s  %s\n", "body", "RA max", "RA typ", "Dec max", "Dec typ",
                "dist max", "dist typ", "rel max", "valid years");
    for (const BodyResult& r : results) {
        std::printf("%-8s %10.2f %10.2f %10.2f %10.2f %12.6g %12.6g %9.2e  %s (within %.0f'; worst %.1f' in %d)\n",
                    r.name.c_str(), r.maxRA, r.typRA, r.maxDec, r.typDec, r.maxDist, r.typDist, r.maxRel,
                    Years(r).c_str(), r.bound, r.worst, r.worstYear);
    }
    std::printf("\nNew Moon instants:  largest %.1f min, typical %.1f min (%d lunations)\n", phases.maxNew,
                phases.typNew, phases.count);
    std::printf("Full Moon instants: largest %.1f min, typical %.1f min (%d lunations)\n", phases.maxFull,
                phases.typFull, phases.count);
    return 0;
}
