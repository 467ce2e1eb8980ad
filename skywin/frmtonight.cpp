/*
 * Plans one night at the observer's place and shows it three ways: a 24-hour bar of sky colour and
 * Moon hours, the twilight, Moon and darkness times as text, and a table of targets in the order
 * the core scores them. ShowNight plans the night under that night's own daylight saving and
 * redraws all three. A refresh each minute either reorders the same night or moves on when the
 * real night changes. Ticks are kept by target name in ticked_, across reorders and nights.
 * Printing, PDF, iCalendar and CSV all work from the planned night_, and every file goes through
 * WriteFile. The core's English texts are put into the window's language by known patterns and
 * name tables.
 */
#include "skywin/frmtonight.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTableWidget>
#include <array>
#include <cmath>
#include <map>

#include "astro/angles.h"
#include "astro/nightclock.h"
#include "astro/time.h"
#include "gui/keyboard.h"
#include "gui/names.h"
#include "gui/drawsurface.h"
#include "gui/message.h"
#include "gui/savefile.h"
#include "gui/place.h"
#include "gui/session.h"
#include "gui/texts.h"
#include "skywin/frmfinder.h"

namespace skywin {

namespace {

using gui::ToQString;

// The window's fixed size; buildUi places every control inside these pixels.
constexpr int kWidth = 960, kHeight = 600;                                              // pixels
// Proportions of the bar, out of kBarHeight: the Sun band runs from 0 to 30 and the Moon band from
// 33 to 41, with hour marks and labels below. PaintBar scales these to whatever height it is
// given, so the printed bar keeps the same layout.
constexpr double kBarSun = 30, kBarMoonTop = 33, kBarMoonBottom = 41, kBarHeight = 58;  // bar rows, pixels

// The Sun-Moon clock's colours.
const QColor kDay(17, 202, 255), kCivil(33, 122, 155), kNautical(0, 65, 162), kAstronomical(0, 26, 66), kNight(0, 0, 0),
    kMoonUp(198, 198, 198), kTick(255, 123, 0);

// Nine columns. RowTexts and the printed table index each row by these positions, so the order
// here must match theirs.
const char* const kColumns[] = {
    QT_TRANSLATE_NOOP("skywin::frmTonight", "Target"), QT_TRANSLATE_NOOP("skywin::frmTonight", "From"),
    QT_TRANSLATE_NOOP("skywin::frmTonight", "To"),     QT_TRANSLATE_NOOP("skywin::frmTonight", "Best"),
    QT_TRANSLATE_NOOP("skywin::frmTonight", "Where"),  QT_TRANSLATE_NOOP("skywin::frmTonight", "Mag"),
    QT_TRANSLATE_NOOP("skywin::frmTonight", "Size"),   QT_TRANSLATE_NOOP("skywin::frmTonight", "Eyepiece"),
    QT_TRANSLATE_NOOP("skywin::frmTonight", "Note")};
// The last column. On screen it stretches and stays left-aligned; on paper it takes whatever width
// the other columns leave.
constexpr int kNoteColumn = 8;
constexpr int kTimeColumnWidth = 80;  // pixels, at least

// The common names of the deep-sky list, said in the window's language.
[[maybe_unused]] const char* const kDeepSkyNames[] = {QT_TRANSLATE_NOOP("DeepSkyName", "Andromeda"),
                                                      QT_TRANSLATE_NOOP("DeepSkyName", "Blackeye Galaxy"),
                                                      QT_TRANSLATE_NOOP("DeepSkyName", "Bode's Galaxy"),
                                                      QT_TRANSLATE_NOOP("DeepSkyName", "Butterfly Cluster"),
                                                      QT_TRANSLATE_NOOP("DeepSkyName", "Cat's Eye Galaxy"),
                                                      QT_TRANSLATE_NOOP("DeepSkyName", "Cetus A"),
                                                      QT_TRANSLATE_NOOP("DeepSkyName", "Cigar Galaxy"),
                                                      QT_TRANSLATE_NOOP("DeepSkyName", "Crab Nebula"),
                                                      QT_TRANSLATE_NOOP("DeepSkyName", "Dumbbell Nebula"),
                                                      QT_TRANSLATE_NOOP("DeepSkyName", "Eagle Nebula"),
                                                      QT_TRANSLATE_NOOP("DeepSkyName", "Great Hercules Cluster"),
                                                      QT_TRANSLATE_NOOP("DeepSkyName", "Lagoon Nebula"),
                                                      QT_TRANSLATE_NOOP("DeepSkyName", "Milky Way patch"),
                                                      QT_TRANSLATE_NOOP("DeepSkyName", "Omega Nebula"),
                                                      QT_TRANSLATE_NOOP("DeepSkyName", "Orion Nebula"),
                                                      QT_TRANSLATE_NOOP("DeepSkyName", "Pinwheel"),
                                                      QT_TRANSLATE_NOOP("DeepSkyName", "Pleiades"),
                                                      QT_TRANSLATE_NOOP("DeepSkyName", "Praesepe"),
                                                      QT_TRANSLATE_NOOP("DeepSkyName", "Ptolemy's Cluster"),
                                                      QT_TRANSLATE_NOOP("DeepSkyName", "Ring Nebula"),
                                                      QT_TRANSLATE_NOOP("DeepSkyName", "Sombrero"),
                                                      QT_TRANSLATE_NOOP("DeepSkyName", "Southern Pinwheel"),
                                                      QT_TRANSLATE_NOOP("DeepSkyName", "Sunflower Galaxy"),
                                                      QT_TRANSLATE_NOOP("DeepSkyName", "Triangulum"),
                                                      QT_TRANSLATE_NOOP("DeepSkyName", "Trifid Nebula"),
                                                      QT_TRANSLATE_NOOP("DeepSkyName", "Virgo A"),
                                                      QT_TRANSLATE_NOOP("DeepSkyName", "Whirlpool"),
                                                      QT_TRANSLATE_NOOP("DeepSkyName", "Wild Duck Cluster")};

// Picks the band the Sun's altitude falls in, from day down to full night. The tests are strict,
// so an altitude exactly at a threshold takes the darker colour. For example, a Sun below the
// civil threshold but above the nautical one gives kNautical.
QColor SkyColour(double sunAlt) {
    if (sunAlt > astro::kSunsetAltitude) return kDay;
    if (sunAlt > astro::kCivilAltitude) return kCivil;
    if (sunAlt > astro::kNauticalAltitude) return kNautical;
    if (sunAlt > astro::kAstronomicalAltitude) return kAstronomical;
    return kNight;
}

// A number with the decimal mark of the window's language.
QString Decimal(double v, int decimals) {
    // Uses the default locale, so 2.5 with one decimal reads 2,5 in a locale with a decimal comma.
    QString text = QLocale().toString(v, 'f', decimals);
    // A small negative value rounds to -0.0. Because that text reads back as zero, the sign is
    // dropped, so -0.04 with one decimal shows 0.0.
    if (text.startsWith(QLatin1Char('-')) && QLocale().toDouble(text) == 0) text.remove(0, 1);  // no "-0.0"
    return text;
}

QString SizeText(double arcsec) {
    // Zero or a negative value means no size, and the cell stays empty.
    if (arcsec <= 0) return {};
    // Below two arcminutes the size stays in arcseconds, with one decimal under 10; from 120 on it
    // is whole arcminutes. So 7.5 gives 7.5", 45 gives 45" and 300 gives 5'.
    if (arcsec < 120) return Decimal(arcsec, arcsec < 10 ? 1 : 0) + QStringLiteral("\"");
    return Decimal(arcsec / 60, 0) + QStringLiteral("'");
}

// Uses the same context as this file's QT_TRANSLATE_NOOP marks, so the marked texts are found at
// run time.
QString Said(const char* text) { return QCoreApplication::translate("skywin::frmTonight", text); }

// The core writes a target's note and the night's texts in English (noxsky
// prints them as they are); the window says them in its language by their
// known forms, names through the name tables, and anything else as it is.
[[maybe_unused]] const char* const kDeepSkyKinds[] = {
    QT_TRANSLATE_NOOP("DeepSky", "double star"),      QT_TRANSLATE_NOOP("DeepSky", "elliptical galaxy"),
    QT_TRANSLATE_NOOP("DeepSky", "globular cluster"), QT_TRANSLATE_NOOP("DeepSky", "irregular galaxy"),
    QT_TRANSLATE_NOOP("DeepSky", "nebula"),           QT_TRANSLATE_NOOP("DeepSky", "open cluster"),
    QT_TRANSLATE_NOOP("DeepSky", "planetary nebula"), QT_TRANSLATE_NOOP("DeepSky", "reflection nebula"),
    QT_TRANSLATE_NOOP("DeepSky", "spiral galaxy"),    QT_TRANSLATE_NOOP("DeepSky", "star cloud"),
    QT_TRANSLATE_NOOP("DeepSky", "supernova remnant")};

// The decimal points of a piece of the core's text as the locale writes them.
QString LocalNumbers(QString piece) {
    // A dot counts as a decimal mark only between two digits. In a German locale 12.5 becomes
    // 12,5, while a full stop after a word stays as it is.
    static const QRegularExpression kDecimal(QStringLiteral("(\\d)\\.(\\d)"));
    return piece.replace(kDecimal, QStringLiteral("\\1") + QLocale().decimalPoint() + QStringLiteral("\\2"));
}

QString NoteText(const std::string& note) {
    // A form whose args are {} treats every piece as Plain, because Plain is the first enumerator.
    enum Arg { Plain, Name, Kind };  // how a captured piece is said; numbers with the locale's decimal mark
    struct Form {
        const char* pattern;
        const char* text;
        std::array<Arg, 3> args;
    };
    // Patterns are anchored at both ends and tried in order; the first match wins. The two moon
    // forms cannot shadow each other, since the shorter one must end right after west. No form has
    // more than three captures, which is all that args can hold.
    static const Form kForms[] = {
        {"^age (\\S+) d, (.+), (\\d+)% lit$",
         QT_TRANSLATE_NOOP("skywin::frmTonight", "age %1 d, %2, %3% lit"),
         {Plain, Name, Plain}},
        {"^(\\d+)% lit, disc (\\d+)\"$", QT_TRANSLATE_NOOP("skywin::frmTonight", "%1% lit, disc %2\""), {}},
        {"^moons: (\\d+) east, (\\d+) west$", QT_TRANSLATE_NOOP("skywin::frmTonight", "moons: %1 east, %2 west"), {}},
        {"^moons: (\\d+) east, (\\d+) west, (\\d+) at the disc$",
         QT_TRANSLATE_NOOP("skywin::frmTonight", "moons: %1 east, %2 west, %3 at the disc"),
         {}},
        {"^rings open (\\S+)\u00B0$", QT_TRANSLATE_NOOP("skywin::frmTonight", "rings open %1\u00B0"), {}},
        {"^disc (\\S+)\", a star-like dot$", QT_TRANSLATE_NOOP("skywin::frmTonight", "disc %1\", a star-like dot"), {}},
        {"^(.+), class (\\S+)$", QT_TRANSLATE_NOOP("skywin::frmTonight", "%1, class %2"), {}},
        {"^([a-z ]+), (\\S+): larger than the 1.5\u00B0 field$",
         QT_TRANSLATE_NOOP("skywin::frmTonight", "%1, %2: larger than the 1.5\u00B0 field"),
         {Kind, Plain}},
        {"^([a-z ]+), (\\S+): fills the 1.5\u00B0 field$",
         QT_TRANSLATE_NOOP("skywin::frmTonight", "%1, %2: fills the 1.5\u00B0 field"),
         {Kind, Plain}},
        {"^([a-z ]+), (\\S+) apart$", QT_TRANSLATE_NOOP("skywin::frmTonight", "%1, %2 apart"), {Kind, Plain}},
        {"^([a-z ]+), (\\S+): 1/(\\d+) of the 1.5\u00B0 field$",
         QT_TRANSLATE_NOOP("skywin::frmTonight", "%1, %2: 1/%3 of the 1.5\u00B0 field"),
         {Kind, Plain, Plain}},
    };
    const QString text = ToQString(note);
    for (const Form& f : kForms) {
        // Each pattern is compiled once per thread, keyed by the address of its literal.
        // try_emplace builds the expression only on the first look-up.
        static thread_local std::map<const char*, QRegularExpression> compiled;
        auto [it, added] = compiled.try_emplace(f.pattern, QString::fromUtf8(f.pattern));
        const QRegularExpressionMatch m = it->second.match(text);
        if (!m.hasMatch()) continue;
        QString out = Said(f.text);
        // QString::arg replaces the lowest-numbered marker left, so captures 1, 2 and 3 fill %1,
        // %2 and %3 wherever a translation puts them. For example, age 12.3 d, waxing gibbous, 87%
        // lit gives 12.3 with the locale's decimal mark, the phase through the name table, and 87.
        for (int i = 1; i <= m.lastCapturedIndex(); ++i) {
            const QString piece = m.captured(i);
            const Arg how = f.args[std::size_t(i - 1)];
            out = out.arg(how == Name   ? gui::Name(piece.toStdString())
                          : how == Kind ? QCoreApplication::translate("DeepSky", piece.toUtf8().constData())
                                        : LocalNumbers(piece));
        }
        return out;
    }
    // A note that fits no form is shown unchanged, in the core's English.
    return text;
}

// A clock time of the night; one on the next day carries its weekday.
QString ClockOfNight(const astro::Night& n, double serial) {
    // Only the word before the first space is taken as the weekday and translated. A time with no
    // space comes back as it is.
    const QString text = ToQString(astro::NightClockText(n, serial));
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    if (space < 0) return text;
    return QCoreApplication::translate("Weekday", text.left(space).toUtf8().constData()) + text.mid(space);
}

// "Friday 2024-06-21" with the weekday in the window's language.
QString DayOfNight(double serial) {
    const QString text = ToQString(astro::DayText(serial));
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    // The word before the first space goes through the name table; the date after it stays as
    // written.
    return gui::Name(text.left(space).toStdString()) + text.mid(space);
}

// How dark the night gets, as the core's DarknessText says it.
QString DarknessOfNight(const astro::Night& n) {
    // The lowest Sun altitude and its time feed every case except a dark night, which reports
    // astronomical dusk and dawn instead.
    const QString low = Decimal(n.darkestSunAltitude, 1) + gui::kDegree;
    const QString when = ClockOfNight(n, n.darkestTime);
    switch (n.sky) {
    case astro::NightSky::MidnightSun:
        return Said(QT_TRANSLATE_NOOP("skywin::frmTonight",
                                      "Midnight sun: the Sun stays up all night (lowest %1 at %2)"))
            .arg(low, when);
    case astro::NightSky::NoDarkness:
        return Said(QT_TRANSLATE_NOOP("skywin::frmTonight",
                                      "No astronomical darkness: the Sun goes down to %1 at %2; only the Moon, planets "
                                      "and bright stars"))
            .arg(low, when);
    case astro::NightSky::PolarNight:
        // A polar night can still reach astronomical darkness. The text says there is none only
        // when the Sun's lowest altitude stays above the astronomical threshold.
        if (n.darkestSunAltitude > astro::kAstronomicalAltitude)
            return Said(QT_TRANSLATE_NOOP("skywin::frmTonight",
                                          "Polar night without astronomical darkness: the Sun goes down to %1 at %2"))
                .arg(low, when);
        return Said(QT_TRANSLATE_NOOP("skywin::frmTonight",
                                      "Polar night: the Sun does not rise; the Sun goes down to %1 at %2"))
            .arg(low, when);
    case astro::NightSky::Dark: break;
    }
    return Said(QT_TRANSLATE_NOOP("skywin::frmTonight", "Dark from %1 to %2"))
        .arg(ClockOfNight(n, n.AstronomicalDusk), ClockOfNight(n, n.AstronomicalDawn));
}

// A target's title in the window's language: a deep-sky object's common
// name after its designation translated.
QString TitleText(const astro::Target& t) {
    // A deep-sky title that starts with its name and a space is split there. For name M51 and
    // title M51 Whirlpool, M51 is kept and Whirlpool is translated in the DeepSkyName context. The
    // length test keeps titles with nothing after the name out of this branch.
    if (t.kind == astro::TargetKind::DeepSky && t.title.size() > t.name.size() + 1 &&
        t.title.compare(0, t.name.size() + 1, t.name + " ") == 0) {
        const std::string common = t.title.substr(t.name.size() + 1);
        return ToQString(t.name) + QLatin1Char(' ') + QCoreApplication::translate("DeepSkyName", common.c_str());
    }
    return gui::Name(t.title);
}

// The cells of a target's row.
QStringList RowTexts(const astro::Night& n, const astro::Target& t) {
    // A target too near the Sun keeps only its title and its note, the note through the name
    // table. The seven cells between stay empty, so every row still has nine cells.
    if (t.tooNearSun) return {TitleText(t), {}, {}, {}, {}, {}, {}, {}, gui::Name(t.note)};
    // The Where cell joins the direction, translated in the Compass context, with the altitude in
    // whole degrees.
    return {TitleText(t),
            ClockOfNight(n, t.from),
            ClockOfNight(n, t.to),
            ClockOfNight(n, t.best),
            QCoreApplication::translate("Compass", t.direction.c_str()) + QStringLiteral(", ") +
                Decimal(t.altitude, 0) + gui::kDegree,
            Decimal(t.magnitude, 1),
            SizeText(t.sizeArcsec),
            ToQString(t.eyepiece),
            NoteText(t.note)};
}

// The line on this lunation's crater nights, on a line of its own; empty
// when none lies ahead within the search.
QString CratersText(const astro::CraterNights& c) {
    // Each text starts with a line break so it lands on a line of its own when TimesText appends
    // it.
    if (c.tonight)
        return QStringLiteral("\n") +
               Said(
                   QT_TRANSLATE_NOOP("skywin::frmTonight", "Tonight is good for craters along the terminator (day %1)"))
                   .arg(c.day);
    // A NaN first night means no crater night lies ahead within the search.
    if (std::isnan(c.first)) return {};
    // A waxing Moon shows its terminator in the evening sky and a waning one in the morning sky,
    // so the wording follows c.waxing.
    const QString text = c.waxing
                             ? Said(QT_TRANSLATE_NOOP("skywin::frmTonight", "Best evenings for craters: %1 to %2"))
                             : Said(QT_TRANSLATE_NOOP("skywin::frmTonight", "Best mornings for craters: %1 to %2"));
    return QStringLiteral("\n") + text.arg(QString::fromStdString(astro::IsoDate(c.firstShown())),
                                            QString::fromStdString(astro::IsoDate(c.lastShown())));
}

QString SunAndMoonText(const astro::Night& n) {
    auto t = [&n](double s) { return ClockOfNight(n, s); };
    QString dark;
    // The dark hours are joined as from-to pairs with commas, for example 22:10-23:40,
    // 01:05-03:30.
    for (const astro::Interval& iv : n.darkHours)
        dark += (dark.isEmpty() ? QString() : QStringLiteral(", ")) + t(iv.from) + QStringLiteral("-") + t(iv.to);
    // The Moon's events in the order they happen within the night.
    const QString rises = Said(QT_TRANSLATE_NOOP("skywin::frmTonight", "rises %1")).arg(t(n.MoonRise));
    const QString sets = Said(QT_TRANSLATE_NOOP("skywin::frmTonight", "sets %1")).arg(t(n.MoonSet));
    // MoonSetsFirst decides the order, so a Moon that is already up at the start reads sets before
    // rises.
    const QString moonEvents =
        astro::MoonSetsFirst(n) ? sets + QStringLiteral(", ") + rises : rises + QStringLiteral(", ") + sets;
    // The first arg call fills %1 to %9 and the second fills %10 to %15, because each call
    // replaces the lowest markers left. %15 is empty when there are no dark hours; otherwise it is
    // a colon and the list. The string is translated right here, so its text must stay the same as
    // its translation entry.
    return QCoreApplication::translate("skywin::frmTonight",
                                       "Sunset %1 | civil dusk %2 | nautical dusk %3 | astronomical dusk %4\n"
                                       "Astronomical dawn %5 | nautical dawn %6 | civil dawn %7 | sunrise %8\n%9\n"
                                       "Moon: %10, %11, %12% lit, age %13 days. Dark hours (no Sun, no Moon): %14 h%15")
        .arg(t(n.SunSet), t(n.CivilDusk), t(n.NauticalDusk), t(n.AstronomicalDusk), t(n.AstronomicalDawn),
             t(n.NauticalDawn), t(n.CivilDawn), t(n.SunRise), DarknessOfNight(n))
        .arg(moonEvents, gui::Name(n.moonPhase), Decimal(n.moonFraction * 100, 0), Decimal(n.moonAge, 1),
             Decimal(n.darkHoursTotal, 1), dark.isEmpty() ? QString() : QStringLiteral(": ") + dark);
}

// Two twilight lines, then the darkness line, the Moon line and, when there is one, the craters
// line. PrintReport splits this text at the line breaks.
QString TimesText(const astro::Night& n) { return SunAndMoonText(n) + CratersText(n.craters); }

// Draws the 24-hour bar into `r` (user units of the painter): the Sun's
// sky colour and, below it, the Moon's hours, with the hours marked.
void PaintBar(QPainter& p, const QRectF& whole, const astro::Night& n, QColor text) {
    // Room at the ends for the first and the last hour's label.
    const double inset = QFontMetricsF(p.font()).horizontalAdvance(QStringLiteral("00"));
    // Each end gives up the width of a two-digit label, so the labels centred on hours 0 and 24
    // stay wholly inside.
    const QRectF r = whole.adjusted(inset, 0, -inset, 0);
    const std::size_t count = n.sunAltitudes.size();
    // With fewer than two samples there is no span to colour, and nothing is drawn, not even the
    // hour marks.
    if (count < 2) return;
    // The samples are treated as evenly spaced across the bar: with 97 samples, each of the 96
    // spans takes a 96th of the width.
    const double w = r.width() / double(count - 1);
    const double sunH = r.height() * kBarSun / kBarHeight;
    const double moonTop = r.height() * kBarMoonTop / kBarHeight,
                 moonH = r.height() * (kBarMoonBottom - kBarMoonTop) / kBarHeight;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const double x = r.left() + double(i) * w;
        // Each span takes the colour of the mean of its two end altitudes.
        const double mid = (n.sunAltitudes[i] + n.sunAltitudes[i + 1]) / 2;
        // Half a pixel of overlap keeps fractional span widths from leaving hairline gaps.
        p.fillRect(QRectF(x, r.top(), w + 0.5, sunH), SkyColour(mid));
        // The Moon band is drawn only where both ends of a span are above the horizon.
        if (n.moonAboveHorizon[i] > 0 && n.moonAboveHorizon[i + 1] > 0)
            p.fillRect(QRectF(x, r.top() + moonTop, w + 0.5, moonH), kMoonUp);
    }
    p.setPen(text);
    // Labels every two hours, or every four where two-hour labels would touch.
    const QFontMetricsF fm(p.font());
    const double labelW = fm.horizontalAdvance(QStringLiteral("00"));
    // There are twelve two-hour gaps. When each gap is at least 1.5 label widths, every mark gets
    // a label; otherwise every second one does, which is every four hours.
    const int every = r.width() / 12 >= labelW * 1.5 ? 2 : 4;
    const double labelTop = r.top() + moonTop + moonH + 2;
    for (int h = 0; h <= 24; h += 2) {
        const double x = r.left() + r.width() * h / 24;
        p.drawLine(QPointF(x, r.top() + sunH), QPointF(x, labelTop));
        if (h % every != 0) continue;
        // The hour as the night's clock reads it there (after a change of
        // the clocks the marks read the new offset).
        const double local = astro::OnClock(n, n.start + h / 24.0).local;
        // Minutes past local midnight, rounded and wrapped. A fraction of 0.5208 gives 750, which
        // reads 12:30, and a value that rounds up to 1440 reads 0. Whole hours drop the minutes,
        // so 0.75 reads 18.
        const int minute = int(std::lround((local - std::floor(local)) * 1440)) % 1440;
        const QString label = minute % 60 == 0 ? QString::number(minute / 60)
                                               : QStringLiteral("%1:%2").arg(minute / 60).arg(minute % 60, 2, 10, QLatin1Char('0'));
        const double w = fm.horizontalAdvance(label);
        // The label box reaches down to the bar's bottom, or is one text line high when less room
        // is left.
        p.drawText(QRectF(x - w / 2 - 1, labelTop, w + 2, std::max(fm.height(), whole.bottom() - labelTop)),
                   Qt::AlignHCenter | Qt::AlignTop, label);
    }
}

// Writes a file whole or not at all, never over what is not a regular file;
// `why` stays empty when the user kept a read-only file.
bool WriteFile(const QString& path, const QByteArray& bytes, QString* why) {
    QString reason;
    // SaveUserFile does the writing, with no parent. Its reason is passed on only when the caller
    // asked for one.
    const bool written = gui::SaveUserFile(nullptr, path, bytes, &reason);
    if (why) *why = reason;
    return written;
}

}  // namespace

