// The Moon: phase sets, the labelled map photograph and the Sun-Earth-Moon background.
#include "common.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>

#include <cstdio>

namespace pics {
namespace {

constexpr double kSynodicMonth = 29.530588853;  // days

QImage phasePicture(const QImage& map, int size, double ageDays) {
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(Qt::black);
    const double e = 2.0 * kPi * ageDays / kSynodicMonth;  // elongation of the Moon from the Sun
    const QVector3D sun(float(std::sin(e)), 0.0f, float(-std::cos(e)));
    const double earthshine = 0.005 * (1.0 + std::cos(e)) / 2.0;  // faint ashen light
    SphereView view{size / 2.0, size / 2.0, size / 2.0 - 0.5};
    view.samples = size > 64 ? 3 : 4;
    renderSphere(img, view, [&](const QVector3D& n, double lon, double lat) {
        const QVector3D albedo = sampleMap(map, lon, lat) * 1.5f;
        const double mu0 = QVector3D::dotProduct(n, sun), mu = n.z();
        // Lommel-Seeliger law: the full Moon shows no limb darkening, the terminator fades smoothly.
        const double lit = mu0 > 0 ? 2.0 * mu0 / (mu0 + mu) : 0.0;
        return albedo * float(std::min(lit, 1.15) + earthshine);
    });
    return img;
}

struct LabelledFeature {
    double lat, lon;
    int x, y;
    const char* name;
};

// Label corners of the map's name tables with the selenographic position of each feature.
constexpr LabelledFeature kLabels[] = {
    {32.8, -15.6, 140, 130, "Mare Imbrium"},
    {28.0, 17.5, 250, 145, "Mare Serenitatis"},
    {17.0, 59.1, 385, 180, "Mare Crisium"},
    {8.5, 31.4, 285, 210, "Mare Tranquilitatis"},
    {18.9, -3.7, 198, 165, "Mt Apenines"},
    {-21.3, -16.6, 140, 320, "Mare Nubium"},
    {-7.8, 51.3, 360, 255, "Mare Fecunditatis"},
    {56.0, 1.4, 230, 50, "Mare Frigoris"},
    {-24.4, -38.6, 77, 334, "Mare Humorum"},
    {-15.2, 35.5, 330, 310, "Mare Nectaris"},
    {18.4, -57.4, 50, 240, "Oceanus Procellarum"},
    {46.4, -0.8, 230, 80, "Mt Alps"},
    {13.3, 3.6, 220, 195, "Mare Vaporum"},
    {2.4, 1.7, 208, 238, "Sinus Medii"},
    {44.1, -31.5, 145, 85, "Sinus Iridum"},
    {51.6, -9.4, 230, 65, "Plato"},
    {9.6, -20.1, 165, 210, "Copernicus"},
    {-43.3, -11.2, 215, 410, "Tycho"},
    {8.1, -38.0, 101, 207, "Kepler"},
    {29.7, -4.0, 234, 130, "Archimedes"},
    {-9.3, -1.9, 240, 275, "Ptolemaeus"},
    {-5.2, -68.6, 42, 266, "Grimaldi"},
    {50.2, 17.4, 295, 70, "Aristoteles"},
};

struct Framing {
    double cx, cy, r, lon0, lat0, rms;
};

// Orthographic position of (lat, lon) for a disc seen from above (lat0, lon0), unit radius.
QPointF project(double lat, double lon, double lat0, double lon0) {
    const double la = lat * kRad, dl = (lon - lon0) * kRad, b0 = lat0 * kRad;
    return {std::cos(la) * std::sin(dl), std::cos(b0) * std::sin(la) - std::sin(b0) * std::cos(la) * std::cos(dl)};
}

// The map's framing: centre, radius and libration that put the labels on their features.
// A sea, bay or range label is centred on its feature; a crater label (rows 15 on) starts at
// its crater; both at the middle of the text line's height. Oceanus Procellarum spans half the
// western disc and its label sits far from its nominal centre, so it does not enter the fit.
// The libration searched stays within the real one (8 degrees in longitude, 7 in latitude).
Framing fitFraming() {
    const QFontMetricsF fm(uiFont(11));
    std::vector<QPointF> anchor;
    std::vector<QPointF> pos;  // (lat, lon)
    for (size_t i = 0; i < std::size(kLabels); ++i) {
        const auto& l = kLabels[i];
        if (QString(l.name) == "Oceanus Procellarum") continue;
        const double along = i >= 15 ? 0.0 : 0.5;
        anchor.emplace_back(l.x + along * fm.horizontalAdvance(l.name), l.y + fm.height() / 2);
        pos.emplace_back(l.lat, l.lon);
    }
    Framing best{0, 0, 0, 0, 0, 1e9};
    for (double lat0 = -7; lat0 <= 7.001; lat0 += 0.25)
        for (double lon0 = -8; lon0 <= 8.001; lon0 += 0.25) {
            std::vector<QPointF> p;
            QPointF mp, ma;
            for (size_t i = 0; i < pos.size(); ++i) {
                p.push_back(project(pos[i].x(), pos[i].y(), lat0, lon0));
                mp += p.back();
                ma += anchor[i];
            }
            const double n = double(p.size());
            mp /= n;
            ma /= n;
            double num = 0, den = 0;
            for (size_t i = 0; i < p.size(); ++i) {
                const QPointF d = p[i] - mp, a = anchor[i] - ma;
                num += d.x() * a.x() - d.y() * a.y();
                den += d.x() * d.x() + d.y() * d.y();
            }
            const double r = num / den;
            const double cx = ma.x() - r * mp.x(), cy = ma.y() + r * mp.y();
            double ss = 0;
            for (size_t i = 0; i < p.size(); ++i) {
                const double dx = cx + r * p[i].x() - anchor[i].x(), dy = cy - r * p[i].y() - anchor[i].y();
                ss += dx * dx + dy * dy;
            }
            const double rms = std::sqrt(ss / n);
            if (rms < best.rms) best = {cx, cy, r, lon0, lat0, rms};
        }
    return best;
}

QImage moonMap(const QImage& map, const Framing& f) {
    QImage img(500, 500, QImage::Format_RGB32);
    img.fill(Qt::black);
    const double b0 = f.lat0 * kRad, l0 = f.lon0 * kRad;
    // View frame -> selenographic: the sub-observer point (lat0, lon0) faces the viewer.
    for (int py = 0; py < 500; ++py) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(py));
        for (int px = 0; px < 500; ++px) {
            QVector3D sum;
            int inside = 0;
            for (int s = 0; s < 9; ++s) {
                const double X = (px + (s % 3 + 0.5) / 3 - f.cx) / f.r;
                const double Y = -(py + (s / 3 + 0.5) / 3 - f.cy) / f.r;
                const double rr = X * X + Y * Y;
                if (rr > 1) continue;
                const double Z = std::sqrt(1 - rr);
                const double lat = std::asin(std::clamp(Y * std::cos(b0) + Z * std::sin(b0), -1.0, 1.0));
                const double zf = -Y * std::sin(b0) + Z * std::cos(b0);
                const double lon = std::atan2(X, zf) + l0;
                sum += sampleMap(map, lon / kRad, lat / kRad);
                ++inside;
            }
            if (inside) line[px] = rgbFromLinear(sum / 9.0f * 1.45f);
        }
    }
    return img;
}

