// Date and time texts of the sky windows, in the locale's short date.
#pragma once

#include <QString>
#include <cmath>

#include "astro/time.h"
#include "gui/session.h"

namespace skywin {

// "yyyy<sep>mm<sep>dd" of a date serial with the locale's date separator.
inline QString ShortDate(const gui::Session& s, double serial) {
    const astro::CivilTime t = astro::FromSerial(serial);
    const QString sep = s.texts().dateSeparator();
    return QString::number(t.year) + sep + QStringLiteral("%1").arg(t.month, 2, 10, QLatin1Char('0')) + sep +
           QStringLiteral("%1").arg(t.day, 2, 10, QLatin1Char('0'));
}

// "hh:mm" of a date serial.
inline QString ShortTime(double serial) {
    const astro::CivilTime t = astro::FromSerial(serial);
    return QStringLiteral("%1:%2").arg(t.hour, 2, 10, QLatin1Char('0')).arg(t.minute, 2, 10, QLatin1Char('0'));
}

// The short date and the time with seconds; the date alone at midnight.
inline QString GeneralDate(const gui::Session& s, double serial) {
    const astro::CivilTime t = astro::FromSerial(serial);
    const QString date = ShortDate(s, serial);
    const int sec = int(std::floor(t.second));
    if (t.hour == 0 && t.minute == 0 && sec == 0) return date;
    return date + QStringLiteral(" %1:%2:%3")
                      .arg(t.hour, 2, 10, QLatin1Char('0'))
                      .arg(t.minute, 2, 10, QLatin1Char('0'))
                      .arg(sec, 2, 10, QLatin1Char('0'));
}

}  // namespace skywin
