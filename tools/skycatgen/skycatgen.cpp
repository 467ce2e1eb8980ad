// skycatgen: derives the deep star catalogue stars.dat and the deep-sky list
// deepsky.txt (layouts in astro/starcat.h).
//
//   skycatgen SOURCE_DIR stars.dat deepsky.txt
//
// Stars: the four star files of stellarium-data in SOURCE_DIR/stars-stellarium
// (stars_0_0v0_8.cat to stars_3_1v0_4.cat, magnitudes -2 to 10.5: Hipparcos
// to 9, Tycho-2 from 9 to 10.5), the Hipparcos proper motions hip_pm.dat of
// the same package, and the names of catalogues/d3-celestial/starnames.json.
//
// A star file: eight int32 (magic 0x835f040a, record kind 0 or 1, major and
// minor version, grid level L, magnitude minimum, range and steps, in
// thousandths), the record count of each of the 20 * 4^L zones of the
// geodesic grid (int32), then the records zone by zone. Kind 0, 28 bytes: HIP
// number (24 bits), component id (byte), x0 and x1 (int32), B-V and magnitude
// (a byte each), spectral type index (uint16), dx0, dx1 and parallax (int32).
// Kind 1, 10 bytes read as one little-endian 80-bit word: x0 and x1 (signed
// 20 bits each), dx0 and dx1 (signed 14 bits each), B-V (7 bits), magnitude
// (5 bits).
//
// The grid: the 20 faces of an icosahedron, each cut L times into four (the
// corners of a child are a corner and the two edge midpoints, or the three
// midpoints for the fourth child, projected to the sphere). A zone's centre c
// is its normalised corner sum, its axes a0 = z x c (normalised) and
// a1 = c x a0. A star lies at c + s (x0 a0 + x1 a1), normalised, where s is
// the largest |mu| of the corners over all zones of the level (mu the corner's
// offset along an axis, divided by sqrt(1 - mu0^2 - mu1^2)) divided by the
// largest x value (2^31 - 1 for kind 0, 2^19 - 1 for kind 1). The J2000 frame:
// x towards RA 0, z towards the north pole. Magnitude = minimum + byte *
// range / steps; B-V = byte * 4 / 127 - 0.5.
//
// Proper motion: the Hipparcos stars take hip_pm.dat's (mas a year, RA as
// mu-alpha times cos dec). The Tycho-2 stars take their dx0, dx1: motion of
// the tangent-plane point (x0, x1) in units of 0.1 mas a year, carried to the
// sphere (agrees with hip_pm.dat within 1 mas a year for half, within 14 for
// 95 % of the Hipparcos stars of level 2; a finder chart needs no better).
//
// Stars fainter than V 10.5 (about 10,000 Hipparcos stars to 14.6) are left
// out: the Tycho-2 stars end there.
//
// Names: the proper name of starnames.json, and the designation: the Bayer
// letter (with its component digit) or else the Flamsteed number, followed by
// the constellation's abbreviation ("ζ Her", "95 Her"). Where a HIP number has
// several records, the brightest carries the names and the HIP entry.
//
// Deep-sky objects: deepsky-openngc/openngc.tsv (the OpenNGC release that
// kstars-data ships, one object a line) and deepsky-openngc/caldwell-and-
// names.tsv (Caldwell numbers and common names typed in by hand). The id comes
// from the catalogue identifier ("NGC0869" gives "NGC 869"), the Messier
// number from a name "M 13" or a long name's "M 102" (M 40 and M 45 have no
// NGC number and keep it as their id), the common names from the long name without its
// catalogue numbers (PGC 2557, UGC 454, NGC 224 ...), then those of the hand
// table. Objects by id order of the source.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "astro/starcat.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = 180.0 / kPi;
constexpr std::uint32_t kMagic = 0x835f040a;
constexpr int kZones = 180;        // declination zones of stars.dat
constexpr double kFaintest = 10.5;  // V; the Hipparcos files hold a few fainter stars

[[noreturn]] void die(const QString& what) {
    std::fprintf(stderr, "skycatgen: %s\n", qPrintable(what));
    std::exit(1);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) die("cannot open " + path);
    return f.readAll();
}

