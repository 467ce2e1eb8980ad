/*
 * Folds typed names into a plain lower-case form and ranks the city list against them. FoldName
 * decodes UTF-8 with Next, drops combining marks, maps Latin letters to base letters through two
 * tables and TwoLetters, lowers Greek and Cyrillic capitals and collapses separators into single
 * blanks. CityMatcher folds every city's forms once into a Key, so Find folds only the typed text
 * and asks RankOf about each key. FindCity turns the ranked list into one row or an error, and
 * FindDeepSky applies the same folding to the five deep-sky rows.
 */
#include "astro/cityfind.h"

#include <algorithm>
#include <array>

namespace astro {
namespace {

// Base letters of U+00C0..U+024F and U+1E00..U+1EFF: a letter, a blank for
// a sign that separates words (U+00D7, U+00F7), '*' for the letters that
// become two (below), '?' for letters kept as they are.
constexpr std::string_view kLatin1AndExtended =
    "aaaaaa*ceeeeiiiidnooooo ouuuuy**aaaaaa*ceeeeiiiidnooooo ouuuuy*y"
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii**jjkkklllllll"
    "lllnnnnnnnnnoooooo**rrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs"
    "bbbb??occdddd?eeeffg?h?ikkl??nnooo**pp???s?ttttuu?vyyzzz???????w"
    "????*********aaiioouuuuuuuuuueaaaa**ggggkkoooozzj***gghwnnaa**oo"
    "aaaaeeeeiiiioooorrrruuuussttyyhh??**zzaaeeooooooooyylntj**acclt?"
    "???b??eejj??rryy";
// Indexed by code point minus 0x1E00, with the same marks as the table above.
constexpr std::string_view kLatinAdditional =
    "aabbbbbbccddddddddddeeeeeeeeeeffgghhhhhhhhhhiiiikkkkkkllllllllmm"
    "mmmmnnnnnnnnoooooooopppprrrrrrrrssssssssssttttttttuuuuuuuuuuvvvv"
    "wwwwwwwwwwxxxxyyzzzzzzhtwyasss*daaaaaaaaaaaaaaaaaaaaaaaaeeeeeeee"
    "eeeeeeeeiiiioooooooooooooooooooooooouuuuuuuuuuuuuuyyyyyyyy**vvyy";

// Spelled-out pairs for the code points that the tables mark '*'; nullptr for any other.
const char* TwoLetters(char32_t c) {
    switch (c) {
    case 0xC6: case 0xE6: case 0x1E2: case 0x1E3: case 0x1FC: case 0x1FD: return "ae";
    case 0xDE: case 0xFE: return "th";
    case 0xDF: case 0x1E9E: return "ss";
    case 0x132: case 0x133: return "ij";
    case 0x152: case 0x153: return "oe";
    case 0x1A2: case 0x1A3: return "oi";
    case 0x1C4: case 0x1C5: case 0x1C6: case 0x1F1: case 0x1F2: case 0x1F3: return "dz";
    case 0x1C7: case 0x1C8: case 0x1C9: return "lj";
    case 0x1CA: case 0x1CB: case 0x1CC: return "nj";
    case 0x222: case 0x223: return "ou";
    case 0x238: return "db";
    case 0x239: return "qp";
    case 0x1EFA: case 0x1EFB: return "ll";
    default: return nullptr;
    }
}

// Decodes one UTF-8 sequence at `i`; a malformed byte reads as itself.
char32_t Next(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    // The lead byte gives the number of continuation bytes: 0xC3 starts a two-byte sequence, so
    // extra is 1.
    const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    if (extra == 0 || i + std::size_t(extra) > s.size()) return b;
    // The lead byte keeps only its payload bits. Worked: "ü" is C3 BC; 0xC3 & 0x1F is 3, and (3 <<
    // 6) | 0x3C is 0xFC.
    char32_t c = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        const auto t = static_cast<unsigned char>(s[i + std::size_t(k)]);
        // A byte that is not 10xxxxxx ends the sequence: the lead byte is returned alone and i
        // stays just after it, so the next call reads that byte afresh.
        if ((t & 0xC0) != 0x80) return b;
        c = (c << 6) | (t & 0x3F);
    }
    i += std::size_t(extra);
    return c;
}

// Encodes c as UTF-8 in one to four bytes, chosen by its size; used for the letters the tables
// keep as they are.
void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Lower case of the Greek and Cyrillic capitals; other letters unchanged.
char32_t Lower(char32_t c) {
    // Greek capitals move up 0x20, skipping 0x3A2, which holds no letter; Cyrillic 0x410..0x42F
    // move up 0x20, and 0x400..0x40F move up 0x50.
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return c;
}

// Combining marks of three blocks; they are dropped, so a decomposed accent folds like a
// precomposed letter.
bool IsMark(char32_t c) { return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x20D0 && c <= 0x20FF); }

