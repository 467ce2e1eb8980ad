/*
 * MultiClock builds a fixed layout of child widgets placed in twips converted to pixels: a face
 * box with three hand lines, a black panel with six picture digits for local time, two colons and
 * three text read-outs. A one-second timer calls DrawClock, which reads the time source once,
 * drops the milliseconds, moves the hands, switches digit pictures only where they differ and sets
 * the Universal Time, sidereal time and Julian Date texts; each child schedules the repaint of its
 * own area. Readout and FaceBox keep pictures between paints so that only changed glyphs or moving
 * hands are drawn again. Property values live in Private and are persisted through a PropertyBag,
 * whose entries are converted leniently.
 */
#include "horadial/multiclock.h"

#include <QtGui/QGlyphRun>
#include <QtGui/QMouseEvent>
#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QRawFont>
#include <QtGui/QTextLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtCore/QHash>
#include <QtCore/QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "horadial/clocktime.h"

namespace horadial {

namespace {

// Each value is divided by 15 and rounded on its own, e.g. twips(60, 60, 3600, 3600) gives a 240 x
// 240 pixel rect at (4, 4).
QRect twips(int x, int y, int w, int h) {
    auto px = [](int t) { return qRound(t / kTwipsPerPixel); };
    return {px(x), px(y), px(w), px(h)};
}

// With autoFillBackground Qt paints the palette's Window colour beneath the widget before its own
// painting.
void makeBlack(QWidget* w) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::black);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// A line of text whose glyphs are kept between paints: a QLabel that lays
// its text out once. A new text that changes only digits (all digits share
// one advance) keeps the positions and swaps the glyphs; anything else is laid
// out again. An opaque read-out, on the black panel, also keeps its picture and
// redraws only where a glyph changed.
class Readout : public QLabel {
public:
    // An opaque read-out paints its whole picture itself, so Qt is told not to erase beneath it
    // first.
    Readout(const QString& text, bool opaque, QWidget* parent) : QLabel(text, parent), opaque_(opaque) {
        setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        const QRect cr = contentsRect();
        // A margin or indent moves the text as only QLabel knows how.
        if (margin() != 0 || indent() > 0) {
            if (opaque_) QPainter(this).fillRect(rect(), Qt::black);
            QLabel::paintEvent(event);
            return;
        }
        // A new alignment moves the text, so the laid-out text and size are forgotten and the next
        // step lays out or redraws it in full.
        if (alignment() != laidOutAlignment_) {
            shown_.clear();
            laidOutIn_ = QSize();
        }
        if (!opaque_) {
            // The transparent path keeps glyphs, not a picture: it lays out again whenever the
            // text or the contents size changed since the last paint.
            if (text() != shown_ || cr.size() != laidOutIn_) layOut(text(), cr.size());
            shown_ = text();
            // An empty glyph run means layOut declined the text (empty, several lines, word wrap,
            // rich text, or glyphs not one per character), so QLabel paints it.
            if (glyphs_.isEmpty()) {
                QLabel::paintEvent(event);
                return;
            }
            QPainter p(this);
            p.setClipRegion(event->region());
            p.setPen(palette().color(foregroundRole()));
            p.drawGlyphRun(cr.topLeft() + origin_, glyphs_);
            return;
        }
        const qreal dpr = devicePixelRatioF();
        // The picture matches the contents in device pixels; a new size or pixel ratio gives a
        // fresh pixmap, and clearing shown_ makes the redraw below cover all of it.
        if (picture_.size() != cr.size() * dpr || picture_.devicePixelRatio() != dpr) {
            picture_ = QPixmap(cr.size() * dpr);
            picture_.setDevicePixelRatio(dpr);
            shown_.clear();
        }
        if (text() != shown_) redraw(cr.size());
        QPainter p(this);
        p.setClipRegion(event->region());
        p.drawPixmap(cr.topLeft(), picture_);
    }
    void changeEvent(QEvent* event) override {
        // A new font or palette invalidates the glyphs and the picture.
        if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
            shown_.clear();
            laidOutIn_ = QSize();
        }
        QLabel::changeEvent(event);
    }

private:
    // Lays out `text` on one line as QPainter::drawText does for a label:
    // left-aligned, then moved to its place in the label.
    void layOut(const QString& text, QSize size) {
        // State is reset first, so every early return below leaves glyphs_ empty and painting
        // falls back to QLabel.
        glyphs_ = QGlyphRun();
        ink_.clear();
        digitsShared_ = false;
        laidOutIn_ = size;
        laidOutAlignment_ = alignment();
        if (text.isEmpty() || text.contains(QLatin1Char('\n')) || wordWrap() || textFormat() == Qt::RichText ||
            (textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
            return;
        // Resolves leading and trailing alignment into left or right for the widget's layout
        // direction.
        const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
        QTextLayout layout(text, font());
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(QTextOption::ManualWrap);
        option.setTextDirection(layoutDirection());
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (!line.isValid()) return;
        // The text is laid out left-aligned at full width and moved afterwards by origin_.
        line.setLineWidth(size.width());
        line.setPosition(QPointF(0, 0));
        layout.endLayout();
        if (layout.lineCount() != 1) return;
        const qreal advance = line.horizontalAdvance();
        const qreal height = line.ascent() + line.descent();
        // E.g. a 107-pixel-wide label holding an 80-pixel advance, centred, puts the text at x =
        // 13.5.
        origin_ = QPointF((align & Qt::AlignHCenter) ? (size.width() - advance) / 2
                          : (align & Qt::AlignRight) ? size.width() - advance
                                                     : 0,
                          (align & Qt::AlignVCenter)  ? (size.height() - height) / 2
                          : (align & Qt::AlignBottom) ? size.height() - height
                                                      : 0);
        const QList<QGlyphRun> runs = layout.glyphRuns();
        // Requiring one run and one glyph per character makes glyph i belong to character i, which
        // redraw relies on when it swaps single digits.
        if (runs.size() != 1 || runs.first().glyphIndexes().size() != text.size()) return;
        glyphs_ = runs.first();
        const QRawFont raw = glyphs_.rawFont();
        digitGlyphs_ = raw.glyphIndexesForString(QStringLiteral("0123456789"));
        // The ten digit glyphs of this font, indexed by digit value; redraw takes the new glyph
        // from here.
        if (digitGlyphs_.size() != 10) return;
        const QList<QPointF> advances = raw.advancesForGlyphIndexes(digitGlyphs_);
        // True only when all ten digits have the same advance, so a digit can change without
        // moving its neighbours.
        digitsShared_ = std::all_of(advances.begin(), advances.end(), [&](QPointF a) { return a == advances[0]; });
        // A pair kerned in this text may not be kerned in the next: keep the
        // positions only where each glyph stands one advance after the last.
        const QList<QPointF> pos = glyphs_.positions();
        const QList<QPointF> adv = raw.advancesForGlyphIndexes(glyphs_.glyphIndexes());
        // E.g. a kerned "7:" sits closer than one advance, so the positions cannot be reused for
        // another digit there.
        for (qsizetype i = 1; digitsShared_ && i < pos.size(); ++i)
            digitsShared_ = std::abs(pos[i].x() - pos[i - 1].x() - adv[i - 1].x()) < 1e-6;
    }

    // The area of a glyph's ink at `position` in the picture, with a pixel to spare.
    QRect inkOf(QPointF position, quint32 glyph) {
        // Bounding rects are cached per glyph index, relative to the glyph's origin; the extra
        // pixel on each side covers antialiased edges.
        auto it = ink_.constFind(glyph);
        if (it == ink_.cend()) it = ink_.insert(glyph, glyphs_.rawFont().boundingRect(glyph));
        return it->translated(position + origin_).toAlignedRect().adjusted(-1, -1, 1, 1);
    }

    // Swaps digits in place when the text keeps its length and only digits changed into digits:
    // "12:34:56 UT" to "12:34:57 UT" dirties just the old 6's ink and the new 7's ink. Any other
    // change lays the text out again and dirties the whole picture.
    void redraw(QSize size) {
        const QString text = this->text();
        QRegion dirty;
        bool swapped = false;
        if (digitsShared_ && !glyphs_.isEmpty() && text.size() == shown_.size()) {
            QList<quint32> indexes = glyphs_.glyphIndexes();
            const QList<QPointF> positions = glyphs_.positions();
            swapped = true;
            for (qsizetype i = 0; swapped && i < text.size(); ++i) {
                if (text[i] == shown_[i]) continue;
                const int digit = text[i].digitValue();
                // A changed character that is not a digit, or that replaces one, ends the swap and
                // forces the full layout.
                swapped = digit >= 0 && digit <= 9 && shown_[i].isDigit();
                if (!swapped) break;
                dirty += inkOf(positions[i], indexes[i]);
                indexes[i] = digitGlyphs_[digit];
                dirty += inkOf(positions[i], indexes[i]);
            }
            // The run is only changed once every differing character could be swapped.
            if (swapped) glyphs_.setGlyphIndexes(indexes);
        }
        if (!swapped) {
            layOut(text, size);
            dirty = QRect(QPoint(0, 0), size);
        }
        shown_ = text;
        QPainter p(&picture_);
        p.setClipRegion(dirty);
        // The clip limits this fill to the dirty area; the rest of the picture keeps its old
        // glyphs.
        p.fillRect(QRect(QPoint(0, 0), size), Qt::black);
        if (glyphs_.isEmpty()) {
            p.setFont(font());
            // No glyph run: the style draws the text into the picture instead.
            style()->drawItemText(&p, QRect(QPoint(0, 0), size), int(alignment()), palette(), isEnabled(), text,
                                  foregroundRole());
            return;
        }
        // Only the glyphs whose ink meets the changed area.
        const QList<quint32> indexes = glyphs_.glyphIndexes();
        const QList<QPointF> positions = glyphs_.positions();
        QList<quint32> someIndexes;
        QList<QPointF> somePositions;
        someIndexes.reserve(indexes.size());
        somePositions.reserve(indexes.size());
        // Neighbouring glyphs whose ink reaches into a cleared area are drawn again too, so none
        // is left cut off.
        for (qsizetype i = 0; i < indexes.size(); ++i)
            if (dirty.intersects(inkOf(positions[i], indexes[i]))) {
                someIndexes.append(indexes[i]);
                somePositions.append(positions[i]);
            }
        QGlyphRun some = glyphs_;
        // setRawData keeps pointers into the two lists, which stay alive until the draw below.
        some.setRawData(someIndexes.constData(), somePositions.constData(), someIndexes.size());
        p.setPen(palette().color(foregroundRole()));
        // origin_ alone, because the picture itself is placed at the contents rect's corner in
        // paintEvent.
        p.drawGlyphRun(origin_, some);
    }

    bool opaque_;
    // The contents size the glyphs were laid out for; an empty size forces a new layout.
    QSize laidOutIn_;
    Qt::Alignment laidOutAlignment_;
    QPixmap picture_;
    // The text the glyphs and picture show now; cleared to force a redraw.
    QString shown_;
    QGlyphRun glyphs_;
    QPointF origin_;
    QList<quint32> digitGlyphs_;
    QHash<quint32, QRectF> ink_;  // each glyph's ink about its origin
    bool digitsShared_ = false;
};

// A digit of the large display: the glyph store's picture stretched to the
// label. The stretched pictures are kept, one for each glyph and size.
class DigitLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Stretched pictures are shared by every DigitLabel through one static cache keyed by the
    // source's cacheKey and the device size, and entries are never removed; a digit shown at 35
    // and at 37 pixels wide gets two entries. Without a picture, without scaled contents or when
    // disabled, QLabel paints as usual.
    void paintEvent(QPaintEvent* event) override {
        const QPixmap source = pixmap();
        if (source.isNull() || !hasScaledContents() || !isEnabled()) {
            QLabel::paintEvent(event);
            return;
        }
        const QRect cr = contentsRect();
        const qreal dpr = devicePixelRatioF();
        const QSize size = cr.size() * dpr;
        QPixmap& scaled = stretched()[{source.cacheKey(), size}];
        if (scaled.isNull()) {
            scaled = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            scaled.setDevicePixelRatio(dpr);
        }
        QPainter p(this);
        // Skipping QLabel::paintEvent also skips its frame, so it is drawn here.
        drawFrame(&p);
        style()->drawItemPixmap(&p, cr, int(alignment()), scaled);
    }

private:
    struct Key {
        qint64 picture;
        QSize size;
        bool operator==(const Key& o) const { return picture == o.picture && size == o.size; }
    };
    // Combines the picture key and both dimensions so equal Keys hash equally.
    friend size_t qHash(const Key& k, size_t seed) {
        return qHashMulti(seed, k.picture, k.size.width(), k.size.height());
    }
    static QHash<Key, QPixmap>& stretched() {
        static QHash<Key, QPixmap> pictures;
        return pictures;
    }
};

// The design text shows until the first DrawClock replaces it.
QLabel* readout(QWidget* parent, const char* name, QRect geometry, const QString& designText, const QString& tip) {
    auto* label = new Readout(designText, true, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont font = label->font();
    font.setPointSizeF(9.75);
    font.setBold(true);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(pal);
    label->setToolTip(tip);
    return label;
}

}  // namespace

// A straight line drawn on a FaceBox, its ends in twips of the box.
class LineObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(double X1 READ x1)
    Q_PROPERTY(double Y1 READ y1)
    Q_PROPERTY(double X2 READ x2)
    Q_PROPERTY(double Y2 READ y2)
    Q_PROPERTY(int BorderWidth READ borderWidth)
    Q_PROPERTY(QColor BorderColor READ borderColor)

public:
    // Owned by the surface it draws on; both ends start at the face centre, a hand of no length.
    LineObject(const char* name, int width, QWidget* surface) : QObject(surface), surface_(surface), width_(width) {
        setObjectName(QLatin1String(name));
    }
    double x1() const { return p1_.x(); }
    double y1() const { return p1_.y(); }
    double x2() const { return p2_.x(); }
    double y2() const { return p2_.y(); }
    int borderWidth() const { return width_; }
    QColor borderColor() const { return color_; }

