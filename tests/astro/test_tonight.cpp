// The night planner: the Sun's events against an independent almanac, the
// polar cases, a night's targets checked by hand, and the CSV and iCalendar
// texts read back by strict parsers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "astro/angles.h"
#include "astro/crossing.h"
#include "astro/nametables.h"
#include "astro/observer.h"
#include "astro/planets.h"
#include "astro/sun.h"
#include "astro/time.h"
#include "astro/tonight.h"
#include "astro/tonightsteps.h"
#include "astro/tonightexport.h"

using namespace astro;

namespace {

State Place(double lat, double lon, double zone, double dst) {
    State s;
    SetObserver(s, lon, lat, zone, dst);
    FillNameTables(s);
    return s;
}

// Minutes after the night's date 00:00 of an "HH:MM" text; times before noon
// belong to the next morning.
double Minutes(const std::string& hhmm) {
    const int m = std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(3, 2));
    return m < 12 * 60 ? m + 1440 : m;
}

double MinutesOf(const Night& n, double serial) { return (serial - n.date) * 1440; }

const Target* Find(const Night& n, const std::string& name) {
    for (const Target& t : n.targets)
        if (t.name == name) return &t;
    return nullptr;
}

std::vector<std::uint8_t> Catalogue() {
    std::ifstream in(std::string(NOX_PROGRAM_DIR) + "/noxdata.dat", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(Crossing, FindsEveryCrossingOfASineWithItsDirection) {
    const TimeFunction f = [](double t) { return std::sin(t); };
    const auto c = FindCrossings(f, 0.5, 0, 4 * kPi, 0.1, 1e-9);
    ASSERT_EQ(c.size(), 4u);
    const double want[] = {kPi / 6, 5 * kPi / 6, 2 * kPi + kPi / 6, 2 * kPi + 5 * kPi / 6};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(c[i].t, want[i], 1e-8);
        EXPECT_EQ(c[i].rising, i % 2 == 0);
    }
    std::vector<double> samples;
    for (int i = 0; i <= 10; ++i) samples.push_back(-(i - 6.3) * (i - 6.3));
    const Extreme e = FindExtreme(
        samples, 0, 1, 0, 10, [](double t) { return -(t - 6.3) * (t - 6.3); }, true, 1e-6);
    EXPECT_NEAR(e.t, 6.3, 1e-5);
}

// Almanac times from the NOAA solar calculator's equations (Meeus's
// low-precision Sun, refraction and semi-diameter 50'), worked out apart from
// the program's series: sunset, civil, nautical and astronomical dusk, then
// astronomical, nautical and civil dawn and sunrise of the next morning.
TEST(Tonight, TwilightsAgreeWithTheAlmanac) {
    struct Case {
        const char* place;
        double lat, lon, zone, dst;
        int y, m, d;
        const char* times[8];
    };
    const Case cases[] = {
        {"Rome",
         41.89193,
         12.51133,
         1,
         1,
         2024,
         6,
         21,
         {"20:49", "21:23", "22:07", "23:01", "03:23", "04:16", "05:01", "05:35"}},
        {"Helsinki",
         60.16952,
         24.93545,
         2,
         0,
         2024,
         3,
         15,
         {"18:23", "19:05", "19:55", "20:48", "04:09", "05:02", "05:51", "06:33"}},
        {"Tromso",
         69.6496,
         18.957,
         1,
         0,
         2024,
         2,
         10,
         {"15:17", "16:29", "17:42", "18:51", "05:04", "06:13", "07:25", "08:37"}},
        {"Sydney",
         -33.86785,
         151.20732,
         10,
         0,
         2024,
         6,
         21,
         {"16:54", "17:22", "17:53", "18:23", "05:31", "06:01", "06:33", "07:00"}},
        {"Cape Town",
         -33.92584,
         18.42322,
         2,
         0,
         2024,
         12,
         21,
         {"19:57", "20:26", "21:02", "21:42", "03:48", "04:27", "05:03", "05:33"}},
    };
    PlanOptions light;
    light.targets = false;
    for (const Case& c : cases) {
        const Night n = PlanNight(Place(c.lat, c.lon, c.zone, c.dst), DateSerial(c.y, c.m, c.d), light);
        const double got[] = {n.SunSet,           n.CivilDusk,    n.NauticalDusk, n.AstronomicalDusk,
                              n.AstronomicalDawn, n.NauticalDawn, n.CivilDawn,    n.SunRise};
        for (int i = 0; i < 8; ++i)
            EXPECT_NEAR(MinutesOf(n, got[i]), Minutes(c.times[i]), 2) << c.place << " event " << i;
        EXPECT_EQ(n.sky, NightSky::Dark) << c.place;
    }
}

TEST(Tonight, RomeAtMidsummerWithinThreeMinutesOfTheAlmanac) {
    const Night n = PlanNight(Place(41.89193, 12.51133, 1, 1), DateSerial(2024, 6, 21));
    EXPECT_EQ(ClockText(n.AstronomicalDusk), "23:01");
    EXPECT_EQ(ClockText(n.AstronomicalDawn), "03:23");
    EXPECT_EQ(NightClockText(n, n.AstronomicalDawn), "Sat 03:23");  // the next morning carries its weekday
    EXPECT_EQ(NightClockText(n, n.AstronomicalDusk), "23:01");
    EXPECT_NEAR(NightHours(n, n.AstronomicalDawn), 27 + 23 / 60.0, 0.05);
}

TEST(Tonight, PolarCasesAreNamed) {
    PlanOptions light;
    light.targets = false;
    struct Case {
        double lat;
        int m, d;
        NightSky sky;
    };
    // Tromso in June: midnight sun; at 60.2 N (Helsinki) in June: the Sun
    // sets but no astronomical darkness; Tromso at the winter solstice: the
    // Sun does not rise, yet the night is dark.
    for (auto [lat, m, d, sky] :
         {Case{69.6496, 6, 21, NightSky::MidnightSun}, Case{69.6496, 6, 1, NightSky::MidnightSun},
          Case{60.16952, 6, 21, NightSky::NoDarkness}, Case{69.6496, 12, 21, NightSky::PolarNight}}) {
        const Night n = PlanNight(Place(lat, 19, 1, 0), DateSerial(2024, m, d), light);
        EXPECT_EQ(n.sky, sky) << lat << " " << m << "-" << d;
        EXPECT_EQ(std::isnan(n.AstronomicalDusk), sky != NightSky::PolarNight);
        EXPECT_EQ(std::isnan(n.AstronomicalDawn), sky != NightSky::PolarNight);
        if (sky == NightSky::MidnightSun) {
            EXPECT_TRUE(std::isnan(n.SunSet));
            EXPECT_GT(n.darkestSunAltitude, 0);
            EXPECT_NE(DarknessText(n).find("Midnight sun"), std::string::npos);
        }
        if (sky == NightSky::NoDarkness) {
            EXPECT_FALSE(std::isnan(n.CivilDusk));
            EXPECT_TRUE(std::isnan(n.NauticalDusk));
            // Lowest Sun at local midnight: -(90 - 60.17 - 23.44) = -6.4 degrees.
            EXPECT_NEAR(n.darkestSunAltitude, -6.4, 0.3);
            EXPECT_NE(DarknessText(n).find("No astronomical darkness"), std::string::npos);
        }
        if (sky == NightSky::PolarNight) {
            EXPECT_TRUE(std::isnan(n.SunSet));
            EXPECT_LT(n.darkestSunAltitude, -18);
            EXPECT_FALSE(n.darkHours.empty() && n.moonFraction < 0.5);
        }
    }
}

TEST(Tonight, TromsoInJuneOffersNothingToLookAt) {
    const auto cat = Catalogue();
    const auto stars = BrightStars(cat, kBrightLimit);
    PlanOptions o;
    o.stars = stars;
    const Night n = PlanNight(Place(69.6496, 18.957, 1, 1), DateSerial(2024, 6, 21), o);
    EXPECT_EQ(n.sky, NightSky::MidnightSun);
    for (const Target& t : n.targets) EXPECT_TRUE(t.tooNearSun) << t.name;
    EXPECT_EQ(n.darkHoursTotal, 0);
}

// Rome, 21 June 2024, checked by hand: Full Moon on 22 June 01:08 UT, low in
// the south (declination -27 degrees: 90 - 41.9 - 27 - 1 of parallax = 20
// degrees at its transit near 01:10); Saturn (RA 23h17m, Dec -6 degrees) rises
// after midnight and, a bright planet, is best at the end of its window at
// civil dawn (05:01): hour angle -21 degrees at 05:00, so 38 degrees high in
// the south-east (26 degrees at astronomical dawn, 03:23); Mercury and Venus were in superior conjunction on 14 and
// 4 June; Jupiter, a month after its conjunction, is only 11 degrees high at
// civil dawn; Vega culminates 3 degrees from the zenith near 01:45; nothing
// south of declination -48 degrees rises.
TEST(Tonight, RomeTargetsCheckedByHand) {
    const auto cat = Catalogue();
    const auto stars = BrightStars(cat, kBrightLimit);
    ASSERT_GE(stars.size(), 20u);
    EXPECT_EQ(stars.front().name, "Sirius");
    PlanOptions o;
    o.stars = stars;
    o.order = TargetOrder::Night;
    const Night n = PlanNight(Place(41.89193, 12.51133, 1, 1), DateSerial(2024, 6, 21), o);
    EXPECT_EQ(n.moonPhase, "Full Moon");
    EXPECT_GT(n.moonFraction, 0.98);

    const Target* moon = Find(n, "Moon");
    ASSERT_NE(moon, nullptr);
    EXPECT_NEAR(MinutesOf(n, moon->best), 25 * 60 + 10, 20);
    EXPECT_NEAR(moon->altitude, 20, 1.5);
    EXPECT_EQ(moon->direction, "S");
    EXPECT_NE(moon->note.find("Full Moon"), std::string::npos);

    const Target* saturn = Find(n, "Saturn");
    ASSERT_NE(saturn, nullptr);
    EXPECT_EQ(saturn->direction, "SE");
    EXPECT_NEAR(saturn->altitude, 38.3, 1.5);
    EXPECT_NEAR(MinutesOf(n, saturn->best), MinutesOf(n, n.CivilDawn), 6);
    EXPECT_NE(saturn->note.find("rings open"), std::string::npos);
    EXPECT_GE(moon->best, n.AstronomicalDusk);  // the Moon's transit in the dark
    EXPECT_LE(moon->best, n.AstronomicalDawn);
    for (const Target* t : {moon, saturn}) {
        EXPECT_LE(t->from, t->best);
        EXPECT_GE(t->to, t->best);
    }

    for (const char* name : {"Mercury", "Venus"}) {
        const Target* t = Find(n, name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_TRUE(t->tooNearSun);
        EXPECT_EQ(t->note, "too near the Sun");
    }
    EXPECT_EQ(Find(n, "Jupiter"), nullptr);

    const Target* vega = Find(n, "Vega");
    ASSERT_NE(vega, nullptr);
    EXPECT_NEAR(vega->altitude, 87, 1);
    EXPECT_NEAR(MinutesOf(n, vega->best), 25 * 60 + 45, 15);
    EXPECT_NE(Find(n, "M13"), nullptr);
    for (const Target& t : n.targets) {
        EXPECT_GT(t.dec * kDegPerRad, -48.1 + 15) << t.name;  // 15 degrees up at least
        if (!t.tooNearSun) {
            EXPECT_GE(t.altitude, kTargetMinAltitude) << t.name;
        }
    }
    // Ranked: scores fall down the list, the bodies too near the Sun last.
    for (std::size_t i = 1; i < n.targets.size(); ++i)
        if (!n.targets[i].tooNearSun) {
            EXPECT_GE(n.targets[i - 1].score, n.targets[i].score);
        }
    std::size_t starCount = 0;
    for (const Target& t : n.targets) starCount += t.kind == TargetKind::Star;
    EXPECT_LE(starCount, 10u);
}

// A faint galaxy is offered on a moonless night and not beside a bright Moon:
// M81 (6.8 mag, 27' x 14') from Rome in late April 2024, New Moon 8 April and
// Full Moon 23 April.
TEST(Tonight, MoonlightHidesFaintGalaxies) {
    const State rome = Place(41.89193, 12.51133, 1, 1);
    const Night dark = PlanNight(rome, DateSerial(2024, 4, 8));
    const Night bright = PlanNight(rome, DateSerial(2024, 4, 23));
    EXPECT_NE(Find(dark, "M81"), nullptr);
    EXPECT_EQ(Find(bright, "M81"), nullptr);
    EXPECT_NE(Find(bright, "Moon"), nullptr);
    EXPECT_GT(dark.darkHoursTotal, 6);
    EXPECT_LT(bright.darkHoursTotal, 1);
}

TEST(Tonight, ReachFormulas) {
    EXPECT_NEAR(LimitingMagnitude(70), 11.93, 0.01);
    EXPECT_DOUBLE_EQ(ReachUnder(11.9, kDarkSky), 11.9);
    EXPECT_DOUBLE_EQ(ReachUnder(11.9, kDarkSky - 4), 9.9);
    EXPECT_NEAR(TwilightSky(-6), 11.4, 1e-9);
    EXPECT_DOUBLE_EQ(TwilightSky(-30), kDarkSky);
    EXPECT_TRUE(std::isinf(MoonSky(0, -5, 45, 60)));
    EXPECT_LT(MoonSky(0, 60, 60, 10), MoonSky(0, 60, 60, 90));   // brighter near the Moon
    EXPECT_LT(MoonSky(0, 60, 60, 60), MoonSky(90, 60, 60, 60));  // a Full Moon brightens more than a quarter
    EXPECT_NEAR(SurfaceBrightness(5.9, 17, 17), 20.68, 0.01);    // M13
    for (auto [az, point] :
         {std::pair{0.0, "N"}, {22.4, "N"}, {22.6, "NE"}, {135.0, "SE"}, {225.0, "SW"}, {337.6, "N"}, {-45.0, "NW"}})
        EXPECT_EQ(CompassPoint(az), point) << az;
    // Saturn's rings edge-on to the Earth on 23 March 2025, open 27 degrees
    // to the north in October 2017.
    for (auto [serial, tilt] : {std::pair{DateSerial(2025, 3, 23), 0.0}, {DateSerial(2017, 10, 16), 27.0}}) {
        State s;
        CalcJD(s, serial);
        SunPosition(s);
        BodyPosition(s, 5);
        EXPECT_NEAR(SaturnRingTilt(s.GeoLon, s.GeoLat, s.T), tilt, 0.5);
    }
}

TEST(Tonight, MoonQuartersOfOneMonth) {
    // March 2024 (UT): Last Quarter 3rd 15:23, New 10th 09:00, First Quarter
    // 17th 04:11, Full 25th 07:00.
    const State greenwich = Place(51.48, 0, 0, 0);
    const auto p = MoonPhasesBetween(greenwich, DateSerial(2024, 3, 1), DateSerial(2024, 3, 31));
    ASSERT_EQ(p.size(), 4u);
    const double want[] = {
        DateSerial(2024, 3, 3) + TimeSerial(15, 23, 0), DateSerial(2024, 3, 10) + TimeSerial(9, 0, 0),
        DateSerial(2024, 3, 17) + TimeSerial(4, 11, 0), DateSerial(2024, 3, 25) + TimeSerial(7, 0, 0)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p[i].quarter, (i + 3) % 4);
        EXPECT_NEAR(p[i].time, want[i], 10.0 / 1440) << QuarterName(p[i].quarter);
    }
}

namespace {

// RFC 4180: records end in CRLF; a field is quoted when it holds a comma, a
// quote or a line end, and a quote inside is doubled.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            EXPECT_TRUE(rows.back().back().empty()) << "quote inside an unquoted field";
            for (++i;; ++i) {
                if (i >= text.size()) {
                    ADD_FAILURE() << "unterminated quoted field";
                    return rows;
                }
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        rows.back().back() += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                rows.back().back() += text[i];
            }
            continue;
        }
        if (c == ',') {
            rows.back().emplace_back();
        } else if (c == '\r') {
            EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "CR without LF";
            ++i;
            if (i + 1 < text.size()) rows.emplace_back(1);
        } else {
            EXPECT_NE(c, '\n') << "bare LF";
            rows.back().back() += c;
        }
        ++i;
    }
    return rows;
}

