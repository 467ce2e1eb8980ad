// stargen: derives the star catalogue noxdata.dat.
//
//   stargen SOURCE_DIR noxdata.dat
//
// SOURCE_DIR holds catalogues/d3-celestial/{stars.6,starnames,constellations,
// constellations.bounds}.json, catalogues/hipparcos-bright-stars.txt and
// catalogues/hipparcos-spectral-types.tsv.
//
// The 2343 brightest stars of stars.6.json are taken by magnitude; among the
// stars at the faintest magnitude taken, lower HIP numbers come first. Each is
// joined with its line of the Hipparcos text catalogue: the line within 1 arc
// minute whose magnitude is closest, at most 0.1 apart, never used twice.
// Records run from the faintest star (record 1) to the brightest (record
// 2343), so that where stars share a cell of the star index the brightest,
// having the highest record number, keeps it.
//
// Values: 0/1 RA and Dec (radians, J2000 equinox, epoch 1991.25: the J2000.0
// positions of the text catalogue moved back 8.75 years along the proper
// motion), 2 distance in light years from the parallax (empty without one and
// for a parallax under 1 mas, which is no measurement), 3 V magnitude, 4 B-V
// (d3-celestial, else the text catalogue), 5 spectral class (letter and
// subclass digit of the star's MK type in the spectral-type list, see
// mkClass; for a star without one, the text catalogue's class, or the one the
// B-V implies at the star's luminosity where the colour rules the text
// catalogue's out, see checkedClass), 6/7 proper motion in RA (great circle, mu-alpha times cos dec)
// and Dec in arc seconds per year, 8 radial velocity (empty: no source gives
// it), 9 constellation name, 10 HIP number, 11 designation (Bayer, Flamsteed
// or variable-star name of d3-celestial, else that of the text catalogue, else
// HD or HIP number), 12 proper name (d3-celestial, else the text catalogue) or
// the designation. Numbers are doubles, HIP an int32, texts ASCII.
//
// A name and a designation belong to one star: where several stars would
// carry the same one, the star the text catalogue names so keeps it (else the
// brightest); the others lose the name, or take their next designation. Names
// of kNotStarNames are dropped.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "astro/catalogue.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180;
constexpr double kLightYearsPerParsec = 3.26156;
constexpr double kYearsBack = 1991.25 - 2000.0;  // Julian years from the text catalogue's epoch
constexpr double kMatchRadius = 1.0 / 60;        // degrees
constexpr double kMatchMag = 0.1;
constexpr double kMinParallax = 1.0;  // mas; smaller parallaxes give no distance

