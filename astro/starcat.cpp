/*
 * Reads the star file through a read-only memory map set up once, on the first query, by Open.
 * Every accessor calls Open and then decodes little-endian fields straight from the mapped bytes.
 * Open checks the header, that the section sizes add up exactly to the file size, and that the
 * zone and text tables agree; on any failure it leaves map_ null and puts the reason in error_. At
 * decodes one record and binary-searches its names. FindHip and HipOf map between HIP numbers and
 * indices, and ForEachInCone narrows a cone to declination zones and right-ascension ranges before
 * an exact distance test. NgcCatalogue reads the deep-sky text file once, taking all of its lines
 * or none.
 */
#include "astro/starcat.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace astro {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Assembles the value byte by byte, so neither host byte order nor alignment of the mapped data
// matters.
std::uint32_t Le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::int16_t Le16(const std::uint8_t* p) {
    // The two bytes form an unsigned value that is then read as signed: bytes FF FF give -1.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | p[1] << 8));
}

}  // namespace

// Holds the mapping and a pointer to each section. Open fills it and checks it before it is
// published in map_, which owns it.
struct StarCatalogue::Map {
    const std::uint8_t* base = nullptr;
    std::size_t bytes = 0;
    std::uint32_t stars = 0, zones = 0, named = 0, hips = 0, textBytes = 0;
    const std::uint8_t* zoneTable = nullptr;
    const std::uint8_t* records = nullptr;
    const std::uint8_t* hipTable = nullptr;
    const std::uint8_t* nameTable = nullptr;
    const char* text = nullptr;

    ~Map() {
        // base is set right after a successful mmap, so a Map that Open discards after a failed
        // check is still unmapped here.
        if (base) munmap(const_cast<std::uint8_t*>(base), bytes);
    }
    std::uint32_t ZoneStart(std::uint32_t z) const { return Le32(zoneTable + 4 * z); }
    std::uint32_t Ra(std::uint32_t i) const { return Le32(records + std::size_t{kStarRecordSize} * i); }
    std::string_view Text(std::uint32_t offset) const {
        // Open checked that the last text byte is NUL, so reading from any offset below textBytes
        // stops inside the mapping. Larger offsets give an empty view.
        if (offset >= textBytes) return {};
        return {text + offset};
    }
};

StarCatalogue::StarCatalogue(std::string path) : path_(std::move(path)) {}
StarCatalogue::~StarCatalogue() = default;

bool StarCatalogue::Open() const {
    // call_once runs this once even with several threads. A failure returns normally, so it is not
    // retried: later calls see map_ still null and return false, with error_ kept.
    std::call_once(once_, [this] {
        auto m = std::make_unique<Map>();
        const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            error_ = path_ + ": " + std::strerror(errno);
            return;
        }
        struct stat st {};
        // Only a regular file has a size that can be mapped and checked against the header.
        if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            error_ = path_ + ": not a regular file";
            ::close(fd);
            return;
        }
        m->bytes = static_cast<std::size_t>(st.st_size);
        // The header must fit before any of its fields are read.
        if (m->bytes < static_cast<std::size_t>(kStarFileHeaderBytes)) {
            error_ = path_ + ": too short for a star file";
            ::close(fd);
            return;
        }
        void* p = mmap(nullptr, m->bytes, PROT_READ, MAP_PRIVATE, fd, 0);
        ::close(fd);
        if (p == MAP_FAILED) {
            error_ = path_ + ": " + std::strerror(errno);
            return;
        }
        m->base = static_cast<const std::uint8_t*>(p);
        const std::uint8_t* h = m->base;
        if (std::memcmp(h, kStarFileMagic, 8) != 0 || Le32(h + 8) != kStarFileVersion) {
            error_ = path_ + ": not a star file of this version";
            return;
        }
        m->stars = Le32(h + 12);
        m->zones = Le32(h + 16);
        m->named = Le32(h + 20);
        m->hips = Le32(h + 24);
        m->textBytes = Le32(h + 28);
        // Computed in 64 bits so that counts from a damaged header cannot wrap. Example: Z 2, N 3,
        // H 1, M 1, B 5 gives 32 + 12 + 48 + 8 + 16 + 5 = 121 bytes, and the file must be exactly
        // that long.
        const std::uint64_t need = std::uint64_t{kStarFileHeaderBytes} + 4ull * (m->zones + 1ull) +
                                   std::uint64_t{kStarRecordSize} * m->stars + 8ull * m->hips + 16ull * m->named +
                                   m->textBytes;
        // A zone count of zero is refused because ForEachInCone divides 180 degrees by it.
        if (m->zones == 0 || need != m->bytes) {
            error_ = path_ + ": size does not match its header";
            return;
        }
        // The sections follow one another in the order the header lists them.
        m->zoneTable = h + kStarFileHeaderBytes;
        m->records = m->zoneTable + 4ull * (m->zones + 1);
        m->hipTable = m->records + std::size_t{kStarRecordSize} * m->stars;
        m->nameTable = m->hipTable + 8ull * m->hips;
        m->text = reinterpret_cast<const char*>(m->nameTable + 16ull * m->named);
        // The last zone entry must equal the star count, so the zone ranges end at the last
        // record.
        if (m->textBytes == 0 || m->text[m->textBytes - 1] != '\0' || m->ZoneStart(m->zones) != m->stars) {
            error_ = path_ + ": damaged tables";
            return;
        }
        // Zone starts must not decrease, so each range from ZoneStart(z) to ZoneStart(z + 1) is a
        // valid run of records.
        for (std::uint32_t z = 0; z < m->zones; ++z)
            if (m->ZoneStart(z) > m->ZoneStart(z + 1)) {
                error_ = path_ + ": damaged zone table";
                return;
            }
        // Only a fully checked Map is published.
        map_ = std::move(m);
    });
    return map_ != nullptr;
}

