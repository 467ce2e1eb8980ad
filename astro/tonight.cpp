/*
 * Plans one observing night from local noon to the next noon: samples the Sun, Moon and planets,
 * finds twilight, Moon rise and set and the dark hours, and ranks the targets worth looking at
 * with windows, best times, notes and scores. PlanNight runs the steps in order on its own copy of
 * the place's State: SampleNight, SunEvents, MoonEvents (which reads the darkest time SunEvents
 * found), DarkHours, then each candidate through Evaluate, Rank and OrderTargets. All position
 * routines share that State, so each computation starts with CalcJD and SunPosition for its
 * instant.
 */
#include "astro/tonight.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>

#include "astro/angles.h"
#include "astro/apparent.h"
#include "astro/catalogue.h"
#include "astro/crossing.h"
#include "astro/galilean.h"
#include "astro/moon.h"
#include "astro/nightclock.h"
#include "astro/observer.h"
#include "astro/planets.h"
#include "astro/sun.h"
#include "astro/time.h"
#include "astro/tonightsteps.h"
#include "astro/transforms.h"

namespace astro {

namespace {

// Each entry holds designation, name, kind, right ascension and declination in degrees, magnitude
// and two sizes in arc minutes; for a double star the first size is the separation, which
// Candidates shows as "apart" instead of as a share of the field.
constexpr DeepSkyEntry kDeepSky[] = {
#include "astro/deepskylist.inc"
    {"Albireo", "", "double star", 292.6804, 27.9597, 3.1, 0.6, 0.6},
    // The brightest NGC/IC showpieces of both skies: places, magnitudes and
    // sizes from OpenNGC (data-sources/deepsky-openngc); the magnitudes it
    // lacks (the Jewel Box, the Southern Pleiades) and the Large Magellanic
    // Cloud, which it does not hold, from SIMBAD.
    {"C14", "Double Cluster", "open cluster", 35.1889, 57.1307, 3.7, 42, 15},
    {"NGC 457", "Owl Cluster", "open cluster", 19.8860, 58.2907, 6.4, 7.8, 7.8},
    {"NGC 7293", "Helix Nebula", "planetary nebula", 337.4107, -20.8373, 7.5, 16.3, 16.3},
    {"NGC 253", "Sculptor Galaxy", "galaxy", 11.8880, -25.2882, 8.0, 26.8, 4.6},
    {"NGC 104", "47 Tucanae", "globular cluster", 6.0223, -72.0814, 5.8, 31.8, 31.8},
    {"NGC 362", "", "globular cluster", 15.8093, -70.8482, 8.0, 8.7, 8.7},
    {"NGC 292", "Small Magellanic Cloud", "galaxy", 13.1866, -72.8286, 2.8, 300, 180},
    {"LMC", "Large Magellanic Cloud", "galaxy", 80.8938, -69.7561, 0.9, 645, 550},
    {"NGC 2070", "Tarantula Nebula", "nebula", 84.6765, -69.1009, 5.0, 16, 16},
    {"NGC 2516", "", "open cluster", 119.5294, -60.7535, 3.8, 24.3, 24.3},
    {"IC 2391", "o Velorum Cluster", "open cluster", 130.1328, -53.0355, 2.5, 29.1, 29.1},
    {"NGC 2808", "", "globular cluster", 138.0106, -64.8628, 7.8, 9.0, 9.0},
    {"IC 2602", "Southern Pleiades", "open cluster", 160.7395, -64.3942, 1.9, 48, 48},
    {"NGC 3372", "Carina Nebula", "nebula", 161.2855, -59.8667, 3.0, 120, 120},
    {"NGC 3532", "Wishing Well Cluster", "open cluster", 166.4493, -58.7705, 3.3, 12, 12},
    {"NGC 3242", "Ghost of Jupiter", "planetary nebula", 156.1920, -18.6422, 8.6, 0.4, 0.4},
    {"NGC 4755", "Jewel Box", "open cluster", 193.4045, -60.3563, 4.2, 7.8, 7.8},
    {"NGC 5128", "Centaurus A", "galaxy", 201.3651, -43.0191, 8.2, 25.9, 19.8},
    {"NGC 5139", "Omega Centauri", "globular cluster", 201.6912, -47.4769, 6.1, 27, 27},
    {"NGC 6397", "", "globular cluster", 265.1723, -53.6737, 7.4, 15.3, 15.3},
    {"NGC 6543", "Cat's Eye Nebula", "planetary nebula", 269.6391, 66.6332, 9.8, 0.3, 0.3},
    {"NGC 6752", "", "globular cluster", 287.7158, -59.9819, 7.0, 13.2, 13.2},
    {"NGC 7009", "Saturn Nebula", "planetary nebula", 316.0450, -11.3633, 8.3, 0.4, 0.4},
    // Double stars the Starglass splits (separations above 2", Washington
    // Double Star Catalog); places of the primaries from Hipparcos.
    {"Mizar", "", "double star", 200.9814, 54.9254, 2.2, 0.24, 0.24},
    {"Almach", "", "double star", 30.9748, 42.3297, 2.1, 0.16, 0.16},
    {"Castor", "", "double star", 113.6494, 31.8883, 1.6, 0.09, 0.09},
    {"Algieba", "", "double star", 154.9931, 19.8415, 2.0, 0.08, 0.08},
    {"Epsilon Lyrae", "Double Double", "double star", 281.0846, 39.6700, 4.7, 3.5, 3.5},
    {"61 Cygni", "", "double star", 316.7248, 38.7494, 5.2, 0.52, 0.52},
    {"Mesarthim", "", "double star", 28.3825, 19.2939, 3.9, 0.13, 0.13},
    {"Achird", "", "double star", 12.2763, 57.8152, 3.4, 0.22, 0.22},
    {"Porrima", "", "double star", 190.4152, -1.4494, 2.7, 0.05, 0.05},
    {"Gamma Velorum", "", "double star", 122.3831, -47.3366, 1.7, 0.69, 0.69},
    {"Acamar", "", "double star", 44.5654, -40.3047, 2.9, 0.14, 0.14},
    {"Beta Tucanae", "", "double star", 7.8860, -62.9582, 3.7, 0.45, 0.45},
};

constexpr double kFieldArcmin = 90;         // the Starglass's wide field, 1.5 degrees
constexpr double kReachMargin = 1.0;        // magnitudes below the limit that make a target worth looking at
constexpr double kContrastMargin = 2.5;     // mag/arcsec^2 an extended object may lie below the sky's brightness
// WorthMargin subtracts this from a deep-sky object's separation from the Moon, so with the Moon
// up and over a quarter lit the object fails anywhere within 30 degrees of it.
constexpr double kMoonAvoidance = 30;       // degrees from a Moon more than a quarter lit
constexpr double kMoonAvoidanceLit = 0.25;  // lit fraction above which deep-sky objects keep kMoonAvoidance
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kEveningHours = 2;  // the evening order's first group: worth looking at now or within these hours
constexpr double kFrameShare = 0.5;  // an extended object framed: its major axis at most this share of the field

// Twilight at the zenith: round figures of the sky's luminance with the Sun
// at 0, -6, -12 and -18 degrees (about 3000, 3, 0.008 and 0.0002 cd/m^2),
// converted with V = -2.5 log10(L / 108000 cd/m^2); above the horizon the
// daylight sky brightens by a quarter magnitude a degree, never beyond 1.
constexpr std::array<double, 4> kTwilightZenith = {4.0, 11.4, 17.8, 21.8};  // V mag/arcsec^2
// Row i of kTwilightZenith is the sky with the Sun at -6 i degrees; TwilightSky interpolates
// between neighbouring rows.
constexpr double kTwilightStepDeg = 6;   // degrees of Sun altitude between the table's rows
constexpr double kDaylightSlope = 0.25;  // mag/arcsec^2 per degree of Sun altitude
constexpr double kBrightestSky = 1.0;    // mag/arcsec^2

// Moonlight on the sky: Krisciunas, K. and Schaefer, B. E. (1991), "A model
// of the brightness of moonlight", PASP 103, 1033-1039. The Moon's
// illuminance outside the atmosphere for a phase angle a (degrees):
// 10^(-0.4 (3.84 + 0.026 |a| + 4e-9 a^4)); the scattering function of the
// separation rho: 10^5.36 (1.06 + cos^2 rho) (Rayleigh) + 10^(6.15 - rho/40)
// (Mie); the air mass (1 - 0.96 sin^2 z)^-1/2; brightness in nanolamberts
// B = 34.08 exp(20.7233 - 0.92104 V).
constexpr double kKsMoonMag = 3.84, kKsPhaseLinear = 0.026, kKsPhaseQuartic = 4e-9;
constexpr double kKsRayleighLog = 5.36, kKsRayleighBase = 1.06;
constexpr double kKsMieLog = 6.15, kKsMieFalloffDeg = 40;
constexpr double kKsAirMassCurvature = 0.96;
constexpr double kKsNanolambertScale = 34.08, kKsNanolambertZero = 20.7233, kKsNanolambertPerMag = 0.92104;
constexpr double kKsMinSeparation = 2;  // degrees: the scattering function is not used closer to the Moon

// The score's weights (see Score): what a beginner's telescope shows well
// counts most. The Moon and the planets Mercury to Saturn show detail; deep-sky
// objects are faint smudges in 70 mm; Uranus and Neptune show only a tiny
// disc; a star shows nothing but itself.
constexpr double kWeightMoon = 1.0, kWeightPlanet = 1.0, kWeightFarPlanet = 0.6, kWeightDeepSky = 0.8,
                 kWeightStar = 0.4;
// Darkness: full in astronomical darkness, a little less in nautical and
// civil twilight, where only bright targets are offered at all.
constexpr double kDarknessAstronomical = 1.0, kDarknessNautical = 0.9, kDarknessCivil = 0.75;
// Brightness: the magnitudes a target lies above the reach, in fifths,
// between these bounds (a target at the reach still counts a little).
constexpr double kHeadroomScale = 5, kHeadroomMin = 0.2, kHeadroomMax = 1;
// A deep-sky object while the Moon is up loses up to half its score with
// the Moon's lit fraction.
constexpr double kMoonlitLoss = 0.5;

double Clamp(double x, double lo, double hi) { return std::min(hi, std::max(lo, x)); }

// Altitude and azimuth (degrees) of (ra, dec) for latitude phi and sidereal
// time lst (radians), as EquToHor computes them.
struct AltAz {
    double alt, az;
};
// Serves targets whose right ascension and declination stay fixed over the night, and interpolated
// planets, so each sample needs only its sidereal time; inputs in radians, results in degrees.
AltAz Horizontal(double ra, double dec, double phi, double lst) {
    const double h = lst - ra;
    const double x = -std::cos(dec) * std::sin(h);
    const double y = std::sin(dec) * std::cos(phi) - std::cos(h) * std::cos(dec) * std::sin(phi);
    const double z = std::sin(dec) * std::sin(phi) + std::cos(h) * std::cos(dec) * std::cos(phi);
    return {std::atan2(z, std::hypot(x, y)) * kDegPerRad, ATan2(x, y) * kDegPerRad};
}

// With the Moon's PhaseAngle as the State holds it, 0 gives 0 and pi gives 1; BodyNote uses (1 +
// cos) / 2 for the inner planets instead.
double LitFraction(double phaseAngle) { return (1 - std::cos(phaseAngle)) / 2; }

using plan::BodyAt;
using plan::Candidate;
using plan::kStep;
using plan::kTolerance;
using plan::Sample;
using plan::Seen;

// Everything at one instant. `full` adds the planets.
Sample Take(State& s, double t, bool full) {
    // Only the Moon, body 0, is computed unless full is set; SampleNight fills the other bodies of
    // such samples with Interpolate.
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
        // The elongation from the Sun, which PlanNight tests at the darkest sample against
        // kTargetMinElongation.
        o.elong = Separation(s.RA, s.Dec, m.sunRA, m.sunDec);
        // The Moon's alt becomes topocentric for targets and scoring, while moonHorizonMargin uses
        // the geocentric altitude because MoonHorizon is itself a geocentric altitude that allows
        // for the parallax.
        if (b == 0) {
            m.moonPar = s.MoonPar;
            m.moonAge = s.MoonAge;
            m.moonTopoAlt = plan::Topocentric(o.alt, s.MoonPar);
            m.moonHorizonMargin = o.alt - plan::MoonHorizon(s.MoonPar);
            o.alt = m.moonTopoAlt;
        }
    }
    return m;
}

// The planets between two computed samples a and z, at sample i.
void Interpolate(std::vector<Sample>& samples, std::size_t i, std::size_t a, std::size_t z, double phi) {
    // The share of the way from a to z: i = 5 between a = 4 and z = 8 gives 0.25.
    const double f = double(i - a) / double(z - a);
    auto mix = [f](double x, double y) { return x + f * (y - x); };
    for (int b = 1; b <= 7; ++b) {
        const BodyAt &p = samples[a].body[b], &q = samples[z].body[b];
        BodyAt& o = samples[i].body[b];
        // Right ascension takes the short way round: from 6.2 to 0.1 radians dra is -6.1, which
        // becomes about +0.18, so the mix does not sweep back through the whole circle.
        double dra = q.ra - p.ra;
        if (dra > kPi) dra -= kTwoPi;
        if (dra < -kPi) dra += kTwoPi;
        o.ra = Rev2Pi(p.ra + f * dra);
        o.dec = mix(p.dec, q.dec);
        o.mag = mix(p.mag, q.mag);
        o.diam = mix(p.diam, q.diam);
        o.phaseAngle = mix(p.phaseAngle, q.phaseAngle);
        o.elong = mix(p.elong, q.elong);
        // A body counts as available only when both computed ends say so.
        o.available = p.available && q.available;
        // Altitude and azimuth are recomputed from the mixed place at this sample's own sidereal
        // time, since the Earth's turn moves them far more within a block than the planet's motion
        // does.
        const AltAz h = Horizontal(o.ra, o.dec, phi, samples[i].lst);
        o.alt = h.alt;
        o.az = h.az;
    }
}

// The exact Sun altitude in degrees at serial t, for refining crossings between samples.
double SunAltitudeAt(State& s, double t) {
    CalcJD(s, t);
    SunPosition(s);
    return s.Alt * kDegPerRad;
}

// Positive while the Moon stands above the altitude at which it rises or sets for its parallax,
// zero at rising and setting.
double MoonMarginAt(State& s, double t) {
    CalcJD(s, t);
    SunPosition(s);
    MoonPosition(s);
    return s.Alt * kDegPerRad - plan::MoonHorizon(s.MoonPar);
}

// First falling and last rising crossing of a level.
void DuskDawn(const std::vector<Crossing>& c, double& dusk, double& dawn) {
    // The night's dusk is the first setting through the level and its dawn the last rising;
    // without such a crossing the output keeps the value it had.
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

// Runs of samples for which `inside` holds, with their ends at the linear
// interpolation of `margin` between the two samples.
template <class Inside, class Margin>
std::vector<Interval> Runs(std::span<const Sample> samples, Inside inside, Margin margin) {
    std::vector<Interval> out;
    const std::size_t n = samples.size();
    std::size_t i = 0;
    auto edge = [&](std::size_t a, std::size_t b) {
        const double ma = margin(a), mb = margin(b);
        // The edge lies where the margin crosses zero between samples a and b: margins 2 and -1
        // put it two thirds of the way; equal margins take the middle instead of dividing by zero,
        // and the clamp keeps the edge between the two samples.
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
        // A run starting at the first sample or ending at the last keeps that sample's time, since
        // there is nothing beyond it to interpolate towards.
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

// How much of the 90' field an object's major axis takes: 30' gives n = 3 and "1/3 of the field";
// 70' gives n of about 1.29 and "fills the field".
std::string FieldShare(double arcmin) {
    if (arcmin >= kFieldArcmin) return "larger than the 1.5\u00B0 field";
    const double n = kFieldArcmin / arcmin;
    if (n < 1.5) return "fills the 1.5\u00B0 field";
    return "1/" + Whole(n) + " of the 1.5\u00B0 field";
}

std::string ArcminText(double arcmin) { return (arcmin < 1.95 ? OneDecimal(arcmin) : Whole(arcmin)) + "'"; }

// Under two arc minutes in whole arc seconds ("34\""), else as ArcminText.
std::string SeparationText(double arcmin) { return arcmin < 2 ? Whole(arcmin * 60) + "\"" : ArcminText(arcmin); }

// Sun altitude below which a target of this kind and magnitude is worth
// looking at.
double SunLimit(TargetKind kind, double mag) {
    // Deep-sky objects wait for astronomical darkness; other targets at or brighter than
    // kBrightLimit may be offered from civil twilight, fainter ones from nautical.
    if (kind == TargetKind::DeepSky) return kAstronomicalAltitude;
    return mag <= kBrightLimit ? kCivilAltitude : kNauticalAltitude;
}

double KindWeight(const Target& t) {
    switch (t.kind) {
    case TargetKind::Moon: return kWeightMoon;
    // In Candidates' numbering, bodies 6 and 7 are Uranus and Neptune.
    case TargetKind::Planet: return t.body >= 6 ? kWeightFarPlanet : kWeightPlanet;
    case TargetKind::DeepSky: return kWeightDeepSky;
    case TargetKind::Star: return kWeightStar;
    }
    return 1;
}

// The sky's brightness at a target (V mag/arcsec^2): twilight and moonlight.
double SkyAt(const Sample& m, double targetAlt, double sepFromMoon) {
    // The State's phase angle reads 0 at New Moon while the moonlight model's reads 0 at Full
    // Moon, hence 180 minus it in degrees.
    const double moonPhase = 180 - m.body[0].phaseAngle * kDegPerRad;
    return AddSky(TwilightSky(m.sunAlt), MoonSky(moonPhase, m.moonTopoAlt, targetAlt, sepFromMoon));
}

}  // namespace

double TwilightSky(double sunAltDeg) {
    const auto& kAt = kTwilightZenith;
    if (sunAltDeg >= 0) return std::max(kBrightestSky, kAt[0] - kDaylightSlope * sunAltDeg);
    const double x = -sunAltDeg / kTwilightStepDeg;
    if (x >= double(kAt.size() - 1)) return kDarkSky;
    const auto i = static_cast<std::size_t>(x);
    const double v = kAt[i] + (kAt[i + 1] - kAt[i]) * (x - double(i));
    return std::min(v, kDarkSky);
}

// Altitudes below the horizon count as the horizon itself: 90 degrees gives 1, 0 gives 1 /
// sqrt(0.04) = 5.
double AirMass(double altDeg) {
    const double z = (90 - std::max(altDeg, 0.0)) / kDegPerRad;
    return 1 / std::sqrt(1 - kKsAirMassCurvature * std::sin(z) * std::sin(z));
}

double MoonSky(double moonPhaseAngleDeg, double moonAltDeg, double targetAltDeg, double sepDeg) {
    // Infinity stands for no moonlight at all, which AddSky then passes over.
    if (moonAltDeg <= 0) return kInf;
    const double a = std::abs(moonPhaseAngleDeg);
    const double moonIllum = std::pow(10.0, -0.4 * (kKsMoonMag + kKsPhaseLinear * a + kKsPhaseQuartic * a * a * a * a));
    // Closer than 2 degrees to the Moon the separation counts as 2.
    const double rho = std::max(sepDeg, kKsMinSeparation);
    const double scatter = std::pow(10.0, kKsRayleighLog) * (kKsRayleighBase + CosDeg(rho) * CosDeg(rho)) +
                           std::pow(10.0, kKsMieLog - rho / kKsMieFalloffDeg);
    // The Moon's light is dimmed by extinction along the Moon's air mass, and the sky glows with
    // the share scattered out of the target's line of sight, which grows with the target's air
    // mass.
    const double nanoLambert = scatter * moonIllum * std::pow(10.0, -0.4 * kExtinction * AirMass(moonAltDeg)) *
                               (1 - std::pow(10.0, -0.4 * kExtinction * AirMass(targetAltDeg)));
    // Catches zero and NaN, which the logarithm below cannot take.
    if (!(nanoLambert > 0)) return kInf;
    // The nanolambert formula solved for V: V = (20.7233 - ln(B / 34.08)) / 0.92104.
    return (kKsNanolambertZero - std::log(nanoLambert / kKsNanolambertScale)) / kKsNanolambertPerMag;
}

// Adds two sky brightnesses as fluxes: two skies of 20 give about 19.25. An infinite value is no
// light, so the other returns unchanged.
double AddSky(double a, double b) {
    if (std::isinf(a)) return b;
    if (std::isinf(b)) return a;
    return -2.5 * std::log10(std::pow(10.0, -0.4 * a) + std::pow(10.0, -0.4 * b));
}

// The reachable magnitude falls by half a magnitude for each magnitude the sky is brighter than
// kDarkSky: a sky 4 magnitudes brighter takes 2 off the limit, and a darker sky changes nothing.
double ReachUnder(double limit, double sky) { return limit - 0.5 * std::max(0.0, kDarkSky - sky); }

// Spreads the magnitude over an ellipse of axes a and b: 8th magnitude over 10' by 10' covers
// about 282700 square arc seconds and gives about 21.6.
double SurfaceBrightness(double mag, double aArcmin, double bArcmin) {
    const double area = kPi / 4 * aArcmin * bArcmin * 3600;  // square arc seconds
    return mag + 2.5 * std::log10(area);
}

// Adding 22.5 centres each 45-degree sector on its point: 350 degrees gives 12.5 and N, 30 degrees
// gives 52.5 and NE.
std::string CompassPoint(double azDeg) {
    static constexpr const char* kPoints[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    return kPoints[static_cast<int>(std::floor(Rev360(azDeg + 22.5) / 45)) % 8];
}

// Each principal phase takes a band of 0.0339 of the lunation on either side of 0, 0.25, 0.5 and
// 0.75; the descriptive names fill the spans between.
std::string MoonPhaseName(double age) {
    const double p = age / kSynodicMonth;  // fraction of the lunation
    if (p < 0.0339 || p >= 0.9661) return "New Moon";
    if (p < 0.2161) return "waxing crescent";
    if (p < 0.2839) return "First Quarter";
    if (p < 0.4661) return "waxing gibbous";
    if (p < 0.5339) return "Full Moon";
    if (p < 0.7161) return "waning gibbous";
    if (p < 0.7839) return "Last Quarter";
    return "waning crescent";
}

// The ring plane's inclination and ascending node, slowly changing with T, give the signed tilt of
// the rings in degrees as seen from the Earth, from Saturn's geocentric ecliptic longitude and
// latitude in radians.
double SaturnRingTilt(double geoLon, double geoLat, double T) {
    const double i = (28.075216 - 0.012998 * T + 0.000004 * T * T) / kDegPerRad;
    const double node = (169.508470 + 1.394681 * T + 0.000412 * T * T) / kDegPerRad;
    const double s = std::sin(i) * std::cos(geoLat) * std::sin(geoLon - node) - std::cos(i) * std::sin(geoLat);
    return std::asin(Clamp(s, -1, 1)) * kDegPerRad;
}

std::span<const DeepSkyEntry> DeepSkyList() { return kDeepSky; }

// Reads the records from last to first, skips any that fail to decode or lack a numeric right
// ascension, declination or magnitude, and takes the name from field 12 or else field 11; the
// stable sort keeps stars of equal magnitude in that reversed order.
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

// Rounds to the whole minute and wraps at midnight: 23:59:50 gives 1440 minutes and "00:00"; NaN
// gives "--:--".
std::string ClockText(double serial) {
    if (std::isnan(serial)) return "--:--";
    const double minutes = std::round((serial - std::floor(serial)) * 1440);
    const int m = static_cast<int>(minutes) % 1440;
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d:%02d", m / 60, m % 60);
    return buf;
}

// From noon on the coming night is today's date. Before noon a Sun still below the sunset altitude
// means the night under way began the day before: 03:00 in the dark gives the previous date, 09:00
// in daylight today's.
double ComingNight(const State& place, double instant) {
    const double day = std::floor(instant);
    if (instant - day >= 0.5) return day;
    const std::unique_ptr<State> s = PlaceOnly(place);
    return SunAltitudeAt(*s, instant) < kSunsetAltitude ? day - 1 : day;
}

// Hours since 00:00 of the night's date on the night's clock, so times after midnight pass 24:
// 02:00 the next day gives 26.
double NightHours(const Night& night, double serial) { return (OnClock(night, serial).local - night.date) * 24; }

// The mask keeps any integer within 0..3.
const char* QuarterName(int quarter) {
    static constexpr const char* kNames[] = {"New Moon", "First Quarter", "Full Moon", "Last Quarter"};
    return kNames[quarter & 3];
}

// A NaN age fails every comparison and so lies in no window; when given, waxing is set even when
// the age lies in neither window.
bool InCraterWindow(double age, bool* waxing) {
    const bool rising = age >= kCraterWaxingFrom && age < kCraterWaxingTo;
    const bool falling = age >= kCraterWaningFrom && age < kCraterWaningTo;
    if (waxing) *waxing = rising;
    return rising || falling;
}

CraterNights CraterNightsFrom(const State& place, double date) {
    const std::unique_ptr<State> s = PlaceOnly(place);
    const double evening = std::floor(date);
    // NaN outside the calendar's range, which no window holds.
    auto ageOf = [&s](double night) {
        // The age is taken at 00:00 after the evening, in the middle of the night that begins on
        // that date.
        if (!CalcJD(*s, night + 1)) return double(NAN);
        SunPosition(*s);
        MoonPosition(*s);
        return s->MoonAge;
    };
    CraterNights c;
    const double age = ageOf(evening);
    // The Moon's age in whole days tonight, 0 when it could not be computed.
    c.day = std::isnan(age) ? 0 : int(std::floor(age));
    bool waxing = true;
    c.tonight = InCraterWindow(age, &waxing);
    double first = evening;
    // Not in a window tonight: the first night within kCraterSearchNights that is in one, waxing
    // or waning, starts the run; when none is found c goes back as it was set up.
    if (!c.tonight) {
        int k = 1;
        while (k <= kCraterSearchNights && !InCraterWindow(ageOf(evening + k), &waxing)) ++k;
        if (k > kCraterSearchNights) return c;
        first = evening + k;
    } else {
        bool w = waxing;
        while (first > evening - kCraterSearchNights && InCraterWindow(ageOf(first - 1), &w) && w == waxing) --first;
    }
    double last = first;
    // Extend forward the same way, at most kCraterSearchNights past the first night.
    for (bool w = waxing; last < first + kCraterSearchNights && InCraterWindow(ageOf(last + 1), &w) && w == waxing;)
        ++last;
    c.waxing = waxing;
    c.first = first;
    c.last = last;
    return c;
}

std::string CraterText(const CraterNights& c) {
    if (c.tonight) return "Tonight is good for craters along the terminator (day " + std::to_string(c.day) + ")";
    if (std::isnan(c.first)) return {};
    return std::string(c.waxing ? "Best evenings" : "Best mornings") + " for craters: " + IsoDate(c.firstShown()) +
           " to " + IsoDate(c.lastShown());
}

std::vector<PhaseEvent> MoonPhasesBetween(const State& place, double from, double to) {
    // Finds the four principal phases between from and to as the times the Moon's ecliptic
    // elongation from the Sun passes 0, 90, 180 and 270 degrees, sampled every quarter day and
    // refined by RefineCrossings.
    const std::unique_ptr<State> s = PlaceOnly(place);
    // Elongation of the Moon in ecliptic longitude, degrees 0..360.
    auto elongation = [&s](double t) {
        CalcJD(*s, t);
        SunPosition(*s);
        MoonPosition(*s);
        return Rev360((s->MoonLon - s->SunLon) * kDegPerRad);
    };
    constexpr double kPhaseStep = 0.25;  // days; the elongation grows about 3 degrees per step
    std::vector<double> raw;
    // The 1e-9 lets the end itself be sampled despite rounding in the repeated additions.
    for (double t = from; t <= to + 1e-9; t += kPhaseStep) raw.push_back(elongation(t));
    std::vector<PhaseEvent> out;
    for (int q = 0; q < 4; ++q) {
        // Elongation relative to the quarter's angle in -180..180, so the quarter is an upward
        // pass through 0: for q = 0, 359 degrees gives -1 and 2 gives 2.
        auto offset = [q](double e) { return Rev360(e - 90 * q + 180) - 180; };
        std::vector<double> g;
        for (double e : raw) g.push_back(offset(e));
        // Refinement works on exact elongations between the two samples, not on the sampled ones.
        const TimeFunction f = [&](double t) { return offset(elongation(t)); };
        for (std::size_t i = 1; i < g.size(); ++i)
            if (g[i - 1] < 0 && g[i] >= 0 && g[i - 1] > -90) {
                const std::span<const double> pair(&g[i - 1], 2);
                for (const Crossing& c :
                     RefineCrossings(pair, from + double(i - 1) * kPhaseStep, kPhaseStep, 0, f, kTolerance))
                    if (c.t <= to) out.push_back({c.t, q});
            }
    }
    // The quarters are collected one after another, so the sort is needed to put the events in
    // time order.
    std::sort(out.begin(), out.end(), [](const PhaseEvent& a, const PhaseEvent& b) { return a.time < b.time; });
    return out;
}

namespace plan {

// Lowers the altitude by the parallax times cos(alt): with a parallax of 0.95 degrees the Moon on
// the horizon drops to -0.95.
double Topocentric(double altDeg, double parRad) { return altDeg - parRad * kDegPerRad * CosDeg(altDeg); }

double MoonHorizon(double parRad) { return 0.7275 * parRad * kDegPerRad - 0.5667; }

std::vector<Sample> SampleNight(State& s, double start, bool planets) {
    // One day in steps of kStep days; count + 1 samples so both noon ends are included.
    const auto count = static_cast<std::size_t>(std::lround(1 / kStep));
    std::vector<Sample> samples;
    samples.reserve(count + 1);
    for (std::size_t i = 0; i <= count; ++i)
        samples.push_back(Take(s, start + double(i) * kStep, planets && i % kPlanetEvery == 0));
    if (planets)
        for (std::size_t i = 0; i <= count; ++i)
            if (i % kPlanetEvery != 0) {
                const std::size_t a = i - i % kPlanetEvery;
                Interpolate(samples, i, a, std::min(a + kPlanetEvery, count), s.ObsLat);
            }
    return samples;
}

std::vector<Crossing> SunEvents(State& s, std::span<const Sample> samples, Night& night) {
    // Refines the Sun's crossings of the sunset, civil, nautical and astronomical levels into the
    // Night's dusk and dawn fields, finds the darkest moment and classifies the night; the
    // astronomical crossings are returned for DarkHours.
    std::vector<double> sunAlt;
    for (const Sample& m : samples) sunAlt.push_back(m.sunAlt);
    const TimeFunction sunF = [&s](double t) { return SunAltitudeAt(s, t); };
    const double t0 = samples.front().t;
    struct Level {
        double alt;
        double *dusk, *dawn;
    };
    std::vector<Crossing> astronomical;
    for (const Level& l : {Level{kSunsetAltitude, &night.SunSet, &night.SunRise},
                           Level{kCivilAltitude, &night.CivilDusk, &night.CivilDawn},
                           Level{kNauticalAltitude, &night.NauticalDusk, &night.NauticalDawn},
                           Level{kAstronomicalAltitude, &night.AstronomicalDusk, &night.AstronomicalDawn}}) {
        auto c = RefineCrossings(sunAlt, t0, kStep, l.alt, sunF, kTolerance);
        DuskDawn(c, *l.dusk, *l.dawn);
        if (l.alt == kAstronomicalAltitude) astronomical = std::move(c);
    }
    // The minimum of the Sun's altitude over all samples, refined to 30 seconds.
    const Extreme darkest = FindExtreme(sunAlt, t0, kStep, 0, sunAlt.size() - 1, sunF, false, 30.0 / 86400);
    night.darkestSunAltitude = darkest.value;
    night.darkestTime = darkest.t;
    const double highest = *std::max_element(sunAlt.begin(), sunAlt.end());
    // A Sun above the sunset level even at its lowest is a midnight sun; one never above it is
    // polar night; one never below the astronomical level leaves no full darkness.
    if (darkest.value > kSunsetAltitude)
        night.sky = NightSky::MidnightSun;
    else if (highest <= kSunsetAltitude)
        night.sky = NightSky::PolarNight;
    else if (darkest.value > kAstronomicalAltitude)
        night.sky = NightSky::NoDarkness;
    else
        night.sky = NightSky::Dark;
    return astronomical;
}

std::vector<Crossing> MoonEvents(State& s, std::span<const Sample> samples, Night& night) {
    // Only the first rise and first set of the span are kept; the phase figures below are taken at
    // night.darkestTime, so SunEvents must have run first.
    std::vector<double> margin;
    for (const Sample& m : samples) margin.push_back(m.moonHorizonMargin);
    const TimeFunction moonF = [&s](double t) { return MoonMarginAt(s, t); };
    auto crossings = RefineCrossings(margin, samples.front().t, kStep, 0, moonF, kTolerance);
    for (const Crossing& c : crossings) {
        if (c.rising && std::isnan(night.MoonRise)) night.MoonRise = c.t;
        if (!c.rising && std::isnan(night.MoonSet)) night.MoonSet = c.t;
    }
    CalcJD(s, night.darkestTime);
    SunPosition(s);
    MoonPosition(s);
    night.moonAge = s.MoonAge;
    night.moonFraction = LitFraction(s.PhaseAngle);
    night.moonPhase = MoonPhaseName(s.MoonAge);
    return crossings;
}

std::vector<Interval> DarkHours(std::span<const Sample> samples, std::span<const Crossing> astronomical,
                                std::span<const Crossing> moon) {
    auto inside = [&](std::size_t i) {
        // A sample is dark when the Sun is below the astronomical level and the Moon below its
        // horizon.
        return samples[i].sunAlt < kAstronomicalAltitude && samples[i].moonHorizonMargin < 0;
    };
    // The edge lies where the condition that changes crosses zero.
    auto margin = [&](std::size_t i) {
        // While dark both terms are positive and the smaller is the condition nearer to ending, so
        // its zero marks the edge: the Sun 2 degrees below the level and the Moon 5 below give 2.
        return std::min(kAstronomicalAltitude - samples[i].sunAlt, -samples[i].moonHorizonMargin);
    };
    std::vector<Interval> runs = Runs(samples, inside, margin);
    // The ends snap to the exact crossing nearest them, within a step.
    for (Interval& iv : runs)
        for (double* end : {&iv.from, &iv.to}) {
            // Each end moves to the nearest exact Sun or Moon crossing closer than one step, since
            // the linear edge from Runs is only approximate.
            double bestGap = kStep;
            for (std::span<const Crossing> list : {astronomical, moon})
                for (const Crossing& c : list)
                    if (std::abs(c.t - *end) < bestGap) {
                        bestGap = std::abs(c.t - *end);
                        *end = c.t;
                    }
        }
    return runs;
}

std::vector<Candidate> Candidates(const State& place, std::span<const Sample> samples,
                                  std::span<const BrightStar> stars) {
    // One candidate each for the Moon, the seven planets, every deep-sky entry and every bright
    // star, each with a function for its place at sample i; those closures hold the samples span,
    // so the samples must outlive the candidates.
    const double phi = place.ObsLat;
    // Places of date for the middle of the night; the serial is local time, but
    // a day's error moves a place by a fraction of an arc second.
    const ApparentFrame frame(samples.empty() ? kJ2000 : samples[samples.size() / 2].t + kJDOfSerialZero);
    auto ofDate = [&frame](double raDeg, double decDeg, double mag) {
        const Equatorial p = frame.Of(raDeg, decDeg);
        // Altitude and azimuth stay 0 here; each candidate's function fills them per sample.
        return Seen{p.raDeg / kDegPerRad, p.decDeg / kDegPerRad, 0, 0, mag};
    };
    std::vector<Candidate> cands;
    for (int b = 0; b <= 7; ++b) {
        Candidate c;
        c.t.kind = b == 0 ? TargetKind::Moon : TargetKind::Planet;
        c.t.body = b;
        static constexpr const char* kBodyNames[] = {"Moon",    "Mercury", "Venus",  "Mars",
                                                     "Jupiter", "Saturn",  "Uranus", "Neptune"};
        c.t.name = c.t.title = kBodyNames[b];
        c.at = [samples, b](std::size_t i) {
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
        // The last row of the place's deep-sky table whose designation or name matches this
        // entry's designation becomes deepSkyRow.
        for (std::size_t r = 0; r < place.DeepSky.size(); ++r)
            if (!place.DeepSky[r].designation.empty() &&
                (place.DeepSky[r].designation == e.designation || place.DeepSky[r].name == e.designation))
                c.t.deepSkyRow = int(r);
        const Seen p = ofDate(e.raDeg, e.decDeg, e.magnitude);
        c.t.sizeArcsec = e.aArcmin * 60;
        // Double stars are not extended, so WorthMargin makes no surface-brightness test on them
        // and SuggestEyepiece does not frame them.
        if (std::string(e.kind) != "double star") {
            c.aArcmin = e.aArcmin;
            c.bArcmin = e.bArcmin;
            c.t.extended = true;
        }
        // A double star by its separation, anything else by its share of the field.
        c.t.note = std::string(e.kind) + ", " +
                   (c.t.extended ? ArcminText(e.aArcmin) + ": " + FieldShare(e.aArcmin) : SeparationText(e.aArcmin) + " apart");
        c.at = [samples, p, phi](std::size_t i) {
            const AltAz h = Horizontal(p.ra, p.dec, phi, samples[i].lst);
            return Seen{p.ra, p.dec, h.alt, h.az, p.mag};
        };
        cands.push_back(std::move(c));
    }
    for (const BrightStar& star : stars) {
        Candidate c;
        c.t.kind = TargetKind::Star;
        c.t.name = c.t.title = star.name;
        c.t.note = star.constellation + (star.spectral.empty() ? "" : ", class " + star.spectral);
        // The bright stars' list carries no proper motions (Sirius's, the
        // largest among them, is 1.3" a year).
        const Seen p = ofDate(star.ra * kDegPerRad, star.dec * kDegPerRad, star.magnitude);
        c.at = [samples, p, phi](std::size_t i) {
            const AltAz h = Horizontal(p.ra, p.dec, phi, samples[i].lst);
            return Seen{p.ra, p.dec, h.alt, h.az, p.mag};
        };
        cands.push_back(std::move(c));
    }
    return cands;
}

double WorthMargin(const Candidate& c, const Sample& m, const Seen& v, double limitingMagnitude) {
    // How far a target lies inside every condition, positive when worth looking at: degrees of
    // altitude above kTargetMinAltitude, degrees of Sun below its limit, and five units per
    // magnitude for brightness and contrast, so one magnitude short weighs like five degrees; the
    // smallest term wins.
    const TargetKind kind = c.t.kind;
    double margin = std::min(v.alt - kTargetMinAltitude, SunLimit(kind, v.mag) - m.sunAlt);
    // Below the altitude or in too bright a twilight: the reach need not be known.
    if (margin <= 0 || kind == TargetKind::Moon) return margin;
    const double sep = Separation(v.ra, v.dec, m.body[0].ra, m.body[0].dec);
    const double sky = SkyAt(m, std::max(v.alt, 0.0), sep);
    // Dimming beyond the zenith's: at 30 degrees the air mass is about 1.9, adding 0.9 of
    // kExtinction.
    const double ext = kExtinction * (AirMass(v.alt) - 1);
    // The dimmed target must be kReachMargin brighter than the reach under this sky.
    margin = std::min(margin, 5 * (ReachUnder(limitingMagnitude, sky) - kReachMargin - (v.mag + ext)));
    if (c.aArcmin > 0) {
        const double surface = SurfaceBrightness(v.mag, c.aArcmin, c.bArcmin);
        // A dimmed extended object's surface brightness may be at most kContrastMargin fainter
        // than the sky.
        margin = std::min(margin, 5 * (sky + kContrastMargin - (surface + ext)));
    }
    if (kind == TargetKind::DeepSky && m.moonTopoAlt > 0 && LitFraction(m.body[0].phaseAngle) > kMoonAvoidanceLit)
        margin = std::min(margin, sep - kMoonAvoidance);
    return margin;
}

Best BestSample(std::span<const double> margins, std::span<const double> alts, std::span<const Sample> samples,
                bool preferDark) {
    // With preferDark the first pass looks only at samples in astronomical darkness; if none
    // qualifies the second takes any positive margin. The highest qualifying altitude wins, the
    // earliest on a tie; inDark records which pass chose, and index stays samples.size() when
    // nothing qualifies.
    const std::size_t none = samples.size();
    Best best{none, preferDark};
    for (int pass = preferDark ? 0 : 1; pass < 2 && best.index == none; ++pass) {
        best.inDark = pass == 0;
        for (std::size_t i = 0; i < samples.size(); ++i)
            if (margins[i] > 0 && (!best.inDark || samples[i].sunAlt < kAstronomicalAltitude) &&
                (best.index == none || alts[i] > alts[best.index]))
                best.index = i;
    }
    return best;
}

void PlaceWindow(Target& t, std::span<const double> margins, std::span<const double> alts,
                 std::span<const Sample> samples, Best best) {
    const std::size_t n = samples.size(), b = best.index;
    auto qualifies = [&](std::size_t i) {
        return margins[i] > 0 && (!best.inDark || samples[i].sunAlt < kAstronomicalAltitude);
    };
    // The window is the run of positive margins around the best sample, dark or not, its ends
    // interpolated to the margin's zero as in Runs.
    std::size_t a = b, z = b;
    while (a > 0 && margins[a - 1] > 0) --a;
    while (z + 1 < n && margins[z + 1] > 0) ++z;
    auto edge = [&](std::size_t p, std::size_t q) {
        const double f = Clamp(margins[p] / (margins[p] - margins[q]), 0, 1);
        return samples[p].t + f * (samples[q].t - samples[p].t);
    };
    t.from = a == 0 ? samples[0].t : edge(a - 1, a);
    t.to = z + 1 == n ? samples.back().t : edge(z, z + 1);
    t.best = samples[b].t;
    t.altitude = alts[b];
    // With both neighbours qualifying, time and altitude move to the peak of the parabola through
    // the three altitudes: 40, 45, 44 give d = -6, x = 1/3 of a step later and 45.33 degrees. d <
    // 0 ensures a maximum; the clamp keeps it within a step.
    if (b > a && b < z && qualifies(b - 1) && qualifies(b + 1)) {
        const double y0 = alts[b - 1], y1 = alts[b], y2 = alts[b + 1];
        const double d = y0 - 2 * y1 + y2;
        if (d < 0) {
            const double x = Clamp(0.5 * (y0 - y2) / d, -1, 1);
            t.best += x * kStep;
            t.altitude = y1 - 0.25 * (y0 - y2) * x;
        }
    }
}

std::string BodyNote(State& s, int body, const BodyAt& o, double t) {
    // The body is recomputed at its best time for figures the samples do not hold.
    CalcJD(s, t);
    SunPosition(s);
    switch (body) {
    case 0:
        MoonPosition(s);
        return "age " + OneDecimal(s.MoonAge) + " d, " + MoonPhaseName(s.MoonAge) + ", " +
               Percent(LitFraction(s.PhaseAngle));
    case 1:
    case 2:
    // Lit fraction from the planet's phase angle: 90 degrees gives 50%.
    case 3: return Percent((1 + std::cos(o.phaseAngle)) / 2) + ", disc " + Whole(o.diam) + "\"";
    case 4: {
        GalileanMoons(s);
        int east = 0, west = 0, disc = 0;
        for (int k = 1; k <= 4; ++k) {
            // Satellites within one unit of the centre in SatX count as at the disc, positive ones
            // as west and negative ones as east.
            if (std::abs(s.SatX[k]) < 1)
                ++disc;
            else if (s.SatX[k] > 0)
                ++west;
            else
                ++east;
        }
        return "moons: " + std::to_string(east) + " east, " + std::to_string(west) + " west" +
               (disc ? ", " + std::to_string(disc) + " at the disc" : "");
    }
    case 5:
        // The ring tilt needs Saturn's geocentric longitude and latitude, which BodyPosition(5)
        // sets.
        BodyPosition(s, 5);
        return "rings open " + OneDecimal(std::abs(SaturnRingTilt(s.GeoLon, s.GeoLat, s.T))) + "\u00B0";
    default: return "disc " + OneDecimal(o.diam) + "\", a star-like dot";
    }
}

double Score(const Target& t, const Sample& m, const Seen& v, double limitingMagnitude) {
    // A product of factors: sine of the best altitude, brightness headroom, darkness, moonlight
    // for deep-sky objects and the kind's weight. A planet at 30 degrees with 3 magnitudes of
    // headroom in astronomical darkness scores 100 times 0.5 times 0.6 = 30; a deep-sky object
    // with the Moon up and 80% lit keeps 0.6 of its score.
    const double sep = Separation(v.ra, v.dec, m.body[0].ra, m.body[0].dec);
    const double headroom = ReachUnder(limitingMagnitude, SkyAt(m, t.altitude, sep)) - v.mag;
    const double brightness =
        t.kind == TargetKind::Moon ? 1 : Clamp(headroom / kHeadroomScale, kHeadroomMin, kHeadroomMax);
    const double darkness = m.sunAlt < kAstronomicalAltitude ? kDarknessAstronomical
                            : m.sunAlt < kNauticalAltitude   ? kDarknessNautical
                                                             : kDarknessCivil;
    double moon = 1;
    if (t.kind == TargetKind::DeepSky && m.moonTopoAlt > 0) moon = 1 - kMoonlitLoss * LitFraction(m.body[0].phaseAngle);
    return 100 * SinDeg(t.altitude) * brightness * darkness * moon * KindWeight(t);
}

std::vector<Target> Rank(std::vector<Target> found, std::vector<Target> stars, std::vector<Target> nearSun,
                         int maxStars) {
    // The best placed bright stars: highest at their best time.
    std::stable_sort(stars.begin(), stars.end(),
                     [](const Target& x, const Target& y) { return x.altitude > y.altitude; });
    // A negative maxStars keeps every star.
    if (maxStars >= 0 && stars.size() > std::size_t(maxStars)) stars.resize(std::size_t(maxStars));
    found.insert(found.end(), stars.begin(), stars.end());
    // Stars join the others and all are ordered by score, ties keeping their earlier order;
    // targets too near the Sun follow last, unranked.
    std::stable_sort(found.begin(), found.end(), [](const Target& x, const Target& y) { return x.score > y.score; });
    found.insert(found.end(), nearSun.begin(), nearSun.end());
    return found;
}

}  // namespace plan

namespace {

// The Moon and the planets bright enough to be offered from civil dusk.
bool BrightBody(const Target& t) {
    return t.kind == TargetKind::Moon || (t.kind == TargetKind::Planet && t.magnitude <= kBrightLimit);
}

// One candidate through the steps: its window, best time, note and score;
// false when it is not worth looking at this night. A bright body's best time
// is its highest point in its window (from civil dusk); the others' within
// astronomical darkness when their window reaches it.
bool Evaluate(State& s, plan::Candidate& c, std::span<const Sample> samples, double limitingMagnitude,
              std::vector<double>& margins, std::vector<double>& alts) {
    Target& t = c.t;
    // margins and alts are scratch buffers sized to the samples and shared by every candidate;
    // each call overwrites them entirely.
    bool any = false;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Seen v = c.at(i);
        alts[i] = v.alt;
        margins[i] = plan::WorthMargin(c, samples[i], v, limitingMagnitude);
        any = any || margins[i] > 0;
    }
    if (!any) return false;
    // Bright bodies take their highest point even in twilight; other targets prefer astronomical
    // darkness when their window reaches it.
    const plan::Best best = plan::BestSample(margins, alts, samples, !BrightBody(t));
    plan::PlaceWindow(t, margins, alts, samples, best);
    const Seen v = c.at(best.index);
    t.azimuth = v.az;
    t.direction = CompassPoint(v.az);
    t.magnitude = v.mag;
    t.ra = v.ra;
    t.dec = v.dec;
    const Sample& m = samples[best.index];
    // For the Moon and planets, the candidates numbered by Candidates, the size and note come from
    // the body at the best sample and time.
    if (t.body >= 0) {
        const BodyAt& o = m.body[std::size_t(t.body)];
        t.sizeArcsec = o.diam;
        t.note = plan::BodyNote(s, t.body, o, t.best);
    }
    t.score = plan::Score(t, m, v, limitingMagnitude);
    return true;
}

}  // namespace

Night PlanNight(const State& place, double date, const PlanOptions& options) {
    const std::unique_ptr<State> st = PlaceOnly(place);
    State& s = *st;
    Night night;
    // The night runs from noon of its date to noon the next day, local time.
    night.date = std::floor(date);
    night.start = night.date + 0.5;
    night.end = night.start + 1;
    night.timeZone = place.TimeZone;
    night.limitingMagnitude = LimitingMagnitude(options.apertureMm);

    const std::vector<Sample> samples = plan::SampleNight(s, night.start, options.targets);
    night.step = kStep;
    for (const Sample& m : samples) {
        night.sunAltitudes.push_back(m.sunAlt);
        night.moonAboveHorizon.push_back(m.moonHorizonMargin);
    }
    const std::vector<Crossing> astronomical = plan::SunEvents(s, samples, night);
    const std::vector<Crossing> moon = plan::MoonEvents(s, samples, night);
    night.darkHours = plan::DarkHours(samples, astronomical, moon);
    for (const Interval& iv : night.darkHours) night.darkHoursTotal += (iv.to - iv.from) * 24;
    night.craters = CraterNightsFrom(place, night.date);
    // Without targets only the Sun, Moon and dark hours are planned, and the planets were never
    // sampled.
    if (!options.targets) return night;

    // Bodies of the solar system count by their place at the darkest moment.
    const std::size_t mid =
        std::min(static_cast<std::size_t>(std::lround((night.darkestTime - night.start) / kStep)), samples.size() - 1);
    std::vector<Target> found, stars, nearSun;
    std::vector<double> margins(samples.size()), alts(samples.size());
    for (plan::Candidate& c : plan::Candidates(place, samples, options.stars)) {
        Target& t = c.t;
        if (t.body >= 0) {
            const BodyAt& o = samples[mid].body[std::size_t(t.body)];
            if (!o.available) continue;
            // Bodies too near the Sun skip evaluation and go to the end of the list with a note.
            if (o.elong < kTargetMinElongation) {
                t.tooNearSun = true;
                t.magnitude = o.mag;
                t.sizeArcsec = o.diam;
                t.note = "too near the Sun";
                nearSun.push_back(t);
                continue;
            }
        }
        // BrightBody inside Evaluate reads this magnitude to decide whether the best time may fall
        // in twilight; Evaluate then replaces it with the magnitude at the best sample.
        if (t.body >= 0) t.magnitude = samples[mid].body[std::size_t(t.body)].mag;
        if (!Evaluate(s, c, samples, night.limitingMagnitude, margins, alts)) continue;
        t.eyepiece = SuggestEyepiece(options.kit, t);
        (t.kind == TargetKind::Star ? stars : found).push_back(t);
    }
    night.targets = plan::Rank(std::move(found), std::move(stars), std::move(nearSun), options.maxStars);
    OrderTargets(night, options.order, options.now);
    return night;
}

void OrderTargets(Night& night, TargetOrder order, double now) {
    std::vector<Target>& list = night.targets;
    // Targets too near the Sun move to the end and take no part in the order or the now flags.
    const auto nearSun = std::stable_partition(list.begin(), list.end(), [](const Target& t) { return !t.tooNearSun; });
    std::stable_sort(list.begin(), nearSun, [](const Target& x, const Target& y) { return x.score > y.score; });
    double first = NAN;
    for (auto it = list.begin(); it != nearSun; ++it)
        if (!(it->from >= first)) first = it->from;
    if (std::isnan(first)) first = night.start;
    // now counts only within the night and never before the first window opens; outside the night
    // the first opening stands in.
    const double n = now >= night.start && now <= night.end ? std::max(now, first) : first;
    night.now = n;
    for (Target& t : list) t.now = !t.tooNearSun && t.from <= n && n < t.to;
    if (order == TargetOrder::Night) return;
    // Group: 0 until N + 2 hours, then the hour the window opens; closed windows after all.
    auto group = [n](const Target& t) {
        // Closed windows sort last; windows open within kEveningHours of n form group 0, later
        // ones group by whole hours until opening: n at 20:00 and an opening at 23:30 give 3.
        if (t.to <= n) return std::numeric_limits<int>::max();
        const double hours = (std::max(t.from, n) - n) * 24;
        return hours < kEveningHours ? 0 : int(std::floor(hours));
    };
    std::stable_sort(list.begin(), nearSun, [&](const Target& x, const Target& y) {
        const int gx = group(x), gy = group(y);
        if (gx != gy) return gx < gy;
        const bool bx = BrightBody(x), by = BrightBody(y);
        // Within a group bright bodies come first in order of opening; the rest keep the score
        // order through the stable sort.
        if (bx != by) return bx;
        if (bx) return x.from < y.from;
        return false;  // the score's order stays
    });
}

std::string SuggestEyepiece(const EquipmentKit& kit, const Target& t) {
    // Every eyepiece is tried bare and with each Barlow on the chosen telescope, keeping only
    // finite positive magnifications.
    if (kit.eyepieces.empty() || kit.telescopes.empty()) return {};
    struct Choice {
        int eyepiece, barlow;  // barlow -1: none
        OpticsFigures f;
    };
    std::vector<Choice> all;
    for (int b = -1; b < int(kit.barlows.size()); ++b)
        for (int e = 0; e < int(kit.eyepieces.size()); ++e) {
            const double factor = b < 0 ? 1 : kit.barlows[std::size_t(b)].factor;
            const OpticsFigures f = ComputeOptics(kit.chosenTelescope(), kit.eyepieces[std::size_t(e)], factor);
            if (f.magnification > 0 && std::isfinite(f.magnification)) all.push_back({e, b, f});
        }
    if (all.empty()) return {};
    // Lowest power first; a bare eyepiece before a Barlow of the same power.
    std::stable_sort(all.begin(), all.end(),
                     [](const Choice& x, const Choice& y) { return x.f.magnification < y.f.magnification; });
    // An extended object wants a true field twice its major axis: 30' needs 1 degree; other
    // targets need none.
    const double frameDeg = t.extended ? t.sizeArcsec / 3600 / kFrameShare : 0;  // the field that frames it
    const Choice* pick = &all.front();
    // The pick is the highest power within the useful maximum, with a small tolerance for
    // rounding, that still frames the object; if none does, the lowest power stays. Equal powers
    // keep the first found, a bare eyepiece before a Barlow.
    for (const Choice& c : all)
        if (c.f.magnification <= c.f.maxUsefulMagnification * (1 + 1e-9) && c.f.trueFieldDeg >= frameDeg &&
            c.f.magnification > pick->f.magnification)
            pick = &c;
    std::string text = kit.eyepieces[std::size_t(pick->eyepiece)].name;
    if (pick->barlow >= 0) text += " + " + kit.barlows[std::size_t(pick->barlow)].name;
    return text;
}

}  // namespace astro