// Intrinsic B-V and absolute magnitude V of each class for dwarfs (luminosity
// class V), giants (III) and supergiants (I), after Schmidt-Kaler (1982); the
// giants' absolute magnitudes from O to F are rounded. A luminous star is
// redder than a dwarf of its class, most of all from F to K.
struct ClassLocus {
    const char* spectral;
    double bvV, magV, bvIII, magIII, bvI, magI;
};
constexpr ClassLocus kLoci[] = {
    {"O5", -0.33, -5.7, -0.33, -6.0, -0.31, -6.6}, {"O9", -0.31, -4.5, -0.31, -5.6, -0.27, -6.5},
    {"B0", -0.30, -4.0, -0.30, -5.1, -0.23, -6.4}, {"B2", -0.24, -2.45, -0.24, -3.7, -0.17, -6.4},
    {"B5", -0.17, -1.2, -0.17, -2.2, -0.10, -6.2}, {"B8", -0.11, -0.25, -0.11, -1.2, -0.03, -6.2},
    {"A0", -0.02, 0.65, -0.02, 0.0, -0.01, -6.3},  {"A2", 0.05, 1.3, 0.05, 0.3, 0.03, -6.5},
    {"A5", 0.15, 1.95, 0.15, 0.7, 0.09, -6.6},     {"F0", 0.30, 2.7, 0.30, 1.2, 0.17, -6.6},
    {"F2", 0.35, 3.6, 0.35, 1.3, 0.23, -6.6},      {"F5", 0.44, 3.5, 0.44, 1.4, 0.32, -6.6},
    {"F8", 0.52, 4.0, 0.56, 1.1, 0.56, -6.5},      {"G0", 0.58, 4.4, 0.65, 1.0, 0.76, -6.4},
    {"G2", 0.63, 4.7, 0.77, 0.9, 0.87, -6.3},      {"G5", 0.68, 5.1, 0.86, 0.9, 1.02, -6.2},
    {"G8", 0.74, 5.5, 0.94, 0.8, 1.14, -6.1},      {"K0", 0.81, 5.9, 1.00, 0.7, 1.25, -6.0},
    {"K2", 0.91, 6.4, 1.16, 0.5, 1.36, -5.9},      {"K5", 1.15, 7.35, 1.50, -0.2, 1.60, -5.8},
    {"M0", 1.40, 8.8, 1.56, -0.4, 1.67, -5.6},     {"M2", 1.49, 9.9, 1.60, -0.6, 1.71, -5.6},
    {"M5", 1.64, 12.3, 1.63, -0.3, 1.80, -5.6},
};
// Absolute magnitudes that take the dwarf row, the supergiant row, and the
// giant row (for a star without a distance).
constexpr double kDwarf = 1e9, kSupergiant = -1e9, kGiant = std::numeric_limits<double>::quiet_NaN();
constexpr const char* kClassLetters = "OBAFGKM";
// Interstellar reddening a star's distance allows: E(B-V) per kiloparsec, and
// at most (also for stars without a distance).
constexpr double kReddeningPerKpc = 1.5;
constexpr double kMaxReddening = 0.8;
// Dust dims a star by 3.1 times the reddening it causes.
constexpr double kExtinctionPerReddening = 3.1;
// How far a measured B-V may lie beyond the colours of the stated class: dust
// clouds redder than the mean above (the Scorpius-Ophiuchus B stars), and the
// changing colours of red variables and the light of a faint hot companion
// below.
constexpr double kRedTolerance = 0.45, kBlueTolerance = 0.6;

// Names of the name source that name no single star.
constexpr const char* kNotStarNames[] = {
    "Becklin's Star",                   // an infrared source in the Orion Nebula, not theta1 Ori
    "Bidelman's Helium Variable Star",  // a description
    "Double Double",                    // the four stars of epsilon Lyr
    "Polaris Galacticus Borealis",      // the north galactic pole
    "Revenant of the Swan",             // a description of P Cyg
    "Trapezium",                        // the cluster around theta1 Ori
};

[[noreturn]] void die(const QString& what) {
    std::fprintf(stderr, "stargen: %s\n", qPrintable(what));
    std::exit(1);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) die("cannot open " + path);
    return f.readAll();
}

QJsonDocument readJson(const QString& path) {
    QJsonParseError err;
    QJsonDocument doc = QJsonDocument::fromJson(readFile(path), &err);
    if (doc.isNull()) die(path + ": " + err.errorString());
    return doc;
}

struct Vec {
    double x, y, z;
};
Vec unit(double raDeg, double decDeg) {
    const double a = raDeg * kRad, d = decDeg * kRad;
    return {std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d)};
}
double dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

struct D3Star {
    int hip;
    double mag;
    QString bv;
    double ra, dec;  // degrees
};

struct TextStar {
    double ra, dec;      // degrees, J2000.0
    double pmRA, pmDec;  // mas/yr, pmRA includes cos dec
    double plx;          // mas, 0: none
    double mag, bv;
    QString spectral, genitive, common;
    Vec v;
    bool used = false;
};

double field(const QByteArray& line, int from, int to, int lineNo) {
    bool ok = false;
    const double v = line.mid(from, to - from).trimmed().toDouble(&ok);
    if (!ok) die(QString("text catalogue line %1: bad number at column %2").arg(lineNo).arg(from + 1));
    return v;
}

