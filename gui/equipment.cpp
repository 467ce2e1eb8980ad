#include "gui/equipment.h"

#include <QCoreApplication>
#include <QStringList>

#include "gui/drawsurface.h"
#include "gui/settings.h"

namespace gui {

namespace {

const QString kSection = QStringLiteral("Equipment");

// "a;b;name" into two numbers and the name; false when a number is missing.
bool split(const QString& value, int numbers, double* out, QString* name) {
    const QStringList parts = value.split(QLatin1Char(';'));
    if (parts.size() < numbers + 1) return false;
    for (int i = 0; i < numbers; ++i) {
        bool ok = false;
        out[i] = parts[i].trimmed().toDouble(&ok);
        if (!ok) return false;
    }
    *name = parts.mid(numbers).join(QLatin1Char(';')).trimmed();
    return true;
}

QString number(double v) { return QString::number(v, 'g', 12); }

QString key(const char* kind, int i) { return QLatin1String(kind) + QString::number(i + 1); }

// "A:B" of the command line.
bool pair(const QString& text, double* a, double* b) {
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2) return false;
    bool ok1 = false, ok2 = false;
    *a = parts[0].trimmed().toDouble(&ok1);
    *b = parts[1].trimmed().toDouble(&ok2);
    return ok1 && ok2;
}

}  // namespace

astro::EquipmentKit ReadEquipment(const Settings& ini) {
    astro::EquipmentKit kit;
    const int maxEntries = 100;
    const int nt = std::min(ini.getInt(kSection, QStringLiteral("Telescopes"), 0), maxEntries);
    for (int i = 0; i < nt; ++i) {
        double v[2];
        QString name;
        if (!split(ini.getString(kSection, key("Telescope", i)), 2, v, &name)) continue;
        astro::Telescope t{name.toStdString(), v[0], v[1]};
        if (astro::CheckTelescope(t).empty()) kit.telescopes.push_back(t);
    }
    const int ne = std::min(ini.getInt(kSection, QStringLiteral("Eyepieces"), 0), maxEntries);
    for (int i = 0; i < ne; ++i) {
        double v[2];
        QString name;
        if (!split(ini.getString(kSection, key("Eyepiece", i)), 2, v, &name)) continue;
        astro::Eyepiece e{name.toStdString(), v[0], v[1]};
        if (astro::CheckEyepiece(e).empty()) kit.eyepieces.push_back(e);
    }
    const int nb = std::min(ini.getInt(kSection, QStringLiteral("Barlows"), 0), maxEntries);
    for (int i = 0; i < nb; ++i) {
        double v[1];
        QString name;
        if (!split(ini.getString(kSection, key("Barlow", i)), 1, v, &name)) continue;
        astro::Barlow b{name.toStdString(), v[0]};
        if (astro::CheckBarlow(b).empty()) kit.barlows.push_back(b);
    }
    if (kit.telescopes.empty() || kit.eyepieces.empty()) {
        const astro::EquipmentKit d = astro::EquipmentKit::Default();
        if (kit.telescopes.empty()) kit.telescopes = d.telescopes;
        if (kit.eyepieces.empty()) kit.eyepieces = d.eyepieces;
    }
    const int path = ini.getInt(kSection, QStringLiteral("Path"), 0);
    kit.path = path >= 0 && path <= 2 ? astro::OpticalPath(path) : astro::OpticalPath::Straight;
    kit.asSeen = ini.getInt(kSection, QStringLiteral("View"), 0) == 1;
    kit.moonMapAsSeen = ini.getInt(kSection, QStringLiteral("MoonMapView"), 0) == 1;
    kit.galileanAsSeen = ini.getInt(kSection, QStringLiteral("GalileanView"), 0) == 1;
    auto choice = [&](const char* name, int count, int def) {
        const int v = ini.getInt(kSection, QLatin1String(name), def + 1) - 1;
        return v >= -1 && v < count ? v : def;
    };
    kit.telescope = std::max(0, choice("Telescope", int(kit.telescopes.size()), 0));
    kit.eyepiece = std::max(0, choice("Eyepiece", int(kit.eyepieces.size()), 0));
    kit.barlow = choice("Barlow", int(kit.barlows.size()), -1);
    return kit;
}

void WriteEquipmentChoice(Settings& ini, const astro::EquipmentKit& kit) {
    ini.set(kSection, QStringLiteral("Path"), QString::number(int(kit.path)));
    ini.set(kSection, QStringLiteral("View"), kit.asSeen ? QStringLiteral("1") : QStringLiteral("0"));
    ini.set(kSection, QStringLiteral("Telescope"), QString::number(kit.telescope + 1));
    ini.set(kSection, QStringLiteral("Eyepiece"), QString::number(kit.eyepiece + 1));
    ini.set(kSection, QStringLiteral("Barlow"), QString::number(kit.barlow + 1));
}

bool SaveWindowView(const QString& settingsPath, const QString& key, bool asSeen, QString* message) {
    Settings ini(settingsPath);
    ini.set(kSection, key, asSeen ? QStringLiteral("1") : QStringLiteral("0"));
    QString error;
    if (ini.save(&error)) return true;
    *message = Settings::SaveFailedText(ini.path(), error);
    return false;
}

void WriteEquipment(Settings& ini, const astro::EquipmentKit& kit) {
    auto name = [](const std::string& s) {
        return QString::fromStdString(s).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    };
    ini.set(kSection, QStringLiteral("Telescopes"), QString::number(kit.telescopes.size()));
    for (size_t i = 0; i < kit.telescopes.size(); ++i) {
        const astro::Telescope& t = kit.telescopes[i];
        ini.set(kSection, key("Telescope", int(i)),
                number(t.apertureMm) + u';' + number(t.focalMm) + u';' + name(t.name));
    }
    ini.set(kSection, QStringLiteral("Eyepieces"), QString::number(kit.eyepieces.size()));
    for (size_t i = 0; i < kit.eyepieces.size(); ++i) {
        const astro::Eyepiece& e = kit.eyepieces[i];
        ini.set(kSection, key("Eyepiece", int(i)),
                number(e.focalMm) + u';' + number(e.apparentFieldDeg) + u';' + name(e.name));
    }
    ini.set(kSection, QStringLiteral("Barlows"), QString::number(kit.barlows.size()));
    for (size_t i = 0; i < kit.barlows.size(); ++i)
        ini.set(kSection, key("Barlow", int(i)), number(kit.barlows[i].factor) + u';' + name(kit.barlows[i].name));
    WriteEquipmentChoice(ini, kit);
}

bool ParseTelescope(const QString& text, astro::Telescope* t, QString* error) {
    double focal = 0, aperture = 0;
    if (!pair(text, &focal, &aperture)) {
        *error = QStringLiteral("\"%1\" is not FOCAL_MM:APERTURE_MM").arg(text);
        return false;
    }
    *t = {"Telescope " + text.toStdString(), aperture, focal};
    *error = QString::fromStdString(astro::CheckTelescope(*t));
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
    const double nx = x, ny = y + (o.northUp ? -len : len);
    const double ex = x + (o.eastLeft ? -len : len), ey = y;
    s.Line(x, y, nx, ny, colour);
    s.Line(x, y, ex, ey, colour);
    s.SetForeColor(colour);
    s.Print(nx + (o.eastLeft ? len * 0.1 : -len * 0.35), ny - (o.northUp ? len * 0.35 : -len * 0.05),
            QCoreApplication::translate("Compass", "N"));
    s.Print(ex + (o.eastLeft ? -len * 0.3 : len * 0.1), ey - len * 0.2, QCoreApplication::translate("Compass", "E"));
}

}  // namespace gui
