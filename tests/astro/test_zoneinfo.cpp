/*
 * Tests the time-zone layer against zone data. ReadZoneLinks reads a directory into alias-to-zone
 * links with a set of canonical zones. ZoneRules::Load builds one zone's rules and
 * ZoneRules::Fixed builds offset-only rules without a file. ClockAt maps a UT serial to an offset,
 * DST flag and abbreviation; InstantOfLocal maps a local wall reading back to UT and classifies it
 * as unique, repeated or skipped. LocalTimeNote phrases a skipped reading for the user. Each case
 * loads its own rules, so cases share nothing but the links directory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astro/time.h"
#include "astro/zoneinfo.h"

namespace {

// NOX_TEST_DATA must be a string literal defined by the build, since it is joined to "/zoneinfo"
// by adjacent-literal concatenation.
const std::string kZoneDir = NOX_TEST_DATA "/zoneinfo";

}  // namespace

// Canonical maps an alias or retired name to its zone and returns a canonical name unchanged; an
// id the links do not know ("Mars/Olympus_Mons") also comes back as it is rather than failing.
TEST(ZoneLinks, AliasesAndOldNamesFindTheirZone) {
    const astro::ZoneLinks links = astro::ReadZoneLinks(kZoneDir);
    // Guards against a data directory that was not found, which would otherwise surface as a
    // string of alias mismatches.
    ASSERT_FALSE(links.empty());
    struct Case {
        const char* id;
        const char* zone;
    };
    for (const Case& c : {Case{"UTC", "Etc/UTC"}, Case{"Etc/UTC", "Etc/UTC"}, Case{"Zulu", "Etc/UTC"},
                          Case{"Etc/Universal", "Etc/UTC"}, Case{"GMT", "Etc/GMT"}, Case{"Etc/GMT+5", "Etc/GMT+5"},
                          Case{"US/Eastern", "America/New_York"}, Case{"America/Montreal", "America/Toronto"},
                          Case{"Asia/Calcutta", "Asia/Kolkata"}, Case{"Europe/Kiev", "Europe/Kyiv"},
                          Case{"GB", "Europe/London"}, Case{"Europe/London", "Europe/London"},
                          Case{"Mars/Olympus_Mons", "Mars/Olympus_Mons"}})
        EXPECT_EQ(links.Canonical(c.id), c.zone) << c.id;
    // zones holds only canonical names: the target of a link is in it, the link name itself is
    // not.
    EXPECT_TRUE(links.zones.count("Asia/Kolkata"));
    EXPECT_FALSE(links.zones.count("US/Eastern"));
    // A directory that does not exist yields empty links, not an error.
    EXPECT_TRUE(astro::ReadZoneLinks(kZoneDir + "/nowhere").empty());
}

// Reference: the zones' statutory rules. EU: last Sunday of March and of
// October at 01:00 UT. United States: second Sunday of March 02:00 local, first
// Sunday of November 02:00 local. New Zealand: first Sunday of April 03:00
// NZDT, last Sunday of September 02:00 NZST. New South Wales: first Sunday of
// April 03:00 AEDT, first Sunday of October 02:00 AEST. Lord Howe Island: half
// an hour, first Sunday of April 02:00 and first Sunday of October 02:00.
TEST(ZoneRules, ClockOnBothSidesOfEachChange) {
    struct Case {
        const char* zone;
        double ut;  // UT serial
        // Seconds east of UT: 3600 for BST, -18000 for EST, 37800 for Lord Howe's ten and a half
        // hours.
        int offset;
        bool dst;
        const char* abbreviation;
    };
    // Builds a UT serial in days, the time of day as a fraction: 00:59 adds 59/1440 of a day.
    const auto ut = [](int y, int mo, int d, int h, int mi) { return astro::DateSerial(y, mo, d) + astro::TimeSerial(h, mi, 0); };
    for (const Case& c : {
             // Each change is probed one minute before and exactly at the switch, so the switch
             // instant itself must already carry the new offset. New York: 06:59 UT minus 5 h is
             // 01:59 EST, and 07:00 UT is the 02:00 jump to 03:00 EDT. Lord Howe: 15:29 UT plus
             // 10:30 is 01:59, and 15:30 UT is 02:00, read as 02:30 at +11.
             Case{"Europe/London", ut(2024, 10, 27, 0, 59), 3600, true, "BST"},
             Case{"Europe/London", ut(2024, 10, 27, 1, 0), 0, false, "GMT"},
             Case{"Europe/London", ut(2024, 3, 31, 0, 59), 0, false, "GMT"},
             Case{"Europe/London", ut(2024, 3, 31, 1, 0), 3600, true, "BST"},
             Case{"America/New_York", ut(2024, 3, 10, 6, 59), -18000, false, "EST"},  // 01:59 EST
             Case{"America/New_York", ut(2024, 3, 10, 7, 0), -14400, true, "EDT"},    // 03:00 EDT
             Case{"Pacific/Auckland", ut(2024, 4, 6, 13, 59), 46800, true, "NZDT"},   // 02:59 NZDT
             Case{"Pacific/Auckland", ut(2024, 4, 6, 14, 0), 43200, false, "NZST"},   // 02:00 NZST
             Case{"Australia/Sydney", ut(2024, 10, 5, 15, 59), 36000, false, "AEST"},  // 01:59 AEST
             Case{"Australia/Sydney", ut(2024, 10, 5, 16, 0), 39600, true, "AEDT"},    // 03:00 AEDT
             Case{"Australia/Lord_Howe", ut(2024, 10, 5, 15, 29), 37800, false, "+1030"},  // 01:59
             Case{"Australia/Lord_Howe", ut(2024, 10, 5, 15, 30), 39600, true, "+11"},     // 02:30
             Case{"Asia/Tokyo", ut(2024, 7, 15, 0, 0), 32400, false, "JST"},
             // Past the zone files' tables (2037): the rule in force repeats.
             Case{"Europe/London", ut(2090, 7, 15, 12, 0), 3600, true, "BST"},
             Case{"Europe/London", ut(2090, 10, 29, 0, 59), 3600, true, "BST"},  // last Sunday: the 29th
             Case{"Europe/London", ut(2090, 10, 29, 1, 0), 0, false, "GMT"},
             Case{"Australia/Sydney", ut(2099, 1, 15, 0, 0), 39600, true, "AEDT"},
             Case{"America/New_York", ut(1950, 1, 15, 0, 0), -18000, false, "EST"},
         }) {
        // An ASSERT inside the loop ends the whole test at the first zone that fails to load.
        const auto rules = astro::ZoneRules::Load(c.zone);
        ASSERT_TRUE(rules) << c.zone;
        const astro::LocalClock clock = astro::ClockAt(*rules, c.ut);
        EXPECT_EQ(clock.offsetSeconds, c.offset) << c.zone << " " << c.ut;
        EXPECT_EQ(clock.dst, c.dst) << c.zone << " " << c.ut;
        EXPECT_EQ(clock.abbreviation, c.abbreviation) << c.zone << " " << c.ut;
    }
}

TEST(ZoneRules, RepeatedReadingsAreTheFirstAndSkippedOnesMoveForwardByTheGap) {
    struct Case {
        const char* zone;
        // A naive wall-clock reading, encoded with the same DateSerial plus TimeSerial as UT
        // serials.
        int y, mo, d, h, mi;      // local reading
        // utDay is a day of the same month and year: Auckland 02:30 NZDT on 7 April is 13:30 UT on
        // the 6th.
        int utH, utMi, utDay;     // the instant taken, UT (day of the month)
        astro::LocalInstant::Kind kind;
        // The size of the clock jump at the reading; 0 for a unique reading, 1800 for Lord Howe's
        // half hour.
        int gap;  // seconds
    };
    using K = astro::LocalInstant::Kind;
    // Worked cases: London 01:30 on 27 Oct occurs twice and the first, BST, gives 00:30 UT. London
    // 01:30 on 31 Mar never occurs and moves forward an hour to 02:30 BST, 01:30 UT. Lord Howe
    // 02:15 on 6 Oct falls in the 02:00 to 02:30 gap and moves 1800 s to 02:45 at +11, 15:45 UT on
    // the 5th.
    for (const Case& c : {
             Case{"Europe/London", 2024, 10, 27, 1, 30, 0, 30, 27, K::Repeated, 3600},  // 01:30 BST
             Case{"Europe/London", 2024, 10, 27, 2, 30, 2, 30, 27, K::Unique, 0},
             Case{"Europe/London", 2024, 3, 31, 1, 30, 1, 30, 31, K::Skipped, 3600},  // 02:30 BST
             Case{"Europe/London", 2024, 3, 31, 0, 30, 0, 30, 31, K::Unique, 0},
             Case{"America/New_York", 2024, 3, 10, 2, 30, 7, 30, 10, K::Skipped, 3600},  // 03:30 EDT
             Case{"America/New_York", 2024, 11, 3, 1, 30, 5, 30, 3, K::Repeated, 3600},  // 01:30 EDT
             Case{"Pacific/Auckland", 2024, 4, 7, 2, 30, 13, 30, 6, K::Repeated, 3600},  // 02:30 NZDT
             Case{"Australia/Sydney", 2024, 10, 6, 2, 30, 16, 30, 5, K::Skipped, 3600},  // 03:30 AEDT
             Case{"Australia/Lord_Howe", 2024, 10, 6, 2, 15, 15, 45, 5, K::Skipped, 1800},  // 02:45 +11
             Case{"Australia/Lord_Howe", 2024, 4, 7, 1, 45, 14, 45, 6, K::Repeated, 1800},  // 01:45 +11
         }) {
        const auto rules = astro::ZoneRules::Load(c.zone);
        ASSERT_TRUE(rules) << c.zone;
        const double local = astro::DateSerial(c.y, c.mo, c.d) + astro::TimeSerial(c.h, c.mi, 0);
        const astro::LocalInstant at = astro::InstantOfLocal(*rules, local);
        const double want = astro::DateSerial(c.y, c.mo, c.utDay) + astro::TimeSerial(c.utH, c.utMi, 0);
        // Half a second, expressed in days.
        EXPECT_NEAR(at.utSerial, want, 0.5 / 86400) << c.zone << " " << c.h << ":" << c.mi;
        EXPECT_EQ(at.kind, c.kind) << c.zone;
        EXPECT_EQ(at.gapSeconds, c.gap) << c.zone;
    }
    const auto london = astro::ZoneRules::Load("Europe/London");
    const double read = astro::DateSerial(2024, 3, 31) + astro::TimeSerial(1, 30, 0);
    const astro::LocalInstant skipped = astro::InstantOfLocal(*london, read);
    // The caller supplies both the reading and the reading moved by the gap (read + 1/24, one hour
    // later) with the abbreviation; the note reports the gap in minutes and the moved time.
    EXPECT_EQ(astro::LocalTimeNote(skipped, read, read + 1.0 / 24, "BST"),
              "2024-03-31 01:30 does not exist (the clocks skip 60 min); taken as 02:30 BST");
}

TEST(ZoneRules, FixedOffsetsAndUnknownZones) {
    // Fixed takes hours east: 5.5 h is 19800 s, and the name shows minutes only when they are not
    // zero ("UTC+5:30" against "UTC-4").
    const astro::ZoneRules india = astro::ZoneRules::Fixed(5.5);
    const astro::LocalClock c = astro::ClockAt(india, astro::DateSerial(2024, 7, 1));
    EXPECT_EQ(c.offsetSeconds, 19800);
    EXPECT_EQ(c.abbreviation, "UTC+5:30");
    // The second argument of Fixed sets the dst flag that ClockAt reports.
    EXPECT_EQ(astro::ClockAt(astro::ZoneRules::Fixed(-4, true), 0).abbreviation, "UTC-4");
    EXPECT_TRUE(astro::ClockAt(astro::ZoneRules::Fixed(-4, true), 0).dst);
    // With a single offset, local to UT is a plain subtraction: 100.5 - 5.5/24 days.
    EXPECT_NEAR(astro::InstantOfLocal(india, 100.5).utSerial, 100.5 - 5.5 / 24, 1e-12);
    // Load refuses ids carrying a relative or absolute path, an unknown zone, the empty id and
    // "tzdata.zi", which names a data file rather than a zone.
    for (const char* id : {"../zoneinfo/Europe/London", "/etc/passwd", "Europe/Nowhere", "", "tzdata.zi"})
        EXPECT_FALSE(astro::ZoneRules::Load(id)) << id;
    // Links name their zone.
    ASSERT_TRUE(astro::ZoneRules::Load("US/Eastern"));
    // A link loads its target's rules: US/Eastern in July reads EDT, as America/New_York does.
    EXPECT_EQ(astro::ClockAt(*astro::ZoneRules::Load("US/Eastern"), astro::DateSerial(2024, 7, 1)).abbreviation, "EDT");
}
