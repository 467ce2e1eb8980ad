// The city database and star catalogue as they lie in the program folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "astro/catalogue.h"
#include "astro/citylist.h"
#include "astro/startcity.h"

namespace {

constexpr double kDegPerRad = 57.2957795130824;
const std::string kCatalogue = NOX_PROGRAM_DIR "/noxdata.dat";

}  // namespace

TEST(DerivedCityList, LandmarksHaveTheirPlaceAndZoneAndNoEntryRepeats) {
    const astro::CityList list = astro::ReadCityList(NOX_PROGRAM_DIR "/citylist.txt");
    ASSERT_TRUE(list.ok()) << list.error;
    EXPECT_EQ(static_cast<int>(list.cities.size()), list.count);
    EXPECT_GT(list.count, 20000);
    std::map<std::string, astro::City> byEntry;
    for (const astro::City& c : list.cities) EXPECT_TRUE(byEntry.emplace(c.entry(), c).second) << c.entry();

    struct Case {
        const char* entry;
        double lon, lat, zone;
    };
    for (const Case& c : {
             Case{"Willemstad, Curaçao", -68.93354, 12.1084, -4},  // was stored with latitude and longitude swapped
             Case{"Istanbul, Türkiye", 28.94966, 41.01384, 3},
             Case{"Colombo, Sri Lanka", 79.84868, 6.93548, 5.5},
             Case{"Kathmandu, Nepal", 85.3206, 27.70169, 5.75},
             Case{"Honolulu, United States", -157.85833, 21.30694, -10},
             Case{"Reykjavík, Iceland", -21.89541, 64.13548, 0},
             Case{"Adelaide, Australia", 138.59863, -34.92866, 9.5},
             Case{"San Juan, Puerto Rico", -66.10572, 18.46633, -4},
             Case{"Springfield (Illinois), United States", -89.64371, 39.80172, -6},
             // Observatories keep their place and take their zone's offset.
             Case{"Mauna Kea Obs., United States", -155.470556, 19.818611, -10},
             Case{"Yerkes Obs., United States", -88.558056, 42.567222, -6},
         }) {
        ASSERT_TRUE(byEntry.count(c.entry)) << c.entry;
        const astro::City& city = byEntry[c.entry];
        EXPECT_NEAR(city.lon, c.lon, 1e-6) << c.entry;
        EXPECT_NEAR(city.lat, c.lat, 1e-6) << c.entry;
        EXPECT_DOUBLE_EQ(city.zone, c.zone) << c.entry;
    }
    ASSERT_TRUE(byEntry.count("Hong Kong, Hong Kong"));
    EXPECT_NEAR(byEntry["Hong Kong, Hong Kong"].lat, 22.28, 0.05);
    EXPECT_NEAR(byEntry["Hong Kong, Hong Kong"].lon, 114.17, 0.05);
    for (const char* gone : {"Peking, China", "Djakarta, Indonesia"}) EXPECT_EQ(byEntry.count(gone), 0u) << gone;
    EXPECT_EQ(list.cities.front().entry(), "'Ali Sabieh, Djibouti");
}

TEST(DerivedCityList, EveryZoneStartsInItsLargestPlace) {
    const astro::CityList list = astro::ReadCityList(NOX_PROGRAM_DIR "/citylist.txt");
    ASSERT_TRUE(list.ok()) << list.error;
    const astro::ZoneCities zones = astro::ReadZoneCities(NOX_PROGRAM_DIR "/zonecities.txt");
    EXPECT_GT(zones.size(), 300u);
    std::map<std::string, int> rowOf;
    for (std::size_t i = 0; i < list.cities.size(); ++i) rowOf[list.cities[i].entry()] = static_cast<int>(i);
    for (const auto& [zone, entry] : zones) EXPECT_TRUE(rowOf.count(entry)) << zone << " -> " << entry;

    struct Case {
        const char* zone;
        const char* entry;
    };
    for (const Case& c :
         {Case{"Europe/Istanbul", "Istanbul, Türkiye"}, Case{"Asia/Kolkata", "Mumbai, India"},
          Case{"Asia/Calcutta", "Mumbai, India"}, Case{"America/Curacao", "Willemstad, Curaçao"},
          Case{"Europe/Berlin", "Berlin, Germany"}, Case{"America/New_York", "New York City, United States"}}) {
        ASSERT_TRUE(rowOf.count(c.entry)) << c.entry;
        EXPECT_EQ(astro::StartCityIndex(list, zones, c.zone), rowOf[c.entry]) << c.zone;
    }
    EXPECT_EQ(astro::StartCityIndex(list, zones, "Etc/UTC"), 0);
}

