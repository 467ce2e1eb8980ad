// Shared helpers of the picture generator: output registry, source data, sampling.
#pragma once

#include <QColor>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QVector3D>

#include <cmath>
#include <functional>
#include <vector>

namespace pics {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180.0;  // radians per degree

// Where pictures come from and where they go; every saved picture is listed for the contact sheet.
class Output {
public:
    Output(QString sourceDir, QString programDir);
    QString source(const QString& rel) const;     // path of a source file, aborts if missing
    QImage loadSource(const QString& rel) const;  // decoded source picture, ARGB32 or RGB32
    void save(const QImage& img, const QString& rel, const QString& group);
    struct Entry {
        QString rel, group;
        QImage img;
    };
    void setCatalogue(QString path) { catalogue_ = std::move(path); }
    const QString& catalogue() const { return catalogue_; }  // the program's star catalogue
    const std::vector<Entry>& entries() const { return entries_; }

private:
    QString sourceDir_, programDir_, catalogue_;
    std::vector<Entry> entries_;
};

// One star of the d3-celestial catalogue (J2000, degrees).
struct Star {
    int hip;
    double ra, dec, mag, bv;
    bool hasBv;
};
struct Polyline {
    std::vector<QPointF> pts;
};  // (ra, dec) in degrees
struct ConstellationName {
    QString abbr, name;
    double ra, dec;
    int rank;
};

struct SkyData {
    std::vector<Star> stars;  // sorted by magnitude, brightest first
    std::vector<Polyline> figures;
    std::vector<ConstellationName> names;
};
SkyData loadSky(const Output& out);

// Mean colour of a star of the given B-V, as the eye sees it at a telescope (blackbody tint).
QColor starColor(double bv);
double bvToKelvin(double bv);
QColor blackbody(double kelvin);

// Bilinear lookup in an equirectangular map (lon, lat in degrees; lon 0 in the centre column,
// east to the right, the edges at 180). Returns linear RGB in 0..1.
QVector3D sampleMap(const QImage& map, double lonDeg, double latDeg);
QVector3D sampleBilinear(const QImage& img, double x, double y);  // pixel centres at +0.5

// Linear-light helpers: maps are sRGB; shading is done in linear light.
double toLinear(int c);
int toSrgb(double v);
QRgb rgbFromLinear(const QVector3D& v, double alpha = 1.0);

QFont uiFont(double pixelSize, bool bold = false);

// Renders a sphere (north pole tilted toward the viewer by tiltDeg) by supersampling each pixel.
// shade(n, lonDeg, latDeg) gives the linear colour of the surface point with the view-frame
// normal n (x right, y up, z toward the viewer); the disc has radius r centred at (cx, cy).
struct SphereView {
    double cx, cy, r, tiltDeg = 0.0, flattening = 0.0;
    int samples = 3;
};
void renderSphere(QImage& img, const SphereView& view,
                  const std::function<QVector3D(const QVector3D& n, double lonDeg, double latDeg)>& shade);

// Equatorial (degrees) of the ecliptic point at longitude lambda (degrees), obliquity J2000.
QPointF eclipticToEquatorial(double lambdaDeg);

// A small deterministic generator so that every run draws the same skyline and scatter.
class Rng {
public:
    explicit Rng(unsigned seed) : s_(seed ? seed : 1u) {}
    unsigned next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    double uniform() { return (next() & 0xFFFFFF) / double(0x1000000); }

private:
    unsigned s_;
};

// Renderers; each saves its pictures through out.
void renderSkyCharts(Output& out, const SkyData& sky);
void renderMoon(Output& out);
void renderPlanets(Output& out);
void renderEarth(Output& out, const SkyData& sky);
void renderDeepSky(Output& out);
void renderInstruments(Output& out, const SkyData& sky);

QImage contactSheet(const Output& out);

}  // namespace pics
