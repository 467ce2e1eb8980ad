/*
 * A widget with retained drawing over an optional background picture. The drawing calls paint into
 * an ARGB layer image, and each paint event composes the background colour, the picture (dimmed in
 * night mode) and then the layer. Scale sets user coordinates mapped onto a pixel size; without
 * it, user units are pixels. Each call rejects non-finite mapped values and counts them. Printed
 * and added texts form a versioned list that the accessibility code watches. A keyboard pointer
 * moved with the arrow keys can press like the mouse, and a connected clicked signal gives Tab
 * focus.
 */
#include "gui/drawsurface.h"

#include <QAccessible>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "gui/accessible.h"
#include "gui/keyboard.h"
#include "gui/nightmode.h"
#include "gui/vectorstate.h"

namespace gui {

namespace {
// Counts drawing calls dropped for a NaN or infinite value, across every surface.
std::atomic<long> nonFiniteCalls{0};
// A single watcher shared by all surfaces; null means nothing is told of prints.
std::atomic<DrawSurface::PrintWatcher> printWatcher{nullptr};
}  // namespace

long DrawSurface::NonFiniteCalls() { return nonFiniteCalls.load(); }

void DrawSurface::WatchPrints(PrintWatcher watcher) { printWatcher = watcher; }

bool DrawSurface::finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) {
            // Stops at the first bad value, so one call counts once however many of its values are
            // bad.
            ++nonFiniteCalls;
            return false;
        }
    return true;
}

DrawSurface::DrawSurface(QWidget* parent) : QWidget(parent) {
    // Tracking lets mouseMove be emitted without a button held.
    setMouseTracking(true);
    // compose fills the whole widget with back_ first, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallAccessibleFactory();
}

void DrawSurface::Scale(double x1, double y1, double x2, double y2) { Scale(x1, y1, x2, y2, size()); }

void DrawSurface::Scale(double x1, double y1, double x2, double y2, QSize pixels) {
    // A rejected Scale keeps the previous mapping unchanged.
    if (!finite({x1, y1, x2, y2})) return;
    left_ = x1;
    top_ = y1;
    width_ = x2 - x1;
    height_ = y2 - y1;
    // At least 1×1 pixel, so the conversions never divide by zero pixels; a zero user width gives
    // infinities, which finite() then rejects.
    pixels_ = pixels.expandedTo(QSize(1, 1));
    userScale_ = true;
    // The current position restarts at the scale's first corner.
    curX_ = x1;
    curY_ = y1;
    ensureLayer();
}

QPointF DrawSurface::ToPixel(double x, double y) const {
    if (!userScale_) return {x, y};
    // For example, Scale(0, 10, 100, 0) over 200×50 pixels maps (25, 5) to (50, 25); the negative
    // height makes user y grow upwards.
    return {(x - left_) * pixels_.width() / width_, (y - top_) * pixels_.height() / height_};
}

QPointF DrawSurface::ToUser(QPointF p) const {
    if (!userScale_) return p;
    return {left_ + p.x() * width_ / pixels_.width(), top_ + p.y() * height_ / pixels_.height()};
}

// abs keeps radii positive when the x axis runs right to left.
double DrawSurface::pixelsPerX() const { return userScale_ ? pixels_.width() / std::abs(width_) : 1.0; }

double DrawSurface::TextWidth(const QString& text) const {
    const double px = QFontMetricsF(font()).horizontalAdvance(text);
    return userScale_ ? px * std::abs(width_) / pixels_.width() : px;
}

double DrawSurface::TextHeight(const QString& text) const {
    const double px = QFontMetricsF(font()).boundingRect(text).height();
    // At least one full font line, even for an empty string.
    const double line = std::max(px, QFontMetricsF(font()).height());
    return userScale_ ? line * std::abs(height_) / pixels_.height() : line;
}

QPen DrawSurface::pen(QColor color) const {
    QPen p(color, drawWidth_);
    if (drawStyle_ == Pen::Dot) p.setStyle(Qt::DotLine);
    if (drawStyle_ == Pen::Dash) p.setStyle(Qt::DashLine);
    return p;
}

