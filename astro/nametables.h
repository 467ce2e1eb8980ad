// The fixed name and object tables several windows read.
#pragma once

#include "astro/state.h"

namespace astro {

// Fills PlanetName, MonthName, DayName, DeepSky, LunarFeature and LunarCrater;
// rows the tables do not name stay empty.
void FillNameTables(State& st);

}  // namespace astro
