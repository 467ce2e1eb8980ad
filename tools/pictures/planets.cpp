// Jupiter's faces, the Galilean moons' panel pictures and the six body pictures.
#include "common.h"

#include <QPainter>

namespace pics {
namespace {

constexpr double kSaturnRingInner = 74510.0 / 60268.0;  // Saturn equatorial radii
constexpr double kSaturnRingOuter = 140390.0 / 60268.0;

struct Globe {
    const QImage* map;
    double cmDeg = 0.0;    // longitude of the map facing the viewer
    double tiltDeg = 0.0;  // north pole toward the viewer
    double flattening = 0.0;
    double limb = 0.0;  // limb darkening exponent (0: none)
    double gain = 1.0;
    QVector3D sun{0.0f, 0.0f, 1.0f};  // direction to the Sun, view frame
    const QImage* rings = nullptr;    // radial ring profile with opacity
};

// Ray-casts an oblate globe (and its rings) of equatorial radius r centred at (cx, cy).
void drawGlobe(QImage& img, double cx, double cy, double r, const Globe& g, int samples = 4) {
    const double b = g.tiltDeg * kRad, sb = std::sin(b), cb = std::cos(b);
    const double k = 1.0 / ((1.0 - g.flattening) * (1.0 - g.flattening));
    const double reach = g.rings ? kSaturnRingOuter : 1.0;
    for (int py = std::max(0, int(cy - r * reach - 2)); py < std::min(img.height(), int(cy + r * reach + 2)); ++py) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(py));
        for (int px = std::max(0, int(cx - r * reach - 2)); px < std::min(img.width(), int(cx + r * reach + 2)); ++px) {
            const QRgb bg = line[px];
            const QVector3D back(float(toLinear(qRed(bg))), float(toLinear(qGreen(bg))), float(toLinear(qBlue(bg))));
            QVector3D sum;
            for (int s = 0; s < samples * samples; ++s) {
                const double X = (px + (s % samples + 0.5) / samples - cx) / r;
                const double Y = -(py + (s / samples + 0.5) / samples - cy) / r;
                QVector3D colour = back;
                // Globe: X^2 + c^2 + k b^2 = 1 with b = Y cb + z sb, c = -Y sb + z cb.
                const double qa = cb * cb + k * sb * sb;
                const double qb = 2 * (-Y * sb * cb + k * Y * cb * sb);
                const double qc = X * X + Y * Y * sb * sb + k * Y * Y * cb * cb - 1.0;
                const double disc = qb * qb - 4 * qa * qc;
                double zGlobe = -1e9;
                if (disc >= 0) {
                    zGlobe = (-qb + std::sqrt(disc)) / (2 * qa);
                    const double pb = Y * cb + zGlobe * sb, pc = -Y * sb + zGlobe * cb;
                    QVector3D nb(float(X), float(k * pb), float(pc));  // body frame: east, north, front
                    nb.normalize();
                    const QVector3D nv(nb.x(), float(nb.y() * cb - nb.z() * sb), float(nb.y() * sb + nb.z() * cb));
                    const double lat = std::asin(std::clamp(nb.y(), -1.0f, 1.0f)) / kRad;
                    double lon = std::atan2(nb.x(), nb.z()) / kRad + g.cmDeg;
                    lon = std::remainder(lon, 360.0);
                    const double mu = std::max(0.0, double(nv.z()));
                    const double mu0 = QVector3D::dotProduct(nv, g.sun);
                    double light =
                        mu0 > 0 ? (g.limb > 0 ? std::pow(float(mu0), float(g.limb)) : 2 * mu0 / (mu0 + mu + 1e-9))
                                : 0.0;
                    light = std::min(light, 1.2);
                    colour = sampleMap(*g.map, lon, lat) * float(light * g.gain);
                }
                if (g.rings && std::abs(sb) > 1e-6) {
                    const double zRing = -Y * cb / sb;
                    const double rho = std::sqrt(X * X + Y * Y + zRing * zRing);
                    if (rho >= kSaturnRingInner && rho <= kSaturnRingOuter && zRing > zGlobe) {
                        const double t = (rho - kSaturnRingInner) / (kSaturnRingOuter - kSaturnRingInner);
                        const QRgb rc =
                            g.rings->pixel(std::clamp(int(t * g.rings->width()), 0, g.rings->width() - 1), 0);
                        const double a = qAlpha(rc) / 255.0;
                        const QVector3D ringColour(float(toLinear(qRed(rc))), float(toLinear(qGreen(rc))),
                                                   float(toLinear(qBlue(rc))));
                        colour = ringColour * float(a * g.gain * 1.8) +
                                 colour * float(1 - a);  // the B ring is about as bright as the globe
                    }
                }
                sum += colour;
            }
            line[px] = rgbFromLinear(sum / float(samples * samples));
        }
    }
}

