/*
 * Turns planned nights into text: clock and ISO 8601 times, a CSV table of the targets and an
 * iCalendar file. Times on a night's clock go through OnClock, which gives each instant's local
 * serial, offset and zone abbreviation; calendar times go instead from the planning offset (the
 * night's timeZone) to UTC. TonightICalendar builds its events as Event records and hands each to
 * Write, which uses IcsEscape and IcsFold for the free-text lines. UIDs are made from a date
 * stamp, a slug of the target's name and PlaceKey, so the same night and place give the same UIDs
 * again.
 */
#include "astro/tonightexport.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "astro/nightclock.h"
#include "astro/time.h"

namespace astro {

namespace {

// Indexed by Weekday's result, which must lie in 0..6 to stay within both arrays.
constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kWeekdayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// A serial rounded to the whole minute.
double Minute(double serial) { return std::round(serial * 1440) / 1440; }

// NaN gives an empty field. A negative value that rounds to zero loses its sign: -0.04 with one
// decimal prints "-0.0" and is returned as "0.0".
std::string Fixed(double v, int decimals) {
    if (std::isnan(v)) return {};
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-') s.erase(0, 1);  // no "-0.0"
    return s;
}

// RFC 4180 quoting: a field with a comma, quote, CR or LF is wrapped in quotes and each inner
// quote doubled, so a"b becomes "a""b".
std::string CsvField(const std::string& s) {
    if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
    std::string out = "\"";
    for (char c : s) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

// Every row, the header included, ends in CRLF.
std::string CsvRow(std::initializer_list<std::string> fields) {
    std::string row;
    bool first = true;
    for (const std::string& f : fields) {
        if (!first) row += ',';
        first = false;
        row += CsvField(f);
    }
    row += "\r\n";
    return row;
}

// Lower-case letters and digits, with each run of other characters turned into one hyphen and none
// at either end: "M 13 (Hercules)" gives "m-13-hercules". A name with no letter or digit gives an
// empty slug.
std::string Slug(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c))
            out += char(std::tolower(c));
        else if (!out.empty() && out.back() != '-')
            out += '-';
    }
    while (!out.empty() && out.back() == '-') out.pop_back();
    return out;
}

// The day only: the serial is floored, so any time of that day gives the same stamp.
std::string DateStamp(double serial) {
    const CivilTime t = FromSerial(std::floor(serial));
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", t.year, t.month, t.day);
    return buf;
}

// Latitude and longitude to two decimals with their signs, e.g. 41.9 and 12.5 give "+41.90+12.50".
// It goes into every UID, so places that round to the same key share UIDs.
std::string PlaceKey(const PlanPlace& p) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%+.2f%+.2f", p.latDeg, p.lonDeg);
    return buf;
}

struct Event {
    std::string uid, start, end, summary, description;
};

// UID, SUMMARY and DESCRIPTION are folded, while the date lines are short enough not to need it.
// DTEND and DESCRIPTION are left out when empty, as for the Moon's quarters. TRANSPARENT keeps the
// events from showing as busy time.
void Write(std::string& out, const Event& e, const std::string& stamp) {
    out += "BEGIN:VEVENT\r\n";
    out += IcsFold("UID:" + e.uid) + "\r\n";
    out += "DTSTAMP:" + stamp + "\r\n";
    out += "DTSTART:" + e.start + "\r\n";
    if (!e.end.empty()) out += "DTEND:" + e.end + "\r\n";
    out += IcsFold("SUMMARY:" + IcsEscape(e.summary)) + "\r\n";
    if (!e.description.empty()) out += IcsFold("DESCRIPTION:" + IcsEscape(e.description)) + "\r\n";
    out += "TRANSP:TRANSPARENT\r\n";
    out += "END:VEVENT\r\n";
}

}  // namespace

// The minute is rounded before the date test, so 23:59:40 on the evening's date becomes 00:00 of
// the next day and gets a weekday. Only times after the night's date carry one.
std::string NightClockText(const Night& night, double serial) {
    if (std::isnan(serial)) return "--:--";
    const ShownTime shown = OnClock(night, serial);
    const double m = Minute(shown.local);
    std::string clock = ClockText(m);
    if (night.showZone) clock += " " + shown.abbreviation;
    if (std::floor(m) <= night.date) return clock;
    return std::string(kWeekdays[Weekday(std::floor(m))]) + " " + clock;
}

// The offset is rounded to whole minutes: 5.5 hours gives "+05:30", -3.5 gives "-03:30". The
// seconds are always written as 00.
std::string IsoLocal(double serial, double zoneHours) {
    if (std::isnan(serial)) return {};
    const CivilTime t = FromSerial(Minute(serial));
    const int offset = static_cast<int>(std::lround(zoneHours * 60));
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:00%c%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
    return buf;
}

