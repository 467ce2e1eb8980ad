/*
 * Builds once a 2x2 matrix from tangent-plane east and north (radians) to drawing units, holding
 * the mount's turn, the path's flip and the scale; toPixel projects gnomonically then applies it,
 * toSky inverts both, and offset, north, east and mirrored use the matrix alone.
 */
#include "astro/view.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"

namespace astro {

double ZenithPositionAngle(double ra, double dec, double latitude, double siderealTime) {
    const double h = siderealTime - ra;
    // Example: on the meridian (h = 0) with dec above latitude, y = +0 and x = sin(latitude −
    // dec)/cos(latitude) < 0, so atan2 gives pi.
    const double y = std::sin(h), x = std::tan(latitude) * std::cos(dec) - std::sin(dec) * std::cos(h);
    if (y == 0 && x == 0) return 0;
    return std::atan2(y, x);
}

View::View(const ViewSpec& spec) : spec_(spec) {
    // In the south the equatorial turn of pi puts the south pole up; the alt-azimuth turn undoes
    // the zenith's position angle so the zenith is up.
    if (spec.mount == MountFrame::Equatorial)
        turn_ = spec.latitude < 0 ? kPi : 0;
    else
        turn_ = -ZenithPositionAngle(spec.ra, spec.dec, spec.latitude, spec.siderealTime);
    // East and north of the tangent plane as the naked eye sees them with
    // north up: east to the left. Then the mount's turn, then the path.
    const double c = std::cos(turn_), s = std::sin(turn_);
    // (u, v): right and up.
    double eu = -c, ev = -s;  // east (-1, 0) turned
    double nu = -s, nv = c;   // north (0, 1) turned
    switch (spec.path) {
    case OpticalPath::Straight:
        // Both axes negated is a half turn; only the u components negated mirrors left to right.
        eu = -eu, ev = -ev, nu = -nu, nv = -nv;
        break;
    case OpticalPath::MirrorDiagonal:
        eu = -eu, nu = -nu;
        break;
    case OpticalPath::ErectingPrism: break;
    }
    // Example: 10 units per degree gives k ≈ 573 units per radian of tangent plane.
    const double k = spec.unitsPerDeg * kDegPerRad;
    // Drawing units grow downwards.
    m_[0][0] = k * eu, m_[0][1] = k * nu;
    m_[1][0] = -k * ev, m_[1][1] = -k * nv;
}

ViewPoint View::toPixel(double ra, double dec) const {
    const double d = ra - spec_.ra;
    const double sd0 = std::sin(spec_.dec), cd0 = std::cos(spec_.dec);
    const double sd = std::sin(dec), cd = std::cos(dec);
    const double cosc = sd0 * sd + cd0 * cd * std::cos(d);
    ViewPoint p;
    // At about 90 degrees or more from the centre the point is flagged and divided by 1e-6,
    // staying finite instead of flipping through the centre.
    p.front = cosc > 1e-6;
    const double q = p.front ? cosc : 1e-6;
    const double xi = cd * std::sin(d) / q, eta = (cd0 * sd - sd0 * cd * std::cos(d)) / q;
    p.x = spec_.cx + m_[0][0] * xi + m_[0][1] * eta;
    p.y = spec_.cy + m_[1][0] * xi + m_[1][1] * eta;
    return p;
}

ViewPoint View::offset(double eastDeg, double northDeg) const {
    const double e = eastDeg / kDegPerRad, n = northDeg / kDegPerRad;
    return {m_[0][0] * e + m_[0][1] * n, m_[1][0] * e + m_[1][1] * n, true};
}

ViewPoint View::unit(double e, double n) const {
    const ViewPoint p = offset(e, n);
    const double len = std::hypot(p.x, p.y);
    return len > 0 ? ViewPoint{p.x / len, p.y / len, true} : ViewPoint{};
}

// The naked eye's drawing (east left, y down) has a positive determinant.
bool View::mirrored() const { return m_[0][0] * m_[1][1] - m_[0][1] * m_[1][0] < 0; }

bool View::toSky(double x, double y, double* ra, double* dec) const {
    const double det = m_[0][0] * m_[1][1] - m_[0][1] * m_[1][0];
    if (det == 0 || !std::isfinite(det)) return false;
    const double dx = x - spec_.cx, dy = y - spec_.cy;
    const double xi = (m_[1][1] * dx - m_[0][1] * dy) / det;
    const double eta = (-m_[1][0] * dx + m_[0][0] * dy) / det;
    const double rho = std::hypot(xi, eta);
    if (!std::isfinite(rho)) return false;
    if (rho == 0) {
        *ra = spec_.ra, *dec = spec_.dec;
        return true;
    }
    // rho is the tangent of the distance from the centre, so c stays below 90 degrees: every
    // finite point lands in the front hemisphere.
    const double c = std::atan(rho), sc = std::sin(c), cc = std::cos(c);
    const double sd0 = std::sin(spec_.dec), cd0 = std::cos(spec_.dec);
    *dec = std::asin(std::clamp(cc * sd0 + eta * sc * cd0 / rho, -1.0, 1.0));
    *ra = Rev2Pi(spec_.ra + std::atan2(xi * sc, rho * cd0 * cc - eta * sd0 * sc));
    return true;
}

}  // namespace astro
