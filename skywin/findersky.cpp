/*
 * Answers the finder chart's questions about the sky from a star catalogue, a deep-sky list and
 * the solar-system bodies, all at their places of date for the instant given to setInstant. The
 * cone searches first pick catalogue entries by their J2000 places within a widened cone, then
 * move each through the shared apparent frame and keep only those truly inside the asked radius.
 * find turns a typed name, the planets' translated names included, into a target with place,
 * magnitude and size. names gathers what find accepts, for completion, and hop hands the target
 * and the same frame to the star-hop planner.
 */
#include "skywin/findersky.h"

#include <QDir>
#include <algorithm>
#include <array>
#include <cmath>

#include "astro/angles.h"
#include "astro/apparent.h"
#include "astro/planets.h"
#include "astro/skylookup.h"
#include "astro/starcat.h"
#include "astro/starhop.h"
#include "gui/names.h"

namespace skywin {

namespace {

// Multiplying radians by kD gives degrees, and dividing degrees by it gives radians.
constexpr double kD = astro::kDegPerRad;
using Kind = decltype(astro::SkyTarget::kind);
constexpr double kMargin = 0.6;  // degrees: J2000 cones wide enough for the places of date until 2100
constexpr double kNamedLimit = 4;  // stars offered for completion

// Unit vector of a place (radians).
std::array<double, 3> Unit(double ra, double dec) {
    // The dot product of two such vectors is the cosine of their separation, which the cone tests
    // compare against the cosine of the radius.
    return {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
}

double Dot(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The explicit length means the view needs no terminating null.
QString Utf8(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// A deep-sky object's name with its common name: "M13 Great Hercules Cluster".
QString Title(const astro::NgcObject& o) {
    QString t = QString::fromStdString(astro::DisplayName(o));
    if (!o.names.empty()) t += u' ' + gui::DeepSkyName(o.names.front());
    return t;
}

}  // namespace

// The frame starts at JD 2451545.0 (J2000.0) and is replaced as soon as setInstant gets another
// instant.
FinderSky::FinderSky(const QString& folder)
    : stars_(std::make_unique<astro::StarCatalogue>(QDir(folder).filePath(QStringLiteral("stars.dat")).toStdString())),
      ngc_(std::make_unique<astro::NgcCatalogue>(QDir(folder).filePath(QStringLiteral("deepsky.txt")).toStdString())),
      frame_(std::make_unique<astro::ApparentFrame>(2451545.0)) {}

FinderSky::~FinderSky() = default;

void FinderSky::setInstant(double jdUt) {
    // The frame is rebuilt only when the instant changes, so repeated calls for the same instant
    // keep it.
    if (frame_->jdUt() != jdUt) frame_ = std::make_unique<astro::ApparentFrame>(jdUt);
}

bool FinderSky::starsReadable(QString* why) const {
    // On failure the catalogue's own error text becomes the reason, if the caller asked for one.
    if (stars_->Open()) return true;
    if (why) *why = QString::fromStdString(stars_->error());
    return false;
}

std::vector<SkyStar> FinderSky::starsNear(double ra, double dec, double radiusDeg, double limit) const {
    std::vector<SkyStar> out;
    const std::array<double, 3> centre = Unit(ra, dec);
    // The cosine of the radius: for 5°, cos(0.0873 rad) ≈ 0.9962, and a star whose dot product
    // falls below that lies beyond 5°.
    const double inside = std::cos(radiusDeg / kD);
    // The catalogue is asked in degrees for a cone wider by kMargin, so a star just outside in
    // J2000 but inside at its place of date is still visited.
    stars_->ForEachInCone(ra * kD, dec * kD, radiusDeg + kMargin, limit, [&](const astro::CatalogueStar& s) {
        const astro::Equatorial p = frame_->Of(s);
        const double r = p.raDeg / kD, d = p.decDeg / kD;
        if (Dot(centre, Unit(r, d)) < inside) return;
        QString name;
        // The proper name comes first, then the designation; a star with neither stays unnamed.
        if (!s.name.empty())
            name = Utf8(s.name);
        else if (!s.designation.empty())
            name = Utf8(s.designation);
        out.push_back({r, d, s.mag, name});
    });
    return out;
}

std::vector<SkyObject> FinderSky::objectsNear(double ra, double dec, double radiusDeg) const {
    std::vector<SkyObject> out;
    // If the deep-sky file cannot be opened, the list is empty.
    if (!ngc_->Open()) return out;
    const std::vector<astro::NgcObject>& all = ngc_->objects();
    // The J2000 vectors are computed once per loaded list and rebuilt only when its size differs
    // from the cache's.
    if (ngcUnits_.size() != all.size()) {
        ngcUnits_.clear();
        for (const astro::NgcObject& o : all) ngcUnits_.push_back(Unit(o.raDeg / kD, o.decDeg / kD));
    }
    const std::array<double, 3> centre = Unit(ra, dec);
    // The widened angle is capped at 180° so its cosine stays at -1 or above: for a radius of
    // 179.7°, 180.3° becomes 180° and every object passes the first test.
    const double near = std::cos(std::min(180.0, radiusDeg + kMargin) / kD), inside = std::cos(radiusDeg / kD);
    for (std::size_t i = 0; i < all.size(); ++i) {
        // This coarse test uses the cached J2000 vectors, so the frame converts only the objects
        // near the cone.
        if (Dot(centre, ngcUnits_[i]) < near) continue;
        const astro::NgcObject& o = all[i];
        const astro::Equatorial p = frame_->Of(o);
        const double r = p.raDeg / kD, d = p.decDeg / kD;
        if (Dot(centre, Unit(r, d)) < inside) continue;
        // A missing magnitude becomes 99 and a missing size 0. A missing minor axis takes the
        // major axis, and a missing position angle becomes 0.
        out.push_back({QString::fromStdString(astro::DisplayName(o)), QString::fromStdString(o.type), r, d,
                       o.mag.value_or(99), o.majorArcmin.value_or(0), o.minorArcmin.value_or(o.majorArcmin.value_or(0)),
                       o.paDeg.value_or(0)});
    }
    return out;
}

SkyTarget FinderSky::find(const QString& text, astro::State& st) const {
    SkyTarget t;
    QString typed = text.trimmed();
    if (typed.isEmpty()) return t;
    // The planets also by their names in the user's language.
    for (const char* b : {"Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"})
        if (typed.compare(gui::Name(b), Qt::CaseInsensitive) == 0) typed = QLatin1String(b);
    const std::optional<astro::SkyTarget> found = astro::LookupTarget(typed.toStdString(), *stars_, *ngc_);
    if (!found) return t;
    t.found = true;
    t.name = QString::fromStdString(found->name);
    t.title = t.name;
    switch (found->kind) {
    case Kind::Body:
        // A negative body index is the Sun. It comes back as not found, with the sun flag set so
        // the caller can warn instead.
        if (found->body < 0) {
            t.found = false;
            t.sun = true;
            return t;
        }
        // BodyPosition writes the body's place, magnitude and diameter into st, which must already
        // hold the instant.
        astro::BodyPosition(st, std::int16_t(found->body));
        t.body = found->body;
        t.title = gui::Name(t.name.toStdString());
        t.ra = st.RA, t.dec = st.Dec;
        t.mag = st.Magnitude;
        // A body is a round disc, so both axes are the same and the position angle stays 0.
        t.sizeArcmin = t.bArcmin = st.Diameter / 60;
        break;
    case Kind::DeepSky: {
        const astro::NgcObject& o = found->object;
        const astro::Equatorial p = frame_->Of(o);
        t.title = Title(o);
        t.ra = p.raDeg / kD, t.dec = p.decDeg / kD;
        t.mag = o.mag.value_or(99);
        t.sizeArcmin = o.majorArcmin.value_or(0);
        // An object with only one size is drawn as a circle.
        t.bArcmin = o.minorArcmin.value_or(t.sizeArcmin);
        t.paDeg = o.paDeg.value_or(0);
        break;
    }
    case Kind::Star: {
        // A star keeps its name as its title and has no size.
        const astro::Equatorial p = frame_->Of(found->star);
        t.ra = p.raDeg / kD, t.dec = p.decDeg / kD;
        t.mag = found->star.mag;
        break;
    }
    }
    return t;
}

QStringList FinderSky::names() const {
    QStringList list;
    for (const char* b : {"Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"})
        list << gui::Name(b);
    if (ngc_->Open())
        for (const astro::NgcObject& o : ngc_->objects()) {
            // Messier and Caldwell numbers are offered in the forms LookupTarget takes, as "M13"
            // and "Caldwell 14".
            if (o.messier > 0) list << QStringLiteral("M%1").arg(o.messier);
            if (o.caldwell > 0) list << QStringLiteral("Caldwell %1").arg(o.caldwell);
            for (const std::string& n : o.names) list << gui::Name(n);
        }
    stars_->ForEachNamed([&](const astro::CatalogueStar& s) {
        // Only named stars of magnitude 4 or brighter are offered, which keeps the list short.
        if (s.mag <= kNamedLimit && !s.name.empty()) list << Utf8(s.name);
    });
    // The first occurrence of each name is kept, in its order.
    list.removeDuplicates();
    return list;
}

astro::HopRoute FinderSky::hop(const SkyTarget& t, double finderFieldDeg, double finderLimit, double eyepieceFieldDeg,
                               double lst, double lat) const {
    astro::HopOptions o;
    o.finderFieldDeg = finderFieldDeg;
    o.finderLimitMag = finderLimit;
    o.eyepieceFieldDeg = eyepieceFieldDeg;
    // The target goes in degrees. A magnitude of 90 or more, the 99 used for unknown, becomes NaN
    // for the planner.
    return astro::PlanHop(*stars_, *frame_, {t.ra * kD, t.dec * kD}, t.name.toStdString(),
                          t.mag < 90 ? t.mag : NAN, o, {lst, lat});
}

}  // namespace skywin
