// Any bytes as nox.ini: the [Equipment] reader gives a usable kit, and the
// kit written back with the entries it could not use reads the same again.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "astro/optics.h"
#include "gui/equipment.h"
#include "gui/settings.h"

namespace {

// Numbers are written with 12 significant digits.
bool near(double a, double b) { return std::abs(a - b) <= 1e-10 * std::max(std::abs(a), std::abs(b)); }

// Names are written without line ends.
std::string written(std::string name) {
    std::erase(name, '\r');
    std::erase(name, '\n');
    return name;
}

bool same(const astro::EquipmentKit& a, const astro::EquipmentKit& b) {
    if (a.telescopes.size() != b.telescopes.size() || a.eyepieces.size() != b.eyepieces.size() ||
        a.barlows.size() != b.barlows.size() || a.telescope != b.telescope || a.eyepiece != b.eyepiece ||
        a.barlow != b.barlow || a.path != b.path || a.asSeen != b.asSeen)
        return false;
    for (size_t i = 0; i < a.telescopes.size(); ++i)
        if (written(a.telescopes[i].name) != b.telescopes[i].name || !near(a.telescopes[i].focalMm, b.telescopes[i].focalMm))
            return false;
    for (size_t i = 0; i < a.eyepieces.size(); ++i)
        if (written(a.eyepieces[i].name) != b.eyepieces[i].name || !near(a.eyepieces[i].focalMm, b.eyepieces[i].focalMm))
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QString path = QStringLiteral("%1/fuzz_equipment.%2.ini")
                                    .arg(qEnvironmentVariable("TMPDIR", QStringLiteral("/tmp")))
                                    .arg(qint64(getpid()));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        if (f.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size)) return 0;
    }
    gui::Settings ini(path);
    gui::UnusableEntries unusable;
    const astro::EquipmentKit kit = gui::ReadEquipment(ini, &unusable);
    // Never an empty kit or a choice outside it.
    if (kit.telescopes.empty() || kit.eyepieces.empty()) std::abort();
    if (kit.telescope < 0 || kit.telescope >= int(kit.telescopes.size())) std::abort();
    if (kit.eyepiece < 0 || kit.eyepiece >= int(kit.eyepieces.size())) std::abort();
    if (kit.barlow < -1 || kit.barlow >= int(kit.barlows.size())) std::abort();
    for (const astro::Telescope& t : kit.telescopes)
        if (!astro::CheckTelescope(t).empty()) std::abort();
    for (const astro::Eyepiece& e : kit.eyepieces)
        if (!astro::CheckEyepiece(e).empty()) std::abort();

    gui::WriteEquipment(ini, kit, &unusable);
    if (!ini.save()) return 0;  // a file the reader could not take whole
    gui::UnusableEntries again;
    const astro::EquipmentKit back = gui::ReadEquipment(gui::Settings(path), &again);
    if (!same(kit, back) || again.count() != unusable.count()) std::abort();
    return 0;
}