// RFC 5545 content lines: CRLF line ends, at most 75 octets a line, folded
// lines begin with one space; NAME[;PARAM]:VALUE; components nest.
struct IcsEvent {
    std::map<std::string, std::string> props;
};
std::vector<IcsEvent> ParseIcs(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            ADD_FAILURE() << "last line without CRLF";
            break;
        }
        const std::string raw = text.substr(at, end - at);
        EXPECT_LE(raw.size(), 75u) << raw;
        EXPECT_EQ(raw.find('\n'), std::string::npos);
        if (!raw.empty() && raw[0] == ' ') {
            EXPECT_FALSE(lines.empty());
            if (!lines.empty()) lines.back() += raw.substr(1);
        } else {
            lines.push_back(raw);
        }
        at = end + 2;
    }
    std::vector<std::string> stack;
    std::vector<IcsEvent> events;
    std::set<std::string> calendarProps;
    for (const std::string& l : lines) {
        const std::size_t colon = l.find(':');
        EXPECT_NE(colon, std::string::npos) << l;
        if (colon == std::string::npos) continue;
        const std::string name = l.substr(0, l.find_first_of(";:")), value = l.substr(colon + 1);
        EXPECT_FALSE(name.empty());
        for (char ch : name) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(ch)) || ch == '-') << l;
        if (name == "BEGIN") {
            stack.push_back(value);
            if (value == "VEVENT") events.emplace_back();
            continue;
        }
        if (name == "END") {
            EXPECT_FALSE(stack.empty());
            if (!stack.empty()) {
                EXPECT_EQ(stack.back(), value);
                stack.pop_back();
            }
            continue;
        }
        EXPECT_FALSE(stack.empty()) << "property outside a component: " << l;
        if (!stack.empty() && stack.back() == "VEVENT") {
            EXPECT_EQ(events.back().props.count(name), 0u) << "repeated " << name;
            events.back().props[name] = value;
        } else if (stack.size() == 1) {
            calendarProps.insert(name);
        }
    }
    EXPECT_TRUE(stack.empty());
    EXPECT_TRUE(calendarProps.count("VERSION") && calendarProps.count("PRODID"));
    EXPECT_EQ(lines.front(), "BEGIN:VCALENDAR");
    return events;
}

