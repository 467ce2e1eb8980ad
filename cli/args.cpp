/*
 * Parses noxsky's command line. ArgParser keeps a list of specs, each with either a value handler
 * or a flag callback, and parse() walks argv once: it matches each argument to a spec, refuses
 * repeats and stops at the first error. The ready-made handlers wrap the strict parsers
 * ParseNumber, ParseDate and ParseTime, which accept a text only when all of it is the value. They
 * then check ranges before writing through the reference they captured. A handler reports failure
 * as a non-empty text, which parse() prefixes with the option's name.
 */
#include "cli/args.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace cli {

namespace {

// Digits only, so signs, blanks and an empty text are refused before from_chars runs; a value too
// large for int fails through ec.
bool ParseInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The buffer of 96 bytes bounds the message; snprintf truncates anything longer.
std::string Format(const char* fmt, double a, double b) {
    char buf[96];
    std::snprintf(buf, sizeof buf, fmt, a, b);
    return buf;
}

// The value as given, in double quotes, so that blanks and empty values show.
std::string Quoted(std::string_view v) {
    std::string q;
    q.reserve(v.size() + 2);
    q.push_back('"');
    q.append(v);
    q.push_back('"');
    return q;
}

}  // namespace

// The grammar is checked by hand before strtod, because strtod alone would accept forms such as
// "0x1p3", "inf", ".5" or a leading blank. Examples: "+3e-2" passes, while "1." and "-" fail on a
// missing digit run.
bool ParseNumber(std::string_view text, double& out) {
    // [+-] digits [. digits] [(e|E) [+-] digits]: digits on both sides of a
    // point, no hexadecimal, infinity or NaN.
    if (text.empty() || text.size() > 64) return false;
    std::size_t i = 0;
    // Advances i over a run of digits and reports whether it consumed at least one.
    const auto digits = [&text, &i] {
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i > from;
    };
    if (text[i] == '+' || text[i] == '-') ++i;
    if (!digits()) return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!digits()) return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (!digits()) return false;
    }
    if (i != text.size()) return false;
    // strtod needs a terminated string, which a string_view does not guarantee.
    const std::string s(text);
    errno = 0;
    const double v = std::strtod(s.c_str(), nullptr);
    // Too large, or too small to hold (1e-400 would read as 0).
    if (!std::isfinite(v) || errno == ERANGE) return false;
    out = v;
    return true;
}

// The dashes are found from the end, so the year takes whatever length is left. "2024-06-21" has
// size 10, with dashes at 4 and 7; "7-01-01" has size 7.
bool ParseDate(std::string_view text, CivilDate& out) {
    // A year of one to four digits.
    if (text.size() < 7 || text.size() > 10 || text[text.size() - 3] != '-' || text[text.size() - 6] != '-')
        return false;
    CivilDate d;
    if (!ParseInt(text.substr(0, text.size() - 6), d.year) || !ParseInt(text.substr(text.size() - 5, 2), d.month) ||
        !ParseInt(text.substr(text.size() - 2, 2), d.day))
        return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (d.month < 1 || d.month > 12 || d.day < 1) return false;
    // The added bool gives February 29 days in a leap year. For 2024-02-29 this is 28 + 1, so it
    // is accepted; for 1900-02-29 it is 28 + 0, so it is refused.
    if (d.day > kDays[d.month - 1] + (d.month == 2 && IsLeap(d.year))) return false;
    out = d;
    return true;
}

bool ParseTime(std::string_view text, ClockTime& out) {
    ClockTime t;
    // Two-digit hour and minute are required: "9:30" fails because text[2] is '0'.
    if (text.size() < 5 || text[2] != ':') return false;
    if (!ParseInt(text.substr(0, 2), t.hour) || !ParseInt(text.substr(3, 2), t.minute)) return false;
    if (text.size() > 5) {
        if (text[5] != ':' || text.size() < 8) return false;
        const std::string_view sec = text.substr(6);
        int whole = 0;
        if (!ParseInt(sec.substr(0, 2), whole)) return false;
        if (sec.size() > 2) {
            // A decimal fraction of digits only: no exponent.
            int ignored = 0;
            // At most 12 characters leaves nine fraction digits, so ParseInt's value stays below
            // 999999999, inside int. This check only enforces digits after the point.
            if (sec[2] != '.' || sec.size() > 12 || !ParseInt(sec.substr(3), ignored)) return false;
            double frac = 0;
            // The whole seconds text such as "07.25" is then read as a number, giving 7.25.
            if (!ParseNumber(sec, frac)) return false;
            t.second = frac;
        } else {
            t.second = whole;
        }
    }
    // Bounds are checked last, so "24:00" and "12:60" parse but are refused here; there is no leap
    // second.
    if (t.hour > 23 || t.minute > 59 || t.second >= 60) return false;
    out = t;
    return true;
}

