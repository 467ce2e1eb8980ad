/*
 * Converts Qt local date-times into day serials counted from 1899-12-30 and derives the Julian
 * Date and local sidereal time from such a serial. It also turns a serial's time of day into an
 * "HH:MM:SS" text, formats Julian Dates, and gives the hand angles and hand end points for a clock
 * face. The serial sits at the centre: DateSerial produces it, SiderealOf takes it with the zone
 * and the longitude, and FormatHms reads its fraction.
 */
#include "horadial/clocktime.h"

#include <QtCore/QLocale>

#include <cmath>

namespace horadial {

namespace {
constexpr double kDegreeFactor = 180.0 / 3.141592;  // pi cut to six decimals, on purpose
constexpr double kSerialToJD = 2415018.5;           // JD of 1899-12-30 00:00
const qint64 kSerialEpochJulianDay = QDate(1899, 12, 30).toJulianDay();
}  // namespace

double DateSerial(const QDateTime& local) {
    const QDate d = local.date();
    const QTime t = local.time();
    // Whole days since 1899-12-30 plus the fraction of the day: 1899-12-31 12:00 gives 1.5.
    return double(d.toJulianDay() - kSerialEpochJulianDay) + t.msecsSinceStartOfDay() / 86400000.0;
}

double Reduce360(double x) { return x - 360.0 * std::floor(x / 360.0); }

// Subtracts zoneTime / 24 to turn the local serial into UT. f is the UT fraction of the day in
// degrees, jd0 is the Julian Date of the preceding 0h UT, and west longitude is subtracted from
// the Greenwich value.
SiderealResult SiderealOf(double serial, double zoneTime, double longitudeWest) {
    SiderealResult r;
    const double u = serial - zoneTime / 24.0;
    const double f = (u - std::floor(u)) * 360.0;
    r.jd = u + kSerialToJD;
    r.jd0 = std::floor(r.jd - 0.5) + 0.5;
    r.t0 = (r.jd0 - 2451545.0) / 36525.0;
    const double t = r.t0;
    const double gmst =
        100.46061837 + 36000.770053608 * t + 0.000387933 * t * t - t * t * t / 38710000.0 + 1.00273790935 * f;
    r.lst = Reduce360(gmst - longitudeWest);
    return r;
}

QString FormatHms(double serial) {
    if (!std::isfinite(serial)) return QStringLiteral("--:--:--");
    const double frac = serial - std::floor(serial);
    // Milliseconds first, so that 16:29:59.99999 from rounding noise reads 16:30:00;
    // whole seconds are then cut, not rounded.
    long long ms = std::llround(frac * 86400000.0);
    // A time that rounds up to a full day wraps to 00:00:00.
    if (ms >= 86400000LL) ms -= 86400000LL;
    const long long s = ms / 1000;
    const int parts[3] = {int(s / 3600), int(s / 60 % 60), int(s % 60)};
    QChar text[8];
    for (int i = 0; i < 3; ++i) {
        text[3 * i] = QLatin1Char(char('0' + parts[i] / 10));
        text[3 * i + 1] = QLatin1Char(char('0' + parts[i] % 10));
        if (i < 2) text[3 * i + 2] = QLatin1Char(':');
    }
    return QString(text, 8);
}

QString FormatJulianDate(double jd) {
    if (!std::isfinite(jd)) return QStringLiteral("--");
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(jd, 'f', 6);
}

HandAngles HandAnglesAt(int h, int m, int s) {
    // Angles are in radians, measured clockwise from 12; the hour hand moves on with minutes and
    // seconds, so 3:30 puts it at 105 degrees.
    return {30.0 * (h + m / 60.0 + s / 3600.0) / kDegreeFactor, 6.0 * m / kDegreeFactor, 6.0 * s / kDegreeFactor};
}

QPointF HandEnd(double angle, double k) {
    // Screen y grows downward, so cos is subtracted and angle 0 points to 12; k is the fraction of
    // the face radius.
    return {kFaceCentre + std::sin(angle) * kFaceRadius * k, kFaceCentre - std::cos(angle) * kFaceRadius * k};
}

}  // namespace horadial
