// The city a first start begins with: the largest place of the computer's
// own time zone.
//
// zonecities.txt holds one line per IANA zone, sorted by zone: the zone id, a
// tab and the list entry ("City, Country") of the zone's most populous place
// in citylist.txt.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "astro/citylist.h"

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

// Row of `list` (its list index) whose entry is the largest place of
// `ianaZone` according to the table; 0 when the zone, its entry or the table
// is unknown.
int StartCityIndex(const CityList& list, const ZoneCities& zones, const std::string& ianaZone);

// The same, reading the table from the file `zoneFile`.
int StartCityIndex(const CityList& list, const std::string& zoneFile, const std::string& ianaZone);

}  // namespace astro