TEST(DerivedCityList, EveryZoneWithAPlaceAndEveryAliasStartsInItsLargestPlace) {
    astro::CityList list = astro::ReadCityList(NOX_PROGRAM_DIR "/citylist.txt");
    ASSERT_TRUE(list.ok()) << list.error;
    ASSERT_TRUE(astro::ReadCityZones(list, NOX_PROGRAM_DIR "/cityzones.txt"));
    const astro::ZoneCities table = astro::ReadZoneCities(NOX_PROGRAM_DIR "/zonecities.txt");
    const astro::ZoneLinks links = astro::ReadZoneLinks(NOX_TEST_DATA "/zoneinfo");
    ASSERT_FALSE(links.empty());
    std::map<std::string, const astro::City*> byEntry, largestOfId;
    std::set<std::string> zonesWithPlaces;
    for (const astro::City& c : list.cities) {
        ASSERT_FALSE(c.ianaZone.empty()) << c.entry();
        byEntry[c.entry()] = &c;
        zonesWithPlaces.insert(links.Canonical(c.ianaZone));
        const astro::City*& largest = largestOfId[c.ianaZone];
        if (!largest || c.population > largest->population) largest = &c;
    }
    // Each id of the table names the largest place with that id.
    for (const auto& [id, entry] : table) {
        ASSERT_TRUE(byEntry.count(entry)) << entry;
        EXPECT_EQ(byEntry[entry]->population, largestOfId[id]->population) << id << " -> " << entry;
    }
    // Each zone of the tz database that has a place starts in a place of that zone.
    for (const std::string& zone : zonesWithPlaces) {
        const std::string entry = astro::ZoneCityEntry(list, table, links, zone);
        ASSERT_TRUE(byEntry.count(entry)) << zone << " -> \"" << entry << "\"";
        EXPECT_EQ(links.Canonical(byEntry[entry]->ianaZone), zone) << zone << " -> " << entry;
    }
    EXPECT_GT(zonesWithPlaces.size(), 300u);
    struct Case {
        const char* zone;
        const char* entry;
    };
    for (const Case& c : {Case{"Asia/Kuala_Lumpur", "Kuala Lumpur, Malaysia"}, Case{"US/Eastern", "New York City, United States"},
                          Case{"America/Montreal", "Toronto, Canada"}, Case{"Asia/Calcutta", "Mumbai, India"},
                          Case{"GB", "London, United Kingdom"}, Case{"Europe/Kiev", "Kyiv, Ukraine"},
                          Case{"Japan", "Tokyo, Japan"}, Case{"Etc/UTC", ""}})
        EXPECT_EQ(astro::ZoneCityEntry(list, table, links, c.zone), c.entry) << c.zone;
    // UTC has no place: the largest place of offset 0 (standard offsets here).
    const int row = astro::StartCityIndex(list, table, links, {"Etc/UTC", 0.0}, nullptr);
    EXPECT_EQ(list.cities[std::size_t(row)].entry(), "London, United Kingdom");
}

