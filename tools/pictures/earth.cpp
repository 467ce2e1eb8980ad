// The world map, the small Earth map and the day and night horizon panoramas.
#include "common.h"

#include <QLinearGradient>
#include <QPainter>

namespace pics {
namespace {

constexpr int kPanoW = 650, kPanoH = 180;
constexpr double kAzLeft = 45.0, kAzRight = 315.0;  // degrees, north through east

// Azimuth 45 maps to x 0 and 315 to the right edge, so south (180) falls on the centre column 325.
// Altitude 90 is the top edge and 0 the bottom.
QPointF panoramaPoint(double azDeg, double altDeg) {
    return {(azDeg - kAzLeft) / (kAzRight - kAzLeft) * kPanoW, (90.0 - altDeg) / 90.0 * kPanoH};
}

struct Building {
    int x, w, h;
    int roof;
    double shade;
};  // roof: 0 flat, 1 spire, 2 dome, 3 antenna

// The fixed seed yields the same buildings on every call, so the day and night panoramas share one
// skyline. The first building starts at x -4 and is cut by the left edge. Each later one starts 0
// to 3 pixels before the previous one ends, so they overlap without gaps.
std::vector<Building> skyline() {
    std::vector<Building> b;
    Rng rng(20240613);
    int x = -4;
    while (x < kPanoW) {
        // This is 1 at x 357.5 and falls off linearly; negative values count as 0. Heights
        // therefore reach at most 23 near the ends and 63 in the middle.
        const double centre = 1.0 - std::abs(x - kPanoW * 0.55) / (kPanoW * 0.6);  // taller downtown
        const int w = 10 + int(rng.uniform() * 26);
        const int h = 10 + int(rng.uniform() * (14 + 40 * std::max(0.0, centre)));
        const double r = rng.uniform();
        // Roof odds are 8% spire, 5% dome, 12% antenna and the rest flat; shade of 0.75..1 darkens
        // the day colour.
        b.push_back({x, w, h, r < 0.08 ? 1 : r < 0.13 ? 2 : r < 0.25 ? 3 : 0, 0.75 + 0.25 * rng.uniform()});
        x += w - int(rng.uniform() * 4);
    }
    return b;
}

void drawSkyline(QPainter& p, bool night) {
    const int ground = kPanoH - 5;
    // Reseeded on each call and drawn once per window slot in both modes. As a result the windows
    // lit at night (u ≥ 0.72) are a subset of those glinting by day (u ≥ 0.5).
    Rng lights(77);
    for (const auto& b : skyline()) {
        const QColor body = night ? QColor(6, 7, 12) : QColor(int(70 * b.shade), int(78 * b.shade), int(96 * b.shade));
        p.setPen(Qt::NoPen);
        p.setBrush(body);
        const QRectF r(b.x, ground - b.h, b.w, b.h);
        p.drawRect(r);
        switch (b.roof) {
        case 1:
            p.drawPolygon(QPolygonF{
                {r.center().x() - 3, r.top()}, {r.center().x(), r.top() - 14}, {r.center().x() + 3, r.top()}});
            break;
        case 2:
            p.drawChord(
                QRectF(r.center().x() - r.width() * 0.4, r.top() - r.width() * 0.4, r.width() * 0.8, r.width() * 0.8),
                0, 180 * 16);
            break;
        case 3:
            // The mast is stroked in the body colour, then the pen is cleared again for the later
            // fills.
            p.setPen(QPen(body, 1));
            p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.top() - 10));
            p.setPen(Qt::NoPen);
            if (night) {
                p.setBrush(QColor(230, 40, 30));
                p.drawEllipse(QPointF(r.center().x(), r.top() - 10), 1.2, 1.2);
            }
            break;
        default: break;
        }
        // Windows: a regular grid, lit at random by night and glinting faintly by day.
        for (double wy = r.top() + 3; wy < r.bottom() - 3; wy += 4)
            for (double wx = r.left() + 2; wx < r.right() - 2; wx += 4) {
                const double u = lights.uniform();
                if (night ? u < 0.72 : u < 0.5) continue;
                p.setBrush(night ? QColor(255, int(200 + 40 * u), int(110 + 60 * u)) : QColor(150, 170, 200, 120));
                p.drawRect(QRectF(wx, wy, 1.6, 1.8));
            }
    }
    // A 5-pixel ground strip, drawn last, covers the bases of the buildings.
    p.setBrush(night ? QColor(4, 5, 8) : QColor(52, 62, 48));
    p.drawRect(QRectF(0, ground, kPanoW, kPanoH - ground));
}

