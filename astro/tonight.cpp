#include "astro/tonight.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>

#include "astro/angles.h"
#include "astro/catalogue.h"
#include "astro/crossing.h"
#include "astro/galilean.h"
#include "astro/moon.h"
#include "astro/planets.h"
#include "astro/sun.h"
#include "astro/time.h"

namespace astro {

namespace {

constexpr DeepSkyEntry kDeepSky[] = {
#include "astro/deepskylist.inc"
    {"Albireo", "", "double star", 292.6804, 27.9597, 3.1, 0.6, 0.6},
};

constexpr double kStep = 5.0 / 1440;        // days between samples
constexpr double kTolerance = 1.0 / 86400;  // days: events to the second
constexpr std::size_t kPlanetEvery = 6;     // samples between two computed planet places (30 minutes)
constexpr double kFieldArcmin = 90;         // the Starglass's wide field, 1.5 degrees
constexpr double kReachMargin = 1.0;        // magnitudes below the limit that make a target worth looking at
constexpr double kContrastMargin = 2.5;     // mag/arcsec^2 an extended object may lie below the sky's brightness
constexpr double kMoonAvoidance = 30;       // degrees from a Moon more than a quarter lit
constexpr double kInf = std::numeric_limits<double>::infinity();

double Clamp(double x, double lo, double hi) { return std::min(hi, std::max(lo, x)); }

// Altitude and azimuth (degrees) of (ra, dec) for latitude phi and sidereal
// time lst (radians), as EquToHor computes them.
struct AltAz {
    double alt, az;
};
AltAz Horizontal(double ra, double dec, double phi, double lst) {
    const double h = lst - ra;
    const double x = -std::cos(dec) * std::sin(h);
    const double y = std::sin(dec) * std::cos(phi) - std::cos(h) * std::cos(dec) * std::sin(phi);
    const double z = std::sin(dec) * std::sin(phi) + std::cos(h) * std::cos(dec) * std::cos(phi);
    return {std::atan2(z, std::hypot(x, y)) * kDegPerRad, ATan2(x, y) * kDegPerRad};
}

// Angle between two directions, degrees.
double Separation(double ra1, double dec1, double ra2, double dec2) {
    const double c = std::sin(dec1) * std::sin(dec2) + std::cos(dec1) * std::cos(dec2) * std::cos(ra1 - ra2);
    return std::acos(Clamp(c, -1, 1)) * kDegPerRad;
}

// The Moon's altitude as seen from the Earth's surface: the geocentric one
// less the parallax at that altitude (degrees).
double Topocentric(double altDeg, double parRad) { return altDeg - parRad * kDegPerRad * CosDeg(altDeg); }

// Geocentric altitude of the Moon's centre at its rising and setting: upper
// limb on the horizon with 34' of refraction (degrees).
double MoonHorizon(double parRad) { return 0.7275 * parRad * kDegPerRad - 0.5667; }

struct BodyAt {
    double ra = 0, dec = 0, alt = 0, az = 0, mag = 0, diam = 0, phaseAngle = 0, elong = 0;
    bool available = false;
};

struct Sample {
    double t = 0, lst = 0;
    double sunAlt = 0, sunRA = 0, sunDec = 0;
    double moonPar = 0, moonAge = 0, moonTopoAlt = 0, moonHorizonMargin = 0;
    std::array<BodyAt, 8> body{};
};

// Everything at one instant. `full` adds the planets.
Sample Take(State& s, double t, bool full) {
    Sample m;
    m.t = t;
    CalcJD(s, t);
    m.lst = s.LST;
    SunPosition(s);
    m.sunAlt = s.Alt * kDegPerRad;
    m.sunRA = s.SunRA;
    m.sunDec = s.SunDec;
    for (int b = 0; b <= (full ? 7 : 0); ++b) {
        BodyPosition(s, static_cast<std::int16_t>(b));
        BodyAt& o = m.body[b];
        o.available = BodyAvailable(s, static_cast<std::int16_t>(b));
        o.ra = s.RA;
        o.dec = s.Dec;
        o.alt = s.Alt * kDegPerRad;
        o.az = s.Azm * kDegPerRad;
        o.mag = s.Magnitude;
        o.diam = s.Diameter;
        o.phaseAngle = s.PhaseAngle;
        o.elong = Separation(s.RA, s.Dec, m.sunRA, m.sunDec);
        if (b == 0) {
            m.moonPar = s.MoonPar;
            m.moonAge = s.MoonAge;
            m.moonTopoAlt = Topocentric(o.alt, s.MoonPar);
            m.moonHorizonMargin = o.alt - MoonHorizon(s.MoonPar);
            o.alt = m.moonTopoAlt;
        }
    }
    return m;
}

double SunAltitudeAt(State& s, double t) {
    CalcJD(s, t);
    SunPosition(s);
    return s.Alt * kDegPerRad;
}

double MoonMarginAt(State& s, double t) {
    CalcJD(s, t);
    SunPosition(s);
    MoonPosition(s);
    return s.Alt * kDegPerRad - MoonHorizon(s.MoonPar);
}

// First falling and last rising crossing of a level.
void DuskDawn(const std::vector<Crossing>& c, double& dusk, double& dawn) {
    for (const Crossing& x : c)
        if (!x.rising) {
            dusk = x.t;
            break;
        }
    for (auto it = c.rbegin(); it != c.rend(); ++it)
        if (it->rising) {
            dawn = it->t;
            break;
        }
}

// Runs of samples for which `inside` holds, with their ends placed at the
// crossing between the two samples (any of `edges` in that step), else at
// the linear interpolation of `margin`.
template <class Inside, class Margin>
std::vector<Interval> Runs(const std::vector<Sample>& samples, Inside inside, Margin margin) {
    std::vector<Interval> out;
    const std::size_t n = samples.size();
    std::size_t i = 0;
    auto edge = [&](std::size_t a, std::size_t b) {
        const double ma = margin(a), mb = margin(b);
        const double f = (ma == mb) ? 0.5 : Clamp(ma / (ma - mb), 0, 1);
        return samples[a].t + f * (samples[b].t - samples[a].t);
    };
    while (i < n) {
        if (!inside(i)) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j + 1 < n && inside(j + 1)) ++j;
        const double from = i == 0 ? samples[0].t : edge(i - 1, i);
        const double to = j + 1 == n ? samples[n - 1].t : edge(j, j + 1);
        out.push_back({from, to});
        i = j + 1;
    }
    return out;
}

std::string Percent(double fraction) { return std::to_string(int(std::lround(fraction * 100))) + "% lit"; }

std::string Whole(double v) { return std::to_string(long(std::lround(v))); }

std::string OneDecimal(double v) {
    const long tenths = std::lround(v * 10);
    return (tenths < 0 ? "-" : "") + std::to_string(std::labs(tenths) / 10) + "." +
           std::to_string(std::labs(tenths) % 10);
}

std::string FieldShare(double arcmin) {
    if (arcmin >= kFieldArcmin) return "larger than the 1.5\u00B0 field";
    const double n = kFieldArcmin / arcmin;
    if (n < 1.5) return "fills the 1.5\u00B0 field";
    return "1/" + Whole(n) + " of the 1.5\u00B0 field";
}

std::string ArcminText(double arcmin) { return (arcmin < 1.95 ? OneDecimal(arcmin) : Whole(arcmin)) + "'"; }

// Sun altitude below which a target of this kind and magnitude is worth
// looking at.
double SunLimit(TargetKind kind, double mag) {
    if (kind == TargetKind::DeepSky) return kAstronomicalAltitude;
    return mag <= kBrightLimit ? kCivilAltitude : kNauticalAltitude;
}

double KindWeight(const Target& t) {
    switch (t.kind) {
    case TargetKind::Moon: return 1.0;
    case TargetKind::Planet: return t.body >= 6 ? 0.6 : 1.0;
    case TargetKind::DeepSky: return 0.8;
    case TargetKind::Star: return 0.4;
    }
    return 1;
}

// One candidate's position and properties at a sample.
struct Seen {
    double ra, dec, alt, az, mag;
};

}  // namespace

