// The night planner's results as text: clock times with their weekday, ISO
// 8601 times, the table as CSV (RFC 4180) and the nights as an iCalendar file
// (RFC 5545).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "astro/tonight.h"

namespace astro {

// Where the nights were computed, for the files' texts.
struct PlanPlace {
    std::string name;  // "Rome, Italy", or empty
    double latDeg = 0, lonDeg = 0;
    double zoneHours = 0;  // standard zone plus daylight saving
    double apertureMm = kStarglassApertureMm;
};

// "HH:MM" on the night's clock, with a weekday ("Sat 03:23") for a time on a
// later date than the night's own and the zone's abbreviation where the night
// shows it ("01:30 GMT"); "--:--" for NaN.
std::string NightClockText(const Night& night, double serial);
// "2024-06-21T23:01:00+02:00" (local time with its offset), empty for NaN.
std::string IsoLocal(double serial, double zoneHours);
// The same on the night's clock at the time's own instant.
std::string IsoLocal(const Night& night, double serial);
// "20240621T210100Z", empty for NaN.
std::string IcsUtc(double serial, double zoneHours);
// "Friday 2024-06-21".
std::string DayText(double serial);
const char* TargetKindName(TargetKind kind);
const char* NightSkyText(NightSky sky);
// One line about the night's darkness: "Dark from 23:01 to Sat 03:23", "No
// astronomical darkness: the Sun goes down to -12.3° at 01:12", ...
std::string DarknessText(const Night& night);

// The targets of the nights as CSV: a header row, then one row per target;
// CRLF line ends, fields quoted where they hold a comma, quote or line end.
std::string TonightCsv(std::span<const Night> nights, const PlanPlace& place);

// An iCalendar file: for each of the `twilightNights` the evening twilight,
// the dark hours and the morning twilight; the Moon's quarters; and one event
// per target window of the nights: the targets named in `chosen` (the ones a
// user ticked), or without a choice the kCalendarTargets best by score of
// each night.
// `stamp` (a UTC serial) is the DTSTAMP of every event. UIDs depend only on
// the place, the date and the event, so a file made again replaces the
// events of the one before in a calendar.
inline constexpr int kCalendarTargets = 5;
std::string TonightICalendar(std::span<const Night> nights, std::span<const Night> twilightNights,
                             std::span<const PhaseEvent> phases, const PlanPlace& place, double stamp,
                             std::span<const std::string> chosen = {});

// Text escaping and folding of RFC 5545: a content line of more than 75 octets
// continues on lines that begin with a space, never inside a UTF-8 character.
std::string IcsEscape(const std::string& text);
std::string IcsFold(const std::string& line);

}  // namespace astro
