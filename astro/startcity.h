// The city a first start begins with: the largest place of the computer's
// own time zone, else the largest place whose clock reads as the computer's.
//
// zonecities.txt holds one line per IANA zone, sorted by zone: the zone id, a
// tab and the list entry ("City, Country") of the zone's most populous place
// in citylist.txt.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "astro/citylist.h"
#include "astro/zoneinfo.h"

namespace astro {

using ZoneCities = std::map<std::string, std::string>;  // IANA zone id -> list entry

// Parses the text of zonecities.txt; lines without a tab or with an empty
// field are skipped, a carriage return before the line break is ignored.
ZoneCities ParseZoneCities(std::string_view text);

// Reads zonecities.txt; a missing or unreadable file gives an empty table.
ZoneCities ReadZoneCities(const std::string& path);

// The list entry for an IANA zone id. Old ids that some systems still report
// ("Asia/Calcutta", "Europe/Kiev") find their current zone. Empty when the
// zone has no place.
std::string ZoneCityEntry(const ZoneCities& zones, const std::string& ianaZone);

// The entry for a zone id that may be a link or an old name ("US/Eastern",
// "America/Montreal", "Asia/Calcutta"): the table's entry for the id itself,
// else for the zone it names in `links`, else for another id of the table
// that names the same zone (the largest of those places). Empty when none.
std::string ZoneCityEntry(const CityList& list, const ZoneCities& zones, const ZoneLinks& links,
                          const std::string& ianaZone);

// The computer's zone: its id and its offset from UTC at present.
struct ComputerZone {
    std::string id;                     // "Europe/Rome", "UTC", "Etc/GMT+5"; may be empty
    std::optional<double> offsetHours;  // east positive, daylight saving included
};

// A zone's offset from UTC at present in hours, east positive; nothing when
// the zone is unknown.
using ZoneOffsetNow = std::function<std::optional<double>(const std::string& ianaZone)>;

// Row of `list` where a first start begins: the largest place of the
// computer's zone (through ZoneCityEntry); else the largest place whose zone
// has the computer's offset at present (`offsetNow` of the place's zone, or its
// standard offset when the zone is unknown); else the largest place of the
// nearest offset. 0 only when the list is empty or nothing about the zone is
// known.
int StartCityIndex(const CityList& list, const ZoneCities& zones, const ZoneLinks& links, const ComputerZone& zone,
                   const ZoneOffsetNow& offsetNow);

// The largest place of `ianaZone` by the table alone; 0 when the zone, its
// entry or the table is unknown.
int StartCityIndex(const CityList& list, const ZoneCities& zones, const std::string& ianaZone);

// The same, reading the table from the file `zoneFile`.
int StartCityIndex(const CityList& list, const std::string& zoneFile, const std::string& ianaZone);

}  // namespace astro
