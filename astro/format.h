// Fixed-width texts of angles, clock times, durations and numbers. Pure
// functions; texts are UTF-8 (the degree sign is U+00B0). Patterns with
// decimals or thousands groups take the user's marks as a parameter.
#pragma once

#include <string>
#include <string_view>

namespace astro {

// The user's decimal mark and thousands separator.
struct NumberMarks {
    std::string_view decimal = ".";
    std::string_view group = ",";
};

inline constexpr std::string_view kDegreeSign = "\u00B0";
inline constexpr std::string_view kNoEventText = "--/--";   // no rise or set at all
inline constexpr std::string_view kOtherDayText = "--:--";  // the Moon's event falls on another date

// Right ascension in degrees -> "05h35m15s" (minutes and seconds truncated).
std::string FormatRA(double degrees);
// Declination in degrees -> "-05°23'25\"" (truncated; "+" for 0 and -0).
std::string FormatDec(double degrees);
// Right ascension in degrees -> "05h35.3m" (minutes rounded, may read 60.0).
std::string FormatRAShort(double degrees, NumberMarks marks = {});
// Declination in degrees -> "+24°07'".
std::string FormatDecShort(double degrees);
// Hours -> "hh:mm", to the nearest minute as almanacs round (06:59:40 gives
// "07:00"); the hours are not reduced (24.2 gives "24:12").
std::string FormatClock(double hours);
// Hours -> "hh:mm:ss.s".
std::string FormatDuration(double hours, NumberMarks marks = {});

// A number with at least `intDigits` integer digits and exactly `decimals`
// decimals, rounded half away from zero: (7.25, 2, 1) gives "07.3" as "00.0"
// would. With `grouped`, integer digits are grouped by threes ("0,000" is
// (x, 4, 0, true), "000,000" is (x, 6, 0, true)).
std::string FormatNumber(double value, int intDigits, int decimals, NumberMarks marks = {}, bool grouped = false);
// The "0,000" and "000,000" patterns.
std::string FormatGrouped(double value, int minDigits, NumberMarks marks = {});

}  // namespace astro
