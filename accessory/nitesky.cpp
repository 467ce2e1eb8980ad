/*
 * Builds the monthly sky page as a single HTML string for one observer and month. MonthlySkyPage
 * takes its own copy of the state, fills the name tables if they are empty, and joins the sections
 * in page order: the head with the inline style sheet, the New and Full Moons, the planets, the
 * Sun and the Moon calendar, then a closing note. Every section works on that one copy and sets
 * its own instant before computing, through CalcJD or CurDate. MoonPhasesInMonth and ViewPlanet
 * are also offered on their own.
 */
#include "accessory/nitesky.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <cmath>

#include "astro/angles.h"
#include "astro/format.h"
#include "astro/moon.h"
#include "astro/nametables.h"
#include "astro/observer.h"
#include "astro/phases.h"
#include "astro/planets.h"
#include "astro/riseset.h"
#include "astro/sun.h"
#include "astro/time.h"
#include "gui/names.h"
#include "gui/pictures.h"
#include "gui/texts.h"

namespace accessory {

namespace {

// The page's texts, in the windows' language.
struct Text {
    // tr() here uses the context accessory::MonthlySkyPage, the same context as the
    // QT_TRANSLATE_NOOP column names, so those headings are translated along with the other texts.
    Q_DECLARE_TR_FUNCTIONS(accessory::MonthlySkyPage)
};

// Below 12 degrees ViewPlanet reports "Too near the Sun", and the planets note quotes this same
// number.
constexpr double kGlareDeg = 12;        // nearer the Sun a planet is not seen
constexpr double kOppositionDeg = 150;  // farther, it is up all night
const char* const kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Zero-padded year-month-day, e.g. 2024-03-05.
QString dateText(double serial) {
    const astro::CivilTime t = astro::FromSerial(serial);
    return QStringLiteral("%1-%2-%3")
        .arg(t.year, 4, 10, QLatin1Char('0'))
        .arg(t.month, 2, 10, QLatin1Char('0'))
        .arg(t.day, 2, 10, QLatin1Char('0'));
}

QString clockText(double serial) {
    // Half a minute is 0.5 / 1440 of a day, so 20:14:45 is read as 20:15:15 and shown as 20:15.
    const astro::CivilTime t = astro::FromSerial(serial + 0.5 / 1440);  // to the nearest minute
    return QStringLiteral("%1:%2").arg(t.hour, 2, 10, QLatin1Char('0')).arg(t.minute, 2, 10, QLatin1Char('0'));
}

QString esc(const QString& s) { return s.toHtmlEscaped(); }

// A magnitude with one decimal; one that rounds to zero has no sign ("0.0", never "-0.0").
QString Magnitude(double m) {
    // A value such as -0.04 rounds to -0.0, which compares equal to 0 and so is replaced by +0.0
    // before formatting.
    const double rounded = std::round(m * 10) / 10;
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', 1);
}

}  // namespace

// Asks for a New and a Full Moon for each offset from -1 to 2 counted from the 15th, eight
// candidates in all, and keeps only those whose local serial lies in [first, next); the list may
// hold any number of them.
QList<SkyEvent> MoonPhasesInMonth(astro::State& st, int year, int month) {
    const double first = astro::DateSerial(year, month, 1);
    const double next = first + astro::DaysInMonth(year, month);
    QList<SkyEvent> events;
    for (int offset = -1; offset <= 2; ++offset) {
        for (bool full : {false, true}) {
            const double jd = full
                                  ? astro::FullMoonJD(std::int16_t(year), std::int16_t(month), 15, std::int16_t(offset))
                                  : astro::NewMoonJD(std::int16_t(year), std::int16_t(month), 15, std::int16_t(offset));
            // Julian date to local serial: subtract the JD of serial zero and add st.TimeZone,
            // which is counted in days here. With a zone of +2 h, a phase at 23:00 UT on the last
            // day falls on the next month and is dropped.
            const double serial = jd - astro::kJDOfSerialZero + st.TimeZone;
            if (serial >= first && serial < next) events.append({serial, full});
        }
    }
    // The loop alternates New and Full for each offset, so the kept events are sorted into time
    // order.
    std::sort(events.begin(), events.end(), [](const SkyEvent& a, const SkyEvent& b) { return a.serial < b.serial; });
    return events;
}

// Sets the state's instant, then the Sun's and the body's positions; elongation, side and rise
// times are all read back from st afterwards.
PlanetView ViewPlanet(astro::State& st, int body, double localSerial) {
    PlanetView v;
    astro::CalcJD(st, localSerial);
    astro::SunPosition(st);
    astro::BodyPosition(st, std::int16_t(body));
    // Spherical law of cosines for the angle between body and Sun; the clamp keeps a rounding
    // error just past ±1 from turning acos into NaN.
    const double cosE =
        std::sin(st.Dec) * std::sin(st.SunDec) + std::cos(st.Dec) * std::cos(st.SunDec) * std::cos(st.RA - st.SunRA);
    v.elongation = std::acos(std::clamp(cosE, -1.0, 1.0)) * astro::kDegPerRad;
    v.magnitude = st.Magnitude;
    // The body's longitude minus the Sun's, taken into 0..360; under 180 means east of the Sun.
    // E.g. 30 is evening, 330 is morning.
    v.evening = astro::Rev360((st.GeoLon - st.SunLon) * astro::kDegPerRad) < 180;
    // Checked in this order: an elongation of 100 east gives "Evening and night", and 60 west
    // gives "Morning sky".
    if (v.elongation < kGlareDeg)
        v.visibility = Text::tr("Too near the Sun");
    else if (v.elongation > kOppositionDeg)
        v.visibility = Text::tr("All night");
    else if (v.elongation > 90)  // up for most of the night
        v.visibility = v.evening ? Text::tr("Evening and night") : Text::tr("Night and morning");
    else
        v.visibility = v.evening ? Text::tr("Evening sky") : Text::tr("Morning sky");
    astro::RiseTransitSet(st, st.RA, st.Dec, 0, st.ObsElev);
    // Rise, transit and set all at zero is taken to mean the body neither rises nor sets, and each
    // clock is then given as none.
    const bool never = st.RiseTime == 0 && st.SetTime == 0 && st.TransitTime == 0;
    v.rise = gui::ClockOrNone(st.RiseTime, never);
    v.transit = gui::ClockOrNone(st.TransitTime, never);
    v.set = gui::ClockOrNone(st.SetTime, never);
    return v;
}

namespace {

// The page's style sheet, a resource of the program.
QString StyleSheet() {
    QFile css(QStringLiteral(":/accessory/nitesky.css"));
    // If the resource cannot be opened, the page gets an empty style block.
    return css.open(QIODevice::ReadOnly) ? QString::fromUtf8(css.readAll()) : QString();
}

QString PageHead(const QString& title, const QString& place, const astro::State& st) {
    QString h = QStringLiteral(
                    "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
                    "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; img-src 'self' "
                    "data:; style-src 'unsafe-inline'\">\n<title>%1</title>\n<style>\n%2</style></head><body>\n")
                    .arg(esc(title), StyleSheet());
    // Zone plus daylight saving, in hours; the sign is written separately from the absolute value,
    // so 1 + 1 gives "UTC+2" and -3.5 gives "UTC-3.5".
    const double offset = st.ZoneHours + st.DSTHours;
    h += QStringLiteral("<h1>%1</h1>\n<div class=\"place\">%2 &middot; %3</div>\n")
             .arg(esc(title), esc(place),
                  esc(Text::tr("times are local clock times (%1)")
                          .arg(QStringLiteral("UTC%1%2").arg(offset >= 0 ? "+" : "-").arg(std::abs(offset)))));
    return h;
}

QString MoonPhasesSection(astro::State& st, int year, int month) {
    QString h = QStringLiteral("<h2>%1</h2>\n<table>\n").arg(esc(Text::tr("New and Full Moon")));
    for (const SkyEvent& e : MoonPhasesInMonth(st, year, month))
        h += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>\n")
                 .arg(e.full ? gui::Name("Full Moon") : gui::Name("New Moon"), dateText(e.serial), clockText(e.serial));
    return h + QStringLiteral("</table>\n");
}

// The planets on the 1st and the 15th, at local midnight's date.
QString PlanetsSection(astro::State& st, double first) {
    QString h = QStringLiteral("<h2>%1</h2>\n<table>\n<tr>").arg(esc(Text::tr("The planets")));
    for (const char* column : {QT_TRANSLATE_NOOP("accessory::MonthlySkyPage", "Planet"),
                               QT_TRANSLATE_NOOP("accessory::MonthlySkyPage", "Date"),
                               QT_TRANSLATE_NOOP("accessory::MonthlySkyPage", "Where"),
                               QT_TRANSLATE_NOOP("accessory::MonthlySkyPage", "Elongation"),
                               QT_TRANSLATE_NOOP("accessory::MonthlySkyPage", "Magnitude"),
                               QT_TRANSLATE_NOOP("accessory::MonthlySkyPage", "Rises"),
                               QT_TRANSLATE_NOOP("accessory::MonthlySkyPage", "Transits"),
                               QT_TRANSLATE_NOOP("accessory::MonthlySkyPage", "Sets")})
        h += QStringLiteral("<th>%1</th>").arg(esc(Text::tr(column)));
    h += QStringLiteral("</tr>\n");
    for (int body = 1; body <= 5; ++body) {
        for (int day : {1, 15}) {
            const double date = first + day - 1;
            // Each planet is viewed at date + 0.5, half a day into the date.
            const PlanetView v = ViewPlanet(st, body, date + 0.5);
            h += QStringLiteral(
                     "<tr><td>%1</td><td>%2</td><td>%3</td><td>%4&deg; %5</td><td>%6</td><td>%7</td>"
                     "<td>%8</td><td>%9</td></tr>\n")
                     .arg(day == 1 ? esc(gui::Name(st.PlanetName[body])) : QString(), dateText(date), v.visibility,
                          QString::number(v.elongation, 'f', 0), v.evening ? Text::tr("E") : Text::tr("W"),
                          Magnitude(v.magnitude), v.rise, v.transit, v.set);
        }
    }
    return h + QStringLiteral("</table>\n<p class=\"note\">%1</p>\n")
                   .arg(esc(Text::tr("Elongation: the angle from the Sun, east (E) or west (W); planets nearer than "
                                     "%1\u00B0 are lost in twilight.")
                                .arg(kGlareDeg)));
}

// Sunrise and sunset on the first, the 15th and the last day.
QString SunSection(astro::State& st, double first, int days) {
    QString h =
        QStringLiteral("<h2>%1</h2>\n<table>\n<tr><th>%2</th><th>%3</th><th>%4</th></tr>\n")
            .arg(esc(Text::tr("The Sun")), esc(Text::tr("Date")), esc(Text::tr("Sunrise")), esc(Text::tr("Sunset")));
    // For example 1, 15 and 30 for April.
    for (int day : {1, 15, days}) {
        // ComputeDayEvents reads the date from st.CurDate, so it is set half a day into each date
        // first.
        st.CurDate = first + day - 1 + 0.5;
        const astro::DayEvents e = astro::ComputeDayEvents(st);
        h += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>\n")
                 .arg(dateText(first + day - 1), QString::fromStdString(e.SunRiseText),
                      QString::fromStdString(e.SunSetText));
    }
    return h + QStringLiteral("</table>\n");
}

// The picture of the Moon at 21:00 of a day as the eye sees it: north up, the
// waxing Moon lit on the right; turned for observers south of the equator.
QString MoonPicture(const astro::State& st, const QDir& dir) {
    // With a non-zero ViewRotation, the turned picture is tried first; if it is missing, the
    // upright picture is used and marked with class "turn".
    const int n = gui::PhaseNumber(st.MoonAge);
    QString file = dir.filePath(gui::Pictures::phase(n, st.ViewRotation != 0));
    bool turn = false;
    if (st.ViewRotation != 0 && !QFileInfo::exists(file)) {
        file = dir.filePath(gui::Pictures::phase(n, false));
        turn = true;
    }
    // Without any picture the cell holds only the day and the Moon's age.
    if (!QFileInfo::exists(file)) return {};
    // The address is relative to the pictures folder and percent-encoded by QUrl, so names with
    // spaces stay valid; alt is empty.
    return QStringLiteral("<img src=\"%1\"%2 alt=\"\">")
        .arg(QString::fromLatin1(QUrl(dir.relativeFilePath(file)).toEncoded()),
             turn ? QStringLiteral(" class=\"turn\"") : QString());
}

// A week a row, each day under its weekday.
QString MoonCalendarSection(astro::State& st, double first, int days, const QString& pictures) {
    QString h =
        QStringLiteral("<h2>%1</h2>\n<table class=\"cal\">\n<tr>").arg(esc(Text::tr("The Moon each evening at 21:00")));
    for (const char* d : kWeekdays)
        h += QStringLiteral("<th>%1</th>").arg(esc(QCoreApplication::translate("Weekday", d)));
    h += QStringLiteral("</tr>\n<tr>");
    // lead empty cells put the 1st under its weekday heading; with lead 3 it starts under the
    // fourth heading.
    const int lead = astro::Weekday(first);
    for (int i = 0; i < lead; ++i) h += QStringLiteral("<td></td>");
    const QDir dir(pictures);
    for (int day = 1; day <= days; ++day) {
        // 21:00 local time is 21/24 of a day after the date's start.
        astro::CalcJD(st, first + day - 1 + 21.0 / 24);
        astro::SunPosition(st);
        astro::MoonPosition(st);
        h += QStringLiteral("<td>%1%2<br>%3 d</td>")
                 .arg(MoonPicture(st, dir))
                 .arg(day)
                 .arg(QString::number(st.MoonAge, 'f', 1));
        // A row closes after each seventh cell; with lead 3, day 4 closes the first row. No row is
        // opened after the last day.
        if ((lead + day) % 7 == 0 && day < days) h += QStringLiteral("</tr>\n<tr>");
    }
    return h + QStringLiteral("</tr>\n</table>\n");
}

}  // namespace

// The state is a copy, so setting RealTime, DayOffset and the instants leaves the caller's state
// unchanged; an empty name for body 1 signals unfilled name tables.
QString MonthlySkyPage(astro::State st, int year, int month, const QString& place, const QString& pictures) {
    if (st.PlanetName[1].empty()) astro::FillNameTables(st);
    st.RealTime = false;
    st.DayOffset = 0;
    const QString title = Text::tr("The sky in %1 %2").arg(gui::Name(st.MonthName[month])).arg(year);
    const double first = astro::DateSerial(year, month, 1);
    const int days = astro::DaysInMonth(year, month);
    return PageHead(title, place, st) + MoonPhasesSection(st, year, month) + PlanetsSection(st, first) +
           SunSection(st, first, days) + MoonCalendarSection(st, first, days, pictures) +
           QStringLiteral("<p class=\"note\">%1</p>\n</body></html>\n")
               .arg(esc(Text::tr("Made by Starglass Companion for %1.").arg(place)));
}

}  // namespace accessory