double TwilightSky(double sunAltDeg) {
    // Zenith brightness at the Sun's altitudes 0, -6, -12, -18 degrees
    // (about 3000, 3, 0.008 and 0.0002 cd/m^2).
    static constexpr std::array<double, 4> kAt = {4.0, 11.4, 17.8, 21.8};
    if (sunAltDeg >= 0) return std::max(1.0, 4.0 - 0.25 * sunAltDeg);
    const double x = -sunAltDeg / 6;
    if (x >= 3) return kDarkSky;
    const auto i = static_cast<std::size_t>(x);
    const double v = kAt[i] + (kAt[i + 1] - kAt[i]) * (x - double(i));
    return std::min(v, kDarkSky);
}

double AirMass(double altDeg) {
    const double z = (90 - std::max(altDeg, 0.0)) / kDegPerRad;
    return 1 / std::sqrt(1 - 0.96 * std::sin(z) * std::sin(z));
}

double MoonSky(double moonPhaseAngleDeg, double moonAltDeg, double targetAltDeg, double sepDeg) {
    if (moonAltDeg <= 0) return kInf;
    const double a = std::abs(moonPhaseAngleDeg);
    const double moonIllum = std::pow(10.0, -0.4 * (3.84 + 0.026 * a + 4e-9 * a * a * a * a));
    const double rho = std::max(sepDeg, 2.0);
    const double scatter = std::pow(10.0, 5.36) * (1.06 + CosDeg(rho) * CosDeg(rho)) + std::pow(10.0, 6.15 - rho / 40);
    const double nanoLambert = scatter * moonIllum * std::pow(10.0, -0.4 * kExtinction * AirMass(moonAltDeg)) *
                               (1 - std::pow(10.0, -0.4 * kExtinction * AirMass(targetAltDeg)));
    if (!(nanoLambert > 0)) return kInf;
    return (20.7233 - std::log(nanoLambert / 34.08)) / 0.92104;
}

