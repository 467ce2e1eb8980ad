// noxsky: the positions and events of the astronomy core for one observer and
// one instant, as a readable table or as JSON, for scripting and checking.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "astro/astro.h"
#include "astro/catalogue.h"
#include "astro/citylist.h"
#include "astro/cityfind.h"
#include "astro/zoneinfo.h"
#include "cli/args.h"
#include "cli/json.h"
#include "cli/place.h"
#include "cli/skycmd.h"
#include "cli/tonight.h"

using astro::State;
using cli::CityPlace;
using cli::CityZoneRules;
using cli::ProgramFolder;

namespace {

// Exit status of every failure reported through Fail.
constexpr int kBadArguments = 2;

// The subcommands, "noxsky NAME ...": each is one line of --help, and the
// manual page gives it a section from that line and "noxsky NAME --help".
struct Command {
    const char* name;
    const char* summary;
    int (*run)(int argc, char** argv);  // argv[0] is the command's name
};
// main matches argv[1] against these names before any option is parsed, so a command must come
// first on the line.
constexpr Command kCommands[] = {
    {"tonight", "plan the night: sunset, twilights, the Moon and what the Starglass shows, ranked", cli::TonightMain},
    {"stars", "the stars of a field to magnitude 10.5, places of date, magnitudes and names", cli::StarsMain},
    {"hop", "the star-hop route from a naked-eye star to a target through the finder", cli::HopMain},
};

// A state field under its own name, read after the body's computation.
struct Field {
    const char* name;
    double (*get)(const State&);
};
// Stringizes the member name, so the JSON key is exactly the State member read by the lambda.
#define NOX_FIELD(f)                                     \
    Field {                                              \
#f, [](const State& s) -> double { return s.f; } \
    }

// One body of the output. `compute` runs after CalcJD and SunPosition for the
// instant; `fields` are written under `bodies.<name>` in JSON.
struct Body {
    const char* name;
    void (*compute)(State&);
    std::vector<Field> fields;
    bool fullPrecisionText;  // FormatRA/FormatDec in the table, else the short forms
    const char* distUnit;
};

// The order matters: BodyIndex is the position minus one, so the Sun at 0 gives -1, the Moon 0 and
// Mercury at 2 gives 1. The Sun's compute is empty because SunPosition already runs before each
// compute.
const std::vector<Body>& Bodies() {
    static const std::vector<Body> bodies = {
        {"Sun",
         [](State&) {},
         {NOX_FIELD(RA), NOX_FIELD(Dec), NOX_FIELD(Azm), NOX_FIELD(Alt), NOX_FIELD(Dist), NOX_FIELD(Diameter),
          NOX_FIELD(SunLon), NOX_FIELD(SunDist)},
         true,
         "AU"},
        {"Moon",
         astro::MoonPositionSeen,
         {NOX_FIELD(RA), NOX_FIELD(Dec), NOX_FIELD(Azm), NOX_FIELD(Alt), NOX_FIELD(Dist), NOX_FIELD(Diameter),
          NOX_FIELD(MoonLon), NOX_FIELD(MoonLat), NOX_FIELD(MoonPar), NOX_FIELD(MoonAge), NOX_FIELD(LightTime),
          NOX_FIELD(PhaseAngle), NOX_FIELD(Magnitude)},
         false,
         "km"},
#define NOX_PLANET_FIELDS                                                                                            \
    NOX_FIELD(RA), NOX_FIELD(Dec), NOX_FIELD(Azm), NOX_FIELD(Alt), NOX_FIELD(Dist), NOX_FIELD(Diameter),             \
        NOX_FIELD(LightTime), NOX_FIELD(PhaseAngle), NOX_FIELD(Magnitude), NOX_FIELD(HelioLon), NOX_FIELD(HelioLat), \
        NOX_FIELD(HelioDist), NOX_FIELD(GeoLon), NOX_FIELD(GeoLat)
#define NOX_ROTATION_FIELDS NOX_FIELD(PolePA), NOX_FIELD(EarthDec), NOX_FIELD(CentralMeridian)
        {"Mercury", [](State& s) { astro::BodyPosition(s, 1); }, {NOX_PLANET_FIELDS, NOX_ROTATION_FIELDS}, false, "AU"},
        {"Venus", [](State& s) { astro::BodyPosition(s, 2); }, {NOX_PLANET_FIELDS}, false, "AU"},
        {"Mars", [](State& s) { astro::BodyPosition(s, 3); }, {NOX_PLANET_FIELDS, NOX_ROTATION_FIELDS}, false, "AU"},
        {"Jupiter", [](State& s) { astro::BodyPosition(s, 4); }, {NOX_PLANET_FIELDS, NOX_ROTATION_FIELDS}, false, "AU"},
        {"Saturn", [](State& s) { astro::BodyPosition(s, 5); }, {NOX_PLANET_FIELDS}, false, "AU"},
        {"Uranus", [](State& s) { astro::BodyPosition(s, 6); }, {NOX_PLANET_FIELDS}, false, "AU"},
        {"Neptune", [](State& s) { astro::BodyPosition(s, 7); }, {NOX_PLANET_FIELDS}, false, "AU"},
#undef NOX_ROTATION_FIELDS
#undef NOX_PLANET_FIELDS
    };
    return bodies;
}

// Body number of a name in the body list: -1 the Sun, 0 the Moon, 1..7 the
// planets as BodyPosition counts them.
std::int16_t BodyIndex(const Body& b) { return static_cast<std::int16_t>(&b - Bodies().data() - 1); }

// Optionals tell an option left out from one given, which main needs to fill the place from a city
// and to detect conflicting options.
struct Options {
    std::optional<double> lat, lon, zone, dst, jd;
    std::optional<cli::CivilDate> date;
    std::optional<cli::ClockTime> time;
    std::optional<std::string> city, cityList, catalogue;
    std::optional<double> star;
    std::optional<std::string> body;  // only this body in the output
    bool dstAuto = false;             // daylight saving from the city's zone
    std::string ianaZone;             // the city's zone, when known
    bool json = false;
    bool help = false;
};

// Results of the rise/set searches for the date.
struct Events {
    double SunRise = 0, SunSet = 0, SunTransit = 0;
    double MoonRise = 0, MoonSet = 0, MoonTransit = 0;
    std::string SunRiseText, SunSetText, MoonRiseText, MoonSetText;
};

// make(value) builds a handler bound to the local value and it is called at once, so the reference
// never outlives the call. out is set only when the text is accepted.
template <class T, class Make>
cli::ArgParser::Handler IntoOptional(std::optional<T>& out, Make make) {
    return [&out, make](std::string_view v) {
        T value{};
        std::string e = make(value)(v);
        if (e.empty()) out = value;
        return e;
    };
}

// Every handler holds a reference into o, so o must outlive the returned parser, as it does in
// main.
cli::ArgParser MakeParser(Options& o) {
    cli::ArgParser p;
    p.option("--lat", "DEG", "observer latitude, north positive", cli::ArgParser::number(o.lat, -90, 90));
    p.option("--lon", "DEG", "observer longitude, east positive", cli::ArgParser::number(o.lon, -180, 180));
    p.option("--zone", "HOURS", "standard time zone, east positive", cli::ArgParser::number(o.zone, -12, 14));
    p.option("--dst", "0|1|auto", "daylight saving in effect; auto: as the city's zone has it at the instant "
             "(the default with --city)", cli::ArgParser::dst(o.dst, o.dstAuto));
    p.option("--date", "YYYY-MM-DD", "local civil date (default: today)",
             IntoOptional(o.date, [](cli::CivilDate& d) { return cli::ArgParser::date(d, 100, 9999); }));
    p.option("--time", "HH:MM:SS", "local civil time of --date (default 00:00:00)",
             IntoOptional(o.time, [](cli::ClockTime& t) { return cli::ArgParser::time(t); }));
    // These bounds admit any ordinary number; whether the instant lies in the calendar's years is
    // checked later through CalcJD.
    p.option("--jd", "JD", "the instant as a Julian Date (UT)", cli::ArgParser::number(o.jd, -1e300, 1e300));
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
    // The handler accepts fractions; PrintStar refuses a value that is not whole.
    p.option("--star", "N", "print the 13 values of star catalogue record N as JSON", cli::ArgParser::number(o.star, 1, astro::kCatalogueStars));
    p.option("--catalogue", "FILE", "star catalogue for --star (default: noxdata.dat of the program folder)",
             text(o.catalogue));
    p.option("--body", "NAME", "only this body: Sun, Moon, Mercury, ..., Neptune (Jupiter with its moons)",
             text(o.body));
    p.flag("--json", "print one JSON object", [&o] { o.json = true; });
    p.flag("--help", "show this help", [&o] { o.help = true; });
    return p;
}

// Uses the observer and CurDate already in s, so main sets CurDate before calling this.
Events ComputeEvents(State& s) {
    const astro::DayEvents d = astro::ComputeDayEvents(s);
    Events e;
    e.SunRiseText = d.SunRiseText;
    e.SunSetText = d.SunSetText;
    e.SunRise = d.SunRise;
    e.SunSet = d.SunSet;
    e.SunTransit = d.SunTransit;
    e.MoonRiseText = d.MoonRiseText;
    e.MoonSetText = d.MoonSetText;
    e.MoonRise = d.MoonRise;
    e.MoonSet = d.MoonSet;
    e.MoonTransit = d.MoonTransit;
    return e;
}

std::string Fixed(double v, int decimals) { return astro::FormatNumber(v, 1, decimals); }

// With no --body every body is shown. The comparison is exact, which is why main first replaces
// the given name with the list's spelling.
bool Shown(const Options& o, const char* name) { return !o.body || *o.body == name; }

// Moons 1..4 of a Galilean array.
void MoonArray(cli::JsonWriter& w, const char* key, const std::array<double, 5>& a) {
    // Element 0 of each array is skipped; only indices 1 to 4 are written.
    w.beginArray(key);
    for (int i = 1; i <= 4; ++i) w.number({}, a[i]);
    w.endArray();
}

// Six New or Full Moons from the lunation before the one of the date's month,
// with their local text as the Moon details window shows it.
void PhaseList(cli::JsonWriter& w, State& s, const char* key, const cli::CivilDate& d, bool full) {
    w.beginArray(key);
    for (std::int16_t offset = 0; offset < 6; ++offset) {
        const auto year = static_cast<std::int16_t>(d.year), month = static_cast<std::int16_t>(d.month);
        // Day 15 of the given month with offsets 0 to 5 gives six consecutive phases.
        const double jd = full ? astro::FullMoonJD(year, month, 15, offset) : astro::NewMoonJD(year, month, 15, offset);
        // JD is universal time; adding zone plus daylight saving in hours over 24 gives the local
        // JD. The text it fills in s is read below.
        astro::JDToDateText(s, jd + (s.ZoneHours + s.DSTHours) / 24.0);
        w.beginObject();
        w.number("JD", jd);
        w.string("Text", s.DateText + " - " + s.TimeText);
        w.endObject();
    }
    w.endArray();
}

void PrintJson(State& s, double instant, const Options& o, const std::optional<Events>& events) {
    cli::JsonWriter w;
    w.beginObject();
    astro::CalcJD(s, instant);
    w.number("JD", s.JD);
    w.number("T", s.T);
    w.number("Obliquity", s.Obliquity);
    w.number("LST", s.LST);
    w.beginObject("bodies");
    // CalcJD and SunPosition are redone for each body because compute overwrites shared State
    // fields such as RA, Dec and Dist.
    for (const Body& b : Bodies()) {
        if (!Shown(o, b.name)) continue;
        astro::CalcJD(s, instant);
        astro::SunPosition(s);
        b.compute(s);
        const bool available = astro::BodyAvailable(s, BodyIndex(b));
        w.beginObject(b.name);
        // An unavailable body writes NaN, which the writer turns into null.
        for (const Field& f : b.fields) w.number(f.name, available ? f.get(s) : NAN);
        w.boolean("Available", available);
        w.boolean("Approximate", astro::IsApproximate(BodyIndex(b), s.JD));
        w.endObject();
    }
    w.endObject();
    if (Shown(o, "Jupiter")) {
        astro::CalcJD(s, instant);
        astro::SunPosition(s);
        astro::GalileanMoons(s);
        w.beginObject("galilean");
        MoonArray(w, "SatU", s.SatU);
        MoonArray(w, "SatR", s.SatR);
        MoonArray(w, "SatX", s.SatX);
        MoonArray(w, "SatY", s.SatY);
        MoonArray(w, "SatDist", s.SatDist);
        w.endObject();
    }
    // Phases need a year and month, so they are written only when --date was given.
    if (o.date && Shown(o, "Moon")) {
        w.beginObject("phases");
        PhaseList(w, s, "New", *o.date, false);
        PhaseList(w, s, "Full", *o.date, true);
        w.endObject();
    }
    // events is empty in JSON mode without --date, and then this block is skipped.
    if (events && (Shown(o, "Sun") || Shown(o, "Moon"))) {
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
        cli::WriteTwilights(w, "twilights", s, s.CurDate);
    }
    w.endObject();
    std::printf("%s\n", w.text().c_str());
}

void PrintTable(State& s, double instant, const Options& o, const Events& e) {
    const astro::CivilTime t = astro::FromSerial(instant);
    const double zone = s.ZoneHours + s.DSTHours;
    // The offset shows zone plus daylight saving, e.g. zone 1 with DST 1 prints UTC+2. lat and lon
    // are set here because main refuses to run without them.
    std::printf("%04d-%02d-%02d %02d:%02d:%02.0f local time (UTC%+g), latitude %s, longitude %s\n", t.year, t.month,
                t.day, t.hour, t.minute, std::floor(t.second), zone, Fixed(*o.lat, 4).c_str(),
                Fixed(*o.lon, 4).c_str());
    astro::CalcJD(s, instant);
    std::printf("JD %s   local sidereal time %s\n\n", Fixed(s.JD, 5).c_str(),
                astro::FormatRA(s.LST * astro::kDegPerRad).c_str());
    std::printf("%-8s %-10s %-11s %7s %7s %15s %9s %6s %5s %7s %5s %6s\n", "", "RA", "Dec", "Azm", "Alt", "Distance",
                "Size", "Mag", "Rise", "Transit", "Set", "Culm");
    bool anyApproximate = false;
    for (const Body& b : Bodies()) {
        if (!Shown(o, b.name)) continue;
        astro::CalcJD(s, instant);
        astro::SunPosition(s);
        b.compute(s);
        const bool approximate = astro::IsApproximate(BodyIndex(b), s.JD);
        anyApproximate = anyApproximate || approximate;
        const std::string name = std::string(b.name) + (approximate ? "*" : "");
        if (!astro::BodyAvailable(s, BodyIndex(b))) {
            // The series give no physical position: no number of it is shown.
            std::printf("%-8s %-10s %-11s %7s %7s %15s %9s %6s %5s %7s %5s %6s\n", name.c_str(), "n/a", "n/a", "n/a",
                        "n/a", "n/a", "n/a", "n/a", "n/a", "n/a", "n/a", "n/a");
            continue;
        }
        // The Sun (index -1) gets no magnitude.
        const std::string mag = BodyIndex(b) >= 0 ? Fixed(s.Magnitude, 1) : "";
        // Culmination altitude in degrees, from the declination of the instant.
        const double culm = astro::CulminationAltitude(*o.lat, s.Dec * astro::kDegPerRad);
        const double raDeg = s.RA * astro::kDegPerRad, decDeg = s.Dec * astro::kDegPerRad;
        const std::string ra = b.fullPrecisionText ? astro::FormatRA(raDeg) : astro::FormatRAShort(raDeg);
        const std::string dec = b.fullPrecisionText ? astro::FormatDec(decDeg) : astro::FormatDecShort(decDeg);
        // The Moon's distance is grouped kilometres; every other body shows AU with five decimals.
        const std::string dist =
            std::string(b.distUnit) == "km" ? astro::FormatGrouped(s.Dist, 6) + " km" : Fixed(s.Dist, 5) + " AU";
        // The degree sign is two bytes: pad by display width.
        const std::string azm = Fixed(s.Azm * astro::kDegPerRad, 1), alt = Fixed(s.Alt * astro::kDegPerRad, 1);
        const std::string size = Fixed(s.Diameter, 1);
        std::string rise, transit, set;
        // Index -1 or 0: the Sun or the Moon.
        if (BodyIndex(b) <= 0) {
            // The Sun and the Moon move during the day: their times come from
            // the day's searches, as the windows show them.
            const bool sun = BodyIndex(b) < 0;
            rise = sun ? e.SunRiseText : e.MoonRiseText;
            set = sun ? e.SunSetText : e.MoonSetText;
            // When either rise or set is missing, the transit is also shown as the no-event text.
            const bool none = rise == astro::kNoEventText || set == astro::kNoEventText;
            transit = none ? std::string(astro::kNoEventText) : astro::FormatClock(sun ? e.SunTransit : e.MoonTransit);
        } else {
            // Planets use their position at the instant. All three times zero is read as no rise,
            // transit or set that day.
            astro::RiseTransitSet(s, s.RA, s.Dec, 0, s.ObsElev);
            const bool never = s.RiseTime == 0 && s.SetTime == 0 && s.TransitTime == 0;
            rise = never ? "--/--" : astro::FormatClock(s.RiseTime);
            transit = never ? "--/--" : astro::FormatClock(s.TransitTime);
            set = never ? "--/--" : astro::FormatClock(s.SetTime);
        }
        // The declination field is padded to 12 bytes against the header's 11. The size field of 8
        // plus the arc-second mark fills the header's 9.
        std::printf("%-8s %-10s %-*s %7s %7s %15s %8s\" %6s %5s %7s %5s %6s\n", name.c_str(), ra.c_str(), 11 + 1,
                    dec.c_str(), azm.c_str(), alt.c_str(), dist.c_str(), size.c_str(), mag.c_str(), rise.c_str(),
                    transit.c_str(), set.c_str(), Fixed(culm, 1).c_str());
    }
    if (anyApproximate)
        std::printf(
            "* approximate: outside the years within which its series hold to the arc minute (docs/accuracy.md)\n");
    if (Shown(o, "Sun"))
        std::printf("\nSunrise: %s | %s | Sunset: %s\n", astro::FormatClock(e.SunRise).c_str(),
                    astro::FormatClock(e.SunTransit).c_str(), astro::FormatClock(e.SunSet).c_str());
    if (!Shown(o, "Moon")) return;
    // The leading blank line is written only when the Sun's line above was not printed.
    std::printf("%sMoonrise: %s | %s | Moonset: %s\n", Shown(o, "Sun") ? "" : "\n", e.MoonRiseText.c_str(),
                astro::FormatClock(e.MoonTransit).c_str(), e.MoonSetText.c_str());
    // The body loop left the last body's values in s, so the Moon's age is recomputed for the
    // instant.
    astro::CalcJD(s, instant);
    astro::SunAndMoon(s);
    std::printf("Moon age: %s Days\n", Fixed(s.MoonAge, 5).c_str());
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "noxsky: %s\n", message.c_str());
    return kBadArguments;
}

