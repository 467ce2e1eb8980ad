// The five deep-sky pictures, 255 x 255, north up and east left, centred on the object.
#include "common.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace pics {
namespace {

constexpr int kSize = 255;

struct Affine {
    double u[3], v[3];
};  // u = u0 + u1 xi + u2 eta, likewise v

// Least-squares affine map from tangent-plane offsets (degrees) to texture coordinates,
// through the four placed corners of a photograph.
Affine fitCorners(const QJsonArray& world, double ra0, double dec0) {
    double m[3][3] = {}, bu[3] = {}, bv[3] = {};
    const double tex[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        double ra = world[i].toArray()[0].toDouble();
        const double dec = world[i].toArray()[1].toDouble();
        const double dra = std::remainder(ra - ra0, 360.0);
        const double row[3] = {1.0, dra * std::cos(dec0 * kRad), dec - dec0};
        for (int a = 0; a < 3; ++a) {
            for (int b = 0; b < 3; ++b) m[a][b] += row[a] * row[b];
            bu[a] += row[a] * tex[i][0];
            bv[a] += row[a] * tex[i][1];
        }
    }
    // Cramer's rule on the 3 x 3 normal equations.
    auto det = [](double a[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    Affine f{};
    const double d = det(m);
    for (int c = 0; c < 3; ++c) {
        double mu[3][3], mv[3][3];
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b) {
                mu[a][b] = b == c ? bu[a] : m[a][b];
                mv[a][b] = b == c ? bv[a] : m[a][b];
            }
        f.u[c] = det(mu) / d;
        f.v[c] = det(mv) / d;
    }
    return f;
}

// A square field of the sky: its side and the offset of its centre from the object (degrees,
// xi to the east, eta to the north).
struct Field {
    double size, xi, eta;
};

// The part of a texture that holds the photograph, in texture coordinates: some pictures are
// wide photographs padded with black bands to a square. A row or column belongs to the
// photograph when at least a quarter of its pixels are not black (or transparent): the
// vignetted rim beside a band is mostly black too.
struct Extent {
    double u0 = 0, u1 = 1, v0 = 0, v1 = 1;
};
Extent photographExtent(const QImage& photo) {
    const int w = photo.width(), h = photo.height();
    std::vector<int> rows(h), cols(w);
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(photo.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (qAlpha(line[x]) > 0 && std::max({qRed(line[x]), qGreen(line[x]), qBlue(line[x])}) > 2)
                ++rows[y], ++cols[x];
    }
    auto span = [](const std::vector<int>& n, int need) {
        int first = 0, last = int(n.size()) - 1;
        while (first < last && n[first] < need) ++first;
        while (last > first && n[last] < need) --last;
        return std::pair{first, last + 1};
    };
    const auto [x0, x1] = span(cols, h / 4);
    const auto [y0, y1] = span(rows, w / 4);
    // Texture v runs from the last row (0) up to the first (1).
    return {double(x0) / w, double(x1) / w, 1.0 - double(y1) / h, 1.0 - double(y0) / h};
}

// Whether the whole field lies on the photograph; the map is affine, so its corners tell.
bool onPhotograph(const Affine& f, const Extent& e, const Field& field) {
    for (double sx : {-0.5, 0.5})
        for (double sy : {-0.5, 0.5}) {
            const double xi = field.xi + sx * field.size, eta = field.eta + sy * field.size;
            const double u = f.u[0] + f.u[1] * xi + f.u[2] * eta, v = f.v[0] + f.v[1] * xi + f.v[2] * eta;
            if (u < e.u0 || u > e.u1 || v < e.v0 || v > e.v1) return false;
        }
    return true;
}

// The largest field up to `wanted` that lies on the photograph, so that no corner of the picture
// is empty: centred on the object where that gives the largest field, else moved by at most
// a sixth of `wanted` (the object stays in the middle third).
Field fieldOnPhotograph(const Affine& f, const Extent& e, double wanted) {
    constexpr int kSteps = 12;
    const double maxShift = wanted / 6;
    Field best{0, 0, 0};
    for (int i = -kSteps; i <= kSteps; ++i)
        for (int j = -kSteps; j <= kSteps; ++j) {
            Field lo{0, maxShift * i / kSteps, maxShift * j / kSteps}, hi = lo;
            hi.size = wanted;
            if (onPhotograph(f, e, hi)) {
                lo = hi;
            } else {
                for (int k = 0; k < 30; ++k) {
                    const Field mid{(lo.size + hi.size) / 2, lo.xi, lo.eta};
                    (onPhotograph(f, e, mid) ? lo : hi) = mid;
                }
            }
            // Larger fields first; among equal ones (to 0.1%) the one nearer the object.
            const bool larger = lo.size > best.size * 1.001;
            const bool nearer =
                lo.size > best.size * 0.999 && std::hypot(lo.xi, lo.eta) < std::hypot(best.xi, best.eta) - 1e-12;
            if (larger || nearer) best = lo;
        }
    return best;
}

QImage cropPhotograph(const QImage& photo, const Affine& f, const Field& field) {
    const double fieldDeg = field.size;
    QImage img(kSize, kSize, QImage::Format_RGB32);
    const double srcPerOut =
        photo.width() * fieldDeg / kSize * std::hypot(f.u[1], f.v[1]);  // source pixels per output pixel
    const int n = std::clamp(int(std::ceil(srcPerOut)), 2, 6);
    for (int py = 0; py < kSize; ++py) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(py));
        for (int px = 0; px < kSize; ++px) {
            QVector3D sum;
            for (int s = 0; s < n * n; ++s) {
                const double xi = field.xi - ((px + (s % n + 0.5) / n) / kSize - 0.5) * fieldDeg;  // east to the left
                const double eta = field.eta + (0.5 - (py + (s / n + 0.5) / n) / kSize) * fieldDeg;
                const double u = std::clamp(f.u[0] + f.u[1] * xi + f.u[2] * eta, 0.0, 1.0);
                const double v = std::clamp(f.v[0] + f.v[1] * xi + f.v[2] * eta, 0.0, 1.0);
                const double x = u * photo.width(), y = (1.0 - v) * photo.height();
                // Transparent parts of the palette pictures are sky: weigh the colour by alpha.
                const QRgb c =
                    photo.pixel(std::clamp(int(x), 0, photo.width() - 1), std::clamp(int(y), 0, photo.height() - 1));
                const QVector3D col = sampleBilinear(photo, x, y);
                sum += col * float(qAlpha(c) / 255.0);
            }
            line[px] = rgbFromLinear(sum / float(n * n));
        }
    }
    return img;
}