frmTonight::frmTonight(gui::Session& session, QWidget* parent) : gui::ToolWindow(session, parent) {
    setObjectName(QStringLiteral("frmTonight"));
    setWindowTitle(tr("Tonight"));
    setOuterSize(kWidth, kHeight);
    buildUi();
    // The bright stars come from the whole catalogue file, read once. If the file cannot be
    // opened, stars_ is left unset and nights are planned with it as it is.
    QFile cat(session.filePath(QStringLiteral("noxdata.dat")));
    if (cat.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = cat.readAll();
        stars_ = astro::BrightStars(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())),
            astro::kBrightLimit);
    }
    // Previous and next step one day from the night shown, not from now.
    connect(cmdPrev, &QPushButton::clicked, this, [this] { ShowNight(night_.date - 1); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { ShowNight(night_.date + 1); });
    connect(cmdTonight, &QPushButton::clicked, this, [this] { ShowNight(NightOf(Instant())); });
    connect(tblTargets, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { rowActivated(row); });
    connect(chkWholeNight, &QCheckBox::toggled, this, [this] { reorder(); });
    // Only column 0 items that have a check box change ticks. fillTable blocks signals while it
    // builds, so this sees only the user's clicks. Ticks are stored by the target name kept in
    // UserRole, so they survive reordering and carry over to other nights that list the same
    // target.
    connect(tblTargets, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() != 0 || !(item->flags() & Qt::ItemIsUserCheckable)) return;
        const QString name = item->data(Qt::UserRole).toString();
        if (item->checkState() == Qt::Checked)
            ticked_.insert(name);
        else
            ticked_.remove(name);
    });
    // With no row selected the current row is -1, and OpenFinder does nothing.
    connect(cmdFind, &QPushButton::clicked, this, [this] { OpenFinder(tblTargets->currentRow()); });
    // Enter on a row does what a double click does.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        // A widget shortcut on the table, so Enter acts only while the table has the focus.
        auto* s = new QShortcut(key, tblTargets, nullptr, nullptr, Qt::WidgetShortcut);
        connect(s, &QShortcut::activated, this, [this] { rowActivated(tblTargets->currentRow()); });
    }
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        const gui::FocusAfterDialog back(this);
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() == QDialog::Accepted) PrintReport(printer);
    });
    connect(cmdPDF, &QPushButton::clicked, this, [this] {
        saveAs(tr("Save as PDF"), QStringLiteral(".pdf"), tr("PDF files (*.pdf)"), &frmTonight::SavePdf);
    });
    connect(cmdICS, &QPushButton::clicked, this, [this] {
        saveAs(tr("Save as iCalendar"), QStringLiteral(".ics"), tr("iCalendar files (*.ics)"),
               &frmTonight::SaveICalendar);
    });
    connect(cmdCSV, &QPushButton::clicked, this, [this] {
        saveAs(tr("Save as CSV"), QStringLiteral(".csv"), tr("CSV files (*.csv)"), &frmTonight::SaveCsv);
    });
    // A 60000 ms interval: the one-minute refresh that reorder relies on to keep the now marks
    // current.
    setRefreshInterval(60000);
    ShowNight(NightOf(Instant()));
    // shownFor_ holds the real night at the last check, not the night on screen. After the user
    // steps with << or >>, the refresh keeps reordering the chosen night until the real night
    // changes.
    shownFor_ = night_.date;
}

