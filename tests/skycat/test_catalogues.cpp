// The deep star catalogue and the NGC/IC list as they lie in the program
// folder, and finding a target by name.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "astro/apparent.h"
#include "astro/skylookup.h"
#include "astro/starcat.h"

namespace {

const astro::StarCatalogue& Stars() {
    static const astro::StarCatalogue stars(NOX_PROGRAM_DIR "/stars.dat");
    return stars;
}
const astro::NgcCatalogue& Ngc() {
    static const astro::NgcCatalogue ngc(NOX_PROGRAM_DIR "/deepsky.txt");
    return ngc;
}

TEST(StarCatalogue, HoldsTheStarsToMagnitude10AndAHalf) {
    ASSERT_TRUE(Stars().Open()) << Stars().error();
    EXPECT_GT(Stars().size(), 590000u);
    EXPECT_LT(Stars().size(), 620000u);
    double faintest = -5;
    int brighterThan6 = 0;
    for (std::uint32_t i = 0; i < Stars().size(); i += 7) {
        const astro::CatalogueStar s = Stars().At(i);
        faintest = std::max(faintest, s.mag);
        if (s.mag <= 6) ++brighterThan6;
        ASSERT_LE(std::abs(s.decDeg), 90.0);
        ASSERT_LT(s.raDeg, 360.0);
    }
    EXPECT_LE(faintest, 10.5);
    EXPECT_GT(faintest, 10.3);
    EXPECT_NEAR(brighterThan6 * 7, 5000, 700);  // about 5,000 stars to magnitude 6
}

// Hipparcos J2000 places, magnitudes and proper motions (ESA 1997, as SIMBAD
// lists them); Stellarium's packing keeps magnitudes to 0.05 and B-V to 0.03,
// its places follow the 2007 reduction (Polaris 0.37" from the 1997 place).
TEST(StarCatalogue, BrightStarsHaveTheirHipparcosValuesAndNames) {
    struct Case {
        std::uint32_t hip;
        double ra, dec, mag, bv, pmRa, pmDec;
        const char *name, *designation;
    };
    for (const Case& c : {
             Case{91262, 279.23473479, 38.78368896, 0.03, -0.001, 200.94, 286.23, "Vega", "α Lyr"},
             Case{11767, 37.95456067, 89.26410897, 1.97, 0.636, 44.48, -11.85, "Polaris", "α UMi"},
             Case{32349, 101.28715533, -16.71611586, -1.44, 0.009, -546.01, -1223.07, "Sirius", "α CMa"},
         }) {
        const auto s = Stars().FindHip(c.hip);
        ASSERT_TRUE(s) << c.hip;
        EXPECT_LT(astro::SeparationDeg({s->raDeg, s->decDeg}, {c.ra, c.dec}) * 3600, 0.5) << c.name;
        EXPECT_NEAR(s->mag, c.mag, 0.051) << c.name;
        EXPECT_NEAR(*s->bv, c.bv, 0.032) << c.name;
        EXPECT_NEAR(s->pmRaMas, c.pmRa, 1.0) << c.name;
        EXPECT_NEAR(s->pmDecMas, c.pmDec, 1.0) << c.name;
        EXPECT_EQ(s->name, c.name);
        EXPECT_EQ(s->designation, c.designation);
    }
    EXPECT_FALSE(Stars().FindHip(999999));
}

// The indexed search against a scan of every star: at the RA wrap, near both
// poles, on the equator, over a zone boundary, and at high declinations where
// the RA span of a zone must be taken at its poleward edge (at Dec 75 a 5-degree
// circle spans 19.4 degrees of RA at Dec 75, only 18.4 at Dec 74).
TEST(StarCatalogue, ConeSearchFindsExactlyTheStarsAScanFinds) {
    struct Case {
        double ra, dec, radius, limit;
    };
    for (const Case& c : {Case{359.8, 10.3, 1.5, 10.5}, Case{0.1, -0.5, 2, 9}, Case{120, 88.7, 3, 10.5},
                          Case{250.42, 36.46, 4, 8}, Case{201.7, -89.2, 2.5, 10.5}, Case{83.8, -5.0, 0.3, 10.5},
                          Case{40, 75, 5, 10.5}, Case{300, -70.5, 6, 10.5}}) {
        std::set<std::uint32_t> indexed, scanned;
        Stars().ForEachInCone(c.ra, c.dec, c.radius, c.limit,
                              [&](const astro::CatalogueStar& s) { indexed.insert(s.index); });
        for (std::uint32_t i = 0; i < Stars().size(); ++i) {
            const astro::CatalogueStar s = Stars().At(i);
            if (s.mag <= c.limit && astro::SeparationDeg({s.raDeg, s.decDeg}, {c.ra, c.dec}) <= c.radius)
                scanned.insert(i);
        }
        EXPECT_FALSE(scanned.empty());
        EXPECT_EQ(indexed, scanned) << c.ra << " " << c.dec;
    }
}

TEST(StarCatalogue, AMissingOrForeignFileGivesNoStarsAndSaysWhy) {
    const astro::StarCatalogue missing("/nonexistent/stars.dat");
    EXPECT_FALSE(missing.Open());
    EXPECT_EQ(missing.size(), 0u);
    EXPECT_NE(missing.error().find("/nonexistent/stars.dat"), std::string::npos);
    const astro::StarCatalogue foreign(NOX_PROGRAM_DIR "/deepsky.txt");
    EXPECT_FALSE(foreign.Open());
    EXPECT_FALSE(foreign.FindHip(91262));
}

// OpenNGC's places, with the Messier and Caldwell numbers and common names.
TEST(NgcCatalogue, HoldsTheNgcAndIcObjectsWithTheirNumbersAndNames) {
    ASSERT_TRUE(Ngc().Open()) << Ngc().error();
    EXPECT_GT(Ngc().objects().size(), 13000u);
    std::set<int> messier;
    for (const auto& o : Ngc().objects())
        if (o.messier > 0) messier.insert(o.messier);
    EXPECT_EQ(messier.size(), 110u);  // M1..M110, the NGC ones and M40, M45
    const auto m31 = astro::LookupTarget("M31", Stars(), Ngc());
    ASSERT_TRUE(m31);
    EXPECT_EQ(m31->object.id, "NGC 224");
    EXPECT_EQ(m31->object.type, "galaxy");
    EXPECT_NEAR(m31->object.majorArcmin.value_or(0), 177.8, 0.1);
    EXPECT_NEAR(m31->object.paDeg.value_or(0), 35, 0.1);
}

TEST(NgcCatalogue, MalformedLinesAreRefused) {
    astro::NgcObject o;
    EXPECT_TRUE(astro::ParseNgcLine("NGC 1\t0\t0\tgalaxy\t1.5\t27.7\t12.9\t1.7\t1.1\t112.0\t", o));
    EXPECT_EQ(o.id, "NGC 1");
    for (const char* bad : {"NGC 1\t0\t0\tgalaxy\t1.5\t27.7\t12.9\t1.7\t1.1\t112.0",   // a field short
                            "NGC 1\t0\t0\tgalaxy\t361\t27.7\t\t\t\t\t",                  // RA out of range
                            "NGC 1\t0\t0\tgalaxy\t1.5\t-91\t\t\t\t\t",                   // Dec out of range
                            "NGC 1\tx\t0\tgalaxy\t1.5\t27.7\t\t\t\t\t",                  // not a number
                            "\t0\t0\tgalaxy\t1.5\t27.7\t\t\t\t\t"})                      // no id
        EXPECT_FALSE(astro::ParseNgcLine(bad, o)) << bad;
}

TEST(Lookup, FindsEveryKindOfNameAUserTypes) {
    struct Case {
        const char* query;
        astro::LookupKind kind;
        const char* want;  // object id, HIP number or body number
    };
    using K = astro::LookupKind;
    for (const Case& c : {
             Case{"M13", K::DeepSky, "NGC 6205"},        Case{"m 13", K::DeepSky, "NGC 6205"},
             Case{"Messier 45", K::DeepSky, "M 45"},     Case{"NGC 869", K::DeepSky, "NGC 869"},
             Case{"ngc884", K::DeepSky, "NGC 884"},      Case{"IC 434", K::DeepSky, "IC 434"},
             Case{"Caldwell 14", K::DeepSky, "NGC 869"}, Case{"C80", K::DeepSky, "NGC 5139"},
             Case{"Double Cluster", K::DeepSky, "NGC 869"}, Case{"omega centauri", K::DeepSky, "NGC 5139"},
             Case{"Jewel Box", K::DeepSky, "NGC 4755"},  Case{"47 Tucanae", K::DeepSky, "NGC 104"},
             Case{"Carina Nebula", K::DeepSky, "NGC 3372"}, Case{"Andromeda Galaxy", K::DeepSky, "NGC 224"},
             Case{"Doppelsternhaufen", K::DeepSky, "NGC 869"}, Case{"Nébuleuse d'Orion", K::DeepSky, "NGC 1976"},
             Case{"galaxia de andromeda", K::DeepSky, "NGC 224"}, Case{"SCHMUCKKÄSTCHEN", K::DeepSky, "NGC 4755"},
             Case{"Crab Nebula", K::DeepSky, "NGC 1952"},
             Case{"Vega", K::Star, "91262"},             Case{"ζ Her", K::Star, "81693"},
             Case{"zeta Her", K::Star, "81693"},         Case{"Zet Her", K::Star, "81693"},
             Case{"95 Her", K::Star, "88267"},           Case{"HIP 84345", K::Star, "84345"},
             Case{"Jupiter", K::Body, "4"},              Case{"moon", K::Body, "0"},
             Case{"Sun", K::Body, "-1"},
         }) {
        const auto t = astro::LookupTarget(c.query, Stars(), Ngc());
        ASSERT_TRUE(t) << c.query;
        EXPECT_EQ(t->kind, c.kind) << c.query;
        const std::string got = t->kind == K::DeepSky ? t->object.id
                                : t->kind == K::Star  ? std::to_string(t->star.hip)
                                                      : std::to_string(t->body);
        EXPECT_EQ(got, c.want) << c.query;
    }
    for (const char* none : {"", "  ", "M111", "NGC 99999", "HIP 999999", "Vulcan", "C 110"})
        EXPECT_FALSE(astro::LookupTarget(none, Stars(), Ngc())) << none;
    EXPECT_EQ(astro::LookupTarget("ngc 6205", Stars(), Ngc())->name, "M13");
    // The common name asked for is the title, not the object's first one ("h Persei Cluster").
    EXPECT_EQ(astro::LookupTarget("double cluster", Stars(), Ngc())->title, "Double Cluster");
    EXPECT_EQ(astro::LookupTarget("NGC 869", Stars(), Ngc())->title, "h Persei Cluster");
}

}  // namespace
