// The night planner: for one place and one night (local noon to the next
// noon), the Sun's and the Moon's events, the dark hours and the targets the
// Starglass shows, each with its window, best time and a ranking score.
// The rules and the formulas are written down in docs/tonight.md.
//
// Times are date serials of local civil time at the night's planning offset
// (the state's TimeZone), so each stands for one instant; the clock a time is
// shown on is the night's `clock` (nightclock.h). A time that does not occur
// is NaN.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "astro/optics.h"  // LimitingMagnitude, EquipmentKit
#include "astro/state.h"

namespace astro {

class ZoneRules;

inline constexpr double kStarglassApertureMm = 70;
inline constexpr double kTargetMinAltitude = 15;      // degrees above the horizon
inline constexpr double kTargetMinElongation = 15;    // degrees from the Sun
inline constexpr double kBrightLimit = 1.5;           // magnitude: brighter bodies count from civil dusk
inline constexpr double kDarkSky = 21.5;              // V mag per square arc second of a moonless night sky
inline constexpr double kExtinction = 0.2;            // V magnitudes per air mass
inline constexpr double kSunsetAltitude = -0.8333;    // degrees: upper limb on the horizon, refraction 34'
inline constexpr double kCivilAltitude = -6;          // degrees
inline constexpr double kNauticalAltitude = -12;      // degrees
inline constexpr double kAstronomicalAltitude = -18;  // degrees

// Zenith sky brightness of twilight (V mag per square arc second) for a Sun
// altitude in degrees, never fainter than kDarkSky.
double TwilightSky(double sunAltDeg);
// Moonlight on the sky (V mag per square arc second) at a target `sepDeg` from
// the Moon (Krisciunas and Schaefer 1991); +infinity with the Moon below the
// horizon. The Moon's phase angle (Sun-Moon-Earth) in degrees.
double MoonSky(double moonPhaseAngleDeg, double moonAltDeg, double targetAltDeg, double sepDeg);
// Sky brightnesses added as light.
double AddSky(double a, double b);
// Limiting magnitude of the telescope under a sky of brightness `sky`: the
// dark-sky limit less half of the sky's excess over kDarkSky.
double ReachUnder(double limit, double sky);
// Air mass of an altitude in degrees (Krisciunas and Schaefer's form).
double AirMass(double altDeg);
// Mean surface brightness (V mag per square arc second) of an object of
// magnitude `mag` filling an ellipse of axes a and b arc minutes.
double SurfaceBrightness(double mag, double aArcmin, double bArcmin);

// Compass point of an azimuth (degrees from north through east): N, NE, ... NW.
std::string CompassPoint(double azDeg);
// The Moon's phase name for its age in days.
std::string MoonPhaseName(double age);
// Tilt of Saturn's rings towards the Earth (degrees, north positive) for the
// planet's geocentric ecliptic longitude and latitude (radians) at T.
double SaturnRingTilt(double geoLon, double geoLat, double T);

// One deep-sky object of the planner's list.
struct DeepSkyEntry {
    const char* designation;
    const char* name;  // common name, may be empty
    const char* kind;  // "globular cluster", ...
    double raDeg, decDeg;
    double magnitude;
    double aArcmin, bArcmin;  // major and minor axis
};
// The Messier objects of the planner, in catalogue order, then the showpieces
// that are not Messier objects: the brightest NGC and IC objects of both
// skies, the Magellanic Clouds and double stars the Starglass splits.
std::span<const DeepSkyEntry> DeepSkyList();

struct BrightStar {
    std::string name;           // proper name or designation
    std::string constellation;  // full name
    std::string spectral;       // class, e.g. "A0"
    double ra = 0, dec = 0;     // radians
    double magnitude = 0;
};
// Stars of magnitude `maxMag` or brighter from a star catalogue image
// (noxdata.dat), brightest first.
std::vector<BrightStar> BrightStars(std::span<const std::uint8_t> catalogue, double maxMag);

enum class TargetKind { Moon, Planet, DeepSky, Star };

struct Target {
    TargetKind kind = TargetKind::Planet;
    std::string name;        // "Saturn", "M13", "Vega"
    std::string title;       // "M13 Great Hercules Cluster"
    int body = -1;           // 0 Moon .. 7 Neptune
    int deepSkyRow = -1;     // row of the state's DeepSky table, when it has the object
    double ra = 0, dec = 0;  // radians, at the best time
    double from = NAN, to = NAN, best = NAN;
    double altitude = 0;    // degrees at the best time
    double azimuth = 0;     // degrees at the best time
    std::string direction;  // compass point at the best time
    double magnitude = 0;
    double sizeArcsec = 0;  // apparent diameter (major axis)
    std::string note;       // what the Starglass shows
    std::string eyepiece;   // the kit's eyepiece for it, "10 mm" or "10 mm + Barlow 2x"
    double score = 0;
    bool extended = false;    // a deep-sky object with a size to frame (not a double star)
    bool now = false;         // worth looking at at the instant the evening order counts from
    bool tooNearSun = false;  // a body within kTargetMinElongation of the Sun: no window
};

// The order of the list: the evening first (what can be seen now and next)
// or the whole night's score.
enum class TargetOrder { Evening, Night };

enum class NightSky {
    Dark,         // the Sun goes below -18 degrees
    NoDarkness,   // the Sun sets but stays above -18 degrees
    MidnightSun,  // the Sun stays up all night
    PolarNight,   // the Sun does not rise between the two noons (dark hours may still come)
};

struct Interval {
    double from = 0, to = 0;
};

// The nights when the terminator crosses the near side and a small telescope
// shows craters in relief: whole days of the Moon's age 3 to 10 (waxing, the
// Moon in the evening sky) and 17 to 24 (waning, the morning sky), the age
// taken at midnight of the night (00:00 after the evening's date).
inline constexpr double kCraterWaxingFrom = 3, kCraterWaxingTo = 11;   // days of age, [from, to)
inline constexpr double kCraterWaningFrom = 17, kCraterWaningTo = 25;  // days of age, [from, to)
inline constexpr int kCraterSearchNights = 31;                         // more than a lunation
struct CraterNights {
    bool tonight = false;            // this night lies in a run
    int day = 0;                     // whole days of the Moon's age at this night's midnight
    bool waxing = true;              // the run (this night's, else the next): evenings, else mornings
    double first = NAN, last = NAN;  // evening dates (serials, 00:00) of the run's first and last night
    // The dates a reader is told: the evenings of a waxing run, the mornings
    // after a waning run's nights.
    double firstShown() const { return first + (waxing ? 0 : 1); }
    double lastShown() const { return last + (waxing ? 0 : 1); }
};
// Whether a Moon of this age (days) shows craters along the terminator, and
// in which half of the lunation.
bool InCraterWindow(double age, bool* waxing = nullptr);

struct Night {
    double date = 0;            // serial of the evening's date, 00:00
    double start = 0, end = 0;  // local noon to the next noon
    double timeZone = 0;        // days, as the state's TimeZone
    // The clock the times are shown on (the place's zone rules); none: the
    // planning offset. With showZone every time carries its abbreviation (the
    // offset changes within the night, or between the nights shown).
    std::shared_ptr<const ZoneRules> clock;
    bool showZone = false;
    double SunSet = NAN, CivilDusk = NAN, NauticalDusk = NAN, AstronomicalDusk = NAN;
    double AstronomicalDawn = NAN, NauticalDawn = NAN, CivilDawn = NAN, SunRise = NAN;
    NightSky sky = NightSky::Dark;
    double darkestSunAltitude = 0;  // degrees
    double darkestTime = 0;
    double MoonRise = NAN, MoonSet = NAN;  // within the night
    double moonFraction = 0;               // illuminated, 0..1, at the darkest time
    double moonAge = 0;                    // days, at the darkest time
    std::string moonPhase;
    CraterNights craters;             // this run of crater nights, or the next
    std::vector<Interval> darkHours;  // Sun below -18 degrees and the Moon below the horizon
    double darkHoursTotal = 0;        // hours
    double limitingMagnitude = 0;     // of the telescope under a dark sky
    std::vector<Target> targets;      // in the order asked for; bodies too near the Sun last
    double now = NAN;                 // the instant the evening order counted from
    // The samples of the night from `start`, every `step` days: the Sun's
    // altitude and the Moon's height above its rising altitude (degrees;
    // positive while the Moon is up).
    double step = 0;
    std::vector<double> sunAltitudes, moonAboveHorizon;
};

struct PlanOptions {
    double apertureMm = kStarglassApertureMm;
    bool targets = true;  // false: only the Sun's and the Moon's events
    int maxStars = -1;  // the highest stars kept; negative: every one worth looking at
    std::span<const BrightStar> stars;  // candidates, e.g. BrightStars(catalogue, 1.5)
    TargetOrder order = TargetOrder::Evening;
    double now = NAN;  // the present instant (a serial of the night's clock); NaN: the evening's start
    EquipmentKit kit = EquipmentKit::Default();  // for the suggested eyepieces
};

// The night that begins at local noon of `date` (any time of that day) for the
// observer of `place` (ObsLat, ObsLon, TimeZone, ZoneHours, DSTHours;
// DeepSky names the rows the main window can show). `place` is not changed.
Night PlanNight(const State& place, double date, const PlanOptions& options = {});

// The evening order. Its instant N is `now` when that falls within the night
// (but not before the first window opens), else the opening of the first
// window. Targets worth looking at before N + 2 hours come first, then those
// whose windows open in each following hour; within each group the Moon and
// the bright planets (magnitude 1.5 or brighter) lead in the order their
// windows open, the others follow by score. Windows that closed before N
// follow, and the bodies too near the Sun come last. `now` marks the targets
// worth looking at at N. The night order is the score's alone.
void OrderTargets(Night& night, TargetOrder order, double now);

// The kit's eyepiece (with a Barlow lens when that suits better) for a
// target: the Moon, planets, stars and double stars get the highest
// magnification up to the useful maximum (twice the aperture in millimetres);
// an extended object the highest magnification whose true field still frames
// it (its major axis at most half the field), the widest field when none
// does.
std::string SuggestEyepiece(const EquipmentKit& kit, const Target& t);

// The date of the night that is in progress at `instant` (a local serial):
// before noon with the Sun still below the horizon, last evening's; else the
// coming night, this evening's.
double ComingNight(const State& place, double instant);

// The Moon sets within the night before it rises (it is up at the night's
// start): its events read in that order.
inline bool MoonSetsFirst(const Night& n) { return n.MoonSet < n.MoonRise; }

// "HH:MM", local, rounded to the minute; "--:--" for NaN.
std::string ClockText(double serial);
// Hours of a time on the night's clock counted from 00:00 of the night's date
// (after midnight above 24); NaN stays NaN.
double NightHours(const Night& night, double serial);

// New Moon, First Quarter, Full Moon, Last Quarter between two local serials.
struct PhaseEvent {
    double time = 0;  // local serial
    int quarter = 0;  // 0 New, 1 First Quarter, 2 Full, 3 Last Quarter
};
std::vector<PhaseEvent> MoonPhasesBetween(const State& place, double from, double to);
const char* QuarterName(int quarter);

// The run of crater nights that holds the night of `date`, else the next one
// within kCraterSearchNights.
CraterNights CraterNightsFrom(const State& place, double date);
// One line about it: "Tonight is good for craters along the terminator (day
// 6)", "Best evenings for craters: 2024-09-06 to 2024-09-13" or "Best
// mornings for craters: ..." (the dates of the mornings, the day after each
// night's evening).
std::string CraterText(const CraterNights& c);

}  // namespace astro