const std::string& StarCatalogue::error() const { return error_; }
bool StarCatalogue::IsOpen() const { return map_ != nullptr; }

std::size_t StarCatalogue::size() const { return Open() ? map_->stars : 0; }

CatalogueStar StarCatalogue::At(std::uint32_t index) const {
    CatalogueStar s;
    // A closed catalogue or an index past the end gives a default CatalogueStar.
    if (!Open() || index >= map_->stars) return s;
    const std::uint8_t* r = map_->records + std::size_t{kStarRecordSize} * index;
    s.index = index;
    // RA is stored unsigned and Dec signed, both in 1e-7 degree: 3599999999 gives 359.9999999
    // degrees.
    s.raDeg = Le32(r) * kStarUnitDeg;
    s.decDeg = static_cast<std::int32_t>(Le32(r + 4)) * kStarUnitDeg;
    s.pmRaMas = Le16(r + 8);
    s.pmDecMas = Le16(r + 10);
    // Thousandths of a magnitude: 1234 gives 1.234.
    s.mag = Le16(r + 12) / 1000.0;
    if (const std::int16_t bv = Le16(r + 14); bv != kUnknownBv) s.bv = bv / 1000.0;
    // Names: binary search of the name table by star index.
    std::uint32_t lo = 0, hi = map_->named;
    // Lower bound for index in the name table, which is sorted by star index. There is a row only
    // if the entry found is equal to index.
    while (lo < hi) {
        const std::uint32_t mid = lo + (hi - lo) / 2;
        if (Le32(map_->nameTable + 16ull * mid) < index) lo = mid + 1;
        else hi = mid;
    }
    if (lo < map_->named && Le32(map_->nameTable + 16ull * lo) == index) {
        const std::uint8_t* row = map_->nameTable + 16ull * lo;
        s.hip = Le32(row + 4);
        // The name and designation are views into the mapped file, so they stay valid only while
        // this StarCatalogue exists.
        s.name = map_->Text(Le32(row + 8));
        s.designation = map_->Text(Le32(row + 12));
    }
    return s;
}

std::optional<CatalogueStar> StarCatalogue::FindHip(std::uint32_t hip) const {
    // HIP number 0 means none, so it is never looked up.
    if (!Open() || hip == 0) return std::nullopt;
    std::uint32_t lo = 0, hi = map_->hips;
    while (lo < hi) {
        const std::uint32_t mid = lo + (hi - lo) / 2;
        if (Le32(map_->hipTable + 8ull * mid) < hip) lo = mid + 1;
        else hi = mid;
    }
    if (lo == map_->hips || Le32(map_->hipTable + 8ull * lo) != hip) return std::nullopt;
    CatalogueStar s = At(Le32(map_->hipTable + 8ull * lo + 4));
    // At sets hip only for named stars, so it is set here for every star found through the HIP
    // table.
    s.hip = hip;
    return s;
}

