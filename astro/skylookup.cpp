/*
 * Turns a typed name into a sky target by normalising the query and every candidate name with Key,
 * so matches compare folded keys rather than raw text. LookupTarget tries the kinds in a fixed
 * order and the first hit wins: Sun, Moon and planets; deep-sky objects by Messier number or
 * NGC/IC id; Caldwell numbers; HIP numbers; star names and designations; and last, deep-sky common
 * names. GreekFirst lets a spelled-out or abbreviated Greek letter match a designation stored with
 * the letter itself.
 */
#include "astro/skylookup.h"

#include <array>
#include <cctype>
#include <charconv>

namespace astro {

namespace {

// The Latin letter a Latin-1 letter (the byte after 0xC3 in UTF-8) folds to:
// "Andrómeda" is "andromeda", "Schmuckkästchen" "schmuckkastchen".
const char* FoldLatin1(unsigned char second) {
    static constexpr const char* kFold[64] = {
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",  // C3 80..8F
        "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "",  "ss",  // C3 90..9F
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",  // C3 A0..AF
        "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "",  "y",  // C3 B0..BF
    };
    // Any other second byte gives nullptr, and Key then keeps the 0xC3 byte unchanged.
    return second >= 0x80 && second < 0xC0 ? kFold[second - 0x80] : nullptr;
}

// Lower case ASCII letters and digits only, accented Latin letters folded to
// their base letter; other bytes (UTF-8 Greek letters) are kept as they are.
std::string Key(std::string_view s) {
    // Examples: "M 13" gives "m13", "NGC 869" gives "ngc869", "HIP 84345" gives "hip84345".
    std::string k;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto u = static_cast<unsigned char>(s[i]);
        // The second byte must exist, so a 0xC3 at the very end is kept as a raw byte instead of
        // being read past the end.
        if (u == 0xC3 && i + 1 < s.size()) {
            if (const char* f = FoldLatin1(static_cast<unsigned char>(s[i + 1]))) {
                k.append(f);
                ++i;
                continue;
            }
        }
        if (u == 0xC5 && i + 1 < s.size() && (s[i + 1] == '\x92' || s[i + 1] == '\x93')) {  // Œ œ
            k.append("oe");
            ++i;
            continue;
        }
        // Bytes from 0x80 up are copied as they are, so both bytes of a Greek letter survive and
        // match the same letter in a stored designation; ASCII spaces and punctuation are dropped.
        if (u >= 0x80) k.push_back(s[i]);
        else if (std::isalnum(u)) k.push_back(static_cast<char>(std::tolower(u)));
    }
    return k;
}

// Greek letter names, their three-letter abbreviations and the letters.
struct Greek {
    const char* name;
    const char* abbrev;
    const char* letter;
};
constexpr std::array<Greek, 24> kGreek = {{
    {"alpha", "alp", "α"}, {"beta", "bet", "β"},   {"gamma", "gam", "γ"}, {"delta", "del", "δ"},
    {"epsilon", "eps", "ε"}, {"zeta", "zet", "ζ"},  {"eta", "eta", "η"},   {"theta", "the", "θ"},
    {"iota", "iot", "ι"},  {"kappa", "kap", "κ"},  {"lambda", "lam", "λ"}, {"mu", "mu", "μ"},
    {"nu", "nu", "ν"},     {"xi", "xi", "ξ"},      {"omicron", "omi", "ο"}, {"pi", "pi", "π"},
    {"rho", "rho", "ρ"},   {"sigma", "sig", "σ"},  {"tau", "tau", "τ"},   {"upsilon", "ups", "υ"},
    {"phi", "phi", "φ"},   {"chi", "chi", "χ"},    {"psi", "psi", "ψ"},   {"omega", "ome", "ω"},
}};

// The query with a spelled-out Greek letter at its start replaced by the letter.
std::string GreekFirst(std::string_view query) {
    // Only the first run of ASCII letters after leading spaces is tried. "zeta Her" keys the word
    // "zeta", matches, and gives "ζ Her", whose Key "ζher" equals the Key of the stored
    // designation "ζ Her".
    std::size_t start = 0;
    while (start < query.size() && query[start] == ' ') ++start;
    std::size_t end = start;
    while (end < query.size() && std::isalpha(static_cast<unsigned char>(query[end]))) ++end;
    std::string word = Key(query.substr(start, end - start));
    for (const Greek& g : kGreek)
        if (!word.empty() && (word == g.name || word == g.abbrev))
        {
            std::string out(g.letter);
            out.append(query.substr(end));
            return out;
        }
    return std::string(query);
}

// The number after a prefix of the key ("m13" with "m" gives 13); 0 if none.
int NumberAfter(const std::string& key, std::string_view prefix) {
    // The key must be longer than the prefix and start with it, and the rest must be all digits
    // and positive. So "m13a", "m0" and a number too big for int all give 0.
    if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) return 0;
    int n = 0;
    const char* b = key.data() + prefix.size();
    const char* e = key.data() + key.size();
    const auto r = std::from_chars(b, e, n);
    return r.ec == std::errc{} && r.ptr == e && n > 0 ? n : 0;
}