void ArgParser::option(std::string name, std::string valueName, std::string help, Handler handler) {
    specs_.push_back({std::move(name), std::move(valueName), std::move(help), std::move(handler), nullptr});
}

void ArgParser::flag(std::string name, std::string help, std::function<void()> handler) {
    specs_.push_back({std::move(name), "", std::move(help), nullptr, std::move(handler)});
}

// argv[0] is skipped. A value is taken from "--name=value" or else from the next argument, even
// when that argument itself starts with "--".
bool ArgParser::parse(int argc, const char* const* argv, std::string& error) const {
    std::set<std::string_view> seen;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view value;
        bool inlineValue = false;
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        const Spec* spec = nullptr;
        // Without a break, the last spec registered under a name is the one used.
        for (const Spec& s : specs_)
            if (s.name == arg) spec = &s;
        if (!spec) {
            error = "unknown option: " + Quoted(argv[i]);
            return false;
        }
        // The seen set holds views of names owned by specs_, which outlive this call.
        if (!seen.insert(spec->name).second) {
            error = spec->name + " is given more than once";
            return false;
        }
        if (spec->onFlag) {
            if (inlineValue) {
                error = spec->name + " takes no value";
                return false;
            }
            spec->onFlag();
            continue;
        }
        if (!inlineValue) {
            if (i + 1 >= argc) {
                error = spec->name + " needs a value (" + spec->valueName + ")";
                return false;
            }
            value = argv[++i];
        }
        if (std::string e = spec->handler(value); !e.empty()) {
            error = spec->name + ": " + e;
            return false;
        }
    }
    return true;
}

std::string ArgParser::usage() const {
    std::string text;
    for (const Spec& s : specs_) {
        std::string head = "  " + s.name + (s.valueName.empty() ? "" : " " + s.valueName);
        // Pads the name column to 26 characters; a longer head is kept whole and followed by the
        // single space.
        if (head.size() < 26) head.resize(26, ' ');
        text += head + " " + s.help + "\n";
    }
    return text;
}

ArgParser::Handler ArgParser::number(double& out, double min, double max) {
    // out is captured by reference, so the variable must outlive every call of the handler.
    return [&out, min, max](std::string_view v) -> std::string {
        double x = 0;
        if (!ParseNumber(v, x)) return "not a number: " + Quoted(v);
        if (x < min || x > max) return Format("must lie between %g and %g", min, max) + ", got " + Quoted(v);
        out = x;
        return {};
    };
}

ArgParser::Handler ArgParser::number(std::optional<double>& out, double min, double max) {
    return [&out, min, max](std::string_view v) {
        double x = 0;
        // Parses into a local first, so a refused value leaves the optional as it was.
        std::string e = number(x, min, max)(v);
        if (e.empty()) out = x;
        return e;
    };
}

ArgParser::Handler ArgParser::text(std::optional<std::string>& out) {
    return [&out](std::string_view v) -> std::string {
        if (v.empty()) return "must not be empty";
        out = std::string(v);
        return {};
    };
}

ArgParser::Handler ArgParser::dst(std::optional<double>& dst, bool& automatic) {
    return [&dst, &automatic](std::string_view v) -> std::string {
        if (v != "0" && v != "1" && v != "auto") return "must be 0, 1 or auto, got " + Quoted(v);
        // "auto" leaves dst untouched and only raises the flag; "0" and "1" clear it.
        automatic = v == "auto";
        if (!automatic) dst = v == "1" ? 1 : 0;
        return {};
    };
}

ArgParser::Handler ArgParser::date(CivilDate& out, int minYear, int maxYear) {
    return [&out, minYear, maxYear](std::string_view v) -> std::string {
        CivilDate d;
        if (!ParseDate(v, d)) return "not a date (YYYY-MM-DD): " + Quoted(v);
        if (d.year < minYear || d.year > maxYear)
            return Format("the year must lie between %.0f and %.0f", minYear, maxYear) + ", got " + Quoted(v);
        out = d;
        return {};
    };
}

ArgParser::Handler ArgParser::time(ClockTime& out) {
    return [&out](std::string_view v) -> std::string {
        ClockTime t;
        if (!ParseTime(v, t)) return "not a time of day (HH:MM:SS): " + Quoted(v);
        out = t;
        return {};
    };
}

}  // namespace cli
