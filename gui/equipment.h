// The user's telescopes, eyepieces and Barlow lenses in nox.ini, section
// "Equipment":
//   Telescopes=1, Telescope1=70;700;Starglass      aperture mm; focal mm; name
//   Eyepieces=2,  Eyepiece1=20;52.5;20 mm          focal mm; apparent field deg; name
//   Barlows=0,    Barlow1=2;Barlow 2x              factor; name
//   Path=0|1|2 (straight, mirror diagonal, erecting prism), View=0|1 (north up, as seen)
//   Telescope=1, Eyepiece=1, Barlow=0              the choice, counted from 1 (0: no Barlow)
//   MoonMapView=0|1, GalileanView=0|1              the Moon map and the Galilean moons' chart as seen
//   Mount=0|1 (alt-azimuth, equatorial)
//   Finder=0|1 (optical, red dot), FinderOptics=5;24;8, FinderRings=0.5;2;4
//                                                  magnification; aperture mm; field deg / ring diameters deg
// Numbers are written with a full stop; the name comes last and may hold any
// character but a line end. Entries that cannot be used are skipped (and kept
// in the file when the kit is written again); a kit without a telescope or an
// eyepiece is the default kit.
//
// The kit is the user's: a telescope, eyepiece or Barlow lens given on the
// command line (at start or handed over by a later start) is added for this
// run and chosen, shown as such, and never saved; everything the user changes
// in the Equipment window is saved at once, run items or not.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "astro/optics.h"

namespace gui {

class DrawSurface;
class Settings;

// Entries of the section that cannot be used, as they stand in the file.
struct UnusableEntries {
    QStringList telescopes, eyepieces, barlows;
    int count() const { return int(telescopes.size() + eyepieces.size() + barlows.size()); }
};

// The items of the command line in the kit for this run.
struct RunKit {
    std::vector<astro::Telescope> telescopes;
    std::vector<astro::Eyepiece> eyepieces;
    std::vector<astro::Barlow> barlows;
    bool empty() const { return telescopes.empty() && eyepieces.empty() && barlows.empty(); }
};

astro::EquipmentKit ReadEquipment(const Settings& ini, UnusableEntries* unusable = nullptr);
// `keep`: entries that could not be read, written back after the usable ones.
void WriteEquipment(Settings& ini, const astro::EquipmentKit& kit, const UnusableEntries* keep = nullptr);

// Adds the command line's items to the kit and chooses them, for this run.
void AddRunItems(astro::EquipmentKit& kit, RunKit& run, const std::optional<astro::Telescope>& telescope,
                 const std::optional<astro::Eyepiece>& eyepiece, const std::optional<astro::Barlow>& barlow);
// Whether row `i` of the kit's list of that kind is an item of the run.
bool IsRunTelescope(const astro::EquipmentKit& kit, const RunKit& run, int i);
bool IsRunEyepiece(const astro::EquipmentKit& kit, const RunKit& run, int i);
bool IsRunBarlow(const astro::EquipmentKit& kit, const RunKit& run, int i);
// The kit the user keeps: `inUse` without the run's items; where a run item
// is chosen, the choice the file holds (`saved`) stays.
astro::EquipmentKit UserKit(const astro::EquipmentKit& inUse, const RunKit& run, const astro::EquipmentKit& saved);
// Saves the user's kit of `inUse` into the settings file, keeping the
// entries there that cannot be read; false with the user's message.
bool SaveUserKit(const QString& settingsPath, const astro::EquipmentKit& inUse, const RunKit& run, QString* message);

// Only the choice of telescope, eyepiece and Barlow, and the view.
void WriteEquipmentChoice(Settings& ini, const astro::EquipmentKit& kit);
// The "as seen" choice of one window ("MoonMapView" or "GalileanView"),
// saved at once; false with the user's message when the file was not written.
bool SaveWindowView(const QString& settingsPath, const QString& key, bool asSeen, QString* message);

// "700:70" and "10:52" of the command line: two numbers, each checked as the
// Equipment window checks it; the reason when they cannot be used.
bool ParseTelescope(const QString& text, astro::Telescope* t, QString* error);
bool ParseEyepiece(const QString& text, astro::Eyepiece* e, QString* error);
bool ParseBarlow(const QString& text, astro::Barlow* b, QString* error);

// Small N and E arrows from (x, y), `len` user units long, for a view of
// orientation `o`; the letters stay upright.
void DrawViewArrows(DrawSurface& s, double x, double y, double len, astro::FieldOrientation o, QColor colour);

}  // namespace gui
