// Searching the city list as the user types: names that start with the typed
// text first, then entries where a word starts with it, then entries that
// contain it anywhere; case and accents are ignored.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace mainwin {

class CitySearch {
public:
    explicit CitySearch(const QStringList& entries = {});
    void setEntries(const QStringList& entries);
    // Rows of the best matches in rank order, at most `limit`; none for empty text.
    std::vector<int> find(const QString& typed, int limit = 50) const;

    // Lower case without accents ("Zürich" -> "zurich").
    static QString fold(const QString& text);

private:
    QStringList folded_;
};

}  // namespace mainwin
