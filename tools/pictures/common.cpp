/*
 * Provides the shared plumbing of the picture tool. Output resolves source paths, writes results
 * under the program directory and records each saved picture; a missing, undecodable or unwritable
 * file ends the process with status 1. loadSky reads three JSON catalogues into SkyData. The
 * colour helpers turn B-V into a temperature and a paled star colour, and sRGB values pass to
 * linear light and back through cached tables. Sampling and renderSphere work in linear light:
 * each sphere pixel averages shaded subsamples and is blended over the pixel already in the image.
 */
#include "common.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace pics {

Output::Output(QString sourceDir, QString programDir)
    : sourceDir_(std::move(sourceDir)), programDir_(std::move(programDir)) {}

// Joins rel onto the source directory; a missing file ends the process, so callers never receive a
// path that does not exist.
QString Output::source(const QString& rel) const {
    const QString path = QDir(sourceDir_).filePath(rel);
    if (!QFileInfo::exists(path)) {
        std::fprintf(stderr, "noxpics: source file missing: %s\n", qPrintable(path));
        std::exit(1);
    }
    return path;
}

QImage Output::loadSource(const QString& rel) const {
    QImage img(source(rel));
    if (img.isNull()) {
        std::fprintf(stderr, "noxpics: cannot decode %s\n", qPrintable(rel));
        std::exit(1);
    }
    // 32-bit formats let sampleBilinear and other code read scanlines directly as QRgb values.
    return img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

void Output::save(const QImage& img, const QString& rel, const QString& group) {
    const QString path = QDir(programDir_).filePath(rel);
    // Creates any missing parent folders so that nested relative paths can be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString suffix = QFileInfo(path).suffix().toLower();
    bool ok;
    // The format comes from the suffix, not from the picture: jpg is saved at quality 92 without
    // alpha, bmp as 24-bit RGB, and every other suffix as PNG.
    if (suffix == "jpg")
        ok = img.convertToFormat(QImage::Format_RGB32).save(path, "JPG", 92);
    else if (suffix == "bmp")
        ok = img.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
    else
        ok = img.save(path, "PNG");
    if (!ok) {
        std::fprintf(stderr, "noxpics: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    // Only reached when the write succeeded; entries keep the order of the save calls.
    entries_.push_back({rel, group, img});
}

namespace {

// Reads the top-level "features" array of a JSON source; an unopenable file exits without a
// message, and malformed JSON yields an empty array.
QJsonArray features(const Output& out, const QString& rel) {
    QFile f(out.source(rel));
    if (!f.open(QIODevice::ReadOnly)) std::exit(1);
    return QJsonDocument::fromJson(f.readAll()).object().value("features").toArray();
}

// Maps longitude in -180..180 to right ascension 0..360, e.g. -10 becomes 350.
double raOf(double lon) { return lon < 0 ? lon + 360.0 : lon; }

}  // namespace

SkyData loadSky(const Output& out) {
    SkyData sky;
    for (const auto& v : features(out, "catalogues/d3-celestial/stars.6.json")) {
        const QJsonObject o = v.toObject();
        const QJsonObject p = o.value("properties").toObject();
        const QJsonArray c = o.value("geometry").toObject().value("coordinates").toArray();
        // Stars without a "bv" value get 0.6 with hasBv false, so colour lookups still work while
        // callers can tell the value is a default.
        const QString bv = p.value("bv").toString();
        sky.stars.push_back({o.value("id").toInt(), raOf(c[0].toDouble()), c[1].toDouble(), p.value("mag").toDouble(),
                             bv.isEmpty() ? 0.6 : bv.toDouble(), !bv.isEmpty()});
    }
    // Ties in magnitude are broken by id, so the order is the same on every run.
    std::sort(sky.stars.begin(), sky.stars.end(),
              [](const Star& a, const Star& b) { return a.mag != b.mag ? a.mag < b.mag : a.hip < b.hip; });
    for (const auto& v : features(out, "catalogues/d3-celestial/constellations.lines.json")) {
        // A feature's coordinates hold several lines; each becomes its own polyline.
        for (const auto& line : v.toObject().value("geometry").toObject().value("coordinates").toArray()) {
            Polyline pl;
            for (const auto& pt : line.toArray())
                pl.pts.emplace_back(raOf(pt.toArray()[0].toDouble()), pt.toArray()[1].toDouble());
            sky.figures.push_back(std::move(pl));
        }
    }
    for (const auto& v : features(out, "catalogues/d3-celestial/constellations.json")) {
        const QJsonObject o = v.toObject();
        const QJsonObject p = o.value("properties").toObject();
        const QJsonArray c = o.value("geometry").toObject().value("coordinates").toArray();
        // rank is stored as a string in the source and converted here; a non-numeric rank gives 0.
        sky.names.push_back({o.value("id").toString(), p.value("name").toString(), raOf(c[0].toDouble()),
                             c[1].toDouble(), p.value("rank").toString().toInt()});
    }
    return sky;
}

double bvToKelvin(double bv) {
    // Clamped to -0.4..2.0 first; e.g. bv 0.6 gives 4600*(1/2.252+1/1.172) ≈ 5970 K.
    bv = std::clamp(bv, -0.4, 2.0);
    return 4600.0 * (1.0 / (0.92 * bv + 1.7) + 1.0 / (0.92 * bv + 0.62));
}

QColor blackbody(double kelvin) {
    // Fit of the CIE colour of a Planck radiator, normalised to the brightest channel.
    const double t = std::clamp(kelvin, 1000.0, 40000.0) / 100.0;
    double r, g, b;
    // Temperature is clamped to 1000..40000 K and used in hundreds, so t runs 10..400. Up to t 66
    // red saturates and blue stays zero through t 19; above it blue saturates. Every channel is
    // clamped to 0..255 at the end.
    if (t <= 66) {
        r = 255;
        g = 99.4708025861 * std::log(t) - 161.1195681661;
        b = t <= 19 ? 0 : 138.5177312231 * std::log(t - 10) - 305.0447927307;
    } else {
        r = 329.698727446 * std::pow(t - 60, -0.1332047592);
        g = 288.1221695283 * std::pow(t - 60, -0.0755148492);
        b = 255;
    }
    auto c = [](double v) { return int(std::clamp(v, 0.0, 255.0)); };
    return QColor(c(r), c(g), c(b));
}

QColor starColor(double bv) {
    const QColor bb = blackbody(bvToKelvin(bv));
    // Stars look paler than their Planck colour; mix a third of white in.
    auto mix = [](int c) { return int(c * 0.7 + 255 * 0.3); };
    // e.g. a channel of 0 becomes 76, while 255 stays 255.
    return QColor(mix(bb.red()), mix(bb.green()), mix(bb.blue()));
}

namespace {
// Built once on first use: entry i holds the linear value of the 8-bit sRGB code i.
const std::array<double, 256>& linearTable() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            t[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}
}  // namespace

// Inputs outside 0..255 are clamped rather than indexing out of range.
double toLinear(int c) { return linearTable()[std::clamp(c, 0, 255)]; }

int toSrgb(double v) {
    // A table of 64k steps is finer than any 8-bit step of the sRGB curve.
    constexpr int kSteps = 65536;
    static const std::vector<unsigned char> table = [] {
        std::vector<unsigned char> t(kSteps + 1);
        for (int i = 0; i <= kSteps; ++i) {
            const double l = double(i) / kSteps;
            const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
            t[i] = static_cast<unsigned char>(std::lround(c * 255.0));
        }
        return t;
    }();
    // The input is clamped to 0..1 and rounded to one of 65537 entries, e.g. 0.5 reads entry
    // 32768.
    return table[size_t(std::lround(std::clamp(v, 0.0, 1.0) * kSteps))];
}

QRgb rgbFromLinear(const QVector3D& v, double alpha) {
    return qRgba(toSrgb(v.x()), toSrgb(v.y()), toSrgb(v.z()), int(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
}

QVector3D sampleBilinear(const QImage& img, double x, double y) {
    const int w = img.width(), h = img.height();
    // Shifting by half a pixel puts pixel centres on integers. x 0.5 reads pixel 0 exactly, while
    // x 0.2 gives x0 -1 and fx 0.7, which blends the last column with the first.
    x -= 0.5;
    y = std::clamp(y - 0.5, 0.0, h - 1.0);
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    auto px = [&](int xi, int yi) {
        // Columns wrap around, which suits maps whose left and right edges meet; rows are clamped
        // at the top and bottom.
        xi = ((xi % w) + w) % w;
        yi = std::clamp(yi, 0, h - 1);
        const QRgb c = reinterpret_cast<const QRgb*>(img.constScanLine(yi))[xi];
        return QVector3D(float(toLinear(qRed(c))), float(toLinear(qGreen(c))), float(toLinear(qBlue(c))));
    };
    const QVector3D top = px(x0, y0) * float(1 - fx) + px(x0 + 1, y0) * float(fx);
    const QVector3D bottom = px(x0, y0 + 1) * float(1 - fx) + px(x0 + 1, y0 + 1) * float(fx);
    return top * float(1 - fy) + bottom * float(fy);
}

QVector3D sampleMap(const QImage& map, double lonDeg, double latDeg) {
    // lon 0 lands on the centre column and lat 90 on the top edge, lat -90 on the bottom edge.
    const double x = (lonDeg / 360.0 + 0.5) * map.width();
    const double y = (0.5 - latDeg / 180.0) * map.height();
    return sampleBilinear(map, x, y);
}

QFont uiFont(double pixelSize, bool bold) {
    QFont f("DejaVu Sans");
    // Rounded to whole pixels and never below 1.
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

void renderSphere(QImage& img, const SphereView& v,
                  const std::function<QVector3D(const QVector3D&, double, double)>& shade) {
    // squash shortens the vertical axis by flattening times cos² of the tilt, so a flattened globe
    // looks most oblate when its pole lies in the picture plane.
    const double b = v.tiltDeg * kRad;
    const double squash = 1.0 - v.flattening * std::cos(b) * std::cos(b);
    // pole and front form the view frame tilted about the x axis. Latitude comes from the normal's
    // projection on pole, and longitude from atan2 of x against front.
    const QVector3D pole(0.0f, float(std::cos(b)), float(std::sin(b)));
    const QVector3D front(0.0f, float(-std::sin(b)), float(std::cos(b)));
    const int n = v.samples;
    // The disc's bounding box is widened by a pixel and clamped to the image.
    const int x0 = std::max(0, int(std::floor(v.cx - v.r - 1))),
              x1 = std::min(img.width() - 1, int(std::ceil(v.cx + v.r + 1)));
    const int y0 = std::max(0, int(std::floor(v.cy - v.r - 1))),
              y1 = std::min(img.height() - 1, int(std::ceil(v.cy + v.r + 1)));
    for (int py = y0; py <= y1; ++py) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(py));
        for (int px = x0; px <= x1; ++px) {
            QVector3D sum;
            int inside = 0;
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx) {
                    const double X = (px + (sx + 0.5) / n - v.cx) / v.r;
                    const double Y = -(py + (sy + 0.5) / n - v.cy) / v.r / squash;
                    const double rr = X * X + Y * Y;
                    // Subsamples outside the unit disc are skipped, so rim pixels get only partial
                    // coverage.
                    if (rr > 1.0) continue;
                    const QVector3D nv(float(X), float(Y), float(std::sqrt(1.0 - rr)));
                    const double lat = std::asin(std::clamp(QVector3D::dotProduct(nv, pole), -1.0f, 1.0f)) / kRad;
                    const double lon = std::atan2(nv.x(), QVector3D::dotProduct(nv, front)) / kRad;
                    sum += shade(nv, lon, lat);
                    ++inside;
                }
            if (!inside) continue;
            // Coverage fraction: with 3 samples, 6 of 9 inside blends the mean shade at 0.667 over
            // the existing pixel. The blend is done in linear light.
            const double a = double(inside) / (n * n);
            const QVector3D c = sum / float(inside);
            const QRgb bg = line[px];
            const QVector3D back(float(toLinear(qRed(bg))), float(toLinear(qGreen(bg))), float(toLinear(qBlue(bg))));
            // Alpha keeps the larger of coverage and the background's alpha, so a sphere never
            // makes an opaque pixel transparent.
            line[px] = rgbFromLinear(c * float(a) + back * float(1 - a), std::max(a, qAlpha(bg) / 255.0));
        }
    }
}

QPointF eclipticToEquatorial(double lambdaDeg) {
    const double eps = 23.4392911 * kRad, l = lambdaDeg * kRad;
    // Ecliptic latitude is taken as zero; e.g. lambda 90 gives RA 90 and a declination equal to
    // the obliquity, 23.44.
    double ra = std::atan2(std::cos(eps) * std::sin(l), std::cos(l)) / kRad;
    // atan2 returns -180..180, so RA is moved into 0..360.
    if (ra < 0) ra += 360.0;
    return {ra, std::asin(std::sin(eps) * std::sin(l)) / kRad};
}

}  // namespace pics
