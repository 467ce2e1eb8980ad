// citygen: derives the program's city database citylist.txt, its side file
// cityzones.txt and the table of the largest place of each time zone
// zonecities.txt, from GeoNames.
//
//   citygen SOURCE_DIR citylist.txt zonecities.txt cityzones.txt
//
// SOURCE_DIR holds cities-geonames/geonames-cities.tsv (GeoNames places with
// the IANA zone at each point and its standard offset),
// cities-geonames/geonames-names.tsv (their names in other languages),
// cities-geonames/iso_3166-1.json (English country names) and the older
// cities/cities.csv, from which only the observatory and dark-sky sites are
// taken.
//
// Kept: every place of population >= 15,000, every capital (PPLC) and every
// first-level seat (PPLA); a city section (PPLX) only where no other place of
// its country carries its name. Each sits in its IANA zone's standard offset.
//
// citylist.txt: the count N, then one record per line: "City","Country",
// longitude (east positive), latitude, standard zone in hours; sorted by the
// list entry "City, Country", compared without case and accents. Where two
// places of a country share a name, the region is added ("Springfield
// (Illinois)"); where that is still not enough, the smaller places get a
// number in population order ("Name (Region, 2)").
//
// zonecities.txt: one line per IANA zone, sorted by zone: the zone, a tab and
// the list entry of the zone's most populous place.
//
// cityzones.txt: one line per record of citylist.txt, in the same order: the
// place's IANA zone, a tab and its population (0 for the sites), then a tab
// before each of the place's other names (English, German, French, Spanish
// and its country's languages, in that file's order) that reads differently
// from its own name and from the names before it, case and accents ignored.
#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr qint64 kMinPopulation = 15000;

struct Place {
    qint64 id = 0;
    QString name, country, code, feature, region, zoneId;
    qint64 population = 0;
    double lat = 0, lon = 0, zone = 0;
    bool site = false;  // an observatory or dark-sky site of the older list
    QString text;       // city name as listed
    QStringList names;  // other names, as cityzones.txt gives them
};

// Populations the source gives wrongly, by GeoNames id.
struct PopulationFix {
    qint64 id;
    qint64 population;
};
const PopulationFix kPopulationFixes[] = {
    {1736376, 314964},  // Kota Bharu: the source carries the whole state of Kelantan (census 2010); the town's figure
};

// Country names that read badly after "City, " because ISO puts a comma in them.
struct CountryName {
    const char* code;
    const char* name;
};
const CountryName kCountryNames[] = {
    {"CD", "Democratic Republic of the Congo"}, {"FM", "Micronesia"},          {"PS", "Palestine"},
    {"VG", "British Virgin Islands"},           {"VI", "U.S. Virgin Islands"}, {"XK", "Kosovo"},  // not in ISO 3166-1
};

// Where the older list's country names differ from the ISO ones, and the
// territories whose places count as that country's for the sites' zones.
struct OldCountry {
    const char* name;
    QStringList codes;
};
const OldCountry kOldCountries[] = {
    {"USA", {"US", "PR", "VI", "GU", "AS", "MP"}},
};

[[noreturn]] void die(const QString& what) {
    std::fprintf(stderr, "citygen: %s\n", qPrintable(what));
    std::exit(1);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) die("cannot open " + path);
    return f.readAll();
}

double number(const QString& text, const QString& where, const char* what) {
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v)) die(QString("%1: %2 \"%3\" is not a number").arg(where, what, text));
    return v;
}

// Splits one CSV line; quotes protect commas, a doubled quote is a quote.
QStringList splitCsv(const QString& line) {
    QStringList out;
    QString cur;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cur += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cur += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

// Sort key: accents removed, case folded.
QString sortKey(const QString& s) {
    const QString d = s.normalized(QString::NormalizationForm_D);
    QString key;
    for (QChar c : d)
        if (c.category() != QChar::Mark_NonSpacing) key += c.toCaseFolded();
    return key;
}

QByteArray quotedItem(const QString& text) {
    if (text.contains('"') || text.contains('\n')) die("a name holds a quote or line break: " + text);
    return '"' + text.toUtf8() + '"';
}

double distanceKm(double lat1, double lon1, double lat2, double lon2) {
    constexpr double r = 3.14159265358979 / 180;
    const double x = std::sin((lat2 - lat1) * r / 2), y = std::sin((lon2 - lon1) * r / 2);
    return 2 * 6371 * std::asin(std::sqrt(x * x + std::cos(lat1 * r) * std::cos(lat2 * r) * y * y));
}

QHash<QString, QString> countryNames(const QString& path) {
    const QJsonDocument doc = QJsonDocument::fromJson(readFile(path));
    const QJsonArray list = doc.object().value("3166-1").toArray();
    if (list.isEmpty()) die(path + ": no countries");
    QHash<QString, QString> names;
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        const QString common = o.value("common_name").toString();
        names.insert(o.value("alpha_2").toString(), common.isEmpty() ? o.value("name").toString() : common);
    }
    for (const CountryName& c : kCountryNames) names.insert(c.code, c.name);
    return names;
}