double AddSky(double a, double b) {
    if (std::isinf(a)) return b;
    if (std::isinf(b)) return a;
    return -2.5 * std::log10(std::pow(10.0, -0.4 * a) + std::pow(10.0, -0.4 * b));
}

double ReachUnder(double limit, double sky) { return limit - 0.5 * std::max(0.0, kDarkSky - sky); }

double SurfaceBrightness(double mag, double aArcmin, double bArcmin) {
    const double area = kPi / 4 * aArcmin * bArcmin * 3600;  // square arc seconds
    return mag + 2.5 * std::log10(area);
}

std::string CompassPoint(double azDeg) {
    static constexpr const char* kPoints[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    return kPoints[static_cast<int>(std::floor(Rev360(azDeg + 22.5) / 45)) % 8];
}

std::string MoonPhaseName(double age) {
    const double p = age / 29.530588853;  // fraction of the lunation
    if (p < 0.0339 || p >= 0.9661) return "New Moon";
    if (p < 0.2161) return "waxing crescent";
    if (p < 0.2839) return "First Quarter";
    if (p < 0.4661) return "waxing gibbous";
    if (p < 0.5339) return "Full Moon";
    if (p < 0.7161) return "waning gibbous";
    if (p < 0.7839) return "Last Quarter";
    return "waning crescent";
}

double SaturnRingTilt(double geoLon, double geoLat, double T) {
    const double i = (28.075216 - 0.012998 * T + 0.000004 * T * T) / kDegPerRad;
    const double node = (169.508470 + 1.394681 * T + 0.000412 * T * T) / kDegPerRad;
    const double s = std::sin(i) * std::cos(geoLat) * std::sin(geoLon - node) - std::cos(i) * std::sin(geoLat);
    return std::asin(Clamp(s, -1, 1)) * kDegPerRad;
}

std::span<const DeepSkyEntry> DeepSkyList() { return kDeepSky; }

std::vector<BrightStar> BrightStars(std::span<const std::uint8_t> catalogue, double maxMag) {
    std::vector<BrightStar> out;
    const std::size_t records = catalogue.size() / kStarRecordBytes;
    StarRecord rec;
    for (std::size_t k = records; k-- > 0;) {
        if (!DecodeStarRecord(catalogue.subspan(k * kStarRecordBytes, kStarRecordBytes), rec)) continue;
        if (!rec[0].isNumber() || !rec[1].isNumber() || !rec[3].isNumber()) continue;
        if (rec[3].number > maxMag) continue;
        BrightStar s;
        s.ra = rec[0].number;
        s.dec = rec[1].number;
        s.magnitude = rec[3].number;
        s.spectral = rec[5].text;
        s.constellation = rec[9].text;
        s.name = !rec[12].text.empty() ? rec[12].text : rec[11].text;
        out.push_back(std::move(s));
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const BrightStar& a, const BrightStar& b) { return a.magnitude < b.magnitude; });
    return out;
}

