#include "astro/zoneinfo.h"

#include <date/tz.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

#include "astro/datafile.h"
#include "astro/time.h"

namespace astro {
namespace {

using Seconds = std::chrono::seconds;
constexpr double kUnixEpochSerial = 25569;  // serial of 1970-01-01

// The system's zone files list every change up to 2037 and leave the later
// years to a rule that date/tz does not read. Beyond that the rule in force
// repeats with the calendar: 28 years hold 7 leap days and 10,227 days, a whole
// number of weeks, so dates fall on the same weekdays (exact from 1901 to 2099).
constexpr std::int64_t kHorizon = 2114380800;             // 2037-01-01 00:00, Unix seconds
constexpr std::int64_t kCalendarCycle = 10227LL * 86400;  // 28 years, seconds

// Whole seconds since 1970 of a serial, to the millisecond first so that a
// serial a hair below a whole second lands on it.
std::int64_t UnixSeconds(double serial) {
    const auto ms = static_cast<std::int64_t>(std::llround((serial - kUnixEpochSerial) * 86400000.0));
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

// Whole cycles to go back for an instant past the tables.
std::int64_t Fold(std::int64_t unixSeconds) {
    return unixSeconds < kHorizon ? 0 : (unixSeconds - kHorizon) / kCalendarCycle + 1;
}

std::string FixedAbbreviation(int seconds) {
    if (seconds == 0) return "UTC";
    const int minutes = std::abs(seconds) / 60;
    char buf[16];
    if (minutes % 60)
        std::snprintf(buf, sizeof buf, "UTC%c%d:%02d", seconds < 0 ? '-' : '+', minutes / 60, minutes % 60);
    else
        std::snprintf(buf, sizeof buf, "UTC%c%d", seconds < 0 ? '-' : '+', minutes / 60);
    return buf;
}

}  // namespace

std::string ZoneInfoDir() {
    const char* dir = std::getenv("TZDIR");
    return dir && *dir ? std::string(dir) : std::string("/usr/share/zoneinfo");
}

std::string ZoneLinks::Canonical(const std::string& id) const {
    std::string at = id;
    for (int hop = 0; hop < 8; ++hop) {
        const auto it = links.find(at);
        if (it == links.end()) break;
        at = it->second;
    }
    return at;
}

ZoneLinks ParseZoneLinks(std::string_view text) {
    ZoneLinks out;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.size() < 3 || line[1] != ' ') continue;
        const char kind = line[0];
        line.remove_prefix(2);
        const auto word = [&line] {
            const std::size_t sp = line.find_first_of(" \t\r");
            std::string_view w = line.substr(0, sp);
            line = sp == std::string_view::npos ? std::string_view() : line.substr(sp + 1);
            return std::string(w);
        };
        if (kind == 'Z') {
            if (std::string id = word(); !id.empty()) out.zones.insert(std::move(id));
        } else if (kind == 'L') {
            std::string target = word(), name = word();
            if (!target.empty() && !name.empty()) out.links[std::move(name)] = std::move(target);
        }
    }
    return out;
}

ZoneLinks ReadZoneLinks(const std::string& dir) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (ReadFileHead(dir + "/tzdata.zi", 4u << 20, bytes, error) != FileRead::Ok) return {};
    return ParseZoneLinks(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<ZoneRules> ZoneRules::Load(const std::string& id) {
    if (id.empty()) return std::nullopt;
    try {
        ZoneRules z;
        z.zone_ = date::locate_zone(id);
        z.id_ = id;
        return z;
    } catch (const std::exception&) {
        return std::nullopt;  // unknown id, or no tz database on the system
    }
}

ZoneRules ZoneRules::Fixed(double offsetHours, bool dst) {
    ZoneRules z;
    z.fixedSeconds_ = static_cast<int>(std::lround(offsetHours * 3600));
    z.fixedDst_ = dst;
    return z;
}

LocalClock ClockAt(const ZoneRules& zone, double utSerial) {
    if (!zone.zone_) return {zone.fixedSeconds_, zone.fixedDst_, FixedAbbreviation(zone.fixedSeconds_)};
    std::int64_t t = UnixSeconds(utSerial);
    t -= Fold(t) * kCalendarCycle;
    const date::sys_info i = zone.zone_->get_info(date::sys_seconds(Seconds(t)));
    return {static_cast<int>(i.offset.count()), i.save.count() != 0, i.abbrev};
}

LocalInstant InstantOfLocal(const ZoneRules& zone, double localSerial) {
    if (!zone.zone_) return {localSerial - zone.fixedSeconds_ / 86400.0, LocalInstant::Unique, 0};
    const std::int64_t l = UnixSeconds(localSerial);
    const std::int64_t shift = Fold(l) * kCalendarCycle;
    const date::local_info i = zone.zone_->get_info(date::local_seconds(Seconds(l - shift)));
    LocalInstant out;
    // Unique, the first of two, or moved forward by the gap: all read with the
    // offset in force before the change.
    out.utSerial = localSerial - static_cast<double>(i.first.offset.count()) / 86400.0;
    if (i.result != date::local_info::unique) {
        out.kind = i.result == date::local_info::ambiguous ? LocalInstant::Repeated : LocalInstant::Skipped;
        out.gapSeconds = static_cast<int>(std::abs((i.second.offset - i.first.offset).count()));
    }
    return out;
}

std::string LocalTimeNote(const LocalInstant& at, double read, double taken, const std::string& abbreviation) {
    if (at.kind == LocalInstant::Unique) return {};
    const CivilTime r = FromSerial(read + 0.5 / 86400), t = FromSerial(taken + 0.5 / 86400);  // whole seconds
    char buf[160];
    if (at.kind == LocalInstant::Repeated)
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d occurs twice; taken as the first, %02d:%02d %s", r.year,
                      r.month, r.day, r.hour, r.minute, t.hour, t.minute, abbreviation.c_str());
    else
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d does not exist (the clocks skip %d min); taken as %02d:%02d %s",
                      r.year, r.month, r.day, r.hour, r.minute, at.gapSeconds / 60, t.hour, t.minute,
                      abbreviation.c_str());
    return buf;
}

LocalClock ZoneRules::AtLocalSerial(double localSerial) const {
    return ClockAt(*this, InstantOfLocal(*this, localSerial).utSerial);
}

}  // namespace astro
