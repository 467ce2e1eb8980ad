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
// 0, with or without a decimal part: "-0", "-00", "-0.0", "-0,00", "-0°".
// Values of several sexagesimal fields ("-00°00'", "-0h 00m") are left
// alone: a coordinate's sign is shown even when its fields round to 0.
QString TextFault(const QString& text, qsizetype* at = nullptr);

}  // namespace soak