std::string ClockText(double serial) {
    if (std::isnan(serial)) return "--:--";
    const double minutes = std::round((serial - std::floor(serial)) * 1440);
    const int m = static_cast<int>(minutes) % 1440;
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d:%02d", m / 60, m % 60);
    return buf;
}

double ComingNight(const State& place, double instant) {
    const double day = std::floor(instant);
    if (instant - day >= 0.5) return day;
    auto s = std::make_unique<State>();
    s->ObsLon = place.ObsLon;
    s->ObsLat = place.ObsLat;
    s->TimeZone = place.TimeZone;
    return SunAltitudeAt(*s, instant) < kSunsetAltitude ? day - 1 : day;
}

double NightHours(const Night& night, double serial) { return (serial - night.date) * 24; }

const char* QuarterName(int quarter) {
    static constexpr const char* kNames[] = {"New Moon", "First Quarter", "Full Moon", "Last Quarter"};
    return kNames[quarter & 3];
}

std::vector<PhaseEvent> MoonPhasesBetween(const State& place, double from, double to) {
    auto s = std::make_unique<State>();
    s->ObsLon = place.ObsLon;
    s->ObsLat = place.ObsLat;
    s->TimeZone = place.TimeZone;
    // Elongation of the Moon in ecliptic longitude, degrees 0..360.
    auto elongation = [&s](double t) {
        CalcJD(*s, t);
        SunPosition(*s);
        MoonPosition(*s);
        return Rev360((s->MoonLon - s->SunLon) * kDegPerRad);
    };
    constexpr double kPhaseStep = 0.25;  // days; the elongation grows about 3 degrees per step
    std::vector<double> raw;
    for (double t = from; t <= to + 1e-9; t += kPhaseStep) raw.push_back(elongation(t));
    std::vector<PhaseEvent> out;
    for (int q = 0; q < 4; ++q) {
        auto offset = [q](double e) { return Rev360(e - 90 * q + 180) - 180; };
        std::vector<double> g;
        for (double e : raw) g.push_back(offset(e));
        const TimeFunction f = [&](double t) { return offset(elongation(t)); };
        for (std::size_t i = 1; i < g.size(); ++i)
            if (g[i - 1] < 0 && g[i] >= 0 && g[i - 1] > -90) {
                const std::span<const double> pair(&g[i - 1], 2);
                for (const Crossing& c :
                     RefineCrossings(pair, from + double(i - 1) * kPhaseStep, kPhaseStep, 0, f, kTolerance))
                    if (c.t <= to) out.push_back({c.t, q});
            }
    }
    std::sort(out.begin(), out.end(), [](const PhaseEvent& a, const PhaseEvent& b) { return a.time < b.time; });
    return out;
}