    // A hand that did not move schedules no repaint; one that moved repaints where it was and
    // where it now is.
    void setEnds(QPointF p1, QPointF p2) {
        if (p1 == p1_ && p2 == p2_) return;
        const QRect before = bounds();
        p1_ = p1;
        p2_ = p2;
        surface_->update(before | bounds());
    }

    QLineF ends() const { return {p1_, p2_}; }

    void paint(QPainter& p) const {
        // Wider hands get round caps; the twip ends are converted to pixels only here.
        p.setPen(QPen(color_, width_, Qt::SolidLine, width_ > 1 ? Qt::RoundCap : Qt::FlatCap));
        p.drawLine(p1_ / kTwipsPerPixel, p2_ / kTwipsPerPixel);
    }

private:
    QRect bounds() const {
        // Padded by the pen width plus a pixel, e.g. 4 pixels each side for the hour hand of width
        // 3, so caps and antialiasing lie inside.
        const QRectF r = QRectF(p1_ / kTwipsPerPixel, p2_ / kTwipsPerPixel).normalized();
        return r.toAlignedRect().adjusted(-width_ - 1, -width_ - 1, width_ + 1, width_ + 1);
    }

    QWidget* surface_;
    QPointF p1_{kFaceCentre, kFaceCentre};
    QPointF p2_{kFaceCentre, kFaceCentre};
    int width_;
    QColor color_ = Qt::white;
};