bool UtcStamp(const std::string& v) {
    if (v.size() != 16 || v[8] != 'T' || v[15] != 'Z') return false;
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14})
        if (!std::isdigit(static_cast<unsigned char>(v[i]))) return false;
    return true;
}

// Unescaped commas or semicolons in a TEXT value.
bool TextEscaped(const std::string& v) {
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '\\') {
            if (i + 1 >= v.size() || std::string("\\;,nN").find(v[i + 1]) == std::string::npos) return false;
            ++i;
        } else if (v[i] == ',' || v[i] == ';') {
            return false;
        }
    }
    return true;
}

}  // namespace

TEST(TonightExport, CsvReadsBackAsTheTable) {
    const auto cat = Catalogue();
    const auto stars = BrightStars(cat, kBrightLimit);
    PlanOptions o;
    o.stars = stars;
    const Night n = PlanNight(Place(41.89193, 12.51133, 1, 1), DateSerial(2024, 6, 21), o);
    const PlanPlace place{"Rome, Italy", 41.89193, 12.51133, 2, 70};
    const auto rows = ParseCsv(TonightCsv(std::span(&n, 1), place));
    ASSERT_EQ(rows.size(), n.targets.size() + 1);
    const auto& head = rows[0];
    for (const auto& r : rows) EXPECT_EQ(r.size(), head.size());
    auto col = [&head](const char* name) {
        return std::size_t(std::find(head.begin(), head.end(), name) - head.begin());
    };
    for (std::size_t i = 0; i < n.targets.size(); ++i) {
        const auto& r = rows[i + 1];
        const Target& t = n.targets[i];
        EXPECT_EQ(r[col("Name")], t.title);
        EXPECT_EQ(r[col("Place")], "Rome, Italy");
        EXPECT_EQ(r[col("Zone")], "+02:00");
        EXPECT_EQ(r[col("Note")], t.note);
        if (t.tooNearSun) continue;
        EXPECT_EQ(r[col("Best")].substr(11), ClockText(t.best) + ":00+02:00");
        EXPECT_NEAR(std::stod(r[col("Altitude")]), t.altitude, 0.051);
        EXPECT_EQ(r[col("Altitude")].find(','), std::string::npos);
    }
}

