// The star catalogue's spectral classes against the MK types of bright giants
// and supergiants (tests/data/mk-giants.tsv).
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "astro/catalogue.h"

namespace {

constexpr const char* kLetters = "OBAFGKM";
// Classes agree when they lie within this many subclasses on a scale of ten a
// letter (A9 and F0 are one apart, G8 and K1 three).
constexpr double kTolerance = 3;

struct MkType {
    int hip;
    std::string type, star, note;
};

std::vector<MkType> ReadMkTypes() {
    std::vector<MkType> out;
    std::ifstream in(NOX_TEST_DATA "/mk-giants.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        MkType t;
        std::string hip;
        std::getline(fields, hip, '\t');
        std::getline(fields, t.type, '\t');
        std::getline(fields, t.star, '\t');
        std::getline(fields, t.note, '\t');
        t.hip = std::atoi(hip.c_str());
        out.push_back(t);
    }
    return out;
}

// Position of a class on the scale of ten subclasses a letter: "K1.5 III" 51.5,
// "M1-2 Ia" 61.5 (a range counts as its middle). A class without a subclass
// ("Am") gives the letter's and `hasSubclass` false; not a class gives -1.
double Position(const std::string& type, bool& hasSubclass) {
    hasSubclass = false;
    const char* letter = type.empty() ? nullptr : std::strchr(kLetters, type[0]);
    if (!letter || !*letter) return -1;
    const double base = 10.0 * static_cast<double>(letter - kLetters);
    char* end = nullptr;
    const char* digits = type.c_str() + 1;
    if (!std::isdigit(static_cast<unsigned char>(*digits))) return base;
    double sub = std::strtod(digits, &end);
    if (*end == '-' && std::isdigit(static_cast<unsigned char>(end[1])))
        sub = (sub + std::strtod(end + 1, nullptr)) / 2;
    hasSubclass = true;
    return base + sub;
}

TEST(StarClasses, AgreeWithMkTypesOfBrightGiantsAndSupergiants) {
    const std::vector<MkType> types = ReadMkTypes();
    ASSERT_GE(types.size(), 50u) << "no reference table at " NOX_TEST_DATA "/mk-giants.tsv";
    std::map<int, std::string> classOf;
    for (int k = 1; k <= astro::kCatalogueStars; ++k) {
        astro::StarRecord r;
        ASSERT_EQ(astro::ReadStarRecord(NOX_PROGRAM_DIR "/noxdata.dat", k, r), astro::StarRead::Ok) << k;
        classOf[static_cast<int>(r[10].number)] = r[5].text;
    }
    for (const MkType& t : types) {
        SCOPED_TRACE(t.star + " (HIP " + std::to_string(t.hip) + "), " + t.type);
        ASSERT_TRUE(classOf.count(t.hip));
        bool refSub = false, catSub = false;
        const double ref = Position(t.type, refSub), cat = Position(classOf[t.hip], catSub);
        ASSERT_TRUE(refSub);
        ASSERT_GE(cat, 0) << classOf[t.hip];
        const bool agrees = catSub ? std::abs(cat - ref) <= kTolerance : std::floor(cat / 10) == std::floor(ref / 10);
        if (t.note.rfind("departs:", 0) == 0) {
            EXPECT_FALSE(agrees) << "the catalogue's " << classOf[t.hip]
                                 << " agrees now: drop the mark here and in docs/star-catalogue.md";
        } else {
            EXPECT_TRUE(agrees) << "the catalogue has " << classOf[t.hip];
        }
    }
}

}  // namespace
