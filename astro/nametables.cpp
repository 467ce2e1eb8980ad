/*
 * Fills the state's fixed lookup tables: planet, month and day names, five deep-sky objects, and
 * lunar features and craters with their label corners and coordinates. The lunar rows come from
 * two file-local constexpr arrays copied row by row into the state. DeepSky, LunarFeature and
 * LunarCrater are reset to empty first, so rows beyond the named ones stay blank.
 */
#include "astro/nametables.h"

namespace astro {
namespace {

// One row of the local lunar tables, copied field by field in this order into the state's rows.
struct Label {
    const char* name;
    int x, y;         // top-left corner of the name on the 500 x 500 Moon map, pixels
    double lat, lon;  // selenographic, degrees north and east (IAU gazetteer)
};

// Fifteen maria, mountain ranges and bays. x and y place the label text on the map, while lat and
// lon give the feature itself.
constexpr Label kLunarFeature[] = {
    {"Mare Imbrium", 140, 130, 32.8, -15.6},       {"Mare Serenitatis", 250, 145, 28.0, 17.5},
    {"Mare Crisium", 385, 180, 17.0, 59.1},        {"Mare Tranquilitatis", 285, 210, 8.5, 31.4},
    {"Mt Apenines", 198, 165, 18.9, -3.7},         {"Mare Nubium", 140, 320, -21.3, -16.6},
    {"Mare Fecunditatis", 360, 255, -7.8, 51.3},   {"Mare Frigoris", 230, 50, 56.0, 1.4},
    {"Mare Humorum", 77, 334, -24.4, -38.6},       {"Mare Nectaris", 330, 310, -15.2, 35.5},
    {"Oceanus Procellarum", 50, 240, 18.4, -57.4}, {"Mt Alps", 230, 80, 46.4, -0.8},
    {"Mare Vaporum", 220, 195, 13.3, 3.6},         {"Sinus Medii", 208, 238, 2.4, 1.7},
    {"Sinus Iridum", 145, 85, 44.1, -31.5},
};

// Eight craters, in the same row layout as the features above.
constexpr Label kLunarCrater[] = {
    {"Plato", 230, 65, 51.6, -9.4},     {"Copernicus", 165, 210, 9.6, -20.1}, {"Tycho", 215, 410, -43.3, -11.2},
    {"Kepler", 101, 207, 8.1, -38.0},   {"Archimedes", 234, 130, 29.7, -4.0}, {"Ptolemaeus", 240, 275, -9.3, -1.9},
    {"Grimaldi", 42, 266, -5.2, -68.6}, {"Aristoteles", 295, 70, 50.2, 17.4},
};

}  // namespace

void FillNameTables(State& st) {
    st.PlanetName = {"Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"};
    // Index 0 is blank, so months are indexed 1 to 12.
    st.MonthName = {"",     "January", "February",  "March",   "April",    "May",     "June",
                    "July", "August",  "September", "October", "November", "December"};
    st.DayName = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

    // The reset leaves every row after index 4 empty.
    st.DeepSky = {};
    // designation, name, RA (rad), Dec (rad), size (arc minutes), distance (light years), magnitude
    st.DeepSky[0] = {"Binary Star", "Albireo", 5.1082362, 0.48798873, 0, 386, 3.1};
    st.DeepSky[1] = {"M17", "Omega Nebula", 4.803146, -0.2824525, 11, 4200, 6};
    st.DeepSky[2] = {"M20", "Trifid Nebula", 4.72417, -0.4009361, 28, 5600, 6.3};
    st.DeepSky[3] = {"M42", "Great Orion Nebula", 1.462833, -0.09407809, 75, 1350, 4};
    st.DeepSky[4] = {"M45", "The Pleiades", 0.9904743, 0.4209152, 110, 410, 1.2};

    st.LunarFeature = {};
    st.LunarCrater = {};
    // The copy runs to each constant array's size, so the state's arrays must hold at least 15 and
    // 8 rows.
    for (std::size_t i = 0; i < std::size(kLunarFeature); ++i)
        st.LunarFeature[i] = {kLunarFeature[i].name, kLunarFeature[i].x, kLunarFeature[i].y, kLunarFeature[i].lat,
                              kLunarFeature[i].lon};
    for (std::size_t i = 0; i < std::size(kLunarCrater); ++i)
        st.LunarCrater[i] = {kLunarCrater[i].name, kLunarCrater[i].x, kLunarCrater[i].y, kLunarCrater[i].lat,
                             kLunarCrater[i].lon};
}

}  // namespace astro
