// The clock of a place: the offsets and abbreviations of its time zone through
// time (Howard Hinnant's date/tz over the system's tz database), or a fixed
// offset chosen by hand; and the links between zone ids (tzdata.zi).
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace date {
class time_zone;
}

namespace astro {

// Folder of the zone files: $TZDIR when set, else /usr/share/zoneinfo.
std::string ZoneInfoDir();

// The zones and links of a tz database, from the "Z" and "L" lines of its
// tzdata.zi.
struct ZoneLinks {
    std::set<std::string> zones;                // ids that are zones of their own
    std::map<std::string, std::string> links;  // link id -> the id it names

    bool empty() const { return zones.empty() && links.empty(); }
    // The zone an id stands for ("US/Eastern" -> "America/New_York",
    // "UTC" -> "Etc/UTC"); an unknown id comes back unchanged.
    std::string Canonical(const std::string& id) const;
};

ZoneLinks ParseZoneLinks(std::string_view tzdataZi);
// Reads <dir>/tzdata.zi; empty when it is missing.
ZoneLinks ReadZoneLinks(const std::string& dir = ZoneInfoDir());

// What a clock of the zone reads at an instant.
struct LocalClock {
    int offsetSeconds = 0;     // east of UT, daylight saving included
    bool dst = false;          // daylight saving in effect
    std::string abbreviation;  // "BST", "EDT", "+1030"; "UTC+1" for a fixed offset

    double offsetDays() const { return offsetSeconds / 86400.0; }
    double offsetHours() const { return offsetSeconds / 3600.0; }
};

// A local clock reading as an instant. A reading that occurs twice (the hour
// repeated when the clocks go back) is the first of the two; a reading the
// clocks skip is moved forward by the gap (01:30 on a night that springs
// forward at 01:00 becomes 02:30 of the new offset).
struct LocalInstant {
    enum Kind { Unique, Repeated, Skipped };
    double utSerial = 0;  // date serial of UT
    Kind kind = Unique;
    int gapSeconds = 0;  // the length of the repeated or skipped interval
};

class ZoneRules;
// The clock in force at an instant of universal time (a date serial of UT).
LocalClock ClockAt(const ZoneRules& zone, double utSerial);
// The instant a local clock reading (a local date serial) stands for.
LocalInstant InstantOfLocal(const ZoneRules& zone, double localSerial);

// The note for a local reading the clocks repeat or skip, as the instant was
// taken: "2024-10-27 01:30 occurs twice; taken as the first, 01:30 BST" or
// "2024-03-31 01:30 does not exist (the clocks skip 60 min); taken as 02:30 BST".
// `read` and `taken` are local date serials.
std::string LocalTimeNote(const LocalInstant& at, double read, double taken, const std::string& abbreviation);

// A place's clock rules: an IANA zone, or a fixed offset.
class ZoneRules {
public:
    // The zone of an IANA id or link ("Europe/London", "US/Eastern");
    // nothing for an id the system's tz database does not know.
    static std::optional<ZoneRules> Load(const std::string& id);
    // A clock that keeps one offset all year (daylight saving chosen by hand).
    static ZoneRules Fixed(double offsetHours, bool dst = false);

    const std::string& id() const { return id_; }  // empty for a fixed offset
    bool isFixed() const { return zone_ == nullptr; }
    // The clock in force at a local reading, taken as InstantOfLocal takes it.
    LocalClock AtLocalSerial(double localSerial) const;

private:
    friend LocalClock ClockAt(const ZoneRules& zone, double utSerial);
    friend LocalInstant InstantOfLocal(const ZoneRules& zone, double localSerial);
    const date::time_zone* zone_ = nullptr;
    std::string id_;
    int fixedSeconds_ = 0;
    bool fixedDst_ = false;
};

}  // namespace astro
