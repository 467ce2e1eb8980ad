#pragma once
// The clock's arithmetic: date serials, Julian Date, local mean sidereal time,
// hand geometry and the read-out formats. Pure functions, no widgets.
#include <QtCore/QDateTime>
#include <QtCore/QPointF>
#include <QtCore/QString>

#include "horadial/global.h"

namespace horadial {

// Days since 1899-12-30 00:00 of a local civil date-time, the time of day as
// the fraction.
HORADIAL_EXPORT double DateSerial(const QDateTime& local);

// x reduced into [0, 360), rounding the quotient towards minus infinity.
HORADIAL_EXPORT double Reduce360(double x);

struct SiderealResult {
    double jd = 0;   // Julian Date of the instant
    double jd0 = 0;  // Julian Date of the preceding 0h UT
    double t0 = 0;   // Julian centuries from J2000.0 to jd0
    double lst = 0;  // local mean sidereal time, degrees in [0, 360)
};

// Julian Date and local sidereal time of the local date serial `serial`, for a
// zone `zoneTime` hours ahead of UT and a longitude in degrees WEST positive.
HORADIAL_EXPORT SiderealResult SiderealOf(double serial, double zoneTime, double longitudeWest);

// "hh:mm:ss" of the time-of-day part of a date serial; fractions of a second
// are dropped. Non-finite input gives "--:--:--".
HORADIAL_EXPORT QString FormatHms(double serial);

// "0.000000" with the user's decimal mark.
HORADIAL_EXPORT QString FormatJulianDate(double jd);

// Hand angles in radians, clockwise from 12, for a clock time h:m:s. The
// degree factor uses pi cut to six decimals; the minute hand moves in whole
// minutes; hours of 12 and more give angles past a full turn.
struct HandAngles {
    double hour, minute, second;
};
HORADIAL_EXPORT HandAngles HandAnglesAt(int h, int m, int s);

// Face geometry in twips (15 to a pixel).
constexpr double kTwipsPerPixel = 15.0;
constexpr double kFaceCentre = 1800.0;
constexpr double kFaceRadius = 1800.0;
constexpr double kHourLength = 0.5;
constexpr double kMinuteLength = 0.7;
constexpr double kSecondLength = 0.9;

// Outer end of a hand of relative length k at `angle`, in twips.
HORADIAL_EXPORT QPointF HandEnd(double angle, double k);

}  // namespace horadial
