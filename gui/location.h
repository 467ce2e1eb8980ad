// The observer's place and clock: the city list with the zones of its places,
// the chosen city and daylight-saving choice, and the one rule that turns an
// instant into the local clock (the city's zone on "Auto", a fixed offset
// otherwise). Also the choices nox.ini keeps between runs.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "astro/citylist.h"
#include "astro/state.h"
#include "astro/zoneinfo.h"

namespace gui {

class Settings;

// The daylight-saving choices, in the order of the main window's list.
enum class DstChoice { Off = 0, On = 1, Auto = 2 };

class Location {
public:
    // Reads citylist.txt and, beside it, cityzones.txt from the program
    // folder. False with the reader's message when the list is missing
    // (empty `error`) or malformed.
    bool read(const QString& folder, std::string* error);
    const astro::CityList& cities() const { return cities_; }
    int count() const { return int(cities_.cities.size()); }

    int city() const { return city_; }
    DstChoice dst() const { return dst_; }
    // Chooses a city (a row of the list, clamped) and a daylight-saving choice.
    void choose(int city, DstChoice dst);
    // True on "Auto" for a city whose zone the system knows.
    bool followsZone() const { return zone_.has_value(); }
    // The clock rules in force: the zone on "Auto", else the city's offset
    // with the chosen daylight saving.
    const astro::ZoneRules& rules() const { return zone_ ? *zone_ : fixed_; }
    astro::LocalClock clockAt(double utSerial) const { return astro::ClockAt(rules(), utSerial); }

    // The observer of the state for the chosen city with the clock in force
    // at an instant (UT serial): ObsLon, ObsLat, ZoneHours, DSTHours, TimeZone.
    void apply(astro::State& st, double utSerial) const;
    // Daylight saving (0 or 1) in effect for another city of the list under
    // a choice, at an instant: what nox.ini keeps for older readers.
    int dstInEffect(int city, DstChoice dst, double utSerial) const;

    // A first start: the largest place of the computer's zone (by id, an alias
    // resolved through zone links, else by its offset at the instant).
    int firstStartCity(const QString& folder, const std::string& systemZone, double utSerial) const;

private:
    astro::CityList cities_;
    int city_ = 0;
    DstChoice dst_ = DstChoice::Auto;
    std::optional<astro::ZoneRules> zone_;
    astro::ZoneRules fixed_ = astro::ZoneRules::Fixed(0);
};

// The choices nox.ini keeps: the city, the daylight-saving choice, the date
// picked last and night mode. A choice given on the command line holds for
// the run only: the file keeps the stored one until the user changes it.
class SavedChoices {
public:
    enum Key { City, Dst, Date, Night, kKeys };

    // "DST" keeps the value in effect (0 or 1) for older readers; "DSTAuto"
    // says that it follows the city's zone, as it does for a new user.
    void read(const Settings& ini, int cityCount);

    bool firstStart = true;  // no city stored yet
    int city = 0;
    DstChoice dst = DstChoice::Auto;
    std::optional<double> picked;  // local serial, within the picker's years
    QString lastText;              // "Last" as stored
    bool night = false;

    void setFromCommandLine(Key k, bool on) { commandLine_[k] = on; }
    bool fromCommandLine(Key k) const { return commandLine_[k]; }

    // What the window holds now; a command-line choice writes the stored value.
    struct Current {
        int city = 0;
        DstChoice dst = DstChoice::Auto;
        int dstInEffect = 0;  // 0 or 1 for the city and choice written
        std::optional<double> picked;
        bool night = false;
    };
    // The city and daylight-saving choice that will be written.
    int cityToWrite(int current) const { return commandLine_[City] ? city : current; }
    DstChoice dstToWrite(DstChoice current) const { return commandLine_[Dst] ? dst : current; }
    void write(Settings& ini, const Current& now) const;

private:
    bool commandLine_[kKeys] = {};
};

// The years the date picker takes (1900 to 2100).
bool InPickerYears(double serial);

}  // namespace gui
