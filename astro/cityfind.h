// Finding a city of the list by the name a user types on a command line.
#pragma once

#include <string>

#include "astro/citylist.h"

namespace astro {

// Row of the city whose entry ("City, Country") is `name`, else of the one
// city called `name`. -1 when none matches or the name is ambiguous; `error`
// then says which.
int FindCity(const CityList& list, const std::string& name, std::string* error = nullptr);

}  // namespace astro
