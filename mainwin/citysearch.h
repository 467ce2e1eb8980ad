// Searching the city list as the user types, in the order the command lines
// use too (astro/cityfind.h): whole names first, then names that start with
// the typed text, then word starts, then anywhere; larger places first in
// each group.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "astro/cityfind.h"

namespace mainwin {

class CitySearch {
public:
    // Entries "City, Country" without their sizes.
    explicit CitySearch(const QStringList& entries = {});
    void setList(const astro::CityList& list);
    // Rows of the best matches in rank order, at most `limit`; none for empty text.
    std::vector<int> find(const QString& typed, int limit = 50) const;
    const astro::CityMatcher& matcher() const { return matcher_; }

private:
    astro::CityMatcher matcher_;
};

}  // namespace mainwin
