// A picture box with a user coordinate system: a background picture shown at
// its own size, and a persistent drawing layer on top that Cls clears. Members
// carry the picture box's own names: Scale, Cls, Line, Circle, PSet, Print, ...
//
// The mapping from user units to pixels is fixed by Scale from the surface's
// size at that moment (or the size given to it); later resizing of the widget
// changes neither the mapping nor the drawing layer.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <initializer_list>

namespace gui {

class DrawSurface : public QWidget {
    Q_OBJECT
public:
    enum class Fill { Solid, Transparent };
    enum class Pen { Solid, Dash, Dot };

    explicit DrawSurface(QWidget* parent = nullptr);

    // User coordinates of the top-left and bottom-right corners of the area,
    // over the widget's present size or over `pixels`.
    void Scale(double x1, double y1, double x2, double y2);
    void Scale(double x1, double y1, double x2, double y2, QSize pixels);
    double ScaleLeft() const { return left_; }
    double ScaleTop() const { return top_; }
    double ScaleWidth() const { return width_; }
    double ScaleHeight() const { return height_; }
    QSize PixelSize() const { return pixels_; }
    QPointF ToPixel(double x, double y) const;
    QPointF ToUser(QPointF pixel) const;

    // Background picture, drawn unscaled from the top-left corner.
    void SetPicture(const QImage& picture);
    // Loads a picture file; when it cannot be read the surface stays empty and
    // shows a short note instead. Returns whether the file was loaded.
    bool LoadPicture(const QString& path);
    const QImage& Picture() const { return picture_; }
    QString MissingNote() const { return missing_; }

    void SetBackColor(QColor c) {
        back_ = c;
        update();
    }
    void SetForeColor(QColor c) { fore_ = c; }
    QColor ForeColor() const { return fore_; }
    // A halo of one pixel in this colour around every text Print writes, so
    // that a name reads over any picture; an invalid colour: none.
    void SetTextOutline(QColor c) { outline_ = c; }
    void SetFillColor(QColor c) { fillColor_ = c; }
    void SetFillStyle(Fill s) { fillStyle_ = s; }
    Fill FillStyle() const { return fillStyle_; }
    void SetDrawWidth(int w) { drawWidth_ = w; }
    void SetDrawStyle(Pen s) { drawStyle_ = s; }

    // The current drawing position: the end of the last Line, the centre of
    // the last Circle, the last PSet point, the start of the line under the
    // last Print.
    double CurrentX() const { return curX_; }
    double CurrentY() const { return curY_; }
    void SetCurrent(double x, double y) {
        curX_ = x;
        curY_ = y;
    }

    // Size of a text in the surface's font, in user units (positive).
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text = QStringLiteral("X")) const;

    // Drawing on the persistent layer, in user coordinates.
    void Cls();
    void Line(double x1, double y1, double x2, double y2, QColor color);
    // A line from the current position.
    void LineTo(double x2, double y2, QColor color) { Line(curX_, curY_, x2, y2, color); }
    // Radius in units of the x axis; filled with the fill colour when the fill
    // style is solid.
    void Circle(double x, double y, double radius, QColor color);
    void Box(double x1, double y1, double x2, double y2, QColor color, bool filled = false);
    void PSet(double x, double y, QColor color);
    // Text in the fore colour with its top-left corner at (x, y), or at the
    // current position.
    void Print(double x, double y, const QString& text);
    void Print(const QString& text) { Print(curX_, curY_, text); }
    void PaintPicture(const QImage& picture, double x, double y, double w, double h);
    // Fills with the fill colour the area around (x, y) bounded by pixels of
    // the border colour, as GDI's border flood fill. False when the start
    // lies outside the surface or on the border colour.
    bool FloodFill(double x, double y, QColor border);

    // What the surface shows: back colour, picture, note, drawing layer.
    QImage Image() const;

