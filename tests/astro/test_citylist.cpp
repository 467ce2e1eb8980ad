/*
 * Tests the city database reader: a count, then up to count + 1 records of city, country,
 * longitude, latitude and zone, separated by commas and optionally quoted. ParseCityList works on
 * text and ReadCityList on a file. Both return a CityList whose error names the offending line and
 * whose cities are empty after any error. StoreCityData then copies a parsed list into the State's
 * CityData rows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include "astro/citylist.h"
#include "astro/datafile.h"
#include "tests/astro/tempfolder.h"

using astro::CityList;
using astro::ParseCityList;

TEST(CityList, ReadsQuotedAndPlainItemsWithCrLf) {
    const CityList list = astro::ReadCityList(NOX_TEST_DATA "/cities-small.txt");
    ASSERT_TRUE(list.ok()) << list.error;
    EXPECT_EQ(list.count, 2);
    ASSERT_EQ(list.cities.size(), 3u);  // N + 1 records are allowed
    EXPECT_EQ(list.cities[0].entry(), "Tokyo, Japan");
    EXPECT_EQ(list.cities[1].entry(), "Hospit. de Llobregat, L', Spain");
    EXPECT_DOUBLE_EQ(list.cities[1].lat, 41.360833);
    EXPECT_EQ(list.cities[2].entry(), "Quito, Ecuador");
    EXPECT_DOUBLE_EQ(list.cities[2].lon, -78.483);
    EXPECT_DOUBLE_EQ(list.cities[2].lat, -0.133);
    EXPECT_DOUBLE_EQ(list.cities[2].zone, -5);

    astro::State st;
    astro::StoreCityData(st, list);
    ASSERT_EQ(st.CityData.size(), 3u);
    // Each CityData row holds the longitude at [0] and the zone at [2].
    EXPECT_DOUBLE_EQ(st.CityData[0][0], 139.733056);
    EXPECT_DOUBLE_EQ(st.CityData[0][2], 9);
}

TEST(CityList, ItemsMaySpreadOverLinesAndEndsNeedNoLineBreak) {
    // Items may follow the count on its own line, a record may span lines, a blank line is skipped
    // and the last record needs no line break. The limits ±180, ±90 and ±14 are themselves
    // accepted.
    const CityList list = ParseCityList("5,\"A\",\n\"B\",-180,90,14\n\nC,D,180,-90,-14");
    ASSERT_TRUE(list.ok()) << list.error;
    ASSERT_EQ(list.cities.size(), 2u);
    EXPECT_EQ(list.cities[1].entry(), "C, D");
    EXPECT_DOUBLE_EQ(list.cities[1].zone, -14);
    astro::State st;
    astro::StoreCityData(st, list);
    // CityData gets count + 1 rows, 6 for a count of 5, even though only 2 records were parsed.
    EXPECT_EQ(st.CityData.size(), 6u);  // rows 0..N
}

TEST(CityList, MalformedFilesAreRejectedNamingTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Numbers must be plain decimals, so an exponent or "nan" is refused. The count must be a
    // whole number up to 100000, and a record beyond count + 1 is reported on its own line.
    const Case cases[] = {
        {"", "line 1: the city count is missing"},
        {"\n\n", "line 1: the city count is missing"},
        {"x\n", "line 1: the city count \"x\" is not a whole number of 0 or more"},
        {"-1\n", "line 1: the city count \"-1\" is not a whole number of 0 or more"},
        {"2.5\n", "line 1: the city count \"2.5\" is not a whole number of 0 or more"},
        {"99999999999999999999\n", "line 1: the city count \"99999999999999999999\" is larger than 100000"},
        {"\n3\n", "line 2: no city record follows the count"},
        {"1\nA,B,1,2,3\nC,D,1,2\n", "line 3: city record 2 has no zone"},
        {"1\nA,B\n", "line 2: city record 1 has no longitude"},
        {"1\nA,B,x,2,3\n", "line 2: the longitude \"x\" of city record 1 is not a number"},
        {"1\nA,B,1,2,\n", "line 2: city record 1 has no zone"},
        {"1\nA,B,1,,3\n", "line 2: the latitude \"\" of city record 1 is not a number"},
        {"1\nA,B,1e2,2,3\n", "line 2: the longitude \"1e2\" of city record 1 is not a number"},
        {"1\nA,B,1,nan,3\n", "line 2: the latitude \"nan\" of city record 1 is not a number"},
        {"1\nA,B,1,2,\"3\"x\n", "line 2: unexpected text after a quoted item"},
        {"1\n\"A,B,1,2,3\n", "line 2: a quoted text is not closed"},
        {"1\nA,B,1,90.5,3\n", "line 2: the latitude 90.5 of city record 1 is outside -90..90"},
        {"1\nA,B,-180.01,2,3\n", "line 2: the longitude -180.01 of city record 1 is outside -180..180"},
        {"1\nA,B,1,2,14.5\n", "line 2: the zone 14.5 of city record 1 is outside -14..14"},
        {"1\n,B,1,2,3\n", "line 2: city record 1 has an empty city name"},
        {"1\nA,\"\",1,2,3\n", "line 2: city record 1 has an empty second name"},
        {"0\nA,B,1,2,3\nC,D,1,2,3\n", "line 3: more city records than the count 0 allows (at most 1)"},
    };
    // Every error leaves cities empty, so a caller never receives part of a file.
    for (const Case& c : cases) {
        const CityList list = ParseCityList(c.text);
        EXPECT_EQ(list.error, c.message) << "input: " << c.text;
        EXPECT_TRUE(list.cities.empty()) << "input: " << c.text;
    }
}

TEST(CityList, MissingFileIsAnError) {
    const CityList list = astro::ReadCityList(NOX_TEST_DATA "/no-such-file.txt");
    EXPECT_FALSE(list.ok());
    // The error names the file that could not be read.
    EXPECT_NE(list.error.find("no-such-file.txt"), std::string::npos);
}

TEST(CityList, ByteOrderMarkLineEndsAndOldEncodingsAreAccepted) {
    struct Case {
        const char* name;
        std::string text;
        const char* firstCity;
    };
    const Case cases[] = {
        {"UTF-8 byte-order mark",
         "\xEF\xBB\xBF"
         "1\r\nA,B,1,2,3\r\n",
         "A, B"},
        {"CR line ends", "1\rA,B,1,2,3\rC,D,1,2,3\r", "A, B"},
        {"mixed line ends", "1\r\nA,B,1,2,3\nC,D,1,2,3\r", "A, B"},
        {"Windows-1252", "1\nZ\xFCrich,Schweiz \x80,8.5,47.4,1\n", "Z\xC3\xBCrich, Schweiz \xE2\x82\xAC"},
        {"UTF-8 kept", "1\nZ\xC3\xBCrich,CH,8.5,47.4,1\n", "Z\xC3\xBCrich, CH"},
    };
    for (const Case& c : cases) {
        const CityList list = ParseCityList(c.text);
        ASSERT_TRUE(list.ok()) << c.name << ": " << list.error;
        EXPECT_EQ(list.cities[0].entry(), c.firstCity) << c.name;
    }
    // Line numbers count CR-only line ends too.
    EXPECT_EQ(ParseCityList("1\rA,B,1,2,3\rC,D,x,2,3\r").error,
              "line 3: the longitude \"x\" of city record 2 is not a number");
}

TEST(CityList, OverlongItemsAreRefusedWithTheirLine) {
    // Exactly kMaxCityItemChars characters, 200, are accepted.
    const std::string longest(astro::kMaxCityItemChars, 'x');
    EXPECT_TRUE(ParseCityList("1\n" + longest + ",B,1,2,3\n").ok());
    // 200 characters of two bytes each are still 200 characters.
    std::string wide;
    for (std::size_t i = 0; i < astro::kMaxCityItemChars; ++i) wide += "\xC3\xBC";
    EXPECT_TRUE(ParseCityList("1\nA,\"" + wide + "\",1,2,3\n").ok());
    for (const std::string& text : {"1\nA,B,1,2,3\n" + longest + "x,B,1,2,3\n",
                                    "1\nA,B,1,2,3\n\"" + std::string(1 << 20, 'y') + "\",B,1,2,3\n"}) {
        const CityList list = ParseCityList(text);
        EXPECT_EQ(list.error, "line 3: an item is longer than 200 characters");
        EXPECT_TRUE(list.cities.empty());
    }
}

TEST(CityList, FolderFifoAndDeviceAreErrorsWithoutWaiting) {
    const noxtest::TempFolder folder("nox_citylist_special");
    ASSERT_TRUE(folder.ok());
    const std::filesystem::path& dir = folder.path();
    ASSERT_EQ(mkfifo((dir / "fifo.txt").c_str(), 0600), 0);
    // A folder, a FIFO or a device is refused by its kind instead of being read, so the FIFO,
    // which has no writer, does not block.
    EXPECT_EQ(astro::ReadCityList(dir.string()).error, dir.string() + " is a folder, not a city database");
    EXPECT_EQ(astro::ReadCityList((dir / "fifo.txt").string()).error,
              "cannot read " + (dir / "fifo.txt").string() + ": is not a regular file");
    EXPECT_EQ(astro::ReadCityList("/dev/zero").error, "cannot read /dev/zero: is not a regular file");
    // A file past the size limit is refused before it is parsed (sparse: no disk used).
    const std::filesystem::path huge = dir / "huge.txt";
    { std::ofstream(huge) << "1\nA,B,1,2,3\n"; }
    // One byte past kMaxCityListBytes.
    std::filesystem::resize_file(huge, astro::kMaxCityListBytes + 1);
    EXPECT_EQ(astro::ReadCityList(huge.string()).error, huge.string() + " is larger than 64 MB");
}

TEST(CityList, OnlyWellFormedUtf8IsTakenAsUtf8) {
    struct Case {
        const char* bytes;
        const char* utf8;
    };
    // Each malformed sequence is converted byte by byte as Windows-1252 instead of being kept as
    // it is.
    const Case cases[] = {
        {"Moon \xF0\x9F\x8C\x99", "Moon \xF0\x9F\x8C\x99"},                // four bytes, valid
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                                  // overlong slash: Windows-1252
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},                  // UTF-16 surrogate
        {"\xE2\x82", "\xC3\xA2\xE2\x80\x9A"},                              // cut short
        {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},  // past U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(astro::ToUtf8(c.bytes), c.utf8) << c.bytes;
        // Whatever the input, ToUtf8 yields valid UTF-8.
        EXPECT_TRUE(astro::IsValidUtf8(astro::ToUtf8(c.bytes)));
    }
}
