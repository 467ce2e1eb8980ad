/*
 * Finds when a body crosses the horizon and the meridian. RiseTransitSet solves once, by the
 * hour-angle formula, for a fixed position at the state's instant. SunRiseSet and MoonRiseSet
 * start at noon of CurDate's day and take three trial instants; at each one, CalcJD and the body's
 * position routine recompute the body, and the trial moves by the remaining hour-angle error.
 * MoonTransitHours takes Newton steps on the Moon's hour angle and keeps its answer in the state.
 * Every trial overwrites the state's time and position fields.
 */
#include "astro/riseset.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/format.h"
#include "astro/moon.h"
#include "astro/sun.h"
#include "astro/time.h"

namespace astro {

namespace {

constexpr double kRefraction = 0.585556;        // degrees at the horizon
constexpr double kDipPerRootMetre = 0.0353333;  // degrees of horizon dip per sqrt(metre)
constexpr double kSiderealPerSolar = 0.9972695663;
constexpr double kMoonHourAngleRate = 347.8;  // degrees per day
// acos(0.99) is about 8 degrees, so an event hour angle within about 8 degrees of 0 or 180 counts
// as no event.
constexpr double kNoCrossing = 0.99;          // |cos H| limit of the searches
constexpr int kSearchSteps = 3;
constexpr int kTransitSteps = 5;
// Half a second in days, compared with each Newton step.
constexpr double kTransitTolerance = 0.5 / 86400;  // days

void ClearSun(State& s) { s.SunRise = s.SunSet = s.SunTransit = 0; }
void ClearMoon(State& s) { s.MoonRise = s.MoonSet = s.MoonTransit = 0; }

// Cosine of the hour angle at which declination dec reaches altitude h0Deg at latitude phi, from
// sin h = sin phi sin dec + cos phi cos dec cos H. At a pole the division gives a huge, infinite
// or NaN value, and the callers' !(|c| <= limit) tests treat that as no event.
double CosHourAngle(double h0Deg, double phi, double dec) {
    return (std::sin(h0Deg / kDegPerRad) - std::sin(phi) * std::sin(dec)) / (std::cos(phi) * std::cos(dec));
}

}  // namespace

// Rise 6 and set 18 give 12. When the rise is later than the set, the arc runs through midnight:
// rise 19 and set 3 give (3 - 5) / 2 = -1, which Rev24 makes 23:00.
double EventMidpoint(double rise, double set) {
    if (rise > set) return (set - (24 - rise)) / 2;
    return rise + (set - rise) / 2;
}

// q is the cosine of the azimuth at which dec meets the horizon at altitude 0; the set mirrors the
// rise about the meridian. For dec 0, q = 0 gives 90 and 270 degrees.
void RiseSetAzimuth(State& s, double dec, double lat) {
    const double q = std::sin(dec) / std::cos(lat);
    if (std::fabs(q) > 1) {
        s.RiseAzm = s.SetAzm = kNoAzimuth;
        return;
    }
    s.RiseAzm = ACos(q) * kDegPerRad;
    s.SetAzm = 360 - ACos(q) * kDegPerRad;
}

void RiseTransitSet(State& s, double ra, double dec, float extra, float height) {
    const double phi = s.ObsLat;
    const double q = std::sin(dec) / std::cos(phi);
    // d is the whole depression in radians: the extra degrees, refraction, and a dip that grows
    // with the square root of height. With extra 0 and height 0, d is 0.5856 degrees; cosH0 is for
    // altitude -d.
    const double d = (extra + kRefraction + kDipPerRootMetre * std::sqrt(double(height))) / kDegPerRad;
    const double cosH0 = (-std::sin(d) - std::sin(phi) * std::sin(dec)) / (std::cos(phi) * std::cos(dec));
    // Within a fraction of a degree of the circumpolar limit the depression can
    // push |cos H0| past 1: no crossing either.
    if (std::fabs(q) > 1 || !(std::fabs(cosH0) <= 1)) {
        s.RiseTime = s.SetTime = s.TransitTime = 0;
        s.RiseAzm = s.SetAzm = s.TransitAzm = 0;
        return;
    }
    // The azimuths come from q, which ignores the depression. Since SetAzm = 360 - RiseAzm,
    // TransitAzm is 180 for every declination that reaches this line.
    s.RiseAzm = ACos(q) * kDegPerRad;
    s.SetAzm = 360 - s.RiseAzm;
    s.TransitAzm = Rev360(s.RiseAzm + (s.SetAzm - s.RiseAzm) / 2);

    const double raH = ra * kDegPerRad / 15;
    const double lonW = -s.ObsLon * kDegPerRad / 15;
    const double H0 = ACos(cosH0) * kDegPerRad / 15;
    const double T = s.T;
    // g0 is Greenwich mean sidereal time in hours at T. The sidereal rise and set are RA -+ H0
    // less ObsLon in hours, less g0; kSiderealPerSolar turns them into solar hours before the zone
    // and DST offsets are added.
    const double g0 = Rev24(6.697374558 + 2400.051336 * T + 0.000025862 * (T * T));
    s.RiseTime = Rev24(s.ZoneHours + (raH + 24 - H0 + lonW - g0) * kSiderealPerSolar + s.DSTHours);
    s.SetTime = Rev24(s.ZoneHours + (raH + H0 + lonW - g0) * kSiderealPerSolar + s.DSTHours);
    s.TransitTime = Rev24(EventMidpoint(s.RiseTime, s.SetTime));
}

std::string SunRiseSet(State& s, std::int16_t which, std::int16_t a) {
    const double phi = s.ObsLat;
    const double day0 = std::floor(s.CurDate);
    // x is the trial instant as a fraction of day0, starting at noon.
    double x = 0.5;
    for (int i = 0; i < kSearchSteps; ++i) {
        if (!CalcJD(s, day0 + x)) {
            ClearSun(s);
            return std::string(kNoEventText);
        }
        SunPosition(s);
        // Semidiameter and parallax in degrees, both inversely proportional to SunDist.
        const double semi = 0.266994 / s.SunDist;
        const double parallax = 0.0024428 / s.SunDist;
        const double dip = kDipPerRootMetre * std::sqrt(double(s.ObsElev));
        // The refraction enters with a plus sign here: with a = 0 the event
        // altitude of the centre is about +0.07 degrees.
        const double h0 = kRefraction - a - semi - dip + parallax;
        const double c = CosHourAngle(h0, phi, s.Dec);
        if (!(std::fabs(c) <= kNoCrossing)) {
            ClearSun(s);
            return std::string(kNoEventText);
        }
        // Rise wants the negative (eastern) hour angle, set the positive one. The error, wrapped
        // into -180..180, moves x by dH / 360 of a day: with H near 0 at noon, a target of -90
        // gives x = 0.25 (06:00), which later trials refine.
        const double target = which * ACos(c) * kDegPerRad;
        const double H = (s.LST - s.SunRA) * kDegPerRad;
        double dH = target - H;
        if (dH > 180) dH -= 360;
        if (dH < -180) dH += 360;
        x += dH / 360;
    }
    // The azimuths use SunDec at the last trial and the bare horizon, not h0.
    RiseSetAzimuth(s, s.SunDec, s.ObsLat);
    if (which == -1) s.SunRise = Rev24(24 * x);
    if (which == 1) s.SunSet = Rev24(24 * x);
    s.SunTransit = Rev24(EventMidpoint(s.SunRise, s.SunSet));
    return FormatClock(Rev24(24 * x));
}

std::string MoonRiseSet(State& s, std::int16_t which) {
    const double phi = s.ObsLat;
    const double day0 = std::floor(s.CurDate);
    double x = 0.5;
    for (int i = 0; i < kSearchSteps; ++i) {
        if (!CalcJD(s, day0 + x)) {
            ClearMoon(s);
            return std::string(kNoEventText);
        }
        MoonPosition(s);
        const float dip = static_cast<float>(kDipPerRootMetre * std::sqrt(double(s.ObsElev)));
        // The Moon's event altitude is its parallax less refraction and dip. Refraction is
        // subtracted here, and no semidiameter enters.
        const double h0 = s.MoonPar * kDegPerRad - kRefraction - dip;
        const double c = CosHourAngle(h0, phi, s.Dec);
        if (!(std::fabs(c) <= kNoCrossing)) {
            ClearMoon(s);
            return std::string(kNoEventText);
        }
        double dH = which * ACos(c) - (s.LST - s.RA);
        if (dH > kPi) dH -= kTwoPi;
        if (dH < -kPi) dH += kTwoPi;
        // The Moon's hour angle gains about 347.8 degrees a day, so an error of 90 degrees moves x
        // by 90 / 347.8 = 0.259 day, about 6.2 hours.
        x += dH * kDegPerRad / kMoonHourAngleRate;
    }
    RiseSetAzimuth(s, s.Dec, s.ObsLat);
    // These stay unreduced. A search that drifts past midnight leaves a value below 0 or above 24,
    // and the text then reports another date.
    if (which == -1) s.MoonRise = 24 * x;
    if (which == 1) s.MoonSet = 24 * x;
    if (which == 1) s.MoonTransit = MoonTransitHours(s);  // once per rise and set pair
    if (x >= 0 && x <= 1) return FormatClock(Rev24(24 * x));
    return std::string(kOtherDayText);
}

double MoonTransitHours(State& s) {
    const double day0 = std::floor(s.CurDate);
    // The memo is keyed on day, longitude, zone and DayOffset. A hit skips all position work and
    // leaves the state's instant untouched.
    State::TransitMemo& memo = s.MoonTransitMemo;
    if (memo.day == day0 && memo.lon == s.ObsLon && memo.zone == s.TimeZone && memo.dayOffset == s.DayOffset)
        return memo.hours;
    // Newton steps on the hour angle from noon: the first lands within minutes
    // (the Moon's hour-angle rate varies by about 1%), the next within seconds.
    double t = day0 + 0.5;
    for (int i = 0; i < kTransitSteps; ++i) {
        // A failed CalcJD returns 0 without touching the memo, so the next call searches again.
        if (!CalcJD(s, t)) return 0;
        MoonPosition(s);
        // remainder folds LST - RA into -pi..pi, so each step heads for the nearest transit. dt is
        // that hour angle, negated and turned into days at the Moon's rate.
        const double dt = -std::remainder(s.LST - s.RA, kTwoPi) * kDegPerRad / kMoonHourAngleRate;
        t += dt;
        if (std::fabs(dt) < kTransitTolerance) break;
    }
    memo = {day0, s.ObsLon, s.TimeZone, double(s.DayOffset), Rev24(24 * (t - day0))};
    return memo.hours;
}

}  // namespace astro
