// Drawing a view of the sky: every mark goes through the view's one
// transform (astro::View), whose drawing units are the canvas's units, so that
// pictures, outlines, circles and the N and E arrows agree. A canvas is a
// drawing surface on the screen or a painter on paper (vector output).
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include "astro/view.h"

class QPainter;

namespace gui {

class DrawSurface;

class SkyCanvas {
public:
    virtual ~SkyCanvas() = default;
    virtual void line(double x1, double y1, double x2, double y2, QColor c) = 0;
    virtual void circle(double x, double y, double r, QColor c) = 0;
    virtual void disc(double x, double y, double r, QColor c) = 0;
    // Text with its top-left corner at (x, y).
    virtual void text(double x, double y, const QString& s, QColor c) = 0;
    virtual double textWidth(const QString& s) const = 0;
    virtual double textHeight() const = 0;
};

// A drawing surface in its user units (which must be equal on both axes).
class SurfaceCanvas : public SkyCanvas {
public:
    explicit SurfaceCanvas(DrawSurface& s) : s_(s) {}
    void line(double x1, double y1, double x2, double y2, QColor c) override;
    void circle(double x, double y, double r, QColor c) override;
    void disc(double x, double y, double r, QColor c) override;
    void text(double x, double y, const QString& s, QColor c) override;
    double textWidth(const QString& s) const override;
    double textHeight() const override;

private:
    DrawSurface& s_;
};

// A painter in its own units, lines `penWidth` units wide.
class PainterCanvas : public SkyCanvas {
public:
    PainterCanvas(QPainter& p, double penWidth) : p_(p), pen_(penWidth) {}
    void line(double x1, double y1, double x2, double y2, QColor c) override;
    void circle(double x, double y, double r, QColor c) override;
    void disc(double x, double y, double r, QColor c) override;
    void text(double x, double y, const QString& s, QColor c) override;
    double textWidth(const QString& s) const override;
    double textHeight() const override;

private:
    QPainter& p_;
    double pen_;
};

// N and E arrows from (x, y), `len` units long, along the view's north and
// east; the letters stay upright beyond the tips.
void DrawCompass(SkyCanvas& c, const astro::View& v, double x, double y, double len, QColor colour);

// A picture made north up and east left, `sideDeg` wide on the sky, centred
// on (ra, dec) in radians, turned and mirrored as the view shows the sky.
void PaintSkyPicture(DrawSurface& s, const astro::View& v, const QImage& northUp, double ra, double dec,
                     double sideDeg);

// The outline of an ellipse on the sky around (ra, dec): axes in degrees, the
// major axis at position angle `paDeg` (from north through east).
void DrawSkyEllipse(SkyCanvas& c, const astro::View& v, double ra, double dec, double aDeg, double bDeg,
                    double paDeg, QColor colour);

// A line between two offsets from the place (ra, dec): degrees east and north.
void DrawSkyOffsetLine(SkyCanvas& c, const astro::View& v, double ra, double dec, double e1, double n1, double e2,
                       double n2, QColor colour);

// Radius in drawing units of a circle of `diameterDeg` on the sky at the
// view's centre (an eyepiece's true field, a finder's).
double FieldRadius(const astro::View& v, double diameterDeg);

}  // namespace gui
