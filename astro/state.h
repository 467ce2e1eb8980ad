// The shared astronomical state: one record through which every procedure of
// the core and every window exchange inputs and results.
//
// Units follow the field comments: angles in radians unless marked, times of
// day in local clock hours, dates as date serials (days since 1899-12-30 00:00
// local civil time, fraction = time of day). Fields declared `float` are the
// single-precision values of the model and must stay single, because the
// displayed digits depend on it.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace astro {

// One typed value of a star catalogue record. The kind numbers are the file's
// type codes: 0 empty, 2 int16, 3 int32, 4 float, 5 double, 7 date, 8 text.
struct StarValue {
    enum Kind : std::uint16_t { Empty = 0, Int16 = 2, Int32 = 3, Single = 4, Double = 5, Date = 7, Text = 8 };
    Kind kind = Empty;
    double number = 0;  // numeric kinds (a float is widened exactly)
    std::string text;   // Text kind

    bool isEmpty() const { return kind == Empty; }
    bool isNumber() const { return kind != Empty && kind != Text; }
};

using StarRecord = std::array<StarValue, 13>;

struct DeepSkyObject {
    std::string designation;
    std::string name;
    double ra = 0;        // radians
    double dec = 0;       // radians
    double size = 0;      // arc minutes
    double distance = 0;  // light years
    double magnitude = 0;
};

struct LunarLabel {
    std::string name;  // empty: unused row
    int x = 0;         // top-left corner of the name on the Moon map, pixels
    int y = 0;
    double lat = 0;    // selenographic latitude of the feature, degrees north
    double lon = 0;    // selenographic longitude, degrees east (Mare Crisium side)
};

inline constexpr int kStarGridCols = 362;  // whole degrees of RA, 0..361
inline constexpr int kStarGridRows = 203;  // whole degrees of Dec + 90, 0..202
inline constexpr int kCatalogueStars = 2343;

// The Sun's and the Moon's events of a day (ComputeDayEvents in observer.h).
struct DayEvents {
    std::string SunRiseText, SunSetText, MoonRiseText, MoonSetText;
    double SunRise = 0, SunSet = 0, SunTransit = 0;  // hours; 0 with "--/--"
    double MoonRise = 0, MoonSet = 0, MoonTransit = 0;
    double MoonRiseAzm = 0, MoonSetAzm = 0;  // degrees, -999 when missing
    bool sunUp() const;                      // both Sun events exist
    bool moonUp() const;                     // both Moon events exist
};

struct State {
    // Observer, instant and time
    double CurDate = 0;             // date serial, local civil date-time shown
    bool RealTime = false;          // windows take the computer clock instead of CurDate
    std::int16_t DayOffset = 0;     // days added to every instant by CalcJD
    double ObsLon = 0;              // radians, east positive
    double ObsLat = 0;              // radians, north positive
    float ObsElev = 0;              // metres
    float ZoneHours = 0;            // hours, east positive
    float DSTHours = 0;             // hours, 0 or 1
    float TimeZone = 0;             // days: (ZoneHours + DSTHours) / 24
    std::int16_t ViewRotation = 0;  // degrees: 180 south of the equator
    double JD = 0;                  // Julian Date (UT) of the last instant
    double T = 0;                   // Julian centuries of dynamical time from J2000.0
    double Obliquity = 0;           // radians, mean obliquity of date
    double LST = 0;                 // radians 0..2pi, local mean sidereal time

    // Position of the body last computed
    double RA = 0, Dec = 0;         // radians, geocentric equatorial
    double Azm = 0, Alt = 0;        // radians, azimuth from north through east
    double EclLon = 0, EclLat = 0;  // radians, result of EquToEcl
    double HorRA = 0, HorDec = 0;   // radians, result of HorToEqu
    double Dist = 0;                // AU; km for the Moon
    double Diameter = 0;            // arc seconds
    double LightTime = 0;           // days
    double PhaseAngle = 0;          // radians 0..pi
    float Magnitude = 0;