void DrawSurface::SetPicture(const QImage& picture) {
    picture_ = picture;
    if (!missing_.isEmpty()) {
        missing_.clear();
        textsChanged();
    }
    update();
}

bool DrawSurface::LoadPicture(const QString& path) {
    // Only regular files: a FIFO or device in place of a picture must not block.
    const QImage img = QFileInfo(path).isFile() ? QImage(path) : QImage();
    if (img.isNull()) {
        picture_ = QImage();
        // The file name becomes a centred grey message and an accessible text until a picture is
        // set.
        missing_ = tr("picture missing: %1").arg(QFileInfo(path).fileName());
        textsChanged();
        update();
        return false;
    }
    SetPicture(img);
    return true;
}

void DrawSurface::ensureLayer() {
    // Without a user scale the layer follows the widget size; with one, it takes the scale's pixel
    // size.
    const QSize want = (userScale_ ? pixels_ : size()).expandedTo(QSize(1, 1));
    if (layer_.size() != want) {
        QImage fresh(want, QImage::Format_ARGB32_Premultiplied);
        fresh.fill(Qt::transparent);
        // Resizing keeps the existing drawing anchored at the top left; pixels outside the new
        // size are lost.
        if (!layer_.isNull()) {
            QPainter p(&fresh);
            p.drawImage(0, 0, layer_);
        }
        layer_ = fresh;
    }
}

void DrawSurface::resizeEvent(QResizeEvent*) {
    // With a user scale, widget resizes leave the layer as it is.
    if (!userScale_) ensureLayer();
}

void DrawSurface::Cls() {
    ensureLayer();
    layer_.fill(Qt::transparent);
    ClearUpperVectorState();  // the drawing's arithmetic follows
    if (!texts_.isEmpty()) {
        texts_.clear();
        textsChanged();
    }
    update();
}

void DrawSurface::Line(double x1, double y1, double x2, double y2, QColor color) {
    // The pixels are checked: a NaN or infinity, or a degenerate scale, maps to none.
    const QPointF a = ToPixel(x1, y1), b = ToPixel(x2, y2);
    if (!finite({a.x(), a.y(), b.x(), b.y()})) return;
    ensureLayer();
    const ClearUpperVectorStateAtEnd clear;  // after Qt's fills, for the arithmetic that follows
    QPainter p(&layer_);
    p.setPen(pen(color));
    p.drawLine(a, b);
    curX_ = x2;
    curY_ = y2;
    update();
}

void DrawSurface::Circle(double x, double y, double radius, QColor color) {
    const QPointF c = ToPixel(x, y);
    const double r = std::abs(radius) * pixelsPerX();
    if (!finite({c.x(), c.y(), r})) return;
    ensureLayer();
    const ClearUpperVectorStateAtEnd clear;  // after Qt's fills, for the arithmetic that follows
    QPainter p(&layer_);
    p.setPen(pen(color));
    // Only Circle uses the fill style and fill colour; Box fills with its own outline colour.
    p.setBrush(fillStyle_ == Fill::Solid ? QBrush(fillColor_) : Qt::NoBrush);
    p.drawEllipse(c, r, r);
    curX_ = x;
    curY_ = y;
    update();
}

void DrawSurface::Box(double x1, double y1, double x2, double y2, QColor color, bool filled) {
    const QPointF a = ToPixel(x1, y1), b = ToPixel(x2, y2);
    if (!finite({a.x(), a.y(), b.x(), b.y()})) return;
    ensureLayer();
    const ClearUpperVectorStateAtEnd clear;  // after Qt's fills, for the arithmetic that follows
    QPainter p(&layer_);
    p.setPen(pen(color));
    p.setBrush(filled ? QBrush(color) : Qt::NoBrush);
    // normalized lets either corner come first.
    p.drawRect(QRectF(a, b).normalized());
    curX_ = x2;
    curY_ = y2;
    update();
}

