// Reader of the city database citylist.txt.
//
// The file is a stream of items separated by commas or line breaks: first the
// count N, then records of five items (city name, second name, longitude east
// positive in degrees, latitude north positive in degrees, standard zone in
// hours). A text item may be quoted to hold commas. At least one and at most
// N + 1 records. Line ends may be LF, CR LF or CR; a leading UTF-8 byte-order
// mark is skipped. Texts come out as UTF-8: a file that is not valid UTF-8 is
// read as Windows-1252.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "astro/state.h"

namespace astro {

struct City {
    std::string name;    // city name
    std::string second;  // country or region
    double lon = 0;      // degrees, east positive
    double lat = 0;      // degrees, north positive
    double zone = 0;     // hours, east positive
    // From the side file cityzones.txt, when it was read:
    std::string ianaZone;         // "Europe/London"; empty when unknown
    std::int64_t population = 0;  // 0 when unknown
    std::vector<std::string> names;  // other names people use ("München", "Munique"); the search finds them

    std::string entry() const { return name + ", " + second; }  // list entry
};

struct CityList {
    int count = 0;             // the N of the file
    std::vector<City> cities;  // in file order
    std::string error;         // empty when the file was read; else "line L: ..."

    bool ok() const { return error.empty(); }
};

inline constexpr int kMaxCityCount = 100000;           // bound on N, so that a bad count cannot size a huge table
inline constexpr std::size_t kMaxCityItemChars = 200;  // longest item, in characters
inline constexpr std::size_t kMaxCityListBytes = 64u * 1024 * 1024;  // largest file read

// Parses the text of a city database. On error `cities` is empty.
CityList ParseCityList(std::string_view text);

// Reads a city database file; a missing or unreadable file, one that is not a
// regular file (a folder, a FIFO) or one larger than kMaxCityListBytes is an
// error too.
CityList ReadCityList(const std::string& path);

// The side file cityzones.txt, one line per city in the list's order: the
// IANA zone, a tab and the population, then any other names of the place,
// each after a tab. Fills `ianaZone`, `population` and `names` of every city
// and returns true when the file has exactly one well-formed line per city;
// otherwise changes nothing and returns false.
bool ApplyCityZones(CityList& list, std::string_view text);
// Reads the file; false when it is missing or does not fit the list.
bool ReadCityZones(CityList& list, const std::string& path);
// cityzones.txt in the folder of a city database file.
std::string CityZonesPathFor(const std::string& cityListPath);

// Sizes `CityData` to N + 1 rows and stores longitude, latitude and zone of
// each city in columns 0, 1 and 2 of rows 0, 1, 2 ...
void StoreCityData(State& st, const CityList& list);

}  // namespace astro
