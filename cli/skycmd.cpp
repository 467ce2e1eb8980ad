/*
 * Implements the "stars" and "hop" subcommands, which share one Options record, the place and
 * instant options, and ResolvePlace. Each command parses its arguments, answers --help, checks its
 * own required options, resolves the observer and instant into an astro::State, and opens the star
 * catalogue. "stars" lists the catalogue stars that lie within a radius of a centre, brightest
 * first. "hop" looks up a target, finds its place of date, sizes the finder and eyepiece fields
 * and the finder's magnitude limit under the sky of that instant, and prints the planned hop. Both
 * print either text or a single JSON object.
 */
#include "cli/skycmd.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "astro/apparent.h"
#include "astro/moon.h"
#include "astro/observer.h"
#include "astro/optics.h"
#include "astro/planets.h"
#include "astro/skylookup.h"
#include "astro/starcat.h"
#include "astro/starhop.h"
#include "astro/state.h"
#include "astro/sun.h"
#include "astro/time.h"
#include "astro/tonight.h"
#include "astro/transforms.h"
#include "astro/zoneinfo.h"
#include "cli/args.h"
#include "cli/json.h"
#include "cli/place.h"

namespace cli {

namespace {

// The exit code Fail returns for every failure, not only for parse errors.
constexpr int kBadArguments = 2;
constexpr double kRadPerDeg = 3.14159265358979323846 / 180;
// Both the default and the upper bound for --limit, and the cap on the finder limit that hop
// derives from the sky.
constexpr double kCatalogueLimit = 10.5;  // the star file's faintest stars

// Parsed options stay optional so the code can tell a missing option from a zero value; ianaZone
// is set only from a found city, and dstAuto is set by "--dst auto" or by --city without --dst.
struct Options {
    const char* command = "";
    std::optional<double> lat, lon, zone, dst;
    std::optional<CivilDate> date;
    std::optional<ClockTime> time;
    std::optional<std::string> city, cityList, target, stars, deepSky;
    std::optional<double> ra, dec, radius, limit;                      // stars
    std::optional<double> finderField, finderLimit, eyepieceField;  // hop
    std::string ianaZone;
    bool dstAuto = false;
    bool json = false;
    bool help = false;
};

// Prints "noxsky <command>: <message>" to stderr.
int Fail(const Options& o, const std::string& message) {
    std::fprintf(stderr, "noxsky %s: %s\n", o.command, message.c_str());
    return kBadArguments;
}

// The place and instant options both commands share.
void PlaceOptions(ArgParser& p, Options& o) {
    // The parser enforces each range, so, for example, --lat 95 fails during parsing.
    p.option("--lat", "DEG", "observer latitude, north positive", ArgParser::number(o.lat, -90, 90));
    p.option("--lon", "DEG", "observer longitude, east positive", ArgParser::number(o.lon, -180, 180));
    p.option("--zone", "HOURS", "standard time zone, east positive", ArgParser::number(o.zone, -12, 14));
    p.option("--dst", "0|1|auto", "daylight saving in effect; auto (the default with --city): as the city's zone has it",
             ArgParser::dst(o.dst, o.dstAuto));
    p.option("--city", "NAME", "take --lon, --lat and --zone from the city database", ArgParser::text(o.city));
    p.option("--citylist", "FILE", "city database for --city (default: citylist.txt of the program folder)",
             ArgParser::text(o.cityList));
    // The date is parsed into a local first, and o.date is set only when parsing succeeds, with
    // years limited to 1800 through 2200.
    p.option("--date", "YYYY-MM-DD", "local civil date (default: today)", [&o](std::string_view v) {
        CivilDate d;
        std::string e = ArgParser::date(d, 1800, 2200)(v);
        if (e.empty()) o.date = d;
        return e;
    });
    p.option("--time", "HH:MM:SS", "local civil time of --date (default 00:00:00)", [&o](std::string_view v) {
        ClockTime t;
        std::string e = ArgParser::time(t)(v);
        if (e.empty()) o.time = t;
        return e;
    });
    p.option("--stars", "FILE", "star catalogue (default: stars.dat of the program folder)", ArgParser::text(o.stars));
    p.flag("--json", "print one JSON object", [&o] { o.json = true; });
    p.flag("--help", "show this help", [&o] { o.help = true; });
}

// The observer and the instant of the options in `s`; the local serial in
// `instant`. Returns an error text or empty.
std::string ResolvePlace(Options& o, const char* argv0, astro::State& s, double& instant) {
    // The found city lives only in this if; its coordinates and zone name are copied into o.
    if (CityPlace c; o.city)
        if (std::string why = PlaceAtCity(o, argv0, c); !why.empty()) return why;
    // With --city, an absent --dst means auto.
    if (o.city && !o.dst) o.dstAuto = true;
    if (o.time && !o.date) return "--time needs --date";
    double local = 0;
    if (o.date) {
        local = astro::DateSerial(o.date->year, o.date->month, o.date->day);
        // The time of day is added to the day serial as a fraction of a day.
        if (o.time) local += astro::TimeSerial(o.time->hour, o.time->minute, o.time->second);
    }
    if (o.dstAuto) {
        std::string why;
        const std::optional<astro::ZoneRules> rules = CityZoneRules(o.city.has_value(), o.ianaZone, why);
        if (!rules) return why;
        // A local time the clocks repeat is the first of the two, one they skip
        // moves forward by the gap, with a note, as noxsky takes it.
        astro::LocalClock clock = astro::ClockAt(*rules, astro::PresentSerial(0));
        if (o.date) {
            const astro::LocalInstant at = astro::InstantOfLocal(*rules, local);
            // The clock is taken at the resolved UT instant, so its offset is the one in force at
            // the requested moment.
            clock = astro::ClockAt(*rules, at.utSerial);
            if (at.kind != astro::LocalInstant::Unique) {
                // The chosen UT instant is expressed again as local time under its own offset,
                // with the offset converted to days.
                const double moved = at.utSerial + clock.offsetDays();
                std::fprintf(stderr, "noxsky %s: note: %s\n", o.command,
                             astro::LocalTimeNote(at, local, moved, clock.abbreviation).c_str());
                local = moved;
            }
        }
        // DST becomes the clock's offset minus the standard zone; for example, zone 1 with a
        // summer offset of 2 hours gives dst 1. Here o.zone is set, because CityZoneRules fails
        // without a city.
        o.dst = clock.offsetHours() - *o.zone;
    }
    // Each required value is checked in this order, and the first one missing is reported; this
    // catches place options left out when --city is not given.
    for (auto [name, value] : {std::pair{"--lat", &o.lat}, {"--lon", &o.lon}, {"--zone", &o.zone}, {"--dst", &o.dst}})
        if (!*value) return std::string("missing ") + name;
    astro::SetObserver(s, *o.lon, *o.lat, *o.zone, *o.dst);
    // Without --date the instant is the present at the zone SetObserver has just stored.
    instant = o.date ? local : astro::PresentSerial(s.TimeZone);
    if (!astro::CalcJD(s, instant)) return "the instant lies outside the calendar";
    return {};
}

// NaN passes through unchanged, which keeps missing values missing; for example, Round(12.34567,
// 2) gives round(1234.567)/100 = 12.35.
double Round(double v, int decimals) {
    if (std::isnan(v)) return v;
    const double f = std::pow(10.0, decimals);
    return std::round(v * f) / f;
}

std::string StarsPath(const Options& o, const char* argv0) {
    return o.stars ? *o.stars : (ProgramFolder(argv0) / "stars.dat").string();
}

void Help(const Options& o, const ArgParser& p, const char* usage) {
    std::printf("usage: noxsky %s %s\n\noptions:\n%s", o.command, usage, p.usage().c_str());
}

// Sky brightness (V mag per square arc second) towards a place of date at the
// instant of `s`: twilight and moonlight.
double SkyTowards(const astro::State& at, const astro::Equatorial& p, double& targetAltDeg) {
    // Works on a copy, because each position and EquToHor call overwrites fields of the state, and
    // the caller's state must stay as it was.
    astro::State s = at;
    astro::SunPosition(s);
    astro::EquToHor(s, s.RA, s.Dec);
    const double sunAlt = s.Alt / kRadPerDeg;
    astro::MoonPosition(s);
    // The Moon's RA and Dec are saved here, because the EquToHor calls that follow reuse s.
    const double moonRa = s.RA, moonDec = s.Dec, phase = s.PhaseAngle / kRadPerDeg;
    astro::EquToHor(s, moonRa, moonDec);
    const double moonAlt = s.Alt / kRadPerDeg;
    astro::EquToHor(s, p.raDeg * kRadPerDeg, p.decDeg * kRadPerDeg);
    targetAltDeg = s.Alt / kRadPerDeg;
    // The Moon's position is converted back to degrees to match the target's place.
    const double sep = astro::SeparationDeg(p, {moonRa / kRadPerDeg, moonDec / kRadPerDeg});
    // The twilight and moonlight brightnesses are combined by AddSky rather than summed, since
    // both are magnitudes.
    return astro::AddSky(astro::TwilightSky(sunAlt), astro::MoonSky(phase, moonAlt, targetAltDeg, sep));
}

}  // namespace

// Returns 0 on success, including --help, and kBadArguments on any failure.
int StarsMain(int argc, char** argv) {
    Options o;
    o.command = "stars";
    ArgParser p;
    p.option("--ra", "HOURS", "centre's right ascension of date, hours", ArgParser::number(o.ra, 0, 24));
    p.option("--dec", "DEG", "centre's declination of date, degrees", ArgParser::number(o.dec, -90, 90));
    p.option("--radius", "DEG", "radius of the field, degrees (at most 20)", ArgParser::number(o.radius, 1e-6, 20));
    p.option("--limit", "MAG", "faintest magnitude (default and at most 10.5)", ArgParser::number(o.limit, -2, kCatalogueLimit));
    PlaceOptions(p, o);
    std::string error;
    if (!p.parse(argc, argv, error)) return Fail(o, error);
    if (o.help) {
        Help(o, p, "--ra HOURS --dec DEG --radius DEG [--limit MAG] (--lat DEG --lon DEG --zone HOURS --dst 0|1 | "
                   "--city NAME) [--date YYYY-MM-DD [--time HH:MM:SS]] [--json]");
        return 0;
    }
    // This is checked after --help, so help needs no other options.
    if (!o.ra || !o.dec || !o.radius) return Fail(o, "--ra, --dec and --radius are needed");
    astro::State s;
    double instant = 0;
    if (std::string why = ResolvePlace(o, argv[0], s, instant); !why.empty()) return Fail(o, why);
    const astro::StarCatalogue stars(StarsPath(o, argv[0]));
    if (!stars.Open()) return Fail(o, stars.error());
    // The frame at s.JD turns catalogue places into places of date.
    const astro::ApparentFrame frame(s.JD);
    // RA is converted from hours to degrees by multiplying by 15; for example, 5.5 h becomes
    // 82.5°.
    const astro::Equatorial centre{*o.ra * 15, *o.dec};
    const double limit = o.limit.value_or(kCatalogueLimit);
    struct Row {
        astro::Equatorial p;
        astro::CatalogueStar s;
    };
    std::vector<Row> rows;
    // J2000 places within a margin wider than the precession since 1800.
    stars.ForEachInCone(centre.raDeg, centre.decDeg, *o.radius + 3, limit, [&](const astro::CatalogueStar& c) {
        const astro::Equatorial d = frame.Of(c);
        if (astro::SeparationDeg(d, centre) <= *o.radius) rows.push_back({d, c});
    });
    // Sorted by ascending magnitude, brightest first; std::sort does not keep a fixed order for
    // stars of equal magnitude.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.s.mag < b.s.mag; });
    if (o.json) {
        JsonWriter w;
        w.beginObject();
        w.number("JD", s.JD);
        w.beginObject("Centre");
        w.number("RA", *o.ra);
        w.number("Dec", *o.dec);
        w.endObject();
        w.number("RadiusDeg", *o.radius);
        w.number("LimitMag", limit);
        w.number("Count", static_cast<double>(rows.size()));
        w.beginArray("Stars");
        for (const Row& r : rows) {
            w.beginObject();
            // A star with neither a name nor a designation gets an empty Name.
            w.string("Name", r.s.name.empty() && r.s.designation.empty() ? "" : astro::DisplayName(r.s));
            // When the record has no HIP number, it is looked up by the star's index.
            const std::uint32_t hip = r.s.hip ? r.s.hip : stars.HipOf(r.s.index);
            w.number("HIP", hip);
            w.number("RA", Round(r.p.raDeg / 15, 6));
            w.number("Dec", Round(r.p.decDeg, 5));
            w.number("Magnitude", Round(r.s.mag, 2));
            w.number("BV", r.s.bv ? Round(*r.s.bv, 2) : NAN);
            w.number("DistanceDeg", Round(astro::SeparationDeg(r.p, centre), 4));
            w.endObject();
        }
        w.endArray();
        w.endObject();
        std::printf("%s\n", w.text().c_str());
        return 0;
    }
    std::printf("%zu stars to magnitude %.1f within %g\u00b0 of RA %.4f h, Dec %+.4f\u00b0 (of date, JD %.5f)\n",
                rows.size(), limit, *o.radius, *o.ra, *o.dec, s.JD);
    for (const Row& r : rows) {
        const std::uint32_t hip = r.s.hip ? r.s.hip : stars.HipOf(r.s.index);
        std::string name = r.s.name.empty() && r.s.designation.empty() ? "" : astro::DisplayName(r.s);
        // Unnamed stars fall back to "HIP n"; when hip is 0 the line has no name at all.
        if (name.empty() && hip) name = "HIP " + std::to_string(hip);
        std::printf("%10.6f h %+10.5f\u00b0  mag %5.2f  %s\n", r.p.raDeg / 15, r.p.decDeg, r.s.mag, name.c_str());
    }
    return 0;
}

// Returns 0 whether or not a route is found, and kBadArguments on any failure.
int HopMain(int argc, char** argv) {
    Options o;
    o.command = "hop";
    ArgParser p;
    p.option("--target", "NAME",
             "what to find: a planet, \"M13\", \"NGC 869\", \"Caldwell 14\", a common name, a star's name, Bayer "
             "letter or HIP number",
             ArgParser::text(o.target));
    p.option("--finder-field", "DEG", "true field of the finder (default 8, the 5x24 finder)",
             ArgParser::number(o.finderField, 0.5, 20));
    p.option("--finder-limit", "MAG",
             "faintest star to hop by (default: the finder's reach under the night's sky at the instant)",
             ArgParser::number(o.finderLimit, -2, kCatalogueLimit));
    p.option("--eyepiece-field", "DEG", "true field of the low-power eyepiece (default 1.5, the Starglass's 20 mm)",
             ArgParser::number(o.eyepieceField, 0.05, 10));
    p.option("--deepsky", "FILE", "NGC/IC list (default: deepsky.txt of the program folder)", ArgParser::text(o.deepSky));
    PlaceOptions(p, o);
    std::string error;
    if (!p.parse(argc, argv, error)) return Fail(o, error);
    if (o.help) {
        Help(o, p, "--target NAME (--lat DEG --lon DEG --zone HOURS --dst 0|1 | --city NAME) "
                   "[--date YYYY-MM-DD [--time HH:MM:SS]] [--json]");
        return 0;
    }
    if (!o.target) return Fail(o, "--target is needed");
    astro::State s;
    double instant = 0;
    if (std::string why = ResolvePlace(o, argv[0], s, instant); !why.empty()) return Fail(o, why);
    const astro::StarCatalogue stars(StarsPath(o, argv[0]));
    if (!stars.Open()) return Fail(o, stars.error());
    const astro::NgcCatalogue ngc(o.deepSky ? *o.deepSky : (ProgramFolder(argv[0]) / "deepsky.txt").string());
    if (!ngc.Open()) return Fail(o, ngc.error());
    // The kind of the lookup result picks how the target's place of date and magnitude are found
    // below.
    const auto t = astro::LookupTarget(*o.target, stars, ngc);
    if (!t) return Fail(o, "no target named \"" + *o.target + "\"");
    const astro::ApparentFrame frame(s.JD);
    astro::Equatorial place;
    double mag = NAN;
    switch (t->kind) {
    case astro::LookupKind::Body: {
        // A negative body number is refused, with the message naming the Sun.
        if (t->body < 0) return Fail(o, "the Sun is no target for a finder");
        astro::State b = s;
        astro::SunPosition(b);
        // Body 0 takes the Moon's position; other bodies pass through BodyPosition.
        if (t->body == 0) astro::MoonPosition(b);
        else astro::BodyPosition(b, static_cast<std::int16_t>(t->body));
        // RA and Dec come out in radians and are stored in degrees.
        place = {b.RA / kRadPerDeg, b.Dec / kRadPerDeg};
        mag = b.Magnitude;
        break;
    }
    case astro::LookupKind::DeepSky:
        place = frame.Of(t->object);
        // A deep-sky object without a magnitude gets NaN.
        mag = t->object.mag.value_or(NAN);
        break;
    case astro::LookupKind::Star:
        place = frame.Of(t->star);
        mag = t->star.mag;
        break;
    }
    const astro::EquipmentKit kit = astro::EquipmentKit::Default();
    astro::HopOptions ho;
    // The finder field defaults to the kit finder's widest field.
    ho.finderFieldDeg = o.finderField.value_or(kit.finder.widestDeg());
    double eyepiece = 0;
    // The widest true field among the kit's eyepieces becomes the default; with no eyepieces it
    // stays 0 unless --eyepiece-field is given.
    for (int i = 0; i < static_cast<int>(kit.eyepieces.size()); ++i)
        eyepiece = std::max(eyepiece, kit.figuresFor(i).trueFieldDeg);
    ho.eyepieceFieldDeg = o.eyepieceField.value_or(eyepiece);
    double targetAlt = 0;
    // Also fills in targetAlt, which the output reports.
    const double sky = SkyTowards(s, place, targetAlt);
    ho.finderLimitMag =
        o.finderLimit.value_or(std::min(kCatalogueLimit, astro::ReachUnder(kit.finder.limitingMagnitude(), sky)));
    // The local sidereal time and the latitude are passed along with the target.
    const astro::HopRoute route = astro::PlanHop(stars, frame, place, t->name, mag, ho, {s.LST, s.ObsLat});
    if (o.json) {
        JsonWriter w;
        w.beginObject();
        w.number("JD", s.JD);
        w.beginObject("Target");
        w.string("Name", t->name);
        if (!t->title.empty()) w.string("Title", t->title);
        w.number("RA", Round(place.raDeg / 15, 6));
        w.number("Dec", Round(place.decDeg, 5));
        w.number("Altitude", Round(targetAlt, 2));
        w.endObject();
        w.number("FinderFieldDeg", ho.finderFieldDeg);
        w.number("FinderLimitMag", Round(ho.finderLimitMag, 2));
        w.number("EyepieceFieldDeg", Round(ho.eyepieceFieldDeg, 3));
        w.boolean("Found", route.found);
        // Why is written only when no route was found.
        if (!route.found) w.string("Why", route.why);
        w.beginArray("Steps");
        for (std::size_t i = 0; i < route.steps.size(); ++i) {
            const astro::HopStep& st = route.steps[i];
            w.beginObject();
            w.string("Name", st.name);
            w.number("RA", Round(st.place.raDeg / 15, 6));
            w.number("Dec", Round(st.place.decDeg, 5));
            w.number("Magnitude", Round(st.mag, 2));
            w.string("Direction", st.direction);
            w.number("DistanceDeg", Round(st.distanceDeg, 3));
            w.string("Text", astro::HopStepText(route, i));
            w.endObject();
        }
        w.endArray();
        w.endObject();
        std::printf("%s\n", w.text().c_str());
        return 0;
    }
    // A target with a title is shown as "name (title)".
    const std::string shown = t->title.empty() ? t->name : t->name + " (" + t->title + ")";
    std::printf("%s: RA %.4f h, Dec %+.3f\u00b0 of date, altitude %.1f\u00b0\n", shown.c_str(), place.raDeg / 15,
                place.decDeg, targetAlt);
    std::printf("Finder %.1f\u00b0 showing stars to mag %.1f; low-power eyepiece %.2f\u00b0\n", ho.finderFieldDeg,
                ho.finderLimitMag, ho.eyepieceFieldDeg);
    // A target with no route still exits with 0 after printing the reason.
    if (!route.found) {
        std::printf("%s\n", route.why.c_str());
        return 0;
    }
    for (std::size_t i = 0; i < route.steps.size(); ++i) std::printf("%s\n", astro::HopStepText(route, i).c_str());
    return 0;
}

}  // namespace cli
