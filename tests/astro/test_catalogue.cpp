/*
 * Tests the star catalogue's record encoder and decoder, its grid index and its file readers,
 * using in-memory images and files written into a TempFolder. Records are built as StarRecord
 * values and encoded into fixed 210-byte blocks. Those blocks are either decoded back or laid end
 * to end into a catalogue image, where put replaces a record by its 1-based number. BuildStarIndex
 * indexes such an image in memory, while LoadStarIndex and ReadStarRecord open real files,
 * including short, missing, special and sparse oversized ones. The grid is expected to hold, for
 * each one-degree cell, the 1-based number of the last record that falls in it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "astro/catalogue.h"
#include "tests/astro/tempfolder.h"

namespace {

using astro::StarRecord;
using astro::StarRecordBytes;
using astro::StarValue;

// Used to turn radians into degrees, so the grid tests can pick angles whose degree values land in
// known cells.
constexpr double kTwoPi = 6.28318530717958;
constexpr double kDegPerRad = 57.2957795130824;

// StarValue is filled in the order kind, number, text; a number is stored as a Double unless
// another kind is given.
StarValue number(double x, StarValue::Kind kind = StarValue::Double) { return {kind, x, {}}; }
StarValue text(const char* t) { return {StarValue::Text, 0, t}; }

// A minimal record: RA and Dec in radians as values 0 and 1, and a four-character text as value
// 12. Values 2 to 11 stay empty, and the byte offsets in
// MalformedRecordsAreRefusedWithinTheirBytes rely on that.
StarRecord star(double ra, double dec) {
    StarRecord r;
    r[0] = number(ra);
    r[1] = number(dec);
    r[12] = text("Test");
    return r;
}

// If the encoder refuses, the current test fails, but the zeroed block is still returned.
StarRecordBytes encode(const StarRecord& r) {
    StarRecordBytes b{};
    EXPECT_TRUE(astro::EncodeStarRecord(r, b));
    return b;
}

// A catalogue image of `count` records, all at RA 0, Dec +89.5 unless replaced.
std::vector<std::uint8_t> catalogue(int count) {
    // A declination of 89.5 degrees puts every filler in column 0, row 179 of the grid.
    const StarRecordBytes filler = encode(star(0, 89.5 / kDegPerRad));
    std::vector<std::uint8_t> file;
    for (int k = 0; k < count; ++k) file.insert(file.end(), filler.begin(), filler.end());
    return file;
}

void put(std::vector<std::uint8_t>& file, int k, const StarRecordBytes& b) {
    // k is 1-based, like the record numbers the index stores, so record 1 starts at byte 0.
    std::memcpy(file.data() + (k - 1) * astro::kStarRecordBytes, b.data(), b.size());
}

}  // namespace

TEST(Catalogue, RecordRoundTripKeepsEveryKind) {
    StarRecord r;
    r[0] = number(1.7677953616, StarValue::Double);
    r[1] = number(-0.2917512, StarValue::Double);
    r[2] = number(8.6, StarValue::Single);
    r[3] = number(-1.44, StarValue::Single);
    r[4] = number(-123, StarValue::Int16);
    r[5] = text("A0");
    r[6] = number(45000.5, StarValue::Date);
    r[7] = number(-70000, StarValue::Int32);
    // r[8] stays empty
    r[9] = text("");
    r[10] = number(32349, StarValue::Int32);
    r[11] = text("Alpha CMa");
    r[12] = text("Sirius");

    StarRecord back;
    ASSERT_TRUE(astro::DecodeStarRecord(encode(r), back));
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(back[i].kind, r[i].kind) << "value " << i;
        EXPECT_EQ(back[i].text, r[i].text) << "value " << i;
    }
    EXPECT_DOUBLE_EQ(back[0].number, 1.7677953616);
    // A Single comes back only to float precision, so the expected value is 8.6 rounded to float
    // and then widened.
    EXPECT_EQ(back[2].number, static_cast<double>(8.6f));
    EXPECT_EQ(back[4].number, -123);
    EXPECT_EQ(back[6].number, 45000.5);
    EXPECT_EQ(back[7].number, -70000);
    // An empty value and an empty text (value 9) are kept apart by their kinds.
    EXPECT_TRUE(back[8].isEmpty());
    EXPECT_EQ(back[10].number, 32349);
}

TEST(Catalogue, EncoderRefusesWhatDoesNotFit) {
    StarRecord r;
    r[12].kind = StarValue::Text;
    // Each of the 12 other values takes 2 bytes when empty, and the text needs 4 bytes of code and
    // length. So 210 - 24 - 4 = 182 characters is the most that fits, and this asks for 183.
    r[12].text.assign(210 - 12 * 2 - 4 + 1, 'x');  // one character too many
    StarRecordBytes b{};
    EXPECT_FALSE(astro::EncodeStarRecord(r, b));
    r[12].text.pop_back();
    EXPECT_TRUE(astro::EncodeStarRecord(r, b));
    // 40000 is beyond the Int16 range and 1.5 is not a whole number, so neither can be stored as
    // its kind.
    EXPECT_FALSE(astro::EncodeStarRecord(StarRecord{{number(40000, StarValue::Int16)}}, b));
    EXPECT_FALSE(astro::EncodeStarRecord(StarRecord{{number(1.5, StarValue::Int32)}}, b));
}

TEST(Catalogue, MalformedRecordsAreRefusedWithinTheirBytes) {
    auto withCode = [](std::size_t at, std::uint16_t code) {
        StarRecordBytes b = encode(star(1, 0.5));
        std::memcpy(b.data() + at, &code, 2);
        return b;
    };
    // Values 0 and 1 are doubles (10 bytes each), 2 to 11 empty (2 bytes each), so
    // value 12, the text "Test", starts at byte 40: code, length, four characters.
    StarRecordBytes longText = encode(star(1, 0.5));
    // The characters start at byte 44, so 210 - 44 = 166 of them fit; a length of 167 overruns the
    // record by one byte.
    const std::uint16_t tooLong = 210 - 44 + 1;
    std::memcpy(longText.data() + 42, &tooLong, 2);
    // A text of 200 characters, then a double whose data would end 4 bytes past the record.
    StarRecordBytes doubleAtEnd{};
    // Value 0 gets code 8 with length 200, so its characters fill bytes 4 to 203 and the next code
    // sits at byte 204.
    const std::uint16_t head[2] = {8, 200};
    std::memcpy(doubleAtEnd.data(), head, 4);
    // The value at byte 204 is read as a double, whose 8 data bytes would run from byte 206 to
    // byte 213.
    doubleAtEnd[204] = 5;
    const StarRecordBytes cases[] = {
        withCode(0, 6),        // currency: not a type code of the file
        withCode(10, 1),       // null
        withCode(40, 0x4008),  // array flag
        longText,
        doubleAtEnd,
    };
    for (const StarRecordBytes& b : cases) {
        // The output is filled beforehand, so the check below shows that a refused decode clears
        // it instead of leaving old or half-decoded values.
        StarRecord r = star(3, 3);
        EXPECT_FALSE(astro::DecodeStarRecord(b, r));
        EXPECT_TRUE(r[0].isEmpty());
    }
    // A record cut short is refused; a text that ends exactly at byte 210 is read.
    const StarRecordBytes good = encode(star(1, 0.5));
    StarRecord r;
    // One byte short of a full record.
    EXPECT_FALSE(astro::DecodeStarRecord(std::span(good).first(209), r));
    StarRecord full;
    full[12] = text(std::string(210 - 12 * 2 - 4, 'y').c_str());
    EXPECT_TRUE(astro::DecodeStarRecord(encode(full), r));
    // With every earlier value empty, value 12 starts at byte 24, so its 182 characters occupy
    // bytes 28 to 209.
    EXPECT_EQ(r[12].text.size(), 182u);
}

TEST(Catalogue, StarGridCells) {
    // Indexing needs all kCatalogueStars records, so the image starts as that many fillers and
    // single records are then replaced.
    std::vector<std::uint8_t> file = catalogue(astro::kCatalogueStars);
    // Cells are [RA degrees][Dec degrees + 90], both taken whole. Here 1 rad is 57.3 degrees,
    // giving column 57, and -90 degrees gives row 0.
    put(file, 10, encode(star(1.0, -90 / kDegPerRad)));   // row 0
    // 0.1 rad of declination is 5.73 degrees, which gives row 95.
    put(file, 11, encode(star(kTwoPi - 1e-9, 0.1)));      // column 359
    // The column is not wrapped back to 0, so the grid has a column 360.
    put(file, 13, encode(star(kTwoPi, 0.1)));             // 360.0000000000001 degrees: column 360
    // 0.5 rad is 28.6 degrees, giving column 28; -0.5 degrees plus 90 is 89.5, giving row 89.
    put(file, 12, encode(star(0.5, -0.5 / kDegPerRad)));  // row 89
    put(file, 20, encode(star(2.0, 0.3)));
    // 2.0 rad is 114.6 degrees and 0.3 rad is 17.2 degrees, so both records fall in column 114,
    // row 107.
    put(file, 21, encode(star(2.0 + 1e-4, 0.3 + 1e-4)));  // same cell, later record wins
    // Records 30 to 34 are the five expected to be skipped: a NaN RA, a huge RA, a negative RA
    // that is not wrapped, an RA stored as text, and a record whose first code, 99, does not
    // decode.
    put(file, 30, encode(star(std::numeric_limits<double>::quiet_NaN(), 0)));
    put(file, 31, encode(star(1e300, 0)));
    put(file, 32, encode(star(-0.1, 0)));
    StarRecord textRa = star(1, 0);
    textRa[0] = text("1.0");
    put(file, 33, encode(textRa));
    StarRecordBytes bad = encode(star(1, 0));
    bad[0] = 99;
    put(file, 34, bad);

    auto st = std::make_unique<astro::State>();
    const astro::StarIndexCounts n = astro::BuildStarIndex(*st, file);
    EXPECT_EQ(n.records, astro::kCatalogueStars);
    EXPECT_EQ(n.skipped, 5);
    EXPECT_EQ(n.indexed, astro::kCatalogueStars - 5);
    EXPECT_EQ(st->StarGrid[57][0], 10);
    EXPECT_EQ(st->StarGrid[359][95], 11);
    EXPECT_EQ(st->StarGrid[28][89], 12);
    EXPECT_EQ(st->StarGrid[360][95], 13);
    EXPECT_EQ(st->StarGrid[114][107], 21);
    EXPECT_EQ(st->StarGrid[0][179], astro::kCatalogueStars);  // the fillers, last one wins
}

TEST(Catalogue, ShortOrMissingCatalogueLeavesTheIndexEmpty) {
    const noxtest::TempFolder folder("nox_catalogue_test");
    ASSERT_TRUE(folder.ok());
    const std::filesystem::path& dir = folder.path();
    const std::vector<std::uint8_t> shortFile = catalogue(astro::kCatalogueStars - 1);
    {
        std::ofstream out(dir / "short.dat", std::ios::binary);
        // Cutting 5 bytes leaves kCatalogueStars - 2 whole records and one partial record; records
        // counts only the whole ones.
        out.write(reinterpret_cast<const char*>(shortFile.data()), static_cast<std::streamsize>(shortFile.size() - 5));
    }
    auto st = std::make_unique<astro::State>();
    // A leftover value, so the checks below show that a failed load clears the grid instead of
    // keeping old cells.
    st->StarGrid[3][3] = 7;
    astro::StarIndexCounts n = astro::LoadStarIndex(*st, (dir / "short.dat").string());
    EXPECT_EQ(n.records, astro::kCatalogueStars - 2);
    EXPECT_EQ(n.indexed, 0);
    EXPECT_EQ(st->StarGrid[3][3], 0);
    EXPECT_EQ(st->StarGrid[0][179], 0);

    n = astro::LoadStarIndex(*st, (dir / "missing.dat").string());
    EXPECT_EQ(n.records, 0);
    EXPECT_EQ(n.indexed, 0);

    StarRecord r;
    // Single records can still be read by their 1-based number from a file too short to index.
    EXPECT_EQ(astro::ReadStarRecord((dir / "short.dat").string(), 1, r), astro::StarRead::Ok);
    EXPECT_EQ(r[12].text, "Test");
    EXPECT_EQ(astro::ReadStarRecord((dir / "short.dat").string(), astro::kCatalogueStars - 1, r),
              astro::StarRead::NoRecord);  // cut short
    // There is no record 0.
    EXPECT_EQ(astro::ReadStarRecord((dir / "short.dat").string(), 0, r), astro::StarRead::NoRecord);
    EXPECT_EQ(astro::ReadStarRecord((dir / "missing.dat").string(), 1, r), astro::StarRead::NoFile);
}

TEST(Catalogue, FolderFifoOrDeviceLeavesTheIndexEmptyWithoutWaiting) {
    const noxtest::TempFolder folder("nox_catalogue_special");
    ASSERT_TRUE(folder.ok());
    const std::filesystem::path& dir = folder.path();
    // A folder and a FIFO are given the catalogue's name, and the character device is added as a
    // third case.
    std::filesystem::create_directories(dir / "folder.dat");
    ASSERT_EQ(mkfifo((dir / "fifo.dat").c_str(), 0600), 0);
    const std::string paths[] = {(dir / "folder.dat").string(), (dir / "fifo.dat").string(), "/dev/zero"};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        auto st = std::make_unique<astro::State>();
        st->StarGrid[3][3] = 7;
        const astro::StarIndexCounts n = astro::LoadStarIndex(*st, path);  // a FIFO with no writer must not block
        EXPECT_EQ(n.records, 0);
        EXPECT_EQ(st->StarGrid[3][3], 0);
        StarRecord r;
        std::string why;
        EXPECT_EQ(astro::ReadStarRecord(path, 1, r, &why), astro::StarRead::NoFile);
        // On failure, ReadStarRecord fills the optional reason string.
        EXPECT_FALSE(why.empty());
    }
    std::string why;
    StarRecord r;
    astro::ReadStarRecord((dir / "folder.dat").string(), 1, r, &why);
    EXPECT_EQ(why, "is a folder");
}

TEST(Catalogue, OnlyTheUsedRecordsAreReadFromAHugeFile) {
    const noxtest::TempFolder folder("nox_catalogue_huge");
    ASSERT_TRUE(folder.ok());
    const std::filesystem::path& dir = folder.path();
    std::vector<std::uint8_t> file = catalogue(astro::kCatalogueStars);
    put(file, 5, encode(star(10.5 / kDegPerRad, 0.5 / kDegPerRad)));
    const std::filesystem::path path = dir / "huge.dat";
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    // 4 GB more, as a sparse file: reading it all would exhaust the memory.
    std::filesystem::resize_file(path, file.size() + (std::uintmax_t{4} << 30));
    auto st = std::make_unique<astro::State>();
    const astro::StarIndexCounts n = astro::LoadStarIndex(*st, path.string());
    // A file longer than kCatalogueStars records is still indexed, using its first kCatalogueStars
    // records.
    EXPECT_EQ(n.records, astro::kCatalogueStars);
    EXPECT_EQ(n.indexed, astro::kCatalogueStars);
    // 10.5 and 0.5 degrees give column 10 and row 90.
    EXPECT_EQ(st->StarGrid[10][90], 5);
    StarRecord r;
    EXPECT_EQ(astro::ReadStarRecord(path.string(), 9000000, r), astro::StarRead::Ok);  // zeros: 13 empty values
    EXPECT_TRUE(r[12].isEmpty());
}

TEST(Catalogue, TextsThatAreNotUtf8AreReadAsWindows1252) {
    struct Case {
        const char* stored;
        const char* utf8;
    };
    // Stored text that is already valid UTF-8 comes out unchanged, and any other text is converted
    // byte by byte as Windows-1252, so every result is UTF-8.
    for (auto [stored, want] :
         {Case{"Z\xFCrich \x80", "Z\xC3\xBCrich \xE2\x82\xAC"}, Case{"Z\xC3\xBCrich", "Z\xC3\xBCrich"},
          Case{"\xC3", "\xC3\x83"}, Case{"\x81", "\xC2\x81"}, Case{"Plain", "Plain"}}) {
        StarRecord in = star(1, 0.5);
        in[12] = text(stored);
        StarRecord out;
        ASSERT_TRUE(astro::DecodeStarRecord(encode(in), out));
        EXPECT_EQ(out[12].text, want) << stored;
    }
}
