// A telescope with an eyepiece (and a Barlow lens or focal reducer): what the
// combination shows and the limits the aperture sets.
//
// Formulas, with D the aperture in millimetres:
//   magnification  = telescope focal length x Barlow factor / eyepiece focal length
//   true field     = apparent field / magnification (degrees)
//   exit pupil     = D / magnification (millimetres)
//   useful maximum = 2 x D (magnification)
//   faintest star  = 7.7 + 5 log10(D / 10) (visual magnitude, dark sky)
//   Dawes limit    = 116 / D (arc seconds)
//   Rayleigh limit = 138 / D (arc seconds, 550 nm light)
#pragma once

#include <string>
#include <vector>

namespace astro {

struct Telescope {
    std::string name;
    double apertureMm = 0;
    double focalMm = 0;
};

struct Eyepiece {
    std::string name;
    double focalMm = 0;
    double apparentFieldDeg = 0;
};

struct Barlow {
    std::string name;
    double factor = 1;  // above 1 a Barlow lens, below 1 a focal reducer
};

// What lies between the telescope and the eye.
enum class OpticalPath { Straight = 0, MirrorDiagonal = 1, ErectingPrism = 2 };

// How the mount holds the telescope: an alt-azimuth mount keeps the zenith
// up in the eyepiece, an equatorial mount the celestial pole.
enum class MountFrame { AltAzimuth = 0, Equatorial = 1 };

// The small telescope or sight on the tube used to aim it: an optical finder
// (by default 5x24 with an 8 degree field) or a red-dot sight that projects
// rings onto the sky (a Telrad's 0.5, 2 and 4 degrees).
struct Finder {
    bool redDot = false;
    double magnification = 5;
    double apertureMm = 24;
    double fieldDeg = 8;
    std::vector<double> ringsDeg{0.5, 2, 4};  // diameters
    // The faintest star it shows under a dark sky: the aperture's limit, or
    // the naked eye's for a red-dot sight.
    double limitingMagnitude() const;
    // Diameter of the widest circle it shows on the sky.
    double widestDeg() const;
};

struct OpticsFigures {
    double magnification = 0;
    double trueFieldDeg = 0;
    double exitPupilMm = 0;
    double maxUsefulMagnification = 0;
    double limitingMagnitude = 0;
    double dawesArcsec = 0;
    double rayleighArcsec = 0;
};

OpticsFigures ComputeOptics(const Telescope& t, const Eyepiece& e, double barlowFactor);
double LimitingMagnitude(double apertureMm);

// Plain-words warnings for a combination: an exit pupil wider than the eye's
// (over 7 mm) and a magnification over the useful maximum. Empty when fine.
std::vector<std::string> OpticsHints(const OpticsFigures& f);

// Why a value cannot be used ("Aperture must be between 10 and 1000 mm."), or
// empty when it can. Names must not be empty.
std::string CheckTelescope(const Telescope& t);
std::string CheckEyepiece(const Eyepiece& e);
std::string CheckBarlow(const Barlow& b);

// The Starglass and its two eyepieces: 70 mm aperture, 700 mm focal length,
// eyepieces of 20 mm and 10 mm with 52.5 degrees apparent field, which give
// the fields of 1.5 and 0.75 degrees exactly.
struct EquipmentKit {
    std::vector<Telescope> telescopes;
    std::vector<Eyepiece> eyepieces;
    std::vector<Barlow> barlows;
    OpticalPath path = OpticalPath::Straight;
    int telescope = 0;   // index into telescopes
    int eyepiece = 0;    // index into eyepieces
    int barlow = -1;     // index into barlows, -1 none
    bool asSeen = false;  // the field drawn as the optical path shows it
    bool moonMapAsSeen = false;   // the Moon map drawn so
    bool galileanAsSeen = false;  // the Galilean moons' chart drawn so
    MountFrame mount = MountFrame::AltAzimuth;
    Finder finder;

    static EquipmentKit Default();
    // Only the Starglass with its two eyepieces and no Barlow or reducer.
    bool isDefault() const;
    double barlowFactor() const;
    // Telescope and eyepiece of the choice (the first of each when an index
    // is out of range); the kit holds at least one of each.
    const Telescope& chosenTelescope() const;
    const Eyepiece& chosenEyepiece() const;
    OpticsFigures figures() const;
    OpticsFigures figuresFor(int eyepieceIndex) const;
};

// Orientation of the field as the eye sees it, relative to a view with
// north up and east to the left (the naked eye facing south). A south
// observer faces north, which turns the naked-eye view by 180 degrees; a
// straight-through telescope turns it by 180 degrees; a mirror diagonal
// shows the naked-eye view mirrored left to right; an erecting prism shows
// the naked-eye view.
struct FieldOrientation {
    bool northUp = true;
    bool eastLeft = true;
};
FieldOrientation ViewOrientation(OpticalPath path, bool southernObserver);

// The naked-eye view: north up and east left in the north, turned by 180
// degrees in the south.
FieldOrientation NakedEyeOrientation(bool southernObserver);

// How a drawing made in one orientation is mirrored to show another: left to
// right when east changes sides, top to bottom when north does (both: a turn
// by 180 degrees). `seen` is the orientation shown.
struct ViewFlips {
    bool horizontal = false, vertical = false;
    FieldOrientation seen;
    bool any() const { return horizontal || vertical; }
};
ViewFlips FlipsBetween(FieldOrientation drawn, FieldOrientation seen);
// A drawing made in orientation `drawn`, shown as the optical path shows it.
ViewFlips AsSeenFlips(FieldOrientation drawn, OpticalPath path, bool southernObserver);

}  // namespace astro
