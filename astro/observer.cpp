/*
 * Sets the observer's fields of the shared State and derives the day's Sun and Moon events from
 * them. ComputeDayEvents keeps its result in DayEventsMemo, keyed by day, latitude, longitude,
 * zone, day offset and elevation. A repeat call with the same key only restores the event fields
 * instead of searching again.
 */
#include "astro/observer.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/format.h"
#include "astro/riseset.h"

namespace astro {

void SetObserver(State& s, double lonDeg, double latDeg, double zoneHours, double dstHours) {
    s.ObsLon = lonDeg / kDegPerRad;
    s.ObsLat = latDeg / kDegPerRad;
    s.ViewRotation = s.ObsLat >= 0 ? 0 : 180;
    s.DSTHours = float(dstHours);
    s.ZoneHours = float(zoneHours);
    // TimeZone is in days: zone 1 with daylight saving 1 gives 2/24.
    s.TimeZone = (s.DSTHours + s.ZoneHours) / 24;
    s.ObsElev = kObserverElevation;
}

std::unique_ptr<State> PlaceOnly(const State& place) {
    auto s = std::make_unique<State>();
    s->ObsLon = place.ObsLon;
    s->ObsLat = place.ObsLat;
    s->ObsElev = place.ObsElev;
    s->ZoneHours = place.ZoneHours;
    s->DSTHours = place.DSTHours;
    s->TimeZone = place.TimeZone;
    return s;
}

double CulminationAltitude(double latDeg, double decDeg) {
    // North of the equator, lat 50 and dec 20 give 60. Otherwise the mirrored form applies: lat
    // -30 and dec -20 give 80. Latitude exactly 0 takes the second form, 90 - dec.
    return latDeg > 0 ? 90 - latDeg + decDeg : latDeg + 90 - decDeg;
}

// Each is true only when neither the rise text nor the set text is kNoEventText.
bool DayEvents::sunUp() const { return SunRiseText != kNoEventText && SunSetText != kNoEventText; }
bool DayEvents::moonUp() const { return MoonRiseText != kNoEventText && MoonSetText != kNoEventText; }

DayEvents ComputeDayEvents(State& s) {
    State::DayMemo& memo = s.DayEventsMemo;
    const double day0 = std::floor(s.CurDate);
    // Any change of day, place, zone, offset or elevation, compared as exact doubles, starts a
    // full search.
    if (memo.day == day0 && memo.lat == s.ObsLat && memo.lon == s.ObsLon && memo.zone == s.TimeZone &&
        memo.dayOffset == s.DayOffset && memo.elev == s.ObsElev) {
        const DayEvents& e = memo.events;
        s.SunRise = e.SunRise, s.SunSet = e.SunSet, s.SunTransit = e.SunTransit;
        s.MoonRise = e.MoonRise, s.MoonSet = e.MoonSet, s.MoonTransit = e.MoonTransit;
        // The azimuths come from the memo's own fields, which hold RiseAzm and SetAzm as they
        // stood after the moonset search.
        s.RiseAzm = memo.riseAzm, s.SetAzm = memo.setAzm;
        return e;
    }
    DayEvents e;
    e.SunRiseText = SunRiseSet(s, -1, kSunriseDepression);
    e.SunSetText = SunRiseSet(s, 1, kSunriseDepression);
    e.SunRise = s.SunRise;
    e.SunSet = s.SunSet;
    e.SunTransit = s.SunTransit;
    e.MoonRiseText = MoonRiseSet(s, -1);
    // Each Moon azimuth is copied straight after its own search.
    e.MoonRiseAzm = s.RiseAzm;
    e.MoonSetText = MoonRiseSet(s, 1);
    e.MoonSetAzm = s.SetAzm;
    e.MoonRise = s.MoonRise;
    e.MoonSet = s.MoonSet;
    e.MoonTransit = s.MoonTransit;
    memo = {day0, s.ObsLat, s.ObsLon, s.TimeZone, double(s.DayOffset), double(s.ObsElev), e, s.RiseAzm, s.SetAzm};
    return e;
}

double GreenwichHourAngle(const State& s, double ra) {
    // This is the same reduction as SubPointLon, in degrees and not negated; 270 becomes -90.
    double h = Rev2Pi(s.LST - ra - s.ObsLon) * kDegPerRad;
    if (h > 180) h -= 360;
    return h;
}

}  // namespace astro