QList<Place> readGeoNames(const QString& path, const QHash<QString, QString>& countries) {
    const QStringList lines = QString::fromUtf8(readFile(path)).split('\n');
    const QString header =
        "geonameid\tname\tcountry\tfeature_code\tadmin_code\tpopulation\tlatitude\tlongitude\ttimezone\tregion\t"
        "std_offset_hours\tobserves_dst";
    if (lines.isEmpty() || lines[0] != header) die(path + ": unexpected header line");
    QList<Place> all;
    for (int i = 1; i < lines.size(); ++i) {
        if (lines[i].isEmpty()) continue;
        const QStringList f = lines[i].split('\t');
        const QString where = QString("%1 line %2").arg(path).arg(i + 1);
        if (f.size() != 12) die(where + QString(": %1 columns, expected 12").arg(f.size()));
        Place p;
        p.id = static_cast<qint64>(number(f[0], where, "geonameid"));
        p.name = f[1].simplified();
        p.code = f[2];
        p.feature = f[3];
        p.population = static_cast<qint64>(number(f[5], where, "population"));
        p.lat = number(f[6], where, "latitude");
        p.lon = number(f[7], where, "longitude");
        p.zoneId = f[8];
        p.region = f[9].simplified();
        p.zone = number(f[10], where, "standard offset");
        for (const PopulationFix& fix : kPopulationFixes)
            if (fix.id == p.id) p.population = fix.population;
        if (!countries.contains(p.code)) die(where + ": unknown country code " + p.code);
        p.country = countries[p.code];
        if (p.name.isEmpty() || p.zoneId.isEmpty()) die(where + ": no name or no zone");
        all << p;
    }
    return all;
}

// The other names of each place by GeoNames id: "geonameid<TAB>language<TAB>name"
// after comment lines; those that read as the place's own name or as an
// earlier one are left out.
void readNames(const QString& path, QList<Place>& places) {
    QHash<qint64, Place*> byId;
    for (Place& p : places)
        if (!p.site) byId.insert(p.id, &p);
    const QStringList lines = QString::fromUtf8(readFile(path)).split('\n');
    int read = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty() || lines[i].startsWith('#')) continue;
        const QStringList f = lines[i].split('\t');
        const QString where = QString("%1 line %2").arg(path).arg(i + 1);
        if (f.size() != 3 || f[2].simplified().isEmpty()) die(where + ": expected id, language and name");
        ++read;
        Place* p = byId.value(static_cast<qint64>(number(f[0], where, "geonameid")));
        if (!p) continue;
        const QString name = f[2].simplified();
        const QString key = sortKey(name);
        if (key == sortKey(p->name) ||
            std::any_of(p->names.begin(), p->names.end(), [&key](const QString& n) { return sortKey(n) == key; }))
            continue;
        p->names << name;
    }
    if (read == 0) die(path + ": no names");
}

// The places the list keeps, in the source's order.
QList<Place> selectPlaces(const QList<Place>& all) {
    QSet<QString> named;  // country|name of every place that is not a city section
    for (const Place& p : all)
        if (p.feature != "PPLX") named.insert(p.code + '|' + p.name);
    QList<Place> kept;
    for (const Place& p : all) {
        const bool wanted = p.population >= kMinPopulation || p.feature == "PPLC" || p.feature == "PPLA";
        if (!wanted) continue;
        if (p.feature == "PPLX" && named.contains(p.code + '|' + p.name)) continue;
        kept << p;
    }
    return kept;
}

// The observatory and dark-sky sites of the older list, with its coordinates
// and the zone of the nearest GeoNames place of the same country.
QList<Place> readSites(const QString& path, const QList<Place>& all, const QHash<QString, QString>& countries) {
    static const QRegularExpression kSite(R"(Obs\.|[Oo]bservatory|National Park|National Preserve|\bIDS\b)");
    QHash<QString, QStringList> codesOf;  // older country name -> ISO codes
    for (auto it = countries.begin(); it != countries.end(); ++it) codesOf[it.value()] << it.key();
    for (const OldCountry& c : kOldCountries) codesOf[c.name] = c.codes;

    const QStringList lines = QString::fromUtf8(readFile(path)).split('\n');
    if (lines.isEmpty() || !lines[0].startsWith("name,province,country,latitude_deg,longitude_deg,"))
        die(path + ": unexpected header line");
    QList<Place> sites;
    QSet<QString> seen;
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList f = splitCsv(lines[i]);
        if (f.size() < 5 || !kSite.match(f[0]).hasMatch()) continue;
        const QString where = QString("%1 line %2").arg(path).arg(i + 1);
        Place s;
        s.site = true;
        s.name = f[0].simplified();
        s.lat = number(f[3], where, "latitude");
        s.lon = number(f[4], where, "longitude");
        if (seen.contains(s.name)) continue;
        seen.insert(s.name);
        const QStringList codes = codesOf.value(f[2].simplified());
        if (codes.isEmpty()) die(where + ": unknown country " + f[2]);
        const Place* nearest = nullptr;
        double best = std::numeric_limits<double>::max();
        for (const Place& p : all) {
            if (!codes.contains(p.code)) continue;
            const double d = distanceKm(s.lat, s.lon, p.lat, p.lon);
            if (d < best) best = d, nearest = &p;
        }
        if (!nearest || best > 200) die(where + ": no place of the same country within 200 km of " + s.name);
        s.code = nearest->code;
        s.country = nearest->country;
        s.zoneId = nearest->zoneId;
        s.zone = nearest->zone;
        sites << s;
    }
    if (sites.isEmpty()) die(path + ": no observatory sites");
    return sites;
}