QImage semBackground(const Output& out) {
    QImage img(360, 120, QImage::Format_RGB32);
    // Sky from dark beside the Sun to blue around the Earth.
    for (int x = 0; x < 360; ++x) {
        const double t = x / 359.0;
        const QColor c(int(4 + 6 * t), int(6 + 22 * t), int(16 + 90 * t * t));
        for (int y = 0; y < 120; ++y) img.setPixel(x, y, c.rgb());
    }
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient glow(QPointF(-30, 60), 110);
        glow.setColorAt(0.0, QColor(255, 230, 150, 200));
        glow.setColorAt(0.5, QColor(255, 170, 60, 60));
        glow.setColorAt(1.0, QColor(255, 150, 40, 0));
        p.fillRect(img.rect(), glow);
        p.setPen(QPen(QColor(150, 150, 170, 110), 1, Qt::DotLine));
        p.drawEllipse(QPointF(286, 60), 50, 50);  // the Moon's orbit
    }
    const QImage sun = out.loadSource("textures/sun.png");
    SphereView sv{-30, 60, 50};
    renderSphere(img, sv, [&](const QVector3D& n, double lon, double lat) {
        const double limb = 0.4 + 0.6 * std::pow(double(n.z()), 0.5);
        return sampleMap(sun, lon, lat) * float(1.6 * limb);
    });
    // The Earth seen from above its north pole, the Sun to the left: day side lit, city lights at night.
    const QImage day =
        out.loadSource("earth/earth.jpg").scaled(512, 256, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage night =
        out.loadSource("earth/night.jpg").scaled(512, 256, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    SphereView ev{286, 60, 15};
    ev.tiltDeg = 90;
    ev.samples = 4;
    renderSphere(img, ev, [&](const QVector3D& n, double lon, double lat) {
        const double mu0 = -n.x();
        const double day01 = std::clamp(mu0 * 4.0 + 0.5, 0.0, 1.0);  // soft terminator
        const QVector3D lit = sampleMap(day, lon, lat) * float(0.35 + 1.8 * std::max(0.0, mu0)) * float(day01);
        const QVector3D lights = sampleMap(night, lon, lat) * float(0.6 * (1.0 - day01));
        const double rim = std::pow(1.0 - n.z(), 3.0);  // the blue of the atmosphere at the limb
        return lit + lights + QVector3D(0.03f, 0.08f, 0.30f) * float(0.25 + 0.75 * rim);
    });
    return img;
}

}  // namespace

void renderMoon(Output& out) {
    const QImage full = out.loadSource("textures/moon_4k.jpg");
    const QImage small = full.scaled(512, 256, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage tiny = full.scaled(256, 128, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int k = 1; k <= 30; ++k) {
        const QImage big = phasePicture(small, 100, k - 1);
        const QImage little = phasePicture(tiny, 50, k - 1);
        const QString n = QString("%1").arg(k, 2, 10, QChar('0'));
        out.save(big, "images/moon/phase100_" + n + ".png", "Moon phases 100 x 100");
        out.save(big.mirrored(true, true), "images/moon/phase100_180_" + n + ".png",
                 "Moon phases 100 x 100, turned 180°");
        out.save(little, "images/moon/phase50_" + n + ".png", "Moon phases 50 x 50");
        out.save(little.mirrored(true, true), "images/moon/phase50_180_" + n + ".png",
                 "Moon phases 50 x 50, turned 180°");
    }

    const Framing f = fitFraming();
    std::printf(
        "noxpics: Moon map framing centre (%.1f, %.1f) radius %.1f libration lon %.2f lat %.2f, "
        "label fit rms %.1f px\n",
        f.cx, f.cy, f.r, f.lon0, f.lat0, f.rms);
    const QImage mid = full.scaled(2048, 1024, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    out.save(moonMap(mid, f), "images/moon/moonmap.png", "Moon map");
    out.save(semBackground(out), "images/moon/sem.png", "Sun-Earth-Moon background");
}

}  // namespace pics