TEST(TonightExport, ICalendarPassesAStrictParserWithStableIds) {
    const State rome = Place(41.89193, 12.51133, 1, 1);
    const Night n = PlanNight(rome, DateSerial(2024, 6, 21));
    PlanOptions light;
    light.targets = false;
    std::vector<Night> twilight;
    for (int d = 0; d < 30; ++d) twilight.push_back(PlanNight(rome, DateSerial(2024, 6, 21) + d, light));
    const auto phases = MoonPhasesBetween(rome, DateSerial(2024, 6, 21), DateSerial(2024, 6, 21) + 30);
    const PlanPlace place{"Rome, Italy", 41.89193, 12.51133, 2, 70};
    const std::string a = TonightICalendar(std::span(&n, 1), twilight, phases, place, DateSerial(2024, 6, 1));
    const auto events = ParseIcs(a);

    std::set<std::string> uids;
    int darkness = 0, quarters = 0, targets = 0;
    for (const IcsEvent& e : events) {
        for (const char* p : {"UID", "DTSTAMP", "DTSTART", "SUMMARY"}) ASSERT_TRUE(e.props.count(p)) << p;
        EXPECT_TRUE(uids.insert(e.props.at("UID")).second) << "duplicate UID " << e.props.at("UID");
        EXPECT_TRUE(UtcStamp(e.props.at("DTSTART"))) << e.props.at("DTSTART");
        if (e.props.count("DTEND")) {
            EXPECT_TRUE(UtcStamp(e.props.at("DTEND")));
            EXPECT_LT(e.props.at("DTSTART"), e.props.at("DTEND"));
        }
        EXPECT_TRUE(TextEscaped(e.props.at("SUMMARY")));
        if (e.props.count("DESCRIPTION")) {
            EXPECT_TRUE(TextEscaped(e.props.at("DESCRIPTION")));
        }
        const std::string& s = e.props.at("SUMMARY");
        darkness += s == "Astronomical darkness";
        quarters += s == "Full Moon" || s == "New Moon" || s == "First Quarter" || s == "Last Quarter";
        targets += e.props.at("UID").starts_with("tonight-");
    }
    EXPECT_EQ(darkness, 30);
    EXPECT_GE(quarters, 4);
    EXPECT_EQ(targets, kCalendarTargets);  // the five best of the night, not its 18 targets
    // Astronomical dusk 23:01 CEST is 21:01 UTC.
    EXPECT_NE(a.find("DTSTART:20240621T210100Z"), std::string::npos);
    // Made again later: the same UIDs, so a calendar updates its events.
    const std::string b = TonightICalendar(std::span(&n, 1), twilight, phases, place, DateSerial(2024, 6, 2));
    std::set<std::string> again;
    for (const IcsEvent& e : ParseIcs(b)) again.insert(e.props.at("UID"));
    EXPECT_EQ(uids, again);
    EXPECT_NE(a, b);
}