void DrawSurface::PSet(double x, double y, QColor color) {
    const QPointF px = ToPixel(x, y);
    if (!finite({px.x(), px.y()})) return;
    ensureLayer();
    // Compared as doubles: a far point must not overflow the int conversion.
    const double fx = std::floor(px.x()), fy = std::floor(px.y());
    if (fx >= 0 && fy >= 0 && fx < layer_.width() && fy < layer_.height())
        layer_.setPixelColor(int(fx), int(fy), color);
    curX_ = x;
    curY_ = y;
    update();
}

void DrawSurface::Print(double x, double y, const QString& text) {
    const QPointF px = ToPixel(x, y);
    if (!finite({px.x(), px.y()})) return;
    // The watcher sees the text before it is drawn, and only for prints at a finite position.
    if (PrintWatcher watch = printWatcher.load()) watch(*this, text);
    ensureLayer();
    const ClearUpperVectorStateAtEnd clear;  // after Qt's fills, for the arithmetic that follows
    QPainter p(&layer_);
    p.setFont(font());
    // y names the top of the text, and Qt draws from the baseline, one ascent lower.
    const QPointF base(px.x(), px.y() + p.fontMetrics().ascent());
    // A valid outline colour first draws the text at the eight one-pixel offsets, giving a
    // one-pixel halo under the fore_ colour.
    if (outline_.isValid()) {
        p.setPen(outline_);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy) p.drawText(base + QPointF(dx, dy), text);
    }
    p.setPen(fore_);
    p.drawText(base, text);
    const QFontMetricsF m(font());
    // Recorded in pixels at the print position; printed is true so that AddAccessibleText can
    // replace it.
    texts_.append({QRectF(px, QSizeF(m.horizontalAdvance(text), m.height())), text, true});
    textsChanged();
    curX_ = x;
    // Moves one text line down the screen: with a negative height (y axis upwards), the user y
    // decreases.
    curY_ = y + (height_ < 0 ? -1 : 1) * TextHeight(text);
    update();
}

void DrawSurface::AddAccessibleText(double x1, double y1, double x2, double y2, const QString& text) {
    const QPointF a = ToPixel(x1, y1), b = ToPixel(x2, y2);
    if (!finite({a.x(), a.y(), b.x(), b.y()})) return;
    const QRectF area = QRectF(a, b).normalized();
    // Printed texts whose centre lies inside the area give way to this one description; texts
    // added earlier by this method stay.
    texts_.removeIf([&](const DrawnText& t) { return t.printed && area.contains(t.rect.center()); });
    texts_.append({area, text, false});
    textsChanged();
}

QList<DrawSurface::DrawnText> DrawSurface::AccessibleTexts() const {
    if (missing_.isEmpty() || !picture_.isNull()) return texts_;
    // When no picture has replaced it, the missing-picture message comes first and covers the
    // whole widget.
    return QList<DrawnText>{{QRectF(QPointF(0, 0), QSizeF(size())), missing_, false}} + texts_;
}

// Assistive technology hears of new items once the drawing that made them is done.
void DrawSurface::textsChanged() {
    ++textsVersion_;
    // Only one notice is queued at a time, and none while no assistive client is active; the
    // version still advances.
    if (textsNoticePending_ || !QAccessible::isActive()) return;
    textsNoticePending_ = true;
    // A zero delay runs the notice after the current drawing returns to the event loop, so a burst
    // of prints sends one event.
    QTimer::singleShot(0, this, [this] {
        textsNoticePending_ = false;
        QAccessibleEvent e(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&e);
    });
}

void DrawSurface::PaintPicture(const QImage& picture, double x, double y, double w, double h) {
    const QPointF a = ToPixel(x, y), b = ToPixel(x + w, y + h);
    if (!finite({a.x(), a.y(), b.x(), b.y()})) return;
    ensureLayer();
    const ClearUpperVectorStateAtEnd clear;  // after Qt's fills, for the arithmetic that follows
    QPainter p(&layer_);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(a, b).normalized(), picture);
    update();
}

