/*
 * Works out the Moon windows' values over date serials: month navigation, calendar cells, the Moon
 * at each day's midnight, days to the next phases, sub-point angles, the clock's twilights and the
 * dial geometry. Functions taking State& run searches or position calls on it and leave it at the
 * last instant they used. A caller that needs the current instant must therefore compute again.
 * SunRingFills reads the twilight fields that ClockEvents writes, so ClockEvents must run first.
 */
#include "astro/moondata.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/moon.h"
#include "astro/phases.h"
#include "astro/riseset.h"
#include "astro/sun.h"
#include "astro/time.h"
#include "astro/transforms.h"

namespace astro {

double ThisMonthStart(double serial) {
    const CivilTime t = FromSerial(serial);
    // This is day 1 of the serial's year and month, with the time of day dropped.
    return DateSerial(t.year, t.month, 1);
}

double NextMonthStart(double monthStart) {
    const CivilTime t = FromSerial(monthStart);
    return monthStart + DaysInMonth(t.year, t.month);
}

double PrevMonthStart(double monthStart) {
    // One day back lands in the previous month, and that month's length is subtracted; from 1
    // March the day before falls in February.
    const CivilTime t = FromSerial(monthStart - 1);  // a day of the previous month
    return monthStart - DaysInMonth(t.year, t.month);
}

std::vector<CalendarCell> CalendarLayout(double monthStart) {
    const CivilTime t = FromSerial(monthStart);
    const double last = monthStart + DaysInMonth(t.year, t.month) - 1;
    std::vector<CalendarCell> cells;
    // The first cell starts in the weekday's column. After column 6, x becomes 455 + 75 = 530,
    // which exceeds 525 and starts a new row.
    int c = Weekday(monthStart);
    int x = 5 + 75 * c, y = 10;
    for (double d = monthStart; d <= last; d += 1) {
        cells.push_back({d, c, x, y});
        ++c;
        x += 75;
        if (x > 525) {
            c = 0;
            x = 5;
            y += 75;
        }
    }
    return cells;
}

MoonAtMidnight MoonOfDay(State& s, double day) {
    // CalcJD sets the instant, and SunAndMoon must run before MoonAge and Diameter are read.
    CalcJD(s, day);
    SunAndMoon(s);
    MoonAtMidnight m;
    m.age = s.MoonAge;
    // Diameter is divided by 60 to give arc minutes, so it is held in arc seconds.
    m.diameterArcmin = s.Diameter / 60;
    // RA, Dec and Alt are recomputed from the Moon's ecliptic place, overwriting those of the last
    // body computed.
    EclToEqu(s, s.MoonLon, s.MoonLat);
    EquToHor(s, s.RA, s.Dec);
    // Parallax times cos(alt) lowers the geocentric altitude: at the horizon the whole of MoonPar
    // is taken off, and overhead none of it.
    m.altitudeDeg = (s.Alt - s.MoonPar * std::cos(s.Alt)) * kDegPerRad;  // as seen from the place
    return m;
}

NextPhases NextPhaseDays(double moonAge) {
    NextPhases p;
    // For age 20 the full Moon is 14.77 + 29.53 - 20 = 24.30 days away, no more than a month, so
    // it stays. For age 5 the sum is 39.30, which wraps to 9.77.
    p.fullDays = float(kFullMoonAge + kSynodicMonth - moonAge);
    if (p.fullDays > float(kSynodicMonth)) p.fullDays = float(p.fullDays - kSynodicMonth);
    p.newDays = float(kSynodicMonth - moonAge);
    p.fullFirst = moonAge < kFullMoonAge;
    return p;
}

NextPhases NextPhaseDaysAt(double jd) {
    const CalendarDate d = JDToCalendar(jd);
    const auto year = static_cast<std::int16_t>(d.year), month = static_cast<std::int16_t>(d.month),
               day = static_cast<std::int16_t>(d.day);
    double full = 0, fresh = 0;
    // The lunation numbers of the date and the ones around it hold both next phases.
    for (std::int16_t offset = -1; offset <= 3; ++offset) {
        const double f = FullMoonJD(year, month, day, offset), n = NewMoonJD(year, month, day, offset);
        // Zero means nothing has been found yet. Each phase later than jd replaces a later
        // candidate, so the earliest one is kept.
        if (f > jd && (full == 0 || f < full)) full = f;
        if (n > jd && (fresh == 0 || n < fresh)) fresh = n;
    }
    NextPhases p;
    p.fullDays = float(full - jd);
    p.newDays = float(fresh - jd);
    p.fullFirst = full < fresh;
    return p;
}

double SubPointLon(const State& s, double ra) {
    // The hour angle at Greenwich is wrapped to 0..2pi and then to -pi..pi; 3pi/2 becomes -pi/2,
    // giving longitude +pi/2.
    double h = Rev2Pi(s.LST - ra - s.ObsLon);
    if (h > kPi) h -= 2 * kPi;
    return -h;
}

// Adding pi to the observer's longitude less the Sun's sub-point longitude puts local noon at pi,
// on the Sun's side.
double ObserverAngle(const State& s) { return Rev2Pi(s.ObsLon - SubPointLon(s, s.SunRA) + kPi); }

void ClockEvents(State& s) {
    // Each call writes SunRise or SunSet, which is copied before the next call overwrites it. The
    // kSunriseDepression calls come last, so SunRise and SunSet end as sunrise and sunset.
    SunRiseSet(s, 1, kCivilTwilight);
    s.CivilDusk = s.SunSet;
    SunRiseSet(s, -1, kCivilTwilight);
    s.CivilDawn = s.SunRise;
    SunRiseSet(s, 1, kNauticalTwilight);
    s.NauticalDusk = s.SunSet;
    SunRiseSet(s, -1, kNauticalTwilight);
    s.NauticalDawn = s.SunRise;
    SunRiseSet(s, 1, kAstronomicalTwilight);
    s.AstroDusk = s.SunSet;
    SunRiseSet(s, -1, kAstronomicalTwilight);
    s.AstroDawn = s.SunRise;
    SunRiseSet(s, -1, kSunriseDepression);
    SunRiseSet(s, 1, kSunriseDepression);
    MoonRiseSet(s, -1);
    MoonRiseSet(s, 1);
}

std::string MoonDaySuffix(double hours) {
    // Event hours outside 0..24 belong to the next or previous day; exactly 0 or 24 gets no
    // suffix.
    if (hours > 24) return " +1 day";
    if (hours < 0) return " -1 day";
    return {};
}

DayNight DayNightHours(double sunDec, double lat) {
    // x is the cosine of the sunset hour angle. With sunDec 0, x = 0 and acos gives 90 degrees, so
    // day = 180 / 15 = 12 hours and night = 11.99.
    const double x = -std::tan(sunDec) * std::tan(lat);
    if (x < -1) return {1, 24, 0};
    if (x > 1) return {-1, 0, 24};
    const double d = ACos(x) * 2 * kDegPerRad / 15;
    return {0, d, 23.99 - d};
}

DialPoint DialPosition(double hours, double radius, double cx, double cy) {
    // The dial runs at 15 degrees per hour. Hour 0 gives (cx, cy + radius), the bottom; hour 6
    // gives (cx - radius, cy), the left.
    const double t = 15 * hours / kDegPerRad;
    return {cx - radius * std::sin(t), cy + radius * std::cos(t)};
}

std::vector<SectorFill> SunRingFills(const State& s) {
    std::vector<SectorFill> f;
    // Twilight fills are made only when both SunRise and SunSet are nonzero; a zero twilight field
    // means that twilight does not occur.
    if (s.SunRise != 0 && s.SunSet != 0) {
        if (s.CivilDawn != 0) f.push_back({s.CivilDusk - 0.1, kCivilColour});
        if (s.NauticalDawn != 0) {
            f.push_back({s.NauticalDusk - 0.1, kNauticalColour});
            if (s.AstroDawn != 0)
                f.push_back({s.AstroDusk - 0.1, kAstronomicalColour});
            else
                f.push_back({s.NauticalDawn - 0.1, kAstronomicalColour});
        } else {
            f.push_back({s.CivilDawn - 0.1, kNauticalColour});
        }
        if (s.CivilDusk != 0) f.push_back({s.CivilDawn + 0.1, kCivilColour});
        if (s.NauticalDusk != 0) f.push_back({s.NauticalDawn + 0.1, kNauticalColour});
        if (s.AstroDusk != 0) f.push_back({s.AstroDawn + 0.1, kAstronomicalColour});
    }
    // The day fill is appended whatever the Sun does, and it is always last.
    f.push_back({s.SunTransit, kDayColour});
    return f;
}

double AltGaugeY(double altRad) { return 246 - altRad * kDegPerRad * 37 / 90; }
double AgeGaugeY(double moonAge) { return 285 - moonAge * 87 / 29.5; }
double DistGaugeY(double distKm) { return 285 - (distKm - 356375) * 87 / 50345; }

}  // namespace astro
