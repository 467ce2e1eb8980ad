#include "astro/nametables.h"

namespace astro {
namespace {

struct Label {
    const char* name;
    int x, y;  // top-left corner of the name on the 500 x 500 Moon map, pixels
};

constexpr Label kLunarFeature[] = {
    {"Mare Imbrium", 140, 130},        {"Mare Serenitatis", 250, 145},   {"Mare Crisium", 385, 180},
    {"Mare Tranquilitatis", 285, 210}, {"Mt Apenines", 198, 165},        {"Mare Nubium", 140, 320},
    {"Mare Fecunditatis", 360, 255},   {"Mare Frigoris", 230, 50},       {"Mare Humorum", 77, 334},
    {"Mare Nectaris", 330, 310},       {"Oceanus Procellarum", 50, 240}, {"Mt Alps", 230, 80},
    {"Mare Vaporum", 220, 195},        {"Sinus Medii", 208, 238},        {"Sinus Iridum", 145, 85},
};

constexpr Label kLunarCrater[] = {
    {"Plato", 230, 65},       {"Copernicus", 165, 210}, {"Tycho", 215, 410},   {"Kepler", 101, 207},
    {"Archimedes", 234, 130}, {"Ptolemaeus", 240, 275}, {"Grimaldi", 42, 266}, {"Aristoteles", 295, 70},
};

}  // namespace

void FillNameTables(State& st) {
    st.PlanetName = {"Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"};
    st.MonthName = {"",     "January", "February",  "March",   "April",    "May",     "June",
                    "July", "August",  "September", "October", "November", "December"};
    st.DayName = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

    st.DeepSky = {};
    // designation, name, RA (rad), Dec (rad), size (arc minutes), distance (light years), magnitude
    st.DeepSky[0] = {"Binary Star", "Albireo", 5.1082362, 0.48798873, 0, 386, 3.1};
    st.DeepSky[1] = {"M17", "Omega Nebula", 4.803146, -0.2824525, 11, 4200, 6};
    st.DeepSky[2] = {"M20", "Trifid Nebula", 4.72417, -0.4009361, 28, 5600, 6.3};
    st.DeepSky[3] = {"M42", "Great Orion Nebula", 1.462833, -0.09407809, 75, 1350, 4};
    st.DeepSky[4] = {"M45", "The Pleiades", 0.9904743, 0.4209152, 110, 410, 1.2};

    st.LunarFeature = {};
    st.LunarCrater = {};
    for (std::size_t i = 0; i < std::size(kLunarFeature); ++i)
        st.LunarFeature[i] = {kLunarFeature[i].name, kLunarFeature[i].x, kLunarFeature[i].y};
    for (std::size_t i = 0; i < std::size(kLunarCrater); ++i)
        st.LunarCrater[i] = {kLunarCrater[i].name, kLunarCrater[i].x, kLunarCrater[i].y};
}

}  // namespace astro