QImage blank(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::black);
    return img;
}

QVector3D sunAtElongation(double deg) { return {float(std::sin(deg * kRad)), 0.0f, float(-std::cos(deg * kRad))}; }

}  // namespace

void renderPlanets(Output& out) {
    const QImage jupiter = out.loadSource("textures/jupiter.png");
    // System II longitude grows to the west, i.e. to the left of the map; the map's Great Red
    // Spot stands at 49 degrees west. The face for meridian L turns the map by -L.
    Globe jg{&jupiter};
    jg.flattening = 0.0649;
    jg.limb = 0.8;
    jg.gain = 1.25;
    for (int k = 1; k <= 36; ++k) {
        QImage img = blank(140, 140);
        jg.cmDeg = -(k - 1) * 10.0;
        drawGlobe(img, 70, 70, 66, jg, 3);
        out.save(img, QString("images/jupiter/lcm_%1.png").arg(k, 2, 10, QChar('0')),
                 "Jupiter's face, central meridian 0° to 350°");
    }

    // The body panel of the Galilean moons window: each moon centred on its sub-Jupiter meridian.
    const char* moonMaps[] = {"textures/io.png", "textures/europa.png", "textures/ganymede.png",
                              "textures/callisto.png"};
    for (int i = 0; i < 4; ++i) {
        const QImage map = out.loadSource(moonMaps[i]);
        Globe mg{&map};
        mg.gain = 1.1;
        QImage img = blank(100, 100);
        drawGlobe(img, 50, 50, 46, mg);
        out.save(img, QString("planets/j%1.bmp").arg(i + 1), "Galilean moons and Jupiter (body panel)");
    }
    {
        QImage img = blank(100, 100);
        Globe g = jg;
        g.cmDeg = -49.0;
        drawGlobe(img, 50, 50, 46, g);
        out.save(img, "planets/p5.bmp", "Galilean moons and Jupiter (body panel)");
    }

    // The six bodies of the main window: buttons of 113 x 90 and the 105 x 105 picture.
    const QImage moon = out.loadSource("textures/moon.png");
    const QImage mercury = out.loadSource("textures/mercury.png");
    const QImage venus = out.loadSource("textures/venus.png");
    const QImage mars = out.loadSource("textures/mars.png");
    const QImage saturn = out.loadSource("textures/saturn.png");
    const QImage rings = out.loadSource("textures/saturn_rings_radial.png");
    struct Body {
        const char* name;
        Globe g;
        double scale;
    };
    Globe moonG{&moon};
    moonG.sun = sunAtElongation(115);
    moonG.gain = 1.5;
    Globe mercuryG{&mercury};
    mercuryG.sun = sunAtElongation(100);
    mercuryG.gain = 1.2;
    Globe venusG{&venus};
    venusG.sun = sunAtElongation(70);
    venusG.limb = 0.6;
    Globe marsG{&mars};
    marsG.sun = sunAtElongation(160);
    marsG.tiltDeg = 15;
    marsG.gain = 1.2;
    Globe jupiterG = jg;
    jupiterG.cmDeg = -49.0;
    Globe saturnG{&saturn};
    saturnG.tiltDeg = 22;
    saturnG.flattening = 0.098;
    saturnG.limb = 0.7;
    saturnG.gain = 1.2;
    saturnG.rings = &rings;
    const Body bodies[] = {{"Moon", moonG, 1.0},       {"Mercury", mercuryG, 1.0},
                           {"Venus", venusG, 1.0},     {"Mars", marsG, 1.0},
                           {"Jupiter", jupiterG, 1.0}, {"Saturn", saturnG, 1.0 / kSaturnRingOuter}};
    for (int i = 0; i < 6; ++i) {
        const Body& b = bodies[i];
        QImage button = blank(113, 90);
        drawGlobe(button, 56.5, 40, 34 * (i == 5 ? 1.55 : 1.0) * b.scale * (i == 5 ? 1.0 : 1.0), b.g);
        {
            QPainter p(&button);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.setFont(uiFont(10));
            p.setPen(QColor(200, 200, 200));
            p.drawText(QRect(0, 76, 113, 14), Qt::AlignCenter, b.name);
        }
        out.save(button, QString("images/bodies/button_%1.png").arg(i), "Body buttons 113 x 90");
        QImage selected = blank(105, 105);
        drawGlobe(selected, 52.5, 52.5, 48 * b.scale, b.g);
        out.save(selected, QString("images/bodies/selected_%1.png").arg(i), "Selected body 105 x 105");
    }
}

}  // namespace pics
