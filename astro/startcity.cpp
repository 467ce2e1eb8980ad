#include "astro/startcity.h"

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
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0 || tab + 1 == line.size()) continue;
        zones.emplace(std::string(line.substr(0, tab)), std::string(line.substr(tab + 1)));
    }
    return zones;
}

ZoneCities ReadZoneCities(const std::string& path) {
    constexpr std::size_t kMaxBytes = 1u << 20;  // a few hundred zones take 20 kB
    std::vector<std::uint8_t> bytes;
    std::string error;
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

int StartCityIndex(const CityList& list, const ZoneCities& zones, const std::string& ianaZone) {
    const std::string entry = ZoneCityEntry(zones, ianaZone);
    if (entry.empty()) return 0;
    for (std::size_t row = 0; row < list.cities.size(); ++row)
        if (list.cities[row].entry() == entry) return static_cast<int>(row);
    return 0;
}

int StartCityIndex(const CityList& list, const std::string& zoneFile, const std::string& ianaZone) {
    return StartCityIndex(list, ReadZoneCities(zoneFile), ianaZone);
}

}  // namespace astro
