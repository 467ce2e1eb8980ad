// What the finder chart draws and finds: the deep star catalogue, the NGC/IC
// list and the bodies of the solar system at their places of date, and the
// star-hop route, behind one small interface for the chart.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

#include "astro/state.h"

namespace astro {
class ApparentFrame;
class NgcCatalogue;
class StarCatalogue;
struct HopRoute;
}  // namespace astro

namespace skywin {

struct SkyStar {
    double ra = 0, dec = 0;  // radians, of date
    double mag = 99;
    QString name;  // proper name or designation; may be empty
};

struct SkyObject {
    QString name;  // "M13", "NGC 869"
    QString kind;
    double ra = 0, dec = 0;  // radians, of date
    double mag = 99;
    double aArcmin = 0, bArcmin = 0, paDeg = 0;
};

struct SkyTarget {
    bool found = false;
    bool sun = false;  // the Sun: never a target for the telescope
    QString name;   // as shown: "M13", "Jupiter", "Vega", "ζ Her"
    QString title;  // with its common name: "M13 Great Hercules Cluster"
    int body = -1;  // 0 Moon .. 7 Neptune
    double ra = 0, dec = 0;  // radians, of date
    double mag = 99;  // NaN-free: 99 when unknown
    double sizeArcmin = 0;
    double bArcmin = 0, paDeg = 0;
};

class FinderSky {
public:
    // The program folder's stars.dat and deepsky.txt, opened on first use.
    explicit FinderSky(const QString& folder);
    ~FinderSky();

    // The instant (Julian Date, UT) of the places of date.
    void setInstant(double jdUt);
    // Stars within `radiusDeg` of (ra, dec) no fainter than `limit`.
    std::vector<SkyStar> starsNear(double ra, double dec, double radiusDeg, double limit) const;
    std::vector<SkyObject> objectsNear(double ra, double dec, double radiusDeg) const;
    // A target by any of its names: the Moon and the planets for the state's
    // instant (CalcJD and SunPosition run), deep-sky objects, stars.
    SkyTarget find(const QString& text, astro::State& st) const;
    // Names `find` takes, for completion.
    QStringList names() const;
    // The star-hop route to a target for the finder's field and limit, the
    // low-power eyepiece's field and the observer (sidereal time, latitude).
    astro::HopRoute hop(const SkyTarget& t, double finderFieldDeg, double finderLimit, double eyepieceFieldDeg,
                        double lst, double lat) const;
    // False with the reason when the star file cannot be read.
    bool starsReadable(QString* why) const;

private:
    std::unique_ptr<astro::StarCatalogue> stars_;
    std::unique_ptr<astro::NgcCatalogue> ngc_;
    std::unique_ptr<astro::ApparentFrame> frame_;
    mutable std::vector<std::array<double, 3>> ngcUnits_;  // J2000 unit vectors of the deep-sky list
};

}  // namespace skywin
