#include "astro/cityfind.h"

namespace astro {

int FindCity(const CityList& list, const std::string& name, std::string* error) {
    int found = -1, byName = 0;
    for (std::size_t i = 0; i < list.cities.size(); ++i) {
        const City& c = list.cities[i];
        if (c.entry() == name) return int(i);
        if (c.name == name && ++byName == 1) found = int(i);
    }
    if (byName == 1) return found;
    if (error) {
        *error = byName == 0 ? "no city \"" + name + "\""
                             : "\"" + name + "\" names " + std::to_string(byName) + " cities; give \"City, Country\"";
    }
    return -1;
}

}  // namespace astro
