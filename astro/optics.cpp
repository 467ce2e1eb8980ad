/*
 * Turns a telescope, eyepiece and Barlow or reducer factor into magnification, fields, exit pupil
 * and resolving limits, then into warnings, and checks entered equipment against fixed ranges.
 * EquipmentKit keeps the owned lists with chosen indices; for a bad index its accessors fall back
 * to the first entry, or to factor 1, before calling ComputeOptics. The orientation functions work
 * out how an optical path and hemisphere show the sky, and how a drawing must be mirrored to
 * match.
 */
#include "astro/optics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace astro {

namespace {

// Sizes a user can own; outside them a value is a typing error.
constexpr double kApertureMin = 10, kApertureMax = 1000;      // mm
constexpr double kFocalMin = 50, kFocalMax = 10000;           // mm, telescope
constexpr double kEyepieceMin = 2, kEyepieceMax = 60;         // mm
constexpr double kApparentMin = 20, kApparentMax = 120;       // degrees
constexpr double kBarlowMin = 0.3, kBarlowMax = 5;            // factor
constexpr double kEyePupilMm = 7;                             // widest pupil of a dark-adapted eye

// For example, outside("Aperture", 10, 1000, " mm") gives "Aperture must be between 10 and 1000
// mm."; %g drops trailing zeros, so 0.3 and 5 print as written.
std::string outside(const char* what, double lo, double hi, const char* unit) {
    char text[160];
    std::snprintf(text, sizeof text, "%s must be between %g and %g%s.", what, lo, hi, unit);
    return text;
}

bool inside(double v, double lo, double hi) { return std::isfinite(v) && v >= lo && v <= hi; }

}  // namespace

// With the 70 mm Starglass this is 7.7 + 5 * log10(7) ≈ 11.9; each tenfold aperture adds 5
// magnitudes.
double LimitingMagnitude(double apertureMm) { return 7.7 + 5 * std::log10(apertureMm / 10); }

double Finder::limitingMagnitude() const {
    constexpr double kNakedEye = 6;  // visual magnitude, dark sky
    return redDot ? kNakedEye : LimitingMagnitude(apertureMm);
}

double Finder::widestDeg() const {
    if (!redDot) return fieldDeg;
    double widest = 0;
    for (double r : ringsDeg) widest = std::max(widest, r);
    return widest;
}

OpticsFigures ComputeOptics(const Telescope& t, const Eyepiece& e, double barlowFactor) {
    OpticsFigures f;
    // Starglass with the 20 mm eyepiece and no Barlow: 700 * 1 / 20 = 35x, true field 52.5 / 35 =
    // 1.5 degrees, exit pupil 70 / 35 = 2 mm; the 10 mm gives 70x, 0.75 degrees and 1 mm.
    f.magnification = t.focalMm * barlowFactor / e.focalMm;
    f.trueFieldDeg = e.apparentFieldDeg / f.magnification;
    f.exitPupilMm = t.apertureMm / f.magnification;
    // These depend only on the aperture: for 70 mm, 140x, Dawes 116 / 70 ≈ 1.66 and Rayleigh 138 /
    // 70 ≈ 1.97 arc seconds.
    f.maxUsefulMagnification = 2 * t.apertureMm;
    f.limitingMagnitude = LimitingMagnitude(t.apertureMm);
    f.dawesArcsec = 116 / t.apertureMm;
    f.rayleighArcsec = 138 / t.apertureMm;
    return f;
}

std::vector<std::string> OpticsHints(const OpticsFigures& f) {
    std::vector<std::string> hints;
    // Strictly over 7 mm: a 0.5 reducer on the Starglass with a 60 mm eyepiece gives 350 / 60 ≈
    // 5.8x and a 12 mm pupil, which warns.
    if (f.exitPupilMm > kEyePupilMm)
        hints.push_back("The exit pupil is wider than the eye's pupil: part of the light is lost and the sky looks "
                        "brighter. Use a shorter eyepiece.");
    if (f.magnification > f.maxUsefulMagnification)
        hints.push_back("More magnification than this telescope can use: the view gets larger but not sharper. "
                        "Use a longer eyepiece.");
    return hints;
}

// Checks stop at the first failure, so only one message comes back; an empty string means all
// passed.
std::string CheckTelescope(const Telescope& t) {
    if (t.name.empty()) return "The telescope needs a name.";
    if (!inside(t.apertureMm, kApertureMin, kApertureMax)) return outside("Aperture", kApertureMin, kApertureMax, " mm");
    if (!inside(t.focalMm, kFocalMin, kFocalMax)) return outside("Focal length", kFocalMin, kFocalMax, " mm");
    return {};
}