TEST(TonightExport, FoldingKeepsCharactersWhole) {
    // 73 octets, then three signs of two octets: the first fits in 75.
    const std::string line = "DESCRIPTION:" + std::string(61, 'x') + "\u00B0\u00B0\u00B0";
    const std::string folded = IcsFold(line);
    EXPECT_EQ(folded.substr(0, 75), "DESCRIPTION:" + std::string(61, 'x') + "\u00B0");
    EXPECT_EQ(folded.substr(75), "\r\n \u00B0\u00B0");
    EXPECT_EQ(IcsEscape("a,b;c\\d\ne"), "a\\,b\\;c\\\\d\\ne");
}

TEST(Tonight, TheNightInProgressOrTheComingOne) {
    const State rome = Place(41.89193, 12.51133, 1, 1), tromso = Place(69.6496, 18.957, 1, 1);
    const double d21 = DateSerial(2024, 6, 21), d22 = DateSerial(2024, 6, 22);
    struct Case {
        const State* place;
        double instant, night;
    };
    for (auto [place, instant, night] : {Case{&rome, d22 + TimeSerial(2, 0, 0), d21},   // still dark
                                         Case{&rome, d22 + TimeSerial(6, 0, 0), d22},   // after sunrise 05:35
                                         Case{&rome, d22 + TimeSerial(13, 0, 0), d22},  // the afternoon
                                         Case{&rome, d21 + TimeSerial(23, 59, 0), d21},
                                         Case{&tromso, d22 + TimeSerial(2, 0, 0), d22}})  // midnight sun
        EXPECT_EQ(ComingNight(*place, instant), night) << FromSerial(instant).hour;
}

// The planner's steps alone, on made-up samples whose answers follow by hand.
namespace {

// A sample every step from 0 with the Sun at `sunAlt` and the Moon below the
// horizon (or up, `moonAlt` above 0, at RA `moonRaDeg` on the equator and
// `lit` of its disc lit).
plan::Sample MadeSample(std::size_t i, double sunAlt, double moonAlt = -20, double moonRaDeg = 0, double lit = 0) {
    plan::Sample m;
    m.t = double(i) * plan::kStep;
    m.sunAlt = sunAlt;
    m.moonTopoAlt = moonAlt;
    m.moonHorizonMargin = moonAlt;
    m.body[0].ra = moonRaDeg / kDegPerRad;
    m.body[0].phaseAngle = std::acos(1 - 2 * lit);  // lit = (1 - cos) / 2
    return m;
}

plan::Candidate MadeCandidate(TargetKind kind, int body = -1) {
    plan::Candidate c;
    c.t.kind = kind;
    c.t.body = body;
    return c;
}

}  // namespace

// The margin is the tightest of the conditions, each just inside and just
// outside its threshold: 15 degrees of altitude, the Sun at -6 for bright
// targets, -12 for fainter ones and -18 for deep-sky objects, and 30 degrees
// from a Moon more than a quarter lit. Point targets well within reach (the
// reach of 70 mm is 11.9), so the altitude or the Sun decides.
TEST(TonightSteps, WorthMarginIsTheTightestCondition) {
    const double limit = LimitingMagnitude(70);
    struct Case {
        TargetKind kind;
        double mag, alt, sunAlt;
        double moonAlt, moonSep, lit;
        double want;
    };
    const Case cases[] = {
        {TargetKind::Star, 1.0, 30, -20, -20, 0, 0, 14},   // the Sun: -6 - (-20)
        {TargetKind::Star, 1.0, 14, -20, -20, 0, 0, -1},   // below 15 degrees
        {TargetKind::Star, 1.0, 16, -20, -20, 0, 0, 1},    // above
        {TargetKind::Star, 1.0, 30, -5, -20, 0, 0, -1},    // civil twilight not yet
        {TargetKind::Star, 1.0, 30, -7, -20, 0, 0, 1},     // a bright star from civil dusk
        {TargetKind::Star, 2.0, 30, -11, -20, 0, 0, -1},   // a fainter star waits for -12
        {TargetKind::Star, 2.0, 30, -13, -20, 0, 0, 1},
        {TargetKind::DeepSky, 4.0, 40, -17, -20, 0, 0, -1},  // deep sky waits for -18
        {TargetKind::DeepSky, 4.0, 40, -19, -20, 0, 0, 1},
        {TargetKind::DeepSky, 4.0, 40, -20, 30, 29, 1.0, -1},  // 29 degrees from a Full Moon
        {TargetKind::DeepSky, 4.0, 40, -20, 30, 31, 1.0, 1},   // 31 degrees
        {TargetKind::DeepSky, 4.0, 40, -20, 30, 29, 0.2, 2},   // a thin Moon is no reason to keep away
        {TargetKind::Moon, -10, 30, -5, 30, 0, 1.0, -1},       // the Moon too waits for civil dusk
        {TargetKind::Moon, -10, 30, -7, 30, 0, 1.0, 1},
    };
    for (const Case& k : cases) {
        const plan::Sample m = MadeSample(0, k.sunAlt, k.moonAlt, k.moonSep, k.lit);
        const plan::Seen v{0, 0, k.alt, 180, k.mag};
        EXPECT_NEAR(plan::WorthMargin(MadeCandidate(k.kind), m, v, limit), k.want, 1e-9)
            << int(k.kind) << " mag " << k.mag << " alt " << k.alt << " sun " << k.sunAlt << " sep " << k.moonSep;
    }
    // Out of reach: magnitude 11.5 is within a magnitude of the limit 11.93.
    EXPECT_LT(plan::WorthMargin(MadeCandidate(TargetKind::Star), MadeSample(0, -20), {0, 0, 60, 180, 11.5}, limit), 0);
    EXPECT_GT(plan::WorthMargin(MadeCandidate(TargetKind::Star), MadeSample(0, -20), {0, 0, 60, 180, 10.5}, limit), 0);
    // An extended object as bright in total is lost when spread too thin:
    // magnitude 8 over an ellipse of 60' x 60' is 8 + 2.5 log10(pi/4 x 3600 x
    // 3600) = 25.5 mag/arcsec^2, more than 2.5 below a dark sky of 21.5; over
    // 6' x 6' it is 20.5.
    plan::Candidate wide = MadeCandidate(TargetKind::DeepSky);
    wide.aArcmin = wide.bArcmin = 60;
    EXPECT_LT(plan::WorthMargin(wide, MadeSample(0, -20), {0, 0, 60, 180, 8}, limit), 0);
    wide.aArcmin = wide.bArcmin = 6;
    EXPECT_GT(plan::WorthMargin(wide, MadeSample(0, -20), {0, 0, 60, 180, 8}, limit), 0);
}