struct Vec {
    double x, y, z;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator*(Vec a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vec norm(Vec a) { return a * (1.0 / std::sqrt(dot(a, a))); }

struct Zone {
    Vec c, a0, a1;
};

// The zones of grid level `level` in file order, and the position scale.
std::vector<Zone> gridZones(int level, double maxPos, double& scale) {
    const double g = 0.5 * (1 + std::sqrt(5.0)), b = 1 / std::sqrt(1 + g * g), a = b * g;
    const std::array<Vec, 12> corner = {{{a, -b, 0},
                                         {a, b, 0},
                                         {-a, b, 0},
                                         {-a, -b, 0},
                                         {0, a, -b},
                                         {0, a, b},
                                         {0, -a, b},
                                         {0, -a, -b},
                                         {-b, 0, a},
                                         {b, 0, a},
                                         {b, 0, -a},
                                         {-b, 0, -a}}};
    constexpr int face[20][3] = {{1, 0, 10}, {0, 1, 9},  {0, 9, 6},   {9, 8, 6},  {0, 7, 10}, {6, 7, 0}, {7, 6, 3},
                                 {6, 8, 3},  {11, 10, 7}, {7, 3, 11}, {3, 2, 11}, {2, 3, 8},  {10, 11, 4}, {2, 4, 11},
                                 {5, 4, 2},  {2, 8, 5},  {4, 1, 10},  {4, 5, 1},  {5, 9, 1},  {8, 9, 5}};
    std::vector<std::array<Vec, 3>> tri;
    auto split = [&](auto&& self, int lev, Vec c0, Vec c1, Vec c2) -> void {
        if (lev == level) {
            tri.push_back({c0, c1, c2});
            return;
        }
        const Vec e0 = norm(c1 + c2), e1 = norm(c2 + c0), e2 = norm(c0 + c1);
        self(self, lev + 1, c0, e2, e1);
        self(self, lev + 1, e2, c1, e0);
        self(self, lev + 1, e1, e0, c2);
        self(self, lev + 1, e0, e1, e2);
    };
    for (const auto& f : face) split(split, 0, corner[f[0]], corner[f[1]], corner[f[2]]);
    std::vector<Zone> zones;
    double s = 0;
    for (const auto& t : tri) {
        Zone z;
        z.c = norm(t[0] + t[1] + t[2]);
        z.a0 = norm(cross({0, 0, 1}, z.c));
        z.a1 = cross(z.c, z.a0);
        for (const Vec& k : t) {
            const double mu0 = dot(k - z.c, z.a0), mu1 = dot(k - z.c, z.a1);
            const double f = 1 / std::sqrt(1 - mu0 * mu0 - mu1 * mu1);
            s = std::max({s, std::abs(mu0) * f, std::abs(mu1) * f});
        }
        zones.push_back(z);
    }
    scale = s / maxPos;
    return zones;
}

struct Star {
    double ra = 0, dec = 0;  // degrees
    double pmRa = 0, pmDec = 0;
    double mag = 0, bv = 0;
    std::uint32_t hip = 0;
    std::int32_t sra = 0, sdec = 0;  // stored units
    std::string name, desig;
};

std::int64_t word(const QByteArray& b, qsizetype at, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return static_cast<std::int64_t>(v);
}
std::int64_t sbits(std::uint64_t v, int bits) {
    return (v >> (bits - 1) & 1) ? static_cast<std::int64_t>(v) - (std::int64_t{1} << bits) : static_cast<std::int64_t>(v);
}

void readStarFile(const QString& path, const std::map<std::uint32_t, std::pair<double, double>>& hipPm,
                  std::vector<Star>& out) {
    const QByteArray b = readFile(path);
    if (b.size() < 32 || static_cast<std::uint32_t>(word(b, 0, 4)) != kMagic) die(path + ": not a star file");
    const int kind = static_cast<int>(word(b, 4, 4)), level = static_cast<int>(word(b, 16, 4));
    const double magMin = static_cast<std::int32_t>(word(b, 20, 4)), magRange = static_cast<double>(word(b, 24, 4)),
                 magSteps = static_cast<double>(word(b, 28, 4));
    if ((kind != 0 && kind != 1) || level < 0 || level > 3) die(path + ": unknown record kind or level");
    const int nz = 20 << (2 * level);
    const int bytes = kind == 0 ? 28 : 10;
    double scale = 0;
    const std::vector<Zone> zones = gridZones(level, kind == 0 ? 2147483647.0 : 524287.0, scale);
    qsizetype at = 32 + 4 * nz;
    std::vector<int> counts(static_cast<std::size_t>(nz));
    qsizetype total = 0;
    for (int z = 0; z < nz; ++z) total += counts[static_cast<std::size_t>(z)] = static_cast<int>(word(b, 32 + 4 * z, 4));
    if (b.size() != at + total * bytes) die(path + ": size does not match its zones");
    constexpr double kMasPerRad = 180.0 / kPi * 3600e3;
    for (int z = 0; z < nz; ++z) {
        const Zone& zn = zones[static_cast<std::size_t>(z)];
        for (int i = 0; i < counts[static_cast<std::size_t>(z)]; ++i, at += bytes) {
            Star s;
            double x0, x1, dx0, dx1;
            int bvByte, magByte;
            if (kind == 0) {
                s.hip = static_cast<std::uint32_t>(word(b, at, 3));
                x0 = static_cast<double>(static_cast<std::int32_t>(word(b, at + 4, 4)));
                x1 = static_cast<double>(static_cast<std::int32_t>(word(b, at + 8, 4)));
                bvByte = static_cast<unsigned char>(b[at + 12]);
                magByte = static_cast<unsigned char>(b[at + 13]);
                dx0 = static_cast<double>(static_cast<std::int32_t>(word(b, at + 16, 4)));
                dx1 = static_cast<double>(static_cast<std::int32_t>(word(b, at + 20, 4)));
            } else {
                const std::uint64_t lo = static_cast<std::uint64_t>(word(b, at, 8));
                const std::uint64_t hi = static_cast<std::uint64_t>(word(b, at + 8, 2));
                x0 = static_cast<double>(sbits(lo & 0xfffff, 20));
                x1 = static_cast<double>(sbits(lo >> 20 & 0xfffff, 20));
                dx0 = static_cast<double>(sbits(lo >> 40 & 0x3fff, 14));
                dx1 = static_cast<double>(sbits((lo >> 54 | hi << 10) & 0x3fff, 14));
                bvByte = static_cast<int>(hi >> 4 & 0x7f);
                magByte = static_cast<int>(hi >> 11 & 0x1f);
            }
            const Vec p = zn.c + zn.a0 * (x0 * scale) + zn.a1 * (x1 * scale);
            const double r = std::sqrt(dot(p, p));
            const Vec n = p * (1 / r);
            const double ra = std::atan2(n.y, n.x), dec = std::asin(std::clamp(n.z, -1.0, 1.0));
            s.ra = ra * kDeg;
            if (s.ra < 0) s.ra += 360;
            s.dec = dec * kDeg;
            s.mag = (magMin + magByte * magRange / magSteps) / 1000.0;
            s.bv = bvByte * 4.0 / 127.0 - 0.5;
            if (auto it = hipPm.find(s.hip); s.hip != 0 && it != hipPm.end()) {
                s.pmRa = it->second.first;
                s.pmDec = it->second.second;
            } else {
                const Vec w = zn.a0 * (dx0 / 10.0 / kMasPerRad) + zn.a1 * (dx1 / 10.0 / kMasPerRad);
                const Vec dn = (w - n * dot(n, w)) * (1 / r);
                const Vec east = {-std::sin(ra), std::cos(ra), 0};
                const Vec north = {-std::sin(dec) * std::cos(ra), -std::sin(dec) * std::sin(ra), std::cos(dec)};
                s.pmRa = dot(dn, east) * kMasPerRad;
                s.pmDec = dot(dn, north) * kMasPerRad;
            }
            if (s.mag <= kFaintest) out.push_back(std::move(s));
        }
    }
}

std::map<std::uint32_t, std::pair<double, double>> readHipPm(const QString& path) {
    std::map<std::uint32_t, std::pair<double, double>> pm;
    for (const QByteArray& line : readFile(path).split('\n')) {
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QList<QByteArray> f = line.simplified().split(' ');
        bool ok1 = false, ok2 = false, ok3 = false;
        if (f.size() < 3) die(path + ": short line");
        const auto hip = f[0].toUInt(&ok1);
        const double a = f[1].toDouble(&ok2), d = f[2].toDouble(&ok3);
        if (!ok1 || !ok2 || !ok3) die(path + ": bad line " + QString::fromLatin1(line));
        pm[hip] = {a, d};
    }
    return pm;
}

void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i) & 0xff));
}
void put16(std::string& out, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    out.push_back(static_cast<char>(u & 0xff));
    out.push_back(static_cast<char>(u >> 8));
}
std::int16_t clamp16(double v) { return static_cast<std::int16_t>(std::clamp(std::lround(v), -32767L, 32766L)); }

