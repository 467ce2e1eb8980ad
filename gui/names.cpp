/*
 * Translates the English names the core produces into the windows' language through Qt's
 * translator. The kNames table is never read at run time; it only gives the translation tools the
 * strings to collect under the "Names" context. Name() passes any English text to
 * QCoreApplication::translate in that same context, so a text with no translation comes back
 * unchanged. ShortDayName keeps its own three-letter table under a separate "Weekday" context, so
 * "Sun" as a weekday and "Sun" as a body can be translated differently.
 */
#include "gui/names.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace gui {
namespace {

// The names lupdate collects; Name() looks them up by their English text.
[[maybe_unused]] constexpr const char* kNames[] = {
    QT_TRANSLATE_NOOP("Names", "Sun"),
    QT_TRANSLATE_NOOP("Names", "Moon"),
    QT_TRANSLATE_NOOP("Names", "Mercury"),
    QT_TRANSLATE_NOOP("Names", "Venus"),
    QT_TRANSLATE_NOOP("Names", "Earth"),
    QT_TRANSLATE_NOOP("Names", "Mars"),
    QT_TRANSLATE_NOOP("Names", "Jupiter"),
    QT_TRANSLATE_NOOP("Names", "Saturn"),
    QT_TRANSLATE_NOOP("Names", "Uranus"),
    QT_TRANSLATE_NOOP("Names", "Neptune"),
    QT_TRANSLATE_NOOP("Names", "Io"),
    QT_TRANSLATE_NOOP("Names", "Europa"),
    QT_TRANSLATE_NOOP("Names", "Ganymede"),
    QT_TRANSLATE_NOOP("Names", "Callisto"),
    QT_TRANSLATE_NOOP("Names", "January"),
    QT_TRANSLATE_NOOP("Names", "February"),
    QT_TRANSLATE_NOOP("Names", "March"),
    QT_TRANSLATE_NOOP("Names", "April"),
    QT_TRANSLATE_NOOP("Names", "May"),
    QT_TRANSLATE_NOOP("Names", "June"),
    QT_TRANSLATE_NOOP("Names", "July"),
    QT_TRANSLATE_NOOP("Names", "August"),
    QT_TRANSLATE_NOOP("Names", "September"),
    QT_TRANSLATE_NOOP("Names", "October"),
    QT_TRANSLATE_NOOP("Names", "November"),
    QT_TRANSLATE_NOOP("Names", "December"),
    QT_TRANSLATE_NOOP("Names", "Sunday"),
    QT_TRANSLATE_NOOP("Names", "Monday"),
    QT_TRANSLATE_NOOP("Names", "Tuesday"),
    QT_TRANSLATE_NOOP("Names", "Wednesday"),
    QT_TRANSLATE_NOOP("Names", "Thursday"),
    QT_TRANSLATE_NOOP("Names", "Friday"),
    QT_TRANSLATE_NOOP("Names", "Saturday"),
    QT_TRANSLATE_NOOP("Names", "New Moon"),
    QT_TRANSLATE_NOOP("Names", "First Quarter"),
    QT_TRANSLATE_NOOP("Names", "Full Moon"),
    QT_TRANSLATE_NOOP("Names", "Last Quarter"),
    QT_TRANSLATE_NOOP("Names", "waxing crescent"),
    QT_TRANSLATE_NOOP("Names", "waxing gibbous"),
    QT_TRANSLATE_NOOP("Names", "waning gibbous"),
    QT_TRANSLATE_NOOP("Names", "waning crescent"),
    QT_TRANSLATE_NOOP("Names", "Binary Star"),
    QT_TRANSLATE_NOOP("Names", "Omega Nebula"),
    QT_TRANSLATE_NOOP("Names", "Trifid Nebula"),
    QT_TRANSLATE_NOOP("Names", "Great Orion Nebula"),
    QT_TRANSLATE_NOOP("Names", "The Pleiades"),
    QT_TRANSLATE_NOOP("Names", "too near the Sun"),
    QT_TRANSLATE_NOOP("Names", " +1 day"),
    QT_TRANSLATE_NOOP("Names", " -1 day"),
};

}  // namespace

QString ShortDayName(int day) {
    // QT_TRANSLATE_NOOP only marks each string for collection and yields the English pointer, so
    // the array holds plain English indexed 0 Sunday to 6 Saturday.
    static constexpr const char* kShort[] = {QT_TRANSLATE_NOOP("Weekday", "Sun"), QT_TRANSLATE_NOOP("Weekday", "Mon"),
                                             QT_TRANSLATE_NOOP("Weekday", "Tue"), QT_TRANSLATE_NOOP("Weekday", "Wed"),
                                             QT_TRANSLATE_NOOP("Weekday", "Thu"), QT_TRANSLATE_NOOP("Weekday", "Fri"),
                                             QT_TRANSLATE_NOOP("Weekday", "Sat")};
    // The range check keeps out-of-range days (for example -1 or 7) from reading past the array;
    // they give an empty string, while day 1 gives the translation of "Mon".
    return day >= 0 && day < 7 ? QCoreApplication::translate("Weekday", kShort[day]) : QString();
}

QString Name(std::string_view english) {
    // translate() needs a NUL-terminated string and a string_view need not end in one, so the text
    // is copied into a std::string first.
    const std::string key(english);
    // The context must be exactly "Names", as in kNames, or the lookup misses and the English text
    // is returned.
    return QCoreApplication::translate("Names", key.c_str());
}

}  // namespace gui
