// The city database and star catalogue as they lie in the program folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>

#include "astro/catalogue.h"
#include "astro/citylist.h"

namespace {

constexpr double kDegPerRad = 57.2957795130824;
const std::string kCatalogue = NOX_PROGRAM_DIR "/noxdata.dat";

}  // namespace

TEST(DerivedCityList, ReadsCleanlyWithKnownCities) {
    const astro::CityList list = astro::ReadCityList(NOX_PROGRAM_DIR "/citylist.txt");
    ASSERT_TRUE(list.ok()) << list.error;
    EXPECT_EQ(list.count, 3426);
    EXPECT_EQ(static_cast<int>(list.cities.size()), list.count);
    std::map<std::string, astro::City> byEntry;
    for (const astro::City& c : list.cities) EXPECT_TRUE(byEntry.emplace(c.entry(), c).second) << c.entry();

    struct Case {
        const char* entry;
        double lon, lat, zone;
    };
    for (const Case& c : {Case{"Tokyo, Japan", 139.733056, 35.683056, 9}, Case{"London, United Kingdom", -0.116667, 51.5, 0},
                          Case{"Sydney, Australia", 151.283056, -33.916389, 10},
                          Case{"La Habana, Cuba", -82.4, 22.9, -5},  // zone mended from +5
                          Case{"Slocum, USA", -95.772778, 32.053611, -6}}) {
        ASSERT_TRUE(byEntry.count(c.entry)) << c.entry;
        const astro::City& city = byEntry[c.entry];
        EXPECT_DOUBLE_EQ(city.lon, c.lon) << c.entry;
        EXPECT_DOUBLE_EQ(city.lat, c.lat) << c.entry;
        EXPECT_DOUBLE_EQ(city.zone, c.zone) << c.entry;
    }
    EXPECT_EQ(byEntry.count("Lusaka, Zambia"), 1u);
    EXPECT_DOUBLE_EQ(byEntry["Lusaka, Zambia"].lat, -15.332778);
    EXPECT_EQ(list.cities.front().entry(), "100 Mile House, Canada");
    EXPECT_EQ(list.cities.back().entry(), "Zwickau, Germany");
}

TEST(DerivedCatalogue, HoldsTheBrightStarsWithSaneValues) {
    ASSERT_EQ(std::filesystem::file_size(kCatalogue), 2343u * astro::kStarRecordBytes);
    std::map<std::string, astro::StarRecord> byName;
    int noDistance = 0;
    double lastMag = 99;
    for (int k = 1; k <= astro::kCatalogueStars; ++k) {
        astro::StarRecord r;
        ASSERT_EQ(astro::ReadStarRecord(kCatalogue, k, r), astro::StarRead::Ok) << k;
        for (int v : {0, 1, 3, 4, 6, 7}) ASSERT_TRUE(r[v].isNumber()) << "record " << k << " value " << v;
        EXPECT_TRUE(r[8].isEmpty());
        EXPECT_EQ(r[10].kind, astro::StarValue::Int32);
        EXPECT_FALSE(r[12].text.empty());
        EXPECT_GE(r[3].number, -1.5);
        EXPECT_LE(r[3].number, 5.32);
        EXPECT_LE(r[3].number, lastMag + 1e-9) << "records run from faint to bright";
        lastMag = r[3].number;
        if (r[2].isEmpty()) ++noDistance;
        else EXPECT_GT(r[2].number, 0);
        byName[r[12].text] = r;
    }
    EXPECT_EQ(noDistance, 4);

    struct Case {
        const char* name;
        int hip;
        double raDeg, decDeg, ly, mag, bv;
        const char* designation;
        const char* constellation;
    };
    // Positions at epoch 1991.25 (Hipparcos), distances from the parallax.
    for (const Case& c : {Case{"Sirius", 32349, 101.28854, -16.71314, 8.6, -1.44, 0.009, "Alpha CMa", "Canis Major"},
                          Case{"Vega", 91262, 279.23410, 38.78299, 25.3, 0.03, -0.001, "Alpha Lyr", "Lyra"},
                          Case{"Polaris", 11767, 37.94614, 89.26414, 431, 1.97, 0.636, "Alpha UMi", "Ursa Minor"}}) {
        ASSERT_TRUE(byName.count(c.name)) << c.name;
        const astro::StarRecord& r = byName[c.name];
        EXPECT_EQ(r[10].number, c.hip) << c.name;
        EXPECT_NEAR(r[0].number * kDegPerRad * std::cos(r[1].number), c.raDeg * std::cos(c.decDeg / kDegPerRad), 1e-4)
            << c.name;
        EXPECT_NEAR(r[1].number * kDegPerRad, c.decDeg, 1e-4) << c.name;
        EXPECT_NEAR(r[2].number, c.ly, 0.051 * c.ly) << c.name;
        EXPECT_DOUBLE_EQ(r[3].number, c.mag) << c.name;
        EXPECT_DOUBLE_EQ(r[4].number, c.bv) << c.name;
        EXPECT_EQ(r[11].text, c.designation);
        EXPECT_EQ(r[9].text, c.constellation);
    }
}

TEST(DerivedCatalogue, IndexesEveryStar) {
    auto st = std::make_unique<astro::State>();
    const astro::StarIndexCounts n = astro::LoadStarIndex(*st, kCatalogue);
    EXPECT_EQ(n.records, astro::kCatalogueStars);
    EXPECT_EQ(n.indexed, astro::kCatalogueStars);
    EXPECT_EQ(n.skipped, 0);
    // Sirius, the brightest and last record, keeps its cell.
    EXPECT_EQ(st->StarGrid[101][90 - 17], astro::kCatalogueStars);
}
