// Any byte string given to the city database parser either yields cities
// that obey the file's bounds, with UTF-8 texts of at most 200 characters, or
// an error naming a line. The file reader gives the same result.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

#include "astro/citylist.h"
#include "astro/datafile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const astro::CityList list = astro::ParseCityList(std::string_view(reinterpret_cast<const char*>(data), size));
    if (list.ok()) {
        if (list.cities.empty() || static_cast<int>(list.cities.size()) > list.count + 1) std::abort();
        for (const astro::City& c : list.cities) {
            if (c.name.empty() || c.second.empty()) std::abort();
            if (!astro::IsValidUtf8(c.name) || !astro::IsValidUtf8(c.second)) std::abort();
            if (c.name.size() > 3 * astro::kMaxCityItemChars || c.second.size() > 3 * astro::kMaxCityItemChars)
                std::abort();
            if (!(std::fabs(c.lon) <= 180 && std::fabs(c.lat) <= 90 && std::fabs(c.zone) <= 14)) std::abort();
        }
        astro::State st;
        astro::StoreCityData(st, list);
        if (st.CityData.size() != static_cast<std::size_t>(list.count) + 1) std::abort();
    } else {
        if (!list.cities.empty() || list.error.rfind("line ", 0) != 0) std::abort();
    }
    static const std::string path = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                                    "/fuzz_citylist." + std::to_string(getpid()) + ".txt";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        const bool written = std::fwrite(data, 1, size, f) == size;
        if (std::fclose(f) == 0 && written) {
            const astro::CityList fromFile = astro::ReadCityList(path);
            if (fromFile.error != list.error || fromFile.cities.size() != list.cities.size()) std::abort();
        }
    }
    return 0;
}