std::uint32_t StarCatalogue::HipOf(std::uint32_t index) const {
    if (!Open()) return 0;
    // Inverts the HIP table once, after Open has succeeded, into (index, HIP) pairs sorted by
    // index. lower_bound with (index, 0) finds the first pair of that index.
    std::call_once(hipOnce_, [this] {
        hipByIndex_.reserve(map_->hips);
        for (std::uint32_t k = 0; k < map_->hips; ++k)
            hipByIndex_.emplace_back(Le32(map_->hipTable + 8ull * k + 4), Le32(map_->hipTable + 8ull * k));
        std::sort(hipByIndex_.begin(), hipByIndex_.end());
    });
    const auto it = std::lower_bound(hipByIndex_.begin(), hipByIndex_.end(), std::make_pair(index, std::uint32_t{0}));
    return it != hipByIndex_.end() && it->first == index ? it->second : 0;
}

void StarCatalogue::ForEachNamed(const std::function<void(const CatalogueStar&)>& visit) const {
    if (!Open()) return;
    // Rows run by star index, and At searches its names again for each one.
    for (std::uint32_t k = 0; k < map_->named; ++k) visit(At(Le32(map_->nameTable + 16ull * k)));
}

void StarCatalogue::ForEachInCone(double raDeg, double decDeg, double radiusDeg, double magLimit,
                                  const std::function<void(const CatalogueStar&)>& visit) const {
    // A negative or NaN radius gives no stars.
    if (!Open() || !(radiusDeg >= 0)) return;
    const Map& m = *map_;
    constexpr double kRad = kPi / 180;
    // A star is kept when the cosine of its angular distance is at least cosR. Radii over 180
    // degrees are clamped, so the whole sky is covered.
    const double cosR = std::cos(std::min(radiusDeg, 180.0) * kRad);
    const double sd0 = std::sin(decDeg * kRad), cd0 = std::cos(decDeg * kRad);
    const double lo = std::max(-90.0, decDeg - radiusDeg), hi = std::min(90.0, decDeg + radiusDeg);
    const double zoneDeg = 180.0 / m.zones;
    // The band of declinations lo..hi becomes a range of zones, clamped so that Dec 90 falls in
    // the last zone. With Z 180, Dec 10 and radius 2, zones 98 to 102 are scanned.
    const auto z0 = static_cast<std::uint32_t>(std::clamp(std::floor((lo + 90) / zoneDeg), 0.0, m.zones - 1.0));
    const auto z1 = static_cast<std::uint32_t>(std::clamp(std::floor((hi + 90) / zoneDeg), 0.0, m.zones - 1.0));
    // The limit is put into stored thousandths and clamped into int16: 6.5 gives 6500. The cheap
    // magnitude test then runs before any trigonometry.
    const auto magUnits = static_cast<std::int16_t>(std::clamp(std::floor(magLimit * 1000), -32767.0, 32766.0));
    auto scan = [&](std::uint32_t from, std::uint32_t to) {
        for (std::uint32_t i = from; i < to; ++i) {
            const std::uint8_t* r = m.records + std::size_t{kStarRecordSize} * i;
            if (Le16(r + 12) > magUnits) continue;
            const double ra = Le32(r) * kStarUnitDeg * kRad, dec = static_cast<std::int32_t>(Le32(r + 4)) * kStarUnitDeg * kRad;
            // The spherical law of cosines gives the cosine of the distance from the centre.
            const double c = sd0 * std::sin(dec) + cd0 * std::cos(dec) * std::cos(ra - raDeg * kRad);
            if (c >= cosR) visit(At(i));
        }
    };
    for (std::uint32_t z = z0; z <= z1; ++z) {
        const std::uint32_t first = m.ZoneStart(z), last = m.ZoneStart(z + 1);
        // Half-width in RA of the cap over this zone; the whole zone near a pole.
        const double zLo = -90 + z * zoneDeg, zHi = zLo + zoneDeg;
        const double poleward = std::max(std::abs(zLo), std::abs(zHi));
        double halfRa = 180;
        // A cap of radius r spans at most asin(sin r / cos b) in RA at latitude b, where b is the
        // zone's poleward edge. Example: r 2 and a zone at 40..41 give about 2.65 degrees, plus a
        // tiny margin. When the cap or the zone nears a pole, the whole zone is scanned.
        if (poleward + radiusDeg < 89.9 && std::abs(decDeg) + radiusDeg < 89.9) {
            const double cosMax = std::cos(std::min(89.9, poleward) * kRad);
            const double s = std::sin(radiusDeg * kRad) / cosMax;
            halfRa = s >= 1 ? 180 : std::asin(s) / kRad + 1e-6;
        }
        if (halfRa >= 180) {
            scan(first, last);
            continue;
        }
        auto lowerBound = [&](double deg) {
            // Stars in a zone run by RA. This finds the first star whose stored RA is at least the
            // given degrees, with the key clamped to the stored range.
            const auto key = static_cast<std::uint32_t>(std::clamp(deg / kStarUnitDeg, 0.0, 3599999999.0));
            std::uint32_t a = first, b = last;
            while (a < b) {
                const std::uint32_t mid = a + (b - a) / 2;
                if (m.Ra(mid) < key) a = mid + 1;
                else b = mid;
            }
            return a;
        };
        double from = raDeg - halfRa, to = raDeg + halfRa;
        // Adding 720 before fmod brings negative bounds into 0..360. A window through RA 0 then
        // has from > to: centre 359 with half-width 2.65 gives 356.35 to 1.65, scanned as two
        // pieces. The exact cosine test still decides each star.
        from = std::fmod(from + 720.0, 360.0);
        to = std::fmod(to + 720.0, 360.0);
        if (from <= to) {
            scan(lowerBound(from), lowerBound(to));
        } else {
            scan(lowerBound(from), last);
            scan(first, lowerBound(to));
        }
    }
}