// Why CalcJD refused an instant: its local or its universal time lies
// outside the calendar's years.
std::string OutOfRange(double instant, double timeZone) {
    // timeZone is in days here. If the local serial lies in range, the refused one must be the
    // universal time.
    const double ut = instant - timeZone;
    const char* which = astro::IsSerialInRange(instant) ? "the universal time" : "the local time";
    const double serial = astro::IsSerialInRange(instant) ? ut : instant;
    return std::string(which) + " of the instant falls " +
           (serial < astro::kFirstSerial ? "before the year 100" : "after the year 9999");
}

// The city's clock at the instant of the options (the Julian Date, the local
// date and time, or the present) as the daylight saving added to its zone. A
// local time the clocks repeat is the first of the two, one they skip moves
// forward by the gap (`localDate` follows), with a note on stderr.
int AutoDst(Options& o, double& localDate) {
    std::string why;
    // Any failure text comes back in why and is reported through Fail.
    const std::optional<astro::ZoneRules> rules = CityZoneRules(o.city.has_value(), o.ianaZone, why);
    if (!rules) return Fail(why);
    astro::LocalClock clock;
    if (o.jd) {
        // A Julian Date is already universal time, so the clock is read at its serial directly.
        clock = astro::ClockAt(*rules, *o.jd - astro::kJDOfSerialZero);
    } else if (o.date) {
        // The local date and time are mapped to universal time; kind marks a local time the clocks
        // repeat or skip.
        const astro::LocalInstant at = astro::InstantOfLocal(*rules, localDate);
        clock = astro::ClockAt(*rules, at.utSerial);
        if (at.kind != astro::LocalInstant::Unique) {
            // The UT serial plus the clock's offset gives the local time actually shown, after the
            // gap when one was skipped.
            const double moved = at.utSerial + clock.offsetDays();
            std::fprintf(stderr, "noxsky: note: %s\n",
                         astro::LocalTimeNote(at, localDate, moved, clock.abbreviation).c_str());
            localDate = moved;
        }
    } else {
        clock = astro::ClockAt(*rules, astro::PresentSerial(0));
    }
    // The saving is the clock's full offset minus the standard zone: an offset of 2 hours with
    // zone 1 gives DST 1.
    o.dst = clock.offsetHours() - *o.zone;
    return 0;
}