// Punctuation, symbols and spaces of the blocks that names use.
bool IsSeparator(char32_t c) {
    // Any ASCII character other than a digit or letter separates words, so "'s-Hertogenbosch"
    // begins with a separator, which FoldName then drops.
    if (c < 0x80) return !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
    // Also the Latin-1 signs 0x80..0xBF, general punctuation 0x2000..0x206F, the ideographic space
    // and four modifier letters.
    return (c >= 0x80 && c <= 0xBF) || (c >= 0x2000 && c <= 0x206F) || c == 0x2BB || c == 0x2BC || c == 0x2BF ||
           c == 0x2BE || c == 0x3000;
}

// Written-out forms of abbreviations, both ways.
struct Abbreviation {
    std::string_view shortForm, longForm;
};
constexpr std::array<Abbreviation, 4> kAbbreviations = {{{"st", "saint"}, {"ste", "sainte"}, {"mt", "mount"}, {"ft", "fort"}}};

// The folded text with its abbreviations written out; the last word only when
// `lastComplete` (a word still being typed may become another).
std::string WriteOut(const std::string& folded, bool lastComplete) {
    std::string out;
    std::size_t from = 0;
    // Looping while from <= size also visits the last word; an empty input yields a single empty
    // word and an empty result.
    while (from <= folded.size()) {
        std::size_t end = folded.find(' ', from);
        if (end == std::string::npos) end = folded.size();
        const std::string_view word(folded.data() + from, end - from);
        std::string_view put = word;
        // A word is written out only when a blank follows it or the caller says the last one is
        // complete: "st louis" becomes "saint louis", while a lone "st" stays when lastComplete is
        // false.
        if (end < folded.size() || lastComplete)
            for (const Abbreviation& a : kAbbreviations)
                if (word == a.shortForm) put = a.longForm;
        if (!out.empty()) out += ' ';
        out += put;
        from = end + 1;
    }
    return out;
}

// The name without the region or number citygen adds: "Springfield (Illinois)" -> "Springfield".
std::string_view BaseName(std::string_view name) {
    // Only a trailing bracket counts; the last " (" is cut, and one at position 0 keeps the name
    // whole, so a non-empty name never becomes empty.
    if (name.empty() || name.back() != ')') return name;
    const std::size_t open = name.rfind(" (");
    return open == std::string_view::npos || open == 0 ? name : name.substr(0, open);
}

}  // namespace