// The face: the stored dial picture at its top-left corner and the hand lines.
class FaceBox : public QWidget {
    Q_OBJECT
public:
    // Opaque because the kept face picture covers the whole widget; the dial comes from the
    // application's resources.
    explicit FaceBox(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("Picture1"));
        makeBlack(this);
        setAttribute(Qt::WA_OpaquePaintEvent);
        dial_.load(QStringLiteral(":/horadial/dial.png"));
    }
    void addLine(LineObject* line) { lines_.append(line); }

Q_SIGNALS:
    void clicked();

protected:
    // The kept face: the dial on black, made once for each size, with the
    // hands that stood still since the last paint (the minute hand, most of
    // the time); each paint copies it and draws the moving hands over it. The
    // hands are all white and drawn without smoothing, so their order does not
    // change the picture.
    void paintEvent(QPaintEvent* event) override {
        const qreal dpr = devicePixelRatioF();
        // A new size or pixel ratio makes the face again and drops the layer, which is built from
        // it.
        if (face_.size() != size() * dpr || face_.devicePixelRatio() != dpr) {
            face_ = QPixmap(size() * dpr);
            face_.setDevicePixelRatio(dpr);
            QPainter face(&face_);
            face.fillRect(rect(), Qt::black);
            face.drawPixmap(0, 0, dial_);
            layer_ = QPixmap();
        }
        QList<QLineF> ends;
        QList<bool> steady;
        for (const LineObject* line : lines_) {
            ends.append(line->ends());
            // A hand is steady when it stands where it stood at the last paint; a hand with no
            // last position is moving. From 10:15:05 to 10:15:06 the hour and minute hands are
            // steady and only the second hand is drawn over the layer.
            steady.append(ends.size() <= lastEnds_.size() && lastEnds_[ends.size() - 1] == ends.last());
        }
        bool rebuild = layer_.isNull() || steady != layerSteady_;
        // A steady hand at another place than in the layer, e.g. one that moved and then stood
        // still over two paints, also needs a new layer.
        for (qsizetype i = 0; !rebuild && i < lines_.size(); ++i) rebuild = steady[i] && ends[i] != layerEnds_[i];
        if (rebuild) {
            layer_ = face_.copy();
            QPainter layer(&layer_);
            for (qsizetype i = 0; i < lines_.size(); ++i)
                if (steady[i]) lines_[i]->paint(layer);
            layerSteady_ = steady;
            layerEnds_ = ends;
        }
        // Recorded after the comparisons, for the next paint.
        lastEnds_ = ends;
        QPainter p(this);
        // Rectangle by rectangle: a copy clipped to a region of many spans
        // would be blended in spans, handed to worker threads.
        for (const QRect& r : event->region()) p.drawPixmap(r, layer_, QRectF(r.topLeft() * dpr, r.size() * dpr));
        p.setClipRegion(event->region());
        for (qsizetype i = 0; i < lines_.size(); ++i)
            if (!layerSteady_[i]) lines_[i]->paint(p);
    }
    // Only a left press arms a click; the release must also be the left button and fall inside the
    // face.
    void mousePressEvent(QMouseEvent* event) override { pressed_ = event->button() == Qt::LeftButton; }
    // The second press of a double click is no new click.
    void mouseDoubleClickEvent(QMouseEvent*) override { pressed_ = false; }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool click =
            pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
        pressed_ = false;
        if (click) Q_EMIT clicked();
    }

