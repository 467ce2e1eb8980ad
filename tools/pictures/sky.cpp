// The main window's sky chart and the planets chart's star map: equirectangular, RA falling to the right.
#include "common.h"
#include "labels.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace pics {
namespace {

struct SkyFrame {
    int w, h;
    double decTop, decBottom;
    double x(double ra) const { return (360.0 - ra) / 360.0 * w; }
    double y(double dec) const { return (decTop - dec) / (decTop - decBottom) * h; }
    QPointF at(double ra, double dec) const { return {x(ra), y(dec)}; }
};

struct SkyStyle {
    QColor grid, figure, name, ecliptic, label;
    double starScale;
    bool milkyWay;
    int hourStepDeg;  // meridians of the grid, degrees
};

// A polyline in (ra, dec) drawn so that segments crossing RA 0/360 continue past the edge.
void drawSkyLine(QPainter& p, const SkyFrame& f, const std::vector<QPointF>& pts) {
    if (pts.size() < 2) return;
    for (double shift : {-360.0, 0.0, 360.0}) {
        QPainterPath path;
        double prevRa = pts[0].x() + shift;
        path.moveTo(f.at(prevRa, pts[0].y()));
        for (size_t i = 1; i < pts.size(); ++i) {
            double ra = pts[i].x() + shift;
            while (ra - prevRa > 180) ra -= 360;
            while (prevRa - ra > 180) ra += 360;
            path.lineTo(f.at(ra, pts[i].y()));
            prevRa = ra;
        }
        p.drawPath(path);
    }
}

void drawMilkyWay(QImage& img, const SkyFrame& f, const QImage& mw) {
    // The panorama has RA 90 at its left edge, falling to the right; sample a reduced copy.
    const QImage small =
        mw.scaled(1440, 720, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    for (int py = 0; py < f.h; ++py) {
        const double dec = f.decTop - (py + 0.5) / f.h * (f.decTop - f.decBottom);
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(py));
        for (int px = 0; px < f.w; ++px) {
            const double ra = 360.0 - (px + 0.5) / f.w * 360.0;
            double mx = std::fmod(90.0 - ra + 720.0, 360.0) / 360.0 * small.width();
            const double my = (90.0 - std::clamp(dec, -90.0, 90.0)) / 180.0 * small.height();
            const QVector3D c = sampleBilinear(small, mx, my);
            const double lum = 0.3 * c.x() + 0.55 * c.y() + 0.15 * c.z();
            const double glow = std::clamp((lum - 0.004) * 0.55, 0.0, 0.05);
            const QRgb bg = line[px];
            const QVector3D base(float(toLinear(qRed(bg))), float(toLinear(qGreen(bg))), float(toLinear(qBlue(bg))));
            line[px] = rgbFromLinear(base + QVector3D(0.8f, 0.9f, 1.2f) * float(glow));
        }
    }
}

double starRadius(double mag, double scale) {
    return std::clamp((0.55 + (5.2 - mag) * 0.62) * scale, 0.55, 4.6 * scale);
}

void drawStar(QPainter& p, QPointF c, double mag, double bv, double scale) {
    const double r = starRadius(mag, scale);
    QColor col = starColor(bv);
    if (mag > 4.0) col.setAlphaF(float(std::clamp(1.0 - (mag - 4.0) * 0.28, 0.45, 1.0)));
    if (mag < 1.5) {
        QColor halo = col;
        halo.setAlphaF(0.25f);
        p.setBrush(halo);
        p.drawEllipse(c, r * 1.8, r * 1.8);
    }
    p.setBrush(col);
    p.drawEllipse(c, r, r);
}

// Grid labels and constellation names, placed so that none covers another or
// a bright star and none is cut by the border: the names by rank first,
// then hours on the equator, then declinations on four meridians. A label moves
// to the nearest free place or is left out.
void drawLabels(QPainter& p, const SkyFrame& f, const SkyStyle& s, const SkyData& sky) {
    LabelPlacer placer(QRectF(0, 0, f.w, f.h));
    constexpr double kBrightStar = 4.0;  // magnitude; fainter discs may be covered
    for (const Star& st : sky.stars) {
        if (st.mag >= kBrightStar) break;
        const double r = starRadius(st.mag, s.starScale) + 1.0;
        for (double shift : {-360.0, 0.0, 360.0}) {
            const QPointF c = f.at(st.ra + shift, st.dec);
            placer.block(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
        }
    }
    auto textBox = [](const QFont& font, const QString& text) {
        const QFontMetricsF m(font);
        return QRectF(0, 0, m.horizontalAdvance(text) + 2, m.ascent() + m.descent());
    };

    const QFont gridFont = uiFont(9);
    // Above right of the grid crossing, else below right, above left, below left; an hour label
    // may also move one line further from the equator.
    auto gridLabel = [&](QPointF at, const QString& text, bool hour) {
        const QRectF box = textBox(gridFont, text);
        const QRectF preferred = box.translated(at.x() + 2, at.y() - box.height());
        const double w = box.width() + 4, h = box.height();
        const QPointF moves[] = {{0, h}, {-w, 0}, {-w, h}, {0, -h}, {0, 2 * h}, {-w, -h}, {-w, 2 * h}};
        if (auto r = placer.place(preferred, std::span(moves).first(hour ? 7 : 3))) {
            p.setPen(s.label);
            p.setFont(gridFont);
            p.drawText(*r, Qt::AlignLeft | Qt::AlignVCenter, text);
        }
    };

    std::vector<const ConstellationName*> names;
    for (const auto& n : sky.names) names.push_back(&n);
    std::stable_sort(names.begin(), names.end(), [](auto* a, auto* b) { return a->rank < b->rank; });
    static const std::vector<QPointF> nameMoves = nearbyMoves(12, 6, 6, 4);
    for (const ConstellationName* n : names) {
        const QFont font = uiFont(n->rank == 1 ? 10 : 9);
        const QRectF box = textBox(font, n->name);
        const QPointF c = f.at(n->ra, n->dec);
        if (c.y() < 0 || c.y() > f.h) continue;  // a constellation beyond the chart's declinations
        if (auto r = placer.place(box.translated(c - box.center()), nameMoves)) {
            p.setPen(s.name);
            p.setFont(font);
            p.drawText(*r, Qt::AlignCenter, n->name);
        }
    }

    for (int h = 1; h <= 24; ++h)
        gridLabel(f.at(h * 15.0, 0.0), QString("%1h").arg(h % 24), true);  // 0h at the left edge

    for (int ra : {360, 270, 180, 90})  // 360: the left edge
        for (int dec = -80; dec <= 80; dec += 10) {
            if (dec == 0 || dec > f.decTop - 3 || dec < f.decBottom + 3) continue;
            gridLabel(f.at(ra, dec), QString("%1%2°").arg(dec > 0 ? "+" : "").arg(dec), false);
        }
}

QImage drawSkyMap(const SkyFrame& f, const SkyStyle& s, const SkyData& sky, const QImage* mw) {
    QImage img(f.w, f.h, QImage::Format_RGB32);
    img.fill(QColor(4, 6, 18));
    if (s.milkyWay && mw) drawMilkyWay(img, f, *mw);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double decMax = std::min(90.0, f.decTop), decMin = std::max(-90.0, f.decBottom);

    // Grid: meridians and parallels every 10 degrees of declination.
    p.setPen(QPen(s.grid, 1.0));
    for (int ra = 0; ra <= 360; ra += s.hourStepDeg) p.drawLine(f.at(ra, decMax), f.at(ra, decMin));
    for (int dec = -80; dec <= 80; dec += 10)
        if (dec <= f.decTop && dec >= f.decBottom) p.drawLine(f.at(360, dec), f.at(0, dec));

    // Ecliptic.
    std::vector<QPointF> ecl;
    for (int l = 0; l <= 360; ++l) ecl.push_back(eclipticToEquatorial(l));
    p.setPen(QPen(s.ecliptic, 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    drawSkyLine(p, f, ecl);

    // Constellation figures.
    p.setPen(QPen(s.figure, 1.0));
    for (const auto& fig : sky.figures) drawSkyLine(p, f, fig.pts);

    // Stars, faintest first so that bright discs stay on top.
    p.setPen(Qt::NoPen);
    for (auto it = sky.stars.rbegin(); it != sky.stars.rend(); ++it)
        for (double shift : {-360.0, 0.0, 360.0})
            if (it->ra + shift > -5 && it->ra + shift < 365)
                drawStar(p, f.at(it->ra + shift, it->dec), it->mag, it->bv, s.starScale);

    drawLabels(p, f, s, sky);
    return img;
}

}  // namespace

void renderSkyCharts(Output& out, const SkyData& sky) {
    const QImage mw = out.loadSource("textures/milkyway.png");

    const SkyFrame chart{1276, 496, 70.0, -70.0};
    const SkyStyle chartStyle{QColor(34, 52, 96),
                              QColor(66, 104, 160),
                              QColor(118, 146, 196),
                              QColor(200, 150, 60),
                              QColor(90, 110, 150),
                              1.0,
                              true,
                              15};
    out.save(drawSkyMap(chart, chartStyle, sky, &mw), "images/skychart.png", "Sky chart");

    const SkyFrame planets{1022, 548, 96.74, -96.04};
    const SkyStyle planetsStyle{QColor(150, 20, 20),
                                QColor(70, 96, 140),
                                QColor(110, 130, 170),
                                QColor(190, 170, 60),
                                QColor(170, 60, 60),
                                0.9,
                                false,
                                10};
    out.save(drawSkyMap(planets, planetsStyle, sky, nullptr), "images/planetschart.png", "Planets chart");
}

}  // namespace pics
