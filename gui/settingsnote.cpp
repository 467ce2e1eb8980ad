/*
 * Builds the one sentence that tells the user which settings entries cannot be used. It gathers
 * three kinds of problem: equipment entries that ReadEquipment reports as unusable, counted by
 * kind; numeric entries from a fixed table that lie outside their ranges; and a last date that
 * does not parse as a number. Each problem becomes one translated phrase. The phrases are joined
 * with commas and a final "and", and the verb agrees with one thing or many. An empty result means
 * there is nothing to report.
 */
#include "gui/settingsnote.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <limits>

#include "gui/equipment.h"
#include "gui/settings.h"

namespace gui {
namespace {

QString tr(const char* text) { return QCoreApplication::translate("gui::SettingsNote", text); }

// The entry's number, read as the program reads it, lies in [min, max].
bool numberIn(const Settings& ini, const QString& section, const QString& key, int min, int max) {
    // The default lies below the lowest minimum in SettingsNote's table, so a value getInt cannot
    // read counts as out of range.
    const int v = ini.getInt(section, key, std::numeric_limits<int>::min());
    return v >= min && v <= max;
}

}  // namespace

QString SettingsNote(const Settings& ini, int cities) {
    QStringList parts;
    UnusableEntries kit;
    ReadEquipment(ini, &kit);
    // Zero adds nothing, one adds the singular text as it is, and more fill %1, so three eyepieces
    // give "3 eyepieces".
    auto count = [&](qsizetype n, const char* one, const char* many) {
        if (n == 1) parts << tr(one);
        if (n > 1) parts << tr(many).arg(n);
    };
    // QT_TRANSLATE_NOOP only marks the texts for extraction; tr in count looks them up at run time
    // under the same context.
    count(kit.telescopes.size(), QT_TRANSLATE_NOOP("gui::SettingsNote", "1 telescope"),
          QT_TRANSLATE_NOOP("gui::SettingsNote", "%1 telescopes"));
    count(kit.eyepieces.size(), QT_TRANSLATE_NOOP("gui::SettingsNote", "1 eyepiece"),
          QT_TRANSLATE_NOOP("gui::SettingsNote", "%1 eyepieces"));
    count(kit.barlows.size(), QT_TRANSLATE_NOOP("gui::SettingsNote", "1 Barlow lens or reducer"),
          QT_TRANSLATE_NOOP("gui::SettingsNote", "%1 Barlow lenses or reducers"));

    struct Entry {
        const char* section;
        const char* key;
        int min, max;
        const char* what;
    };
    // An empty city database still gives the range [0, 0] rather than [0, -1]; 120 cities give [0,
    // 119].
    const int lastCity = std::max(0, cities - 1);
    for (const Entry& e : {
             Entry{"Location", "City", 0, lastCity, QT_TRANSLATE_NOOP("gui::SettingsNote", "the city")},
             Entry{"Location", "DST", 0, 1, QT_TRANSLATE_NOOP("gui::SettingsNote", "the daylight-saving choice")},
             Entry{"Location", "DSTAuto", 0, 1, QT_TRANSLATE_NOOP("gui::SettingsNote", "the daylight-saving choice")},
             Entry{"Display", "Night", 0, 1, QT_TRANSLATE_NOOP("gui::SettingsNote", "night mode")},
             Entry{"Equipment", "Path", 0, 2, QT_TRANSLATE_NOOP("gui::SettingsNote", "the optical path")},
             Entry{"Equipment", "View", 0, 1, QT_TRANSLATE_NOOP("gui::SettingsNote", "the field's view")},
             Entry{"Webcam", "Model", 0, kWebcamModels - 1, QT_TRANSLATE_NOOP("gui::SettingsNote", "the webcam")},
             Entry{"Webcam", "Focal", kWebcamFocalMin, kWebcamFocalMax,
                   QT_TRANSLATE_NOOP("gui::SettingsNote", "the webcam's focal length")},
         }) {
        const QString section = QLatin1String(e.section), key = QLatin1String(e.key);
        // Only keys that are present are checked, since a missing key is not a fault. DST and
        // DSTAuto share a phrase, and the contains test keeps it from appearing twice.
        if (ini.contains(section, key) && !numberIn(ini, section, key, e.min, e.max) &&
            !parts.contains(tr(e.what)))
            parts << tr(e.what);
    }
    if (ini.contains(QStringLiteral("Settime"), QStringLiteral("Last"))) {
        bool ok = false;
        ini.getString(QStringLiteral("Settime"), QStringLiteral("Last")).trimmed().toDouble(&ok);
        if (!ok) parts << tr(QT_TRANSLATE_NOOP("gui::SettingsNote", "the last date"));
    }
    if (parts.isEmpty()) return {};
    // Three phrases "1 telescope", "the city" and "night mode" give "1 telescope, the city and
    // night mode".
    const QString list = parts.size() == 1 ? parts[0]
                                           : parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")) +
                                                 tr(QT_TRANSLATE_NOOP("gui::SettingsNote", " and ")) + parts.back();
    // A lone phrase such as "2 eyepieces" still takes "are" when kit.count() exceeds 1.
    const bool one = parts.size() == 1 && kit.count() <= 1;
    // Only the file name is shown, not its folder.
    const QString file = QFileInfo(ini.path()).fileName();
    return (one ? tr(QT_TRANSLATE_NOOP("gui::SettingsNote", "%1 in %2 could not be read and is not used"))
                : tr(QT_TRANSLATE_NOOP("gui::SettingsNote", "%1 in %2 could not be read and are not used")))
        .arg(list, file);
}

}  // namespace gui