bool DrawSurface::FloodFill(double x, double y, QColor border) {
    const QPointF start = ToPixel(x, y);
    if (!finite({start.x(), start.y()})) return false;
    ensureLayer();
    // On an opaque background every composed pixel is opaque, and the
    // premultiplied colour is the colour itself.
    QImage shown = Image();
    if (back_.alpha() != 255) shown = shown.convertToFormat(QImage::Format_RGB32);
    const double fx = std::floor(start.x()), fy = std::floor(start.y());
    if (fx < 0 || fy < 0 || fx >= shown.width() || fy >= shown.height()) return false;
    const int sx = int(fx), sy = int(fy);
    // Only the RGB parts are compared; alpha is masked off on both sides.
    const QRgb stop = border.rgb() & 0xffffff;
    const auto* pixels = reinterpret_cast<const QRgb*>(shown.constBits());
    // Rows may be padded, so pixel indices use bytesPerLine rather than width.
    const qsizetype stride = shown.bytesPerLine() / qsizetype(sizeof(QRgb));
    auto isBorder = [&](int px, int py) { return (pixels[py * stride + px] & 0xffffff) == stop; };
    // Starting on a border-coloured pixel fills nothing and returns false.
    if (isBorder(sx, sy)) return false;

    // The 4-connected area around the start that no border pixel bounds, filled
    // a row span at a time.
    const int w = shown.width(), h = shown.height();
    // One flag per pixel, so each pixel joins a span at most once; a 1000×1000 surface needs a
    // million bytes.
    std::vector<char> seen(size_t(w) * h, 0);
    auto open = [&](int px, int py) { return !seen[size_t(py) * w + px] && !isBorder(px, py); };
    // The fill is always opaque, whatever the alpha of fillColor_.
    const QRgb fill = fillColor_.rgb() | 0xff000000;
    std::vector<QPoint> todo{{sx, sy}};
    while (!todo.empty()) {
        const QPoint q = todo.back();
        todo.pop_back();
        const int y = q.y();
        // A seed may have been covered by another span since it was pushed.
        if (!open(q.x(), y)) continue;
        int x0 = q.x(), x1 = q.x();
        while (x0 > 0 && open(x0 - 1, y)) --x0;
        while (x1 + 1 < w && open(x1 + 1, y)) ++x1;
        std::fill(seen.begin() + std::ptrdiff_t(size_t(y) * w + x0),
                  seen.begin() + std::ptrdiff_t(size_t(y) * w + x1 + 1), char(1));
        // The layer is ARGB32_Premultiplied, which stores an opaque colour as
        // it is (as setPixel does); it may be smaller than the widget.
        if (y < layer_.height() && x0 < layer_.width()) {
            // Borders are read from the composed image, but only the layer receives the fill;
            // spans past the layer's right edge are cut off.
            auto* line = reinterpret_cast<QRgb*>(layer_.scanLine(y));
            std::fill(line + x0, line + std::min(x1, layer_.width() - 1) + 1, fill);
        }
        for (const int ny : {y - 1, y + 1}) {
            if (ny < 0 || ny >= h) continue;
            bool before = false;  // whether the pixel to the left is open
            for (int x = x0; x <= x1; ++x) {
                const bool here = open(x, ny);
                // One seed per run of open pixels in the neighbouring row: under a span, open,
                // closed, open pushes two seeds.
                if (here && !before) todo.push_back({x, ny});
                before = here;
            }
        }
    }
    update();
    return true;
}