    // Texts for assistive technology: each Print adds its text with the
    // rectangle it covers, Cls removes them all. AddAccessibleText adds one
    // item for an area (user coordinates) that stands for the texts printed
    // inside it so far (not for other such items): they read as that one item
    // instead. Screen readers see the items as static texts inside the
    // surface, in drawing order.
    struct DrawnText {
        QRectF rect;  // widget pixels
        QString text;
        bool printed = true;  // by Print, not AddAccessibleText
    };
    void AddAccessibleText(double x1, double y1, double x2, double y2, const QString& text);
    // The items as assistive technology reads them (the missing-picture note first).
    QList<DrawnText> AccessibleTexts() const;
    // Changes with every change of the items.
    quint64 AccessibleTextsVersion() const { return textsVersion_; }

    // Drawing calls and Scale calls in this process, on any surface, that were
    // given a NaN or infinite coordinate or size (or whose coordinates map to
    // none); such a call draws nothing and leaves the current position.
    static long NonFiniteCalls();
    // Called with every text a surface prints (checks of what windows show);
    // nullptr: none.
    using PrintWatcher = void (*)(const DrawSurface& surface, const QString& text);
    static void WatchPrints(PrintWatcher watcher);

    // A surface that something acts on when it is clicked (a connection to
    // `clicked`) is a control: Tab reaches it, Enter, Return or Space click
    // it, and it shows a frame in the highlight colour while it has focus.
    bool IsClickable() const { return clickable_; }
    void Click() { emit clicked(); }

    // A pointer the keyboard moves, for a surface whose mouse position or
    // clicks matter: Tab reaches the surface, which then shows a cross-hair
    // where the pointer is. The arrows move it (4 pixels; Ctrl 1, Shift 32)
    // within the part of the surface seen and report it as mouseMove; Enter,
    // Return or Space press and release the left button there (Shift held: a
    // Shift-click), the menu key or Shift+F10 the right button. The mouse
    // moves it too. Starts in the middle of the drawing's pixels. A tool tip
    // shows beside the pointer when it moves.
    void SetKeyboardPointer(bool on);
    bool HasKeyboardPointer() const { return pointerOn_; }
    QPointF KeyboardPointer() const { return pointer_; }  // widget pixels
    void SetKeyboardPointerAt(QPointF pixel);

signals:
    void clicked();
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers keys, double x, double y);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers keys, double x, double y);
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers keys, double x, double y);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void connectNotify(const QMetaMethod& signal) override;

private:
    // `night`: the picture as night mode shows it, dimmed under the drawing.
    void compose(QPainter& p, bool night = false) const;
    void ensureLayer();
    double pixelsPerX() const;
    QPen pen(QColor color) const;
    // False, counted, for a call with a non-finite value among `values`.
    static bool finite(std::initializer_list<double> values);
    void textsChanged();
    // The pixels the keyboard pointer may reach: the drawing's, cut to the part seen.
    QRect pointerArea() const;
    void pressAtPointer(Qt::MouseButton button, Qt::KeyboardModifiers keys);

    double left_ = 0, top_ = 0, width_ = 1, height_ = 1;
    QSize pixels_;  // pixel size the mapping was fixed for; empty: the widget's
    bool userScale_ = false;
    QImage picture_, layer_;
    mutable QImage nightPicture_;  // picture_ dimmed, made when first shown at night
    mutable qint64 nightPictureKey_ = 0;
    QString missing_;
    QColor back_{Qt::black}, fore_{Qt::white}, fillColor_{Qt::black}, outline_;
    Fill fillStyle_ = Fill::Transparent;
    Pen drawStyle_ = Pen::Solid;
    int drawWidth_ = 1;
    double curX_ = 0, curY_ = 0;
    bool pressed_ = false;
    bool clickable_ = false;
    bool pointerOn_ = false;
    QPointF pointer_{-1, -1};  // widget pixels; negative: not placed yet
    QList<DrawnText> texts_;
    quint64 textsVersion_ = 0;
    bool textsNoticePending_ = false;
};

}  // namespace gui
