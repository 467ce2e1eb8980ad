// A small command-line parser: options are registered with a handler that
// parses their value, then parse() walks argv. "--name value" and
// "--name=value" are both accepted.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct CivilDate {
    int year = 0, month = 0, day = 0;
};
struct ClockTime {
    int hour = 0, minute = 0;
    double second = 0;
};

class ArgParser {
public:
    // Handler for an option value; returns an error text, empty when accepted.
    using Handler = std::function<std::string(std::string_view value)>;

    void option(std::string name, std::string valueName, std::string help, Handler handler);
    void flag(std::string name, std::string help, std::function<void()> handler);

    // Returns false with a one-line message in `error` on the first bad argument.
    bool parse(int argc, const char* const* argv, std::string& error) const;

    // One line per option, for --help.
    std::string usage() const;

    // Ready-made handlers for common value kinds.
    static Handler number(double& out, double min, double max);
    static Handler number(std::optional<double>& out, double min, double max);  // set only when accepted
    static Handler text(std::optional<std::string>& out);                        // any non-empty text
    static Handler dst(std::optional<double>& dst, bool& automatic);              // 0, 1 or auto
    static Handler date(CivilDate& out, int minYear, int maxYear);
    static Handler time(ClockTime& out);

private:
    struct Spec {
        std::string name, valueName, help;
        Handler handler;
        std::function<void()> onFlag;
    };
    std::vector<Spec> specs_;
};

// Strict parsers: the whole text must be the value.
bool ParseNumber(std::string_view text, double& out);   // [+-]D[.D][e[+-]D], finite
bool ParseDate(std::string_view text, CivilDate& out);  // Y-MM-DD to YYYY-MM-DD, a real calendar day
bool ParseTime(std::string_view text, ClockTime& out);  // HH:MM or HH:MM:SS[.s], digits only

}  // namespace cli
