/*
 * Builds the shared state once: the clock defaults to astro::PresentSerial, pictures load from the
 * program folder, and the name tables are filled. Serials and QDateTime convert through
 * astro::CivilTime in UTC, so no zone rule shifts the fields.
 */
#include "gui/session.h"

#include <QTimeZone>
#include <cmath>

#include "astro/nametables.h"
#include "astro/time.h"
#include "gui/inifile.h"
#include "gui/windowregistry.h"

namespace gui {

// pictures_ is built from folder_ after the move; this works because folder_ is declared before
// pictures_.
Session::Session(QString programFolder, const QLocale& locale)
    : folder_(std::move(programFolder)),
      clock_(astro::PresentSerial),
      pictures_(folder_),
      texts_(locale),
      windows_(std::make_unique<WindowRegistry>()) {
    systemZoneId = QTimeZone::systemTimeZoneId();
    astro::FillNameTables(st);
}

Session::~Session() = default;

void Session::FollowZoneDst(double localSerial) {
    if (!zoneDst) return;
    const auto dst = float(zoneDst(localSerial));
    if (dst == st.DSTHours) return;
    st.DSTHours = dst;
    // TimeZone is in days: zone 1 hour plus DST 1 hour gives 2 / 24, about 0.0833.
    st.TimeZone = (st.DSTHours + st.ZoneHours) / 24;
}

QDateTime Session::ToDateTime(double serial) {
    const astro::CivilTime t = astro::FromSerial(serial);
    // Qt::UTC keeps the fields exactly as given; the fraction of a second is cut to whole
    // milliseconds.
    return QDateTime(QDate(t.year, t.month, t.day),
                     QTime(t.hour, t.minute, int(t.second), int(std::fmod(t.second, 1) * 1000)), Qt::UTC);
}

double Session::FromDateTime(const QDateTime& d) {
    astro::CivilTime t;
    t.year = d.date().year();
    t.month = d.date().month();
    t.day = d.date().day();
    t.hour = d.time().hour();
    t.minute = d.time().minute();
    t.second = d.time().second() + d.time().msec() / 1000.0;
    return astro::ToSerial(t);
}

QString Session::filePath(const QString& relative) const { return QDir(folder_).filePath(relative); }

QString Session::settingsPath() const { return SettingsPath(folder_); }

}  // namespace gui