// The best sample is the highest in astronomical darkness when the target
// is worth it then, else the highest of all; the window's ends lie where the
// margin crosses zero and the best time at the parabola's vertex.
TEST(TonightSteps, BestTimeAndWindow) {
    std::vector<plan::Sample> samples;
    const double sun[] = {-10, -20, -20, -10};
    for (std::size_t i = 0; i < 4; ++i) samples.push_back(MadeSample(i, sun[i]));
    const std::vector<double> alts = {50, 20, 30, 60};
    const plan::Best dark = plan::BestSample(std::vector<double>{1, 1, 1, 1}, alts, samples, true);
    EXPECT_EQ(dark.index, 2u);
    EXPECT_TRUE(dark.inDark);
    EXPECT_EQ(plan::BestSample(std::vector<double>{1, 1, 1, 1}, alts, samples, false).index, 3u);
    const plan::Best twilight = plan::BestSample(std::vector<double>{1, -1, -1, 1}, alts, samples, true);
    EXPECT_EQ(twilight.index, 3u);
    EXPECT_FALSE(twilight.inDark);
    EXPECT_EQ(plan::BestSample(std::vector<double>{-1, -1, -1, -1}, alts, samples, true).index, 4u);

    // Margins -2, 2, 4, 2, -2: the window from step 0.5 to step 3.5. The
    // altitudes 20, 24, 22 around the best sample lie on y = 24 + x - 3x^2,
    // highest at x = 1/6 with 24 + 1/12.
    samples.clear();
    for (std::size_t i = 0; i < 5; ++i) samples.push_back(MadeSample(i, -20));
    Target t;
    plan::PlaceWindow(t, std::vector<double>{-2, 2, 4, 2, -2}, std::vector<double>{10, 20, 24, 22, 10}, samples,
                      {2, true});
    EXPECT_NEAR(t.from / plan::kStep, 0.5, 1e-9);
    EXPECT_NEAR(t.to / plan::kStep, 3.5, 1e-9);
    EXPECT_NEAR(t.best / plan::kStep, 2 + 1.0 / 6, 1e-9);
    EXPECT_NEAR(t.altitude, 24 + 1.0 / 12, 1e-9);
    // A window open at the night's ends runs to its first and last sample.
    plan::PlaceWindow(t, std::vector<double>{1, 2, 4, 2, 1}, std::vector<double>{10, 20, 24, 22, 10}, samples,
                      {2, true});
    EXPECT_NEAR(t.from, 0, 1e-12);
    EXPECT_NEAR(t.to / plan::kStep, 4, 1e-9);
}

// Dark hours: the Sun below -18 degrees and the Moon down; the ends at the
// interpolated zero of the condition that changes, moved to an exact crossing
// within a step of them.
TEST(TonightSteps, DarkHoursEndWhereTheSunOrTheMoonCrosses) {
    const double sun[] = {-10, -16, -20, -22, -22, -22, -20, -16, -10, -5};
    const double moon[] = {-5, -5, -5, -5, -5, 5, 5, 5, 5, 5};
    std::vector<plan::Sample> samples;
    for (std::size_t i = 0; i < 10; ++i) samples.push_back(MadeSample(i, sun[i], moon[i]));
    // Sun -16 to -20: its margin -2 to 2, zero half way, step 1.5. Moonrise
    // between steps 4 and 5: margin min(4, 5) = 4 to min(4, -5) = -5, zero at
    // 4 + 4/9.
    auto runs = plan::DarkHours(samples, {}, {});
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(runs[0].from / plan::kStep, 1.5, 1e-9);
    EXPECT_NEAR(runs[0].to / plan::kStep, 4 + 4.0 / 9, 1e-9);
    const Crossing sunCross[] = {{1.4 * plan::kStep, false}, {7.7 * plan::kStep, true}};
    const Crossing moonCross[] = {{4.6 * plan::kStep, true}};
    runs = plan::DarkHours(samples, sunCross, moonCross);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(runs[0].from / plan::kStep, 1.4, 1e-9);
    EXPECT_NEAR(runs[0].to / plan::kStep, 4.6, 1e-9);
    // A crossing more than a step away is another event.
    const Crossing farCross[] = {{6.0 * plan::kStep, true}};
    runs = plan::DarkHours(samples, {}, farCross);
    EXPECT_NEAR(runs[0].to / plan::kStep, 4 + 4.0 / 9, 1e-9);
}