std::string FoldName(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    bool blank = true;  // no leading blank, no runs
    const auto letter = [&out, &blank](std::string_view text) {
        out += text;
        blank = false;
    };
    for (std::size_t i = 0; i < s.size();) {
        const char32_t c = Next(s, i);
        if (IsMark(c)) continue;
        if (IsSeparator(c)) {
            if (!blank) out += ' ';
            blank = true;
            continue;
        }
        if (c < 0x80) {
            const char a = char(c);
            letter(std::string_view(&a, 1));
            // An ASCII letter is appended first and then lowered in place.
            out.back() = char(a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a);
            continue;
        }
        char base = '?';
        // Each table is indexed by code point minus its block's start; code points outside both
        // tables, other than schwa, keep '?' and go to the last branch.
        if (c >= 0xC0 && c <= 0x24F) base = kLatin1AndExtended[c - 0xC0];
        if (c >= 0x1E00 && c <= 0x1EFF) base = kLatinAdditional[c - 0x1E00];
        if (c == 0x259) base = 'e';  // schwa
        // A blank in a table acts like a separator between words.
        if (base == ' ') {
            if (!blank) out += ' ';
            blank = true;
        } else if (base == '*') {
            letter(TwoLetters(c));
        } else if (base != '?') {
            letter(std::string_view(&base, 1));
        } else {
            std::string utf8;
            Append(utf8, Lower(c));
            letter(utf8);
        }
    }
    // A separator adds a blank only after a letter, so at most one trailing blank remains, dropped
    // here.
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// For each city the entry is folded, and entryLong is kept only when writing out changes it. whole
// gathers the name, the base name, the base joined to c.second, the entry, and each other name
// alone and joined to c.second, each also written out, without empties or duplicates; others
// gathers each other name folded and written out.
CityMatcher::CityMatcher(const CityList& list) {
    keys_.reserve(list.cities.size());
    for (const City& c : list.cities) {
        Key k;
        k.entry = FoldName(c.entry());
        k.population = c.population;
        const std::string longEntry = WriteOut(k.entry, true);
        if (longEntry != k.entry) k.entryLong = longEntry;
        const std::string base(BaseName(c.name));
        std::vector<std::string> forms = {FoldName(c.name), FoldName(base), FoldName(base + ", " + c.second), k.entry};
        for (const std::string& other : c.names) {
            const std::string folded = FoldName(other);
            if (folded.empty()) continue;
            forms.push_back(folded);
            forms.push_back(FoldName(other + ", " + c.second));
            for (const std::string& f : {folded, WriteOut(folded, true)})
                if (std::find(k.others.begin(), k.others.end(), f) == k.others.end()) k.others.push_back(f);
        }
        for (const std::string& form : forms)
            for (const std::string& f : {form, WriteOut(form, true)})
                if (!f.empty() && std::find(k.whole.begin(), k.whole.end(), f) == k.whole.end()) k.whole.push_back(f);
        keys_.push_back(std::move(k));
    }
}

// Returns 0..3 as MatchRank, or 4 for no match. Equal against whole is checked first; for entry
// and entryLong a hit at position 0 is Prefix at once, otherwise WordStart when some hit follows a
// blank, else Anywhere.
int CityMatcher::RankOf(const Key& k, const std::string& q) {
    for (const std::string& w : k.whole)
        if (w == q) return int(MatchRank::Equal);
    int best = 4;
    for (const std::string* e : {&k.entry, &k.entryLong}) {
        std::size_t at = e->find(q);
        if (at == std::string::npos) continue;
        if (at == 0) return int(MatchRank::Prefix);
        int rank = int(MatchRank::Anywhere);
        // Every occurrence is tried, since the first may sit inside a word: "ham" in "chatham
        // hampshire" first hits at 4 after 't', then at 8 after a blank, so WordStart.
        for (; at != std::string::npos; at = e->find(q, at + 1))
            if ((*e)[at - 1] == ' ') {
                rank = int(MatchRank::WordStart);
                break;
            }
        best = std::min(best, rank);
    }
    // Another name counts when it or one of its words begins with the text.
    for (const std::string& o : k.others) {
        // Unlike the entry, another name never gives Anywhere: a hit inside a word is ignored.
        const std::size_t at = o.find(q);
        if (at == 0) return int(MatchRank::Prefix);
        for (std::size_t w = at; w != std::string::npos; w = o.find(q, w + 1))
            if (o[w - 1] == ' ') {
                best = std::min(best, int(MatchRank::WordStart));
                break;
            }
    }
    return best;
}

std::vector<CityMatch> CityMatcher::Find(std::string_view typed, std::size_t limit) const {
    const std::string q = FoldName(typed);
    if (q.empty() || limit == 0) return {};
    // A word followed by a blank or a full stop is complete: "st." is Saint, "st" may become "Stuttgart".
    const bool lastComplete = !typed.empty() && IsSeparator(static_cast<unsigned char>(typed.back()));
    const std::string qLong = WriteOut(q, lastComplete);
    std::vector<CityMatch> found;
    for (std::size_t row = 0; row < keys_.size(); ++row) {
        const Key& k = keys_[row];
        int rank = RankOf(k, q);
        // The written-out text is tried only when it differs and the plain one is not already
        // Equal; the better rank wins.
        if (qLong != q && rank > 0) rank = std::min(rank, RankOf(k, qLong));
        if (rank < 4) found.push_back({int(row), MatchRank(rank), k.population});
    }
    const auto before = [](const CityMatch& a, const CityMatch& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        if (a.population != b.population) return a.population > b.population;
        return a.row < b.row;
    };
    const std::size_t n = std::min(limit, found.size());
    // Only the first n are sorted; row as the last key makes the order total, so ties in rank and
    // population keep the list order.
    std::partial_sort(found.begin(), found.begin() + std::ptrdiff_t(n), found.end(), before);
    found.resize(n);
    return found;
}

int FindCity(const CityList& list, const std::string& name, std::string* error) {
    // Builds a matcher over the whole list on each call; the overload below takes one built once.
    return FindCity(list, CityMatcher(list), name, error);
}

int FindCity(const CityList& list, const CityMatcher& matcher, const std::string& name, std::string* error) {
    // Five is the most candidates the error lists.
    const std::vector<CityMatch> best = matcher.Find(name, 5);
    if (best.empty()) {
        if (error) *error = "no city \"" + name + "\"";
        return -1;
    }
    // The first wins unless the second ties it in both rank and population; two Equal matches of
    // the same population are ambiguous.
    if (best.size() == 1 || best[0].rank != best[1].rank || best[0].population != best[1].population)
        return best[0].row;
    if (error) {
        *error = "\"" + name + "\" fits several places equally well: ";
        for (std::size_t i = 0; i < best.size(); ++i)
            *error += (i ? "; " : "") + list.cities[std::size_t(best[i].row)].entry();
        *error += "; give \"City, Country\"";
    }
    return -1;
}

int FindDeepSky(const State& st, std::string_view name) {
    // Removes blanks so that "M 42" and "m42" compare equal after folding.
    const auto squeeze = [](std::string s) {
        s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
        return s;
    };
    const std::string folded = FoldName(name);
    if (folded.empty()) return -1;
    int found = -1;
    // Rows 0..4 of DeepSky are searched; a row with neither designation nor name is skipped.
    for (int row = 0; row <= 4; ++row) {
        const DeepSkyObject& d = st.DeepSky[std::size_t(row)];
        const std::string designation = FoldName(d.designation), full = FoldName(d.name);
        if (designation.empty() && full.empty()) continue;
        // A squeezed match on designation or name returns at once, even after a tail has fitted an
        // earlier row.
        if (squeeze(designation) == squeeze(folded) || squeeze(full) == squeeze(folded)) return row;
        // A tail must be whole words: "orion nebula" ends "great orion nebula" after a blank and
        // fits, while "bula" does not.
        const bool tail = full.size() > folded.size() && full.ends_with(folded) &&
                          full[full.size() - folded.size() - 1] == ' ';
        if (!tail) continue;
        // found is -1 until a tail fits, that row after the first and -2 once a second one fits.
        found = found == -1 ? row : -2;
    }
    return found;
}

}  // namespace astro
