// The program's pictures: their names in the program folder, as the picture
// generator writes them, and a store that loads each once.
#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <map>

namespace gui {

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
};

// Number (1..30) of the phase picture for a Moon age in days: age 0.2 shows
// picture 1, age 29.9 picture 30.
int PhaseNumber(double moonAge);

// Pictures of one program folder, each read once; a missing or unreadable file
// gives a null image, which callers show as an empty picture.
class PictureStore {
public:
    explicit PictureStore(QString folder) : dir_(std::move(folder)) {}
    const QImage& get(const QString& relativePath);
    // The phase picture for an age, as seen from a hemisphere: the north-up set
    // when viewRotation is not 0, the turned set otherwise (the turned picture
    // is made from the north-up one when its file is missing).
    const QImage& phase(double moonAge, int viewRotation);
    QString path(const QString& relativePath) const { return dir_.filePath(relativePath); }

private:
    QDir dir_;
    std::map<QString, QImage> cache_;  // references stay valid as it grows
};

// A picture scaled into a size, keeping its proportions.
QImage Fitted(const QImage& img, QSize size);

}  // namespace gui
