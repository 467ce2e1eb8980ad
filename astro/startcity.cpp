/*
 * Picks the city list row that a first start opens on. A zone table mapping zone ids to list
 * entries is parsed from text or read from a file. ZoneCityEntry resolves a zone id to an entry by
 * direct lookup, through canonical names from ZoneLinks, or through a fixed table of renamed ids.
 * StartCityIndex turns the entry into a row and, when that fails, falls back on the computer's
 * present offset from UTC.
 */
#include "astro/startcity.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "astro/datafile.h"

namespace astro {
namespace {

// Zone ids renamed in the tz database that platforms (Windows through CLDR,
// older Linux systems) may still report, with their current names.
struct Alias {
    const char* old;
    const char* now;
};
// Searched linearly in both directions, so the order of the pairs does not matter.
constexpr Alias kAliases[] = {
    {"America/Buenos_Aires", "America/Argentina/Buenos_Aires"},
    {"America/Catamarca", "America/Argentina/Catamarca"},
    {"America/Cordoba", "America/Argentina/Cordoba"},
    {"America/Godthab", "America/Nuuk"},
    {"America/Indianapolis", "America/Indiana/Indianapolis"},
    {"America/Jujuy", "America/Argentina/Jujuy"},
    {"America/Louisville", "America/Kentucky/Louisville"},
    {"America/Mendoza", "America/Argentina/Mendoza"},
    {"Asia/Calcutta", "Asia/Kolkata"},
    {"Asia/Dacca", "Asia/Dhaka"},
    {"Asia/Katmandu", "Asia/Kathmandu"},
    {"Asia/Rangoon", "Asia/Yangon"},
    {"Asia/Saigon", "Asia/Ho_Chi_Minh"},
    {"Asia/Ulan_Bator", "Asia/Ulaanbaatar"},
    {"Atlantic/Faeroe", "Atlantic/Faroe"},
    {"Africa/Asmera", "Africa/Asmara"},
    {"Europe/Kiev", "Europe/Kyiv"},
    {"Pacific/Ponape", "Pacific/Pohnpei"},
    {"Pacific/Truk", "Pacific/Chuuk"},
};

}  // namespace

ZoneCities ParseZoneCities(std::string_view text) {
    ZoneCities zones;
    while (!text.empty()) {
        // On the last line find gives npos, and substr then takes the rest of the text.
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t tab = line.find('\t');
        // Skips lines with no tab, an empty id or an empty entry. A second tab stays inside the
        // entry, and for a repeated id emplace keeps the first line.
        if (tab == std::string_view::npos || tab == 0 || tab + 1 == line.size()) continue;
        zones.emplace(std::string(line.substr(0, tab)), std::string(line.substr(tab + 1)));
    }
    return zones;
}

ZoneCities ReadZoneCities(const std::string& path) {
    constexpr std::size_t kMaxBytes = 1u << 20;  // a few hundred zones take 20 kB
    std::vector<std::uint8_t> bytes;
    std::string error;
    // Any result other than Ok gives an empty table, and the error text is dropped.
    if (ReadFileHead(path, kMaxBytes, bytes, error) != FileRead::Ok) return {};
    return ParseZoneCities(std::string(bytes.begin(), bytes.end()));
}

std::string ZoneCityEntry(const ZoneCities& zones, const std::string& ianaZone) {
    if (auto it = zones.find(ianaZone); it != zones.end()) return it->second;
    for (const Alias& a : kAliases) {
        // Either side may be the one the table knows.
        const char* other = ianaZone == a.old ? a.now : ianaZone == a.now ? a.old : nullptr;
        if (!other) continue;
        if (auto it = zones.find(other); it != zones.end()) return it->second;
    }
    return {};
}

namespace {

int RowOf(const CityList& list, const std::string& entry) {
    // An empty entry never matches, so a zone without a place yields -1. Otherwise the first
    // matching row wins.
    if (entry.empty()) return -1;
    for (std::size_t row = 0; row < list.cities.size(); ++row)
        if (list.cities[row].entry() == entry) return static_cast<int>(row);
    return -1;
}

}  // namespace

std::string ZoneCityEntry(const CityList& list, const ZoneCities& zones, const ZoneLinks& links,
                          const std::string& ianaZone) {
    if (ianaZone.empty()) return {};
    if (auto it = zones.find(ianaZone); it != zones.end()) return it->second;
    const std::string canonical = links.Canonical(ianaZone);
    if (auto it = zones.find(canonical); it != zones.end()) return it->second;
    // Another id of the table for the same zone (a link on this computer that
    // the source kept as a zone): the largest of their places.
    std::string best;
    std::int64_t bestPopulation = -1;
    if (!links.empty()) {
        for (const auto& [id, entry] : zones) {
            if (links.Canonical(id) != canonical) continue;
            const int row = RowOf(list, entry);
            // An entry missing from the list counts as population 0, which still beats the initial
            // -1, so it can be chosen.
            const std::int64_t population = row < 0 ? 0 : list.cities[std::size_t(row)].population;
            // The strict comparison keeps the first id in the map's sorted order when populations
            // tie.
            if (population > bestPopulation) best = entry, bestPopulation = population;
        }
    }
    // When no link matched, the table of renamed ids gets the last try.
    return best.empty() ? ZoneCityEntry(zones, ianaZone) : best;
}

int StartCityIndex(const CityList& list, const ZoneCities& zones, const ZoneLinks& links, const ComputerZone& zone,
                   const ZoneOffsetNow& offsetNow) {
    if (const int row = RowOf(list, ZoneCityEntry(list, zones, links, zone.id)); row >= 0) return row;
    // With no known offset or an empty list, row 0 is used.
    if (!zone.offsetHours || list.cities.empty()) return 0;
    // Each place's offset at present, once per zone.
    std::map<std::string, std::optional<double>> offsetOf;
    const auto placeOffset = [&](const City& c) {
        // Falls back on the place's stored zone hours when it has no zone id, when there is no
        // offsetNow, or when offsetNow returns nothing.
        if (c.ianaZone.empty() || !offsetNow) return c.zone;
        auto it = offsetOf.find(c.ianaZone);
        // Caches each zone's offset, so offsetNow is called once per zone and not once per city.
        if (it == offsetOf.end()) it = offsetOf.emplace(c.ianaZone, offsetNow(c.ianaZone)).first;
        return it->second.value_or(c.zone);
    };
    // The largest place of the nearest offset: the same offset where one has it.
    int best = 0;
    // Larger than any real gap, so the first city always sets the initial best.
    double bestGap = 1e9;
    std::int64_t bestPopulation = -1;
    for (std::size_t row = 0; row < list.cities.size(); ++row) {
        const City& c = list.cities[row];
        // Offsets within a minute are the same.
        const double gap = std::floor(std::abs(placeOffset(c) - *zone.offsetHours) * 60 + 0.5);
        // Equal gaps go to the larger population. When both are equal, the earlier row is kept.
        if (gap < bestGap || (gap == bestGap && c.population > bestPopulation)) {
            best = static_cast<int>(row);
            bestGap = gap;
            bestPopulation = c.population;
        }
    }
    return best;
}

int StartCityIndex(const CityList& list, const ZoneCities& zones, const std::string& ianaZone) {
    // A row of -1, meaning no entry or no match, becomes row 0.
    return std::max(0, RowOf(list, ZoneCityEntry(zones, ianaZone)));
}

int StartCityIndex(const CityList& list, const std::string& zoneFile, const std::string& ianaZone) {
    return StartCityIndex(list, ReadZoneCities(zoneFile), ianaZone);
}

}  // namespace astro