private:
    QPixmap dial_;
    QPixmap face_;
    QPixmap layer_;
    QList<bool> layerSteady_;  // which hands the layer holds
    QList<QLineF> layerEnds_;  // where the hands stood when it was made
    QList<QLineF> lastEnds_;   // where they stood at the last paint
    QList<LineObject*> lines_;
    bool pressed_ = false;
};

namespace {

// Converting the property bag's entries: a host's bag may hand back the
// stored type, a number of another width or text.
bool isEmptyEntry(const QVariant& v) {
    // Invalid, null or whitespace-only text all count as empty and give the default.
    if (!v.isValid() || v.isNull()) return true;
    return v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty();
}

bool isText(const QVariant& v) { return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray; }

std::optional<double> toNumber(const QVariant& v) {
    bool ok = false;
    const double x = isText(v) ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
    return ok ? std::optional<double>(x) : std::nullopt;
}

// Refuses fractions and values beyond the 16-bit range: 2.5 and 40000 give nothing, " 7 " gives 7.
std::optional<qint16> toInt16(const QVariant& v) {
    const std::optional<double> x = toNumber(v);
    if (!x || *x != std::trunc(*x)) return std::nullopt;
    if (*x < std::numeric_limits<qint16>::min() || *x > std::numeric_limits<qint16>::max()) return std::nullopt;
    return qint16(*x);
}

// Refuses finite values too large for a float, e.g. 1e39; infinities and NaN pass through as they
// are.
std::optional<float> toFloat(const QVariant& v) {
    const std::optional<double> x = toNumber(v);
    if (!x) return std::nullopt;
    if (std::isfinite(*x) && std::abs(*x) > std::numeric_limits<float>::max()) return std::nullopt;
    return float(*x);
}

// Accepts a bool, the words true and false in any case, or a number (non-zero is true); "yes" or
// NaN gives nothing.
std::optional<bool> toBool(const QVariant& v) {
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (isText(v)) {
        const QString t = v.toString().trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    }
    const std::optional<double> x = toNumber(v);
    if (!x || std::isnan(*x)) return std::nullopt;
    return *x != 0;
}

// The entry `name` converted by `convert`: the default when it is missing or
// empty, nothing when it does not fit.
template <typename T>
std::optional<T> readEntry(PropertyBag* bag, const char* name, T defaultValue,
                           std::optional<T> (*convert)(const QVariant&)) {
    // The default is handed to the bag too, so a bag that returns it for a missing key ends up
    // here as an ordinary value.
    const QVariant v = bag->ReadProperty(QString::fromLatin1(name), QVariant::fromValue(defaultValue));
    if (isEmptyEntry(v)) return defaultValue;
    return convert(v);
}

}  // namespace

