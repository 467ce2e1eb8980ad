// The computer's time-zone database, read without Qt: the links between zone
// ids (tzdata.zi) and the offsets of one zone through time (its TZif file).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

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

// A POSIX TZ rule ("GMT0BST,M3.5.0/1,M10.5.0"), as TZif files end with for
// the instants after their last transition.
struct PosixZone {
    struct Date {
        char kind = 'M';  // 'M' month.week.day, 'J' Julian day 1..365 without Feb 29, 'D' day 0..365
        int month = 0, week = 0, day = 0;
        int seconds = 7200;  // local time of the change
    };
    int stdOffset = 0, dstOffset = 0;  // seconds east of UTC
    bool hasDst = false;
    Date start, end;

    static std::optional<PosixZone> Parse(std::string_view text);
    // Offset east of UTC and whether daylight saving applies at a UTC instant.
    std::pair<int, bool> At(std::int64_t unixSeconds) const;
};

// The offsets of one zone through time, from its TZif file.
class ZoneRules {
public:
    struct Offset {
        int seconds = 0;  // east of UTC, daylight saving included
        bool dst = false;
    };

    static std::optional<ZoneRules> Parse(std::string_view bytes);
    // Reads <dir>/<id>; nothing for an unknown id or a file that is no TZif.
    static std::optional<ZoneRules> Load(const std::string& id, const std::string& dir = ZoneInfoDir());

    Offset AtUtc(std::int64_t unixSeconds) const;
    // At a local civil time; in the hour a change skips or repeats, the
    // offset before the change.
    Offset AtLocal(std::int64_t localSeconds) const;

    // The same for date serials (days since 1899-12-30): a UTC serial and a
    // local civil serial.
    Offset AtUtcSerial(double utcSerial) const;
    Offset AtLocalSerial(double localSerial) const;

private:
    struct Type {
        int offset;
        bool dst;
    };
    std::vector<std::int64_t> times_;   // transitions, UTC seconds, rising
    std::vector<std::uint8_t> index_;   // type after each transition
    std::vector<Type> types_;
    std::optional<PosixZone> footer_;   // after the last transition
};

}  // namespace astro
