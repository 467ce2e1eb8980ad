/*
 * Formats numbers, sky coordinates and times as text. FormatNumber does the digit work: it rounds
 * through ScaledRound, pads with zeros, optionally groups the integer part and inserts the given
 * marks. The coordinate and time formatters split a value into whole hours or degrees, minutes and
 * seconds and print each part through TwoDigits or FormatNumber; minutes and seconds are cut off
 * rather than rounded, except in FormatClock.
 */
#include "astro/format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace astro {

namespace {

// Whole number with at least two digits: 5 -> "05", -1 -> "-01".
std::string TwoDigits(double whole) {
    // The common case, a whole number below 100, without the formatter.
    if (whole >= 0 && whole < 100 && whole == std::floor(whole)) {
        const int n = static_cast<int>(whole);
        return {char('0' + n / 10), char('0' + n % 10)};
    }
    char buf[32];
    // Values outside the fast path, such as 123 or -1, go through printf and give "123" and "-01".
    std::snprintf(buf, sizeof buf, "%s%02.0f", whole < 0 ? "-" : "", std::fabs(whole));
    return buf;
}

// value * 10^decimals rounded half away from zero, after cutting the product to
// 15 significant digits so that 1.005 with two decimals gives 101, as a decimal
// reading of the number does.
double ScaledRound(double value, int decimals) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", value * std::pow(10.0, decimals));
    return std::round(std::strtod(buf, nullptr));
}

}  // namespace

std::string FormatNumber(double value, int intDigits, int decimals, NumberMarks marks, bool grouped) {
    const double scaled = ScaledRound(value, decimals);
    char buf[400];
    // The sign is left out here and added from scaled later; the large buffer holds the widest
    // %.0f a double can produce.
    std::snprintf(buf, sizeof buf, "%.0f", std::fabs(scaled));
    std::string digits = buf;
    const std::size_t minLen = static_cast<std::size_t>(intDigits + decimals);
    // With value 3.14159, intDigits 2 and decimals 1, scaled is 31, padded to "031" and split into
    // "03" and "1", giving "03.1" with the decimal mark.
    if (digits.size() < minLen) digits.insert(0, minLen - digits.size(), '0');
    std::string integer = digits.substr(0, digits.size() - decimals);
    const std::string fraction = digits.substr(digits.size() - decimals);
    if (grouped) {
        std::string out;
        for (std::size_t i = 0; i < integer.size(); ++i) {
            // A mark goes before each digit whose count of remaining digits is a multiple of
            // three: "1234567" becomes "1,234,567" with a comma mark.
            if (i > 0 && (integer.size() - i) % 3 == 0) out += marks.group;
            out += integer[i];
        }
        integer = out;
    }
    // The sign comes from the rounded value, so -0.04 with one decimal shows "0.0" without a
    // minus.
    std::string text = scaled < 0 ? "-" : "";
    text += integer;
    if (decimals > 0) {
        text += marks.decimal;
        text += fraction;
    }
    return text;
}

std::string FormatGrouped(double value, int minDigits, NumberMarks marks) {
    return FormatNumber(value, minDigits, 0, marks, true);
}

std::string FormatRA(double degrees) {
    // Right ascension in degrees becomes hours at 15 degrees per hour: 83.633 gives 5.5755 h,
    // printed "05h34m31s" with the seconds cut off.
    const double h = degrees / 15;
    const double H = std::floor(h);
    const double m = (h - H) * 60;
    const double s = (m - std::floor(m)) * 60;
    return TwoDigits(H) + "h" + TwoDigits(std::floor(m)) + "m" + TwoDigits(std::floor(s)) + "s";
}

std::string FormatDec(double degrees) {
    const double a = std::fabs(degrees);
    const double D = std::floor(a);
    const double m = (a - D) * 60;
    const double s = (m - std::floor(m)) * 60;
    // A negative zero compares equal to zero, so -0.0 prints with a plus sign.
    std::string text = degrees >= 0 ? "+" : "-";
    text += TwoDigits(D);
    text += kDegreeSign;
    text += TwoDigits(std::floor(m)) + "'" + TwoDigits(std::floor(s)) + "\"";
    return text;
}

std::string FormatRAShort(double degrees, NumberMarks marks) {
    const double h = degrees / 15;
    const double H = std::floor(h);
    const double m = (h - H) * 60;
    return TwoDigits(H) + "h" + FormatNumber(m, 2, 1, marks) + "m";
}

std::string FormatDecShort(double degrees) {
    const double a = std::fabs(degrees);
    const double D = std::floor(a);
    const double m = (a - D) * 60;
    std::string text = degrees >= 0 ? "+" : "-";
    text += TwoDigits(D);
    text += kDegreeSign;
    text += TwoDigits(std::floor(m)) + "'";
    return text;
}

std::string FormatClock(double hours) {
    // Rounds to the nearest minute before splitting, so 23.999 hours gives "24:00" rather than
    // "23:59".
    const double minutes = std::floor(hours * 60 + 0.5);
    const double H = std::floor(minutes / 60);
    return TwoDigits(H) + ":" + TwoDigits(minutes - H * 60);
}

std::string FormatDuration(double hours, NumberMarks marks) {
    const double H = std::floor(hours);
    const double m = (hours - H) * 60;
    const double s = (m - std::floor(m)) * 60;
    return TwoDigits(H) + ":" + TwoDigits(std::floor(m)) + ":" + FormatNumber(s, 2, 1, marks);
}

}  // namespace astro
