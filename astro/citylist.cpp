/*
 * Parses the city database text into a CityList and attaches the side file of zones, populations
 * and other names. Raw bytes go through normalised (UTF-8, LF line ends only), then Scanner yields
 * one item at a time with its line number, and ParseCityList reads the count and groups the
 * following items into five-field records checked against kFields. Every failure after the count
 * goes through one path that empties the cities and sets a "line L: ..." error. ApplyCityZones
 * needs the cities already parsed, because it matches lines to cities by position, and
 * StoreCityData copies their coordinates into the shared State.
 */
#include "astro/citylist.h"

#include <charconv>

#include "astro/datafile.h"

namespace astro {
namespace {

// One scanned item: its text without quotes or surrounding blanks, and the line on which it
// starts, which error messages quote.
struct Item {
    std::string text;
    int line = 0;
};

// Splits the file into items. Blank lines and blanks before an item are
// skipped; an unquoted item ends at a comma or line break, with trailing
// blanks removed; a quoted item must close on its own line.
class Scanner {
public:
    explicit Scanner(std::string_view s) : s_(s) {}

    // Returns false at the end of the text or on an error (then error() is set).
    bool next(Item& item) {
        // Blanks including line breaks are skipped here, so empty lines and a blank after a comma
        // never make an item; each skipped LF advances the line counter.
        while (pos_ < s_.size() && isSpace(s_[pos_])) {
            if (s_[pos_] == '\n') ++line_;
            ++pos_;
        }
        if (pos_ >= s_.size()) return false;
        item.line = line_;
        item.text.clear();
        if (s_[pos_] == '"') {
            // The search stops at the first quote or line break, so a quoted item cannot span
            // lines: "a,b" closes on its own line, while a quote followed by a break gives the
            // not-closed error at the opening line.
            const std::size_t close = s_.find_first_of("\"\n", pos_ + 1);
            if (close == std::string_view::npos || s_[close] != '"') {
                error_ = message(line_, "a quoted text is not closed");
                return false;
            }
            item.text.assign(s_.substr(pos_ + 1, close - pos_ - 1));
            if (tooLong(item.text)) return false;
            pos_ = close + 1;
            while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r')) ++pos_;
            if (pos_ < s_.size() && s_[pos_] != ',' && s_[pos_] != '\n') {
                error_ = message(line_, "unexpected text after a quoted item");
                return false;
            }
        } else {
            std::size_t end = s_.find_first_of(",\n", pos_);
            if (end == std::string_view::npos) end = s_.size();
            std::size_t last = end;
            while (last > pos_ && (s_[last - 1] == ' ' || s_[last - 1] == '\t' || s_[last - 1] == '\r')) --last;
            item.text.assign(s_.substr(pos_, last - pos_));
            if (tooLong(item.text)) return false;
            pos_ = end;
        }
        // The separator is consumed here, so the next call starts after it.
        if (pos_ < s_.size()) {
            if (s_[pos_] == '\n') ++line_;
            ++pos_;
        }
        return true;
    }

    const std::string& error() const { return error_; }

    // Shared with ParseCityList so that scanner errors and parser errors have the same "line L:
    // what" form.
    static std::string message(int line, const std::string& what) {
        return "line " + std::to_string(line) + ": " + what;
    }

private:
    bool tooLong(const std::string& text) {
        std::size_t chars = 0;
        // Counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are not counted, so
        // "München" counts 7 although it takes 8 bytes.
        for (const char c : text) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (chars <= kMaxCityItemChars) return false;
        error_ = message(line_, "an item is longer than " + std::to_string(kMaxCityItemChars) + " characters");
        return true;
    }

    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    std::string_view s_;
    std::size_t pos_ = 0;
    int line_ = 1;
    std::string error_;
};

// An item as a message shows it: at most 40 characters.
std::string shown(const std::string& text) {
    constexpr std::size_t kShown = 40;
    return text.size() <= kShown ? text : text.substr(0, kShown) + "...";
}

std::string quoted(const std::string& text) { return '"' + shown(text) + '"'; }

// A number is an optional minus sign, digits and an optional decimal part
// with a period; no exponent, so no infinity or NaN can come in.
bool parseNumber(const std::string& t, double& value) {
    // The minus is skipped only for the shape check; from_chars below reads it itself.
    std::size_t i = t.empty() || t[0] != '-' ? 0 : 1;
    std::size_t digits = 0;
    bool point = false;
    for (std::size_t k = i; k < t.size(); ++k) {
        if (t[k] >= '0' && t[k] <= '9') {
            ++digits;
        } else if (t[k] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // Rejects "-", "." and "-.", which hold no digit; a second period falls into the else branch,
    // so "1.2.3" is refused.
    if (digits == 0) return false;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), value);
    // The end pointer must reach the end of the item, so the whole item has to be one number.
    return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

struct Field {
    const char* name;
    double limit;  // |value| <= limit; 0 for texts
};
// Indexed by the field position f within a record: 0 and 1 are texts, 2 to 4 numbers whose
// absolute value must not exceed the limit.
constexpr Field kFields[5] = {{"city name", 0}, {"second name", 0}, {"longitude", 180}, {"latitude", 90}, {"zone", 14}};

std::string limitText(double limit) {
    // For 180 this gives "-180..180"; the limits are whole numbers, so the int cast loses nothing.
    const auto n = std::to_string(static_cast<int>(limit));
    return "-" + n + ".." + n;
}

}  // namespace

namespace {

// The text as UTF-8 with LF line ends: a byte-order mark is dropped, CR LF
// and a lone CR become LF, and a text that is not valid UTF-8 is read as
// Windows-1252.
std::string normalised(std::string_view raw) {
    // The mark is removed before ToUtf8 so it never reaches the first item; as the mark is itself
    // valid UTF-8, dropping it does not change how the rest is decoded.
    if (raw.starts_with("\xEF\xBB\xBF")) raw.remove_prefix(3);
    const std::string utf8 = ToUtf8(raw);
    std::string text;
    text.reserve(utf8.size());
    // CR LF becomes one LF by skipping the LF after a CR, and a lone CR becomes LF: "a\r\nb" and
    // "a\rb" both give "a\nb", so the scanner counts lines the same way for all three conventions.
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] != '\r') {
            text += utf8[i];
        } else {
            text += '\n';
            if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
        }
    }
    return text;
}

}  // namespace

