// The program's city list found by the names people type in their own
// language or the place's: the list shows one English entry per place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "astro/cityfind.h"
#include "astro/citylist.h"

namespace {

astro::CityList ProgramCities() {
    astro::CityList list = astro::ReadCityList(NOX_PROGRAM_DIR "/citylist.txt");
    EXPECT_TRUE(list.ok()) << list.error;
    EXPECT_TRUE(astro::ReadCityZones(list, NOX_PROGRAM_DIR "/cityzones.txt"));
    return list;
}

}  // namespace

TEST(DerivedCityNames, LocalAndOtherLanguagesNamesFindThePlace) {
    const astro::CityList list = ProgramCities();
    const astro::CityMatcher matcher(list);
    // Latitudes from each city's Wikipedia coordinates (centre, to 0.01°),
    // which tell the city from a smaller place that carries the name in a
    // longer one (Garching bei München 48.25°, Wiener Neustadt 47.81°) and
    // from the places of other countries with the English name (Moscow,
    // Idaho 46.73°; Vienna, Virginia 38.90°; Rome, Georgia 34.26°).
    struct Case {
        const char* typed;
        const char* entry;
        double lat;
    };
    for (const Case& c :
         {Case{"München", "Munich, Germany", 48.14}, Case{"munchen", "Munich, Germany", 48.14},
          Case{"Köln", "Köln, Germany", 50.94}, Case{"Cologne", "Köln, Germany", 50.94},
          Case{"Wien", "Vienna, Austria", 48.21}, Case{"Vienne", "Vienna, Austria", 48.21},
          Case{"Moskau", "Moscow, Russian Federation", 55.76}, Case{"Moscou", "Moscow, Russian Federation", 55.76},
          Case{"Москва", "Moscow, Russian Federation", 55.76}, Case{"Roma", "Rome, Italy", 41.89},
          Case{"Praha", "Prague, Czechia", 50.09}, Case{"Lisboa", "Lisbon, Portugal", 38.72},
          Case{"Den Haag", "The Hague, Netherlands", 52.08},
          Case{"Den Haag, Netherlands", "The Hague, Netherlands", 52.08}, Case{"Múnich", "Munich, Germany", 48.14}}) {
        std::string error;
        const int row = astro::FindCity(list, matcher, c.typed, &error);
        ASSERT_GE(row, 0) << c.typed << ": " << error;
        const astro::City& city = list.cities[std::size_t(row)];
        EXPECT_EQ(city.entry(), c.entry) << c.typed;
        EXPECT_NEAR(city.lat, c.lat, 0.01) << c.typed;
    }
}

TEST(DerivedCityNames, ANameBegunListsTheCityThatBearsItFirst) {
    const astro::CityList list = ProgramCities();
    const astro::CityMatcher matcher(list);
    struct Case {
        const char* typed;
        const char* first;
    };
    for (const Case& c : {Case{"Münch", "Munich, Germany"}, Case{"Lisbo", "Lisbon, Portugal"},
                          Case{"Garching bei", "Garching bei München, Germany"}}) {
        const std::vector<astro::CityMatch> found = matcher.Find(c.typed, 3);
        ASSERT_FALSE(found.empty()) << c.typed;
        EXPECT_EQ(list.cities[std::size_t(found[0].row)].entry(), c.first) << c.typed;
    }
}
