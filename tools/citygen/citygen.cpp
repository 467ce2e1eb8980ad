// citygen: derives the program's city database citylist.txt from cities.csv.
//
//   citygen cities.csv citylist.txt
//
// Output: the count N, then one record per line: "City","Country",longitude
// (east positive), latitude, standard zone in hours; sorted by the list entry
// "City, Country", compared without case and accents. The source's known
// errors are mended here (see kMends); a row that repeats an earlier one
// (same name, province and country) is dropped, as are the rows of kDrops.
#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

struct Row {
    QString name, province, country;
    double lat = 0, lon = 0, zone = 0;
    int line = 0;
};

enum class Field { Zone, Longitude };

// A correction of one source row; the old value must match, so that a changed
// source is noticed instead of silently "corrected".
struct Mend {
    const char* name;
    const char* province;
    const char* country;
    Field field;
    double from, to;
    const char* why;
};

const Mend kMends[] = {
    {"La Habana", "", "Cuba", Field::Zone, 5, -5, "Cuba is UTC-5"},
    {"Miquelon Island", "St-Pierre and Miquelon", "France", Field::Zone, 1, -3, "St Pierre and Miquelon is UTC-3"},
    {"Quezon", "", "Philippines", Field::Zone, 1, 8, "the Philippines are UTC+8"},
    {"Arches National Park (IDS)", "Utah", "USA", Field::Zone, -6, -7, "Utah is UTC-7"},
    {"Bryce Canyon National Park (Tropic) IDS", "Utah", "USA", Field::Zone, -6, -7, "Utah is UTC-7"},
    {"Lost Maples State Natural Area (Vanderpool)", "Texas", "USA", Field::Zone, -5, -6, "Texas is UTC-6"},
    // -85.77 lies in Alabama; -95.77 puts Slocum beside its neighbours Elkhart and Neches.
    {"Slocum", "Texas", "USA", Field::Longitude, -85.772778, -95.772778, "digit error, Slocum lies in Anderson County"},
};

// Rows dropped although their name differs from the row they repeat.
struct Drop {
    const char* name;
    const char* province;
    const char* country;
    const char* why;
};

const Drop kDrops[] = {
    {"Windhoek", "", "Namibia", "repeats Windhoek (Khomas Hochland) with a position 12 degrees too far east"},
};

[[noreturn]] void die(const QString& what) {
    std::fprintf(stderr, "citygen: %s\n", qPrintable(what));
    std::exit(1);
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

double number(const QString& text, int line, const char* what) {
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok) die(QString("line %1: %2 \"%3\" is not a number").arg(line).arg(what, text));
    return v;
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
    if (text.contains('"')) die("a name holds a double quote, which the file cannot carry: " + text);
    return '"' + text.toUtf8() + '"';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: citygen cities.csv citylist.txt\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) die(QString("cannot open ") + argv[1]);
    const QStringList lines = QString::fromUtf8(in.readAll()).split('\n');
    if (lines.isEmpty() ||
        lines[0] != "name,province,country,latitude_deg,longitude_deg,tz_hours,tz_rule,elevation_m")
        die("unexpected header line");

    QList<Row> rows;
    QHash<QString, int> seen;  // name|province|country -> first line
    int dropped = 0;
    for (int i = 1; i < lines.size(); ++i) {
        if (lines[i].isEmpty()) continue;
        const QStringList f = splitCsv(lines[i]);
        if (f.size() != 8) die(QString("line %1: %2 columns, expected 8").arg(i + 1).arg(f.size()));
        Row r;
        r.line = i + 1;
        r.name = f[0].simplified();
        r.province = f[1].simplified();
        r.country = f[2].simplified();
        r.lat = number(f[3], r.line, "latitude");
        r.lon = number(f[4], r.line, "longitude");
        r.zone = number(f[5], r.line, "zone");
        // Elevation (f[7], partly in feet in the source) is not part of the city database.
        const QString id = r.name + '|' + r.province + '|' + r.country;
        const bool listed = std::any_of(std::begin(kDrops), std::end(kDrops), [&](const Drop& d) {
            return r.name == d.name && r.province == d.province && r.country == d.country;
        });
        if (listed) {
            ++dropped;
            continue;
        }
        if (seen.contains(id)) {
            std::fprintf(stderr, "citygen: line %d repeats %s of line %d; dropped\n", r.line, qPrintable(r.name),
                         seen[id]);
            ++dropped;
            continue;
        }
        seen.insert(id, r.line);
        rows << r;
    }

    for (const Mend& m : kMends) {
        auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) {
            return r.name == m.name && r.province == m.province && r.country == m.country;
        });
        if (it == rows.end()) die(QString("no row for the correction of ") + m.name);
        double& v = m.field == Field::Zone ? it->zone : it->lon;
        if (v != m.from) die(QString("%1: expected %2, found %3").arg(m.name).arg(m.from).arg(v));
        v = m.to;
    }

    // "City, Country" must name one place: where it would not, the province is added.
    QHash<QString, int> uses;
    for (const Row& r : rows) ++uses[r.name + '|' + r.country];
    struct Out {
        QString name, country, key;
        const Row* row;
    };
    QList<Out> out;
    for (const Row& r : rows) {
        QString name = r.name;
        if (uses[r.name + '|' + r.country] > 1) {
            if (r.province.isEmpty()) die("line " + QString::number(r.line) + ": ambiguous city without province");
            name += " (" + r.province + ")";
        }
        out << Out{name, r.country, {}, &r};
    }
    QHash<QString, int> entries;
    for (Out& o : out) {
        const QString entry = o.name + ", " + o.country;
        if (entries.contains(entry)) die("two cities with the list entry " + entry);
        entries.insert(entry, 1);
        o.key = sortKey(entry);
    }
    std::sort(out.begin(), out.end(), [](const Out& a, const Out& b) {
        if (a.key != b.key) return a.key < b.key;
        return (a.name + ", " + a.country) < (b.name + ", " + b.country);
    });

    QByteArray text = QByteArray::number(out.size()) + '\n';
    for (const Out& o : out) {
        const Row& r = *o.row;
        if (std::abs(r.lon) > 180 || std::abs(r.lat) > 90 || std::abs(r.zone) > 14)
            die("line " + QString::number(r.line) + ": a value is out of range");
        text += quotedItem(o.name) + ',' + quotedItem(o.country) + ',' + QByteArray::number(r.lon, 'f', 6) + ',' +
                QByteArray::number(r.lat, 'f', 6) + ',' + QByteArray::number(r.zone) + '\n';
    }
    QFile outFile(QString::fromLocal8Bit(argv[2]));
    if (!outFile.open(QIODevice::WriteOnly | QIODevice::Truncate) || outFile.write(text) != text.size())
        die(QString("cannot write ") + argv[2]);
    std::fprintf(stderr, "citygen: %lld cities written, %d repeated rows dropped, %zu values corrected\n",
                 static_cast<long long>(out.size()), dropped, std::size(kMends));
    return 0;
}