// Albireo as a telescope shows it: the golden primary and the blue companion 34.4" away at
// position angle 54 degrees, each a seeing disc whose size and brightness follow its magnitude.
QImage albireo() {
    constexpr double kSeparation = 34.4, kPositionAngle = 54.0, kField = 150.0;  // arc seconds, degrees
    const double scale = kSize / kField;
    struct Component {
        double x, y, mag, kelvin;
    };
    const double c = kSize / 2.0;
    const Component stars[] = {
        {c, c, 3.1, 4080.0},  // beta1 Cyg A, K3 II, B-V 1.13
        {c - std::sin(kPositionAngle * kRad) * kSeparation * scale,
         c - std::cos(kPositionAngle * kRad) * kSeparation * scale, 5.1, 12500.0},  // beta2 Cyg B, B8 Ve, B-V -0.10
    };
    QImage img(kSize, kSize, QImage::Format_RGB32);
    for (int py = 0; py < kSize; ++py) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(py));
        for (int px = 0; px < kSize; ++px) {
            QVector3D sum(0.001f, 0.001f, 0.002f);
            for (const auto& s : stars) {
                const double flux = std::pow(10.0, -0.4 * (s.mag - 3.1));
                const double r2 = (px + 0.5 - s.x) * (px + 0.5 - s.x) + (py + 0.5 - s.y) * (py + 0.5 - s.y);
                const double core = 3.0 + 2.6 * flux, halo = 10.0 + 8.0 * flux;
                const double i =
                    flux * (1.8 * std::exp(-r2 / (2 * core * core)) + 0.08 * std::exp(-r2 / (2 * halo * halo)));
                // The eye sees the pair's tints stronger than a Planck colour: saturation raised.
                const QColor bb = blackbody(s.kelvin).toHsv();
                const QColor tint =
                    QColor::fromHsvF(bb.hsvHueF(), std::min(1.0f, bb.hsvSaturationF() * 2.2f), 1.0f).toRgb();
                const QVector3D col(float(toLinear(tint.red())), float(toLinear(tint.green())),
                                    float(toLinear(tint.blue())));
                sum += col * float(i);
            }
            // Saturating response: bright cores go white at the centre but keep their colour around it.
            const auto tone = [](float v) { return float(1.0 - std::exp(-double(v))); };
            line[px] = rgbFromLinear(QVector3D(tone(sum.x()), tone(sum.y()), tone(sum.z())));
        }
    }
    return img;
}

}  // namespace

void renderDeepSky(Output& out) {
    QFile f(out.source("deepsky/textures-excerpt.json"));
    if (!f.open(QIODevice::ReadOnly)) std::exit(1);
    const QJsonArray entries = QJsonDocument::fromJson(f.readAll()).array();

    out.save(albireo(), "images/deepsky/deepsky_1.png", "Deep-sky objects");
    // Centres are the objects' listed positions; the fields keep the object whole and are
    // narrowed (and moved a little) where the photograph is smaller, so that it fills the picture.
    struct Crop {
        const char* file;
        double ra, dec, field;
    };
    const Crop crops[] = {
        {"m17.png", 4.803146 / kRad, -0.2824525 / kRad, 0.45},
        {"m20.png", 4.72417 / kRad, -0.4009361 / kRad, 0.42},
        {"m42.png", 1.462833 / kRad, -0.09407809 / kRad, 1.5},
        {"pleiades.png", 0.9904743 / kRad, 0.4209152 / kRad, 1.3},
    };
    int k = 2;
    for (const auto& c : crops) {
        QJsonArray world;
        for (const auto& e : entries)
            if (e.toObject().value("imageUrl").toString() == c.file)
                world = e.toObject().value("worldCoords").toArray()[0].toArray();
        if (world.size() != 4) {
            std::fprintf(stderr, "noxpics: no corner coordinates for %s\n", c.file);
            std::exit(1);
        }
        const QImage photo = out.loadSource(QString("deepsky/") + c.file).convertToFormat(QImage::Format_ARGB32);
        const Affine a = fitCorners(world, c.ra, c.dec);
        const Field field = fieldOnPhotograph(a, photographExtent(photo), c.field);
        std::fprintf(stderr, "noxpics: %s field %.3f deg (wanted %.2f), centre moved %.3f deg E, %.3f deg N\n", c.file,
                     field.size, c.field, field.xi, field.eta);
        out.save(cropPhotograph(photo, a, field), QString("images/deepsky/deepsky_%1.png").arg(k++),
                 "Deep-sky objects");
    }
}

}  // namespace pics
