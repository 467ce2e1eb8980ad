/*
 * Checks that FillNameTables fills a State's name lists and catalogues and leaves unused rows
 * empty. MonthName[0] stays empty because the months run from 1 to 12. DeepSky row 5 has no
 * designation, and rows 15 of LunarFeature and 8 of LunarCrater have no name.
 */
#include <gtest/gtest.h>

#include "astro/nametables.h"

TEST(NameTables, FillsTheTablesAndLeavesTheOtherRowsEmpty) {
    astro::State st;
    astro::FillNameTables(st);
    EXPECT_EQ(st.PlanetName[0], "Moon");
    EXPECT_EQ(st.PlanetName[7], "Neptune");
    EXPECT_EQ(st.MonthName[0], "");
    EXPECT_EQ(st.MonthName[12], "December");
    EXPECT_EQ(st.DayName[0], "Sunday");

    EXPECT_EQ(st.DeepSky[0].name, "Albireo");
    EXPECT_DOUBLE_EQ(st.DeepSky[4].dec, 0.4209152);
    EXPECT_DOUBLE_EQ(st.DeepSky[3].size, 75);
    EXPECT_TRUE(st.DeepSky[5].designation.empty());

    EXPECT_EQ(st.LunarFeature[2].name, "Mare Crisium");
    EXPECT_EQ(st.LunarFeature[2].x, 385);
    EXPECT_EQ(st.LunarFeature[14].name, "Sinus Iridum");
    EXPECT_TRUE(st.LunarFeature[15].name.empty());
    EXPECT_EQ(st.LunarCrater[2].name, "Tycho");
    EXPECT_EQ(st.LunarCrater[2].y, 410);
    EXPECT_EQ(st.LunarCrater[7].name, "Aristoteles");
    EXPECT_TRUE(st.LunarCrater[8].name.empty());
}