std::string CheckEyepiece(const Eyepiece& e) {
    if (e.name.empty()) return "The eyepiece needs a name.";
    if (!inside(e.focalMm, kEyepieceMin, kEyepieceMax))
        return outside("Eyepiece focal length", kEyepieceMin, kEyepieceMax, " mm");
    if (!inside(e.apparentFieldDeg, kApparentMin, kApparentMax))
        return outside("Apparent field", kApparentMin, kApparentMax, "\xC2\xB0");
    return {};
}

std::string CheckBarlow(const Barlow& b) {
    if (b.name.empty()) return "The Barlow lens or reducer needs a name.";
    if (!inside(b.factor, kBarlowMin, kBarlowMax)) return outside("Factor", kBarlowMin, kBarlowMax, "");
    return {};
}

EquipmentKit EquipmentKit::Default() {
    EquipmentKit k;
    k.telescopes = {{"Starglass", 70, 700}};
    k.eyepieces = {{"20 mm", 20, 52.5}, {"10 mm", 10, 52.5}};
    return k;
}

// Compares only apertures, focal lengths and apparent fields, not names, path, finder or the
// Barlow list; a kit whose chosen Barlow has factor 1 still counts as default.
bool EquipmentKit::isDefault() const {
    const EquipmentKit d = Default();
    auto sameT = [](const Telescope& a, const Telescope& b) {
        return a.apertureMm == b.apertureMm && a.focalMm == b.focalMm;
    };
    auto sameE = [](const Eyepiece& a, const Eyepiece& b) {
        return a.focalMm == b.focalMm && a.apparentFieldDeg == b.apparentFieldDeg;
    };
    return telescopes.size() == 1 && sameT(telescopes[0], d.telescopes[0]) && eyepieces.size() == 2 &&
           sameE(eyepieces[0], d.eyepieces[0]) && sameE(eyepieces[1], d.eyepieces[1]) && barlowFactor() == 1;
}

double EquipmentKit::barlowFactor() const {
    // -1 (no Barlow) or any index outside barlows gives factor 1, which leaves the telescope's
    // focal length unchanged.
    return barlow >= 0 && barlow < int(barlows.size()) ? barlows[barlow].factor : 1.0;
}

const Telescope& EquipmentKit::chosenTelescope() const {
    // front() relies on the kit holding at least one telescope, as the header requires.
    return telescope >= 0 && telescope < int(telescopes.size()) ? telescopes[telescope] : telescopes.front();
}

const Eyepiece& EquipmentKit::chosenEyepiece() const {
    return eyepiece >= 0 && eyepiece < int(eyepieces.size()) ? eyepieces[eyepiece] : eyepieces.front();
}

OpticsFigures EquipmentKit::figures() const { return figuresFor(eyepiece); }

OpticsFigures EquipmentKit::figuresFor(int i) const {
    const Eyepiece& e = i >= 0 && i < int(eyepieces.size()) ? eyepieces[i] : eyepieces.front();
    return ComputeOptics(chosenTelescope(), e, barlowFactor());
}

// Northern observer: Straight gives north down and east right, MirrorDiagonal north up and east
// right, ErectingPrism north up and east left; a southern observer starts with both false, so
// Straight then gives north up and east left.
FieldOrientation ViewOrientation(OpticalPath path, bool southernObserver) {
    // The naked eye: north up and east left facing south, turned for the south.
    FieldOrientation o{!southernObserver, !southernObserver};
    switch (path) {
    case OpticalPath::Straight:
        o.northUp = !o.northUp;
        o.eastLeft = !o.eastLeft;
        break;
    case OpticalPath::MirrorDiagonal: o.eastLeft = !o.eastLeft; break;
    case OpticalPath::ErectingPrism: break;
    }
    return o;
}

FieldOrientation NakedEyeOrientation(bool southernObserver) {
    return ViewOrientation(OpticalPath::ErectingPrism, southernObserver);
}

ViewFlips FlipsBetween(FieldOrientation drawn, FieldOrientation seen) {
    // horizontal follows the east side and vertical the north side; a drawing made north up and
    // east left, shown through a mirror diagonal (east right), gets only a horizontal flip.
    return {drawn.eastLeft != seen.eastLeft, drawn.northUp != seen.northUp, seen};
}

ViewFlips AsSeenFlips(FieldOrientation drawn, OpticalPath path, bool southernObserver) {
    return FlipsBetween(drawn, ViewOrientation(path, southernObserver));
}

}  // namespace astro
