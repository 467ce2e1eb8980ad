#include "astro/apparent.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "astro/time.h"

namespace astro {

namespace {
constexpr double kRadPerDeg = ERFA_DPI / 180.0;
constexpr double kRadPerMas = ERFA_DAS2R / 1000.0;
}  // namespace

struct ApparentFrame::Impl {
    eraASTROM astrom{};
    double eo = 0;  // equation of the origins, radians
};

ApparentFrame::ApparentFrame(double jdUt) : jdUt_(jdUt), impl_(std::make_unique<Impl>()) {
    // Two-part TT date: the whole day part and the rest keep full precision.
    const double tt = jdUt + kDeltaT;
    const double d1 = std::floor(tt), d2 = tt - d1;
    eraApci13(d1, d2, &impl_->astrom, &impl_->eo);
}

ApparentFrame::~ApparentFrame() = default;

Equatorial ApparentFrame::Of(double raDeg, double decDeg, double pmRaMas, double pmDecMas) const {
    const double dec = decDeg * kRadPerDeg;
    const double cosDec = std::cos(dec);
    // ERFA wants dRA/dt, not mu-alpha times cos dec; at a pole there is no RA motion.
    const double pr = cosDec > 1e-9 ? pmRaMas * kRadPerMas / cosDec : 0.0;
    const double pd = pmDecMas * kRadPerMas;
    double ri = 0, di = 0;
    eraAtciq(raDeg * kRadPerDeg, dec, pr, pd, 0.0, 0.0, &impl_->astrom, &ri, &di);
    // CIRS right ascension counts from the CIO; the equinox lies eo east of it.
    const double ra = eraAnp(ri - impl_->eo);
    return {ra / kRadPerDeg, di / kRadPerDeg};
}

Equatorial PlaceOfDate(const CatalogueStar& s, double jdUt) { return ApparentFrame(jdUt).Of(s); }
Equatorial PlaceOfDate(const NgcObject& o, double jdUt) { return ApparentFrame(jdUt).Of(o); }

double SeparationDeg(const Equatorial& a, const Equatorial& b) {
    return eraSeps(a.raDeg * kRadPerDeg, a.decDeg * kRadPerDeg, b.raDeg * kRadPerDeg, b.decDeg * kRadPerDeg) /
           kRadPerDeg;
}

}  // namespace astro
