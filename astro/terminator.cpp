#include "astro/terminator.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "astro/angles.h"

namespace astro {

namespace {

constexpr double kLunarEquatorTilt = 1.54242;  // degrees, mean lunar equator to the ecliptic (IAU)

// A physical libration term: c * sin or cos of (mp M' + f F + d D + m M), the
// Moon's mean anomaly, argument of latitude, elongation and the Sun's mean
// anomaly. Meeus, Astronomical Algorithms (2nd ed.), ch. 53, in table order.
struct LibrationTerm {
    double c;  // degrees
    int mp, f, d, m;
    bool cosine;
};

constexpr LibrationTerm kRho[] = {
    {-0.02752, 1, 0, 0, 0, true},  {-0.02245, 0, 1, 0, 0, false}, {0.00684, 1, -2, 0, 0, true},
    {-0.00293, 0, 2, 0, 0, true},  {-0.00085, 0, 2, -2, 0, true}, {-0.00054, 1, 0, -2, 0, true},
    {-0.00020, 1, 1, 0, 0, false}, {-0.00020, 1, 2, 0, 0, true},  {-0.00020, 1, -1, 0, 0, true},
    {0.00014, 1, 2, -2, 0, true},
};

constexpr LibrationTerm kSigma[] = {
    {-0.02816, 1, 0, 0, 0, false}, {0.02244, 0, 1, 0, 0, true},    {-0.00682, 1, -2, 0, 0, false},
    {-0.00279, 0, 2, 0, 0, false}, {-0.00083, 0, 2, -2, 0, false}, {0.00069, 1, 0, -2, 0, false},
    {0.00040, 1, 1, 0, 0, true},   {-0.00025, 2, 0, 0, 0, false},  {-0.00023, 1, 2, 0, 0, false},
    {0.00020, 1, -1, 0, 0, true},  {0.00019, 1, -1, 0, 0, false},  {0.00013, 1, 2, -2, 0, false},
    {-0.00010, 1, -3, 0, 0, true},
};

// Tau's terms in M', F, D, M; its terms in K1, K2 and the node are added apart.
constexpr LibrationTerm kTau[] = {
    {0.00473, 2, -2, 0, 0, false},  {-0.00467, 1, 0, 0, 0, false},  {0.00276, 2, 0, -2, 0, false},
    {-0.00183, 1, -1, 0, 0, true},  {0.00115, 1, 0, -2, 0, false},  {-0.00096, 1, 0, -1, 0, false},
    {0.00046, 0, 2, -2, 0, false},  {-0.00039, 1, -1, 0, 0, false}, {-0.00032, 1, 0, -1, -1, false},
    {0.00027, 2, 0, -2, -1, false}, {-0.00014, 0, 0, 2, 0, false},  {0.00014, 2, -2, 0, 0, true},
    {-0.00012, 1, -2, 0, 0, false}, {-0.00012, 2, 0, 0, 0, false},  {0.00011, 2, 0, -2, -2, false},
};

struct Arguments {
    double mp, f, d, m;  // degrees
};

double Sum(std::span<const LibrationTerm> terms, const Arguments& a) {
    double sum = 0;
    for (const LibrationTerm& k : terms) {
        const double x = k.mp * a.mp + k.f * a.f + k.d * a.d + k.m * a.m;
        sum += k.c * (k.cosine ? CosDeg(x) : SinDeg(x));
    }
    return sum;
}

// The Moon map photograph's framing (docs/pictures.md).
constexpr double kMapCx = 263.9, kMapCy = 246.2, kMapRadius = 222.3;  // pixels
constexpr double kMapLon0 = 6.75, kMapLat0 = 1.0;                     // degrees

}  // namespace

SunOnMoon SelenographicSun(double moonLonDeg, double moonLatDeg, double moonDistKm, double sunLonDeg, double sunDistAu,
                           double T) {
    const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    // Meeus 47: the Moon's mean elements.
    const Arguments a{
        134.9633964 + 477198.8675055 * T + 0.0087414 * T2 + T3 / 69699 - T4 / 14712000,
        93.2720950 + 483202.0175233 * T - 0.0036539 * T2 - T3 / 3526000 + T4 / 863310000,
        297.8501921 + 445267.1114034 * T - 0.0018819 * T2 + T3 / 545868 - T4 / 113065000,
        357.5291092 + 35999.0502909 * T - 0.0001536 * T2 + T3 / 24490000,
    };
    const double node = 125.0445479 - 1934.1362891 * T + 0.0020754 * T2 + T3 / 467441 - T4 / 60616000;

    // The heliocentric direction of the Moon, seen from the Sun.
    const double ratio = moonDistKm / (sunDistAu * kKmPerAu);
    const double lonH = sunLonDeg + 180 + ratio * kDegPerRad * CosDeg(moonLatDeg) * SinDeg(sunLonDeg - moonLonDeg);
    const double latH = ratio * moonLatDeg;

    // Optical libration for that direction (Meeus 53.1).
    const double W = lonH - node;
    const double A =
        std::atan2(SinDeg(W) * CosDeg(latH) * CosDeg(kLunarEquatorTilt) - SinDeg(latH) * SinDeg(kLunarEquatorTilt),
                   CosDeg(W) * CosDeg(latH)) *
        kDegPerRad;
    const double lonOptical = A - a.f;
    const double latOptical =
        std::asin(-SinDeg(W) * CosDeg(latH) * SinDeg(kLunarEquatorTilt) - SinDeg(latH) * CosDeg(kLunarEquatorTilt)) *
        kDegPerRad;

    // Physical libration.
    const double E = 1 - 0.002516 * T - 0.0000074 * T2;
    const double K1 = 119.75 + 131.849 * T, K2 = 72.56 + 20.186 * T;
    const double rho = Sum(kRho, a), sigma = Sum(kSigma, a);
    const double tau =
        0.02520 * E * SinDeg(a.m) + Sum(kTau, a) + 0.00396 * SinDeg(K1) + 0.00196 * SinDeg(node) + 0.00023 * SinDeg(K2);
    const double lonPhysical = -tau + (rho * CosDeg(A) + sigma * SinDeg(A)) * std::tan(latOptical / kDegPerRad);
    const double latPhysical = sigma * CosDeg(A) - rho * SinDeg(A);

    SunOnMoon sun;
    sun.lonDeg = Rev360(lonOptical + lonPhysical + 180) - 180;
    sun.latDeg = latOptical + latPhysical;
    sun.colongitudeDeg = Rev360(90 - sun.lonDeg);
    return sun;
}

SunOnMoon SelenographicSun(const State& s) {
    return SelenographicSun(s.MoonLon * kDegPerRad, s.MoonLat * kDegPerRad, s.Dist, s.SunLon * kDegPerRad, s.SunDist,
                            s.T);
}

double SunAltitudeOnMoon(const SunOnMoon& sun, double latDeg, double lonDeg) {
    const double x =
        SinDeg(sun.latDeg) * SinDeg(latDeg) + CosDeg(sun.latDeg) * CosDeg(latDeg) * SinDeg(sun.colongitudeDeg + lonDeg);
    return std::asin(std::clamp(x, -1.0, 1.0)) * kDegPerRad;
}

Terminator NearSideTerminator(const SunOnMoon& sun) {
    const double c = sun.colongitudeDeg;
    Terminator t;
    t.morning = c >= 270 || c < 90;
    // Sunrise where the colongitude plus the longitude is 0, sunset where it is 180.
    t.lonDeg = Rev360((t.morning ? 0 : 180) - c + 180) - 180;
    return t;
}

std::vector<std::string> NearTerminator(const State& s, const SunOnMoon& sun, double withinDeg) {
    const Terminator t = NearSideTerminator(sun);
    std::vector<std::string> names;
    for (const auto* table : {&s.LunarFeature, &s.LunarCrater})
        for (const LunarLabel& l : *table) {
            if (l.name.empty()) continue;
            // Degrees from the terminator towards the lit side.
            const double lit = t.morning ? l.lon - t.lonDeg : t.lonDeg - l.lon;
            if (lit > 0 && lit <= withinDeg) names.push_back(l.name);
        }
    return names;
}

MapPoint MoonMapPixel(double latDeg, double lonDeg) {
    const double dl = lonDeg - kMapLon0;
    const double X = CosDeg(latDeg) * SinDeg(dl);
    const double Y = CosDeg(kMapLat0) * SinDeg(latDeg) - SinDeg(kMapLat0) * CosDeg(latDeg) * CosDeg(dl);
    const double Z = SinDeg(kMapLat0) * SinDeg(latDeg) + CosDeg(kMapLat0) * CosDeg(latDeg) * CosDeg(dl);
    return {kMapCx + kMapRadius * X, kMapCy - kMapRadius * Y, Z >= 0};
}

bool MoonMapLatLon(double x, double y, double& latDeg, double& lonDeg) {
    const double X = (x - kMapCx) / kMapRadius, Y = -(y - kMapCy) / kMapRadius;
    const double rr = X * X + Y * Y;
    if (rr > 1) return false;
    const double Z = std::sqrt(1 - rr);
    latDeg = std::asin(std::clamp(Y * CosDeg(kMapLat0) + Z * SinDeg(kMapLat0), -1.0, 1.0)) * kDegPerRad;
    const double toward = -Y * SinDeg(kMapLat0) + Z * CosDeg(kMapLat0);
    lonDeg = Rev360(std::atan2(X, toward) * kDegPerRad + kMapLon0 + 180) - 180;
    return true;
}

MoonMapLight::MoonMapLight(const SunOnMoon& sun) {
    // Selenographic: north, and in the equator towards the picture's centre
    // meridian and east of it; then tilted by the picture's latitude.
    const double north = SinDeg(sun.latDeg);
    const double toward = CosDeg(sun.latDeg) * CosDeg(sun.lonDeg - kMapLon0);
    sx_ = CosDeg(sun.latDeg) * SinDeg(sun.lonDeg - kMapLon0);
    sy_ = north * CosDeg(kMapLat0) - toward * SinDeg(kMapLat0);
    sz_ = north * SinDeg(kMapLat0) + toward * CosDeg(kMapLat0);
}

bool MoonMapLight::sinAltitude(double x, double y, double& sinAlt) const {
    const double X = (x - kMapCx) / kMapRadius, Y = -(y - kMapCy) / kMapRadius;
    const double rr = X * X + Y * Y;
    if (rr > 1) return false;
    sinAlt = X * sx_ + Y * sy_ + std::sqrt(1 - rr) * sz_;
    return true;
}

std::vector<std::vector<MapPoint>> MoonMapLight::terminator(int steps) const {
    // Two unit vectors square to the Sun's span the terminator's great circle.
    double ux = -sy_, uy = sx_, uz = 0;
    double n = std::hypot(ux, uy);
    if (n < 1e-9) {  // the Sun straight behind or before the picture's centre
        ux = 1, uy = 0, n = 1;
    }
    ux /= n, uy /= n;
    const double vx = sy_ * uz - sz_ * uy, vy = sz_ * ux - sx_ * uz, vz = sx_ * uy - sy_ * ux;
    std::vector<std::vector<MapPoint>> arcs;
    bool open = false;
    for (int i = 0; i <= steps; ++i) {
        const double t = kTwoPi * i / steps;
        const double X = std::cos(t) * ux + std::sin(t) * vx, Y = std::cos(t) * uy + std::sin(t) * vy,
                     Z = std::cos(t) * uz + std::sin(t) * vz;
        if (Z < 0) {
            open = false;
            continue;
        }
        if (!open) arcs.emplace_back();
        open = true;
        arcs.back().push_back({kMapCx + kMapRadius * X, kMapCy - kMapRadius * Y, true});
    }
    // The circle's last point is its first: an arc cut there is one arc.
    if (arcs.size() > 1 && open) {
        arcs.back().insert(arcs.back().end(), arcs.front().begin() + 1, arcs.front().end());
        arcs.erase(arcs.begin());
    }
    return arcs;
}

}  // namespace astro
