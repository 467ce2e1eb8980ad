// noxsky tonight: the night's Sun and Moon events and the ranked targets of
// the Starglass, as a table, JSON, CSV or iCalendar.
#include "cli/tonight.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "astro/catalogue.h"
#include "astro/cityfind.h"
#include "astro/datafile.h"
#include "astro/citylist.h"
#include "astro/nametables.h"
#include "astro/observer.h"
#include "astro/savefile.h"
#include "astro/time.h"
#include "astro/nightclock.h"
#include "astro/tonight.h"
#include "astro/tonightexport.h"
#include "astro/zoneinfo.h"
#include "cli/args.h"
#include "cli/json.h"
#include "cli/place.h"

namespace cli {

namespace {

// Exit status for argument errors, for a named catalogue that cannot be read or holds no stars,
// and for city zone rules that --dst auto cannot get; Fail returns it so callers can write "return
// Fail(...)".
constexpr int kBadArguments = 2;
// Exit status when the output file or standard output cannot be written.
constexpr int kCannotWrite = 1;
// Upper bound for --days; the parser enforces the range and TonightMain separately rejects
// fractions.
constexpr int kMaxDays = 366;
// Byte cap handed to ReadFileHead for the star catalogue: 64 << 20 = 67108864 bytes.
constexpr std::size_t kMaxCatalogueBytes = std::size_t(64) << 20;
// The --ics calendar always plans this many nights of twilights without targets, and Moon phases
// over this many days, however many nights --days asks for.
constexpr int kCalendarDays = 30;  // twilights and Moon phases in --ics

// Table is used when no format flag is given; otherwise the flag given sets it.
enum class Format { Table, Json, Csv, Ics };

// Filled by the parser callbacks through references; each optional stays empty until its option is
// given, which the later "missing --lat" and similar checks rely on.
struct Options {
    std::optional<double> lat, lon, zone, dst, days, aperture;
    std::optional<CivilDate> date;
    std::optional<std::string> city, cityList, catalogue, output;
    // Read by CityZoneRules, both for the automatic daylight saving and for the per-night clock.
    std::string ianaZone;  // the city's zone, when known
    // Set by "--dst auto", or by TonightMain when --city is given without --dst.
    bool dstAuto = false;
    Format format = Format::Table;
    // Counts format flags, so that giving two of --json, --csv and --ics can be refused.
    int formats = 0;
    bool help = false;
    astro::TargetOrder order = astro::TargetOrder::Evening;
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "noxsky tonight: %s\n", message.c_str());
    return kBadArguments;
}

// Each callback captures o by reference, so o has to outlive the returned parser and its parse
// call, as it does in TonightMain.
ArgParser MakeParser(Options& o) {
    ArgParser p;
    p.option("--lat", "DEG", "observer latitude, north positive", ArgParser::number(o.lat, -90, 90));
    p.option("--lon", "DEG", "observer longitude, east positive", ArgParser::number(o.lon, -180, 180));
    p.option("--zone", "HOURS", "standard time zone, east positive", ArgParser::number(o.zone, -14, 14));
    p.option("--dst", "0|1|auto",
             "daylight saving in effect; auto (the default with --city): as the city's zone has it on the first "
             "evening",
             ArgParser::dst(o.dst, o.dstAuto));
    p.option("--city", "NAME", "take --lon, --lat and --zone from the city database", ArgParser::text(o.city));
    p.option("--citylist", "FILE", "city database for --city (default: citylist.txt of the program folder)",
             ArgParser::text(o.cityList));
    // Parses into a local and stores it only when the error text is empty, so a bad date leaves
    // o.date unset; years run from 100 to 9998.
    p.option("--date", "YYYY-MM-DD", "the evening of the first night (default: today)", [&o](std::string_view v) {
        CivilDate d;
        std::string e = ArgParser::date(d, 100, 9998)(v);
        if (e.empty()) o.date = d;
        return e;
    });
    p.option("--days", "N", "number of nights from --date (default 1)", ArgParser::number(o.days, 1, kMaxDays));
    p.option("--aperture", "MM", "telescope aperture (default 70, the Starglass)", ArgParser::number(o.aperture, 20, 1000));
    p.option("--catalogue", "FILE", "star catalogue for the bright stars (default: noxdata.dat of the program folder)",
             ArgParser::text(o.catalogue));
    p.option("--output", "FILE",
             "write to FILE (replaced whole, or left as it was on failure; never a device, FIFO, link or read-only "
             "file) instead of stdout; - is stdout",
             ArgParser::text(o.output));
    // Builds one flag callback per format, capturing f by value; each use bumps the format count.
    auto format = [&o](Format f) {
        return [&o, f] {
            o.format = f;
            ++o.formats;
        };
    };
    p.flag("--json", "print one JSON object", format(Format::Json));
    p.flag("--csv", "print the targets as CSV (RFC 4180)", format(Format::Csv));
    p.flag("--ics", "print an iCalendar file (RFC 5545) with the targets, twilights and Moon phases",
           format(Format::Ics));
    p.option("--order", "evening|night",
             "evening (the default): what is worth looking at now and in the coming hours first; night: by the "
             "whole night's score",
             [&o](std::string_view v) -> std::string {
                 // Only the exact words are accepted; the returned text is the error, and an empty
                 // string means the value was taken.
                 if (v != "evening" && v != "night") return "must be evening or night, got \"" + std::string(v) + "\"";
                 o.order = v == "night" ? astro::TargetOrder::Night : astro::TargetOrder::Evening;
                 return {};
             });
    p.flag("--help", "show this help", [&o] { o.help = true; });
    return p;
}

// NaN passes through unchanged, since events that do not happen are NaN. Example: Round(12.3456,
// 2) gives 1234.56, rounded to 1235, then 12.35.
double Round(double v, int decimals) {
    if (std::isnan(v)) return v;
    const double f = std::pow(10.0, decimals);
    return std::round(v * f) / f;
}

// A time as the night's clock reads it, its zone's abbreviation, and its hours
// from the night's noon.
void JsonTime(JsonWriter& w, const astro::Night& n, const std::string& key, double serial) {
    // Writes three keys per time (key, key + "Zone", key + "Hours"); the zone abbreviation is left
    // empty when the serial is NaN.
    const astro::ShownTime shown = astro::OnClock(n, serial);
    w.string(key, astro::ClockText(shown.local));
    w.string(key + "Zone", std::isnan(serial) ? std::string() : shown.abbreviation);
    w.number(key + "Hours", Round(astro::NightHours(n, serial), 4));
}

// The Sun's eight events of a night, from sunset to sunrise.
void JsonSunEvents(JsonWriter& w, const astro::Night& n) {
    JsonTime(w, n, "SunSet", n.SunSet);
    JsonTime(w, n, "CivilDusk", n.CivilDusk);
    JsonTime(w, n, "NauticalDusk", n.NauticalDusk);
    JsonTime(w, n, "AstronomicalDusk", n.AstronomicalDusk);
    JsonTime(w, n, "AstronomicalDawn", n.AstronomicalDawn);
    JsonTime(w, n, "NauticalDawn", n.NauticalDawn);
    JsonTime(w, n, "CivilDawn", n.CivilDawn);
    JsonTime(w, n, "SunRise", n.SunRise);
}

// Writes one night's fields into an object the caller has already opened; used both for the top
// level and for every entry of Nights.
void JsonNight(JsonWriter& w, const astro::Night& n) {
    w.string("Date", astro::IsoDate(n.date));
    w.string("Sky", astro::NightSkyText(n.sky));
    w.string("Darkness", astro::DarknessText(n));
    w.beginObject("Twilights");
    JsonSunEvents(w, n);
    JsonTime(w, n, "Darkest", n.darkestTime);
    w.number("DarkestSunAltitude", Round(n.darkestSunAltitude, 2));
    w.endObject();
    w.beginObject("Moon");
    JsonTime(w, n, "Rise", n.MoonRise);
    JsonTime(w, n, "Set", n.MoonSet);
    w.number("Fraction", Round(n.moonFraction, 3));
    w.number("Age", Round(n.moonAge, 2));
    w.string("Phase", n.moonPhase);
    w.endObject();
    w.beginObject("Craters");
    w.boolean("Tonight", n.craters.tonight);
    w.number("Day", n.craters.day);
    w.boolean("Waxing", n.craters.waxing);
    // An ISO date, or an empty string when there is no such day (NaN).
    w.string("First", std::isnan(n.craters.first) ? std::string() : astro::IsoDate(n.craters.first));
    w.string("Last", std::isnan(n.craters.last) ? std::string() : astro::IsoDate(n.craters.last));
    w.string("Text", astro::CraterText(n.craters));
    w.endObject();
    w.beginArray("DarkHours");
    for (const astro::Interval& iv : n.darkHours) {
        w.beginObject();
        JsonTime(w, n, "From", iv.from);
        JsonTime(w, n, "To", iv.to);
        w.endObject();
    }
    w.endArray();
    w.number("DarkHoursTotal", Round(n.darkHoursTotal, 3));
    w.beginArray("Targets");
    // Targets too near the Sun are skipped here and listed only by name in TooNearSun below.
    for (const astro::Target& t : n.targets) {
        if (t.tooNearSun) continue;
        w.beginObject();
        w.string("Name", t.name);
        w.string("Title", t.title);
        w.string("Kind", astro::TargetKindName(t.kind));
        JsonTime(w, n, "From", t.from);
        JsonTime(w, n, "To", t.to);
        JsonTime(w, n, "Best", t.best);
        w.number("Altitude", Round(t.altitude, 1));
        w.number("Azimuth", Round(t.azimuth, 1));
        w.string("Direction", t.direction);
        w.number("Magnitude", Round(t.magnitude, 2));
        w.number("Size", Round(t.sizeArcsec, 1));
        w.number("Score", Round(t.score, 1));
        w.string("Note", t.note);
        w.string("Eyepiece", t.eyepiece);
        w.boolean("Now", t.now);
        w.endObject();
    }
    w.endArray();
    w.beginArray("TooNearSun");
    for (const astro::Target& t : n.targets)
        if (t.tooNearSun) w.string({}, t.name);
    w.endArray();
}

// The top-level object carries the place and the first night's fields directly; with more than one
// night, a Nights array repeats every night, the first included.
std::string Json(const std::vector<astro::Night>& nights, const astro::PlanPlace& place) {
    JsonWriter w;
    w.beginObject();
    w.beginObject("Place");
    w.string("Name", place.name);
    w.number("Latitude", place.latDeg);
    w.number("Longitude", place.lonDeg);
    w.number("Zone", place.zoneHours);
    w.endObject();
    w.number("Aperture", place.apertureMm);
    // front() needs at least one night; TonightMain always plans at least one.
    w.number("LimitingMagnitude", Round(nights.front().limitingMagnitude, 2));
    JsonNight(w, nights.front());
    if (nights.size() > 1) {
        w.beginArray("Nights");
        for (const astro::Night& n : nights) {
            w.beginObject();
            JsonNight(w, n);
            w.endObject();
        }
        w.endArray();
    }
    w.endObject();
    return w.text() + "\n";
}

std::string Pad(const std::string& s, std::size_t width) {
    // Width in characters: UTF-8 continuation bytes take no column.
    std::size_t cols = 0;
    for (unsigned char c : s) cols += (c & 0xC0) != 0x80;
    return s + std::string(width > cols ? width - cols : 0, ' ');
}

// One block per night, separated by a blank line.
std::string Table(const std::vector<astro::Night>& nights, const astro::PlanPlace& place) {
    std::string out;
    char buf[256];
    for (const astro::Night& n : nights) {
        if (!out.empty()) out += "\n";
        // n.timeZone is in days, so it is multiplied by 24 to show hours: a night at 2/24 prints
        // "UTC+2". The place name falls back to "Tonight" when it is empty.
        std::snprintf(buf, sizeof buf, "%s (%.2f\u00B0%c, %.2f\u00B0%c, UTC%+g): the night of %s\n",
                      place.name.empty() ? "Tonight" : ("Tonight in " + place.name).c_str(), std::abs(place.latDeg),
                      place.latDeg < 0 ? 'S' : 'N', std::abs(place.lonDeg), place.lonDeg < 0 ? 'W' : 'E',
                      n.timeZone * 24, astro::DayText(n.date).c_str());
        out += buf;
        std::snprintf(buf, sizeof buf, "Starglass %.0f mm: limiting magnitude %.1f in a dark sky\n\n", place.apertureMm,
                      n.limitingMagnitude);
        out += buf;
        // Every clock text of the table goes through this helper, which reads the serial on the
        // night's clock.
        auto t = [&n](double s) { return astro::NightClockText(n, s); };
        out += "Sunset " + t(n.SunSet) + " | civil dusk " + t(n.CivilDusk) + " | nautical dusk " + t(n.NauticalDusk) +
               " | astronomical dusk " + t(n.AstronomicalDusk) + "\n";
        out += "Astronomical dawn " + t(n.AstronomicalDawn) + " | nautical dawn " + t(n.NauticalDawn) +
               " | civil dawn " + t(n.CivilDawn) + " | sunrise " + t(n.SunRise) + "\n";
        out += astro::DarknessText(n) + "\n";
        // The Moon's events in the order they happen within the night.
        const std::string moonEvents = astro::MoonSetsFirst(n) ? "sets " + t(n.MoonSet) + ", rises " + t(n.MoonRise)
                                                               : "rises " + t(n.MoonRise) + ", sets " + t(n.MoonSet);
        std::snprintf(buf, sizeof buf, "Moon: %s, %s, %.0f%% lit, age %.1f days\n", moonEvents.c_str(),
                      n.moonPhase.c_str(), n.moonFraction * 100, n.moonAge);
        out += buf;
        if (const std::string craters = astro::CraterText(n.craters); !craters.empty()) out += craters + "\n";
        std::string dark;
        // Joins the intervals as "from-to, from-to"; the text stays empty when there are no dark
        // hours.
        for (const astro::Interval& iv : n.darkHours) dark += (dark.empty() ? "" : ", ") + t(iv.from) + "-" + t(iv.to);
        std::snprintf(buf, sizeof buf, "Dark hours (no Sun, no Moon): %.1f h%s%s\n\n", n.darkHoursTotal,
                      dark.empty() ? "" : ": ", dark.c_str());
        out += buf;
        // Column widths 30, 10, 10, 10, 9, 6 and 10 set where each field starts; the rows below
        // pad to the same widths.
        out += Pad("Target", 30) + Pad("From", 10) + Pad("To", 10) + Pad("Best", 10) + Pad("Where", 9) + Pad("Mag", 6) +
               Pad("Eyepiece", 10) + "Note\n";
        // The footnote is printed only when at least one target shown is marked now.
        bool marked = false;
        for (const astro::Target& x : n.targets) {
            if (x.tooNearSun) {
                // 39 blanks span From, To, Best and Where (10 + 10 + 10 + 9), and 16 more span Mag
                // and Eyepiece (6 + 10), so the text lands in the Note column.
                out += Pad(x.title, 30) + Pad("", 39) + Pad("", 16) + "too near the Sun\n";
                continue;
            }
            marked = marked || x.now;
            std::snprintf(buf, sizeof buf, "%s, %.0f\u00B0", x.direction.c_str(), x.altitude);
            std::string where = buf;
            std::snprintf(buf, sizeof buf, "%.1f", x.magnitude);
            // The "* " prefix counts toward the 30 columns of the target column.
            out += Pad((x.now ? "* " : "") + x.title, 30) + Pad(t(x.from), 10) + Pad(t(x.to), 10) + Pad(t(x.best), 10) +
                   Pad(where, 9) + Pad(buf, 6) + Pad(x.eyepiece, 10) + x.note + "\n";
        }
        if (marked) out += "* worth looking at now\n";
    }
    return out;
}

// Daylight saving of the city's zone at 21:00 of the first evening.
int AutoDst(Options& o, double firstEvening) {
    std::string why;
    const std::optional<astro::ZoneRules> rules = CityZoneRules(o.city.has_value(), o.ianaZone, why);
    if (!rules) return Fail(why);
    o.dst = rules->AtLocalSerial(firstEvening + 0.875).offsetHours() - *o.zone;
    return 0;
}

}  // namespace

