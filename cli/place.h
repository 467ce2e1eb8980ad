// What noxsky and "noxsky tonight" share about the observer's place: the
// program's data folder, a city found as the window's search finds it, and
// the rules of its time zone for --dst auto.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "astro/zoneinfo.h"

namespace cli {

// The folder of citylist.txt and noxdata.dat: beside the program in a build
// tree, the installed data folder otherwise.
std::filesystem::path ProgramFolder(const char* argv0);

struct CityPlace {
    double lon = 0, lat = 0, zone = 0;  // degrees east and north, hours east
    std::string ianaZone;               // empty when cityzones.txt has none
    std::string entry;                  // "City, Country"
};

// Finds `name` in the city list at `path` (the list's zones beside it);
// returns an empty text, or why it failed.
std::string FindCityPlace(const std::string& name, const std::string& path, CityPlace& out);

// Puts the place of --city into `o` (options with city, cityList, lat, lon,
// zone and ianaZone; the list beside the program unless cityList names
// another) and the city found into `found`; returns why it cannot, or an
// empty text.
template <class Options>
std::string PlaceAtCity(Options& o, const char* argv0, CityPlace& found) {
    if (o.lat || o.lon || o.zone) return "--city cannot be combined with --lat, --lon or --zone";
    const std::string path = o.cityList ? *o.cityList : (ProgramFolder(argv0) / "citylist.txt").string();
    if (std::string why = FindCityPlace(*o.city, path, found); !why.empty()) return why;
    o.lon = found.lon;
    o.lat = found.lat;
    o.zone = found.zone;
    o.ianaZone = found.ianaZone;
    return {};
}

// The rules of a city's zone for --dst auto; an empty optional with the
// reason in `error` when there is no city or no rules.
std::optional<astro::ZoneRules> CityZoneRules(bool haveCity, const std::string& ianaZone, std::string& error);

}  // namespace cli
