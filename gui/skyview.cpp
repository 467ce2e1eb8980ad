/*
 * Implements two SkyCanvas back ends and the sky-drawing helpers. SurfaceCanvas forwards to
 * DrawSurface, putting back its fill style after each circle; PainterCanvas draws with a QPainter
 * and calls ClearUpperVectorState after each mark. The helpers reach drawing units only through
 * astro::View. toPixel gives the place of (ra, dec), and offset gives a vector for degrees east
 * and north, which is added to that place. A mark whose centre is not in front of the view is
 * skipped.
 */
#include "gui/skyview.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>
#include <cmath>

#include "astro/angles.h"
#include "gui/drawsurface.h"
#include "gui/vectorstate.h"

namespace gui {

void SurfaceCanvas::line(double x1, double y1, double x2, double y2, QColor c) { s_.Line(x1, y1, x2, y2, c); }

void SurfaceCanvas::circle(double x, double y, double r, QColor c) {
    // The fill style is put back so the surface's later drawing keeps the caller's style.
    const DrawSurface::Fill was = s_.FillStyle();
    s_.SetFillStyle(DrawSurface::Fill::Transparent);
    s_.Circle(x, y, r, c);
    s_.SetFillStyle(was);
}

void SurfaceCanvas::disc(double x, double y, double r, QColor c) {
    const DrawSurface::Fill was = s_.FillStyle();
    s_.SetFillStyle(DrawSurface::Fill::Solid);
    // Both the fill and the outline take colour c.
    s_.SetFillColor(c);
    s_.Circle(x, y, r, c);
    s_.SetFillStyle(was);
}

void SurfaceCanvas::text(double x, double y, const QString& s, QColor c) {
    s_.SetForeColor(c);
    s_.Print(x, y, s);
}

double SurfaceCanvas::textWidth(const QString& s) const { return s_.TextWidth(s); }
double SurfaceCanvas::textHeight() const { return s_.TextHeight(); }

void PainterCanvas::line(double x1, double y1, double x2, double y2, QColor c) {
    p_.setPen(QPen(c, pen_));
    p_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    ClearUpperVectorState();
}

void PainterCanvas::circle(double x, double y, double r, QColor c) {
    p_.setPen(QPen(c, pen_));
    p_.setBrush(Qt::NoBrush);
    p_.drawEllipse(QPointF(x, y), r, r);
    ClearUpperVectorState();
}

void PainterCanvas::disc(double x, double y, double r, QColor c) {
    p_.setPen(Qt::NoPen);
    p_.setBrush(c);
    p_.drawEllipse(QPointF(x, y), r, r);
    // The brush is reset so later outlines through this painter stay unfilled.
    p_.setBrush(Qt::NoBrush);
    ClearUpperVectorState();
}

void PainterCanvas::text(double x, double y, const QString& s, QColor c) {
    p_.setPen(c);
    // QPainter places text by its baseline; adding the ascent puts the top at y, as
    // SkyCanvas::text states.
    p_.drawText(QPointF(x, y + QFontMetricsF(p_.font()).ascent()), s);
    ClearUpperVectorState();
}

double PainterCanvas::textWidth(const QString& s) const {
    return QFontMetricsF(p_.font()).horizontalAdvance(s);
}
double PainterCanvas::textHeight() const { return QFontMetricsF(p_.font()).height(); }

void DrawCompass(SkyCanvas& c, const astro::View& v, double x, double y, double len, QColor colour) {
    // pad, 15% of len, is the gap between an arrow's tip and its letter.
    const double h = c.textHeight(), pad = len * 0.15;
    struct Arm {
        astro::ViewPoint dir;
        QString letter;
    };
    for (const Arm& a : {Arm{v.north(), QCoreApplication::translate("Compass", "N")},
                         Arm{v.east(), QCoreApplication::translate("Compass", "E")}}) {
        const double tx = x + a.dir.x * len, ty = y + a.dir.y * len;
        c.line(x, y, tx, ty, colour);
        // A small head: two strokes back from the tip.
        for (double side : {-1.0, 1.0}) {
            // Each stroke goes 0.25 of len back along the arm and 0.15 to one side. For dir (0,
            // -1), the sides -1 and +1 give strokes to (tx - 0.15 len, ty + 0.25 len) and (tx +
            // 0.15 len, ty + 0.25 len).
            const double bx = -a.dir.x * 0.25 - side * a.dir.y * 0.15, by = -a.dir.y * 0.25 + side * a.dir.x * 0.15;
            c.line(tx, ty, tx + bx * len, ty + by * len, colour);
        }
        const double w = c.textWidth(a.letter);
        // The letter's centre sits pad plus half its size beyond the tip, and half its width and
        // height are subtracted to reach the top-left corner. For dir (1, 0) the text starts at tx
        // + pad.
        c.text(tx + a.dir.x * (pad + w / 2) - w / 2, ty + a.dir.y * (pad + h / 2) - h / 2, a.letter, colour);
    }
}

void PaintSkyPicture(DrawSurface& s, const astro::View& v, const QImage& northUp, double ra, double dec,
                     double sideDeg) {
    if (northUp.isNull()) return;
    const astro::ViewPoint c = v.toPixel(ra, dec);
    if (!c.front) return;
    // The picture's right is west and its bottom south.
    const astro::ViewPoint right = v.offset(-1, 0), down = v.offset(0, -1);
    // The length of one degree in drawing units; zero or NaN stops here.
    const double unitsPerDeg = std::hypot(right.x, right.y);
    if (!(unitsPerDeg > 0)) return;
    // The transform sends the picture's x axis along right and its y axis along down, divided by
    // the degree length so that it only turns or mirrors; the size is set when painting.
    const QTransform turn(right.x / unitsPerDeg, right.y / unitsPerDeg, down.x / unitsPerDeg, down.y / unitsPerDeg,
                          0, 0);
    const QImage seen =
        northUp.convertToFormat(QImage::Format_ARGB32_Premultiplied).transformed(turn, Qt::SmoothTransformation);
    // The turned picture's bounding box, in proportion to the picture's side.
    const double side = sideDeg * unitsPerDeg;
    // transformed() enlarges the image to its rotated bounding box, and the same ratio keeps the
    // picture itself `side` wide. A 100-pixel picture turned 45 degrees becomes about 141 pixels,
    // so a side of 50 units gives w of about 70.7.
    const double w = side * seen.width() / northUp.width(), h = side * seen.height() / northUp.height();
    s.PaintPicture(seen, c.x - w / 2, c.y - h / 2, w, h);
}

void DrawSkyEllipse(SkyCanvas& c, const astro::View& v, double ra, double dec, double aDeg, double bDeg,
                    double paDeg, QColor colour) {
    const astro::ViewPoint m = v.toPixel(ra, dec);
    if (!m.front) return;
    const double pa = paDeg / astro::kDegPerRad;
    constexpr int kSides = 36;
    double px = 0, py = 0;
    for (int i = 0; i <= kSides; ++i) {
        const double t = astro::kTwoPi * i / kSides;
        // aDeg and bDeg are full axes, hence the halves. i runs through kSides, so the last point
        // equals the first and 36 segments close the outline.
        const double along = aDeg / 2 * std::cos(t), across = bDeg / 2 * std::sin(t);
        // The major axis towards pa, the minor axis towards pa + 90 degrees.
        const double east = along * std::sin(pa) + across * std::cos(pa);
        const double north = along * std::cos(pa) - across * std::sin(pa);
        const astro::ViewPoint o = v.offset(east, north);
        // The first point only sets the start of the first segment.
        if (i > 0) c.line(px, py, m.x + o.x, m.y + o.y, colour);
        px = m.x + o.x, py = m.y + o.y;
    }
}

void DrawSkyOffsetLine(SkyCanvas& c, const astro::View& v, double ra, double dec, double e1, double n1, double e2,
                       double n2, QColor colour) {
    const astro::ViewPoint m = v.toPixel(ra, dec);
    if (!m.front) return;
    const astro::ViewPoint a = v.offset(e1, n1), b = v.offset(e2, n2);
    c.line(m.x + a.x, m.y + a.y, m.x + b.x, m.y + b.y, colour);
}

double FieldRadius(const astro::View& v, double diameterDeg) {
    const astro::ViewPoint o = v.offset(0, diameterDeg / 2);
    // Taking the length of the north offset gives the radius whatever the view's rotation or
    // mirroring.
    return std::hypot(o.x, o.y);
}

}  // namespace gui