TEST(DerivedCatalogue, HoldsTheBrightStarsWithSaneValues) {
    ASSERT_EQ(std::filesystem::file_size(kCatalogue), 2343u * astro::kStarRecordBytes);
    std::map<std::string, astro::StarRecord> byName;
    std::set<std::string> designations;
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
        // A parallax under 1 mas gives no distance; 1 mas is 3,262 ly.
        if (r[2].isEmpty())
            ++noDistance;
        else
            EXPECT_TRUE(r[2].number > 0 && r[2].number <= 3262) << r[12].text << " " << r[2].number;
        EXPECT_TRUE(byName.emplace(r[12].text, r).second) << "two stars named " << r[12].text;
        EXPECT_TRUE(designations.insert(r[11].text).second) << "two stars designated " << r[11].text;
    }
    EXPECT_EQ(noDistance, 42);  // 4 without a parallax, 38 under 1 mas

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

TEST(DerivedCatalogue, ClassesAgreeWithColoursAndNamesNameOneStar) {
    std::map<int, astro::StarRecord> byHip;
    for (int k = 1; k <= astro::kCatalogueStars; ++k) {
        astro::StarRecord r;
        ASSERT_EQ(astro::ReadStarRecord(kCatalogue, k, r), astro::StarRead::Ok) << k;
        byHip[static_cast<int>(r[10].number)] = r;
    }
    struct Case {
        int hip;
        const char* spectral;
        const char* designation;
        const char* name;
    };
    for (const Case& c : {
             // Letter and first digit of the MK type, for composites named by their giant where the
             // text catalogue gives a companion's class or a misprint (Capella M1, Dubhe F7, Almach B8,
             // Mebsuta A3, Dabih A5), for reddened hot stars, a red variable and a giant with a hot companion.
             Case{24608, "G3", "Alpha Aur", "Capella"},
             Case{54061, "G9", "Alpha UMa", "Dubhe"},
             Case{9640, "K3", "Gamma1 And", "Almach"},
             Case{32246, "G8", "Epsilon Gem", "Mebsuta"},
             Case{100345, "G9", "Beta Cap", "Dabih"},
             Case{81377, "O9", "Zeta Oph", "Saik"},
             Case{22783, "O9", "Alpha Cam", "Alpha Cam"},
             Case{80473, "B2", "Rho Oph", "Rho Oph"},
             Case{84345, "M5", "Alpha1 Her", "Rasalgethi"},
             Case{94643, "K0", "Psi Sgr", "Al Kiladah"},
             // Without an MK type (Izar's entry is the companion's "A0"), the class of the B-V read on the
             // colours of a star as luminous as this one; an MK type the colour rules out (Xi Aqr "K0III"
             // at B-V 0.18) gives way to the text catalogue's class.
             Case{72105, "G7", "Epsilon Boo", "Izar"},
             Case{106786, "A7", "Xi Aqr", "Bunda"},
             // A name repeated by the name source stays with the star the text catalogue names so.
             Case{14135, "M1", "Alpha Cet", "Menkar"},
             Case{13954, "B6", "Lambda Cet", "Lambda Cet"},
             Case{68002, "B2", "Zeta Cen", "Zeta Cen"},
             Case{97804, "F6", "Eta Aql", "Eta Aql"},
             Case{37229, "B6", "Kappa1 Pup", "Kappa1 Pup"},
             Case{29655, "M2", "Eta Gem", "Propus"},
             Case{36046, "G9", "Iota Gem", "Iota Gem"},
             Case{28734, "G5", "1 Gem", "1 Gem"},
             // A repeated designation moves to the star's next one.
             Case{53261, "K3", "44 UMa", "44 UMa"},
             Case{47965, "M3", "CS UMa", "CS UMa"},
             // Descriptions are no names.
             Case{100044, "B1", "P Cyg", "P Cyg"},
             Case{62763, "G0", "31 Com", "31 Com"},
         }) {
        ASSERT_TRUE(byHip.count(c.hip)) << c.hip;
        const astro::StarRecord& r = byHip[c.hip];
        EXPECT_EQ(r[5].text, c.spectral) << c.hip;
        EXPECT_EQ(r[11].text, c.designation) << c.hip;
        EXPECT_EQ(r[12].text, c.name) << c.hip;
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