// timeSource empty means the computer's local clock; lastJulianDate and lastSiderealTime hold what
// ComputeSidereal found last and feed the read-outs.
class MultiClock::Private {
public:
    qint16 borderStyle = 0;
    qint16 backStyle = 0;
    bool autoRedraw = false;
    float zoneTime = 0;
    float longitude = 0;
    double lastJulianDate = 0;
    double lastSiderealTime = 0;
    TimeSource timeSource;

    FaceBox* Picture1 = nullptr;
    LineObject* LineHour = nullptr;
    LineObject* LineMin = nullptr;
    LineObject* LineSec = nullptr;
    QWidget* Picture2 = nullptr;
    std::array<QLabel*, 7> imgSID{};  // 1..6
    std::array<QLabel*, 2> Label2{};
    std::array<QLabel*, 10> imgNUM{};
    QLabel* labTime = nullptr;
    QLabel* LabSid = nullptr;
    QLabel* labJDT = nullptr;
    QTimer* Timer1 = nullptr;

    void buildUi(MultiClock* q);
};

// The widgets, including Timer1, exist before InitProperties runs; the timer is already running
// when construction ends.
MultiClock::MultiClock(QWidget* parent) : QWidget(parent), d_(std::make_unique<Private>()) {
    setObjectName(QStringLiteral("MultiClock1"));
    d_->buildUi(this);
    InitProperties();
}

