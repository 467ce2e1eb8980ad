// Renders the clock control's pictures: the 240 x 240 dial, the ten 19 x 25
// seven-segment digit glyphs and the 16 x 15 toolbox icon, plus a resource
// file listing them. Usage: horadial_art <output folder>
#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>
#include <QtGui/QRadialGradient>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTextStream>

#include <cmath>
#include <cstdio>
#include <numbers>

#include "clockctl/glyphgeometry.h"

namespace {

// Side of the square dial image in pixels; kCentre is half of it, the pivot for every polar()
// call.
constexpr int kDial = 240;
constexpr double kCentre = 120.0;

// The dial's 16 colours: black, greys to white, the cyan of the read-outs and
// a few blues for the bezel.
QList<QRgb> dialPalette() {
    // The dial is converted to Format_Indexed8 with this table, so every dial pixel ends up as one
    // of these 16 colours.
    return {qRgb(0, 0, 0),       qRgb(36, 36, 40),    qRgb(72, 72, 80),    qRgb(112, 112, 120),
            qRgb(150, 150, 158), qRgb(192, 192, 198), qRgb(224, 224, 228), qRgb(255, 255, 255),
            qRgb(0, 255, 255),   qRgb(0, 128, 140),   qRgb(8, 16, 40),     qRgb(16, 32, 72),
            qRgb(28, 56, 112),   qRgb(48, 88, 160),   qRgb(96, 136, 200),  qRgb(160, 188, 232)};
}

// Angles run clockwise from 12 o'clock, and y is subtracted because image y grows downward:
// polar(10, 90) gives (130, 120).
QPointF polar(double radius, double degreesFromTop) {
    const double a = degreesFromTop * std::numbers::pi / 180.0;
    return {kCentre + radius * std::sin(a), kCentre - radius * std::cos(a)};
}

QImage renderDial() {
    QImage img(kDial, kDial, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Bezel: a blue ring shading from light at the top left to dark.
    QRadialGradient bezel(QPointF(80, 70), 190);
    bezel.setColorAt(0.0, QColor(160, 188, 232));
    bezel.setColorAt(0.45, QColor(48, 88, 160));
    bezel.setColorAt(1.0, QColor(8, 16, 40));
    // Both circles go into one path, and the path's default odd-even fill rule paints only the
    // band between radius 113 and 119, giving a ring.
    QPainterPath ring;
    ring.addEllipse(QPointF(kCentre, kCentre), 119, 119);
    ring.addEllipse(QPointF(kCentre, kCentre), 113, 113);
    p.fillPath(ring, bezel);
    p.setPen(QPen(QColor(150, 150, 158), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(kCentre, kCentre), 112.5, 112.5);

    // Minute ticks, heavier every five minutes.
    for (int m = 0; m < 60; ++m) {
        // m = 0, 5, 10 … mark the hours and get a longer, thicker white tick.
        const bool hour = m % 5 == 0;
        p.setPen(
            QPen(hour ? QColor(255, 255, 255) : QColor(192, 192, 198), hour ? 3.0 : 1.2, Qt::SolidLine, Qt::FlatCap));
        // m * 6 degrees spreads 60 ticks over the full turn; hour ticks run from radius 97 to 110,
        // minute ticks from 104 to 110.
        p.drawLine(polar(hour ? 97 : 104, m * 6.0), polar(110, m * 6.0));
    }

    // Numerals 1 to 12.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(17);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    for (int h = 1; h <= 12; ++h) {
        // h * 30 puts 12 at 360 degrees, the top, and 3 at 90 degrees, polar(83, 90) = (203, 120).
        const QPointF c = polar(83, h * 30.0);
        // A 28 by 22 box centred on that point lets AlignCenter centre one- and two-digit numerals
        // alike.
        p.drawText(QRectF(c.x() - 14, c.y() - 11, 28, 22), Qt::AlignCenter, QString::number(h));
    }

    // Centre dot with a thin cyan ring.
    p.setPen(QPen(QColor(0, 128, 140), 1.0));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(kCentre, kCentre), 4.5, 4.5);
    p.end();
    // The antialiased RGB drawing is mapped onto the 16-colour palette without threshold dithering
    // patterns.
    return img.convertToFormat(QImage::Format_Indexed8, dialPalette(), Qt::ThresholdDither | Qt::AvoidDither);
}

QImage renderDigit(int digit) {
    using namespace horadial::glyph;
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    constexpr double h = 1.6;  // half the segment thickness
    for (int s = 0; s < 7; ++s) {
        const auto [cx, cy] = kSegmentCentre[s];
        // Segments 0, 3 and 6 are drawn horizontal; the other four are vertical.
        const bool horizontal = s == 0 || s == 3 || s == 6;
        QPolygonF seg;
        if (horizontal) {
            // A horizontal segment is a hexagon 11.2 wide with pointed tips on the centre line and
            // flat edges h above and below: cx = 10 puts the tips at 4.4 and 15.6.
            const double x0 = cx - 5.6, x1 = cx + 5.6;
            seg << QPointF(x0, cy) << QPointF(x0 + h, cy - h) << QPointF(x1 - h, cy - h) << QPointF(x1, cy)
                << QPointF(x1 - h, cy + h) << QPointF(x0 + h, cy + h);
        } else {
            // Vertical segments use the same shape turned upright, 9.4 tall.
            const double y0 = cy - 4.7, y1 = cy + 4.7;
            seg << QPointF(cx, y0) << QPointF(cx + h, y0 + h) << QPointF(cx + h, y1 - h) << QPointF(cx, y1)
                << QPointF(cx - h, y1 - h) << QPointF(cx - h, y0 + h);
        }
        // Bit s of the digit's mask decides the colour; unlit segments are still drawn in dark
        // teal, so the whole figure eight shows faintly. digit must index kSegments, 0 to 9 here.
        const bool lit = kSegments[digit] & (1u << s);
        p.setBrush(lit ? QColor(0, 255, 255) : QColor(0, 34, 40));
        p.drawPolygon(seg);
    }
    return img;
}

QImage renderIcon() {
    // The icon alone uses an alpha channel and a transparent fill, so only the round face and
    // hands are opaque.
    QImage img(16, 15, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(16, 32, 72), 1.0));
    p.setBrush(QColor(48, 110, 220));
    p.drawEllipse(QPointF(8.0, 7.5), 6.8, 6.8);
    p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8.0, 7.5), QPointF(8.0, 2.8));   // minute hand at 12
    p.drawLine(QPointF(8.0, 7.5), QPointF(11.0, 9.0));  // hour hand near 4
    p.end();
    return img;
}

