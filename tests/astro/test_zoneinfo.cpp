#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "astro/time.h"
#include "astro/zoneinfo.h"

namespace {

const std::string kZoneDir = NOX_TEST_DATA "/zoneinfo";

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Unix seconds of a UTC (or local) civil time.
std::int64_t Unix(int y, int mo, int d, int h = 0, int mi = 0) {
    return std::llround((astro::DateSerial(y, mo, d) + astro::TimeSerial(h, mi, 0) - 25569) * 86400);
}

}  // namespace

TEST(ZoneLinks, AliasesAndOldNamesFindTheirZone) {
    const astro::ZoneLinks links = astro::ReadZoneLinks(kZoneDir);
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
    EXPECT_TRUE(links.zones.count("Asia/Kolkata"));
    EXPECT_FALSE(links.zones.count("US/Eastern"));
    EXPECT_TRUE(astro::ReadZoneLinks(kZoneDir + "/nowhere").empty());
}

TEST(ZoneRules, OffsetsAndDaylightSavingThroughTheYear) {
    struct Case {
        const char* zone;
        std::int64_t utc;
        int offset;
        bool dst;
    };
    for (const Case& c : {
             Case{"Europe/London", Unix(2024, 1, 15, 12), 0, false},
             Case{"Europe/London", Unix(2024, 7, 15, 12), 3600, true},
             Case{"Europe/London", Unix(2024, 3, 31, 0, 59), 0, false},  // the change at 01:00 UTC
             Case{"Europe/London", Unix(2024, 3, 31, 1, 0), 3600, true},
             Case{"Europe/London", Unix(2090, 7, 15, 12), 3600, true},  // after the file's table: its rule
             Case{"Europe/London", Unix(2090, 12, 15, 12), 0, false},
             Case{"Australia/Sydney", Unix(2024, 1, 15), 39600, true},
             Case{"Australia/Sydney", Unix(2024, 7, 15), 36000, false},
             Case{"Australia/Sydney", Unix(2099, 1, 15), 39600, true},
             Case{"Asia/Tokyo", Unix(2024, 7, 15), 32400, false},
             Case{"Asia/Tokyo", Unix(2099, 7, 15), 32400, false},
             Case{"America/New_York", Unix(2024, 7, 15), -14400, true},
             Case{"America/New_York", Unix(1950, 1, 15), -18000, false},
         }) {
        const auto rules = astro::ZoneRules::Load(c.zone, kZoneDir);
        ASSERT_TRUE(rules) << c.zone;
        const astro::ZoneRules::Offset o = rules->AtUtc(c.utc);
        EXPECT_EQ(o.seconds, c.offset) << c.zone << " " << c.utc;
        EXPECT_EQ(o.dst, c.dst) << c.zone << " " << c.utc;
    }
}

TEST(ZoneRules, LocalTimesAroundTheChangesTakeTheEarlierOffsetWhereAmbiguous) {
    const auto london = astro::ZoneRules::Load("Europe/London", kZoneDir);
    ASSERT_TRUE(london);
    struct Case {
        std::int64_t local;
        int offset;
    };
    for (const Case& c : {Case{Unix(2024, 3, 31, 0, 30), 0}, Case{Unix(2024, 3, 31, 1, 30), 0},  // skipped hour
                          Case{Unix(2024, 3, 31, 2, 30), 3600}, Case{Unix(2024, 10, 27, 0, 30), 3600},
                          Case{Unix(2024, 10, 27, 1, 30), 3600},  // repeated hour: its first reading
                          Case{Unix(2024, 10, 27, 2, 30), 0}, Case{Unix(2024, 7, 15), 3600}})
        EXPECT_EQ(london->AtLocal(c.local).seconds, c.offset) << c.local;
    // Serials: 2024-07-15 00:00 in London is summer time; 2024-07-14 23:00 UTC is the same instant.
    EXPECT_TRUE(london->AtLocalSerial(astro::DateSerial(2024, 7, 15)).dst);
    EXPECT_TRUE(london->AtUtcSerial(astro::DateSerial(2024, 7, 14) + astro::TimeSerial(23, 0, 0)).dst);
}

TEST(ZoneRules, ThePosixRuleAgreesWithTheTransitionTable) {
    // The rules the files end with, checked against the files' own tables
    // (which run to 2037) every 10 hours over twelve years.
    struct Case {
        const char* zone;
        const char* rule;
    };
    for (const Case& c : {Case{"Europe/London", "GMT0BST,M3.5.0/1,M10.5.0"},
                          Case{"Australia/Sydney", "AEST-10AEDT,M10.1.0,M4.1.0/3"},
                          Case{"America/New_York", "EST5EDT,M3.2.0,M11.1.0"}}) {
        const auto rules = astro::ZoneRules::Load(c.zone, kZoneDir);
        const auto posix = astro::PosixZone::Parse(c.rule);
        ASSERT_TRUE(rules && posix) << c.zone;
        int mismatches = 0;
        for (std::int64_t t = Unix(2025, 1, 1); t < Unix(2037, 1, 1); t += 36000) {
            const auto [offset, dst] = posix->At(t);
            mismatches += offset != rules->AtUtc(t).seconds || dst != rules->AtUtc(t).dst;
        }
        EXPECT_EQ(mismatches, 0) << c.zone;
    }
    const auto india = astro::PosixZone::Parse("<+0530>-5:30");
    ASSERT_TRUE(india);
    EXPECT_EQ(india->At(Unix(2024, 7, 1)).first, 19800);
    const auto us = astro::PosixZone::Parse("EST5EDT");  // no rule: the United States' one
    ASSERT_TRUE(us);
    EXPECT_TRUE(us->At(Unix(2024, 7, 1)).second);
    for (const char* bad : {"", "E5", "EST", "EST5EDT,M13.1.0,M11.1.0", "EST5EDT,M3.2.0", "EST5EDT,M3.2.0,M11.1.0x"})
        EXPECT_FALSE(astro::PosixZone::Parse(bad)) << bad;
}

TEST(ZoneRules, RefusesWhatIsNoZoneFile) {
    const std::string london = FileText(kZoneDir + "/Europe/London");
    ASSERT_GT(london.size(), 100u);
    EXPECT_TRUE(astro::ZoneRules::Parse(london));
    EXPECT_FALSE(astro::ZoneRules::Parse(london.substr(0, london.size() / 2)));
    EXPECT_FALSE(astro::ZoneRules::Parse("TZif2 and then nothing"));
    EXPECT_FALSE(astro::ZoneRules::Parse(FileText(kZoneDir + "/tzdata.zi")));
    for (const char* id : {"../zoneinfo/Europe/London", "/etc/passwd", "Europe/Nowhere", "", "tzdata.zi"})
        EXPECT_FALSE(astro::ZoneRules::Load(id, kZoneDir)) << id;
}