// The offset is the one in force at that instant, so a night that crosses a daylight-saving change
// shows two different offsets.
std::string IsoLocal(const Night& night, double serial) {
    if (std::isnan(serial)) return {};
    const ShownTime shown = OnClock(night, serial);
    return IsoLocal(shown.local, shown.offsetSeconds / 3600.0);
}

// Moves the serial from local time to UTC before rounding: 23:01 at +2 hours gives 21:01Z.
std::string IcsUtc(double serial, double zoneHours) {
    if (std::isnan(serial)) return {};
    const CivilTime t = FromSerial(Minute(serial - zoneHours / 24));
    char buf[24];
    std::snprintf(buf, sizeof buf, "%04d%02d%02dT%02d%02d00Z", t.year, t.month, t.day, t.hour, t.minute);
    return buf;
}

std::string DayText(double serial) {
    const CivilTime t = FromSerial(std::floor(serial));
    char buf[40];
    std::snprintf(buf, sizeof buf, "%s %04d-%02d-%02d", kWeekdayNames[Weekday(std::floor(serial))], t.year, t.month,
                  t.day);
    return buf;
}

// Returns an empty name for a value outside the enumerators.
const char* TargetKindName(TargetKind kind) {
    switch (kind) {
    case TargetKind::Moon: return "Moon";
    case TargetKind::Planet: return "Planet";
    case TargetKind::DeepSky: return "Deep sky";
    case TargetKind::Star: return "Star";
    }
    return "";
}

const char* NightSkyText(NightSky sky) {
    switch (sky) {
    case NightSky::Dark: return "dark";
    case NightSky::NoDarkness: return "no astronomical darkness";
    case NightSky::MidnightSun: return "midnight sun";
    case NightSky::PolarNight: return "polar night";
    }
    return "";
}

// A polar night counts as one without darkness when its lowest Sun stays above -18 degrees. A Dark
// night is described by its astronomical dusk and dawn.
std::string DarknessText(const Night& n) {
    const std::string lowest =
        "the Sun goes down to " + Fixed(n.darkestSunAltitude, 1) + "\u00B0 at " + NightClockText(n, n.darkestTime);
    switch (n.sky) {
    case NightSky::MidnightSun:
        return "Midnight sun: the Sun stays up all night (lowest " + Fixed(n.darkestSunAltitude, 1) + "\u00B0 at " +
               NightClockText(n, n.darkestTime) + ")";
    case NightSky::NoDarkness:
        return "No astronomical darkness: " + lowest + "; only the Moon, planets and bright stars";
    case NightSky::PolarNight:
        if (n.darkestSunAltitude > kAstronomicalAltitude) return "Polar night without astronomical darkness: " + lowest;
        return "Polar night: the Sun does not rise; " + lowest;
    case NightSky::Dark: break;
    }
    return "Dark from " + NightClockText(n, n.AstronomicalDusk) + " to " + NightClockText(n, n.AstronomicalDawn);
}

// Returns only the header row when there are no nights or no targets. Bodies too near the Sun
// leave altitude and azimuth empty, and their NaN window times come out empty through IsoLocal.
std::string TonightCsv(std::span<const Night> nights, const PlanPlace& place) {
    std::string out =
        CsvRow({"Date", "Name", "Kind", "From", "To", "Best", "Altitude", "Azimuth", "Direction", "Magnitude",
                "SizeArcsec", "Score", "Note", "Place", "Latitude", "Longitude", "Zone", "TelescopeMm"});
    for (const Night& n : nights) {
        const std::string date = IsoDate(n.date);
        // The zone column: the evening's offset.
        const std::string zone = IsoLocal(n, n.date + 0.875).substr(19);
        for (const Target& t : n.targets)
            out +=
                CsvRow({date, t.title, TargetKindName(t.kind), IsoLocal(n, t.from), IsoLocal(n, t.to), IsoLocal(n, t.best),
                        t.tooNearSun ? "" : Fixed(t.altitude, 1), t.tooNearSun ? "" : Fixed(t.azimuth, 1), t.direction,
                        Fixed(t.magnitude, 1), Fixed(t.sizeArcsec, 1), Fixed(t.score, 1), t.note, place.name,
                        Fixed(place.latDeg, 4), Fixed(place.lonDeg, 4), zone, Fixed(place.apertureMm, 0)});
    }
    return out;
}

// Escapes backslash, semicolon and comma, and writes each newline as the two characters \n.
std::string IcsEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\' || c == ';' || c == ',') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out;
}

// The lead byte gives a UTF-8 character's length, so a character is never split across a fold. A
// lone continuation byte counts as one octet.
std::string IcsFold(const std::string& line) {
    std::string out;
    std::size_t used = 0;  // octets on the current line
    for (std::size_t i = 0; i < line.size();) {
        std::size_t len = 1;  // octets of this UTF-8 character
        const auto c = static_cast<unsigned char>(line[i]);
        if (c >= 0xF0)
            len = 4;
        else if (c >= 0xE0)
            len = 3;
        else if (c >= 0xC0)
            len = 2;
        if (used + len > 75) {
            out += "\r\n ";
            // The leading space of a continuation line counts as one octet of the 75.
            used = 1;
        }
        out.append(line, i, len);
        used += len;
        i += len;
    }
    return out;
}