std::vector<TextStar> readTextCatalogue(const QString& path) {
    std::vector<TextStar> out;
    int lineNo = 0;
    for (const QByteArray& line : readFile(path).split('\n')) {
        ++lineNo;
        if (line.isEmpty() || line.startsWith('#')) continue;
        if (line.size() < 60) die(QString("text catalogue line %1 is short").arg(lineNo));
        TextStar s;
        const double h = field(line, 0, 2, lineNo), m = field(line, 2, 4, lineNo), sec = field(line, 4, 9, lineNo);
        s.ra = 15 * (h + m / 60 + sec / 3600);
        const double dd = field(line, 11, 13, lineNo), dm = field(line, 13, 15, lineNo),
                     ds = field(line, 15, 19, lineNo);
        s.dec = (line[10] == '-' ? -1 : 1) * (dd + dm / 60 + ds / 3600);
        s.pmRA = field(line, 20, 29, lineNo);
        s.pmDec = field(line, 29, 38, lineNo);
        s.plx = field(line, 38, 45, lineNo);
        s.mag = field(line, 46, 51, lineNo);
        s.bv = field(line, 51, 56, lineNo);
        s.spectral = QString::fromLatin1(line.mid(56, 2)).trimmed();
        if (line.size() >= 81) s.genitive = QString::fromLatin1(line.mid(74, 7));
        if (line.size() > 83 && line.mid(81, 2) == ", ") s.common = QString::fromLatin1(line.mid(83)).trimmed();
        s.v = unit(s.ra, s.dec);
        out.push_back(s);
    }
    return out;
}

// Moves a J2000.0 position along its proper motion (mas/yr) by `years`, on the sphere.
void propagate(double raDeg, double decDeg, double pmRA, double pmDec, double years, double& ra, double& dec) {
    const double a = raDeg * kRad, d = decDeg * kRad;
    const Vec p = unit(raDeg, decDeg);
    const Vec east{-std::sin(a), std::cos(a), 0};
    const Vec north{-std::sin(d) * std::cos(a), -std::sin(d) * std::sin(a), std::cos(d)};
    const double k = years / 3600000.0 * kRad;  // mas to radians
    const Vec q{p.x + k * (pmRA * east.x + pmDec * north.x), p.y + k * (pmRA * east.y + pmDec * north.y),
                p.z + k * (pmRA * east.z + pmDec * north.z)};
    const double n = std::sqrt(dot(q, q));
    ra = std::atan2(q.y, q.x);
    if (ra < 0) ra += 2 * kPi;
    dec = std::asin(q.z / n);
}

// ASCII form of a text: accents dropped, other characters outside ASCII refused.
std::string ascii(const QString& s) {
    std::string out;
    for (QChar c : s.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        if (c.unicode() == 0x2009) c = ' ';
        if (c.unicode() > 127) die("no ASCII form for " + s);
        out += static_cast<char>(c.unicode());
    }
    return out;
}

const QMap<QString, QString>& greekNames() {
    static const QMap<QString, QString> names = {
        {"α", "Alpha"}, {"β", "Beta"},    {"γ", "Gamma"},   {"δ", "Delta"}, {"ε", "Epsilon"}, {"ζ", "Zeta"},
        {"η", "Eta"},   {"θ", "Theta"},   {"ι", "Iota"},    {"κ", "Kappa"}, {"λ", "Lambda"},  {"μ", "Mu"},
        {"ν", "Nu"},    {"ξ", "Xi"},      {"ο", "Omicron"}, {"π", "Pi"},    {"ρ", "Rho"},     {"σ", "Sigma"},
        {"τ", "Tau"},   {"υ", "Upsilon"}, {"φ", "Phi"},     {"χ", "Chi"},   {"ψ", "Psi"},     {"ω", "Omega"}};
    return names;
}

// Bayer letter as text: a Greek letter spelt out ("Kappa1"), a Latin letter as it is.
QString bayerText(const QString& bayer) {
    const QString first = bayer.left(1);
    if (greekNames().contains(first)) return greekNames()[first] + bayer.mid(1);
    return bayer;
}