constexpr std::array<const char*, 9> kBodies = {"Sun", "Moon", "Mercury", "Venus", "Mars",
                                                "Jupiter", "Saturn", "Uranus", "Neptune"};

}  // namespace

std::optional<int> BodyNumber(std::string_view name) {
    const std::string k = Key(name);
    for (std::size_t i = 0; i < kBodies.size(); ++i)
        if (k == Key(kBodies[i])) return static_cast<int>(i) - 1;
    return std::nullopt;
}

std::string DisplayName(const NgcObject& o) {
    // A zero or negative Messier number counts as none.
    if (o.messier <= 0) return o.id;
    std::string name("M");
    name.append(std::to_string(o.messier));
    return name;
}

std::string DisplayName(const CatalogueStar& s) {
    if (!s.name.empty()) return std::string(s.name);
    if (!s.designation.empty()) return std::string(s.designation);
    if (s.hip != 0) {
        std::string name("HIP ");
        name.append(std::to_string(s.hip));
        return name;
    }
    return "star";
}

std::optional<SkyTarget> LookupTarget(std::string_view query, const StarCatalogue& stars, const NgcCatalogue& ngc) {
    const std::string key = Key(query);
    // A query with no letters or digits, such as " - ", matches nothing.
    if (key.empty()) return std::nullopt;
    if (const auto b = BodyNumber(query)) {
        SkyTarget t;
        t.kind = LookupKind::Body;
        t.body = *b;
        // Adding 1 undoes BodyNumber's shift to pick the English name.
        t.name = kBodies[static_cast<std::size_t>(*b + 1)];
        return t;
    }
    auto deepSky = [](const NgcObject& o) {
        SkyTarget t;
        t.kind = LookupKind::DeepSky;
        t.object = o;
        t.name = DisplayName(o);
        if (!o.names.empty()) t.title = o.names.front();
        return t;
    };
    const auto& objects = ngc.objects();
    // Both spellings are tried and the larger result is taken. With "messier13", the prefix "m"
    // leaves "essier13", which is not a number and gives 0, while "messier" gives 13.
    const int messier = std::max(NumberAfter(key, "m"), NumberAfter(key, "messier"));
    const int caldwell = std::max(NumberAfter(key, "c"), NumberAfter(key, "caldwell"));
    // A single pass in catalogue order: the first object whose Messier number or keyed id matches
    // wins, so "ngc869" finds the id "NGC 869".
    for (const NgcObject& o : objects) {
        if ((messier > 0 && o.messier == messier) || Key(o.id) == key) return deepSky(o);
    }
    // Caldwell numbers are tried only when no Messier number or id matched.
    if (caldwell > 0)
        for (const NgcObject& o : objects)
            if (o.caldwell == caldwell) return deepSky(o);
    // A key of the form hip followed by a number is decided here. It gives the star or nothing and
    // never goes on to the name matching below.
    if (const int hip = NumberAfter(key, "hip"); hip > 0) {
        if (auto s = stars.FindHip(static_cast<std::uint32_t>(hip))) {
            SkyTarget t;
            t.kind = LookupKind::Star;
            t.star = *s;
            t.name = DisplayName(*s);
            return t;
        }
        return std::nullopt;
    }
    const std::string greekKey = Key(GreekFirst(query));
    std::optional<SkyTarget> found;
    stars.ForEachNamed([&](const CatalogueStar& s) {
        // ForEachNamed cannot stop early, so every later match is ignored and the first in
        // name-table order is kept.
        if (found) return;
        if ((!s.name.empty() && Key(s.name) == key) ||
            (!s.designation.empty() && (Key(s.designation) == key || Key(s.designation) == greekKey))) {
            SkyTarget t;
            t.kind = LookupKind::Star;
            t.star = s;
            t.name = DisplayName(s);
            found = t;
        }
    });
    if (found) return found;
    // Common names come last. The title is set to the name that matched rather than the object's
    // first name.
    for (const NgcObject& o : objects)
        for (const std::string& n : o.names)
            if (Key(n) == key) {
                SkyTarget t = deepSky(o);
                t.title = n;
                return t;
            }
    return std::nullopt;
}

}  // namespace astro
