// What the star data window derives from a catalogue record: absolute
// magnitude, luminosity, the Sun's magnitude seen from the star, surface
// temperature, the marker in the HR diagram, and the number text whose
// decimals follow the size of the value.
#pragma once

#include <string>

#include "astro/format.h"
#include "astro/state.h"

namespace astro {

inline constexpr double kLightYearsPerParsec = 3.2615;

// x with 0 decimals above 10, 1 from 0.1 to 10, then one decimal more for
// each power of ten below, up to 7 decimals below 0.000001 (zero and negative
// values included).
std::string FormatSmall(double x, NumberMarks marks = {});

// Absolute magnitude from the visual magnitude and the distance in light years.
double AbsoluteMagnitude(double visual, double lightYears);
// Luminosity in solar units for an absolute magnitude (the Sun's taken as 4.78).
double Luminosity(double absoluteMagnitude);
// The Sun's apparent magnitude from a distance in light years (its absolute
// magnitude taken as 4.79).
double SunMagnitudeFrom(double lightYears);
// Surface temperature in kelvin for a B-V colour index, truncated to tens
// below 10000 K, to hundreds above.
double StarTemperature(double bv);

struct StarFigures {
    bool hasDistance = false;  // value 2 a positive number; else sunMag is 0
    double sunMag = 0;
    bool hasAbsMag = false;  // distance and value 3 known; else absMag and luminosity are 0
    double absMag = 0, luminosity = 0;
    bool hasColour = false;  // value 4 a number; else temperature is 0
    double temperature = 0;
};
// The figures of a record; a value that is missing, not a number or (for the
// distance) not positive leaves out what depends on it.
StarFigures DeriveStarFigures(const StarRecord& rec);

// Whether a number value of a record can be used.
bool HasNumber(const StarValue& v);

// The crossing of the HR diagram's two marker lines: x for the B-V index, y
// for the absolute magnitude, pixels of the 240 x 357 diagram.
double HRMarkerX(double bv);
double HRMarkerY(double absoluteMagnitude);

}  // namespace astro