// Plans the night without targets and writes only the Sun events and the sky text; the observer in
// place is used as given, with no zone rules followed.
void WriteTwilights(JsonWriter& w, const char* key, const astro::State& place, double date) {
    astro::PlanOptions light;
    light.targets = false;
    const astro::Night n = astro::PlanNight(place, date, light);
    w.beginObject(key);
    JsonSunEvents(w, n);
    w.string("Sky", astro::NightSkyText(n.sky));
    w.endObject();
}

// Order of steps: parse, then help, then check the arguments, resolve the city, fix the first
// night and daylight saving, read the catalogue, plan the nights, format, and finally write.
int TonightMain(int argc, char** argv) {
    Options o;
    const ArgParser parser = MakeParser(o);
    std::string error;
    if (!parser.parse(argc, argv, error)) return Fail(error);
    if (o.help) {
        std::printf(
            "usage: noxsky tonight (--lat DEG --lon DEG --zone HOURS --dst 0|1 | --city NAME [--citylist FILE] [--dst "
            "0|1|auto])\n"
            "                      [--date YYYY-MM-DD] [--days N] [--order evening|night] [--json | --csv | --ics]\n"
            "                      [--output FILE]\n%s",
            parser.usage().c_str());
        return 0;
    }
    if (o.formats > 1) return Fail("choose one of --json, --csv and --ics");
    // --days is parsed as a number, so 1.5 passes the range check and is refused here.
    if (o.days && *o.days != std::floor(*o.days)) return Fail("--days: not a whole number");
    if (CityPlace c; o.city) {
        if (std::string why = PlaceAtCity(o, argv[0], c); !why.empty()) return Fail(why);
        // The name shown afterwards is the database entry that was found, not the text typed.
        o.city = c.entry;
    }
    if (o.city && !o.dst) o.dstAuto = true;
    // Each of these must come either from its own option or from the city.
    for (auto [name, value] : {std::pair{"--lat", &o.lat}, {"--lon", &o.lon}, {"--zone", &o.zone}})
        if (!*value) return Fail(std::string("missing ") + name);
    if (!o.dst && !o.dstAuto) return Fail("missing --dst");
    // Without --date: the night in progress, else the coming one.
    astro::State s;
    // In auto mode, dst 0 is used only for this first guess of the first night, before the real
    // offset is known.
    astro::SetObserver(s, *o.lon, *o.lat, *o.zone, o.dst.value_or(0));
    double first = o.date ? astro::DateSerial(o.date->year, o.date->month, o.date->day)
                          : astro::ComingNight(s, astro::PresentSerial(s.TimeZone));
    if (o.dstAuto) {
        if (const int rc = AutoDst(o, first)) return rc;
        // The observer is set again with the found offset, and without --date the coming night is
        // looked up again, because the present local time shifts with the offset.
        astro::SetObserver(s, *o.lon, *o.lat, *o.zone, *o.dst);
        if (!o.date) first = astro::ComingNight(s, astro::PresentSerial(s.TimeZone));
    }
    astro::FillNameTables(s);
    const int days = o.days ? int(*o.days) : 1;
    // With --date up to 9998 and up to 366 nights, a plan can run past the last serial in range;
    // the extra day covers the morning of the last night.
    if (!astro::IsSerialInRange(first + days + 1)) return Fail("--days: the nights run past the year 9999");

    std::vector<std::uint8_t> catalogue;
    {
        const std::string path = o.catalogue ? *o.catalogue : (ProgramFolder(argv[0]) / "noxdata.dat").string();
        std::string why;
        // A default catalogue that cannot be read is passed over and the plan goes on with no
        // catalogue data; only a catalogue named with --catalogue makes this fail.
        if (astro::ReadFileHead(path, kMaxCatalogueBytes, catalogue, why) != astro::FileRead::Ok && o.catalogue)
            return Fail("cannot read " + path + ": " + why);
    }
    const std::vector<astro::BrightStar> stars = astro::BrightStars(catalogue, astro::kBrightLimit);
    // A catalogue the user names must give stars: an empty or foreign file
    // would quietly drop every star from the plan.
    if (o.catalogue && stars.empty()) return Fail(*o.catalogue + " holds no stars of a star catalogue");

    astro::PlanOptions plan;
    plan.stars = stars;
    plan.order = o.order;
    // Without --date the evening order counts from the present moment.
    if (!o.date) plan.now = astro::PresentSerial(s.TimeZone);
    if (o.aperture) plan.apertureMm = *o.aperture;
    // With the city's zone each night is planned at its evening's offset and
    // every time shown on the clock of its own instant (a night across a
    // change of the clocks, a plan of several nights).
    std::optional<astro::ZoneRules> clock;
    if (o.dstAuto) {
        std::string why;
        clock = CityZoneRules(true, o.ianaZone, why);
    }
    // With a clock, each night works on a copy of s whose daylight saving is the city's offset at
    // 21:00 of that date, and then follows the clock for its shown times.
    const auto planNight = [&](double date, const astro::PlanOptions& options) {
        if (!clock) return astro::PlanNight(s, date, options);
        astro::State evening = s;
        astro::SetObserver(evening, *o.lon, *o.lat, *o.zone,
                           clock->AtLocalSerial(date + 0.875).offsetHours() - *o.zone);
        astro::Night n = astro::PlanNight(evening, date, options);
        astro::FollowClock(n, *clock);
        return n;
    };
    std::vector<astro::Night> nights;
    for (int d = 0; d < days; ++d) nights.push_back(planNight(first + d, plan));
    // Runs after all nights exist, since it compares nights with one another.
    astro::MarkOffsetChanges(nights);

    astro::PlanPlace place;
    place.name = o.city.value_or("");
    place.latDeg = *o.lat;
    place.lonDeg = *o.lon;
    // In auto mode this is the offset of the first evening only.
    place.zoneHours = *o.zone + *o.dst;
    place.apertureMm = plan.apertureMm;

    std::string text;
    switch (o.format) {
    case Format::Table: text = Table(nights, place); break;
    case Format::Json: text = Json(nights, place); break;
    case Format::Csv: text = astro::TonightCsv(nights, place); break;
    // The calendar plans its own kCalendarDays nights without targets for the twilights, takes the
    // Moon phases from noon of the first date onward, and uses the present instant at zone 0.
    case Format::Ics: {
        astro::PlanOptions light;
        light.targets = false;
        std::vector<astro::Night> twilight;
        for (int d = 0; d < kCalendarDays; ++d) twilight.push_back(planNight(first + d, light));
        const auto phases = astro::MoonPhasesBetween(s, first + 0.5, first + 0.5 + kCalendarDays);
        text = astro::TonightICalendar(nights, twilight, phases, place, astro::PresentSerial(0));
        break;
    }
    }
    // "-" stands for standard output.
    if (o.output && *o.output != "-") {
        const astro::SaveResult saved = astro::SaveFile(*o.output, text);
        if (saved.status == astro::SaveStatus::Failed) {
            std::fprintf(stderr, "noxsky tonight: cannot write %s: %s\n", o.output->c_str(), saved.why.c_str());
            return kCannotWrite;
        }
        // Any other status that is not ok also gives 1, with its own text after the file name.
        if (!saved.ok()) {
            std::fprintf(stderr, "noxsky tonight: %s %s\n", o.output->c_str(), saved.why.c_str());
            return kCannotWrite;
        }
        return 0;
    }
    // A short write or a failed flush, such as a full disk or a closed pipe, gives status 1
    // instead of a silent truncation.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "noxsky tonight: cannot write to standard output\n");
        return kCannotWrite;
    }
    return 0;
}

}  // namespace cli