std::string TonightICalendar(std::span<const Night> nights, std::span<const Night> twilightNights,
                             std::span<const PhaseEvent> phases, const PlanPlace& place, double stamp,
                             std::span<const std::string> chosen) {
    const std::string key = PlaceKey(place);
    const std::string where = place.name.empty() ? key : place.name;
    std::string out =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//nox//Tonight planner//EN\r\nCALSCALE:GREGORIAN\r\n"
        "METHOD:PUBLISH\r\n";
    out += IcsFold("X-WR-CALNAME:" + IcsEscape("Tonight at " + where)) + "\r\n";
    const std::string dtstamp = IcsUtc(stamp, 0);
    for (const Night& n : nights) {
        std::vector<const Target*> listed;
        for (const Target& t : n.targets)
            if (!t.tooNearSun && (chosen.empty() || std::find(chosen.begin(), chosen.end(), t.name) != chosen.end()))
                listed.push_back(&t);
        // With a choice, every chosen target is kept in the night's own order. Without one, a
        // stable sort by descending score keeps the first kCalendarTargets, and ties keep the
        // night's order.
        if (chosen.empty()) {
            std::stable_sort(listed.begin(), listed.end(),
                             [](const Target* x, const Target* y) { return x->score > y->score; });
            if (listed.size() > std::size_t(kCalendarTargets)) listed.resize(std::size_t(kCalendarTargets));
        }
        // Hours of the planning offset, the offset that the Night's serials are counted at.
        const double z = n.timeZone * 24;
        for (const Target* pt : listed) {
            const Target& t = *pt;
            Event e;
            e.uid = "tonight-" + DateStamp(n.date) + "-" + Slug(t.name) + key + "@nox";
            e.start = IcsUtc(t.from, z);
            e.end = IcsUtc(t.to, z);
            e.summary = t.title;
            e.description = "Best " + NightClockText(n, t.best) + ", " + t.direction + " " + Fixed(t.altitude, 0) +
                            "\u00B0, magnitude " + Fixed(t.magnitude, 1) + "\n" + t.note + "\n" + where;
            Write(out, e, dtstamp);
        }
    }
    for (const Night& n : twilightNights) {
        const double z = n.timeZone * 24;
        const auto t = [&n](double serial) { return NightClockText(n, serial); };
        const std::string times = "Sunset " + t(n.SunSet) + ", civil dusk " + t(n.CivilDusk) + ", nautical dusk " +
                                  t(n.NauticalDusk) + ", astronomical dusk " + t(n.AstronomicalDusk) +
                                  "\nAstronomical dawn " + t(n.AstronomicalDawn) + ", nautical dawn " +
                                  t(n.NauticalDawn) + ", civil dawn " + t(n.CivilDawn) + ", sunrise " + t(n.SunRise) +
                                  "\n" + where;
        const std::string day = DateStamp(n.date);
        // The evening and the morning twilight end or begin at astronomical
        // darkness, or at the darkest moment of a night without it.
        const bool dark = !std::isnan(n.AstronomicalDusk) && !std::isnan(n.AstronomicalDawn);
        // Without darkness both twilights meet at the darkest moment. A comparison with NaN is
        // false, so a missing time skips the event.
        const double eveningEnd = dark ? n.AstronomicalDusk : n.darkestTime;
        const double morningStart = dark ? n.AstronomicalDawn : n.darkestTime;
        if (!std::isnan(n.SunSet) && eveningEnd > n.SunSet)
            Write(out,
                  {"twilight-evening-" + day + key + "@nox", IcsUtc(n.SunSet, z), IcsUtc(eveningEnd, z),
                   "Evening twilight", times},
                  dtstamp);
        if (dark)
            Write(out,
                  {"darkness-" + day + key + "@nox", IcsUtc(n.AstronomicalDusk, z), IcsUtc(n.AstronomicalDawn, z),
                   "Astronomical darkness", times},
                  dtstamp);
        if (!std::isnan(n.SunRise) && n.SunRise > morningStart)
            Write(out,
                  {"twilight-morning-" + day + key + "@nox", IcsUtc(morningStart, z), IcsUtc(n.SunRise, z),
                   "Morning twilight", times},
                  dtstamp);
    }
    // The phases are counted at the place's zone, not at a night's offset. The UID takes the UTC
    // date, which does not change when the file is made again.
    const double z = place.zoneHours;  // of the phases' times
    for (const PhaseEvent& p : phases)
        Write(out,
              {"moonphase-" + DateStamp(p.time - z / 24) + "-" + std::to_string(p.quarter) + "@nox",
               IcsUtc(p.time, z),
               {},
               QuarterName(p.quarter),
               {}},
              dtstamp);
    out += "END:VCALENDAR\r\n";
    return out;
}

}  // namespace astro