// Gives every place its listed name; a name that a country uses more than
// once gets the region, and then a number in population order.
void nameEntries(QList<Place>& places) {
    QHash<QString, QList<Place*>> byName;
    for (Place& p : places) byName[p.code + '|' + p.name] << &p;
    for (auto& group : byName) {
        if (group.size() == 1) {
            group[0]->text = group[0]->name;
            continue;
        }
        QHash<QString, QList<Place*>> byRegion;
        for (Place* p : group) byRegion[p->region] << p;
        for (auto& same : byRegion) {
            std::sort(same.begin(), same.end(), [](const Place* a, const Place* b) {
                return a->population != b->population ? a->population > b->population : a->id < b->id;
            });
            for (int k = 0; k < same.size(); ++k) {
                Place* p = same[k];
                QStringList parts;
                if (!p->region.isEmpty()) parts << p->region;
                if (k > 0) parts << QString::number(k + 1);
                p->text = parts.isEmpty() ? p->name : p->name + " (" + parts.join(", ") + ")";
            }
        }
    }
}

void writeFile(const QString& path, const QByteArray& text) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size())
        die("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: citygen SOURCE_DIR citylist.txt zonecities.txt cityzones.txt\n");
        return 2;
    }
    const QString src = QString::fromLocal8Bit(argv[1]);
    const QHash<QString, QString> countries = countryNames(src + "/cities-geonames/iso_3166-1.json");
    const QList<Place> all = readGeoNames(src + "/cities-geonames/geonames-cities.tsv", countries);
    QList<Place> places = selectPlaces(all);
    const qsizetype cityCount = places.size();
    places << readSites(src + "/cities/cities.csv", all, countries);
    nameEntries(places);
    readNames(src + "/cities-geonames/geonames-names.tsv", places);

    struct Out {
        QString entry, key;
        const Place* place;
    };
    QList<Out> out;
    QSet<QString> entries;
    for (const Place& p : places) {
        const QString entry = p.text + ", " + p.country;
        if (entries.contains(entry)) die("two places with the list entry " + entry);
        entries.insert(entry);
        if (std::abs(p.lon) > 180 || std::abs(p.lat) > 90 || std::abs(p.zone) > 14)
            die("a value of " + entry + " is out of range");
        out << Out{entry, sortKey(entry), &p};
    }
    std::sort(out.begin(), out.end(),
              [](const Out& a, const Out& b) { return a.key != b.key ? a.key < b.key : a.entry < b.entry; });

    QByteArray list = QByteArray::number(out.size()) + '\n';
    QByteArray side;
    for (const Out& o : out) {
        const Place& p = *o.place;
        list += quotedItem(p.text) + ',' + quotedItem(p.country) + ',' + QByteArray::number(p.lon, 'f', 6) + ',' +
                QByteArray::number(p.lat, 'f', 6) + ',' + QByteArray::number(p.zone) + '\n';
        side += p.zoneId.toUtf8() + '\t' + QByteArray::number(p.site ? 0 : p.population);
        for (const QString& name : p.names) side += '\t' + name.toUtf8();
        side += '\n';
    }
    writeFile(QString::fromLocal8Bit(argv[2]), list);
    writeFile(QString::fromLocal8Bit(argv[4]), side);

    QMap<QString, const Out*> largest;  // zone -> its most populous place
    for (const Out& o : out) {
        if (o.place->site) continue;
        const Out*& best = largest[o.place->zoneId];
        if (!best || o.place->population > best->place->population ||
            (o.place->population == best->place->population && o.place->id < best->place->id))
            best = &o;
    }
    QByteArray zones;
    for (auto it = largest.begin(); it != largest.end(); ++it)
        zones += it.key().toUtf8() + '\t' + it.value()->entry.toUtf8() + '\n';
    writeFile(QString::fromLocal8Bit(argv[3]), zones);

    QSet<QString> used;
    for (const Place& p : places) used.insert(p.code);
    std::fprintf(stderr, "citygen: %lld entries (%lld places, %lld sites) in %lld countries, %lld zones\n",
                 static_cast<long long>(out.size()), static_cast<long long>(cityCount),
                 static_cast<long long>(places.size() - cityCount), static_cast<long long>(used.size()),
                 static_cast<long long>(largest.size()));
    return 0;
}