// The text catalogue's 7-character designation ("alp CMa", "bet2Cyg", "51  And",
// "c  1Cen") as text ("Alpha CMa", "Beta2 Cyg", "51 And", "c1 Cen"); empty when
// there is none or it is one of the odd entries that begin with a period.
QString genitiveText(const QString& g) {
    static const QMap<QString, QString> greek = {
        {"alp", "Alpha"},  {"bet", "Beta"}, {"gam", "Gamma"}, {"del", "Delta"}, {"eps", "Epsilon"},
        {"zet", "Zeta"},   {"eta", "Eta"},  {"the", "Theta"}, {"iot", "Iota"},  {"kap", "Kappa"},
        {"lam", "Lambda"}, {"mu", "Mu"},    {"nu", "Nu"},     {"xi", "Xi"},     {"omi", "Omicron"},
        {"pi", "Pi"},      {"rho", "Rho"},  {"sig", "Sigma"}, {"tau", "Tau"},   {"ups", "Upsilon"},
        {"phi", "Phi"},    {"chi", "Chi"},  {"psi", "Psi"},   {"ome", "Omega"}};
    if (g.size() != 7 || g.trimmed().isEmpty() || g.startsWith('.')) return {};
    QString letter = g.left(3).trimmed();
    const QString component = g.mid(3, 1).trimmed();
    const QString constellation = g.mid(4, 3);
    if (letter.isEmpty()) return {};
    letter = greek.value(letter, letter);
    return letter + component + ' ' + constellation;
}

int classIndex(QChar letter) {
    const char* p = std::strchr(kClassLetters, letter.toLatin1());
    return letter.isNull() || !p || !*p ? -1 : static_cast<int>(p - kClassLetters);
}

// Intrinsic B-V of a class row for a star of absolute magnitude `absMag`:
// interpolated in absolute magnitude between the dwarf, giant and supergiant
// rows, so that a bright giant (II) falls between giants and supergiants.
// kGiant (no distance) takes the giant row.
double locusColour(const ClassLocus& c, double absMag) {
    if (std::isnan(absMag)) return c.bvIII;
    if (absMag >= c.magV) return c.bvV;
    if (absMag >= c.magIII) return c.bvV + (c.bvIII - c.bvV) * (c.magV - absMag) / (c.magV - c.magIII);
    if (absMag > c.magI) return c.bvIII + (c.bvI - c.bvIII) * (c.magIII - absMag) / (c.magIII - c.magI);
    return c.bvI;
}

// Position of a class on a scale of ten subclasses a letter: O5 5, B0 10, K3 53.
int position(const char* spectral) { return classIndex(QChar(spectral[0])) * 10 + (spectral[1] - '0'); }

// Intrinsic B-V of a class position, interpolated between the rows; positions
// outside the rows take the first or last row's colour.
double classColour(int p, double absMag) {
    const auto& t = kLoci;
    for (std::size_t i = 0; i + 1 < std::size(t); ++i) {
        const int a = position(t[i].spectral), b = position(t[i + 1].spectral);
        if (p <= a) return locusColour(t[i], absMag);
        if (p < b)
            return locusColour(t[i], absMag) +
                   (locusColour(t[i + 1], absMag) - locusColour(t[i], absMag)) * (p - a) / double(b - a);
    }
    return locusColour(std::end(t)[-1], absMag);
}

// The spectral class a B-V implies ("K3") for a star of absolute magnitude
// `absMag`, by kLoci: between two rows the subclass is interpolated; colours
// bluer than the first row give O5, redder than the last M5.
QString colourClass(double bv, double absMag) {
    const auto& t = kLoci;
    int p = position(t[0].spectral);
    if (bv >= locusColour(std::end(t)[-1], absMag)) p = position(std::end(t)[-1].spectral);
    for (std::size_t i = 0; i + 1 < std::size(t); ++i) {
        const double a = locusColour(t[i], absMag), b = locusColour(t[i + 1], absMag);
        if (bv >= a && bv < b) {
            p = static_cast<int>(
                std::lround(position(t[i].spectral) +
                            (position(t[i + 1].spectral) - position(t[i].spectral)) * (bv - a) / (b - a)));
            break;
        }
    }
    return QString(QChar(kClassLetters[p / 10])) + QChar('0' + p % 10);
}