void writeFile(const QString& path, const std::string& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        die("cannot write " + path);
}

void makeStars(const QString& dir, const QString& outPath) {
    const auto pm = readHipPm(dir + "/stars-stellarium/hip_pm.dat");
    std::vector<Star> stars;
    for (const char* f : {"stars_0_0v0_8.cat", "stars_1_0v0_8.cat", "stars_2_0v0_8.cat", "stars_3_1v0_4.cat"})
        readStarFile(dir + "/stars-stellarium/" + f, pm, stars);

    for (Star& s : stars) {
        auto ra = std::llround(s.ra / astro::kStarUnitDeg);
        if (ra >= 3600000000LL) ra -= 3600000000LL;
        s.sra = static_cast<std::int32_t>(static_cast<std::uint32_t>(ra));
        s.sdec = static_cast<std::int32_t>(std::llround(s.dec / astro::kStarUnitDeg));
    }
    auto zoneOf = [](const Star& s) {
        return std::clamp(static_cast<int>(std::floor((s.dec + 90.0) * kZones / 180.0)), 0, kZones - 1);
    };
    std::stable_sort(stars.begin(), stars.end(), [&](const Star& a, const Star& b) {
        const int za = zoneOf(a), zb = zoneOf(b);
        if (za != zb) return za < zb;
        const auto ra = static_cast<std::uint32_t>(a.sra), rb = static_cast<std::uint32_t>(b.sra);
        if (ra != rb) return ra < rb;
        return a.mag < b.mag;
    });

    // The brightest record of a HIP number carries it and the names.
    std::map<std::uint32_t, std::uint32_t> hipIndex;
    for (std::uint32_t i = 0; i < stars.size(); ++i) {
        if (stars[i].hip == 0) continue;
        auto [it, fresh] = hipIndex.emplace(stars[i].hip, i);
        if (!fresh && stars[i].mag < stars[it->second].mag) it->second = i;
    }
    const QJsonObject names =
        QJsonDocument::fromJson(readFile(dir + "/catalogues/d3-celestial/starnames.json")).object();
    if (names.isEmpty()) die("starnames.json: no names");
    std::map<std::uint32_t, std::pair<std::string, std::string>> named;  // star index -> name, designation
    for (const auto& [hip, index] : hipIndex) {
        const QJsonObject n = names[QString::number(hip)].toObject();
        if (n.isEmpty()) continue;
        const QString c = n["c"].toString(), bayer = n["bayer"].toString(), flam = n["flam"].toString();
        QString desig;
        if (!c.isEmpty() && !bayer.isEmpty()) desig = bayer + " " + c;
        else if (!c.isEmpty() && !flam.isEmpty()) desig = flam + " " + c;
        const QString name = n["name"].toString();
        if (name.isEmpty() && desig.isEmpty()) continue;
        named[index] = {name.toStdString(), desig.toStdString()};
    }

    std::string text(1, '\0');
    std::map<std::string, std::uint32_t> textAt;
    auto offset = [&](const std::string& t) -> std::uint32_t {
        if (t.empty()) return 0;
        auto [it, fresh] = textAt.emplace(t, static_cast<std::uint32_t>(text.size()));
        if (fresh) text += t + '\0';
        return it->second;
    };
    std::vector<std::array<std::uint32_t, 4>> nameRows;
    for (const auto& [index, nd] : named)
        nameRows.push_back({index, stars[index].hip, offset(nd.first), offset(nd.second)});

    std::string out(astro::kStarFileMagic, 8);
    put32(out, astro::kStarFileVersion);
    put32(out, static_cast<std::uint32_t>(stars.size()));
    put32(out, kZones);
    put32(out, static_cast<std::uint32_t>(nameRows.size()));
    put32(out, static_cast<std::uint32_t>(hipIndex.size()));
    put32(out, static_cast<std::uint32_t>(text.size()));
    std::uint32_t i = 0;
    for (int z = 0; z <= kZones; ++z) {
        while (i < stars.size() && zoneOf(stars[i]) < z) ++i;
        put32(out, i);
    }
    for (const Star& s : stars) {
        put32(out, static_cast<std::uint32_t>(s.sra));
        put32(out, static_cast<std::uint32_t>(s.sdec));
        put16(out, clamp16(s.pmRa));
        put16(out, clamp16(s.pmDec));
        put16(out, clamp16(s.mag * 1000));
        put16(out, clamp16(s.bv * 1000));
    }
    for (const auto& [hip, index] : hipIndex) {
        put32(out, hip);
        put32(out, index);
    }
    for (const auto& r : nameRows)
        for (std::uint32_t v : r) put32(out, v);
    out += text;
    writeFile(outPath, out);
    std::fprintf(stderr, "skycatgen: %zu stars, %zu HIP numbers, %zu named\n", stars.size(), hipIndex.size(),
                 nameRows.size());
}

