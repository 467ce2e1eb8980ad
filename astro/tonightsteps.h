// The night planner's steps. PlanNight (astro/tonight.h) runs them in this
// order; each takes the samples of the night and leaves its results in the
// night or returns them, so a test can call one alone.
//
// A sample's time is the serial the state's CalcJD takes; the steps only
// compare, interpolate and search times, so they do not depend on the zone.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "astro/crossing.h"
#include "astro/tonight.h"

namespace astro::plan {

inline constexpr double kStep = 5.0 / 1440;        // days between samples
inline constexpr double kTolerance = 1.0 / 86400;  // days: events to the second
inline constexpr std::size_t kPlanetEvery = 6;     // samples between two computed planet places (30 minutes)

struct BodyAt {
    double ra = 0, dec = 0;    // radians
    double alt = 0, az = 0;    // degrees; the Moon's altitude topocentric
    double mag = 0, diam = 0;  // magnitude, arc seconds
    double phaseAngle = 0;     // Sun-body-Earth, radians
    double elong = 0;          // degrees from the Sun
    bool available = false;
};

struct Sample {
    double t = 0, lst = 0;
    double sunAlt = 0, sunRA = 0, sunDec = 0;                                 // degrees; radians
    double moonPar = 0, moonAge = 0, moonTopoAlt = 0, moonHorizonMargin = 0;  // radians; days; degrees
    std::array<BodyAt, 8> body{};                                             // 0 Moon .. 7 Neptune
};

// The Moon's altitude as seen from the Earth's surface: the geocentric one
// less the parallax at that altitude (degrees).
double Topocentric(double altDeg, double parRad);
// Geocentric altitude of the Moon's centre at its rising and setting: upper
// limb on the horizon with 34' of refraction (degrees; Meeus, chapter 15).
double MoonHorizon(double parRad);

// Samples of the night: every kStep for one day from `start`. With `planets`
// the planets too, computed every kPlanetEvery samples and interpolated in
// between (altitudes from the interpolated RA and Dec at each sample's
// sidereal time); without, only the Sun and the Moon.
std::vector<Sample> SampleNight(State& s, double start, bool planets);

// The Sun's events: sunset to sunrise, the darkest moment and the kind of
// night, into `night`. Returns the crossings of the astronomical level.
std::vector<Crossing> SunEvents(State& s, std::span<const Sample> samples, Night& night);

// The Moon's rising and setting within the night and its phase at the darkest
// moment, into `night`. Returns the horizon crossings.
std::vector<Crossing> MoonEvents(State& s, std::span<const Sample> samples, Night& night);

// The runs with the Sun below -18 degrees and the Moon below the horizon, their
// ends at the exact crossings.
std::vector<Interval> DarkHours(std::span<const Sample> samples, std::span<const Crossing> astronomical,
                                std::span<const Crossing> moon);

// One candidate's position and properties at a sample.
struct Seen {
    double ra, dec, alt, az, mag;
};

struct Candidate {
    Target t;
    double aArcmin = 0, bArcmin = 0;  // deep-sky axes; 0 for a point
    std::function<Seen(std::size_t)> at;
};

// The Moon and the planets, the deep-sky list and `stars`, as seen at the
// samples (which must outlive the candidates); the stars and the deep-sky
// objects at their places of date.
std::vector<Candidate> Candidates(const State& place, std::span<const Sample> samples,
                                  std::span<const BrightStar> stars);

// How much a candidate is worth looking at at a sample: positive while it is
// (degrees of altitude, or magnitudes times five, by which the condition that
// fails first is met).
double WorthMargin(const Candidate& c, const Sample& m, const Seen& v, double limitingMagnitude);

// The best sample: the highest with a positive margin, within astronomical
// darkness when `preferDark` and the target is worth it then (`inDark`);
// index samples.size() when there is none.
struct Best {
    std::size_t index = 0;
    bool inDark = false;
};
Best BestSample(std::span<const double> margins, std::span<const double> alts, std::span<const Sample> samples,
                bool preferDark);

// From, To, best time and altitude of a target: the run of positive margins
// around the best sample, its ends interpolated, the best time refined by a
// parabola through the best sample and its neighbours when they qualify too.
void PlaceWindow(Target& t, std::span<const double> margins, std::span<const double> alts,
                 std::span<const Sample> samples, Best best);

// What the Starglass shows of the Moon or a planet at time t.
std::string BodyNote(State& s, int body, const BodyAt& o, double t);

// The ranking score at the best sample: altitude, darkness, Moon and
// brightness against the reach (the weights are in tonight.cpp).
double Score(const Target& t, const Sample& m, const Seen& v, double limitingMagnitude);

// Targets ranked by score, with only the `maxStars` highest stars (every
// star when negative), and the bodies too near the Sun last.
std::vector<Target> Rank(std::vector<Target> found, std::vector<Target> stars, std::vector<Target> nearSun,
                         int maxStars);

}  // namespace astro::plan