// Whether a measured B-V fits a class. The class's reddest colour is that of
// its coolest subclass, as luminous as the star can be (absolute magnitude
// from the parallax, made brighter by the dust), reddened by as much as the
// distance allows, plus kRedTolerance; its bluest that of its hottest
// subclass at the star's absolute magnitude, minus kBlueTolerance. Without a
// parallax the reddest colour is a supergiant's, the bluest a dwarf's. Classes
// without a colour row (carbon, S, Wolf-Rayet) fit any colour.
bool colourFits(const QString& spectral, double bv, double lightYears, double absMag) {
    const int given = spectral.isEmpty() ? -1 : classIndex(spectral[0]);
    if (given < 0) return true;
    const double reddening = lightYears > 0
                                 ? std::min(kMaxReddening, kReddeningPerKpc * lightYears / kLightYearsPerParsec / 1000)
                                 : kMaxReddening;
    const bool digit = spectral.size() > 1 && spectral[1].isDigit();  // "Am", "K:" stand for the whole letter
    const int hottest = given * 10 + (digit ? spectral[1].digitValue() : 0),
              coolest = digit ? hottest : given * 10 + 9;
    const bool known = !std::isnan(absMag);
    const double reddest =
        classColour(coolest, known ? absMag - kExtinctionPerReddening * reddening : kSupergiant) + reddening;
    const double bluest = classColour(hottest, known ? absMag : kDwarf);
    return bv <= reddest + kRedTolerance && bv >= bluest - kBlueTolerance;
}

// The class to store for a star without a usable MK type: the text
// catalogue's, unless its B-V does not fit it. Composite entries (a hot
// companion's class with a red giant's colour) and misprints then take the
// class the colour implies at the star's luminosity (a giant's without a
// parallax); O and B stars behind dust and red variables keep theirs.
QString checkedClass(const QString& source, double bv, double lightYears, double absMag) {
    return colourFits(source, bv, lightYears, absMag) ? source : colourClass(bv, absMag);
}

// The class of an MK type: letter and subclass digit of its first star when
// that star has a luminosity class (I to V): "G9II:+B8p:Si:" gives G9,
// "K5+III" K5, "O9.7Ib" O9, "M1-M2Ia-Iab" M1. Empty for a type without a
// luminosity class ("A0", an HD class), a peculiar or uncertain one ("Am",
// "A(3)V", "kA2hA5mA7V") and classes without a colour row (C, S, DA, WC).
// A '+' before anything but a luminosity class begins a companion's type.
QString mkClass(const QString& type) {
    if (type.size() < 3 || classIndex(type[0]) < 0 || !type[1].isDigit()) return {};
    qsizetype end = type.size();
    for (qsizetype i = 2; i + 1 < type.size(); ++i)
        if (type[i] == '+' && type[i + 1] != 'I' && type[i + 1] != 'V') {
            end = i;
            break;
        }
    const QString first = type.mid(2, end - 2);
    if (!first.contains('I') && !first.contains('V')) return {};
    return type.left(2);
}

// Names compared without case, blanks, hyphens and apostrophes ("Zuben El Genubi" is "Zubenelgenubi").
QString nameKey(const QString& s) {
    QString k;
    for (QChar c : s.toCaseFolded())
        if (c.isLetterOrNumber()) k += c;
    return k;
}

struct Star {
    const D3Star* d3;
    const TextStar* text;
    QString abbr;
    QStringList designations;  // in order of preference
    int designation;           // the one taken
    QString name;              // of the name source
    QString common;            // of the text catalogue
};

// Gives each key (a name, a designation) to one star: the one of highest
// claim, among equal claims the brightest (`stars` runs from the brightest).
// The others are handed to `next`, until no key repeats.
template <typename Key, typename Claim, typename Next>
int keepOnce(std::vector<Star>& stars, Key key, Claim claim, Next next) {
    int changed = 0;
    for (bool again = true; again;) {
        again = false;
        QHash<QString, Star*> holder;
        for (Star& s : stars) {
            const QString k = key(s);
            if (k.isEmpty()) continue;
            Star*& h = holder[k];
            if (!h) {
                h = &s;
                continue;
            }
            Star* loser = claim(s) > claim(*h) ? std::exchange(h, &s) : &s;
            next(*loser);
            ++changed;
            again = true;
        }
    }
    return changed;
}

