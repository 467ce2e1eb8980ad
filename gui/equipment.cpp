/*
 * Reads and writes the Equipment section of the settings: counted telescope, eyepiece and barlow
 * entries ("numbers;name", keyed Kind1, Kind2, ...), finder optics, view flags and 1-based
 * choices. ReadEquipment collects entries it cannot use, and WriteEquipment appends them back
 * unchanged after the usable ones. Run items added by AddRunItems live only in the kit in use;
 * UserKit strips them, so SaveUserKit writes just the user's own list over a fresh read of the
 * file. Also parses command-line equipment texts and draws compass arrows.
 */
#include "gui/equipment.h"

#include <QCoreApplication>
#include <algorithm>
#include <QStringList>

#include "gui/drawsurface.h"
#include "gui/settings.h"

namespace gui {

namespace {

const QString kSection = QStringLiteral("Equipment");

// "a;b;name" into two numbers and the name; false when a number is missing.
bool split(const QString& value, int numbers, double* out, QString* name) {
    // At least `numbers` + 1 parts: "80;900;Refractor" with two numbers gives three. The name may
    // be empty or hold further ';', which the join puts back.
    const QStringList parts = value.split(QLatin1Char(';'));
    if (parts.size() < numbers + 1) return false;
    for (int i = 0; i < numbers; ++i) {
        bool ok = false;
        out[i] = parts[i].trimmed().toDouble(&ok);
        if (!ok) return false;
    }
    // A byte-order mark before a name would not survive the name's way to
    // UTF-8 and back: taken off with the blanks.
    QString n = parts.mid(numbers).join(QLatin1Char(';'));
    for (;;) {
        const QString t = n.trimmed();
        if (!t.startsWith(QChar(0xFEFF))) {
            *name = t;
            return true;
        }
        n = t.mid(1);
    }
}

// Twelve significant digits in 'g' form, so 900 is written as "900" and 0.1 reads back as 0.1.
QString number(double v) { return QString::number(v, 'g', 12); }

// Keys are 1-based: index 0 of "Telescope" is "Telescope1".
QString key(const char* kind, int i) { return QLatin1String(kind) + QString::number(i + 1); }

// "A:B" of the command line.
bool pair(const QString& text, double* a, double* b) {
    const QStringList parts = text.split(QLatin1Char(':'));
    // Exactly one colon: "1200:200" gives 1200 and 200, while "1200" or "1:2:3" is refused.
    if (parts.size() != 2) return false;
    bool ok1 = false, ok2 = false;
    *a = parts[0].trimmed().toDouble(&ok1);
    *b = parts[1].trimmed().toDouble(&ok2);
    return ok1 && ok2;
}

// The finder's entries; values out of reason keep the default's.
void readFinder(const Settings& ini, astro::Finder* f) {
    f->redDot = ini.getInt(kSection, QStringLiteral("Finder"), 0) == 1;
    double v[3];
    QString rest;
    // The appended ';' lets a value of three bare numbers pass split. All three values must lie in
    // range, or none replaces the defaults.
    if (split(ini.getString(kSection, QStringLiteral("FinderOptics")) + u';', 3, v, &rest) && v[0] >= 1 &&
        v[0] <= 30 && v[1] >= 5 && v[1] <= 100 && v[2] >= 0.5 && v[2] <= 20) {
        f->magnification = v[0];
        f->apertureMm = v[1];
        f->fieldDeg = v[2];
    }
    const QString rings = ini.getString(kSection, QStringLiteral("FinderRings"));
    if (rings.isEmpty()) return;
    std::vector<double> read;
    for (const QString& part : rings.split(QLatin1Char(';'))) {
        bool ok = false;
        const double d = part.trimmed().toDouble(&ok);
        // Parts that do not parse or fall outside (0, 20] are skipped; at most eight rings are
        // kept, and if none is usable the default rings stay.
        if (ok && d > 0 && d <= 20 && read.size() < 8) read.push_back(d);
    }
    if (!read.empty()) f->ringsDeg = read;
}

}  // namespace

astro::EquipmentKit ReadEquipment(const Settings& ini, UnusableEntries* unusable) {
    astro::EquipmentKit kit;
    UnusableEntries bad;
    const int maxEntries = 100;
    // Each present entry of a kind: its value, and whether it could be used.
    auto entries = [&](const char* count, const char* kind, QStringList& dropped, auto use) {
        // The stored count is capped at 100; a zero or negative count reads nothing.
        const int n = std::min(ini.getInt(kSection, QLatin1String(count), 0), maxEntries);
        for (int i = 0; i < n; ++i) {
            // A missing key is skipped, not counted as unusable; a present value that fails goes
            // to `dropped` so it can be written back as it was.
            if (!ini.contains(kSection, key(kind, i))) continue;
            const QString value = ini.getString(kSection, key(kind, i), {}, 1024);
            if (!use(value)) dropped << value;
        }
    };
    entries("Telescopes", "Telescope", bad.telescopes, [&](const QString& value) {
        double v[2];
        QString name;
        if (!split(value, 2, v, &name)) return false;
        // Stored order is aperture, then focal length, matching how WriteEquipment writes it; a
        // non-empty message from the check rejects the entry.
        astro::Telescope t{name.toStdString(), v[0], v[1]};
        if (!astro::CheckTelescope(t).empty()) return false;
        kit.telescopes.push_back(t);
        return true;
    });
    entries("Eyepieces", "Eyepiece", bad.eyepieces, [&](const QString& value) {
        double v[2];
        QString name;
        if (!split(value, 2, v, &name)) return false;
        astro::Eyepiece e{name.toStdString(), v[0], v[1]};
        if (!astro::CheckEyepiece(e).empty()) return false;
        kit.eyepieces.push_back(e);
        return true;
    });
    entries("Barlows", "Barlow", bad.barlows, [&](const QString& value) {
        double v[1];
        QString name;
        if (!split(value, 1, v, &name)) return false;
        astro::Barlow b{name.toStdString(), v[0]};
        if (!astro::CheckBarlow(b).empty()) return false;
        kit.barlows.push_back(b);
        return true;
    });
    // The unusable lists are handed out before defaults fill in empty kinds, so they hold only the
    // file's own entries.
    if (unusable) *unusable = bad;
    // Telescopes and eyepieces must never be empty, so each empty kind takes the default list;
    // barlows may stay empty.
    if (kit.telescopes.empty() || kit.eyepieces.empty()) {
        const astro::EquipmentKit d = astro::EquipmentKit::Default();
        if (kit.telescopes.empty()) kit.telescopes = d.telescopes;
        if (kit.eyepieces.empty()) kit.eyepieces = d.eyepieces;
    }
    const int path = ini.getInt(kSection, QStringLiteral("Path"), 0);
    // Path values outside 0..2 fall back to Straight.
    kit.path = path >= 0 && path <= 2 ? astro::OpticalPath(path) : astro::OpticalPath::Straight;
    kit.asSeen = ini.getInt(kSection, QStringLiteral("View"), 0) == 1;
    kit.moonMapAsSeen = ini.getInt(kSection, QStringLiteral("MoonMapView"), 0) == 1;
    kit.galileanAsSeen = ini.getInt(kSection, QStringLiteral("GalileanView"), 0) == 1;
    kit.mount = ini.getInt(kSection, QStringLiteral("Mount"), 0) == 1 ? astro::MountFrame::Equatorial
                                                                        : astro::MountFrame::AltAzimuth;
    readFinder(ini, &kit.finder);
    // Stored choices are 1-based, and a missing key reads as def + 1, giving def. With two
    // telescopes, Telescope=3 gives 2, which is out of range, so 0. Barlow=0 gives -1, meaning no
    // barlow.
    auto choice = [&](const char* name, int count, int def) {
        const int v = ini.getInt(kSection, QLatin1String(name), def + 1) - 1;
        return v >= -1 && v < count ? v : def;
    };
    // Telescope=0 passes choice as -1; the max turns it into the first telescope.
    kit.telescope = std::max(0, choice("Telescope", int(kit.telescopes.size()), 0));
    kit.eyepiece = std::max(0, choice("Eyepiece", int(kit.eyepieces.size()), 0));
    kit.barlow = choice("Barlow", int(kit.barlows.size()), -1);
    return kit;
}

void WriteEquipmentChoice(Settings& ini, const astro::EquipmentKit& kit) {
    ini.set(kSection, QStringLiteral("Path"), QString::number(int(kit.path)));
    ini.set(kSection, QStringLiteral("View"), kit.asSeen ? QStringLiteral("1") : QStringLiteral("0"));
    ini.set(kSection, QStringLiteral("Mount"), QString::number(int(kit.mount)));
    ini.set(kSection, QStringLiteral("Telescope"), QString::number(kit.telescope + 1));
    ini.set(kSection, QStringLiteral("Eyepiece"), QString::number(kit.eyepiece + 1));
    // A barlow of -1 is stored as 0, which choice reads back as none.
    ini.set(kSection, QStringLiteral("Barlow"), QString::number(kit.barlow + 1));
}

// Opens the settings file anew and changes only `key`; on failure `message` receives the save
// error text.
bool SaveWindowView(const QString& settingsPath, const QString& key, bool asSeen, QString* message) {
    Settings ini(settingsPath);
    ini.set(kSection, key, asSeen ? QStringLiteral("1") : QStringLiteral("0"));
    QString error;
    if (ini.save(&error)) return true;
    *message = Settings::SaveFailedText(ini.path(), error);
    return false;
}

void WriteEquipment(Settings& ini, const astro::EquipmentKit& kit, const UnusableEntries* keep) {
    auto name = [](const std::string& s) {
        // Carriage returns and line feeds are removed, keeping each name within one value.
        return QString::fromStdString(s).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    };
    // The usable entries first (the choice counts them), then those kept as they were.
    auto list = [&](const char* count, const char* kind, QStringList values, const QStringList* kept) {
        // Usable entries come first, so the saved choice indices still point at them; kept
        // unusable entries follow, and the count covers both.
        if (kept) values += *kept;
        ini.set(kSection, QLatin1String(count), QString::number(values.size()));
        for (qsizetype i = 0; i < values.size(); ++i) ini.set(kSection, key(kind, int(i)), values[i]);
    };
    QStringList values;
    for (const astro::Telescope& t : kit.telescopes)
        values << number(t.apertureMm) + u';' + number(t.focalMm) + u';' + name(t.name);
    list("Telescopes", "Telescope", values, keep ? &keep->telescopes : nullptr);
    values.clear();
    for (const astro::Eyepiece& e : kit.eyepieces)
        values << number(e.focalMm) + u';' + number(e.apparentFieldDeg) + u';' + name(e.name);
    list("Eyepieces", "Eyepiece", values, keep ? &keep->eyepieces : nullptr);
    values.clear();
    for (const astro::Barlow& b : kit.barlows) values << number(b.factor) + u';' + name(b.name);
    list("Barlows", "Barlow", values, keep ? &keep->barlows : nullptr);
    const astro::Finder& f = kit.finder;
    ini.set(kSection, QStringLiteral("Finder"), f.redDot ? QStringLiteral("1") : QStringLiteral("0"));
    ini.set(kSection, QStringLiteral("FinderOptics"),
            number(f.magnification) + u';' + number(f.apertureMm) + u';' + number(f.fieldDeg));
    QStringList rings;
    for (double d : f.ringsDeg) rings << number(d);
    ini.set(kSection, QStringLiteral("FinderRings"), rings.join(QLatin1Char(';')));
    WriteEquipmentChoice(ini, kit);
}

namespace {

// Items match only when the name and every number are exactly equal.
bool same(const astro::Telescope& a, const astro::Telescope& b) {
    return a.name == b.name && a.apertureMm == b.apertureMm && a.focalMm == b.focalMm;
}
bool same(const astro::Eyepiece& a, const astro::Eyepiece& b) {
    return a.name == b.name && a.focalMm == b.focalMm && a.apparentFieldDeg == b.apparentFieldDeg;
}
bool same(const astro::Barlow& a, const astro::Barlow& b) { return a.name == b.name && a.factor == b.factor; }

template <class T>
bool isRun(const std::vector<T>& items, const std::vector<T>& run, int i) {
    if (i < 0 || i >= int(items.size())) return false;
    // An item equal to any run item counts as a run item, wherever it came from.
    return std::any_of(run.begin(), run.end(), [&](const T& r) { return same(r, items[size_t(i)]); });
}

// The list without the run's items; `chosen` follows its item, or takes
// `fallback` when a run item (or nothing) was chosen.
template <class T>
std::vector<T> withoutRun(const std::vector<T>& items, const std::vector<T>& run, int* chosen, int fallback) {
    // For [A, R, B] with R a run item: chosen 2 becomes 1, still pointing at B, while chosen 1,
    // which is R, takes `fallback`.
    std::vector<T> kept;
    int at = -1;
    for (int i = 0; i < int(items.size()); ++i) {
        if (isRun(items, run, i)) continue;
        if (i == *chosen) at = int(kept.size());
        kept.push_back(items[size_t(i)]);
    }
    *chosen = at >= 0 ? at : fallback;
    return kept;
}

template <class T>
void addRun(std::vector<T>& items, std::vector<T>& run, int* chosen, const std::optional<T>& item) {
    // An absent item leaves the list and the choice alone.
    if (!item) return;
    for (int i = 0; i < int(items.size()); ++i)
        if (same(items[size_t(i)], *item) && isRun(items, run, i)) {
            *chosen = i;  // the same item handed over again
            return;
        }
    // A new item goes into both lists and becomes the choice.
    items.push_back(*item);
    run.push_back(*item);
    *chosen = int(items.size()) - 1;
}

}  // namespace

void AddRunItems(astro::EquipmentKit& kit, RunKit& run, const std::optional<astro::Telescope>& telescope,
                 const std::optional<astro::Eyepiece>& eyepiece, const std::optional<astro::Barlow>& barlow) {
    addRun(kit.telescopes, run.telescopes, &kit.telescope, telescope);
    addRun(kit.eyepieces, run.eyepieces, &kit.eyepiece, eyepiece);
    addRun(kit.barlows, run.barlows, &kit.barlow, barlow);
}

bool IsRunTelescope(const astro::EquipmentKit& kit, const RunKit& run, int i) {
    return isRun(kit.telescopes, run.telescopes, i);
}
bool IsRunEyepiece(const astro::EquipmentKit& kit, const RunKit& run, int i) {
    return isRun(kit.eyepieces, run.eyepieces, i);
}
bool IsRunBarlow(const astro::EquipmentKit& kit, const RunKit& run, int i) { return isRun(kit.barlows, run.barlows, i); }

astro::EquipmentKit UserKit(const astro::EquipmentKit& inUse, const RunKit& run, const astro::EquipmentKit& saved) {
    // Starting from the kit in use keeps its path, view, mount and finder.
    astro::EquipmentKit kit = inUse;
    kit.telescopes = withoutRun(inUse.telescopes, run.telescopes, &kit.telescope, saved.telescope);
    kit.eyepieces = withoutRun(inUse.eyepieces, run.eyepieces, &kit.eyepiece, saved.eyepiece);
    kit.barlows = withoutRun(inUse.barlows, run.barlows, &kit.barlow, saved.barlow);
    // Only run items left of a kind: the file's own list, as a start without them reads it.
    if (kit.telescopes.empty()) kit.telescopes = saved.telescopes, kit.telescope = saved.telescope;
    if (kit.eyepieces.empty()) kit.eyepieces = saved.eyepieces, kit.eyepiece = saved.eyepiece;
    // The clamps keep choices inside the lists; a barlow list left empty gives -1.
    kit.telescope = std::clamp(kit.telescope, 0, int(kit.telescopes.size()) - 1);
    kit.eyepiece = std::clamp(kit.eyepiece, 0, int(kit.eyepieces.size()) - 1);
    kit.barlow = std::clamp(kit.barlow, -1, int(kit.barlows.size()) - 1);
    return kit;
}

bool SaveUserKit(const QString& settingsPath, const astro::EquipmentKit& inUse, const RunKit& run, QString* message) {
    Settings ini(settingsPath);
    UnusableEntries unusable;
    // Reading the file first supplies the fallback choices and the unusable entries to keep.
    const astro::EquipmentKit saved = ReadEquipment(ini, &unusable);
    WriteEquipment(ini, UserKit(inUse, run, saved), &unusable);
    QString error;
    if (ini.save(&error)) return true;
    *message = Settings::SaveFailedText(ini.path(), error);
    return false;
}

bool ParseTelescope(const QString& text, astro::Telescope* t, QString* error) {
    double focal = 0, aperture = 0;
    if (!pair(text, &focal, &aperture)) {
        *error = QStringLiteral("\"%1\" is not FOCAL_MM:APERTURE_MM").arg(text);
        return false;
    }
    *t = {"Telescope " + text.toStdString(), aperture, focal};
    *error = QString::fromStdString(astro::CheckTelescope(*t));
    // Success only when the check returns an empty message; the parsed item is set even on
    // failure.
    return error->isEmpty();
}

bool ParseEyepiece(const QString& text, astro::Eyepiece* e, QString* error) {
    double focal = 0, field = 0;
    if (!pair(text, &focal, &field)) {
        *error = QStringLiteral("\"%1\" is not FOCAL_MM:FIELD_DEG").arg(text);
        return false;
    }
    *e = {QString::number(focal).toStdString() + " mm", focal, field};
    *error = QString::fromStdString(astro::CheckEyepiece(*e));
    return error->isEmpty();
}

bool ParseBarlow(const QString& text, astro::Barlow* b, QString* error) {
    bool ok = false;
    const double f = text.trimmed().toDouble(&ok);
    if (!ok) {
        *error = QStringLiteral("\"%1\" is not a number").arg(text);
        return false;
    }
    *b = {"Barlow " + text.trimmed().toStdString() + "x", f};
    *error = QString::fromStdString(astro::CheckBarlow(*b));
    return error->isEmpty();
}

void DrawViewArrows(DrawSurface& s, double x, double y, double len, astro::FieldOrientation o, QColor colour) {
    // North goes len up the y axis (y − len) when northUp, else down; east goes left when
    // eastLeft, else right.
    const double nx = x, ny = y + (o.northUp ? -len : len);
    const double ex = x + (o.eastLeft ? -len : len), ey = y;
    s.Line(x, y, nx, ny, colour);
    s.Line(x, y, ex, ey, colour);
    // Leaves the surface's fore colour set to `colour`, and the current position where the last
    // Print put it.
    s.SetForeColor(colour);
    // The label offsets are fractions of len, which places the letters beside each arrow's tip.
    s.Print(nx + (o.eastLeft ? len * 0.1 : -len * 0.35), ny - (o.northUp ? len * 0.35 : -len * 0.05),
            QCoreApplication::translate("Compass", "N"));
    s.Print(ex + (o.eastLeft ? -len * 0.3 : len * 0.1), ey - len * 0.2, QCoreApplication::translate("Compass", "E"));
}

}  // namespace gui
