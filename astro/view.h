// A view of the sky through the telescope: the one way from a place in the
// sky to a point of a drawing. The sky around the centre is projected onto
// the tangent plane (gnomonic), turned into the mount's frame and then
// mirrored as the optical path shows it:
//   mount       alt-azimuth: the zenith up (the sky turns by the parallactic
//               angle during the night); equatorial: the elevated celestial
//               pole up (north in the north, south in the south)
//   path        straight through: turned by 180 degrees; mirror diagonal:
//               mirrored left to right; erecting prism: as the naked eye
// Drawing units grow to the right and downwards.
#pragma once

#include "astro/optics.h"

namespace astro {

struct ViewPoint {
    double x = 0, y = 0;
    bool front = true;  // false more than 90 degrees from the centre: not drawn
};

struct ViewSpec {
    double ra = 0, dec = 0;   // centre, radians of the same equator as the places drawn
    double unitsPerDeg = 1;   // drawing units per degree at the centre
    double cx = 0, cy = 0;    // the centre in drawing units
    MountFrame mount = MountFrame::AltAzimuth;
    OpticalPath path = OpticalPath::ErectingPrism;
    double latitude = 0;      // observer, radians
    double siderealTime = 0;  // local, radians
};

// Position angle of the zenith seen from (ra, dec): radians from north
// through east, the full circle (pi for an object north of the zenith on the
// meridian). Zero in the zenith itself.
double ZenithPositionAngle(double ra, double dec, double latitude, double siderealTime);

class View {
public:
    View() : View(ViewSpec{}) {}
    explicit View(const ViewSpec& spec);

    const ViewSpec& spec() const { return spec_; }
    // The place (ra, dec in radians) in drawing units.
    ViewPoint toPixel(double ra, double dec) const;
    // A small offset at the centre, `east` and `north` in degrees on the sky,
    // as a displacement in drawing units.
    ViewPoint offset(double eastDeg, double northDeg) const;
    // The place drawn at (x, y); false outside the projection.
    bool toSky(double x, double y, double* ra, double* dec) const;
    // Unit directions in the drawing of north and of east at the centre.
    ViewPoint north() const { return unit(0, 1); }
    ViewPoint east() const { return unit(1, 0); }
    // True when the drawing is a mirror image of the sky seen with the eye.
    bool mirrored() const;
    // Angle of the turn from a north-up drawing (radians, counter-clockwise
    // as seen), before any mirroring.
    double turn() const { return turn_; }

private:
    ViewPoint unit(double e, double n) const;
    ViewSpec spec_;
    double turn_ = 0;
    // Tangent-plane east and north (radians) to drawing units.
    double m_[2][2] = {{1, 0}, {0, 1}};
};

}  // namespace astro
