// The user's telescopes, eyepieces and Barlow lenses in nox.ini, section
// "Equipment":
//   Telescopes=1, Telescope1=70;700;Starglass      aperture mm; focal mm; name
//   Eyepieces=2,  Eyepiece1=20;52.5;20 mm          focal mm; apparent field deg; name
//   Barlows=0,    Barlow1=2;Barlow 2x              factor; name
//   Path=0|1|2 (straight, mirror diagonal, erecting prism), View=0|1 (north up, as seen)
//   Telescope=1, Eyepiece=1, Barlow=0              the choice, counted from 1 (0: no Barlow)
//   MoonMapView=0|1, GalileanView=0|1              the Moon map and the Galilean moons' chart as seen
// Numbers are written with a full stop; the name comes last and may hold any
// character but a line end. Entries that cannot be used are skipped; a kit
// without a telescope or an eyepiece is the default kit.
#pragma once

#include <QColor>
#include <QString>

#include "astro/optics.h"

namespace gui {

class DrawSurface;
class Settings;

astro::EquipmentKit ReadEquipment(const Settings& ini);
void WriteEquipment(Settings& ini, const astro::EquipmentKit& kit);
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
