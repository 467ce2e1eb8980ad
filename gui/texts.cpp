/*
 * Formats numbers, dates and times for display with the locale's decimal point, group separator
 * and date separator, passing these marks to astro's formatting functions. Dates always run year,
 * month, day.
 */
#include "gui/texts.h"

#include <cmath>

#include "astro/time.h"

namespace gui {

NumberTexts::NumberTexts(const QLocale& locale)
    : locale_(locale), decimal_(locale.decimalPoint().toStdString()), group_(locale.groupSeparator().toStdString()) {
    dateSep_ = QStringLiteral("/");
    // The first character of the short date format that is not a letter, a space or a quote
    // becomes the separator, so "dd.MM.yyyy" gives "."; a format with no such character keeps "/".
    for (QChar c : locale.dateFormat(QLocale::ShortFormat))
        if (!c.isLetter() && !c.isSpace() && c != QLatin1Char('\'')) {
            dateSep_ = QString(c);
            break;
        }
}

QString NumberTexts::num(double v, int intDigits, int decimals) const {
    return ToQString(astro::FormatNumber(v, intDigits, decimals, marks()));
}

QString NumberTexts::grouped(double v, int minDigits) const {
    return ToQString(astro::FormatGrouped(v, minDigits, marks()));
}

QString NumberTexts::plain(double v) const {
    QLocale l = locale_;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    // Up to 15 significant digits with no grouping: 1234.5 gives "1234.5" in English and "1234,5"
    // in German.
    return l.toString(v, 'g', 15);
}

QString NumberTexts::date(double serial) const {
    const astro::CivilTime t = astro::FromSerial(serial);
    auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return QString::number(t.year) + dateSep_ + two(t.month) + dateSep_ + two(t.day);
}

QString NumberTexts::time(double serial) {
    const astro::CivilTime t = astro::FromSerial(serial);
    return QStringLiteral("%1:%2").arg(t.hour, 2, 10, QLatin1Char('0')).arg(t.minute, 2, 10, QLatin1Char('0'));
}

QString NumberTexts::dateTime(double serial) const {
    const astro::CivilTime t = astro::FromSerial(serial);
    // Seconds are truncated, so 59.9 shows as 59.
    const int sec = int(std::floor(t.second));
    // A time of exactly midnight, to the second, shows the date alone.
    if (t.hour == 0 && t.minute == 0 && sec == 0) return date(serial);
    return date(serial) + QStringLiteral(" %1:%2:%3")
                              .arg(t.hour, 2, 10, QLatin1Char('0'))
                              .arg(t.minute, 2, 10, QLatin1Char('0'))
                              .arg(sec, 2, 10, QLatin1Char('0'));
}

QString ClockOrNone(double hours, bool none) {
    return none ? ToQString(astro::kNoEventText) : ToQString(astro::FormatClock(hours));
}

}  // namespace gui