QImage dayPanorama() {
    QImage img(kPanoW, kPanoH, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kPanoH);
    sky.setColorAt(0.0, QColor(34, 82, 170));
    sky.setColorAt(0.6, QColor(104, 156, 220));
    sky.setColorAt(1.0, QColor(196, 218, 238));
    p.fillRect(img.rect(), sky);
    drawSkyline(p, false);
    return img;
}

// The night sky over the skyline: the real stars for latitude 48 N at sidereal time 5h 30m.
QImage nightPanorama(const SkyData& sky) {
    QImage img(kPanoW, kPanoH, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, kPanoH);
    g.setColorAt(0.0, QColor(2, 4, 14));
    g.setColorAt(0.7, QColor(10, 14, 34));
    g.setColorAt(1.0, QColor(38, 36, 52));  // the city's glow
    p.fillRect(img.rect(), g);
    const double lat = 48.0 * kRad, lst = 82.5;
    p.setPen(Qt::NoPen);
    // Reverse order draws the faintest stars first, so brighter ones paint over them.
    for (auto it = sky.stars.rbegin(); it != sky.stars.rend(); ++it) {
        if (it->mag > 5.0) continue;
        // The hour angle uses a local sidereal time of 82.5 degrees (5h 30m). Altitude and azimuth
        // follow the horizon transform, with azimuth measured from north through east.
        const double h = (lst - it->ra) * kRad, d = it->dec * kRad;
        const double alt = std::asin(std::sin(lat) * std::sin(d) + std::cos(lat) * std::cos(d) * std::cos(h));
        const double east = -std::cos(d) * std::sin(h);
        const double north = std::sin(d) * std::cos(lat) - std::cos(d) * std::cos(h) * std::sin(lat);
        double az = std::atan2(east, north) / kRad;
        if (az < 0) az += 360;
        // A one-degree margin keeps stars just past the panorama's ends from vanishing at the
        // edge.
        if (alt < 0 || az < kAzLeft - 1 || az > kAzRight + 1) continue;
        // Low stars fade in the haze over the city.
        const double haze = std::clamp(alt / kRad / 12.0, 0.15, 1.0);
        QColor c = starColor(it->bv);
        // Alpha is 1 for magnitude 2.6 or brighter and falls to 0.25 at 4.85. It is then scaled by
        // the haze factor, which is 0.5 for a star 6 degrees up and 0.15 below 1.8 degrees.
        c.setAlphaF(float(std::clamp((5.6 - it->mag) / 3.0, 0.25, 1.0) * haze));
        p.setBrush(c);
        // The radius is 1.9 for stars of about magnitude 0 and brighter, and 0.45 at magnitude 4.5
        // and fainter.
        const double r = std::clamp(0.45 + (4.5 - it->mag) * 0.32, 0.45, 1.9);
        p.drawEllipse(panoramaPoint(az, alt / kRad), r, r);
    }
    // The skyline is drawn after the stars, so buildings hide any star behind them.
    drawSkyline(p, true);
    return img;
}

}  // namespace

void renderEarth(Output& out, const SkyData& sky) {
    // Both maps below are stretched to exactly 2:1, whatever the source's aspect.
    const QImage earth = out.loadSource("earth/earth.jpg");
    // The source has the same geometry: 180 W at the left edge, north up.
    out.save(earth.scaled(1024, 512, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), "images/worldmap.png",
             "World map");
    out.save(earth.scaled(250, 125, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), "images/earthmap.png",
             "Earth map");
    // The .jpg names make Output::save write JPEG at quality 92 without alpha.
    out.save(dayPanorama(), "images/day.jpg", "Horizon panoramas");
    out.save(nightPanorama(sky), "images/night.jpg", "Horizon panoramas");
}

}  // namespace pics