// Prints record N of the star catalogue: each value with its type code.
int PrintStar(const Options& o, const char* argv0) {
    // The option handler accepts any number in range, so a value such as 3.5 is refused here.
    if (*o.star != std::floor(*o.star)) return Fail("--star: not a whole number");
    const std::string path = o.catalogue ? *o.catalogue : (ProgramFolder(argv0) / "noxdata.dat").string();
    const int k = static_cast<int>(*o.star);
    astro::StarRecord rec;
    std::string why;
    // Each failure kind maps to its own message; only Ok goes on to print.
    switch (astro::ReadStarRecord(path, k, rec, &why)) {
    case astro::StarRead::Ok: break;
    case astro::StarRead::NoFile: return Fail("cannot open " + path + ": " + why);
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
        if (v.kind == astro::StarValue::Text)
            w.string("value", v.text);
        else
            w.number("value", v.isEmpty() ? NAN : v.number);
        w.endObject();
    }
    w.endArray();
    w.endObject();
    std::printf("%s\n", w.text().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The command receives argv shifted by one, so its argv[0] is its own name.
    if (argc > 1)
        for (const Command& c : kCommands)
            if (std::string_view(argv[1]) == c.name) return c.run(argc - 1, argv + 1);
    Options o;
    const cli::ArgParser parser = MakeParser(o);
    std::string error;
    if (!parser.parse(argc, argv, error)) return Fail(error);
    if (o.help) {
        std::printf(
            "usage: noxsky (--lat DEG --lon DEG --zone HOURS --dst 0|1 | --city NAME [--citylist FILE] [--dst 0|1|auto]) "
            "[--date YYYY-MM-DD [--time HH:MM:SS]] [--jd JD] [--body NAME] [--json]\n"
            "       noxsky --star N [--catalogue FILE]\n"
            "       noxsky COMMAND [OPTION...]   (noxsky COMMAND --help lists its options)\n\ncommands:\n");
        for (const Command& c : kCommands) std::printf("  %-10s %s\n", c.name, c.summary);
        std::printf("\noptions:\n%s", parser.usage().c_str());
        return 0;
    }
    // --star is a separate mode and refuses every place, instant or body option.
    if (o.star) {
        if (o.lat || o.lon || o.zone || o.dst || o.dstAuto || o.jd || o.date || o.time || o.city || o.cityList ||
            o.body)
            return Fail("--star takes only --catalogue (and --json): no place, instant or body");
        return PrintStar(o, argv[0]);
    }
    // A city as the window's search finds it ("tokyo", "London, Canada").
    if (CityPlace c; o.city)
        if (std::string why = cli::PlaceAtCity(o, argv[0], c); !why.empty()) return Fail(why);
    // A city with no --dst takes daylight saving from its zone.
    if (o.city && !o.dst) o.dstAuto = true;
    if (o.dstAuto && o.jd && (o.date || o.time)) return Fail("--jd cannot be combined with --date or --time");
    double dateSerial = 0;
    if (o.date) {
        // Without --time the instant is the date's local midnight.
        dateSerial = astro::DateSerial(o.date->year, o.date->month, o.date->day);
        if (o.time) dateSerial += astro::TimeSerial(o.time->hour, o.time->minute, o.time->second);
    }
    if (o.dstAuto)
        if (const int rc = AutoDst(o, dateSerial)) return rc;
    // Checked only now, because --city and AutoDst may have filled these four.
    for (auto [name, value] : {std::pair{"--lat", &o.lat}, {"--lon", &o.lon}, {"--zone", &o.zone}, {"--dst", &o.dst}})
        if (!*value) return Fail(std::string("missing ") + name);
    if (o.jd && (o.date || o.time)) return Fail("--jd cannot be combined with --date or --time");
    if (o.time && !o.date) return Fail("--time needs --date");
    // Folds case on both sides and, on a match, stores the list's own spelling, so Shown can
    // compare exactly.
    if (o.body) {
        // Any case: "jupiter" is Jupiter.
        const auto same = [&o](const Body& b) { return astro::FoldName(*o.body) == astro::FoldName(b.name); };
        if (const auto it = std::find_if(Bodies().begin(), Bodies().end(), same); it != Bodies().end()) o.body = it->name;
    }
    if (o.body && std::none_of(Bodies().begin(), Bodies().end(), [&o](const Body& b) { return *o.body == b.name; }))
        return Fail("--body: no body \"" + *o.body +
                    "\"; one of Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune");

    State s;
    astro::SetObserver(s, *o.lon, *o.lat, *o.zone, *o.dst);

    double instant = astro::PresentSerial(s.TimeZone);
    if (o.jd)
        instant = *o.jd - astro::kJDOfSerialZero + s.TimeZone;
    else if (o.date)
        instant = dateSerial;
    // The check runs on a copy, so a refused instant leaves s untouched.
    State probe = s;
    if (!astro::CalcJD(probe, instant)) return Fail(OutOfRange(instant, s.TimeZone));

    s.CurDate = o.date ? dateSerial : instant;
    std::optional<Events> events;
    // The table always needs the events; JSON needs them only with --date, so *events below is set
    // whenever the table is printed.
    if (o.date || !o.json) {
        events = ComputeEvents(s);
    }
    if (o.json)
        PrintJson(s, instant, o, events);
    else
        PrintTable(s, instant, o, *events);
    return 0;
}
