/*
 * Turns the program's arguments into a CommandLine. The result is either finished or ready to
 * start the program. A finished result is help, the version, or an error with exit code 2, each
 * with text to print. Otherwise it carries start settings and the windows to open.
 * ParseCommandLine declares every option on a QCommandLineParser, then checks the given values in
 * a fixed order and returns at the first failure through Fail, so each message names one problem.
 * MatchCamera resolves a camera name against the list of cameras found.
 */
#include "mainwin/commandline.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include "astro/state.h"
#include "astro/time.h"
#include "gui/equipment.h"
#include "gui/language.h"

namespace mainwin {
namespace {

CommandLine Fail(const QString& why) {
    CommandLine c;
    // Marked done, with the message and the usage hint as its output.
    c.done = true;
    c.exitCode = 2;
    c.output = QStringLiteral("nox: ") + why + QStringLiteral("\nTry 'nox --help'.\n");
    return c;
}

}  // namespace

int MatchCamera(const QStringList& cameras, const QString& wanted, QString* error) {
    // An exact match, ignoring case, wins even when the name is also part of others: "Cam" in
    // ["Cam Pro", "Cam"] gives 1.
    for (qsizetype i = 0; i < cameras.size(); ++i)
        if (cameras[i].compare(wanted, Qt::CaseInsensitive) == 0) return int(i);
    int found = -1, count = 0;
    for (qsizetype i = 0; i < cameras.size(); ++i)
        if (cameras[i].contains(wanted, Qt::CaseInsensitive) && ++count == 1) found = int(i);
    if (count == 1) return found;
    // The message says whether there were several matches or none, and lists the cameras found.
    const QString list = cameras.isEmpty() ? QStringLiteral("no camera was found")
                                           : QStringLiteral("cameras found: ") + cameras.join(QStringLiteral("; "));
    *error = QStringLiteral("--camera: %1 \"%2\"; %3")
                 .arg(count > 1 ? QStringLiteral("more than one camera is called") : QStringLiteral("no camera"),
                      wanted, list);
    return -1;
}

CommandLine ParseCommandLine(const QStringList& arguments, const QStringList& windows) {
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("A sky companion for the Starglass refractor."));
    // A single dash takes a whole word, so "-city" is read as "--city".
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Show the version."));
    const QCommandLineOption city(QStringLiteral("city"),
                                  QStringLiteral("The place, as the city box finds it (London, \"sao paulo\"): the largest of "
                                                 "the best matches; \"City, Country\" for another."),
                                  QStringLiteral("NAME"));
    const QCommandLineOption dst(QStringLiteral("dst"), QStringLiteral("Daylight saving off (0), on (1), or as the city's time "
                                                                    "zone has it at each instant (auto)."),
                                 QStringLiteral("0|1|auto"));
    const QCommandLineOption date(QStringLiteral("date"),
                                  QStringLiteral("Show this date (1900 to 2100) instead of the present."),
                                  QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption time(QStringLiteral("time"), QStringLiteral("Local time of --date (00:00 when left out)."),
                                  QStringLiteral("HH:MM"));
    const QCommandLineOption body(QStringLiteral("body"),
                                  QStringLiteral("Moon, Mercury, Venus, Mars, Jupiter, Saturn, or a deep-sky object "
                                                 "(M42, Pleiades, ...)."),
                                  QStringLiteral("NAME"));
    const QCommandLineOption open(QStringLiteral("open"),
                                  QStringLiteral("Open a window (repeatable): ") + windows.join(QStringLiteral(", ")),
                                  QStringLiteral("WINDOW"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Write DIR/<window>.png of every open window and exit."),
                                        QStringLiteral("DIR"));
    const QCommandLineOption star(QStringLiteral("star"),
                                  QStringLiteral("Record of the star catalogue (1 to %1) the star data window shows.")
                                      .arg(astro::kCatalogueStars),
                                  QStringLiteral("N"));
    const QCommandLineOption camera(QStringLiteral("camera"),
                                    QStringLiteral("Camera of the webcam monitor by its name (or part of it); \"test\" "
                                                   "for a test picture."),
                                    QStringLiteral("NAME"));
    const QCommandLineOption night(QStringLiteral("night"),
                                   QStringLiteral("Start in night mode: every window dim red on black."));
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("Language of the windows: %1 (the user's locale when left out).")
                                          .arg(gui::LanguageCodes().join(QStringLiteral(", "))),
                                      QStringLiteral("CODE"));
    // Help lists options in the order they are added, so the optics options follow these.
    p.addOptions({help, version, city, dst, date, time, body, star, open, screenshot, camera, night, language});

    const QCommandLineOption telescope(QStringLiteral("telescope"),
                                       QStringLiteral("Telescope for this run: focal length and aperture in mm."),
                                       QStringLiteral("FOCAL_MM:APERTURE_MM"));
    const QCommandLineOption eyepiece(QStringLiteral("eyepiece"),
                                      QStringLiteral("Eyepiece for this run: focal length in mm and apparent "
                                                     "field in degrees."),
                                      QStringLiteral("FOCAL_MM:FIELD_DEG"));
    const QCommandLineOption barlow(QStringLiteral("barlow"),
                                    QStringLiteral("Barlow lens (above 1) or focal reducer (below 1) for this run."),
                                    QStringLiteral("FACTOR"));
    p.addOptions({telescope, eyepiece, barlow});

    // Fails on an unknown option or an option missing its value.
    if (!p.parse(arguments)) return Fail(p.errorText());
    if (!p.positionalArguments().isEmpty())
        return Fail(QStringLiteral("unexpected argument \"%1\"").arg(p.positionalArguments().first()));

    CommandLine c;
    // Help and version are checked before any value, so "--help --date x" still shows help.
    if (p.isSet(help)) {
        c.done = true;
        // The usage line names the program, whatever the executable's path.
        QString text = p.helpText();
        // The text up to the first newline is replaced by a fixed usage line.
        text.replace(0, text.indexOf(QLatin1Char('\n')), QStringLiteral("Usage: nox [options]"));
        c.output = text;
        return c;
    }
    if (p.isSet(version)) {
        c.done = true;
        c.output = QStringLiteral("nox " NOX_VERSION_TEXT "\n");
        return c;
    }
    c.start.city = p.value(city);
    // An unset city gives an empty value; a city given as blank is refused.
    if (p.isSet(city) && c.start.city.trimmed().isEmpty()) return Fail(QStringLiteral("--city: empty name"));
    if (p.isSet(dst)) {
        const QString v = p.value(dst);
        // "0" and "1" must match exactly; "auto" in any case. A nonzero compare means not "auto".
        if (v != QLatin1String("0") && v != QLatin1String("1") && v.compare(QLatin1String("auto"), Qt::CaseInsensitive))
            return Fail(QStringLiteral("--dst takes 0, 1 or auto"));
        // auto is stored as 2.
        c.start.dst = v.compare(QLatin1String("auto"), Qt::CaseInsensitive) == 0 ? 2 : v.toInt();
    }
    // A time alone is refused before the date is read.
    if (p.isSet(time) && !p.isSet(date)) return Fail(QStringLiteral("--time needs --date"));
    if (p.isSet(date)) {
        // Exactly 4-2-2 digits are accepted, so "2024-2-5" fails here.
        const auto m = QRegularExpression(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$")).match(p.value(date));
        if (!m.hasMatch()) return Fail(QStringLiteral("--date: \"%1\" is not YYYY-MM-DD").arg(p.value(date)));
        const int y = m.captured(1).toInt(), mo = m.captured(2).toInt(), d = m.captured(3).toInt();
        // Well-formed but impossible days such as 2023-02-30 fail here, before the year range is
        // checked.
        if (!QDate::isValid(y, mo, d)) return Fail(QStringLiteral("--date: no such day \"%1\"").arg(p.value(date)));
        if (y < 1900 || y > 2100) return Fail(QStringLiteral("--date: the year must lie between 1900 and 2100"));
        double serial = astro::DateSerial(y, mo, d);
        if (p.isSet(time)) {
            const auto t = QRegularExpression(QStringLiteral("^(\\d{2}):(\\d{2})$")).match(p.value(time));
            // Text that does not match sets both parts to -1, so a single range check rejects bad
            // format and bad values alike.
            const int h = t.hasMatch() ? t.captured(1).toInt() : -1, mi = t.hasMatch() ? t.captured(2).toInt() : -1;
            if (h < 0 || h > 23 || mi < 0 || mi > 59)
                return Fail(QStringLiteral("--time: \"%1\" is not HH:MM").arg(p.value(time)));
            // The time's serial is added to the day's serial, giving one date-time value.
            serial += astro::TimeSerial(h, mi, 0);
        }
        c.start.date = serial;
    }
    c.start.body = p.value(body);
    if (p.isSet(star)) {
        bool ok = false;
        const int n = p.value(star).toInt(&ok);
        if (!ok || n < 1 || n > astro::kCatalogueStars)
            return Fail(QStringLiteral("--star takes a record from 1 to %1").arg(astro::kCatalogueStars));
        c.start.star = n;
    }
    for (const QString& w : p.values(open)) {
        // Names must match a registered window exactly, case included.
        if (!windows.contains(w))
            return Fail(
                QStringLiteral("--open: no window \"%1\"; one of %2").arg(w, windows.join(QStringLiteral(", "))));
        // A repeated window is opened once, in its first position.
        if (!c.open.contains(w)) c.open << w;
    }
    c.screenshotDir = p.value(screenshot);
    if (p.isSet(screenshot) && c.screenshotDir.isEmpty()) return Fail(QStringLiteral("--screenshot: empty folder"));
    if (p.isSet(language)) {
        // Lower-cased before the check, so "DE" is accepted; the error quotes the text as given.
        c.language = p.value(language).toLower();
        if (!gui::LanguageCodes().contains(c.language))
            return Fail(QStringLiteral("--language: no language \"%1\"; one of %2")
                            .arg(p.value(language), gui::LanguageCodes().join(QStringLiteral(", "))));
    }
    // The camera name is not checked here; MatchCamera resolves it against the cameras found.
    c.start.camera = p.value(camera);
    c.start.night = p.isSet(night);
    // Shared by the three optics parsers; the failing one fills it.
    QString why;
    if (p.isSet(telescope)) {
        astro::Telescope t;
        if (!gui::ParseTelescope(p.value(telescope), &t, &why)) return Fail(QStringLiteral("--telescope: ") + why);
        c.start.telescope = t;
    }
    if (p.isSet(eyepiece)) {
        astro::Eyepiece e;
        if (!gui::ParseEyepiece(p.value(eyepiece), &e, &why)) return Fail(QStringLiteral("--eyepiece: ") + why);
        c.start.eyepiece = e;
    }
    if (p.isSet(barlow)) {
        astro::Barlow b;
        if (!gui::ParseBarlow(p.value(barlow), &b, &why)) return Fail(QStringLiteral("--barlow: ") + why);
        c.start.barlow = b;
    }
    return c;
}

}  // namespace mainwin
