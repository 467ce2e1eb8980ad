// sptypes: extracts HIP number -> spectral type of the bright stars from the
// star catalogue of the Debian package stellarium-data.
//
//   sptypes STARS_DIR hipparcos-spectral-types.tsv
//
// STARS_DIR is usr/share/stellarium/stars/default of the unpacked package. It
// holds stars_0_0v0_8.cat, the Hipparcos stars to magnitude 6 as binary
// records, and stars_hip_sp_0v0_4.cat, the table of spectral-type texts the
// records point into (one text a line, line 0 empty: no type).
//
// stars_0_0v0_8.cat: a header of eight little-endian int32 (magic 0x835f040a,
// record kind 0, major and minor version, grid level 0, magnitude minimum,
// range and steps), the record count of each of the 20 zones of the level-0
// grid (int32), then 28-byte records: HIP number (int24), component id (byte),
// two position words (int32), B-V and magnitude (a byte each), the index of
// the spectral type (uint16), proper motion and parallax (int32 each).
//
// Output: a comment header, then one line per HIP number that has a type,
// "HIP<TAB>type", in order of HIP number. Records without a HIP number (0)
// and component records without a type are left out; a HIP number whose
// components carry two different types stops the tool.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kMagic = 0x835f040a;
constexpr int kHeaderWords = 8, kZones = 20, kRecordBytes = 28;

[[noreturn]] void die(const std::string& what) {
    std::fprintf(stderr, "sptypes: %s\n", what.c_str());
    std::exit(1);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) die("cannot open " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t word(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sptypes STARS_DIR hipparcos-spectral-types.tsv\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    const std::string cat = readFile(dir + "stars_0_0v0_8.cat");
    std::vector<std::string> types;
    {
        std::istringstream lines(readFile(dir + "stars_hip_sp_0v0_4.cat"));
        for (std::string line; std::getline(lines, line);) types.push_back(line);
    }
    if (types.empty() || !types[0].empty()) die("the type table does not begin with the empty type");

    const std::size_t headerBytes = 4 * (kHeaderWords + kZones);
    if (cat.size() < headerBytes || word(cat, 0, 4) != kMagic) die("stars_0_0v0_8.cat: not a star catalogue");
    if (word(cat, 4, 4) != 0 || word(cat, 16, 4) != 0) die("stars_0_0v0_8.cat: not a level-0 file of HIP records");
    std::size_t count = 0;
    for (int z = 0; z < kZones; ++z) count += word(cat, 4 * (kHeaderWords + z), 4);
    if (cat.size() != headerBytes + count * kRecordBytes) die("stars_0_0v0_8.cat: size does not match its zones");

    std::map<long, std::string> byHip;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = headerBytes + i * kRecordBytes;
        const long hip = static_cast<long>(word(cat, at, 3));
        const std::uint32_t index = word(cat, at + 14, 2);
        if (index >= types.size()) die("HIP " + std::to_string(hip) + ": type index out of the table");
        if (hip == 0 || index == 0) continue;
        std::string& t = byHip[hip];
        if (!t.empty() && t != types[index]) die("HIP " + std::to_string(hip) + ": two types");
        t = types[index];
    }

    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    if (!out) die(std::string("cannot write ") + argv[2]);
    out << "# Spectral types of the Hipparcos stars to magnitude 6, one line per HIP number:\n"
           "# HIP<TAB>type, as Stellarium's star catalogue gives them (ESA 1997, The Hipparcos and\n"
           "# Tycho Catalogues, SP-1200). Extracted by tools/sptypes from stellarium-data 0.22.2-1,\n"
           "# usr/share/stellarium/stars/default/stars_0_0v0_8.cat and stars_hip_sp_0v0_4.cat.\n";
    for (const auto& [hip, type] : byHip) out << hip << '\t' << type << '\n';
    if (!out) die(std::string("cannot write ") + argv[2]);
    std::fprintf(stderr, "sptypes: %zu records, %zu HIP numbers with a type\n", count, byHip.size());
    return 0;
}
