// The user's telescopes, eyepieces and Barlow lenses in nox.ini, section
// "Equipment":
//   Telescopes=1, Telescope1=70;700;Starglass      aperture mm; focal mm; name
//   Eyepieces=2,  Eyepiece1=20;52.5;20 mm          focal mm; apparent field deg; name
//   Barlows=0,    Barlow1=2;Barlow 2x              factor; name
//   Path=0|1|2 (straight, mirror diagonal, erecting prism), View=0|1 (north up, as seen)
//   Telescope=1, Eyepiece=1, Barlow=0              the choice, counted from 1 (0: no Barlow)
// Numbers are written with a full stop; the name comes last and may hold any
// character but a line end. Entries that cannot be used are skipped; a kit
// without a telescope or an eyepiece is the default kit.
#pragma once

#include <QString>

#include "astro/optics.h"

namespace gui {

class Settings;

astro::EquipmentKit ReadEquipment(const Settings& ini);
void WriteEquipment(Settings& ini, const astro::EquipmentKit& kit);
// Only the choice of telescope, eyepiece and Barlow, and the view.
void WriteEquipmentChoice(Settings& ini, const astro::EquipmentKit& kit);

// "700:70" and "10:52" of the command line: two numbers, each checked as the
// Equipment window checks it; the reason when they cannot be used.
bool ParseTelescope(const QString& text, astro::Telescope* t, QString* error);
bool ParseEyepiece(const QString& text, astro::Eyepiece* e, QString* error);
bool ParseBarlow(const QString& text, astro::Barlow* b, QString* error);

}  // namespace gui