CityList ParseCityList(std::string_view raw) {
    const std::string normalisedText = normalised(raw);
    const std::string_view text = normalisedText;
    CityList out;
    // Every error after the count goes through here: the cities read so far are dropped, so the
    // result is either complete or empty, and a copy of out is returned.
    auto fail = [&out](int line, const std::string& what) {
        out.cities.clear();
        out.error = Scanner::message(line, what);
        return out;
    };
    Scanner scan(text);
    Item item;
    if (!scan.next(item)) {
        if (!scan.error().empty()) {
            out.error = scan.error();
            return out;
        }
        return fail(1, "the city count is missing");
    }
    const int countLine = item.line;
    {
        const std::string& t = item.text;
        bool digits = !t.empty();
        // Only plain digits pass, so "-3", "+3" and "3.0" are refused before from_chars; leading
        // zeros are allowed, "007" reads as 7.
        for (char c : t) digits = digits && c >= '0' && c <= '9';
        long long n = 0;
        if (!digits) return fail(countLine, "the city count " + quoted(t) + " is not a whole number of 0 or more");
        const auto r = std::from_chars(t.data(), t.data() + t.size(), n);
        // A digit string too long for long long makes from_chars report out of range, so it gets
        // the same too-large message as a count above kMaxCityCount.
        if (r.ec != std::errc() || n > kMaxCityCount)
            return fail(countLine, "the city count " + quoted(t) + " is larger than " + std::to_string(kMaxCityCount));
        out.count = static_cast<int>(n);
    }

    // The line of the last item read, so a record cut short by the end of the text is reported
    // where its last item stood.
    int lastLine = countLine;
    // Runs until the text ends cleanly at a record boundary; every other exit is an error return.
    for (int record = 1;; ++record) {
        City city;
        for (int f = 0; f < 5; ++f) {
            if (!scan.next(item)) {
                if (!scan.error().empty()) {
                    out.cities.clear();
                    out.error = scan.error();
                    return out;
                }
                // The end of the text is clean only before a record's first field, and at least
                // one record is required.
                if (f == 0) {
                    if (record == 1) return fail(countLine, "no city record follows the count");
                    return out;
                }
                // The text ended inside a record: f names the first missing field, so f == 2
                // reports "has no longitude".
                return fail(lastLine, "city record " + std::to_string(record) + " has no " + kFields[f].name);
            }
            lastLine = item.line;
            // Checked on the first field of each new record: with a count of 3 a fourth record is
            // accepted and the error comes at the first item of record 5.
            if (f == 0 && record > out.count + 1)
                return fail(item.line, "more city records than the count " + std::to_string(out.count) +
                                           " allows (at most " + std::to_string(out.count + 1) + ")");
            const Field& field = kFields[f];
            if (field.limit == 0) {
                if (item.text.empty())
                    return fail(item.line, "city record " + std::to_string(record) + " has an empty " + field.name);
                (f == 0 ? city.name : city.second) = std::move(item.text);
                continue;
            }
            double v = 0;
            if (!parseNumber(item.text, v))
                return fail(item.line, "the " + std::string(field.name) + " " + quoted(item.text) + " of city record " +
                                           std::to_string(record) + " is not a number");
            // Bounds are inclusive, so a longitude of 180 and a zone of -14 pass while 180.5
            // fails.
            if (v < -field.limit || v > field.limit)
                return fail(item.line, "the " + std::string(field.name) + " " + shown(item.text) + " of city record " +
                                           std::to_string(record) + " is outside " + limitText(field.limit));
            (f == 2 ? city.lon : f == 3 ? city.lat : city.zone) = v;
        }
        out.cities.push_back(std::move(city));
    }
}

