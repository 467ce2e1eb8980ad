// The rule by which the soak judges a text a window shows.
#pragma once

#include <QString>

namespace soak {

// What is wrong with a shown text: "NaN", "infinity" or "negative zero"; empty
// when nothing is. `at` receives where the fault starts.
//
// NaN and infinity are the words nan, inf and infinity in any case, not part
// of a longer word. A negative zero is a minus sign (ASCII or U+2212) that is
// not preceded by a letter or digit (so not the hyphen of "2024-06-01",
// "UTC-03:00" or "E-W"), directly followed by a number whose digits are all
// 0. The number runs on through decimal marks, sexagesimal separators
// (: ° ' " ′ ″), the unit letters h m s and, after a unit, spaces that lead
// to further digits, so "-00°12'" and "-0h 30m" are signed non-zero values, while "-0.0",
// "-00", "-0°" and "-00°00'" are negative zeros.
QString TextFault(const QString& text, qsizetype* at = nullptr);

}  // namespace soak
