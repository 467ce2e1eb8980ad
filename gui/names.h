// Names the core gives in English (bodies, months, weekdays, phases, deep-sky
// objects), shown in the windows' language. Names from data (cities, stars,
// lunar features) pass through unchanged.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace gui {

QString Name(std::string_view english);
inline QString Name(const std::string& english) { return Name(std::string_view(english)); }
inline QString Name(const char* english) { return Name(std::string_view(english)); }

// A deep-sky object's common name ("Jewel Box"), as astronomers say it in the
// windows' language; a name without a translation stays as it is.
QString DeepSkyName(std::string_view english);

// The three-letter name of a weekday, 0 Sunday to 6 Saturday ("Sun", "Mon", ...).
QString ShortDayName(int day);

}  // namespace gui