// The score at 30 degrees (sin = 0.5) in a moonless dark sky, by hand: 100 x
// 0.5 x brightness x darkness x moon x kind.
TEST(TonightSteps, ScoreWeights) {
    const double limit = LimitingMagnitude(70);  // 2.7 + 5 log10(70) = 11.925
    struct Case {
        TargetKind kind;
        int body;
        double mag, sunAlt, moonAlt, lit, want;
    };
    const Case cases[] = {
        {TargetKind::Moon, 0, -12, -20, 30, 1, 50},        // the Moon counts fully whatever its brightness
        {TargetKind::Moon, 0, -12, -15, 30, 1, 45},        // nautical twilight 0.9
        {TargetKind::Moon, 0, -12, -8, 30, 1, 37.5},       // civil twilight 0.75
        {TargetKind::Planet, 5, 0.5, -20, -20, 0, 50},     // Saturn
        {TargetKind::Planet, 6, 5.7, -20, -20, 0, 30},     // Uranus 0.6; 6.2 mag of headroom
        {TargetKind::DeepSky, -1, 3, -20, -20, 0, 40},     // deep sky 0.8
        {TargetKind::DeepSky, -1, 3, -20, 10, 1, 20},      // ... halved by a Full Moon up
        {TargetKind::DeepSky, -1, 3, -20, 10, 0.5, 30},    // ... by a quarter for a half Moon
        {TargetKind::Star, -1, 1, -20, -20, 0, 20},        // stars 0.4
        {TargetKind::Star, -1, 9, -20, -20, 0, 11.7},      // headroom 2.925 of 5
        {TargetKind::Star, -1, 11.5, -20, -20, 0, 4},      // headroom 0.425, kept at 0.2
    };
    for (const Case& k : cases) {
        Target t;
        t.kind = k.kind;
        t.body = k.body;
        t.altitude = 30;
        // The Moon 90 degrees away: its light leaves more than 5 magnitudes of
        // headroom to a magnitude 3 object.
        const plan::Sample m = MadeSample(0, k.sunAlt, k.moonAlt, 90, k.lit);
        EXPECT_NEAR(plan::Score(t, m, {0, 0, 30, 180, k.mag}, limit), k.want, 0.01)
            << int(k.kind) << " " << k.body << " mag " << k.mag << " sun " << k.sunAlt;
    }
}

