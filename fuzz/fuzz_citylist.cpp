// Any byte string given to the city database parser either yields cities
// that obey the file's bounds or an error naming a line.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "astro/citylist.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const astro::CityList list = astro::ParseCityList(std::string_view(reinterpret_cast<const char*>(data), size));
    if (list.ok()) {
        if (list.cities.empty() || static_cast<int>(list.cities.size()) > list.count + 1) std::abort();
        for (const astro::City& c : list.cities) {
            if (c.name.empty() || c.second.empty()) std::abort();
            if (!(std::fabs(c.lon) <= 180 && std::fabs(c.lat) <= 90 && std::fabs(c.zone) <= 14)) std::abort();
        }
        astro::State st;
        astro::StoreCityData(st, list);
        if (st.CityData.size() != static_cast<std::size_t>(list.count) + 1) std::abort();
    } else {
        if (!list.cities.empty() || list.error.rfind("line ", 0) != 0) std::abort();
    }
    return 0;
}