void frmTonight::buildUi() {
    labPlace = gui::Place<QLabel>(this, "labPlace", {8, 6, 560, 22});
    QFont big = labPlace->font();
    big.setPixelSize(15);
    big.setBold(true);
    labPlace->setFont(big);
    cmdPrev = gui::Place<QPushButton>(this, "cmdPrev", {700, 4, 60, 26}, QStringLiteral("<<"));
    cmdTonight = gui::Place<QPushButton>(this, "cmdTonight", {764, 4, 120, 26}, tr("Tonight"));
    cmdNext = gui::Place<QPushButton>(this, "cmdNext", {888, 4, 60, 26}, QStringLiteral(">>"));
    chkWholeNight = gui::Place<QCheckBox>(this, "chkWholeNight", {574, 6, 120, 22}, tr("Whole night"));
    chkWholeNight->setToolTip(
        tr("Order by the whole night's score; unticked, what is worth looking at now and in the coming hours comes "
           "first"));
    cmdPrev->setToolTip(tr("The night before"));
    cmdNext->setToolTip(tr("The night after"));

    // The bar is kBarHeight pixels high, so PaintBar's band proportions map one to one on screen.
    picBar = gui::Place<gui::DrawSurface>(this, "picBar", {8, 36, 944, int(kBarHeight)});

    labTimes = gui::Place<QLabel>(this, "labTimes", {8, 98, 944, 70});
    labTimes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labTimes->setWordWrap(true);

    tblTargets = gui::Place<QTableWidget>(this, "tblTargets", {8, 172, 944, 382}, 0, int(std::size(kColumns)));
    QStringList heads;
    for (const char* c : kColumns) heads << tr(c);
    tblTargets->setHorizontalHeaderLabels(heads);
    tblTargets->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblTargets->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblTargets->setSelectionMode(QAbstractItemView::SingleSelection);
    tblTargets->verticalHeader()->setVisible(false);
    tblTargets->verticalHeader()->setDefaultSectionSize(20);
    tblTargets->horizontalHeader()->setStretchLastSection(true);
    tblTargets->setToolTip(tr("Double-click: show it in the main window at its best time"));
    // Each column at least as wide as its heading in the window's language.
    const int widths[] = {200, kTimeColumnWidth, kTimeColumnWidth, kTimeColumnWidth, 70, 50, 50, 70};
    const QFontMetrics heading(tblTargets->horizontalHeader()->font());
    // The widths cover the first eight columns; the note column has none and stretches. A
    // heading's width plus 16 pixels of padding wins over the preset when a translation is longer.
    for (int i = 0; i < int(std::size(widths)); ++i)
        tblTargets->setColumnWidth(i, std::max(widths[i], heading.horizontalAdvance(heads[i]) + 16));

    cmdPrint = gui::Place<QPushButton>(this, "cmdPrint", {8, 564, 120, 28}, tr("Print"));
    cmdPDF = gui::Place<QPushButton>(this, "cmdPDF", {134, 564, 140, 28}, tr("Save as PDF"));
    cmdICS = gui::Place<QPushButton>(this, "cmdICS", {280, 564, 160, 28}, tr("Save as iCalendar"));
    cmdCSV = gui::Place<QPushButton>(this, "cmdCSV", {446, 564, 130, 28}, tr("Save as CSV"));
    cmdICS->setToolTip(
        tr("The twilights, the Moon's phases and the five best targets of the night; the targets I "
           "ticked instead, when any is ticked"));
    labSaved = gui::Place<QLabel>(this, "labSaved", {582, 564, 234, 28});
    cmdFind = gui::Place<QPushButton>(this, "cmdFind", {822, 564, 130, 28}, tr("Find"));
    cmdFind->setToolTip(tr("The finder chart of the chosen target at its best time (Ctrl+F)"));
    cmdFind->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
}