// kstars-data's object kinds.
QString typeName(int kind) {
    switch (kind) {
    case 0:
    case 1: return "star";
    case 3: return "open cluster";
    case 4: return "globular cluster";
    case 5: return "nebula";
    case 6: return "planetary nebula";
    case 7: return "supernova remnant";
    case 8: return "galaxy";
    case 13: return "asterism";
    case 14: return "galaxy cluster";
    case 15: return "dark nebula";
    case 17: return "multiple star";
    default: return "other";
    }
}

void makeDeepSky(const QString& dir, const QString& outPath) {
    std::map<QString, std::pair<int, QStringList>> extra;  // id -> Caldwell number, names
    for (const QByteArray& line : readFile(dir + "/deepsky-openngc/caldwell-and-names.tsv").split('\n')) {
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QStringList f = QString::fromUtf8(line).split('\t');
        if (f.size() != 3) die("caldwell-and-names.tsv: bad line " + QString::fromUtf8(line));
        extra[f[0]] = {f[1].toInt(), f[2].isEmpty() ? QStringList{} : f[2].split('|')};
    }
    static const QRegularExpression catalogueNumber(
        "^(PGC|UGC A|UGC|UGCA|NGC|IC|MCG|ESO|CGCG|Mel|Cr|Tr|Sh2|LBN|LDN|vdB|Ced|Abell|Mrk|Arp|HCG|PN|IRAS|2MASX|Harvard|"
        "Dun|Hickson|Barnard|B|RCW|Gum|Bochum|Pismis|Stock|King|Berkeley|Basel)[ -]?[0-9]");
    static const QRegularExpression ident("^(NGC|IC)0*([0-9]+)(.*)$");
    std::string out;
    out += "# deepsky.txt: NGC and IC objects (OpenNGC, CC-BY-SA-4.0), made by tools/skycatgen\n";
    int count = 0;
    bool header = true;
    for (const QByteArray& line : readFile(dir + "/deepsky-openngc/openngc.tsv").split('\n')) {
        if (line.isEmpty()) continue;
        if (header) {
            header = false;
            continue;
        }
        const QStringList f = QString::fromUtf8(line).split('\t');
        if (f.size() != 10) die("openngc.tsv: bad line " + QString::fromUtf8(line));
        const auto m = ident.match(f[0]);
        if (!m.hasMatch() && !f[0].startsWith("M ")) die("openngc.tsv: unknown identifier " + f[0]);
        const QString id = m.hasMatch() ? m.captured(1) + " " + m.captured(2) + m.captured(3) : f[0];
        int messier = 0;
        if (f[1].startsWith("M ")) messier = f[1].mid(2).toInt();
        QStringList common;
        static const QRegularExpression messierName("^M ([0-9]+)$");
        for (const QString& part : f[2].split(", ", Qt::SkipEmptyParts)) {
            if (const auto mm = messierName.match(part); mm.hasMatch()) messier = mm.captured(1).toInt();
            else if (!catalogueNumber.match(part).hasMatch() && !common.contains(part)) common << part;
        }
        int caldwell = 0;
        if (auto it = extra.find(id); it != extra.end()) {
            caldwell = it->second.first;
            for (const QString& n : it->second.second)
                if (!common.contains(n)) common << n;
        }
        const QString row = QStringList{id, QString::number(messier), QString::number(caldwell),
                                        typeName(f[3].toInt()), f[4], f[5], f[6], f[7], f[8], f[9],
                                        common.join('|')}
                                .join('\t');
        out += row.toStdString() + '\n';
        ++count;
    }
    writeFile(outPath, out);
    std::fprintf(stderr, "skycatgen: %d deep-sky objects\n", count);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: skycatgen SOURCE_DIR stars.dat deepsky.txt\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    makeStars(dir, QString::fromLocal8Bit(argv[2]));
    makeDeepSky(dir, QString::fromLocal8Bit(argv[3]));
    return 0;
}
