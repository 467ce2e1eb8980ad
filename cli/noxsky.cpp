// noxsky: the positions and events of the astronomy core for one observer and
// one instant, as a readable table or as JSON, for scripting and checking.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "astro/astro.h"
#include "astro/catalogue.h"
#include "astro/citylist.h"
#include "cli/args.h"
#include "cli/json.h"

using astro::State;

namespace {

constexpr int kBadArguments = 2;
constexpr float kObserverHeight = 50;  // metres, as every location selection sets it

// A state field under its own name, read after the body's computation.
struct Field {
    const char* name;
    double (*get)(const State&);
};
#define NOX_FIELD(f) Field{#f, [](const State& s) -> double { return s.f; }}

// One body of the output. `compute` runs after CalcJD and SunPosition for the
// instant; `fields` are written under `bodies.<name>` in JSON.
struct Body {
    const char* name;
    void (*compute)(State&);
    std::vector<Field> fields;
    bool fullPrecisionText;  // FormatRA/FormatDec in the table, else the short forms
    const char* distUnit;
};

const std::vector<Body>& Bodies() {
    static const std::vector<Body> bodies = {
        {"Sun", [](State&) {},
         {NOX_FIELD(RA), NOX_FIELD(Dec), NOX_FIELD(Azm), NOX_FIELD(Alt), NOX_FIELD(Dist), NOX_FIELD(Diameter),
          NOX_FIELD(SunLon), NOX_FIELD(SunDist)},
         true, "AU"},
        {"Moon", astro::MoonPosition,
         {NOX_FIELD(RA), NOX_FIELD(Dec), NOX_FIELD(Azm), NOX_FIELD(Alt), NOX_FIELD(Dist), NOX_FIELD(Diameter),
          NOX_FIELD(MoonLon), NOX_FIELD(MoonLat), NOX_FIELD(MoonPar), NOX_FIELD(MoonAge), NOX_FIELD(LightTime),
          NOX_FIELD(PhaseAngle), NOX_FIELD(Magnitude)},
         false, "km"},
    };
    return bodies;
}

struct Options {
    std::optional<double> lat, lon, zone, dst, jd;
    std::optional<cli::CivilDate> date;
    std::optional<cli::ClockTime> time;
    std::optional<std::string> city, cityList, catalogue;
    std::optional<double> star;
    bool json = false;
    bool help = false;
};

// Results of the rise/set searches for the date.
struct Events {
    double SunRise = 0, SunSet = 0, SunTransit = 0;
    double MoonRise = 0, MoonSet = 0, MoonTransit = 0;
    std::string SunRiseText, SunSetText, MoonRiseText, MoonSetText;
};

cli::ArgParser::Handler Into(std::optional<double>& out, double min, double max) {
    return [&out, min, max](std::string_view v) {
        double x = 0;
        std::string e = cli::ArgParser::number(x, min, max)(v);
        if (e.empty()) out = x;
        return e;
    };
}

template <class T, class Make>
cli::ArgParser::Handler IntoOptional(std::optional<T>& out, Make make) {
    return [&out, make](std::string_view v) {
        T value{};
        std::string e = make(value)(v);
        if (e.empty()) out = value;
        return e;
    };
}

cli::ArgParser MakeParser(Options& o) {
    cli::ArgParser p;
    p.option("--lat", "DEG", "observer latitude, north positive", Into(o.lat, -90, 90));
    p.option("--lon", "DEG", "observer longitude, east positive", Into(o.lon, -180, 180));
    p.option("--zone", "HOURS", "standard time zone, east positive", Into(o.zone, -14, 14));
    p.option("--dst", "0|1", "daylight saving in effect", [&o](std::string_view v) -> std::string {
        if (v != "0" && v != "1") return "must be 0 or 1, got " + std::string(v);
        o.dst = v == "1" ? 1 : 0;
        return {};
    });
    p.option("--date", "YYYY-MM-DD", "local civil date (default: today)",
             IntoOptional(o.date, [](cli::CivilDate& d) { return cli::ArgParser::date(d, 100, 9999); }));
    p.option("--time", "HH:MM:SS", "local civil time of --date (default 00:00:00)",
             IntoOptional(o.time, [](cli::ClockTime& t) { return cli::ArgParser::time(t); }));
    p.option("--jd", "JD", "the instant as a Julian Date (UT)", Into(o.jd, -1e300, 1e300));
    auto text = [](std::optional<std::string>& out) {
        return [&out](std::string_view v) -> std::string {
            if (v.empty()) return "must not be empty";
            out = std::string(v);
            return {};
        };
    };
    p.option("--city", "NAME", "take --lon, --lat and --zone from the city database (\"Tokyo, Japan\" or \"Tokyo\")",
             text(o.city));
    p.option("--citylist", "FILE", "city database for --city (default: citylist.txt of the program folder)",
             text(o.cityList));
    p.option("--star", "N", "print the 13 values of star catalogue record N as JSON", Into(o.star, 1, 1e9));
    p.option("--catalogue", "FILE", "star catalogue for --star (default: noxdata.dat of the program folder)",
             text(o.catalogue));
    p.flag("--json", "print one JSON object", [&o] { o.json = true; });
    p.flag("--help", "show this help", [&o] { o.help = true; });
    return p;
}

Events ComputeEvents(State& s) {
    Events e;
    e.SunRiseText = astro::SunRiseSet(s, -1, 1);
    e.SunSetText = astro::SunRiseSet(s, 1, 1);
    e.SunRise = s.SunRise;
    e.SunSet = s.SunSet;
    e.SunTransit = s.SunTransit;
    e.MoonRiseText = astro::MoonRiseSet(s, -1);
    e.MoonSetText = astro::MoonRiseSet(s, 1);
    e.MoonRise = s.MoonRise;
    e.MoonSet = s.MoonSet;
    e.MoonTransit = s.MoonTransit;
    return e;
}

std::string Fixed(double v, int decimals) { return astro::FormatNumber(v, 1, decimals); }

void PrintJson(State& s, double instant, const std::optional<Events>& events) {
    cli::JsonWriter w;
    w.beginObject();
    astro::CalcJD(s, instant);
    w.number("JD", s.JD);
    w.number("T", s.T);
    w.number("Obliquity", s.Obliquity);
    w.number("LST", s.LST);
    w.beginObject("bodies");
    for (const Body& b : Bodies()) {
        astro::CalcJD(s, instant);
        astro::SunPosition(s);
        b.compute(s);
        w.beginObject(b.name);
        for (const Field& f : b.fields) w.number(f.name, f.get(s));
        w.endObject();
    }
    w.endObject();
    if (events) {
        w.beginObject("events");
        w.number("SunRise", events->SunRise);
        w.number("SunSet", events->SunSet);
        w.number("SunTransit", events->SunTransit);
        w.number("MoonRise", events->MoonRise);
        w.number("MoonSet", events->MoonSet);
        w.number("MoonTransit", events->MoonTransit);
        w.string("SunRiseText", events->SunRiseText);
        w.string("SunSetText", events->SunSetText);
        w.string("MoonRiseText", events->MoonRiseText);
        w.string("MoonSetText", events->MoonSetText);
        w.endObject();
    }
    w.endObject();
    std::printf("%s\n", w.text().c_str());
}

void PrintTable(State& s, double instant, const Options& o, const Events& e) {
    const astro::CivilTime t = astro::FromSerial(instant);
    const double zone = s.ZoneHours + s.DSTHours;
    std::printf("%04d-%02d-%02d %02d:%02d:%02.0f local time (UTC%+g), latitude %s, longitude %s\n", t.year, t.month,
                t.day, t.hour, t.minute, std::floor(t.second), zone, Fixed(*o.lat, 4).c_str(),
                Fixed(*o.lon, 4).c_str());
    astro::CalcJD(s, instant);
    std::printf("JD %s   local sidereal time %s\n\n", Fixed(s.JD, 5).c_str(),
                astro::FormatRA(s.LST * astro::kDegPerRad).c_str());
    std::printf("%-8s %-10s %-11s %7s %7s %15s %9s\n", "", "RA", "Dec", "Azm", "Alt", "Distance", "Size");
    for (const Body& b : Bodies()) {
        astro::CalcJD(s, instant);
        astro::SunPosition(s);
        b.compute(s);
        const double raDeg = s.RA * astro::kDegPerRad, decDeg = s.Dec * astro::kDegPerRad;
        const std::string ra = b.fullPrecisionText ? astro::FormatRA(raDeg) : astro::FormatRAShort(raDeg);
        const std::string dec = b.fullPrecisionText ? astro::FormatDec(decDeg) : astro::FormatDecShort(decDeg);
        const std::string dist = std::string(b.distUnit) == "km" ? astro::FormatGrouped(s.Dist, 6) + " km"
                                                                 : Fixed(s.Dist, 5) + " AU";
        // The degree sign is two bytes: pad by display width.
        std::printf("%-8s %-10s %-*s %7s %7s %15s %8s\"\n", b.name, ra.c_str(), 11 + 1, dec.c_str(),
                    Fixed(s.Azm * astro::kDegPerRad, 1).c_str(), Fixed(s.Alt * astro::kDegPerRad, 1).c_str(),
                    dist.c_str(), Fixed(s.Diameter, 1).c_str());
    }
    std::printf("\nSunrise: %s | %s | Sunset: %s\n", astro::FormatClock(e.SunRise).c_str(),
                astro::FormatClock(e.SunTransit).c_str(), astro::FormatClock(e.SunSet).c_str());
    std::printf("Moonrise: %s | %s | Moonset: %s\n", e.MoonRiseText.c_str(), astro::FormatClock(e.MoonTransit).c_str(),
                e.MoonSetText.c_str());
    astro::CalcJD(s, instant);
    astro::SunAndMoon(s);
    std::printf("Moon age: %s Days\n", Fixed(s.MoonAge, 5).c_str());
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "noxsky: %s\n", message.c_str());
    return kBadArguments;
}