void frmTonight::OpenFinder(int row) {
    // The row must index night_.targets; no selection (-1) or a stale row does nothing.
    if (row < 0 || row >= int(night_.targets.size())) return;
    const astro::Target& t = night_.targets[std::size_t(row)];
    auto* finder = new frmFinder(session(), this);
    // A target with no best time opens at the window's own instant.
    finder->ShowTargetAt(ToQString(t.name), std::isnan(t.best) ? Instant() : t.best);
    gui::ToolWindow::OpenModal(finder, this);
}

double frmTonight::NightOf(double instant) { return astro::ComingNight(st(), instant); }

astro::PlanPlace frmTonight::place() {
    astro::PlanPlace p;
    const astro::State& s = st();
    p.name = session().cityName.toStdString();
    // The shared state keeps the observer's place in radians; the plan wants degrees.
    p.latDeg = s.ObsLat * astro::kDegPerRad;
    p.lonDeg = s.ObsLon * astro::kDegPerRad;
    // This is the zone recorded when the night was planned, so exports keep that night's daylight
    // saving even if the session's zone has moved on since.
    p.zoneHours = nightZoneHours_;
    return p;
}

QString frmTonight::titleText() {
    const astro::PlanPlace p = place();
    // Without a city name the place reads as coordinates with hemisphere letters: latitude -33.87
    // and longitude 151.21 give 33.87°S, 151.21°E.
    const QString where = !p.name.empty() ? ToQString(p.name)
                                          : QStringLiteral("%1\u00B0%2, %3\u00B0%4")
                                                .arg(std::abs(p.latDeg), 0, 'f', 2)
                                                .arg(p.latDeg < 0 ? 'S' : 'N')
                                                .arg(std::abs(p.lonDeg), 0, 'f', 2)
                                                .arg(p.lonDeg < 0 ? 'W' : 'E');
    return where + tr(": the night of ") + DayOfNight(night_.date);
}