MultiClock::~MultiClock() = default;

void MultiClock::Private::buildUi(MultiClock* q) {
    makeBlack(q);
    // Sized first so the children placed below sit in a control of its preferred size.
    q->resize(q->sizeHint());

    Picture1 = new FaceBox(q);
    // DrawClock later stretches the face over the whole control.
    Picture1->setGeometry(twips(60, 60, 3600, 3600));
    // A click raises Click and changes nothing on the clock; a host that acts
    // on it says so through CustomPorp.
    Picture1->setToolTip(QStringLiteral("Local time"));
    LineHour = new LineObject("LineHour", 3, Picture1);
    LineMin = new LineObject("LineMin", 2, Picture1);
    LineSec = new LineObject("LineSec", 1, Picture1);
    // Added in the order hour, minute, second; FaceBox's per-hand lists follow this order.
    for (LineObject* line : {LineHour, LineMin, LineSec}) Picture1->addLine(line);
    QObject::connect(Picture1, &FaceBox::clicked, q, &MultiClock::Click);

    Picture2 = new QWidget(q);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(twips(0, 3645, 3600, 1440));
    makeBlack(Picture2);
    // Kept above the face, which covers the whole control once DrawClock has run.
    Picture2->raise();

    // The glyph store: placed outside the visible area and hidden, so that a
    // host widening the control never shows it.
    for (int k = 0; k < 10; ++k) {
        auto* img = new QLabel(q);
        img->setObjectName(QStringLiteral("imgNUM"));
        // All ten share one object name and are told apart by the Index property.
        img->setProperty("Index", k);
        img->setGeometry(twips(4065 + 80 * k, 60, 285, 375));
        img->setScaledContents(true);
        img->setPixmap(QPixmap(QStringLiteral(":/horadial/digit%1.png").arg(k)));
        img->hide();
        imgNUM[k] = img;
    }

    // Left edges in twips for digits 1 to 6; entry 0 is unused like imgSID[0].
    constexpr int kLeft[7] = {0, 195, 690, 1320, 1815, 2475, 3000};
    for (int i = 1; i <= 6; ++i) {
        auto* img = new DigitLabel(Picture2);
        img->setObjectName(QStringLiteral("imgSID"));
        img->setProperty("Index", i);
        img->setGeometry(twips(kLeft[i], 60, (i == 4 || i == 5) ? 555 : 525, 735));
        img->setScaledContents(true);
        // The very pixmap of imgNUM[0], so its cacheKey matches and DrawClock skips an unchanged
        // 0.
        img->setPixmap(imgNUM[0]->pixmap());
        // An opaque glyph fills its label: nothing beneath needs painting.
        img->setAttribute(Qt::WA_OpaquePaintEvent, !imgNUM[0]->pixmap().hasAlphaChannel());
        imgSID[i] = img;
    }

    const QPoint colonAt[2] = {twips(1185, 135, 0, 0).topLeft(), twips(2340, 120, 0, 0).topLeft()};
    for (int i = 0; i < 2; ++i) {
        auto* colon = new Readout(QStringLiteral(":"), false, Picture2);
        colon->setObjectName(QStringLiteral("Label2"));
        colon->setProperty("Index", i);
        QFont font = colon->font();
        font.setPointSize(24);
        font.setBold(true);
        colon->setFont(font);
        QPalette pal = colon->palette();
        pal.setColor(QPalette::WindowText, Qt::cyan);
        colon->setPalette(pal);
        colon->move(colonAt[i]);
        // Sizes the colon to its 24-point text at its place.
        colon->adjustSize();
        Label2[i] = colon;
    }

    // The readouts' words go through the application's translation, if it has one.
    labTime = readout(Picture2, "labTime", twips(255, 855, 1605, 270),
                      QStringLiteral("00:00:00 ") + MultiClock::tr("UT"), MultiClock::tr("Universal Time (GMT)"));
    LabSid =
        readout(Picture2, "LabSid", twips(1890, 855, 1605, 270), QStringLiteral("00:00:00 ") + MultiClock::tr("ST"),
                MultiClock::tr("Sidereal Time (RA on meridian)"));
    labJDT = readout(Picture2, "labJDT", twips(450, 1140, 2805, 270),
                     MultiClock::tr("JD") + QStringLiteral(" 2455000.000000"), MultiClock::tr("Julian Date"));

    // Fires every 1000 ms and calls DrawClock; starting here is what makes Enabled true for a new
    // control.
    Timer1 = new QTimer(q);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setTimerType(Qt::PreciseTimer);
    QObject::connect(Timer1, &QTimer::timeout, q, &MultiClock::DrawClock);
    Timer1->start();
}

