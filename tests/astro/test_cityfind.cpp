/*
 * Tests name folding and the search for cities and deep-sky objects by name. SmallList parses a
 * city database whose count of 11 admits 12 records. ApplyCityZones then gives each row, in order,
 * an IANA zone and a population, and equal matches are expected largest first. CityMatcher::Find
 * returns ranked rows up to a limit, and Entries turns them into "City, Country" strings for
 * comparison. FindCity picks one best row for a command line, or explains why it cannot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "astro/cityfind.h"
#include "astro/nametables.h"

namespace {

astro::CityList SmallList() {
    astro::CityList list = astro::ParseCityList(
        "11\n"
        "\"East London\",\"South Africa\",27.9,-33.0,2\n"
        "\"Fort Myers\",\"United States\",-81.8,26.6,-5\n"
        "\"Londerzeel\",\"Belgium\",4.3,51.0,1\n"
        "\"London\",\"Canada\",-81.2,43.0,-5\n"
        "\"London\",\"United Kingdom\",-0.1,51.5,0\n"
        "\"Mt. Vernon\",\"United States\",-73.8,40.9,-5\n"
        "\"Saint Petersburg\",\"Russian Federation\",30.3,59.9,3\n"
        "\"Springfield (Illinois)\",\"United States\",-89.6,39.8,-6\n"
        "\"Springfield (Ohio)\",\"United States\",-83.8,39.9,-5\n"
        "\"St. Petersburg\",\"United States\",-82.7,27.8,-5\n"
        "\"Zürich (Kreis 10) / Höngg\",\"Switzerland\",8.5,47.4,1\n"
        "\"Zürich\",\"Switzerland\",8.5,47.4,1\n");
    // Lines match cities by position. The two Springfields get the same population, so they tie.
    EXPECT_TRUE(astro::ApplyCityZones(list,
                                      "Africa/Johannesburg\t267007\nAmerica/New_York\t87000\nEurope/Brussels\t18000\n"
                                      "America/Toronto\t346765\nEurope/London\t8961989\nAmerica/New_York\t68000\n"
                                      "Europe/Moscow\t5351935\nAmerica/Chicago\t116250\nAmerica/New_York\t116250\n"
                                      "America/New_York\t258308\nEurope/Zurich\t23000\nEurope/Zurich\t341730\n"));
    return list;
}

// The matches are row numbers into list.cities.
std::vector<std::string> Entries(const astro::CityList& list, const std::vector<astro::CityMatch>& found) {
    std::vector<std::string> out;
    for (const astro::CityMatch& m : found) out.push_back(list.cities[std::size_t(m.row)].entry());
    return out;
}

}  // namespace

TEST(CityFind, FoldingIgnoresCaseAccentsAndPunctuation) {
    struct Case {
        const char* text;
        const char* folded;
    };
    // Folding lowercases, drops accents, writes some letters as two, turns punctuation into single
    // spaces and trims. Text with no letters therefore folds to an empty string.
    for (const Case& c : {Case{"Zürich", "zurich"}, Case{"'s-Hertogenbosch", "s hertogenbosch"},
                          Case{"  São  Paulo, Brazil ", "sao paulo brazil"}, Case{"Straße", "strasse"},
                          Case{"Łódź", "lodz"}, Case{"Ærøskøbing", "aeroskobing"}, Case{"İstanbul", "istanbul"},
                          Case{"Hà Nội", "ha noi"}, Case{"Ağrı", "agri"}, Case{"Şəki", "seki"},
                          Case{"Zu\xCC\x88rich", "zurich"},  // a combining diaeresis
                          Case{"ST. LOUIS", "st louis"}, Case{"Ma\xE2\x80\x99lula", "ma lula"},
                          Case{"МОСКВА", "москва"}, Case{"?!", ""}})
        EXPECT_EQ(astro::FoldName(c.text), c.folded) << c.text;
}

TEST(CityFind, RanksWholeNamesThenStartsThenWordsThenAnywhereLargestFirst) {
    const astro::CityList list = SmallList();
    const astro::CityMatcher matcher(list);
    struct Case {
        const char* typed;
        std::vector<std::string> want;
    };
    // For "st", St. Petersburg matches at the start of its name. The United States towns follow,
    // by size, because a word of their country starts with it, and East London matches only inside
    // a word. Saint Petersburg is absent because the last typed word is not read as an
    // abbreviation.
    for (const Case& c : {
             // Both Londons start with the typed text and rank by size. Londerzeel also starts
             // with it but is smaller, and East London matches only at a later word, so it comes
             // last.
             Case{"Lond", {"London, United Kingdom", "London, Canada", "Londerzeel, Belgium", "East London, South Africa"}},
             Case{"LONDON", {"London, United Kingdom", "London, Canada", "East London, South Africa"}},
             Case{"london, canada", {"London, Canada"}},
             Case{"zurich", {"Zürich, Switzerland", "Zürich (Kreis 10) / Höngg, Switzerland"}},
             // Abbreviations both ways; a word still being typed is taken as it is.
             Case{"st. petersburg", {"Saint Petersburg, Russian Federation", "St. Petersburg, United States"}},
             Case{"saint petersburg", {"Saint Petersburg, Russian Federation", "St. Petersburg, United States"}},
             Case{"st petersburg", {"Saint Petersburg, Russian Federation", "St. Petersburg, United States"}},
             Case{"st",
                  {"St. Petersburg, United States", "Springfield (Illinois), United States",  // then "States"
                   "Springfield (Ohio), United States", "Fort Myers, United States", "Mt. Vernon, United States",
                   "East London, South Africa"}},
             Case{"mount vernon", {"Mt. Vernon, United States"}},
             Case{"Ft. Myers", {"Fort Myers, United States"}},
             Case{"springfield", {"Springfield (Illinois), United States", "Springfield (Ohio), United States"}},
             Case{"ohio", {"Springfield (Ohio), United States"}},
             Case{"hongg", {"Zürich (Kreis 10) / Höngg, Switzerland"}},
             Case{" - ", {}},
         })
        EXPECT_EQ(Entries(list, matcher.Find(c.typed, 10)), c.want) << c.typed;
    // The second argument caps how many matches come back.
    EXPECT_EQ(matcher.Find("on", 2).size(), 2u);
}

TEST(CityFind, ACommandLineTakesTheOnlyBestMatchAndListsATie) {
    const astro::CityList list = SmallList();
    struct Case {
        const char* name;
        const char* entry;
    };
    // Each of these names has a single best row; a prefix such as "Lond" picks the largest city
    // that starts with it.
    for (const Case& c : {Case{"London", "London, United Kingdom"}, Case{"london, canada", "London, Canada"},
                          Case{"Lond", "London, United Kingdom"}, Case{"ZURICH", "Zürich, Switzerland"},
                          Case{"st. petersburg", "Saint Petersburg, Russian Federation"},
                          Case{"Springfield (Ohio)", "Springfield (Ohio), United States"}}) {
        std::string why;
        // Returns the row, or -1 with why set.
        const int row = astro::FindCity(list, c.name, &why);
        ASSERT_GE(row, 0) << c.name << ": " << why;
        EXPECT_EQ(list.cities[std::size_t(row)].entry(), c.entry) << c.name;
    }
    // Two Springfields of the same size: neither is taken, both are named.
    std::string why;
    EXPECT_EQ(astro::FindCity(list, "Springfield", &why), -1);
    EXPECT_NE(why.find("Springfield (Illinois), United States; Springfield (Ohio), United States"), std::string::npos)
        << why;
    EXPECT_EQ(astro::FindCity(list, "Atlantis", &why), -1);
    // The message quotes the name as it was typed.
    EXPECT_EQ(why, "no city \"Atlantis\"");
}

TEST(CityFind, OtherNamesCountAsTheWholeNameAndAsNamesBegun) {
    // Roma is Rome's Italian name and a small Australian town's own name;
    // Garching bei München holds Munich's German name as a word.
    astro::CityList list = astro::ParseCityList(
        "4\n"
        "\"Garching bei München\",\"Germany\",11.65,48.25,1\n"
        "\"Munich\",\"Germany\",11.58,48.14,1\n"
        "\"Roma\",\"Australia\",148.8,-26.6,10\n"
        "\"Rome\",\"Italy\",12.5,41.9,1\n");
    // Names after the population become the city's other names, and a line with none leaves names
    // empty.
    ASSERT_TRUE(astro::ApplyCityZones(list,
                                      "Europe/Berlin\t17000\nEurope/Berlin\t1260391\tMünchen\tMunique\n"
                                      "Australia/Brisbane\t6900\nEurope/Rome\t2318895\tRom\tRoma\n"));
    EXPECT_EQ(list.cities[1].names, (std::vector<std::string>{"München", "Munique"}));
    EXPECT_TRUE(list.cities[0].names.empty());
    const astro::CityMatcher matcher(list);
    struct Case {
        const char* typed;
        std::vector<std::string> entries;
    };
    // "Roma" matches Rome's other name and Roma's own name in full, so Rome, the larger, comes
    // first. "Muni" finds only Munich, because no word of Garching's name starts with it.
    for (const Case& c :
         {Case{"München", {"Munich, Germany", "Garching bei München, Germany"}},
          Case{"munique, germany", {"Munich, Germany"}}, Case{"Roma", {"Rome, Italy", "Roma, Australia"}},
          Case{"Rom", {"Rome, Italy", "Roma, Australia"}},
          Case{"Münc", {"Munich, Germany", "Garching bei München, Germany"}}, Case{"Muni", {"Munich, Germany"}}})
        EXPECT_EQ(Entries(list, matcher.Find(c.typed, 5)), c.entries) << c.typed;

    // A line whose names hold an empty one does not fit.
    astro::CityList bad = astro::ParseCityList("1\n\"Rome\",\"Italy\",12.5,41.9,1\n");
    // An empty name, whether between two others or after a trailing tab, makes the whole text
    // refused.
    EXPECT_FALSE(astro::ApplyCityZones(bad, "Europe/Rome\t2318895\tRom\t\tRoma\n"));
    EXPECT_FALSE(astro::ApplyCityZones(bad, "Europe/Rome\t2318895\t\n"));
    // A refused text applies nothing, so the zone stays empty.
    EXPECT_TRUE(bad.cities[0].ianaZone.empty());
}

// FindDeepSky searches the name tables that FillNameTables puts into the State and returns an
// object's row.
TEST(CityFind, DeepSkyObjectsByEveryNameAndDesignation) {
    astro::State st;
    astro::FillNameTables(st);
    struct Case {
        const char* name;
        int row;
    };
    // Case and spacing are ignored, but a designation must match in full, so "M4" is not read as
    // the start of M42 or M45. "Nebula", a word in several of these names, gives -2 rather than
    // -1.
    for (const Case& c : {Case{"M42", 3}, Case{"m 42", 3}, Case{"Great Orion Nebula", 3}, Case{"orion nebula", 3},
                          Case{"Pleiades", 4}, Case{"THE PLEIADES", 4}, Case{"M45", 4}, Case{"albireo", 0},
                          Case{"Binary Star", 0}, Case{"trifid nebula", 2}, Case{"Omega Nebula", 1},
                          Case{"Nebula", -2}, Case{"Andromeda", -1}, Case{"", -1}, Case{"M4", -1}})
        EXPECT_EQ(astro::FindDeepSky(st, c.name), c.row) << c.name;
}