astro::TargetOrder frmTonight::order() const {
    return chkWholeNight->isChecked() ? astro::TargetOrder::Night : astro::TargetOrder::Evening;
}

void frmTonight::reorder() {
    // The table is filled again only when the order or a mark changed, so a
    // refresh each minute keeps the user's place in it.
    auto shown = [this] {
        std::vector<std::pair<std::string, bool>> rows;
        for (const astro::Target& t : night_.targets) rows.emplace_back(t.name, t.now);
        return rows;
    };
    // The names and now marks, in order, are compared before and after OrderTargets. If a target
    // moves, a now mark flips or the row count differs, the table is rebuilt; otherwise the rows
    // and the selection are left alone.
    const auto before = shown();
    astro::OrderTargets(night_, order(), Instant());
    if (shown() != before || tblTargets->rowCount() != int(night_.targets.size())) fillTable();
}

void frmTonight::ShowNight(double date) {
    astro::PlanOptions o;
    o.stars = stars_;
    o.order = order();
    o.now = Instant();
    o.kit = session().equipment;
    gui::KeepDst keep(session());  // the night's own daylight saving
    // 0.75 of a day past the date's start is 18:00 that evening, so the daylight saving in force
    // that evening applies for as long as keep lives.
    keep.follow(std::floor(date) + 0.75);
    night_ = astro::PlanNight(st(), std::floor(date), o);
    // Read while keep is in effect. TimeZone is in days, so multiplying by 24 gives hours: 2/24
    // gives 2. place() uses this later for exports.
    nightZoneHours_ = st().TimeZone * 24.0;
    // When zone rules are known, the night's times follow any change of the clocks within it.
    if (const auto& zone = session().zoneRules) astro::FollowClock(night_, *zone);
    // Labels, bar and table are rebuilt from night_ in this order; fillTable keeps the chosen
    // target selected if it is still listed.
    labPlace->setText(titleText());
    labTimes->setText(TimesText(night_));
    drawBar();
    fillTable();
}

