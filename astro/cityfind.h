// Finding a city of the list by what a person types, for the window's search
// box and for the command lines: the same order everywhere.
//
// Texts are compared folded: case and accents ignored, punctuation read as a
// blank, and the abbreviations St., Ste., Mt. and Ft. read as Saint, Sainte,
// Mount and Fort. Matches come in four groups: the whole name equal (the
// city's name, with or without the region citygen adds in brackets, one of
// its other names, or the whole entry "City, Country" with either), then
// entries or other names that start with the text, then those where a word
// starts with it, then entries holding it anywhere; within a group the larger
// place first, then the list order. Munich is found as "München" (whole name)
// before Garching bei München (a word of its name).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "astro/citylist.h"
#include "astro/state.h"

namespace astro {

// Lower case without accents, punctuation as single blanks, trimmed
// ("'s-Hertogenbosch" -> "s hertogenbosch", "Zürich" -> "zurich").
std::string FoldName(std::string_view utf8);

enum class MatchRank { Equal = 0, Prefix = 1, WordStart = 2, Anywhere = 3 };

struct CityMatch {
    int row;
    MatchRank rank;
    std::int64_t population;
};

class CityMatcher {
public:
    CityMatcher() = default;
    explicit CityMatcher(const CityList& list);

    // The best matches in order, at most `limit`; none for a text without letters or digits.
    std::vector<CityMatch> Find(std::string_view typed, std::size_t limit) const;
    std::size_t size() const { return keys_.size(); }

private:
    struct Key {
        std::string entry;               // folded "City, Country"
        std::string entryLong;           // the same with abbreviations written out; empty when equal
        std::vector<std::string> whole;  // folded forms that count as the whole name
        std::vector<std::string> others;  // the other names, folded, for a name begun
        std::int64_t population = 0;
    };
    static int RankOf(const Key& k, const std::string& q);
    std::vector<Key> keys_;
};

// Row of the place a command line means by `name`: the best match when it is
// the only best (`--city London` is London, United Kingdom, the largest). -1
// when nothing matches or the first two are alike in group and size; `error`
// then says which and lists up to five candidates.
int FindCity(const CityList& list, const std::string& name, std::string* error = nullptr);
int FindCity(const CityList& list, const CityMatcher& matcher, const std::string& name, std::string* error = nullptr);

// Row of the deep-sky list (0..4) that `name` means: its designation or its
// name ("M42", "Great Orion Nebula"), or the name's last words ("Orion
// Nebula", "Pleiades"); case, accents, punctuation and blanks ignored.
// -1 when none fits, -2 when several do ("Nebula").
int FindDeepSky(const State& st, std::string_view name);

}  // namespace astro