    // Sun, Moon and planets
    double SunLon = 0;                  // radians, apparent ecliptic longitude
    double SunLat = 0;                  // always 0
    double SunDist = 0;                 // AU
    double SunRA = 0, SunDec = 0;       // radians
    double MoonLon = 0, MoonLat = 0;    // radians, geocentric ecliptic
    double MoonPar = 0;                 // radians, horizontal parallax
    double MoonAge = 0;                 // days
    double HelioLon = 0, HelioLat = 0;  // radians, last planet
    double HelioDist = 0;               // AU
    double SemiDiam1AU = 0;             // arc seconds
    double GeoLon = 0, GeoLat = 0;      // radians, last planet
    double PolePA = 0;                  // radians, last of Mercury, Mars, Jupiter
    double EarthDec = 0;                // radians
    double CentralMeridian = 0;         // radians

    // Rising, transit and setting (hours of local clock time, azimuths in degrees)
    double RiseTime = 0, SetTime = 0, TransitTime = 0;
    double RiseAzm = 0, SetAzm = 0, TransitAzm = 0;
    double SunRise = 0, SunSet = 0, SunTransit = 0;
    double MoonRise = 0, MoonSet = 0;  // not reduced to 0..24
    double MoonTransit = 0;
    // The last Moon transit search (MoonTransitHours): its date, longitude,
    // zone and day offset, and its result; one search serves a whole day.
    struct TransitMemo {
        double day = std::numeric_limits<double>::quiet_NaN();  // none yet: never equal
        double lon = 0, zone = 0, dayOffset = 0, hours = 0;
    } MoonTransitMemo;
    // The last day's events (ComputeDayEvents): date, place, zone and day
    // offset, the result and the azimuths the Moon's set search left.
    struct DayMemo {
        double day = std::numeric_limits<double>::quiet_NaN();  // none yet: never equal
        double lat = 0, lon = 0, zone = 0, dayOffset = 0, elev = 0;
        DayEvents events;
        double riseAzm = 0, setAzm = 0;
    } DayEventsMemo;
    double CivilDawn = 0, CivilDusk = 0;
    double NauticalDawn = 0, NauticalDusk = 0;
    double AstroDawn = 0, AstroDusk = 0;

    // Galilean satellites, indices 1..4 (0 unused by the theory)
    std::array<double, 5> SatU{}, SatR{}, SatX{}, SatY{}, SatDist{};
    double RotX = 0, RotY = 0;
    std::array<std::string, 5> MoonLetter{}, MoonName{};
    std::array<double, 5> MoonDiamKm{}, MoonPeriod{};
    float GalScale = 0, GalCX = 0, GalCY = 0;  // pixels
    bool OrbitView = false;
    float GalStep = 0;  // days per tick
    std::string MoonSizeText, JupiterSizeText;
    std::array<std::array<double, 3>, 5> MoonScreenPos{};

    // Tables, catalogues and window state
    std::array<std::string, 8> PlanetName{};
    std::array<std::string, 13> MonthName{};
    std::array<std::string, 7> DayName{};
    std::vector<std::array<double, 3>> CityData;  // longitude deg E+, latitude deg, zone hours
    std::array<DeepSkyObject, 21> DeepSky{};
    std::array<LunarLabel, 51> LunarFeature{}, LunarCrater{};
    std::array<std::array<std::int16_t, kStarGridRows>, kStarGridCols> StarGrid{};  // 0: no star
    StarRecord StarRec{};
    std::int16_t SelectedStar = 0;
    std::int16_t SelectedObject = 0;  // 0 Moon .. 7 Neptune
    bool MoonSimMode = false;
    float MaxElev = 0;              // degrees
    double SunAzm = 0, SunAlt = 0;  // radians
    std::string DateText, TimeText;
};

}  // namespace astro
