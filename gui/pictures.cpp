/*
 * Maps a Moon age to a phase picture number and caches images by relative path; phase() builds on
 * get() and may add a mirrored picture under the turned name.
 */
#include "gui/pictures.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace gui {

int PhaseNumber(double moonAge) {
    if (!std::isfinite(moonAge)) return 1;
    // Age 0.2 gives floor(1.2) = 1 and 29.9 gives 30; negative ages and ages past 30 are clamped.
    return std::clamp(int(std::floor(moonAge + 1)), 1, 30);
}

const QImage& PictureStore::get(const QString& relativePath) {
    auto it = cache_.find(relativePath);
    if (it == cache_.end()) {
        // Only regular files: a FIFO or device in place of a picture must not block.
        const QString path = dir_.filePath(relativePath);
        // A failed load is cached as a null image, so a missing file is not tried again.
        it = cache_.emplace(relativePath, QFileInfo(path).isFile() ? QImage(path) : QImage()).first;
    }
    return it->second;
}

const QImage& PictureStore::phase(double moonAge, int viewRotation) {
    const int n = PhaseNumber(moonAge);
    // A non-zero rotation always takes the north-up set.
    if (viewRotation != 0) return get(Pictures::phase(n, false));
    const QString turned = Pictures::phase(n, true);
    const QImage& pic = get(turned);
    if (!pic.isNull()) return pic;
    const QImage& north = get(Pictures::phase(n, false));
    if (north.isNull()) return pic;
    // Mirroring on both axes turns the picture by 180 degrees; it is cached under the turned name,
    // so it is made only once.
    return cache_[turned] = north.mirrored(true, true);
}

QImage Fitted(const QImage& img, QSize size) {
    return img.isNull() ? img : img.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace gui