// 3735 x 5235 twips, i.e. 249 x 349 pixels.
QSize MultiClock::sizeHint() const { return twips(0, 0, 3735, 5235).size(); }

qint16 MultiClock::BorderStyle() const { return d_->borderStyle; }

void MultiClock::SetBorderStyle(qint16 value) {
    d_->borderStyle = value;
    Q_EMIT PropertyChanged(QStringLiteral("BorderStyle"));
}

// Qt sets the property as int; a value outside the 16-bit range, e.g. 40000, is ignored with no
// signal.
void MultiClock::setBorderStyleInt(int value) {
    if (value >= std::numeric_limits<qint16>::min() && value <= std::numeric_limits<qint16>::max())
        SetBorderStyle(qint16(value));
}

qint16 MultiClock::BackStyle() const { return d_->backStyle; }

void MultiClock::SetBackStyle(qint16 value) {
    d_->backStyle = value;
    Q_EMIT PropertyChanged(QStringLiteral("BackStyle"));
}

void MultiClock::setBackStyleInt(int value) {
    if (value >= std::numeric_limits<qint16>::min() && value <= std::numeric_limits<qint16>::max())
        SetBackStyle(qint16(value));
}

bool MultiClock::AutoRedraw() const { return d_->autoRedraw; }

void MultiClock::SetAutoRedraw(bool value) {
    d_->autoRedraw = value;
    Q_EMIT PropertyChanged(QStringLiteral("AutoRedraw"));
}

float MultiClock::ZoneTime() const { return d_->zoneTime; }

void MultiClock::SetZoneTime(float hours) {
    d_->zoneTime = hours;
    Q_EMIT PropertyChanged(QStringLiteral("ZoneTime"));
}

float MultiClock::Longitude() const { return d_->longitude; }

void MultiClock::SetLongitude(float degreesWest) {
    d_->longitude = degreesWest;
    Q_EMIT PropertyChanged(QStringLiteral("Longitude"));
}

// Enabled is the timer's state itself, not a stored field; SetEnabled below signals a change even
// when the state stays the same.
bool MultiClock::Enabled() const { return d_->Timer1->isActive(); }

void MultiClock::SetEnabled(bool value) {
    if (value)
        d_->Timer1->start();
    else
        d_->Timer1->stop();
    Q_EMIT PropertyChanged(QStringLiteral("Enabled"));
}

// The text lives only as the face's tooltip.
QString MultiClock::CustomPorp() const { return d_->Picture1->toolTip(); }

void MultiClock::SetCustomPorp(const QString& text) {
    d_->Picture1->setToolTip(text);
    Q_EMIT PropertyChanged(QStringLiteral("CustomPorp"));
}

double MultiClock::LastJulianDate() const { return d_->lastJulianDate; }
double MultiClock::LastSiderealTime() const { return d_->lastSiderealTime; }

// Sets the fields without emitting PropertyChanged and without touching Timer1.
void MultiClock::InitProperties() {
    d_->borderStyle = 0;
    d_->backStyle = 0;
    d_->zoneTime = 0;
    d_->longitude = 0;
    d_->autoRedraw = false;
}

// Each entry is read on its own: a ZoneTime of "abc" leaves zoneTime as it was, a blank ZoneTime
// sets 0, and a missing Enabled starts the timer. No PropertyChanged is emitted and nothing is
// redrawn.
void MultiClock::ReadProperties(PropertyBag* bag) {
    if (!bag) return;
    if (auto v = readEntry<qint16>(bag, "BorderStyle", 0, toInt16)) d_->borderStyle = *v;
    if (auto v = readEntry<qint16>(bag, "BackStyle", 0, toInt16)) d_->backStyle = *v;
    if (auto v = readEntry(bag, "AutoRedraw", false, toBool)) d_->autoRedraw = *v;
    if (auto v = readEntry(bag, "ZoneTime", 0.0f, toFloat)) d_->zoneTime = *v;
    if (auto v = readEntry(bag, "Longitude", 0.0f, toFloat)) d_->longitude = *v;
    if (auto v = readEntry(bag, "Enabled", true, toBool)) {
        if (*v)
            d_->Timer1->start();
        else
            d_->Timer1->stop();
    }
}

