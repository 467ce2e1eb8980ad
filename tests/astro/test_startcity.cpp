/*
 * Tests how a start city, the row of the city list to preselect, is found for a time-zone id. The
 * simple path parses a tab-separated table of zone and "place, country" entries, from text or a
 * file, and looks the table's entry up in the list. The richer path also takes zone links, a zone
 * and offset pair and a function giving offsets, and falls back to the most populous place whose
 * clock matches. Populations and zones reach the list through ApplyCityZones, which must run on a
 * parsed list first and refuses a side file that does not fit.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <fstream>
#include <string>

#include "astro/startcity.h"
#include "tests/astro/tempfolder.h"

namespace {

// Parsed once into a function-local static and shared by the tests; rows count from 0 in file
// order, so 100 Mile House is 0, Istanbul 1, Mumbai 2, Springfield 3 and Yangon 4.
const astro::CityList& smallList() {
    static const astro::CityList list = astro::ParseCityList(
        "4\n"
        "\"100 Mile House\",\"Canada\",-121.283333,51.65,-8\n"
        "\"Istanbul\",\"Türkiye\",28.94966,41.01384,3\n"
        "\"Mumbai\",\"India\",72.88261,19.07283,5.5\n"
        "\"Springfield (Illinois)\",\"United States\",-89.64371,39.80172,-6\n"
        "\"Yangon\",\"Myanmar\",96.15611,16.80528,6.5\n");
    return list;
}

// One zone, a tab and a list entry per line: the first line ends in CRLF, Paris has no row in the
// list, and the last three lines lack a tab, a zone or an entry.
const char* const kTable =
    "America/Chicago\tSpringfield (Illinois), United States\r\n"
    "Asia/Kolkata\tMumbai, India\n"
    "Asia/Rangoon\tYangon, Myanmar\n"
    "Europe/Istanbul\tIstanbul, Türkiye\n"
    "Europe/Paris\tParis, France\n"
    "no tab on this line\n"
    "\tno zone\n"
    "Europe/Berlin\t\n";

}  // namespace

// The test expects the list row of the zone's table entry, and row 0 whenever the zone is unknown
// or empty, its entry is empty or the entry names no row. The Kolkata and Yangon cases are
// resolved without any zone links being passed.
TEST(StartCity, LargestPlaceOfTheZoneElseTheFirstRow) {
    ASSERT_TRUE(smallList().ok()) << smallList().error;
    const astro::ZoneCities zones = astro::ParseZoneCities(kTable);
    EXPECT_EQ(zones.size(), 5u);  // the three malformed lines are skipped
    struct Case {
        const char* zone;
        int row;
    };
    for (const Case& c : {Case{"Europe/Istanbul", 1}, Case{"America/Chicago", 3},  // CR before the line break
                          Case{"Asia/Kolkata", 2}, Case{"Asia/Calcutta", 2},       // old id, current in the table
                          Case{"Asia/Yangon", 4},                                  // current id, old in the table
                          Case{"Europe/Paris", 0},                                 // entry not in the list
                          Case{"Europe/Berlin", 0}, Case{"Etc/UTC", 0}, Case{"", 0}})
        EXPECT_EQ(astro::StartCityIndex(smallList(), zones, c.zone), c.row) << c.zone;
}

// The file overload reads the same table from disk and gives row 0 once the file is gone, as
// ReadZoneCities then gives an empty table.
TEST(StartCity, ReadsTheTableFromAFileAndFallsBackWithoutOne) {
    const noxtest::TempFolder folder("nox_zonecities");
    ASSERT_TRUE(folder.ok());
    const std::string path = (folder.path() / "zonecities-test.txt").string();
    {
        // Binary mode keeps the CRLF of the first line as written; the closing brace closes and
        // flushes the file before it is read.
        std::ofstream out(path, std::ios::binary);
        out << kTable;
    }
    EXPECT_EQ(astro::StartCityIndex(smallList(), path, "Europe/Istanbul"), 1);
    std::remove(path.c_str());
    EXPECT_EQ(astro::StartCityIndex(smallList(), path, "Europe/Istanbul"), 0);
    EXPECT_TRUE(astro::ReadZoneCities(path).empty());
}

namespace {

// Places with their zones and populations, as cityzones.txt gives them.
astro::CityList ZonedList() {
    astro::CityList list = astro::ParseCityList(
        "12\n"
        "\"'Ali Sabieh\",\"Djibouti\",42.7125,11.15583,3\n"
        "\"Abidjan\",\"Côte d'Ivoire\",-4.01266,5.30966,0\n"
        "\"Kota Bharu\",\"Malaysia\",102.24333,6.12361,8\n"
        "\"Kuala Lumpur\",\"Malaysia\",101.68653,3.1412,8\n"
        "\"Lima\",\"Peru\",-77.02824,-12.04318,-5\n"
        "\"London\",\"Canada\",-81.23304,42.98339,-5\n"
        "\"London\",\"United Kingdom\",-0.12574,51.50853,0\n"
        "\"Montréal\",\"Canada\",-73.58781,45.50884,-5\n"
        "\"Mumbai\",\"India\",72.88261,19.07283,5.5\n"
        "\"New York City\",\"United States\",-74.00597,40.71427,-5\n"
        "\"Singapore\",\"Singapore\",103.85007,1.28967,8\n"
        "\"Tokyo\",\"Japan\",139.69171,35.6895,9\n"
        "\"Toronto\",\"Canada\",-79.4163,43.70011,-5\n");
    // The side file has one line per list row, in row order: a zone, a tab and a population. So
    // row 3, Kuala Lumpur, gets Asia/Kuala_Lumpur and 1453975, while row 2, Kota Bharu, gets the
    // same zone with 314964.
    EXPECT_TRUE(astro::ApplyCityZones(list,
                                      "Africa/Djibouti\t21000\nAfrica/Abidjan\t3677115\nAsia/Kuala_Lumpur\t314964\n"
                                      "Asia/Kuala_Lumpur\t1453975\nAmerica/Lima\t7737002\nAmerica/Toronto\t346765\n"
                                      "Europe/London\t8961989\nAmerica/Toronto\t1600000\nAsia/Kolkata\t12691836\n"
                                      "America/New_York\t8804190\nAsia/Singapore\t3547809\nAsia/Tokyo\t8336599\n"
                                      "America/Toronto\t2600000\n"));
    return list;
}

// One entry per zone; Montreal, GB, US/Eastern and the Etc zones have none and must be reached
// through links or offsets.
const char* const kZonedTable =
    "Africa/Abidjan\tAbidjan, Côte d'Ivoire\nAfrica/Djibouti\t'Ali Sabieh, Djibouti\n"
    "America/Lima\tLima, Peru\nAmerica/New_York\tNew York City, United States\n"
    "America/Toronto\tToronto, Canada\nAsia/Kolkata\tMumbai, India\nAsia/Kuala_Lumpur\tKuala Lumpur, Malaysia\n"
    "Asia/Singapore\tSingapore, Singapore\nAsia/Tokyo\tTokyo, Japan\nEurope/London\tLondon, United Kingdom\n";

}  // namespace

TEST(StartCity, EveryZoneIdAliasAndOffsetFindsALargestPlace) {
    const astro::CityList list = ZonedList();
    ASSERT_TRUE(list.ok()) << list.error;
    const astro::ZoneCities table = astro::ParseZoneCities(kZonedTable);
    const astro::ZoneLinks links = astro::ReadZoneLinks(NOX_TEST_DATA "/zoneinfo");
    ASSERT_FALSE(links.empty());
    // Offsets at present, in January and in July.
    const auto offsets = [](bool july) {
        // Returns the July or January offset in hours for the listed zones and nullopt for any
        // other.
        return [july](const std::string& zone) -> std::optional<double> {
            const std::map<std::string, std::pair<double, double>> known = {
                {"Africa/Djibouti", {3, 3}},     {"Africa/Abidjan", {0, 0}},   {"Asia/Kuala_Lumpur", {8, 8}},
                {"America/Lima", {-5, -5}},      {"America/Toronto", {-5, -4}}, {"Europe/London", {0, 1}},
                {"Asia/Kolkata", {5.5, 5.5}},    {"America/New_York", {-5, -4}}, {"Asia/Singapore", {8, 8}},
                {"Asia/Tokyo", {9, 9}}};
            const auto it = known.find(zone);
            if (it == known.end()) return std::nullopt;
            return july ? it->second.second : it->second.first;
        };
    };
    struct Case {
        const char* zone;
        double offset;
        bool july;
        const char* entry;
    };
    for (const Case& c : {
             Case{"Europe/London", 0, false, "London, United Kingdom"},
             Case{"GB", 1, true, "London, United Kingdom"},
             Case{"US/Eastern", -5, false, "New York City, United States"},
             Case{"America/Montreal", -4, true, "Toronto, Canada"},
             Case{"Asia/Calcutta", 5.5, false, "Mumbai, India"},
             Case{"Asia/Kuala_Lumpur", 8, false, "Kuala Lumpur, Malaysia"},
             Case{"Asia/Singapore", 8, false, "Singapore, Singapore"},
             // No place of its own: the largest place whose clock reads the same at present.
             Case{"Etc/UTC", 0, false, "London, United Kingdom"},
             Case{"Etc/UTC", 0, true, "Abidjan, Côte d'Ivoire"},
             Case{"UTC", 0, false, "London, United Kingdom"},
             Case{"Zulu", 0, true, "Abidjan, Côte d'Ivoire"},
             Case{"GMT", 0, false, "London, United Kingdom"},
             Case{"Etc/GMT+5", -5, false, "New York City, United States"},
             Case{"Etc/GMT+5", -5, true, "Lima, Peru"},
             Case{"Etc/GMT-9", 9, false, "Tokyo, Japan"},
             Case{"Asia/Tehran", 3.5, false, "'Ali Sabieh, Djibouti"},  // none at +3:30: the nearest offset
             Case{"", 5.5, false, "Mumbai, India"},
         }) {
        // A zone without an entry takes the largest place whose offset matches the given offset
        // now. For Etc/GMT+5 in January that is New York at 8804190 over Lima at 7737002; in July
        // New York is at -4, so Lima wins. For +3:30 nothing matches, and Djibouti at +3 is
        // nearest.
        const int row = astro::StartCityIndex(list, table, links, {c.zone, c.offset}, offsets(c.july));
        ASSERT_GE(row, 0);
        EXPECT_EQ(list.cities[std::size_t(row)].entry(), c.entry) << c.zone << (c.july ? " in July" : " in January");
    }
    // Without zone rules the places' standard offsets serve.
    const int row = astro::StartCityIndex(list, table, {}, {"Etc/GMT-8", 8}, nullptr);
    EXPECT_EQ(list.cities[std::size_t(row)].entry(), "Singapore, Singapore");
}

// An empty text, a single line for a 13-row list, a population that is not a number and an empty
// zone are each refused, and the refused calls leave row 3 as it was.
TEST(StartCity, TheSideFileMustFitTheList) {
    astro::CityList list = ZonedList();
    EXPECT_EQ(list.cities[3].ianaZone, "Asia/Kuala_Lumpur");
    EXPECT_EQ(list.cities[3].population, 1453975);
    for (const char* bad : {"", "Europe/London\t1\n", "Europe/London\tmany\n", "\t5\n"})
        EXPECT_FALSE(astro::ApplyCityZones(list, bad)) << bad;
    EXPECT_EQ(list.cities[3].ianaZone, "Asia/Kuala_Lumpur");  // unchanged
    EXPECT_EQ(astro::CityZonesPathFor("/opt/nox/citylist.txt"), "/opt/nox/cityzones.txt");
    EXPECT_EQ(astro::CityZonesPathFor("citylist.txt"), "cityzones.txt");
}
