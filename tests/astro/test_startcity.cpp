#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "astro/startcity.h"

namespace {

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

TEST(StartCity, ReadsTheTableFromAFileAndFallsBackWithoutOne) {
    const std::string path = testing::TempDir() + "zonecities-test.txt";
    {
        std::ofstream out(path, std::ios::binary);
        out << kTable;
    }
    EXPECT_EQ(astro::StartCityIndex(smallList(), path, "Europe/Istanbul"), 1);
    std::remove(path.c_str());
    EXPECT_EQ(astro::StartCityIndex(smallList(), path, "Europe/Istanbul"), 0);
    EXPECT_TRUE(astro::ReadZoneCities(path).empty());
}