void frmTonight::refresh() {
    // In real time the window moves on to the next night at noon, and the
    // evening order and its "now" marks follow the clock.
    const double now = NightOf(Instant());
    // Same real night: only the order and the now marks are brought up to date.
    if (now == shownFor_) {
        reorder();
        return;
    }
    shownFor_ = now;
    ShowNight(now);
}

void frmTonight::drawBar() {
    // Scaled to its own pixels, so the picture lands one to one.
    picBar->Scale(0, 0, picBar->width(), picBar->height());
    picBar->Cls();
    // Painted into an image rather than on screen, so the same PaintBar also draws the printed
    // bar.
    QImage img(picBar->size(), QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setFont(picBar->font());
    PaintBar(p, QRectF(0, 0, img.width(), img.height()), night_, Qt::white);
    p.end();
    picBar->SetPicture(img);
}

void frmTonight::fillTable() {
    // The chosen row stays on its target.
    const int current = tblTargets->currentRow();
    // The current row is remembered by its target name, kept in UserRole, and found again after
    // the rows are rebuilt.
    const std::string chosen = current >= 0 && current < tblTargets->rowCount() && tblTargets->item(current, 0)
                                   ? tblTargets->item(current, 0)->data(Qt::UserRole).toString().toStdString()
                                   : std::string();
    // Blocks itemChanged while check states are set; otherwise the handler would rewrite ticked_.
    const QSignalBlocker quiet(tblTargets);
    tblTargets->clearContents();
    tblTargets->setRowCount(int(night_.targets.size()));
    // The green dot is built once, on the first fill.
    static const QIcon nowMark = [] {
        QPixmap dot(10, 10);
        dot.fill(Qt::transparent);
        QPainter p(&dot);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 200, 0));
        p.drawEllipse(QRectF(1, 1, 8, 8));
        return QIcon(dot);
    }();
    for (int r = 0; r < int(night_.targets.size()); ++r) {
        const astro::Target& t = night_.targets[std::size_t(r)];
        const QStringList cells = RowTexts(night_, t);
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Columns 1 to 7 are centred; the title and the note stay left-aligned.
            if (c >= 1 && c < kNoteColumn) item->setTextAlignment(Qt::AlignCenter);
            tblTargets->setItem(r, c, item);
        }
        QTableWidgetItem* name = tblTargets->item(r, 0);
        name->setData(Qt::UserRole, ToQString(t.name));
        // Targets too near the Sun get no check box; rowActivated ignores them too.
        if (!t.tooNearSun) {
            name->setFlags(name->flags() | Qt::ItemIsUserCheckable);
            name->setCheckState(ticked_.contains(ToQString(t.name)) ? Qt::Checked : Qt::Unchecked);
        }
        if (t.now) {
            name->setIcon(nowMark);
            name->setToolTip(tr("Worth looking at now"));
        }
        if (!chosen.empty() && t.name == chosen) tblTargets->setCurrentCell(r, 0);
    }
    // The times whole: with a weekday, and the zone on a night the clocks change.
    for (int c = 1; c <= 3; ++c) {
        // Fits each time column to its content, with kTimeColumnWidth as a floor.
        tblTargets->resizeColumnToContents(c);
        tblTargets->setColumnWidth(c, std::max(tblTargets->columnWidth(c), kTimeColumnWidth));
    }
}

