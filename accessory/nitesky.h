// The monthly sky page: what the sky offers in one month for the observer of
// a state, as a self-contained HTML page (Moon phases, the planets on the 1st
// and the 15th, the Sun's hours and a calendar of the Moon's phase).
#pragma once

#include <QString>

#include "astro/state.h"

namespace accessory {

struct SkyEvent {
    double serial;  // local civil date serial
    bool full;      // Full Moon, else New Moon
};

// New and Full Moons whose local date falls in the month, in time order.
QList<SkyEvent> MoonPhasesInMonth(astro::State& st, int year, int month);

// How a planet (1 Mercury .. 5 Saturn) shows at a local instant: its
// elongation from the Sun in degrees, magnitude and where in the night.
struct PlanetView {
    double elongation = 0;  // degrees
    double magnitude = 0;
    bool evening = false;  // east of the Sun
    // "Evening sky", "Evening and night", "All night", "Night and morning",
    // "Morning sky" or "Too near the Sun".
    QString visibility;
    QString rise, transit, set;  // "hh:mm" or "--/--"
};
PlanetView ViewPlanet(astro::State& st, int body, double localSerial);

// The page for a month. `place` names the observer; `pictures` is the program
// folder whose Moon phase pictures the calendar shows, by addresses relative to it.
QString MonthlySkyPage(astro::State st, int year, int month, const QString& place, const QString& pictures);

}  // namespace accessory
