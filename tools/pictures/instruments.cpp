// Dials, diagrams and small pictures: the Sun-Moon clock dial, the HR diagram, the spectra strip,
// the telescope picture, the camera and webcam buttons.
#include "common.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include "astro/catalogue.h"

#include <cstdio>

namespace pics {
namespace {

constexpr QRgb kDialGrey = 0xFFC6C6C6;  // RGB 198, 198, 198: the border colour of the dial's sector fills

// A closed one-pixel circle of the border grey: every pixel at or beyond radius r that touches
// a pixel inside it, diagonals included, so that no fill can slip through a corner.
void dialCircle(QImage& img, double cx, double cy, double r) {
    // Strictly less than r, so a pixel centre exactly on the radius counts as outside; every
    // painted pixel lies on or beyond r.
    auto inside = [&](int x, int y) { return std::hypot(x - cx, y - cy) < r; };
    // The scan box reaches two pixels past the radius on each side, enough to cover every outside
    // pixel with an inside neighbour; for the dial's radii (at most 207 about 240) it stays within
    // the 480-pixel image.
    for (int y = int(cy - r - 2); y <= int(cy + r + 2); ++y)
        for (int x = int(cx - r - 2); x <= int(cx + r + 2); ++x) {
            // Pixels inside the radius are left untouched, so whatever was drawn there keeps its
            // colour and the ring sits just outside it.
            if (inside(x, y)) continue;
            bool edge = false;
            for (int dy = -1; dy <= 1 && !edge; ++dy)
                for (int dx = -1; dx <= 1 && !edge; ++dx) edge = inside(x + dx, y + dy);
            if (edge) img.setPixel(x, y, kDialGrey);
        }
}

// Maps a clock hour to a point at radius r about the dial centre (240, 240), 15 degrees an hour: 0
// and 24 at the bottom, 6 at the left, 12 at the top, 18 at the right, so hours run clockwise on
// screen. Example: hour 6 at r 222 gives (18, 240).
QPointF dialPoint(double hours, double r) {
    const double t = 15.0 * hours * kRad;
    return {240.0 - r * std::sin(t), 240.0 + r * std::cos(t)};
}

QImage sunMoonDial() {
    QImage img(480, 480, QImage::Format_RGB32);
    img.fill(Qt::black);
    const QColor orange(255, 123, 0), scale(168, 168, 176);
    {
        // The painter lives in this block so that it is finished before dialCircle writes pixels
        // straight into the image below.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(orange, 1.6));
        p.drawEllipse(QPointF(240, 240), 235, 235);
        p.setFont(uiFont(14, true));
        // Even hours get numbers and odd hours small dots, both on radius 222, inside the orange
        // ring of 235; hour 12 centres its 28 by 18 text box on (240, 18).
        for (int h = 2; h <= 24; h += 2) {
            const QPointF c = dialPoint(h, 222);
            p.drawText(QRectF(c.x() - 14, c.y() - 9, 28, 18), Qt::AlignCenter, QString::number(h));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(orange);
        for (int h = 1; h < 24; h += 2) p.drawEllipse(dialPoint(h, 222), 1.6, 1.6);

        // Altitude scale: 90 at y 209 down to -90 at y 283, the gauge running from x 148 to 163.
        p.setPen(QPen(scale, 1));
        p.setFont(uiFont(9, true));
        p.drawText(QRectF(133, 190, 45, 14), Qt::AlignCenter, "ALT");
        p.drawLine(QPointF(163.5, 209), QPointF(163.5, 283));
        p.setFont(uiFont(8));
        for (int v = 90; v >= -90; v -= 30) {
            // Altitude maps linearly to y with 0 at y 246 and 37 pixels per 90 degrees: 90 gives
            // 209, -90 gives 283, 30 gives about 233.7; seven ticks in all.
            const double y = 246.0 - v * 37.0 / 90.0;
            p.drawLine(QPointF(158, y), QPointF(163.5, y));
            p.drawText(QRectF(118, y - 6, 37, 12), Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
        }

        // Phase column: new, first quarter, full, last quarter, new from y 285 up to y 198.
        for (int k = 0; k <= 4; ++k) {
            // Five discs 21.75 pixels apart, k 0 at y 285 (new) up to k 4 at y 198 (new again),
            // the same span as the distance scale beside it.
            const QPointF c(310.5, 285.0 - k * 87.0 / 4.0);
            p.setPen(QPen(scale, 1));
            p.setBrush(Qt::black);
            // Every disc first gets a grey outline on black, which is all the two new Moons show.
            p.drawEllipse(c, 5, 5);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(236, 236, 220));
            if (k == 2) p.drawEllipse(c, 5, 5);
            // drawPie takes sixteenths of a degree counted anticlockwise from three o'clock: start
            // -90 with a 180 span fills the right half, start 90 fills the left half for the last
            // quarter.
            if (k == 1) p.drawPie(QRectF(c.x() - 5, c.y() - 5, 10, 10), -90 * 16, 180 * 16);  // lit on the right
            if (k == 3) p.drawPie(QRectF(c.x() - 5, c.y() - 5, 10, 10), 90 * 16, 180 * 16);
        }

        // Distance scale: apogee at y 198, mean at the middle, perigee at y 285.
        p.setPen(QPen(scale, 1));
        p.drawLine(QPointF(334.5, 198), QPointF(334.5, 285));
        p.setFont(uiFont(9, true));
        // The mean mark at 241.5 is the midpoint of 198 and 285, the ends of the line drawn just
        // above.
        const std::pair<const char*, double> marks[] = {{"A", 198.0}, {"M", 241.5}, {"P", 285.0}};
        for (const auto& [text, y] : marks) {
            p.drawLine(QPointF(330, y), QPointF(339, y));
            p.drawText(QRectF(343, y - 7, 12, 14), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
    }
    // The grey circles last and unblended, so that they keep their exact colour.
    for (double r : {155.0, 181.0, 207.0}) dialCircle(img, 240, 240, r);
    return img;
}

// One plotted point: the B-V colour index and the absolute magnitude worked out from distance and
// apparent magnitude in hrStars.
struct HrStar {
    double bv, absMag;
};

// The program's own catalogue: every record with a distance, magnitude and B-V.
std::vector<HrStar> hrStars(const Output& out) {
    QFile f(out.catalogue());
    // A missing or unreadable catalogue ends the whole program with status 1 instead of producing
    // an empty diagram.
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "noxpics: cannot read the star catalogue %s\n", qPrintable(out.catalogue()));
        std::exit(1);
    }
    const QByteArray bytes = f.readAll();
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    std::vector<HrStar> stars;
    astro::StarRecord rec;
    // Walks fixed-size records; a shorter tail after the last whole record is never read, and a
    // record that fails to decode is skipped.
    for (qsizetype at = 0; at + astro::kStarRecordBytes <= bytes.size(); at += astro::kStarRecordBytes) {
        if (!astro::DecodeStarRecord({data + at, std::size_t(astro::kStarRecordBytes)}, rec)) continue;
        const astro::StarValue &ly = rec[2], &v = rec[3], &bv = rec[4];
        // Fields 2, 3 and 4 are used as distance in light years, apparent magnitude and B-V; a
        // record with any of them not numeric, or a distance of zero or less, is dropped, which
        // also keeps log10 below defined.
        if (!ly.isNumber() || !v.isNumber() || !bv.isNumber() || ly.number <= 0) continue;
        const double parsecs = ly.number / 3.26156;
        // Distance modulus M = m + 5 - 5 log10(parsecs). Example: 32.6156 light years is 10
        // parsecs, so M equals m; at 100 parsecs M is m - 5.
        stars.push_back({bv.number, v.number + 5.0 - 5.0 * std::log10(parsecs)});
    }
    return stars;
}

// Axes as the star data window draws its marker: x = 54 (B-V) + 61, y = 12.45 M + 134.
QImage hrDiagram(const Output& out) {
    // The plot frame spans B-V -0.5 to 3.0 (x 34 to 223) and M -10 to 15 (y 9.5 to 320.75), bright
    // stars at the top; the strip below holds the axis title at y 338.
    QImage img(240, 357, QImage::Format_RGB32);
    img.fill(Qt::black);
    auto X = [](double bv) { return 54.0 * bv + 61.0; };
    auto Y = [](double m) { return 12.45 * m + 134.0; };
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor grid(40, 44, 64), axis(150, 150, 160);
    p.setPen(QPen(grid, 1));
    // Grid lines every 0.5 in B-V from 0 to 2.5 and every 5 magnitudes from -5 to 10; the frame
    // drawn next supplies the outer edges.
    for (double bv = 0; bv <= 2.5; bv += 0.5) p.drawLine(QPointF(X(bv), Y(-10)), QPointF(X(bv), Y(15)));
    for (int m = -5; m <= 10; m += 5) p.drawLine(QPointF(X(-0.5), Y(m)), QPointF(X(3.0), Y(m)));
    p.setPen(QPen(axis, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(QPointF(X(-0.5), Y(-10)), QPointF(X(3.0), Y(15))));
    p.setFont(uiFont(9));
    for (int m = -10; m <= 15; m += 5)
        p.drawText(QRectF(0, Y(m) - 6, X(-0.5) - 3, 12), Qt::AlignRight | Qt::AlignVCenter, QString::number(m));
    // The 3.01 bound lets the last label, 3, through; steps of 0.5 give -0.5, 0, 0.5 and so on up
    // to 3.
    for (double bv = -0.5; bv <= 3.01; bv += 0.5)
        p.drawText(QRectF(X(bv) - 14, Y(15) + 2, 28, 12), Qt::AlignCenter, QString::number(bv));
    p.drawText(QRectF(0, 338, 240, 16), Qt::AlignCenter, "B-V colour index");
    p.save();
    // After turning 90 degrees clockwise about (226, 165) the label reads downward along the right
    // edge, filling x 226 to 238 and y 85 to 245.
    p.translate(226, 165);
    p.rotate(90);
    p.drawText(QRectF(-80, -12, 160, 12), Qt::AlignCenter, "absolute magnitude");
    p.restore();

    p.setPen(Qt::NoPen);
    // Stars are drawn in catalogue order at 85% opacity, so dense regions such as the main
    // sequence build up brighter.
    for (const auto& s : hrStars(out)) {
        QColor c = starColor(s.bv);
        c.setAlphaF(0.85f);
        p.setBrush(c);
        p.drawEllipse(QPointF(X(s.bv), Y(s.absMag)), 1.1, 1.1);
    }
    // The Sun for comparison.
    p.setPen(QPen(QColor(255, 220, 60), 1));
    p.setBrush(Qt::NoBrush);
    // The Sun's B-V 0.65 and M 4.83 put its ring at about (96.1, 194.1), with its label 6 pixels
    // to the right.
    p.drawEllipse(QPointF(X(0.65), Y(4.83)), 3, 3);
    p.setFont(uiFont(9));
    p.drawText(QPointF(X(0.65) + 6, Y(4.83) + 4), "Sun");
    p.setPen(QColor(130, 140, 170));
    p.drawText(QPointF(X(-0.3), Y(7.5)), "main sequence");
    p.drawText(QPointF(X(1.8), Y(1.2)), "giants");
    p.drawText(QPointF(X(0.2), Y(-8.0)), "supergiants");
    return img;
}

// Visible colour of a wavelength (nm), linear RGB.
QVector3D wavelengthColour(double nm) {
    double r = 0, g = 0, b = 0;
    if (nm < 440) {
        r = (440 - nm) / 60;
        b = 1;
    } else if (nm < 490) {
        g = (nm - 440) / 50;
        b = 1;
    } else if (nm < 510) {
        g = 1;
        b = (510 - nm) / 20;
    } else if (nm < 580) {
        r = (nm - 510) / 70;
        g = 1;
    } else if (nm < 645) {
        r = 1;
        g = (645 - nm) / 65;
    } else
        r = 1;
    // Intensity fades from 1 to 0.3 over the last 40 nm at each end of 380 to 720 nm; 400 nm gets
    // 0.65, so with red 0.667 and blue 1 the result is about (0.43, 0, 0.65).
    const double edge = nm < 420 ? 0.3 + 0.7 * (nm - 380) / 40 : nm > 680 ? 0.3 + 0.7 * (720 - nm) / 40 : 1.0;
    return QVector3D(float(r * edge), float(g * edge), float(b * edge));
}

// Seven spectra side by side, O to M, violet at the top and red at the bottom, with the lines
// that mark each class: helium in O and B, hydrogen strongest in A, calcium and sodium in G and
// K, titanium oxide bands in M.
QImage spectra() {
    // Seven 26-pixel columns with 4-pixel gaps make a 206 by 110 picture; column c starts at x
    // 30c.
    constexpr int kCol = 26, kGap = 4, kH = 110;
    QImage img(7 * kCol + 6 * kGap, kH, QImage::Format_RGB32);
    img.fill(Qt::black);
    struct Line {
        double nm, strength[7], width;
    };
    // Each absorption line: wavelength in nm, depth for each column from O to M, and the Gaussian
    // width in nm.
    const Line lines[] = {
        {656.3, {0.3, 0.6, 0.95, 0.7, 0.45, 0.25, 0.1}, 3.2},
        {486.1, {0.3, 0.6, 0.95, 0.7, 0.45, 0.25, 0.1}, 3.2},
        {434.0, {0.3, 0.6, 0.95, 0.7, 0.45, 0.25, 0.1}, 3.0},
        {410.2, {0.3, 0.6, 0.9, 0.6, 0.4, 0.2, 0.1}, 2.8},
        {393.4, {0, 0.1, 0.3, 0.6, 0.9, 0.95, 0.8}, 1.6},
        {396.8, {0, 0.1, 0.3, 0.6, 0.9, 0.95, 0.8}, 1.6},
        {589.3, {0, 0, 0.05, 0.2, 0.45, 0.7, 0.8}, 1.4},
        {517.0, {0, 0, 0.05, 0.3, 0.5, 0.7, 0.6}, 1.4},
        {430.8, {0, 0, 0, 0.3, 0.6, 0.7, 0.5}, 1.2},
        {447.1, {0.6, 0.7, 0.1, 0, 0, 0, 0}, 1.2},
        {471.3, {0.5, 0.5, 0, 0, 0, 0, 0}, 1.2},
        {587.6, {0.5, 0.6, 0.05, 0, 0, 0, 0}, 1.2},
        {468.6, {0.7, 0, 0, 0, 0, 0, 0}, 1.2},
        {541.1, {0.6, 0, 0, 0, 0, 0, 0}, 1.2},
    };
    // Band heads in nm; each band is a 9 nm sawtooth, 0.55 deep at its head and fading to nothing
    // redward, drawn only in the M column.
    const double tioHeads[] = {476, 496, 517, 545, 585, 616, 662, 705};
    // Surface temperature for each column, O to M, which sets the shape of its continuum.
    const double kelvin[] = {35000, 15000, 9000, 7000, 5600, 4400, 3300};
    for (int c = 0; c < 7; ++c) {
        const double t = kelvin[c];
        auto planck = [t](double nm) {
            const double l = nm * 1e-9;
            // Planck's law without constant factors, wavelength in metres; 0.014388 is the second
            // radiation constant hc/k in metre-kelvin.
            return 1.0 / (std::pow(l, 5) * (std::exp(0.014388 / (l * t)) - 1));
        };
        double peak = 0;
        // Each column is scaled by its own peak over 390 to 700 nm, so a hot and a cool star both
        // reach full brightness at their brightest visible wavelength.
        for (double nm = 390; nm <= 700; nm += 5) peak = std::max(peak, planck(nm));
        for (int y = 0; y < kH; ++y) {
            // Row centres map linearly onto 390 to 700 nm: row 0 is about 391.4 nm, row 109 about
            // 698.6 nm.
            const double nm = 390.0 + (y + 0.5) / kH * 310.0;
            double depth = 0;
            for (const auto& l : lines)
                depth = std::max(depth, l.strength[c] * std::exp(-(nm - l.nm) * (nm - l.nm) / (2 * l.width * l.width)));
            if (c == 6)
                for (double h : tioHeads)
                    if (nm >= h && nm < h + 9) depth = std::max(depth, 0.55 * (1 - (nm - h) / 9));
            // The 0.8 power softens the slope of the continuum; a depth of 0.95 leaves 5% of the
            // flux at a line centre.
            const double flux = std::pow(planck(nm) / peak, 0.8) * (1 - depth);
            const QRgb px = rgbFromLinear(wavelengthColour(nm) * float(flux));
            for (int x = 0; x < kCol; ++x) img.setPixel(c * (kCol + kGap) + x, y, px);
        }
    }
    return img;
}

// The refractor on its tripod against the stars of Orion as seen low in the south.
QImage telescope(const SkyData& sky) {
    QImage img(250, 106, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 106);
    g.setColorAt(0, QColor(3, 5, 16));
    g.setColorAt(1, QColor(22, 26, 48));
    p.fillRect(img.rect(), g);
    p.setPen(Qt::NoPen);
    for (const auto& s : sky.stars) {
        if (s.mag > 5.2) continue;
        // Offsets from RA 84, Dec 1; std::remainder wraps the RA difference into -180 to 180, so
        // RA 359 gives -85 rather than 275.
        const double dra = std::remainder(s.ra - 84.0, 360.0), ddec = s.dec - 1.0;
        // 4.2 pixels per degree with RA growing to the left and no cos(dec) correction; the frame
        // reaches about 30 degrees either side in RA.
        const QPointF c(125 - dra * 4.2, 50 - ddec * 4.2);
        if (c.x() < 0 || c.x() > 250 || c.y() < 0 || c.y() > 106) continue;
        QColor col = starColor(s.bv);
        // Opacity falls with magnitude: full at 2.1 and brighter, 0.3 from 4.55 on.
        col.setAlphaF(float(std::clamp((5.6 - s.mag) / 3.5, 0.3, 1.0)));
        p.setBrush(col);
        // Radius 0.5 at magnitude 4 and fainter, 1.55 at magnitude 1, capped at 1.8.
        const double r = std::clamp(0.5 + (4.0 - s.mag) * 0.35, 0.5, 1.8);
        p.drawEllipse(c, r, r);
    }
    // Ground.
    p.setBrush(QColor(10, 12, 14));
    // The ground is drawn after the stars so its curved top edge hides those near the bottom.
    QPainterPath ground;
    ground.moveTo(0, 96);
    ground.cubicTo(60, 92, 150, 99, 250, 94);
    ground.lineTo(250, 106);
    ground.lineTo(0, 106);
    p.drawPath(ground);
    // Tripod and mount.
    const QPointF head(70, 58);
    // Three legs meet at the head (70, 58); the third, darker and narrower, is the rear leg.
    p.setPen(QPen(QColor(96, 98, 104), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(head, QPointF(48, 100));
    p.drawLine(head, QPointF(92, 100));
    p.setPen(QPen(QColor(70, 72, 78), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(head, QPointF(72, 97));
    p.setPen(QPen(QColor(80, 82, 88), 1.2));
    p.drawLine(QPointF(57, 82), QPointF(84, 82));  // accessory spreader
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 62, 70));
    p.drawRoundedRect(QRectF(64, 50, 13, 10), 2, 2);
    // Tube: white, pointing up to the right, with its dew shield, focuser and star diagonal.
    p.save();
    p.translate(70, 48);
    // From here on x runs along the tube, turned 24 degrees anticlockwise on screen, with the dew
    // shield at positive x and the eyepiece end at negative x.
    p.rotate(-24);
    QLinearGradient tube(0, -6, 0, 6);
    tube.setColorAt(0, QColor(250, 250, 250));
    tube.setColorAt(0.5, QColor(214, 216, 222));
    tube.setColorAt(1, QColor(120, 124, 134));
    p.setBrush(tube);
    p.drawRoundedRect(QRectF(-38, -5.5, 100, 11), 2, 2);
    p.setBrush(QColor(30, 30, 34));
    p.drawRoundedRect(QRectF(58, -7, 30, 14), 2, 2);  // dew shield
    p.drawRect(QRectF(-50, -3.5, 13, 7));             // focuser
    p.drawRect(QRectF(-14, -7.5, 8, 2.5));            // tube ring
    p.drawRect(QRectF(12, -7.5, 8, 2.5));
    p.setBrush(QColor(90, 92, 100));
    p.drawRoundedRect(QRectF(-30, -12, 34, 4.5), 1.5, 1.5);  // finder
    p.setBrush(QColor(20, 20, 24));
    p.drawRect(QRectF(-57, -9, 8, 12));  // diagonal and eyepiece
    p.drawRect(QRectF(-59, -16, 11, 8));
    p.setBrush(QColor(90, 120, 170, 160));
    p.drawEllipse(QRectF(84, -5.5, 3, 11));  // objective glint
    p.restore();
    return img;
}

QImage cameraIcon() {
    // Cleared to transparent so only the camera body shows on a button.
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 20, 24), 1.2));
    p.setBrush(QColor(70, 74, 84));
    p.drawRoundedRect(QRectF(3, 9, 26, 17), 3, 3);
    p.drawRect(QRectF(11, 6, 10, 4));
    p.setBrush(QColor(24, 26, 32));
    p.drawEllipse(QPointF(16, 17.5), 6.5, 6.5);
    // The gradient centre sits up and left of the lens centre (16, 17.5), which gives the glass a
    // highlight.
    QRadialGradient lens(QPointF(14.5, 16), 6);
    lens.setColorAt(0, QColor(140, 180, 240));
    lens.setColorAt(1, QColor(20, 40, 90));
    p.setBrush(lens);
    p.drawEllipse(QPointF(16, 17.5), 4.2, 4.2);
    p.setBrush(QColor(250, 240, 200));
    p.drawRect(QRectF(23, 11, 3.5, 2.5));
    return img;
}

// Shared transparent 128 by 128 canvas for the reel, clapperboard and tools buttons.
QImage buttonCanvas() {
    QImage img(128, 128, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

QImage filmReel() {
    QImage img = buttonCanvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The film running off the reel.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 36, 30));
    QPainterPath film;
    // The strip is drawn first so the reel painted afterwards covers its left end.
    film.moveTo(64, 112);
    film.lineTo(124, 112);
    film.lineTo(124, 126);
    film.lineTo(60, 126);
    p.drawPath(film);
    p.setBrush(QColor(230, 220, 190));
    // Seven pairs of sprocket holes, x 70 to 118 in steps of 8, along both edges of the strip.
    for (int x = 70; x < 122; x += 8) {
        p.drawRect(QRectF(x, 114, 4, 2.5));
        p.drawRect(QRectF(x, 121.5, 4, 2.5));
    }
    QRadialGradient metal(QPointF(52, 50), 64);
    metal.setColorAt(0, QColor(220, 224, 232));
    metal.setColorAt(1, QColor(110, 116, 128));
    p.setPen(QPen(QColor(50, 54, 60), 2));
    p.setBrush(metal);
    p.drawEllipse(QPointF(62, 62), 56, 56);
    p.setBrush(QColor(34, 36, 42));
    for (int k = 0; k < 5; ++k) {
        // Five holes 72 degrees apart on radius 30, the first straight up; y subtracts the sine
        // because screen y grows downward, so k 0 lands at (62, 32).
        const double a = (90 + k * 72) * kRad;
        p.drawEllipse(QPointF(62 + 30 * std::cos(a), 62 - 30 * std::sin(a)), 13, 13);
    }
    p.setBrush(QColor(90, 94, 104));
    p.drawEllipse(QPointF(62, 62), 7, 7);
    return img;
}

QImage clapperboard() {
    QImage img = buttonCanvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.setBrush(QColor(36, 36, 40));
    p.drawRoundedRect(QRectF(12, 50, 104, 70), 4, 4);
    p.setPen(QPen(QColor(230, 230, 230), 2));
    p.drawLine(QPointF(20, 72), QPointF(108, 72));
    p.drawLine(QPointF(20, 94), QPointF(108, 94));
    p.drawLine(QPointF(64, 72), QPointF(64, 110));
    // The striped bars, the upper one opened.
    auto bar = [&](const QTransform& t) {
        // Draws one 104 by 16 bar in its own coordinates; setTransform with combine true applies t
        // on top of the current transform, and save and restore undo it.
        p.save();
        p.setTransform(t, true);
        p.setPen(QPen(QColor(20, 20, 20), 2));
        p.setBrush(QColor(240, 240, 240));
        p.drawRect(QRectF(0, 0, 104, 16));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(24, 24, 24));
        for (int k = 0; k < 6; ++k) {
            // Each stripe is a slanted parallelogram 20 pixels on from the last.
            QPolygonF stripe{{k * 20.0 + 2, 16}, {k * 20.0 + 12, 0}, {k * 20.0 + 22, 0}, {k * 20.0 + 12, 16}};
            p.drawPolygon(stripe);
        }
        p.restore();
    };
    // The closed lower bar lies flat on top of the board, from y 34 to 50.
    bar(QTransform::fromTranslate(12, 34));
    // Applied to the bar in reverse order: shift up 16 so its lower left corner is at the origin,
    // tilt 14 degrees anticlockwise, then move that corner to the hinge at (12, 32).
    QTransform open;
    open.translate(12, 32);
    open.rotate(-14);
    open.translate(0, -16);
    bar(open);
    return img;
}

QImage crossedTools() {
    QImage img = buttonCanvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Screwdriver from lower left to upper right.
    p.save();
    // Both tools are drawn upright in local coordinates and turned 45 degrees opposite ways about
    // the centre (64, 64), so they cross there.
    p.translate(64, 64);
    p.rotate(-45);
    p.setPen(QPen(QColor(40, 40, 46), 1.5));
    p.setBrush(QColor(190, 194, 204));
    p.drawRect(QRectF(-4, -56, 8, 58));
    p.drawPolygon(QPolygonF{{-4, -56}, {4, -56}, {2, -62}, {-2, -62}});
    p.setBrush(QColor(220, 60, 40));
    p.drawRoundedRect(QRectF(-10, 2, 20, 52), 7, 7);
    p.restore();
    // Wrench from lower right to upper left.
    p.save();
    p.translate(64, 64);
    p.rotate(45);
    QLinearGradient steel(-8, 0, 8, 0);
    steel.setColorAt(0, QColor(150, 156, 168));
    steel.setColorAt(1, QColor(225, 228, 236));
    p.setPen(QPen(QColor(40, 40, 46), 1.5));
    p.setBrush(steel);
    QPainterPath wrench;
    wrench.addRoundedRect(QRectF(-6, -40, 12, 90), 5, 5);
    wrench.addEllipse(QPointF(0, -46), 17, 17);
    QPainterPath jaw;
    jaw.addRect(QRectF(-6.5, -66, 13, 22));
    // The head circle reaches y -63; taking away the 13-pixel-wide rectangle from y -66 to -44
    // cuts the open jaw out of it.
    p.drawPath(wrench.subtracted(jaw));
    p.restore();
    return img;
}

// The About box's upright logo: a crescent Moon over the refractor, the program's name below.
QImage logo(const Output& out, const SkyData& sky) {
    QImage img(100, 189, QImage::Format_RGB32);
    {
        // This painter closes at the end of the block, before renderSphere works on the same
        // image.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, 189);
        g.setColorAt(0, QColor(2, 4, 16));
        g.setColorAt(0.75, QColor(16, 24, 60));
        g.setColorAt(1, QColor(30, 40, 84));
        p.fillRect(img.rect(), g);
        p.setPen(Qt::NoPen);
        for (const auto& s : sky.stars) {  // the stars around Cassiopeia
            if (s.mag > 5.0) continue;
            // Offsets from RA 15, Dec 60, the RA part multiplied by cos 60 = 0.5 so the pattern
            // keeps its shape at that declination, then drawn at 3 pixels per degree.
            const double dra = std::remainder(s.ra - 15.0, 360.0) * std::cos(60 * kRad), ddec = s.dec - 60.0;
            const QPointF c(50 - dra * 3.0, 70 - ddec * 3.0);
            // Stars are kept only in the top 130 rows, which leaves the telescope and name area
            // below dark.
            if (!QRectF(0, 0, 100, 130).contains(c)) continue;
            QColor col = starColor(s.bv);
            col.setAlphaF(float(std::clamp((5.4 - s.mag) / 3.0, 0.3, 1.0)));
            p.setBrush(col);
            p.drawEllipse(c, std::clamp(0.5 + (4.0 - s.mag) * 0.3, 0.5, 1.6),
                          std::clamp(0.5 + (4.0 - s.mag) * 0.3, 0.5, 1.6));
        }
    }
    const QImage moon =
        out.loadSource("textures/moon.png").scaled(256, 128, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    SphereView mv{70, 30, 17};
    mv.samples = 4;
    // Same light as a 70-degree elongation in phasePicture: the Sun lies to the right and behind
    // the Moon, so only a crescent on the right is lit.
    const QVector3D sun(float(std::sin(70 * kRad)), 0.0f, float(-std::cos(70 * kRad)));
    renderSphere(img, mv, [&](const QVector3D& n, double lon, double lat) {
        const double mu0 = QVector3D::dotProduct(n, sun);
        // Lit points use the Lommel-Seeliger term of phasePicture with a factor 3 in place of 2;
        // the dark side keeps 0.004 of the map so it stays faintly visible.
        return sampleMap(moon, lon, lat) * float(mu0 > 0 ? 3.0 * mu0 / (mu0 + n.z()) : 0.004);
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 156, 170), 2, Qt::SolidLine, Qt::RoundCap));
    // Tripod legs from the head at (40, 112); the middle one ends 2 pixels higher.
    p.drawLine(QPointF(40, 112), QPointF(26, 146));
    p.drawLine(QPointF(40, 112), QPointF(54, 146));
    p.drawLine(QPointF(40, 112), QPointF(41, 144));
    p.save();
    p.translate(40, 106);
    // The tube turns 50 degrees anticlockwise about (40, 106), so it points up to the right toward
    // the Moon.
    p.rotate(-50);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 238, 242));
    p.drawRoundedRect(QRectF(-16, -4, 52, 8), 2, 2);
    p.setBrush(QColor(30, 30, 36));
    p.drawRect(QRectF(34, -5, 14, 10));
    p.drawRect(QRectF(-24, -2.5, 8, 5));
    p.restore();
    p.setPen(QColor(240, 200, 120));
    p.setFont(uiFont(15, true));
    p.drawText(QRectF(0, 150, 100, 18), Qt::AlignCenter, "Starglass");
    p.setPen(QColor(190, 200, 220));
    p.setFont(uiFont(11));
    p.drawText(QRectF(0, 168, 100, 16), Qt::AlignCenter, "Companion");
    return img;
}

}  // namespace

void renderInstruments(Output& out, const SkyData& sky) {
    // Each save gets a relative path and a caption text; several pictures share the same caption.
    out.save(sunMoonDial(), "images/moon/sunmoondial.png", "Sun-Moon clock dial");
    out.save(hrDiagram(out), "images/stars/hrdiagram.png", "Star data: HR diagram and spectra");
    out.save(spectra(), "images/stars/spectra.png", "Star data: HR diagram and spectra");
    out.save(telescope(sky), "images/telescope.png", "Telescope, About logo, camera and webcam buttons");
    out.save(logo(out, sky), "images/logo.png", "Telescope, About logo, camera and webcam buttons");
    out.save(cameraIcon(), "images/buttons/camera.png", "Telescope, About logo, camera and webcam buttons");
    out.save(filmReel(), "images/buttons/reel.png", "Telescope, About logo, camera and webcam buttons");
    out.save(clapperboard(), "images/buttons/clapper.png", "Telescope, About logo, camera and webcam buttons");
    out.save(crossedTools(), "images/buttons/tools.png", "Telescope, About logo, camera and webcam buttons");
}

}  // namespace pics
