// Fixed number patterns in the user's locale: "0.0", "0.00000" (digits after
// the mark, rounded half away from zero) and "0,000", "000,000" (a minimum of
// integer digits with thousands separators).
#pragma once

#include <QLocale>
#include <QString>

namespace gui {

QString FormatFixed(double v, int decimals, const QLocale& locale = QLocale());
QString FormatGrouped(double v, int minDigits, const QLocale& locale = QLocale());

}  // namespace gui