Night PlanNight(const State& place, double date, const PlanOptions& options) {
    auto st = std::make_unique<State>();
    State& s = *st;
    s.ObsLon = place.ObsLon;
    s.ObsLat = place.ObsLat;
    s.ObsElev = place.ObsElev;
    s.ZoneHours = place.ZoneHours;
    s.DSTHours = place.DSTHours;
    s.TimeZone = place.TimeZone;

    const double phi = place.ObsLat;
    Night night;
    night.date = std::floor(date);
    night.start = night.date + 0.5;
    night.end = night.start + 1;
    night.timeZone = place.TimeZone;
    night.limitingMagnitude = LimitingMagnitude(options.apertureMm);

    // Samples of the night.
    std::vector<Sample> samples;
    const auto count = static_cast<std::size_t>(std::lround(1 / kStep));
    samples.reserve(count + 1);
    // The planets move slowly: computed every kPlanetEvery samples, their
    // places in between interpolated (altitudes from the interpolated RA and
    // Dec at each sample's sidereal time).
    for (std::size_t i = 0; i <= count; ++i)
        samples.push_back(Take(s, night.start + double(i) * kStep, options.targets && i % kPlanetEvery == 0));
    if (options.targets)
        for (std::size_t i = 0; i <= count; ++i) {
            if (i % kPlanetEvery == 0) continue;
            const std::size_t a = i - i % kPlanetEvery, z = std::min(a + kPlanetEvery, count);
            const double f = double(i - a) / double(z - a);
            for (int b = 1; b <= 7; ++b) {
                const BodyAt &p = samples[a].body[b], &q = samples[z].body[b];
                BodyAt& o = samples[i].body[b];
                auto mix = [f](double x, double y) { return x + f * (y - x); };
                double dra = q.ra - p.ra;
                if (dra > kPi) dra -= kTwoPi;
                if (dra < -kPi) dra += kTwoPi;
                o.ra = Rev2Pi(p.ra + f * dra);
                o.dec = mix(p.dec, q.dec);
                o.mag = mix(p.mag, q.mag);
                o.diam = mix(p.diam, q.diam);
                o.phaseAngle = mix(p.phaseAngle, q.phaseAngle);
                o.elong = mix(p.elong, q.elong);
                o.available = p.available && q.available;
                const AltAz h = Horizontal(o.ra, o.dec, phi, samples[i].lst);
                o.alt = h.alt;
                o.az = h.az;
            }
        }

    // The Sun's events.
    std::vector<double> sunAlt, moonMargin;
    for (const Sample& m : samples) {
        sunAlt.push_back(m.sunAlt);
        moonMargin.push_back(m.moonHorizonMargin);
    }
    night.step = kStep;
    night.sunAltitudes = sunAlt;
    night.moonAboveHorizon = moonMargin;
    const TimeFunction sunF = [&s](double t) { return SunAltitudeAt(s, t); };
    std::vector<Crossing> dark18;
    {
        struct Level {
            double alt;
            double *dusk, *dawn;
        };
        for (const Level& l : {Level{kSunsetAltitude, &night.SunSet, &night.SunRise},
                               Level{kCivilAltitude, &night.CivilDusk, &night.CivilDawn},
                               Level{kNauticalAltitude, &night.NauticalDusk, &night.NauticalDawn},
                               Level{kAstronomicalAltitude, &night.AstronomicalDusk, &night.AstronomicalDawn}}) {
            const auto c = RefineCrossings(sunAlt, night.start, kStep, l.alt, sunF, kTolerance);
            DuskDawn(c, *l.dusk, *l.dawn);
            if (l.alt == kAstronomicalAltitude) dark18 = c;
        }
    }
    const Extreme darkest = FindExtreme(sunAlt, night.start, kStep, 0, count, sunF, false, 30.0 / 86400);
    night.darkestSunAltitude = darkest.value;
    night.darkestTime = darkest.t;
    const double highest = *std::max_element(sunAlt.begin(), sunAlt.end());
    if (darkest.value > kSunsetAltitude)
        night.sky = NightSky::MidnightSun;
    else if (highest <= kSunsetAltitude)
        night.sky = NightSky::PolarNight;
    else if (darkest.value > kAstronomicalAltitude)
        night.sky = NightSky::NoDarkness;
    else
        night.sky = NightSky::Dark;

    // The Moon's events and phase at the darkest time.
    const TimeFunction moonF = [&s](double t) { return MoonMarginAt(s, t); };
    const auto moonCross = RefineCrossings(moonMargin, night.start, kStep, 0, moonF, kTolerance);
    for (const Crossing& c : moonCross) {
        if (c.rising && std::isnan(night.MoonRise)) night.MoonRise = c.t;
        if (!c.rising && std::isnan(night.MoonSet)) night.MoonSet = c.t;
    }
    CalcJD(s, night.darkestTime);
    SunPosition(s);
    MoonPosition(s);
    night.moonAge = s.MoonAge;
    night.moonFraction = (1 - std::cos(s.PhaseAngle)) / 2;
    night.moonPhase = MoonPhaseName(s.MoonAge);

    // Dark hours: the Sun below -18 degrees and the Moon below the horizon.
    {
        auto inside = [&](std::size_t i) {
            return samples[i].sunAlt < kAstronomicalAltitude && samples[i].moonHorizonMargin < 0;
        };
        // The edge lies where the condition that changes crosses zero.
        auto margin = [&](std::size_t i) {
            return std::min(kAstronomicalAltitude - samples[i].sunAlt, -samples[i].moonHorizonMargin);
        };
        night.darkHours = Runs(samples, inside, margin);
        // Snap the ends to the exact crossings found above.
        for (Interval& iv : night.darkHours)
            for (double* end : {&iv.from, &iv.to}) {
                double bestGap = kStep;
                for (const std::vector<Crossing>* list :
                     std::array<const std::vector<Crossing>*, 2>{&dark18, &moonCross})
                    for (const Crossing& c : *list)
                        if (std::abs(c.t - *end) < bestGap) {
                            bestGap = std::abs(c.t - *end);
                            *end = c.t;
                        }
            }
        for (const Interval& iv : night.darkHours) night.darkHoursTotal += (iv.to - iv.from) * 24;
    }
    if (!options.targets) return night;

    // Candidates.
    struct Candidate {
        Target t;
        double aArcmin = 0, bArcmin = 0;  // deep-sky axes; 0 for a point
        std::function<Seen(std::size_t)> at;
    };
    std::vector<Candidate> cands;
    for (int b = 0; b <= 7; ++b) {
        Candidate c;
        c.t.kind = b == 0 ? TargetKind::Moon : TargetKind::Planet;
        c.t.body = b;
        static constexpr const char* kBodyNames[] = {"Moon",    "Mercury", "Venus",  "Mars",
                                                     "Jupiter", "Saturn",  "Uranus", "Neptune"};
        c.t.name = c.t.title = kBodyNames[b];
        c.at = [&samples, b](std::size_t i) {
            const BodyAt& o = samples[i].body[b];
            return Seen{o.ra, o.dec, o.alt, o.az, o.mag};
        };
        cands.push_back(std::move(c));
    }
    for (const DeepSkyEntry& e : kDeepSky) {
        Candidate c;
        c.t.kind = TargetKind::DeepSky;
        c.t.name = e.designation;
        c.t.title = std::string(e.designation) + (*e.name ? std::string(" ") + e.name : std::string());
        for (std::size_t r = 0; r < place.DeepSky.size(); ++r)
            if (!place.DeepSky[r].designation.empty() &&
                (place.DeepSky[r].designation == e.designation || place.DeepSky[r].name == e.designation))
                c.t.deepSkyRow = int(r);
        const double ra = e.raDeg / kDegPerRad, dec = e.decDeg / kDegPerRad, mag = e.magnitude;
        c.t.sizeArcsec = e.aArcmin * 60;
        if (std::string(e.kind) != "double star") {
            c.aArcmin = e.aArcmin;
            c.bArcmin = e.bArcmin;
        }
        c.t.note = std::string(e.kind) + ", " + ArcminText(e.aArcmin) + ": " + FieldShare(e.aArcmin);
        c.at = [&samples, ra, dec, mag, phi](std::size_t i) {
            const AltAz h = Horizontal(ra, dec, phi, samples[i].lst);
            return Seen{ra, dec, h.alt, h.az, mag};
        };
        cands.push_back(std::move(c));
    }
    for (const BrightStar& star : options.stars) {
        Candidate c;
        c.t.kind = TargetKind::Star;
        c.t.name = c.t.title = star.name;
        c.t.note = star.constellation + (star.spectral.empty() ? "" : ", class " + star.spectral);
        const double ra = star.ra, dec = star.dec, mag = star.magnitude;
        c.at = [&samples, ra, dec, mag, phi](std::size_t i) {
            const AltAz h = Horizontal(ra, dec, phi, samples[i].lst);
            return Seen{ra, dec, h.alt, h.az, mag};
        };
        cands.push_back(std::move(c));
    }

    const std::size_t mid = static_cast<std::size_t>(std::lround((night.darkestTime - night.start) / kStep));
    std::vector<Target> found, nearSun;
    std::vector<Target> stars;
    std::vector<double> margins(samples.size()), alts(samples.size());
    for (Candidate& c : cands) {
        Target& t = c.t;
        if (t.body >= 0) {
            const BodyAt& o = samples[std::min(mid, count)].body[t.body];
            if (!o.available) continue;
            if (o.elong < kTargetMinElongation) {
                t.tooNearSun = true;
                t.magnitude = o.mag;
                t.sizeArcsec = o.diam;
                t.note = "too near the Sun";
                nearSun.push_back(t);
                continue;
            }
        }
        const bool extended = c.aArcmin > 0;
        const double surface = extended ? SurfaceBrightness(0, c.aArcmin, c.bArcmin) : 0;  // plus the magnitude
        bool any = false;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const Sample& m = samples[i];
            const Seen v = c.at(i);
            alts[i] = v.alt;
            double margin = v.alt - kTargetMinAltitude;
            margin = std::min(margin, SunLimit(t.kind, v.mag) - m.sunAlt);
            // Below the altitude or in too bright a twilight: the reach need not be known.
            if (margin > 0 && t.kind != TargetKind::Moon) {
                const double sep = Separation(v.ra, v.dec, m.body[0].ra, m.body[0].dec);
                const double moonPhase = 180 - m.body[0].phaseAngle * kDegPerRad;
                const double sky =
                    AddSky(TwilightSky(m.sunAlt), MoonSky(moonPhase, m.moonTopoAlt, std::max(v.alt, 0.0), sep));
                const double ext = kExtinction * (AirMass(v.alt) - 1);
                margin =
                    std::min(margin, 5 * (ReachUnder(night.limitingMagnitude, sky) - kReachMargin - (v.mag + ext)));
                if (extended) margin = std::min(margin, 5 * (sky + kContrastMargin - (v.mag + surface + ext)));
                const double lit = (1 - std::cos(m.body[0].phaseAngle)) / 2;
                if (t.kind == TargetKind::DeepSky && m.moonTopoAlt > 0 && lit > 0.25)
                    margin = std::min(margin, sep - kMoonAvoidance);
            }
            margins[i] = margin;
            any = any || margin > 0;
        }
        if (!any) continue;
        // Best: the highest eligible sample, within astronomical darkness when
        // the target is eligible then.
        std::size_t best = samples.size();
        bool inDark = true;
        auto candidate = [&](std::size_t i) {
            return margins[i] > 0 && (!inDark || samples[i].sunAlt < kAstronomicalAltitude);
        };
        for (int pass = 0; pass < 2 && best == samples.size(); ++pass) {
            inDark = pass == 0;
            for (std::size_t i = 0; i < samples.size(); ++i)
                if (candidate(i) && (best == samples.size() || alts[i] > alts[best])) best = i;
        }
        // The run of eligible samples around the best one.
        std::size_t a = best, z = best;
        while (a > 0 && margins[a - 1] > 0) --a;
        while (z + 1 < samples.size() && margins[z + 1] > 0) ++z;
        auto edge = [&](std::size_t p, std::size_t q) {
            const double f = Clamp(margins[p] / (margins[p] - margins[q]), 0, 1);
            return samples[p].t + f * (samples[q].t - samples[p].t);
        };
        t.from = a == 0 ? samples[0].t : edge(a - 1, a);
        t.to = z + 1 == samples.size() ? samples.back().t : edge(z, z + 1);
        // A parabola through the best sample and its neighbours of the run.
        t.best = samples[best].t;
        t.altitude = alts[best];
        if (best > a && best < z && candidate(best - 1) && candidate(best + 1)) {
            const double y0 = alts[best - 1], y1 = alts[best], y2 = alts[best + 1];
            const double d = y0 - 2 * y1 + y2;
            if (d < 0) {
                const double x = Clamp(0.5 * (y0 - y2) / d, -1, 1);
                t.best += x * kStep;
                t.altitude = y1 - 0.25 * (y0 - y2) * x;
            }
        }
        const Seen v = c.at(best);
        t.azimuth = v.az;
        t.direction = CompassPoint(v.az);
        t.magnitude = v.mag;
        t.ra = v.ra;
        t.dec = v.dec;
        const Sample& m = samples[best];
        // What the Starglass shows then.
        if (t.body >= 0) {
            const BodyAt& o = m.body[t.body];
            t.sizeArcsec = o.diam;
            CalcJD(s, t.best);
            SunPosition(s);
            if (t.body == 0) {
                MoonPosition(s);
                t.note = "age " + OneDecimal(s.MoonAge) + " d, " + MoonPhaseName(s.MoonAge) + ", " +
                         Percent((1 - std::cos(s.PhaseAngle)) / 2);
            } else if (t.body == 1 || t.body == 2 || t.body == 3) {
                t.note = Percent((1 + std::cos(o.phaseAngle)) / 2) + ", disc " + Whole(o.diam) + "\"";
            } else if (t.body == 4) {
                GalileanMoons(s);
                int east = 0, west = 0, disc = 0;
                for (int k = 1; k <= 4; ++k) {
                    if (std::abs(s.SatX[k]) < 1)
                        ++disc;
                    else if (s.SatX[k] > 0)
                        ++west;
                    else
                        ++east;
                }
                t.note = "moons: " + std::to_string(east) + " east, " + std::to_string(west) + " west" +
                         (disc ? ", " + std::to_string(disc) + " at the disc" : "");
            } else if (t.body == 5) {
                BodyPosition(s, 5);
                const double tilt = SaturnRingTilt(s.GeoLon, s.GeoLat, s.T);
                t.note = "rings open " + OneDecimal(std::abs(tilt)) + "\u00B0";
            } else {
                t.note = "disc " + OneDecimal(o.diam) + "\", a star-like dot";
            }
        }
        // Score: altitude, darkness, Moon, brightness against the reach.
        const double moonPhase = 180 - m.body[0].phaseAngle * kDegPerRad;
        const double sep = Separation(v.ra, v.dec, m.body[0].ra, m.body[0].dec);
        const double sky = AddSky(TwilightSky(m.sunAlt), MoonSky(moonPhase, m.moonTopoAlt, t.altitude, sep));
        const double headroom = ReachUnder(night.limitingMagnitude, sky) - v.mag;
        const double brightness = t.kind == TargetKind::Moon ? 1 : Clamp(headroom / 5, 0.2, 1);
        const double darkness = m.sunAlt < kAstronomicalAltitude ? 1 : m.sunAlt < kNauticalAltitude ? 0.9 : 0.75;
        double moon = 1;
        if (t.kind == TargetKind::DeepSky && m.moonTopoAlt > 0)
            moon = 1 - 0.5 * (1 - std::cos(m.body[0].phaseAngle)) / 2;
        t.score = 100 * SinDeg(t.altitude) * brightness * darkness * moon * KindWeight(t);
        (t.kind == TargetKind::Star ? stars : found).push_back(t);
    }
    // The best placed bright stars: highest at their best time.
    std::stable_sort(stars.begin(), stars.end(),
                     [](const Target& x, const Target& y) { return x.altitude > y.altitude; });
    if (stars.size() > std::size_t(std::max(options.maxStars, 0)))
        stars.resize(std::size_t(std::max(options.maxStars, 0)));
    found.insert(found.end(), stars.begin(), stars.end());
    std::stable_sort(found.begin(), found.end(), [](const Target& x, const Target& y) { return x.score > y.score; });
    found.insert(found.end(), nearSun.begin(), nearSun.end());
    night.targets = std::move(found);
    return night;
}

}  // namespace astro
