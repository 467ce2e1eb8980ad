/*
 * Finds the folder that holds the program's data files, turns a city name into a place, and turns
 * a city's zone name into time zone rules, returning error text instead of throwing. FindCityPlace
 * reads the city list and then the zones file beside it before searching, so a found entry carries
 * its zone name whenever that file supplies one.
 */
#include "cli/place.h"

#include "astro/cityfind.h"
#include "astro/citylist.h"

namespace cli {

std::filesystem::path ProgramFolder(const char* argv0) {
    std::error_code ec;
    // On Linux /proc/self/exe links to the running binary; if reading it fails, ec is set and the
    // folder comes from argv0 made absolute.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path exeDir = (ec ? std::filesystem::absolute(argv0, ec) : self).parent_path();
    // A citylist.txt beside the binary marks a build tree, so that folder wins; otherwise the
    // folder NOX_DATADIR_FROM_BINDIR names, relative to the binary, is used if it is a directory,
    // else the binary's own folder.
    if (std::filesystem::exists(exeDir / "citylist.txt", ec)) return exeDir;
    const std::filesystem::path installed = (exeDir / NOX_DATADIR_FROM_BINDIR).lexically_normal();
    return std::filesystem::is_directory(installed, ec) ? installed : exeDir;
}

std::string FindCityPlace(const std::string& name, const std::string& path, CityPlace& out) {
    astro::CityList list = astro::ReadCityList(path);
    // Errors that start with "line " point inside the file, so the path goes in front to name
    // which file.
    if (!list.ok()) return list.error.starts_with("line ") ? path + ": " + list.error : list.error;
    // Its result is not checked; cities left without a zone name are refused later by
    // CityZoneRules.
    astro::ReadCityZones(list, astro::CityZonesPathFor(path));
    std::string why;
    const int row = astro::FindCity(list, name, &why);
    // A negative row means no match, with FindCity's reason in why.
    if (row < 0) return why + " in " + path;
    const astro::City& c = list.cities[std::size_t(row)];
    out = {c.lon, c.lat, c.zone, c.ianaZone, c.entry()};
    return {};
}

std::optional<astro::ZoneRules> CityZoneRules(bool haveCity, const std::string& ianaZone, std::string& error) {
    if (!haveCity) {
        error = "--dst auto needs --city: with --lat, --lon and --zone there is no zone to follow";
        return std::nullopt;
    }
    if (ianaZone.empty()) {
        error = "the city list has no time zones (cityzones.txt); give --dst 0 or 1";
        return std::nullopt;
    }
    std::optional<astro::ZoneRules> rules = astro::ZoneRules::Load(ianaZone);
    if (!rules) error = "no rules for the time zone " + ianaZone + " in the system's tz database; give --dst 0 or 1";
    return rules;
}

}  // namespace cli
