// Names of the pictures in the program folder, as the picture generator
// writes them.
#pragma once

#include <QDir>
#include <QImage>
#include <QString>

namespace mainwin {

struct Pictures {
    static inline const QString kSkyChart = QStringLiteral("images/skychart.png");
    static inline const QString kDay = QStringLiteral("images/day.jpg");
    static inline const QString kNight = QStringLiteral("images/night.jpg");
    static inline const QString kEarthMap = QStringLiteral("images/earthmap.png");
    static inline const QString kTelescope = QStringLiteral("images/telescope.png");
    static inline const QString kCamera = QStringLiteral("images/buttons/camera.png");

    // Moon phase k (1..30) at an age of k - 1 days; north up, or turned by 180 degrees.
    static QString phase(int k, bool turned) {
        return QStringLiteral("images/moon/phase100_%1%2.png")
            .arg(turned ? QStringLiteral("180_") : QString())
            .arg(k, 2, 10, QLatin1Char('0'));
    }
    // Body 0 Moon .. 5 Saturn: its 113 x 90 button and its 105 x 105 picture.
    static QString button(int k) { return QStringLiteral("images/bodies/button_%1.png").arg(k); }
    static QString selected(int k) { return QStringLiteral("images/bodies/selected_%1.png").arg(k); }
    // Picture of deep-sky row 0..4, 255 x 255.
    static QString deepSky(int row) { return QStringLiteral("images/deepsky/deepsky_%1.png").arg(row + 1); }

    explicit Pictures(const QString& folder) : dir(folder) {}
    QImage load(const QString& rel) const { return QImage(dir.filePath(rel)); }
    QDir dir;
};

}  // namespace mainwin