// Ranking: by score, the stars only the highest few, the bodies too near the
// Sun last whatever their score.
TEST(TonightSteps, RankKeepsTheHighestStarsAndPutsTheSunsNeighboursLast) {
    auto target = [](const char* name, double score, double alt) {
        Target t;
        t.name = name;
        t.score = score;
        t.altitude = alt;
        return t;
    };
    const std::vector<Target> ranked =
        plan::Rank({target("M13", 30, 60), target("Saturn", 45, 30)},
                   {target("Low", 99, 10), target("High", 10, 80), target("Mid", 35, 50)}, {target("Venus", 0, 0)}, 2);
    std::vector<std::string> names;
    for (const Target& t : ranked) names.push_back(t.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Saturn", "Mid", "M13", "High", "Venus"}));
}

// The showpieces of both skies, each only where it rises: Sirius in New York
// in January (not among the ten highest bright stars that night), Omega
// Centauri (Dec -47) and the Jewel Box (Dec -60) in Sydney but never in London
// (51.5 N: nothing south of -38.5 rises), the Double Cluster (Dec +57) in
// London but never in Sydney (33.9 S: nothing north of +56.1 rises).
TEST(Tonight, ShowpiecesOfBothSkiesWhereTheyRise) {
    const auto cat = Catalogue();
    const auto stars = BrightStars(cat, kBrightLimit);
    PlanOptions o;
    o.stars = stars;
    struct Case {
        const char* where;
        double lat, lon, zone, dst;
        int y, m, d;
        std::vector<std::string> present, absent;
        long minStars;  // every bright star worth looking at, not the ten highest
    };
    const Case cases[] = {
        {"New York", 40.7128, -74.006, -5, 0, 2024, 1, 12, {"Sirius", "Capella", "C14"}, {"NGC 5139"}, 11},
        {"Sydney", -33.8688, 151.2093, 10, 0, 2024, 7, 15, {"NGC 5139", "NGC 4755", "NGC 3372"}, {"C14", "Mizar"}, 0},
        {"London", 51.5074, -0.1278, 0, 1, 2024, 10, 20, {"C14", "Almach"}, {"NGC 5139", "NGC 4755"}, 0},
    };
    for (const Case& c : cases) {
        const Night n = PlanNight(Place(c.lat, c.lon, c.zone, c.dst), DateSerial(c.y, c.m, c.d), o);
        for (const std::string& name : c.present) EXPECT_NE(Find(n, name), nullptr) << c.where << ": " << name;
        for (const std::string& name : c.absent) EXPECT_EQ(Find(n, name), nullptr) << c.where << ": " << name;
        EXPECT_GE(std::count_if(n.targets.begin(), n.targets.end(),
                                [](const Target& t) { return t.kind == TargetKind::Star; }),
                  c.minStars)
            << c.where;
    }
}

// Sirius at its place of date on 12 January 2024, 24.03 years after J2000:
// annual precession in RA m + n sin(a) tan(d) = 3.075 s + 1.336 s * 0.981 *
// (-0.300) = 2.681 s, in Dec n cos(a) = 20.04" * (-0.196) = -3.92" (Meeus,
// chapter 21), so +64.4 s = +0.268 degrees and -94" = -0.026 degrees;
// nutation and aberration add less than 0.01 degrees.
TEST(Tonight, StarsAtTheirPlacesOfDate) {
    const auto cat = Catalogue();
    const auto stars = BrightStars(cat, kBrightLimit);
    ASSERT_EQ(stars.front().name, "Sirius");
    PlanOptions o;
    o.stars = stars;
    const Night n = PlanNight(Place(40.7128, -74.006, -5, 0), DateSerial(2024, 1, 12), o);
    const Target* sirius = Find(n, "Sirius");
    ASSERT_NE(sirius, nullptr);
    EXPECT_NEAR((sirius->ra - stars.front().ra) * kDegPerRad, 0.268, 0.012);
    EXPECT_NEAR((sirius->dec - stars.front().dec) * kDegPerRad, -0.026, 0.012);
}

// Munich, 14 September 2024, as a new user plans it: the evening first. The
// Moon (age 11, up from 18:08) and Saturn (a week after opposition) are
// worth looking at from the evening, Jupiter and Mars only after midnight.
TEST(TonightOrder, TheEveningFirstAndTheWholeNightByScore) {
    const auto cat = Catalogue();
    const auto stars = BrightStars(cat, kBrightLimit);
    PlanOptions o;
    o.stars = stars;
    const State munich = Place(48.13743, 11.57549, 1, 1);
    const Night n = PlanNight(munich, DateSerial(2024, 9, 14), o);
    ASSERT_GT(n.targets.size(), 20u);
    EXPECT_EQ(n.targets[0].name, "Moon");
    EXPECT_EQ(n.targets[1].name, "Saturn");
    // Then the night's best scorer M34, worth it from 21:15, within the first
    // two hours; the bright stars from 19:59 score lower.
    EXPECT_EQ(n.targets[2].name, "M34");
    // Counted from the first window's opening (civil dusk, 19:59, for the
    // bright stars): the groups of two hours, then of an hour, never go back.
    EXPECT_NEAR(n.now, n.CivilDusk, 6.0 / 1440);
    auto group = [&](const Target& t) {
        if (t.tooNearSun) return 1000;
        if (t.to <= n.now) return 999;
        const double h = (std::max(t.from, n.now) - n.now) * 24;
        return h < 2 ? 0 : int(h);
    };
    for (std::size_t i = 1; i < n.targets.size(); ++i)
        EXPECT_LE(group(n.targets[i - 1]), group(n.targets[i])) << n.targets[i].name;
    // Jupiter (from 00:45) leads its hour, before the faint objects rising then.
    const auto jupiter = std::find_if(n.targets.begin(), n.targets.end(), [](auto& t) { return t.name == "Jupiter"; });
    ASSERT_NE(jupiter, n.targets.end());
    EXPECT_NE(jupiter, n.targets.begin());
    EXPECT_LT(group(*std::prev(jupiter)), group(*jupiter));

    // At 02:00 the Moon (set at 02:42, below 15 degrees from 00:03) is over:
    // it follows every open window; Saturn, Jupiter and Mars lead.
    Night later = n;
    OrderTargets(later, TargetOrder::Evening, DateSerial(2024, 9, 15) + 2.0 / 24);
    EXPECT_EQ(later.targets[0].name, "Saturn");
    EXPECT_EQ(later.targets[1].name, "Jupiter");
    EXPECT_EQ(later.targets[2].name, "Mars");
    for (const Target& t : later.targets)
        EXPECT_EQ(t.now, t.from <= later.now && later.now < t.to && !t.tooNearSun) << t.name;
    EXPECT_FALSE(Find(later, "Moon")->now);
    EXPECT_TRUE(Find(later, "Saturn")->now);
    EXPECT_FALSE(Find(later, "M2")->now);  // from 02:37
    EXPECT_TRUE(Find(later, "M2") > Find(later, "Mars"));

    // The night order is the score's.
    OrderTargets(later, TargetOrder::Night, NAN);
    for (std::size_t i = 1; i < later.targets.size(); ++i)
        if (!later.targets[i].tooNearSun) {
            EXPECT_GE(later.targets[i - 1].score, later.targets[i].score);
        }

    // A bright planet's best time is its highest point after civil dusk, not
    // only in astronomical darkness: Jupiter (RA 5h13m, Dec +22.3) still
    // climbs at civil dawn (06:20, local sidereal time 4.7 h): 63.3 degrees
    // at 06:15 by hand, not its 52 degrees at astronomical dawn (05:04).
    const Target* jup = Find(n, "Jupiter");
    EXPECT_NEAR(MinutesOf(n, jup->best), MinutesOf(n, n.CivilDawn), 6);
    EXPECT_NEAR(jup->altitude, 63.3, 0.8);
    EXPECT_EQ(jup->eyepiece, "10 mm");
    EXPECT_EQ(Find(n, "Saturn")->eyepiece, "10 mm");
    EXPECT_EQ(Find(n, "M31")->eyepiece, "20 mm");
}

// The kit's eyepiece for a target: the highest power up to twice the
// aperture for points and planets; for an extended object the highest power
// whose true field is at least twice its size. Starglass: 700 mm, 70 mm; the
// 20 mm and 10 mm eyepieces of 52.5 degrees give 35x (90') and 70x (45').
TEST(TonightOrder, SuggestedEyepieceFromTheKit) {
    EquipmentKit plain = EquipmentKit::Default();
    EquipmentKit barlow = plain;
    barlow.barlows = {{"Barlow 2x", 2}};
    EquipmentKit fine = plain;
    fine.eyepieces.push_back({"5 mm", 5, 52.5});     // 140x: the useful maximum itself
    fine.eyepieces.push_back({"4.9 mm", 4.9, 52.5});  // 143x: beyond it
    auto target = [](TargetKind kind, bool extended, double sizeArcmin) {
        Target t;
        t.kind = kind;
        t.extended = extended;
        t.sizeArcsec = sizeArcmin * 60;
        return t;
    };
    struct Case {
        const EquipmentKit* kit;
        Target t;
        const char* want;
    };
    const Case cases[] = {
        {&plain, target(TargetKind::Planet, false, 0.3), "10 mm"},
        {&barlow, target(TargetKind::Planet, false, 0.3), "10 mm + Barlow 2x"},  // 140x
        {&fine, target(TargetKind::Moon, false, 31), "5 mm"},
        {&plain, target(TargetKind::DeepSky, false, 0.6), "10 mm"},  // a double star
        {&plain, target(TargetKind::DeepSky, true, 17), "10 mm"},    // M13 in 45'
        {&plain, target(TargetKind::DeepSky, true, 22.4), "10 mm"},
        {&plain, target(TargetKind::DeepSky, true, 22.6), "20 mm"},  // no longer framed by 45'
        {&plain, target(TargetKind::DeepSky, true, 190), "20 mm"},   // M31: the widest field
        {&barlow, target(TargetKind::DeepSky, true, 17), "10 mm"},   // not 22.5' with the Barlow
        {&barlow, target(TargetKind::DeepSky, true, 1), "10 mm + Barlow 2x"},  // M57
    };
    for (const Case& c : cases) EXPECT_EQ(SuggestEyepiece(*c.kit, c.t), c.want) << c.t.sizeArcsec / 60;
}
