#include "astro/zoneinfo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "astro/datafile.h"

namespace astro {
namespace {

constexpr std::int64_t kDay = 86400;
constexpr double kUnixEpochSerial = 25569;  // serial of 1970-01-01

// Days from 1970-01-01 to a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::int64_t YearOf(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t doe = days - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    return yoe + era * 400 + (mp >= 10 ? 1 : 0);
}

bool IsLeap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(std::int64_t y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kDays[m - 1] + (m == 2 && IsLeap(y));
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Local seconds (since 1970-01-01 local) at which a rule date falls in year y.
std::int64_t RuleLocalSeconds(const PosixZone::Date& r, std::int64_t y) {
    const std::int64_t jan1 = DaysFromCivil(y, 1, 1);
    std::int64_t day = jan1;
    if (r.kind == 'M') {
        const std::int64_t first = DaysFromCivil(y, r.month, 1);
        const int weekday = static_cast<int>(((first % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
        int d = 1 + (r.day - weekday + 7) % 7 + (r.week - 1) * 7;
        while (d > DaysInMonth(y, r.month)) d -= 7;
        day = first + d - 1;
    } else if (r.kind == 'J') {
        day = jan1 + r.day - 1 + (IsLeap(y) && r.day >= 60 ? 1 : 0);
    } else {
        day = jan1 + r.day;
    }
    return day * kDay + r.seconds;
}

// Cursor over a rule text.
struct Scanner {
    std::string_view s;
    std::size_t i = 0;
    bool done() const { return i >= s.size(); }
    char peek() const { return done() ? '\0' : s[i]; }
    bool eat(char c) {
        if (peek() != c) return false;
        ++i;
        return true;
    }
    bool number(int& out, int max) {
        const std::size_t from = i;
        long v = 0;
        while (!done() && s[i] >= '0' && s[i] <= '9' && i - from < 6) v = v * 10 + (s[i++] - '0');
        if (i == from || v > max) return false;
        out = static_cast<int>(v);
        return true;
    }
    bool name() {
        if (eat('<')) {
            while (!done() && s[i] != '>') ++i;
            return eat('>');
        }
        const std::size_t from = i;
        while (!done() && ((s[i] >= 'A' && s[i] <= 'Z') || (s[i] >= 'a' && s[i] <= 'z'))) ++i;
        return i - from >= 3;
    }
    // [+-]hh[:mm[:ss]] as seconds; hours up to `maxHours`.
    bool time(int& out, int maxHours) {
        const int sign = eat('-') ? -1 : (eat('+'), 1);
        int h = 0, m = 0, sec = 0;
        if (!number(h, maxHours)) return false;
        if (eat(':') && !number(m, 59)) return false;
        if (peek() == ':' && (eat(':'), !number(sec, 59))) return false;
        out = sign * (h * 3600 + m * 60 + sec);
        return true;
    }
    bool date(PosixZone::Date& d) {
        if (eat('M')) {
            d.kind = 'M';
            if (!number(d.month, 12) || d.month < 1 || !eat('.') || !number(d.week, 5) || d.week < 1 || !eat('.') ||
                !number(d.day, 6))
                return false;
        } else if (eat('J')) {
            d.kind = 'J';
            if (!number(d.day, 365) || d.day < 1) return false;
        } else {
            d.kind = 'D';
            if (!number(d.day, 365)) return false;
        }
        d.seconds = 7200;
        return !eat('/') || time(d.seconds, 167);
    }
};

}  // namespace

std::string ZoneInfoDir() {
    const char* dir = std::getenv("TZDIR");
    return dir && *dir ? std::string(dir) : std::string("/usr/share/zoneinfo");
}

std::string ZoneLinks::Canonical(const std::string& id) const {
    std::string at = id;
    for (int hop = 0; hop < 8; ++hop) {
        const auto it = links.find(at);
        if (it == links.end()) break;
        at = it->second;
    }
    return at;
}

ZoneLinks ParseZoneLinks(std::string_view text) {
    ZoneLinks out;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.size() < 3 || line[1] != ' ') continue;
        const char kind = line[0];
        line.remove_prefix(2);
        const auto word = [&line] {
            const std::size_t sp = line.find_first_of(" \t\r");
            std::string_view w = line.substr(0, sp);
            line = sp == std::string_view::npos ? std::string_view() : line.substr(sp + 1);
            return std::string(w);
        };
        if (kind == 'Z') {
            if (std::string id = word(); !id.empty()) out.zones.insert(std::move(id));
        } else if (kind == 'L') {
            std::string target = word(), name = word();
            if (!target.empty() && !name.empty()) out.links[std::move(name)] = std::move(target);
        }
    }
    return out;
}

ZoneLinks ReadZoneLinks(const std::string& dir) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (ReadFileHead(dir + "/tzdata.zi", 4u << 20, bytes, error) != FileRead::Ok) return {};
    return ParseZoneLinks(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<PosixZone> PosixZone::Parse(std::string_view text) {
    Scanner sc{text};
    PosixZone z;
    int west = 0;
    if (!sc.name() || !sc.time(west, 24)) return std::nullopt;
    z.stdOffset = -west;
    z.dstOffset = z.stdOffset;
    if (sc.done()) return z;
    if (!sc.name()) return std::nullopt;
    z.hasDst = true;
    z.dstOffset = z.stdOffset + 3600;
    if (sc.peek() != ',' && !sc.done()) {
        if (!sc.time(west, 24)) return std::nullopt;
        z.dstOffset = -west;
    }
    if (sc.done()) {
        // No rule given: the United States' rule, as POSIX systems assume.
        z.start = {'M', 3, 2, 0, 7200};
        z.end = {'M', 11, 1, 0, 7200};
        return z;
    }
    if (!sc.eat(',') || !sc.date(z.start) || !sc.eat(',') || !sc.date(z.end) || !sc.done()) return std::nullopt;
    return z;
}

std::pair<int, bool> PosixZone::At(std::int64_t t) const {
    if (!hasDst) return {stdOffset, false};
    const std::int64_t year = YearOf(FloorDiv(t + stdOffset, kDay));
    const std::int64_t start = RuleLocalSeconds(this->start, year) - stdOffset;
    const std::int64_t end = RuleLocalSeconds(this->end, year) - dstOffset;
    const bool dst = start < end ? (t >= start && t < end) : !(t >= end && t < start);
    return {dst ? dstOffset : stdOffset, dst};
}

std::optional<ZoneRules> ZoneRules::Parse(std::string_view b) {
    const auto u32 = [&b](std::size_t at) {
        return std::uint32_t(std::uint8_t(b[at])) << 24 | std::uint32_t(std::uint8_t(b[at + 1])) << 16 |
               std::uint32_t(std::uint8_t(b[at + 2])) << 8 | std::uint32_t(std::uint8_t(b[at + 3]));
    };
    const auto header = [&](std::size_t at, std::uint32_t (&n)[6]) {
        if (b.size() < at + 44 || b.substr(at, 4) != "TZif") return false;
        for (int k = 0; k < 6; ++k) n[k] = u32(at + 20 + 4 * std::size_t(k));
        for (std::uint32_t v : n)
            if (v > 100000) return false;
        return n[4] >= 1;  // at least one type
    };
    // Counts: isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt.
    std::uint32_t n[6];
    if (!header(0, n)) return std::nullopt;
    const char version = b[4];
    std::size_t at = 44;
    std::size_t timeBytes = 4;
    if (version >= '2') {
        at += n[3] * 4 + n[3] + n[4] * 6 + n[5] + n[2] * 8 + n[1] + n[0];
        if (!header(at, n)) return std::nullopt;
        at += 44;
        timeBytes = 8;
    }
    const std::size_t need = n[3] * timeBytes + n[3] + n[4] * 6 + n[5] + n[2] * (timeBytes + 4) + n[1] + n[0];
    if (b.size() < at + need) return std::nullopt;
    ZoneRules z;
    for (std::uint32_t k = 0; k < n[3]; ++k) {
        const std::size_t p = at + k * timeBytes;
        const std::int64_t t = timeBytes == 8 ? std::int64_t(std::uint64_t(u32(p)) << 32 | u32(p + 4))
                                              : std::int64_t(std::int32_t(u32(p)));
        if (!z.times_.empty() && t <= z.times_.back()) return std::nullopt;
        z.times_.push_back(t);
    }
    at += n[3] * timeBytes;
    for (std::uint32_t k = 0; k < n[3]; ++k) {
        const std::uint8_t idx = std::uint8_t(b[at + k]);
        if (idx >= n[4]) return std::nullopt;
        z.index_.push_back(idx);
    }
    at += n[3];
    for (std::uint32_t k = 0; k < n[4]; ++k) {
        const std::size_t p = at + 6 * k;
        z.types_.push_back({std::int32_t(u32(p)), b[p + 4] != 0});
    }
    at += need - n[3] * timeBytes - n[3];
    if (timeBytes == 8 && at < b.size() && b[at] == '\n') {
        const std::size_t end = b.find('\n', at + 1);
        if (end != std::string_view::npos && end > at + 1) z.footer_ = PosixZone::Parse(b.substr(at + 1, end - at - 1));
    }
    return z;
}

std::optional<ZoneRules> ZoneRules::Load(const std::string& id, const std::string& dir) {
    // A zone id, never a path out of the folder.
    if (id.empty() || id.size() > 64 || id.front() == '/' || id.find("..") != std::string::npos) return std::nullopt;
    for (char c : id)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '_' ||
              c == '-' || c == '+'))
            return std::nullopt;
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (ReadFileHead(dir + "/" + id, 1u << 20, bytes, error) != FileRead::Ok) return std::nullopt;
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

ZoneRules::Offset ZoneRules::AtUtc(std::int64_t t) const {
    if (footer_ && (times_.empty() || t >= times_.back())) {
        const auto [offset, dst] = footer_->At(t);
        return {offset, dst};
    }
    if (times_.empty() || t < times_.front()) return {types_.front().offset, types_.front().dst};
    const std::size_t k = std::size_t(std::upper_bound(times_.begin(), times_.end(), t) - times_.begin()) - 1;
    const Type& type = types_[index_[k]];
    return {type.offset, type.dst};
}

ZoneRules::Offset ZoneRules::AtLocal(std::int64_t local) const {
    const Offset before = AtUtc(local - kDay);
    const Offset first = AtUtc(local - before.seconds);
    if (first.seconds == before.seconds) return first;  // also the first reading of a repeated hour
    const Offset second = AtUtc(local - first.seconds);
    return second.seconds == first.seconds ? second : before;  // a skipped hour keeps the earlier offset
}

ZoneRules::Offset ZoneRules::AtUtcSerial(double utcSerial) const {
    return AtUtc(std::llround((utcSerial - kUnixEpochSerial) * kDay));
}

ZoneRules::Offset ZoneRules::AtLocalSerial(double localSerial) const {
    return AtLocal(std::llround((localSerial - kUnixEpochSerial) * kDay));
}

}  // namespace astro
