// Number and date texts in the user's locale: the core's fixed patterns with
// the locale's marks, and the date separator of its short date.
#pragma once

#include <QLocale>
#include <QString>
#include <string>

#include "astro/format.h"

namespace gui {

inline const QString kCrLf = QStringLiteral("\r\n");
inline const QString kDegree = QStringLiteral("\u00B0");

// The core's UTF-8 texts as QStrings.
inline QString ToQString(const std::string& s) { return QString::fromStdString(s); }
inline QString ToQString(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The marks of a locale, held as UTF-8 for the core's formatters.
class NumberTexts {
public:
    explicit NumberTexts(const QLocale& locale = QLocale());

    astro::NumberMarks marks() const { return {decimal_, group_}; }
    // "0.0" is (v, 1, 1), "00.0" (v, 2, 1), "0.00000" (v, 1, 5).
    QString num(double v, int intDigits, int decimals) const;
    // "0,000" is (v, 4), "000,000" (v, 6).
    QString grouped(double v, int minDigits) const;
    // Shortest text of a value, 15 significant digits, no grouping.
    QString plain(double v) const;
    QString ra(double deg) const { return ToQString(astro::FormatRAShort(deg, marks())); }
    QString duration(double hours) const { return ToQString(astro::FormatDuration(hours, marks())); }
    // The separator of the locale's short date ("-", "/", "."); "/" when it has none.
    QString dateSeparator() const { return dateSep_; }
    // "yyyy<sep>mm<sep>dd" of a date serial.
    QString date(double serial) const;
    // "hh:mm" of a date serial.
    static QString time(double serial);
    // The date and "hh:mm:ss" after it; the date alone at midnight.
    QString dateTime(double serial) const;

private:
    QLocale locale_;
    std::string decimal_, group_;
    QString dateSep_;
};

// "hh:mm", or "--/--" where there is no event at all (`none`).
QString ClockOrNone(double hours, bool none);

}  // namespace gui
