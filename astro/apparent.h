// Places of date of the catalogue stars and deep-sky objects: the J2000
// catalogue place carried along its proper motion, precessed and nutated to
// the true equator and equinox of date, with annual aberration and the Sun's
// light deflection (ERFA's IAU 2006/2000A routines).
#pragma once

#include <memory>

#include "astro/starcat.h"

namespace astro {

struct Equatorial {
    double raDeg = 0, decDeg = 0;  // degrees; RA 0..360
};

// The frame of one instant (Julian Date, universal time; dynamical time is
// taken 64 s later, as everywhere in the core). Building it costs what the
// Earth's motion and the precession-nutation matrix cost; each place after
// that is cheap, so a chart builds one frame and reuses it for every star.
class ApparentFrame {
public:
    explicit ApparentFrame(double jdUt);
    ~ApparentFrame();
    ApparentFrame(const ApparentFrame&) = delete;
    ApparentFrame& operator=(const ApparentFrame&) = delete;

    double jdUt() const { return jdUt_; }
    // A J2000 place (epoch J2000.0) with its proper motion in mas a year (RA as
    // mu-alpha times cos dec).
    Equatorial Of(double raDeg, double decDeg, double pmRaMas = 0, double pmDecMas = 0) const;
    Equatorial Of(const CatalogueStar& s) const { return Of(s.raDeg, s.decDeg, s.pmRaMas, s.pmDecMas); }
    Equatorial Of(const NgcObject& o) const { return Of(o.raDeg, o.decDeg); }

private:
    struct Impl;
    double jdUt_;
    std::unique_ptr<Impl> impl_;
};

Equatorial PlaceOfDate(const CatalogueStar& s, double jdUt);
Equatorial PlaceOfDate(const NgcObject& o, double jdUt);

// Great-circle distance in degrees between two places.
double SeparationDeg(const Equatorial& a, const Equatorial& b);

}  // namespace astro