// A proper name stays with one star, the one the text catalogue names so;
// a text catalogue name is used only where no name of the name source has it.
int uniqueNames(std::vector<Star>& stars) {
    int dropped = keepOnce(
        stars, [](const Star& s) { return nameKey(s.name); },
        [](const Star& s) { return !s.common.isEmpty() && nameKey(s.common) == nameKey(s.name) ? 1 : 0; },
        [](Star& s) { s.name.clear(); });
    QSet<QString> taken;
    for (const Star& s : stars)
        if (!s.name.isEmpty()) taken.insert(nameKey(s.name));
    for (Star& s : stars)
        if (!s.common.isEmpty() && taken.contains(nameKey(s.common)) && nameKey(s.common) != nameKey(s.name))
            s.common.clear(), ++dropped;
    dropped += keepOnce(
        stars, [](const Star& s) { return s.name.isEmpty() ? nameKey(s.common) : QString(); },
        [](const Star&) { return 0; }, [](Star& s) { s.common.clear(); });
    return dropped;
}

// A designation stays with one star: the one the text catalogue designates
// so, else one that has no other Bayer, Flamsteed or variable-star
// designation to move to. The others take their next one.
int uniqueDesignations(std::vector<Star>& stars) {
    auto catalogueNames = [](const Star& s) {  // designations before the HD and HIP numbers
        int n = 0;
        for (const QString& d : s.designations) n += !d.startsWith("HD") && !d.startsWith("HIP ");
        return n;
    };
    return keepOnce(
        stars, [](const Star& s) { return s.designations[s.designation]; },
        [&](const Star& s) {
            if (s.designations[s.designation] == genitiveText(s.text->genitive)) return 2;
            return s.designation + 1 >= catalogueNames(s) ? 1 : 0;
        },
        [](Star& s) {
            if (s.designation + 1 >= s.designations.size()) die("no designation left for a star");
            ++s.designation;
        });
}

struct Boundary {
    QString abbr;
    std::vector<std::pair<double, double>> poly;  // RA, Dec degrees
};