bool ParseNgcLine(std::string_view line, NgcObject& out) {
    std::vector<std::string_view> f;
    std::size_t at = 0;
    while (true) {
        const std::size_t tab = line.find('\t', at);
        // Empty fields count, so a line ending in a tab still has its empty last field.
        f.push_back(line.substr(at, tab == std::string_view::npos ? std::string_view::npos : tab - at));
        if (tab == std::string_view::npos) break;
        at = tab + 1;
    }
    // Exactly 11 fields and a non-empty id are required.
    if (f.size() != 11 || f[0].empty()) return false;
    auto number = [](std::string_view s, double& v) {
        if (s.empty()) return false;
        const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
        // The whole field must be a finite number, and an empty field fails.
        return r.ec == std::errc{} && r.ptr == s.data() + s.size() && std::isfinite(v);
    };
    // An empty field also fails here, so the Messier and Caldwell columns must hold a number, 0
    // for none. Negative numbers are refused.
    auto integer = [](std::string_view s, int& v) {
        const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
        return r.ec == std::errc{} && r.ptr == s.data() + s.size() && v >= 0;
    };
    NgcObject o;
    o.id = std::string(f[0]);
    if (!integer(f[1], o.messier) || !integer(f[2], o.caldwell)) return false;
    o.type = std::string(f[3]);
    // RA must be in [0, 360) and Dec within ±90 degrees.
    if (!number(f[4], o.raDeg) || !number(f[5], o.decDeg) || o.raDeg < 0 || o.raDeg >= 360 || std::abs(o.decDeg) > 90)
        return false;
    // An empty field leaves the value unset, but a non-empty one must parse.
    auto optional = [&](std::string_view s, std::optional<double>& v) {
        if (s.empty()) return true;
        double x = 0;
        if (!number(s, x)) return false;
        v = x;
        return true;
    };
    if (!optional(f[6], o.mag) || !optional(f[7], o.majorArcmin) || !optional(f[8], o.minorArcmin) ||
        !optional(f[9], o.paDeg))
        return false;
    // Names are split on "|" with empty pieces skipped: "A||B|" gives A and B.
    for (std::size_t a = 0; a < f[10].size();) {
        const std::size_t bar = f[10].find('|', a);
        const std::string_view n = f[10].substr(a, bar == std::string_view::npos ? std::string_view::npos : bar - a);
        if (!n.empty()) o.names.emplace_back(n);
        if (bar == std::string_view::npos) break;
        a = bar + 1;
    }
    // out is written only when the whole line parsed.
    out = std::move(o);
    return true;
}

NgcCatalogue::NgcCatalogue(std::string path) : path_(std::move(path)) {}

bool NgcCatalogue::Open() const {
    // Runs once. Blank lines and lines starting with '#' are skipped, but number counts every
    // line, so the error gives the file's own line number.
    std::call_once(once_, [this] {
        std::ifstream in(path_);
        if (!in) {
            error_ = path_ + ": cannot be read";
            return;
        }
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            if (line.empty() || line[0] == '#') continue;
            NgcObject o;
            if (!ParseNgcLine(line, o)) {
                error_ = path_ + ": bad line " + std::to_string(number);
                // One bad line rejects the whole file, leaving no objects and ok_ false.
                objects_.clear();
                return;
            }
            objects_.push_back(std::move(o));
        }
        ok_ = true;
    });
    return ok_;
}

const std::vector<NgcObject>& NgcCatalogue::objects() const {
    // Reads the file on the first call. After a failure the list is empty.
    Open();
    return objects_;
}

}  // namespace astro