void DrawSurface::compose(QPainter& p, bool night) const {
    p.fillRect(QRect(QPoint(0, 0), size()), back_);
    if (!picture_.isNull() && night) {
        // The dimmed copy is cached and rebuilt only when the picture's cache key changes.
        if (nightPictureKey_ != picture_.cacheKey() || nightPicture_.isNull()) {
            nightPicture_ = picture_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            // The share is held in 1/256 units, so each colour channel scales with an integer
            // multiply and a shift; alpha is kept.
            const int share = int(std::lround(kNightPictureShare * 256));
            for (int y = 0; y < nightPicture_.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(nightPicture_.scanLine(y));
                for (int x = 0; x < nightPicture_.width(); ++x) {
                    const QRgb c = line[x];
                    line[x] = qRgba(qRed(c) * share >> 8, qGreen(c) * share >> 8, qBlue(c) * share >> 8, qAlpha(c));
                }
            }
            nightPictureKey_ = picture_.cacheKey();
        }
        p.drawImage(0, 0, nightPicture_);
    } else if (!picture_.isNull()) {
        p.drawImage(0, 0, picture_);
    } else if (!missing_.isEmpty()) {
        p.setPen(QColor(160, 160, 160));
        p.drawText(QRect(QPoint(0, 0), size()), Qt::AlignCenter | Qt::TextWordWrap, missing_);
    }
    // The layer goes last, so drawing shows over the picture and the missing-picture message.
    if (!layer_.isNull()) p.drawImage(0, 0, layer_);
}

QImage DrawSurface::Image() const {
    // Composed at the widget size (at least 1×1) without the focus frame or pointer, so FloodFill
    // sees only the drawn content.
    QImage out(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    p.setFont(font());
    compose(p);
    return out;
}

void DrawSurface::paintEvent(QPaintEvent*) {
    QPainter p(this);
    compose(p, IsNightMode(window()));
    // Focus marks appear only on surfaces that take clicks or the keyboard pointer.
    if (hasFocus() && (clickable_ || pointerOn_)) {
        // Two pixels inside the edge, over whatever the picture shows there.
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        // A negative x counts as no pointer position, here and in focusInEvent.
        if (pointerOn_ && pointer_.x() >= 0) {
            // A cross-hair open in the middle, edged in black to show on any picture.
            const QPointF c = pointer_ + QPointF(0.5, 0.5);
            // Drawn twice, 4 pixels wide in black and then 2 pixels wide in the focus colour, from
            // 4 to 14 pixels out on each side.
            for (const auto& [colour, width] : {std::pair{QColor(Qt::black), 4}, std::pair{FocusColour(this), 2}}) {
                p.setPen(QPen(colour, width));
                for (const QPointF d : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)})
                    p.drawLine(c + 4 * d, c + 14 * d);
            }
        }
    }
}

void DrawSurface::SetKeyboardPointer(bool on) {
    pointerOn_ = on;
    if (on && focusPolicy() == Qt::NoFocus) setFocusPolicy(Qt::TabFocus);
    // Focus is dropped only when clicks do not need it either.
    if (!on && !clickable_) setFocusPolicy(Qt::NoFocus);
    update();
}

QRect DrawSurface::pointerArea() const {
    QRect area = rect();
    if (userScale_) area &= QRect(QPoint(0, 0), pixels_);
    const QRect seen = visibleRegion().boundingRect();
    // Limited to the visible part, unless that would leave nothing, as when the widget is fully
    // scrolled out of view.
    if (!seen.isEmpty() && !(area & seen).isEmpty()) area &= seen;
    return area;
}

void DrawSurface::SetKeyboardPointerAt(QPointF pixel) {
    const QRect a = pointerArea();
    if (a.isEmpty()) return;  // nothing of the surface to point at
    // Rounded to whole pixels and clamped: in a 100×80 area, stepping right by 4 from x 98 stops
    // at 99.
    pointer_ = QPointF(std::clamp(std::round(pixel.x()), double(a.left()), double(a.right())),
                       std::clamp(std::round(pixel.y()), double(a.top()), double(a.bottom())));
    const QPointF u = ToUser(pointer_);
    // Reported as the mouse would be, in user units and with no buttons.
    emit mouseMove(Qt::NoButton, Qt::NoModifier, u.x(), u.y());
    // A tip that tells about the place under the pointer shows as for the mouse.
    if (hasFocus() && !toolTip().isEmpty()) QToolTip::showText(mapToGlobal(pointer_.toPoint()), toolTip(), this);
    update();
}