// The folder of the running executable, where the program's data files lie.
std::filesystem::path ProgramFolder(const char* argv0) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::absolute(argv0, ec) : self).parent_path();
}

// Finds a city by its list entry ("Tokyo, Japan") or, when only one city has
// it, by its name alone ("Tokyo").
int PlaceAtCity(Options& o, const char* argv0) {
    if (o.lat || o.lon || o.zone) return Fail("--city cannot be combined with --lat, --lon or --zone");
    const std::string path = o.cityList ? *o.cityList : (ProgramFolder(argv0) / "citylist.txt").string();
    const astro::CityList list = astro::ReadCityList(path);
    if (!list.ok()) return Fail(path + ": " + list.error);
    const astro::City* found = nullptr;
    int byName = 0;
    for (const astro::City& c : list.cities) {
        if (c.entry() == *o.city) {
            found = &c;
            byName = 1;
            break;
        }
        if (c.name == *o.city && ++byName == 1) found = &c;
    }
    if (byName == 0) return Fail("no city \"" + *o.city + "\" in " + path);
    if (byName > 1) return Fail("\"" + *o.city + "\" names " + std::to_string(byName) + " cities; give \"City, Country\"");
    o.lon = found->lon;
    o.lat = found->lat;
    o.zone = found->zone;
    return 0;
}

