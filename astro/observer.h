// The observer's place, and what every front end derives from it the same way:
// the day's Sun and Moon events, culmination altitudes and sub-points.
#pragma once

#include <memory>
#include <string>

#include "astro/state.h"

namespace astro {

inline constexpr float kObserverElevation = 50;  // metres, set with every place

// Observer fields of the state for a place: longitude (degrees, east
// positive), latitude (degrees), standard zone and daylight-saving hours.
// ViewRotation is 180 south of the equator.
void SetObserver(State& s, double lonDeg, double latDeg, double zoneHours, double dstHours);

// A fresh state with only the observer's fields of `place` (longitude,
// latitude, elevation, zone and daylight saving): a computation on it leaves
// the session's state as it was.
std::unique_ptr<State> PlaceOnly(const State& place);

// Altitude in degrees at which a declination culminates at a latitude (both
// degrees). Above 90 when the culmination lies beyond the zenith, as shown.
double CulminationAltitude(double latDeg, double decDeg);

// Sunrise, sunset (corrected event altitude, a = 1) and moonrise, moonset of
// the day of CurDate + DayOffset, with their texts (DayEvents, in state.h).
// The result is kept in the state for its date and place: a repeat call (the
// main window's update each second) sets the state's event fields from it
// and leaves the rest of the state as it was; a new search leaves the state
// at its last trial instant.
DayEvents ComputeDayEvents(State& s);

// Greenwich hour angle of right ascension ra (radians) at the state's LST and
// ObsLon, degrees in (-180, 180]. The sub-point lies at longitude -GHA.
double GreenwichHourAngle(const State& s, double ra);

}  // namespace astro
