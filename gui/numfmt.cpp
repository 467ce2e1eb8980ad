/*
 * Rounds numbers here, half away from zero, before QLocale formats them, so that its digits follow
 * std::round.
 */
#include "gui/numfmt.h"

#include <cmath>

namespace gui {

QString FormatFixed(double v, int decimals, const QLocale& locale) {
    const double scale = std::pow(10.0, decimals);
    // For example, 2.25 with 1 decimal gives round(22.5) = 23, so 2.3.
    double r = std::round(v * scale) / scale;
    // -0.04 rounds to -0.0, which compares equal to 0; assigning 0 drops the sign.
    if (r == 0) r = 0;  // no "-0.0"
    QLocale l = locale;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(r, 'f', decimals);
}

QString FormatGrouped(double v, int minDigits, const QLocale& locale) {
    const double r = std::round(v);
    QString digits = QString::number(std::abs(r), 'f', 0).rightJustified(minDigits, QLatin1Char('0'));
    const QString sep = locale.groupSeparator();
    // For 1234 with minDigits 6, the padded text "001234" becomes "001,234".
    for (int i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, sep);
    if (r < 0) digits.prepend(locale.negativeSign());
    return digits;
}

}  // namespace gui