void frmTonight::rowActivated(int row) {
    if (row < 0 || row >= int(night_.targets.size())) return;
    const astro::Target& t = night_.targets[std::size_t(row)];
    // A target too near the Sun has no times to show in the main window.
    if (t.tooNearSun) return;
    // The right ascension goes out in degrees.
    emit showInMain(t.best, ToQString(t.name), t.ra * astro::kDegPerRad);
}

void frmTonight::PrintReport(QPrinter& printer) {
    QPainter p;
    if (!p.begin(&printer)) return;
    // The page area in device pixels at the printer's resolution. dpi turns inch gaps into pixels:
    // 0.05 inch at 1200 dpi is 60 pixels.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double dpi = printer.resolution();
    const double width = page.width();
    QFont body = font();
    body.setPointSizeF(9);
    QFont bold = body;
    bold.setBold(true);
    QFont title = body;
    title.setPointSizeF(14);
    title.setBold(true);
    p.setPen(Qt::black);
    double y = 0;
    // A paragraph wrapped to the page's width; returns its height.
    auto paragraph = [&](const QString& text, const QFont& f) {
        p.setFont(f);
        // The wrapped height is measured first, so y moves on by exactly what the text took.
        const QRectF box = p.boundingRect(QRectF(0, y, width, page.height()), Qt::AlignLeft | Qt::TextWordWrap, text);
        p.drawText(QRectF(0, y, width, box.height()), Qt::AlignLeft | Qt::TextWordWrap, text);
        y += box.height();
    };
    paragraph(labPlace->text(), title);
    y += dpi * 0.05;
    p.setFont(body);
    // The bar is at least 0.45 inch or two and a half text lines high, whichever is more, so its
    // labels fit under the bands.
    const double barH = std::max(dpi * 0.45, QFontMetricsF(body, &printer).height() * 2.5);
    PaintBar(p, QRectF(0, y, width, barH), night_, Qt::black);
    y += barH + dpi * 0.05;
    // Each line of the times text becomes a wrapped paragraph of its own.
    for (const QString& line : TimesText(night_).split(QLatin1Char('\n'))) paragraph(line, body);
    y += dpi * 0.1;

    // Columns as wide as their widest text in the page's font; the name and
    // the note wrap into what is left.
    QStringList heads;
    for (const char* c : kColumns) heads << tr(c);
    std::vector<QStringList> rows;
    for (const astro::Target& t : night_.targets) rows.push_back(RowTexts(night_, t));
    const QFontMetricsF plain(body, &printer), strong(bold, &printer);
    const double gap = plain.horizontalAdvance(QStringLiteral("  "));
    const int columns = int(heads.size());
    std::vector<double> colW(std::size_t(columns), 0);
    // Each column starts at its bold heading's width and widens to its widest cell.
    for (int c = 0; c < columns; ++c) {
        colW[std::size_t(c)] = strong.horizontalAdvance(heads[c]);
        for (const QStringList& cells : rows)
            colW[std::size_t(c)] = std::max(colW[std::size_t(c)], plain.horizontalAdvance(cells[c]));
    }
    // What the fixed columns leave goes to the name (up to its widest text)
    // and the note.
    double fixed = 0;
    for (int c = 1; c < kNoteColumn; ++c) fixed += colW[std::size_t(c)] + gap;
    // rest never drops below 30% of the page, even when the fixed columns overrun it. The name
    // gets at most 40% of rest and the note the remainder. For a 4800-pixel page, 3000 pixels of
    // fixed columns and a 50-pixel gap, rest is 1750: a 900-pixel name is cut to 700 and the note
    // gets 1050.
    const double rest = std::max(width - fixed - gap, width * 0.3);
    colW[0] = std::min(colW[0], rest * 0.4);
    colW[std::size_t(kNoteColumn)] = rest - colW[0];
    std::vector<double> left(std::size_t(columns), 0);
    // Each column's x is the running sum of the widths and gaps before it.
    for (int c = 1; c < columns; ++c) left[std::size_t(c)] = left[std::size_t(c - 1)] + colW[std::size_t(c - 1)] + gap;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // A row is as tall as its tallest wrapped cell, measured in a box of the column's width and
    // unlimited height, plus leading and 0.02 inch.
    auto rowHeight = [&](const QStringList& cells, const QFontMetricsF& fm) {
        double h = fm.height();
        for (int c = 0; c < columns; ++c)
            h = std::max(h, fm.boundingRect(QRectF(0, 0, colW[std::size_t(c)], 1e6), flags, cells[c]).height());
        return h + fm.leading() + dpi * 0.02;
    };
    auto row = [&](const QStringList& cells, const QFont& f, double h) {
        p.setFont(f);
        for (int c = 0; c < columns; ++c)
            p.drawText(QRectF(left[std::size_t(c)], y, colW[std::size_t(c)], h), flags, cells[c]);
        y += h;
    };
    const double headH = rowHeight(heads, strong);
    auto header = [&] {
        row(heads, bold, headH);
        p.drawLine(QPointF(0, y), QPointF(width, y));
        y += dpi * 0.02;
    };
    // If the heading plus one more line of its height does not fit under the report's top part,
    // the table starts on a new page, so no heading is left alone at the bottom.
    if (y + headH * 2 > page.height()) {
        printer.newPage();
        y = 0;
    }
    header();
    for (const QStringList& cells : rows) {
        const double h = rowHeight(cells, plain);
        // A row that would cross the page's bottom starts a new page, and the heading is drawn
        // again there.
        if (y + h > page.height()) {
            printer.newPage();
            y = 0;
            header();
        }
        row(cells, body, h);
    }
    p.end();
}

