// nox-iconart: renders the application icon, the white refractor on its tripod
// under a crescent Moon in the night sky of the program's telescope picture,
// as <out>/hicolor/<n>x<n>/apps/nox.png for every size given.
//
//   nox-iconart <out> 16 22 24 32 48 64 128 256
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

// Drawn on a 256 x 256 grid; below 40 pixels the stars, the finder and the
// thin struts are left out and the tripod is drawn heavier, so that the
// shapes stay clear.
QImage Icon(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    const bool small = size < 40;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);

    // Sky: a rounded square, dark at the top, a little lighter at the horizon.
    QLinearGradient sky(0, 0, 0, 256);
    sky.setColorAt(0, QColor(3, 5, 18));
    sky.setColorAt(0.7, QColor(16, 22, 56));
    sky.setColorAt(1, QColor(30, 38, 82));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    const double margin = small ? 4 : 8;
    p.drawRoundedRect(QRectF(margin, margin, 256 - 2 * margin, 256 - 2 * margin), 44, 44);

    if (!small) {
        struct Star {
            double x, y, r;
            QColor c;
        };
        const Star stars[] = {{40, 52, 4.0, QColor(200, 215, 255)},   {92, 34, 2.6, QColor(255, 240, 220)},
                              {122, 84, 3.2, QColor(230, 235, 255)},  {60, 110, 2.2, QColor(255, 225, 190)},
                              {214, 150, 2.8, QColor(210, 220, 255)}, {150, 40, 2.0, QColor(255, 255, 255)},
                              {30, 160, 2.0, QColor(220, 228, 255)}};
        for (const Star& s : stars) {
            p.setBrush(s.c);
            p.drawEllipse(QPointF(s.x, s.y), s.r, s.r);
        }
    }

    // Crescent Moon, lit from the right.
    QPainterPath disc;
    disc.addEllipse(QPointF(194, 64), 42, 42);
    QPainterPath shadow;
    shadow.addEllipse(QPointF(172, 52), 40, 40);
    QRadialGradient moonLight(QPointF(210, 74), 58);
    moonLight.setColorAt(0, QColor(252, 246, 222));
    moonLight.setColorAt(1, QColor(214, 204, 170));
    p.setBrush(moonLight);
    p.drawPath(disc.subtracted(shadow));

    // Tripod.
    const QPointF head(96, 160);
    const QColor leg(150, 156, 170);
    p.setPen(QPen(leg, small ? 16 : 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(head, QPointF(52, 236));
    p.drawLine(head, QPointF(140, 236));
    if (!small) {
        p.setPen(QPen(leg.darker(130), 7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(head, QPointF(98, 230));
        p.setPen(QPen(leg.darker(120), 4));
        p.drawLine(QPointF(70, 204), QPointF(122, 204));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 72, 82));
    p.drawRoundedRect(QRectF(82, 146, 28, 24), 5, 5);

    // Tube pointing up to the right: white with dew shield, focuser and eyepiece.
    p.save();
    p.translate(96, 148);
    p.rotate(-38);
    const double h = small ? 30 : 26;
    QLinearGradient tube(0, -h / 2, 0, h / 2);
    tube.setColorAt(0, QColor(255, 255, 255));
    tube.setColorAt(0.5, QColor(222, 224, 230));
    tube.setColorAt(1, QColor(140, 144, 156));
    p.setBrush(tube);
    p.drawRoundedRect(QRectF(-64, -h / 2, 128, h), 5, 5);
    p.setBrush(QColor(34, 34, 40));
    p.drawRoundedRect(QRectF(60, -h / 2 - 4, 40, h + 8), 5, 5);  // dew shield
    p.drawRect(QRectF(-86, -h / 2 + 6, 24, h - 12));             // focuser
    if (!small) {
        p.drawRect(QRectF(-18, -h / 2 - 5, 12, 6));  // tube rings
        p.drawRect(QRectF(26, -h / 2 - 5, 12, 6));
        p.setBrush(QColor(110, 114, 126));
        p.drawRect(QRectF(-30, -h / 2 - 8, 4, 8));                 // finder bracket
        p.drawRoundedRect(QRectF(-46, -h / 2 - 15, 40, 9), 3, 3);  // finder
        p.setBrush(QColor(110, 150, 210, 190));
        p.drawEllipse(QRectF(94, -h / 2, 6, h));  // objective glint
    }
    p.setBrush(QColor(24, 24, 30));
    p.drawRect(QRectF(-100, -h / 2 + 2, 16, h - 4));  // diagonal and eyepiece
    p.restore();
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: nox-iconart <out> <size>...\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size < 8 || size > 1024) {
            std::fprintf(stderr, "nox-iconart: bad size %s\n", argv[i]);
            return 2;
        }
        const QString rel = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        const QString file = out.filePath(rel + QStringLiteral("/nox.png"));
        if (!out.mkpath(rel) || !Icon(size).save(file)) {
            std::fprintf(stderr, "nox-iconart: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
