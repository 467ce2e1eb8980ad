/*
 * Wraps the core's CityMatcher: entries are split into name and second part, and find turns
 * matches into row numbers.
 */
#include "mainwin/citysearch.h"

namespace mainwin {

CitySearch::CitySearch(const QStringList& entries) {
    astro::CityList list;
    for (const QString& e : entries) {
        // The last ", " splits, so "Paris, Texas, USA" gives name "Paris, Texas" and second part
        // "USA".
        const qsizetype comma = e.lastIndexOf(QStringLiteral(", "));
        astro::City c;
        c.name = (comma < 0 ? e : e.left(comma)).toStdString();
        c.second = comma < 0 ? std::string() : e.mid(comma + 2).toStdString();
        list.cities.push_back(std::move(c));
    }
    setList(list);
}

void CitySearch::setList(const astro::CityList& list) { matcher_ = astro::CityMatcher(list); }

std::vector<int> CitySearch::find(const QString& typed, int limit) const {
    std::vector<int> rows;
    // A zero or negative limit gives no rows.
    if (limit <= 0) return rows;
    for (const astro::CityMatch& m : matcher_.Find(typed.toStdString(), std::size_t(limit))) rows.push_back(m.row);
    return rows;
}

}  // namespace mainwin