// Prints record N of the star catalogue: each value with its type code.
int PrintStar(const Options& o, const char* argv0) {
    if (*o.star != std::floor(*o.star)) return Fail("--star: not a whole number");
    const std::string path = o.catalogue ? *o.catalogue : (ProgramFolder(argv0) / "noxdata.dat").string();
    const int k = static_cast<int>(*o.star);
    astro::StarRecord rec;
    switch (astro::ReadStarRecord(path, k, rec)) {
        case astro::StarRead::Ok: break;
        case astro::StarRead::NoFile: return Fail("cannot open " + path);
        case astro::StarRead::NoRecord: return Fail(path + " has no record " + std::to_string(k));
        case astro::StarRead::BadRecord: return Fail(path + ": record " + std::to_string(k) + " is malformed");
    }
    cli::JsonWriter w;
    w.beginObject();
    w.number("record", k);
    w.beginArray("values");
    for (const astro::StarValue& v : rec) {
        w.beginObject();
        w.number("type", v.kind);
        if (v.kind == astro::StarValue::Text) w.string("value", v.text);
        else w.number("value", v.isEmpty() ? NAN : v.number);
        w.endObject();
    }
    w.endArray();
    w.endObject();
    std::printf("%s\n", w.text().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    const cli::ArgParser parser = MakeParser(o);
    std::string error;
    if (!parser.parse(argc, argv, error)) return Fail(error);
    if (o.help) {
        std::printf("usage: noxsky (--lat DEG --lon DEG --zone HOURS | --city NAME [--citylist FILE]) --dst 0|1 "
                    "[--date YYYY-MM-DD [--time HH:MM:SS]] [--jd JD] [--json]\n"
                    "       noxsky --star N [--catalogue FILE]\n%s",
                    parser.usage().c_str());
        return 0;
    }
    if (o.star) return PrintStar(o, argv[0]);
    if (o.city)
        if (const int rc = PlaceAtCity(o, argv[0])) return rc;
    for (auto [name, value] : {std::pair{"--lat", &o.lat}, {"--lon", &o.lon}, {"--zone", &o.zone}, {"--dst", &o.dst}})
        if (!*value) return Fail(std::string("missing ") + name);
    if (o.time && !o.date) return Fail("--time needs --date");

    State s;
    s.ObsLat = *o.lat / astro::kDegPerRad;
    s.ObsLon = *o.lon / astro::kDegPerRad;
    s.ObsElev = kObserverHeight;
    s.ZoneHours = static_cast<float>(*o.zone);
    s.DSTHours = static_cast<float>(*o.dst);
    s.TimeZone = (s.ZoneHours + s.DSTHours) / 24;

    double dateSerial = 0;
    if (o.date) {
        dateSerial = astro::DateSerial(o.date->year, o.date->month, o.date->day);
        if (o.time) dateSerial += astro::TimeSerial(o.time->hour, o.time->minute, o.time->second);
    }
    double instant = astro::PresentSerial(s.TimeZone);
    if (o.jd)
        instant = *o.jd - astro::kJDOfSerialZero + s.TimeZone;
    else if (o.date)
        instant = dateSerial;
    State probe = s;
    if (!astro::CalcJD(probe, instant)) return Fail("the instant lies outside the years 100 to 9999");

    s.CurDate = o.date ? dateSerial : instant;
    std::optional<Events> events;
    if (o.date || !o.json) {
        events = ComputeEvents(s);
    }
    if (o.json)
        PrintJson(s, instant, events);
    else
        PrintTable(s, instant, o, *events);
    return 0;
}
