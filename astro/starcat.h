// The deep star catalogue stars.dat (about 600,000 stars to magnitude 10.5)
// and the deep-sky list deepsky.txt (the NGC and IC objects), read on first
// use only. The star file is memory-mapped; nothing of it is read before the
// first query.
//
// stars.dat, little-endian:
//   header   magic "NOXSTARS", uint32 version (1), star count N, zone count Z,
//            named-star count M, HIP-table count H, name-text bytes B
//   zones    uint32[Z + 1]: index of the first star of each declination zone
//            (zone z holds declinations from -90 + z * 180 / Z degrees), the
//            last entry N; within a zone the stars run by right ascension
//   stars    N records of 16 bytes: RA and Dec (J2000, epoch J2000.0) as
//            uint32 RA and int32 Dec in units of 1e-7 degree, proper motion
//            in RA (mu-alpha times cos dec) and Dec as int16 mas a year,
//            V magnitude and B-V as int16 thousandths of a magnitude
//            (B-V 32767: unknown)
//   HIP      H pairs of uint32 (HIP number, star index), by HIP number
//   names    M rows of four uint32 (star index, HIP number, offset of the
//            proper name, offset of the designation) by star index; offsets into the
//            name text, which holds NUL-terminated UTF-8 texts, offset 0
//            being the empty text
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace astro {

inline constexpr char kStarFileMagic[8] = {'N', 'O', 'X', 'S', 'T', 'A', 'R', 'S'};
inline constexpr std::uint32_t kStarFileVersion = 1;
inline constexpr int kStarFileHeaderBytes = 8 + 6 * 4;
inline constexpr int kStarRecordSize = 16;
inline constexpr double kStarUnitDeg = 1e-7;  // degrees per unit of a stored place
inline constexpr std::int16_t kUnknownBv = 32767;

// One star of the catalogue as stored: J2000 place at epoch J2000.0.
struct CatalogueStar {
    std::uint32_t index = 0;        // place in the file
    double raDeg = 0, decDeg = 0;   // J2000, degrees
    double pmRaMas = 0, pmDecMas = 0;  // mas a year, RA as mu-alpha times cos dec
    double mag = 0;                 // V
    std::optional<double> bv;
    std::uint32_t hip = 0;          // 0: none, or not among the named stars (At)
    std::string_view name;          // proper name, or empty
    std::string_view designation;   // "ζ Her", "95 Her", or empty
};

class StarCatalogue {
public:
    // The file is opened at the first query, not here.
    explicit StarCatalogue(std::string path);
    ~StarCatalogue();
    StarCatalogue(const StarCatalogue&) = delete;
    StarCatalogue& operator=(const StarCatalogue&) = delete;

    // Maps the file; true when it is a star file of this version. Every
    // query calls it; a failure is kept, with its reason in error().
    bool Open() const;
    const std::string& error() const;
    bool IsOpen() const;

    std::size_t size() const;
    // The star of an index; its HIP number is set for the named stars (FindHip
    // sets it for every HIP star).
    CatalogueStar At(std::uint32_t index) const;
    // The stars of magnitude <= magLimit within radiusDeg of the J2000 place
    // (by their J2000 places), in file order.
    void ForEachInCone(double raDeg, double decDeg, double radiusDeg, double magLimit,
                       const std::function<void(const CatalogueStar&)>& visit) const;
    std::optional<CatalogueStar> FindHip(std::uint32_t hip) const;
    // The HIP number of the star of an index, 0 for none (a table built at
    // the first call).
    std::uint32_t HipOf(std::uint32_t index) const;
    // The stars that carry a proper name or a designation, in file order.
    void ForEachNamed(const std::function<void(const CatalogueStar&)>& visit) const;

private:
    struct Map;
    std::string path_;
    mutable std::once_flag once_;
    mutable std::unique_ptr<Map> map_;
    mutable std::once_flag hipOnce_;
    mutable std::vector<std::pair<std::uint32_t, std::uint32_t>> hipByIndex_;  // (index, HIP) by index
    mutable std::string error_;
};

// Deep-sky object of deepsky.txt.
struct NgcObject {
    std::string id;                // "NGC 869", "IC 434"
    int messier = 0, caldwell = 0;  // 0: none
    std::string type;               // "open cluster", "globular cluster", ...
    double raDeg = 0, decDeg = 0;   // J2000
    std::optional<double> mag;
    std::optional<double> majorArcmin, minorArcmin, paDeg;
    std::vector<std::string> names;  // common names, English
};

// The deep-sky list: one object a line, tab-separated: id, Messier number,
// Caldwell number (0: none), type, RA and Dec (J2000, degrees), magnitude,
// major and minor axes (arc minutes), position angle (degrees; empty: not
// known), common names separated by "|".
class NgcCatalogue {
public:
    explicit NgcCatalogue(std::string path);
    bool Open() const;
    const std::string& error() const { return error_; }
    const std::vector<NgcObject>& objects() const;

private:
    std::string path_;
    mutable std::once_flag once_;
    mutable std::vector<NgcObject> objects_;
    mutable std::string error_;
    mutable bool ok_ = false;
};

// Parses one line of the deep-sky list; false on a malformed line.
bool ParseNgcLine(std::string_view line, NgcObject& out);

}  // namespace astro