// Constellation by position (J2000): the boundary polygon that contains the
// point, tested in the RA/Dec plane with RA unwrapped around the polygon.
QString constellationAt(const std::vector<Boundary>& bounds, double ra, double dec) {
    for (const Boundary& b : bounds) {
        const double ref = b.poly.front().first;
        auto near = [ref](double x) {
            while (x - ref > 180) x -= 360;
            while (x - ref < -180) x += 360;
            return x;
        };
        bool inside = false;
        double px = near(ra);
        std::vector<double> xs;
        for (const auto& p : b.poly)
            xs.push_back(xs.empty() ? near(p.first) : xs.back() + std::remainder(p.first - xs.back(), 360.0));
        const double span = std::abs(xs.back() + std::remainder(xs.front() - xs.back(), 360.0) - xs.front());
        if (span > 180) continue;  // a polygon around a pole
        for (std::size_t i = 0, j = xs.size() - 1; i < xs.size(); j = i++) {
            const double yi = b.poly[i].second, yj = b.poly[j].second;
            if ((yi > dec) != (yj > dec) && px < (xs[j] - xs[i]) * (dec - yi) / (yj - yi) + xs[i]) inside = !inside;
        }
        if (inside) return b.abbr;
    }
    return dec > 0 ? "UMi" : "Oct";  // the polar caps
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: stargen SOURCE_DIR noxdata.dat\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]) + "/catalogues/";

    std::vector<D3Star> d3;
    for (const QJsonValue& f : readJson(dir + "d3-celestial/stars.6.json")["features"].toArray()) {
        const QJsonArray c = f["geometry"]["coordinates"].toArray();
        double ra = c[0].toDouble();
        if (ra < 0) ra += 360;
        d3.push_back({f["id"].toInt(), f["properties"]["mag"].toDouble(), f["properties"]["bv"].toString(), ra,
                      c[1].toDouble()});
    }
    std::sort(d3.begin(), d3.end(),
              [](const D3Star& a, const D3Star& b) { return a.mag != b.mag ? a.mag < b.mag : a.hip < b.hip; });
    if (d3.size() < astro::kCatalogueStars) die("fewer stars than the catalogue needs");
    d3.resize(astro::kCatalogueStars);

    const QJsonObject names = readJson(dir + "d3-celestial/starnames.json").object();
    QMap<QString, QString> constellationName;
    for (const QJsonValue& f : readJson(dir + "d3-celestial/constellations.json")["features"].toArray())
        constellationName[f["id"].toString()] = f["properties"]["name"].toString();
    std::vector<Boundary> bounds;
    for (const QJsonValue& f : readJson(dir + "d3-celestial/constellations.bounds.json")["features"].toArray()) {
        Boundary b{f["id"].toString(), {}};
        for (const QJsonValue& p : f["geometry"]["coordinates"].toArray()[0].toArray()) {
            double ra = p[0].toDouble();
            if (ra < 0) ra += 360;
            b.poly.emplace_back(ra, p[1].toDouble());
        }
        bounds.push_back(b);
    }
    std::vector<TextStar> text = readTextCatalogue(dir + "hipparcos-bright-stars.txt");
    QHash<int, QString> mkType;  // HIP number -> spectral type
    for (const QByteArray& line : readFile(dir + "hipparcos-spectral-types.tsv").split('\n')) {
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QList<QByteArray> f = line.split('\t');
        bool ok = false;
        const int hip = f[0].toInt(&ok);
        if (f.size() != 2 || !ok || f[1].isEmpty()) die("spectral-type list: bad line " + QString::fromLatin1(line));
        mkType[hip] = QString::fromLatin1(f[1]);
    }

    const double cosRadius = std::cos(kMatchRadius * kRad);
    int byBounds = 0, boundsDisagree = 0;
    std::vector<Star> stars;
    for (const D3Star& s : d3) {
        const Vec v = unit(s.ra, s.dec);
        TextStar* best = nullptr;
        for (TextStar& t : text) {
            if (dot(v, t.v) < cosRadius || std::abs(t.mag - s.mag) > kMatchMag) continue;
            if (!best || std::abs(t.mag - s.mag) < std::abs(best->mag - s.mag)) best = &t;
        }
        if (!best) die(QString("HIP %1 has no line in the text catalogue").arg(s.hip));
        if (best->used) die(QString("HIP %1: its text catalogue line is taken twice").arg(s.hip));
        best->used = true;

        const QJsonObject n = names[QString::number(s.hip)].toObject();
        QString abbr = n["c"].toString();
        const QString found = constellationAt(bounds, best->ra, best->dec);
        if (abbr.isEmpty()) {
            abbr = found;
            ++byBounds;
        } else if (abbr != found) {
            ++boundsDisagree;
        }
        if (!constellationName.contains(abbr)) die(QString("HIP %1: unknown constellation %2").arg(s.hip).arg(abbr));

        Star star{&s, best, abbr, {}, 0, n["name"].toString(), best->common};
        auto add = [&star](const QString& d) {
            if (!d.isEmpty() && !star.designations.contains(d)) star.designations << d;
        };
        // The name source writes "undefined3" for one Greek letter it lost.
        const QString bayer = n["bayer"].toString();
        if (!bayer.isEmpty() && !bayer.startsWith("undefined")) add(bayerText(bayer) + ' ' + abbr);
        if (!n["flam"].toString().isEmpty()) add(n["flam"].toString() + ' ' + abbr);
        if (!n["var"].toString().isEmpty()) add(n["var"].toString() + ' ' + abbr);
        add(genitiveText(best->genitive));
        add(n["hd"].toString());
        add(QString("HIP %1").arg(s.hip));
        for (const char* bad : kNotStarNames) {
            if (star.name == bad) star.name.clear();
            if (star.common == bad) star.common.clear();
        }
        stars.push_back(star);
    }
    const int namesDropped = uniqueNames(stars);
    const int designationsMoved = uniqueDesignations(stars);

    std::vector<astro::StarRecordBytes> records;
    QStringList reclassed;
    int fromMk = 0;
    QStringList mkRefused;
    QSet<QString> titles;
    for (const Star& star : stars) {
        const D3Star& s = *star.d3;
        const TextStar* best = star.text;
        const QString desig = star.designations[star.designation];
        QString name = star.name.isEmpty() ? star.common : star.name;
        if (name.isEmpty()) name = desig;
        if (titles.contains(name)) die("two stars named " + name);
        titles.insert(name);

        astro::StarRecord rec;
        auto number = [](double x) { return astro::StarValue{astro::StarValue::Double, x, {}}; };
        auto textValue = [](const QString& t) { return astro::StarValue{astro::StarValue::Text, 0, ascii(t)}; };
        double ra = 0, dec = 0;
        propagate(best->ra, best->dec, best->pmRA, best->pmDec, kYearsBack, ra, dec);
        rec[0] = number(ra);
        rec[1] = number(dec);
        double ly = 0;
        if (best->plx >= kMinParallax) {
            ly = kLightYearsPerParsec * 1000 / best->plx;
            ly = ly < 100 ? std::round(ly * 10) / 10 : std::round(ly);
            rec[2] = number(ly);
        }
        const double bv = s.bv.isEmpty() ? best->bv : s.bv.toDouble();
        const double absMag = best->plx >= kMinParallax ? s.mag + 5 * std::log10(best->plx) - 10 : kGiant;
        const QString mk = mkClass(mkType.value(s.hip));
        const bool mkFits = !mk.isEmpty() && colourFits(mk, bv, ly, absMag);
        if (mkFits) ++fromMk;
        if (!mk.isEmpty() && !mkFits)
            mkRefused << QString("%1 (%2, HIP %3): %4, B-V %5").arg(name, desig).arg(s.hip).arg(mkType.value(s.hip))
                          .arg(bv, 0, 'f', 3);
        const QString spectral = mkFits ? mk : checkedClass(best->spectral, bv, ly, absMag);
        if (!mkFits && spectral != best->spectral)
            reclassed << QString("%1 (%2, HIP %3): %4 -> %5, B-V %6, M %7")
                             .arg(name, desig)
                             .arg(s.hip)
                             .arg(best->spectral, spectral)
                             .arg(bv, 0, 'f', 3)
                             .arg(std::isnan(absMag) ? QString("unknown") : QString::number(absMag, 'f', 2));
        rec[3] = number(s.mag);
        rec[4] = number(bv);
        rec[5] = textValue(spectral);
        rec[6] = number(best->pmRA / 1000);
        rec[7] = number(best->pmDec / 1000);
        rec[9] = textValue(constellationName[star.abbr]);
        rec[10] = astro::StarValue{astro::StarValue::Int32, static_cast<double>(s.hip), {}};
        rec[11] = textValue(desig);
        rec[12] = textValue(name);
        astro::StarRecordBytes bytes;
        if (!astro::EncodeStarRecord(rec, bytes)) die(QString("HIP %1 does not fit a record").arg(s.hip));
        records.push_back(bytes);
    }
    std::reverse(records.begin(), records.end());  // faintest first, brightest last

    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) die(QString("cannot write ") + argv[2]);
    for (const auto& r : records)
        if (out.write(reinterpret_cast<const char*>(r.data()), r.size()) != static_cast<qint64>(r.size()))
            die(QString("cannot write ") + argv[2]);
    std::fprintf(stderr,
                 "stargen: %zu stars written; %d constellations taken from the boundaries "
                 "(the boundaries disagree with the star names for %d others); %d repeated names dropped, "
                 "%d repeated designations replaced; %d spectral classes taken from MK types; "
                 "of the others, %lld taken from B-V:\n",
                 records.size(), byBounds, boundsDisagree, namesDropped, designationsMoved, fromMk,
                 static_cast<long long>(reclassed.size()));
    for (const QString& r : reclassed) std::fprintf(stderr, "  %s\n", qPrintable(r));
    std::fprintf(stderr, "stargen: %lld MK types do not fit the colour:\n", static_cast<long long>(mkRefused.size()));
    for (const QString& r : mkRefused) std::fprintf(stderr, "  %s\n", qPrintable(r));
    return 0;
}