void DrawSurface::pressAtPointer(Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    const QPointF u = ToUser(pointer_);
    emit mouseDown(button, keys, u.x(), u.y());
    // A press emits down and up at once; clicked follows only for the left button on a clickable
    // surface.
    emit mouseUp(button, keys, u.x(), u.y());
    if (button == Qt::LeftButton && clickable_) emit clicked();
}

void DrawSurface::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    if (!pointerOn_) return;
    const QRect a = pointerArea();
    // Keeps the last pointer position if it is still inside the area; otherwise the pointer starts
    // at the centre.
    SetKeyboardPointerAt(a.contains(pointer_.toPoint()) && pointer_.x() >= 0 ? pointer_ : QPointF(a.center()));
}

void DrawSurface::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    update();
}

void DrawSurface::connectNotify(const QMetaMethod& signal) {
    // Only the first connection to clicked matters; connections to other signals are ignored.
    if (clickable_ || signal != QMetaMethod::fromSignal(&DrawSurface::clicked)) return;
    clickable_ = true;
    // Tab only: a mouse click leaves the focus where it was.
    if (focusPolicy() == Qt::NoFocus) setFocusPolicy(Qt::TabFocus);
}

void DrawSurface::keyPressEvent(QKeyEvent* e) {
    const bool press = e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (pointerOn_) {
        const Qt::KeyboardModifiers keys = e->modifiers() & ~Qt::KeypadModifier;
        QPointF step;
        switch (e->key()) {
        case Qt::Key_Left: step = {-1, 0}; break;
        case Qt::Key_Right: step = {1, 0}; break;
        case Qt::Key_Up: step = {0, -1}; break;
        case Qt::Key_Down: step = {0, 1}; break;
        default: break;
        }
        if (!step.isNull() && (keys == Qt::NoModifier || keys == Qt::ControlModifier || keys == Qt::ShiftModifier)) {
            // Ctrl steps 1 pixel, Shift steps 32, and no modifier steps 4.
            const int pixels = keys == Qt::ControlModifier ? 1 : keys == Qt::ShiftModifier ? 32 : 4;
            SetKeyboardPointerAt(pointer_ + step * pixels);
            return;
        }
        if (press && !e->isAutoRepeat() && (keys == Qt::NoModifier || keys == Qt::ShiftModifier)) {
            pressAtPointer(Qt::LeftButton, keys);
            return;
        }
        // The Menu key or Shift+F10 gives a right-button press at the pointer, as for a context
        // menu.
        if ((e->key() == Qt::Key_Menu && keys == Qt::NoModifier) ||
            (e->key() == Qt::Key_F10 && keys == Qt::ShiftModifier)) {
            pressAtPointer(Qt::RightButton, Qt::NoModifier);
            return;
        }
    }
    // Space, Return or Enter click a clickable surface when the pointer keys did not take them;
    // auto-repeat does not click.
    if (clickable_ && press && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !e->isAutoRepeat()) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(e);
}

void DrawSurface::mousePressEvent(QMouseEvent* e) {
    // Records a press on the surface, so a release whose press began elsewhere does not click.
    pressed_ = true;
    const QPointF u = ToUser(e->position());
    emit mouseDown(e->button(), e->modifiers(), u.x(), u.y());
}

void DrawSurface::mouseReleaseEvent(QMouseEvent* e) {
    const bool wasPressed = pressed_;
    pressed_ = false;
    const QPointF u = ToUser(e->position());
    emit mouseUp(e->button(), e->modifiers(), u.x(), u.y());
    // clicked needs a press here and a left-button release inside the widget.
    if (wasPressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

void DrawSurface::mouseMoveEvent(QMouseEvent* e) {
    if (pointerOn_) {
        // Mouse moves also move the keyboard pointer, so the arrow keys continue from the mouse
        // position.
        pointer_ = e->position();
        if (hasFocus()) update();
    }
    const QPointF u = ToUser(e->position());
    emit mouseMove(e->buttons(), e->modifiers(), u.x(), u.y());
}

}  // namespace gui