// Each value goes with its default, so a bag such as MemoryPropertyBag leaves out unchanged
// entries; the 16-bit and float fields are written at their own widths.
void MultiClock::WriteProperties(PropertyBag* bag) const {
    if (!bag) return;
    bag->WriteProperty(QStringLiteral("BorderStyle"), QVariant::fromValue(d_->borderStyle),
                       QVariant::fromValue<qint16>(0));
    bag->WriteProperty(QStringLiteral("BackStyle"), QVariant::fromValue(d_->backStyle), QVariant::fromValue<qint16>(0));
    bag->WriteProperty(QStringLiteral("AutoRedraw"), d_->autoRedraw, false);
    bag->WriteProperty(QStringLiteral("ZoneTime"), d_->zoneTime, 0.0f);
    bag->WriteProperty(QStringLiteral("Longitude"), d_->longitude, 0.0f);
    bag->WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
}

// Takes effect at the next DrawClock; nothing is redrawn here.
void MultiClock::SetTimeSource(TimeSource source) { d_->timeSource = std::move(source); }

void MultiClock::DrawClock() {
    Private& d = *d_;
    // One reading of the clock, in whole seconds, serves hands, digits and texts
    // alike: the Julian Date and the sidereal time are those of the second shown.
    QDateTime now = d.timeSource ? d.timeSource() : SystemLocalTime();
    // E.g. 12:34:56.789 becomes 12:34:56.000, the instant every read-out uses.
    if (const int ms = now.time().msec()) now = now.addMSecs(-ms);
    const QTime t = now.time();
    const HandAngles a = HandAnglesAt(t.hour(), t.minute(), t.second());

    // Picture1 is stretched over the whole control on every draw, so it follows resizes.
    d.Picture1->setGeometry(0, 0, width(), height());
    const QPointF centre(kFaceCentre, kFaceCentre);
    d.LineHour->setEnds(centre, HandEnd(a.hour, kHourLength));
    d.LineMin->setEnds(centre, HandEnd(a.minute, kMinuteLength));
    d.LineSec->setEnds(centre, HandEnd(a.second, kSecondLength));

    // Two 24-hour digits each for hours, minutes and seconds: 09:05:07 gives "090507", digit i
    // being character i - 1.
    const QString digits = t.toString(QStringLiteral("hhmmss"));
    for (int i = 1; i <= 6; ++i) {
        const int digit = digits.at(i - 1).digitValue();
        // QLabel repaints on every setPixmap, even of the picture it shows.
        if (digit < 0 || digit > 9) continue;
        const QPixmap glyph = d.imgNUM[digit]->pixmap();
        if (d.imgSID[i]->pixmap().cacheKey() != glyph.cacheKey()) d.imgSID[i]->setPixmap(glyph);
    }

    const double serial = DateSerial(now);
    // Local serial minus the zone in days: local 18:00 with ZoneTime 9 shows 09:00:00 UT.
    d.labTime->setText(FormatHms(serial - d.zoneTime / 24.0) + QLatin1Char(' ') + tr("UT"));
    // Must run before the next two texts, which read the results it stores.
    ComputeSidereal(serial);
    // Degrees over 360 give the fraction of a day FormatHms expects: 90 degrees is 0.25, shown as
    // 06:00:00.
    d.LabSid->setText(FormatHms(d.lastSiderealTime / 360.0) + QLatin1Char(' ') + tr("ST"));
    d.labJDT->setText(tr("JD") + QLatin1Char(' ') + FormatJulianDate(d.lastJulianDate));
    // No full refresh: each moved hand, switched digit and changed text has
    // scheduled the repaint of its own area.
}

void MultiClock::ComputeSidereal(double serial) {
    // Uses the current ZoneTime and Longitude, so a change to either shows at the next draw.
    const SiderealResult r = SiderealOf(serial, d_->zoneTime, d_->longitude);
    d_->lastJulianDate = r.jd;
    d_->lastSiderealTime = r.lst;
}

void MultiClock::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Redraws at once so the face takes the new size without waiting for the timer.
    DrawClock();
}

}  // namespace horadial

#include "multiclock.moc"
