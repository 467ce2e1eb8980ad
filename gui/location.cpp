/*
 * Holds the city list and the chosen city and daylight-saving choice, and turns them into the
 * clock rules that map a UT serial to local time. SavedChoices reads and writes these choices in
 * the settings. choose builds the city's named zone rules on Auto and always a fixed offset;
 * rules, clockAt and apply use the zone when it loaded, else the fixed offset. For any key set
 * from the command line, write keeps the stored value instead of the window's.
 */
#include "gui/location.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "astro/observer.h"
#include "astro/startcity.h"
#include "astro/time.h"
#include "gui/settings.h"

namespace gui {

bool Location::read(const QString& folder, std::string* error) {
    const QString file = QDir(folder).filePath(QStringLiteral("citylist.txt"));
    error->clear();
    // A missing folder or list gives false with `error` left empty, which tells it apart from a
    // malformed list.
    if (folder.isEmpty() || !QFileInfo(file).isFile()) return false;
    astro::CityList list = astro::ReadCityList(file.toStdString());
    if (!list.ok()) {
        *error = list.error;
        return false;
    }
    astro::ReadCityZones(list, QDir(folder).filePath(QStringLiteral("cityzones.txt")).toStdString());
    // cities_ is replaced only after a successful parse, so a failed read keeps the list held
    // before.
    cities_ = std::move(list);
    return true;
}

void Location::choose(int city, DstChoice dst) {
    // With no cities max(0, -1) is 0, so city_ is 0; city 12 of 10 cities becomes 9.
    city_ = std::clamp(city, 0, std::max(0, count() - 1));
    dst_ = dst;
    const double zone = count() ? cities_.cities[std::size_t(city_)].zone : 0;
    zone_.reset();
    // zone_ stays empty when the zone cannot be loaded; followsZone is then false and rules() uses
    // fixed_.
    if (dst == DstChoice::Auto && count()) zone_ = astro::ZoneRules::Load(cities_.cities[std::size_t(city_)].ianaZone);
    // fixed_ is rebuilt for every choice as the fallback; On adds one hour and marks daylight
    // saving, so zone 1 becomes 2.
    fixed_ = astro::ZoneRules::Fixed(zone + (dst == DstChoice::On ? 1 : 0), dst == DstChoice::On);
}

void Location::apply(astro::State& st, double utSerial) const {
    if (!count()) return;
    const astro::City& c = cities_.cities[std::size_t(city_)];
    // The last argument is the daylight-saving hours: a clock offset of 2 in zone 1 gives 1.
    astro::SetObserver(st, c.lon, c.lat, c.zone, clockAt(utSerial).offsetHours() - c.zone);
}

int Location::dstInEffect(int city, DstChoice dst, double utSerial) const {
    if (dst != DstChoice::Auto) return dst == DstChoice::On ? 1 : 0;
    if (city < 0 || city >= count()) return 0;
    const auto zone = astro::ZoneRules::Load(cities_.cities[std::size_t(city)].ianaZone);
    // A zone that cannot be loaded counts as no daylight saving.
    return zone && astro::ClockAt(*zone, utSerial).dst ? 1 : 0;
}

int Location::firstStartCity(const QString& folder, const std::string& systemZone, double utSerial) const {
    astro::ComputerZone zone{systemZone, std::nullopt};
    // The offset stays unset when the computer's zone id cannot be loaded.
    if (const auto rules = astro::ZoneRules::Load(systemZone)) zone.offsetHours = astro::ClockAt(*rules, utSerial).offsetHours();
    const auto offsetNow = [utSerial](const std::string& id) -> std::optional<double> {
        const auto rules = astro::ZoneRules::Load(id);
        if (!rules) return std::nullopt;
        return astro::ClockAt(*rules, utSerial).offsetHours();
    };
    return astro::StartCityIndex(cities_,
                                 astro::ReadZoneCities(QDir(folder).filePath(QStringLiteral("zonecities.txt")).toStdString()),
                                 astro::ReadZoneLinks(), zone, offsetNow);
}

void SavedChoices::read(const Settings& ini, int cityCount) {
    const QString location = QStringLiteral("Location");
    firstStart = !ini.contains(location, QStringLiteral("City"));
    city = ini.getInt(location, QStringLiteral("City"), 0);
    if (city < 0 || city >= cityCount) city = 0;
    int inEffect = ini.getInt(location, QStringLiteral("DST"), 0);
    if (inEffect < 0 || inEffect > 1) inEffect = 0;
    // Without "DSTAuto", Auto holds only when "DST" is absent too; a file with only DST=1 reads as
    // On.
    const bool autoDst = ini.contains(location, QStringLiteral("DSTAuto"))
                             ? ini.getInt(location, QStringLiteral("DSTAuto"), 0) == 1
                             : !ini.contains(location, QStringLiteral("DST"));
    // inEffect, already forced to 0 or 1, becomes Off or On by the enum's values.
    dst = autoDst ? DstChoice::Auto : DstChoice(inEffect);
    lastText = ini.getString(QStringLiteral("Settime"), QStringLiteral("Last"), {}, 255).trimmed();
    bool ok = false;
    const double last = lastText.toDouble(&ok);
    // A date outside the picker's years (an old or edited file) gives way to the present.
    picked.reset();
    // picked stays empty when "Last" is not a number or falls outside 1900 to 2100.
    if (ok && InPickerYears(last)) picked = last;
    night = ini.getInt(QStringLiteral("Display"), QStringLiteral("Night"), 0) == 1;
}

void SavedChoices::write(Settings& ini, const Current& now) const {
    const QString location = QStringLiteral("Location");
    ini.set(location, QStringLiteral("City"), QString::number(cityToWrite(now.city)));
    // Auto is kept in a key of its own; "DST" holds the value in effect.
    ini.set(location, QStringLiteral("DST"), QString::number(now.dstInEffect));
    ini.set(location, QStringLiteral("DSTAuto"),
            dstToWrite(now.dst) == DstChoice::Auto ? QStringLiteral("1") : QStringLiteral("0"));
    // A date from the command line writes back the text as read; otherwise the window's pick with
    // 15 significant digits; with neither, "Last" is not touched.
    const QString last = commandLine_[Date] ? lastText
                         : now.picked       ? QString::number(*now.picked, 'g', 15)
                                            : QString();
    if (!last.isEmpty()) ini.set(QStringLiteral("Settime"), QStringLiteral("Last"), last);
    const bool nightOn = commandLine_[Night] ? night : now.night;
    ini.set(QStringLiteral("Display"), QStringLiteral("Night"), nightOn ? QStringLiteral("1") : QStringLiteral("0"));
}

bool InPickerYears(double serial) {
    // Non-finite and out-of-range serials are refused before FromSerial converts them.
    if (!std::isfinite(serial) || !astro::IsSerialInRange(serial)) return false;
    const int year = astro::FromSerial(serial).year;
    return year >= 1900 && year <= 2100;
}

}  // namespace gui
