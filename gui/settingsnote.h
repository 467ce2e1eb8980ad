// The one note about entries of nox.ini the program cannot use: they stay in
// the file as they are, and the user learns once, without a box to answer,
// which ones are not used.
#pragma once

#include <QString>

class QWidget;

namespace gui {

class Settings;

// The webcam monitor's [Webcam] entries: a camera of its list of
// kWebcamModels, a focal length in millimetres.
inline constexpr int kWebcamModels = 4;
inline constexpr int kWebcamFocalMin = 300, kWebcamFocalMax = 2000;

// "2 eyepieces and the city in nox.ini could not be read and are not used";
// empty when every entry can be used. `cities`: entries of the city database.
QString SettingsNote(const Settings& ini, int cities);

}  // namespace gui