CityList ReadCityList(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::string why;
    std::uint64_t size = 0;
    // One byte more than the limit is asked for, so a file over the limit shows up in the length
    // of what was read without reading all of it.
    const FileRead read = ReadFileHead(path, kMaxCityListBytes + 1, bytes, why, &size);
    CityList out;
    if (read == FileRead::Missing) {
        out.error = "cannot open " + path;
    } else if (read == FileRead::Failed) {
        out.error =
            why == "is a folder" ? path + " is a folder, not a city database" : "cannot read " + path + ": " + why;
    } else if (bytes.size() > kMaxCityListBytes) {
        out.error = path + " is larger than " + std::to_string(kMaxCityListBytes / (1024 * 1024)) + " MB";
    } else {
        return ParseCityList(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    return out;
}

// Every line is parsed into rows before any city is touched, so a malformed or misfitting file
// leaves the list unchanged.
bool ApplyCityZones(CityList& list, std::string_view text) {
    struct Row {
        std::string zone;
        std::int64_t population = 0;
        std::vector<std::string> names;
    };
    std::vector<Row> rows;
    rows.reserve(list.cities.size());
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Splitting on LF leaves an empty remainder after a final line break, which ends the loop,
        // so a trailing newline is allowed; an empty line in the middle has no tab and fails.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t tab = line.find('\t');
        // A line with an empty zone (tab at 0) fails, and so does a line beyond the number of
        // cities, which stops the scan early.
        if (tab == std::string_view::npos || tab == 0 || rows.size() == list.cities.size()) return false;
        Row row{std::string(line.substr(0, tab)), 0, {}};
        std::string_view rest = line.substr(tab + 1);
        const std::size_t next = rest.find('\t');
        const std::string_view number = rest.substr(0, next);
        const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), row.population);
        // from_chars accepts a minus sign, so negative populations parse and are refused here; the
        // whole field must be digits, so "12 000" fails.
        if (ec != std::errc() || ptr != number.data() + number.size() || row.population < 0) return false;
        rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
        // Names exist only when a tab follows the population; each ends at the next tab, and an
        // empty one, as from a trailing tab, fails the whole file.
        for (bool more = next != std::string_view::npos; more;) {
            const std::size_t cut = rest.find('\t');
            const std::string_view name = rest.substr(0, cut);
            // This limit is in bytes: four times the character limit, the most that many UTF-8
            // characters can take.
            if (name.empty() || name.size() > kMaxCityItemChars * 4) return false;
            row.names.emplace_back(name);
            more = cut != std::string_view::npos;
            if (more) rest = rest.substr(cut + 1);
        }
        rows.push_back(std::move(row));
    }
    // Fewer lines than cities fails too, so the list changes only when the counts match exactly.
    if (rows.size() != list.cities.size()) return false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        list.cities[i].ianaZone = std::move(rows[i].zone);
        list.cities[i].population = rows[i].population;
        list.cities[i].names = std::move(rows[i].names);
    }
    return true;
}

bool ReadCityZones(CityList& list, const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::string why;
    if (ReadFileHead(path, kMaxCityListBytes, bytes, why) != FileRead::Ok) return false;
    return ApplyCityZones(list, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string CityZonesPathFor(const std::string& cityListPath) {
    const std::size_t slash = cityListPath.find_last_of('/');
    // Only '/' separates folders: "data/citylist.txt" gives "data/cityzones.txt", a bare
    // "citylist.txt" gives "cityzones.txt".
    return (slash == std::string::npos ? std::string() : cityListPath.substr(0, slash + 1)) + "cityzones.txt";
}

void StoreCityData(State& st, const CityList& list) {
    // N + 1 rows are made because the file may hold up to N + 1 records; rows without a city stay
    // at zero.
    st.CityData.assign(static_cast<std::size_t>(list.count) + 1, {0, 0, 0});
    // Grows the rows when the list holds more cities than count + 1, as a CityList built other
    // than by ParseCityList could.
    if (st.CityData.size() < list.cities.size()) st.CityData.resize(list.cities.size());
    for (std::size_t i = 0; i < list.cities.size(); ++i) {
        const City& c = list.cities[i];
        st.CityData[i] = {c.lon, c.lat, c.zone};
    }
}

}  // namespace astro