// On failure the full path is printed and false returned, leaving the exit decision to main.
bool save(const QImage& img, const QDir& dir, const QString& name) {
    if (img.save(dir.filePath(name), "PNG")) return true;
    std::fprintf(stderr, "horadial_art: cannot write %s\n", qPrintable(dir.filePath(name)));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 means wrong usage; 1 means a folder, image or resource file could not be
    // written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: horadial_art <output folder>\n");
        return 2;
    }
    // Set before the application object is built so the tool runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // fonts need a GUI application
    QDir dir(QString::fromLocal8Bit(argv[1]));
    // mkpath(".") creates the output folder and any missing parents.
    if (!dir.mkpath(QStringLiteral("."))) return 1;

    QStringList files;
    bool ok = save(renderDial(), dir, QStringLiteral("dial.png"));
    files << QStringLiteral("dial.png");
    for (int d = 0; d < 10; ++d) {
        const QString name = QStringLiteral("digit%1.png").arg(d);
        // save() is called before "&& ok" so every image is still attempted after an earlier
        // failure; the reverse order would short-circuit and skip the rest.
        ok = save(renderDigit(d), dir, name) && ok;
        files << name;
    }
    ok = save(renderIcon(), dir, QStringLiteral("icon.png")) && ok;
    files << QStringLiteral("icon.png");
    // The resource file is written only when all twelve images were saved.
    if (!ok) return 1;

    QFile qrc(dir.filePath(QStringLiteral("horadial_art.qrc")));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    // The stream is declared after the file, so it is destroyed first and flushes its buffer
    // before the file closes.
    QTextStream out(&qrc);
    // File names are relative to the resource file, so dial.png is reached as
    // ":/horadial/dial.png".
    out << "<RCC>\n  <qresource prefix=\"/horadial\">\n";
    for (const QString& f : files) out << "    <file>" << f << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
    return 0;
}