// Custom stands for no choice: the printer keeps its own page size.
bool frmTonight::SavePdf(const QString& path, QString* why) { return SavePdf(path, why, QPageSize::Custom); }

bool frmTonight::SavePdf(const QString& path, QString* why, QPageSize::PageSizeId paper) {
    // The printer writes straight to its file: write beside it, then replace.
    const QString part = path + QStringLiteral(".part");
    {
        // The printer lives inside this block, so it is destroyed before the file is opened for
        // reading.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(part);
        if (paper != QPageSize::Custom) printer.setPageSize(QPageSize(paper));
        printer.setDocName(labPlace->text());
        printer.setCreator(QStringLiteral("nox"));
        PrintReport(printer);
        // A failed print removes the partial file.
        if (printer.printerState() == QPrinter::Error) {
            QFile::remove(part);
            if (why) *why = tr("the PDF could not be written");
            return false;
        }
    }
    QFile made(part);
    if (!made.open(QIODevice::ReadOnly)) {
        if (why) *why = made.errorString();
        QFile::remove(part);
        return false;
    }
    const QByteArray bytes = made.readAll();
    made.close();
    // The .part file is removed before the bytes go to WriteFile, which replaces the target whole.
    QFile::remove(part);
    return WriteFile(path, bytes, why);
}

bool frmTonight::SaveICalendar(const QString& path, QString* why) {
    astro::PlanOptions light;
    // These nights are planned without targets, only for their twilight and Moon times.
    light.targets = false;
    std::vector<astro::Night> twilight;
    gui::KeepDst keep(session());  // planned at the shown night's zone, as place() says
    keep.follow(std::floor(night_.date) + 0.75);
    // Thirty nights from the shown one, each planned under the daylight saving of its own evening.
    for (int d = 0; d < 30; ++d) {
        keep.follow(std::floor(night_.date + d) + 0.75);
        twilight.push_back(astro::PlanNight(st(), night_.date + d, light));
        if (const auto& zone = session().zoneRules) astro::FollowClock(twilight.back(), *zone);
    }
    keep.follow(std::floor(night_.date) + 0.75);  // the phases at the shown night's offset, as place() says
    // The Moon's phases over the 30 days from the start of the shown night.
    const auto phases = astro::MoonPhasesBetween(st(), night_.start, night_.start + 30);
    std::vector<std::string> chosen;
    for (const QString& name : ticked_) chosen.push_back(name.toStdString());
    // The shown night goes in as a span of one, with its targets. The chosen names are the ticked
    // ones, which the button's tooltip says take the place of the five best.
    const std::string text =
        astro::TonightICalendar(std::span(&night_, 1), twilight, phases, place(), session().NowIn(0), chosen);
    return WriteFile(path, QByteArray::fromStdString(text), why);
}

bool frmTonight::SaveCsv(const QString& path, QString* why) {
    // CSV of the shown night alone; place() gives the zone it was planned in.
    return WriteFile(path, QByteArray::fromStdString(astro::TonightCsv(std::span(&night_, 1), place())), why);
}

void frmTonight::saveAs(const QString& title, const QString& suffix, const QString& filter,
                        bool (frmTonight::*save)(const QString&, QString*)) {
    const astro::CivilTime d = astro::FromSerial(night_.date);
    // The default file name carries the night's date, with the year padded to four digits and the
    // month and day to two.
    const QString name = QStringLiteral("tonight-%1-%2-%3")
                             .arg(d.year, 4, 10, QLatin1Char('0'))
                             .arg(d.month, 2, 10, QLatin1Char('0'))
                             .arg(d.day, 2, 10, QLatin1Char('0')) +
                         suffix;
    const gui::FocusAfterDialog back(this);
    const QString path = QFileDialog::getSaveFileName(this, title, name, filter);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    SaveTo(path, save);
}

void frmTonight::SaveTo(const QString& path, bool (frmTonight::*save)(const QString&, QString*)) {
    QString why;
    // The member pointer is called on this window; it fills why only when the save fails.
    if ((this->*save)(path, &why)) {
        const QString saved = tr("Saved to %1").arg(QDir::toNativeSeparators(path));
        // The message is cut in the middle to fit the label's width; the tooltip keeps it whole.
        labSaved->setText(labSaved->fontMetrics().elidedText(saved, Qt::ElideMiddle, labSaved->width()));
        labSaved->setToolTip(saved);
    } else if (!why.isEmpty()) {  // empty: the user kept a read-only file
        gui::Warn(this, tr("%1 could not be written: %2").arg(path, why));
    }
}

}  // namespace skywin
