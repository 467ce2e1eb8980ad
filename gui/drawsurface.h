// A picture box with a user coordinate system: a background picture shown at
// its own size, and a persistent drawing layer on top that Cls clears.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

namespace gui {

class DrawSurface : public QWidget {
    Q_OBJECT
public:
    enum class FillStyle { Solid, Transparent };

    explicit DrawSurface(QWidget* parent = nullptr);

    // User coordinates of the top-left and bottom-right corners of the area.
    void Scale(double x1, double y1, double x2, double y2);
    double ScaleLeft() const { return left_; }
    double ScaleTop() const { return top_; }
    double ScaleWidth() const { return width_; }
    double ScaleHeight() const { return height_; }
    QPointF toPixel(double x, double y) const;
    QPointF toUser(QPointF pixel) const;

    // Background picture, drawn unscaled from the top-left corner.
    void setPicture(const QImage& picture);
    // Loads a picture file; when it cannot be read the surface stays empty and
    // shows a short note instead. Returns whether the file was loaded.
    bool LoadPicture(const QString& path);
    const QImage& picture() const { return picture_; }
    QString missingNote() const { return missing_; }

    void setBackColor(QColor c) { back_ = c; update(); }
    void setForeColor(QColor c) { fore_ = c; }
    QColor foreColor() const { return fore_; }
    void setFillColor(QColor c) { fillColor_ = c; }
    void setFillStyle(FillStyle s) { fillStyle_ = s; }
    FillStyle fillStyle() const { return fillStyle_; }
    void setDrawWidth(int w) { drawWidth_ = w; }

    // Drawing on the persistent layer, in user coordinates.
    void Cls();
    void Line(double x1, double y1, double x2, double y2, QColor color);
    // Radius in units of the x axis; filled with the fill colour when the fill
    // style is solid.
    void Circle(double x, double y, double radius, QColor color);
    void Box(double x1, double y1, double x2, double y2, QColor color, bool filled = false);
    void PSet(double x, double y, QColor color);
    // Text in the fore colour with its top-left corner at (x, y).
    void Print(double x, double y, const QString& text);
    void PaintPicture(const QImage& picture, double x, double y, double w, double h);
    // Fills with the fill colour the area around (x, y) bounded by pixels of
    // the border colour, as GDI's border flood fill. False when the start
    // lies outside the surface or on the border colour.
    bool FloodFill(double x, double y, QColor border);

    // What the surface shows: back colour, picture, note, drawing layer.
    QImage image() const;

signals:
    void clicked();
    void mouseDown(Qt::MouseButton button, double x, double y);
    void mouseMove(Qt::MouseButtons buttons, double x, double y);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    void compose(QPainter& p) const;
    void ensureLayer();
    double pixelsPerX() const;

    double left_ = 0, top_ = 0, width_ = 1, height_ = 1;
    bool userScale_ = false;
    QImage picture_, layer_;
    QString missing_;
    QColor back_{Qt::black}, fore_{Qt::white}, fillColor_{Qt::black};
    FillStyle fillStyle_ = FillStyle::Transparent;
    int drawWidth_ = 1;
    bool pressed_ = false;
};

}  // namespace gui
