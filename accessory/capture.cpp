#include "accessory/capture.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

namespace accessory {

void CaptureComponent::setCenterVideo(bool on) {
    centerVideo_ = on;
    update();
}

void CaptureComponent::setStretchPreview(bool on) {
    stretchPreview_ = on;
    update();
}

void CaptureComponent::setPreview(bool on) {
    if (on) frozen_ = false;
    applyPreview(on);
    update();
}

bool CaptureComponent::grabFrame() {
    if (frame_.isNull()) return false;
    grabbed_ = frame_;
    frozen_ = true;
    return true;
}

bool CaptureComponent::saveFrame(const QString& path) const { return !grabbed_.isNull() && grabbed_.save(path, "BMP"); }

void CaptureComponent::showFrame(const QImage& frame) {
    if (!preview_ || frozen_) return;
    frame_ = frame;
    update();
    emit frameShown();
}

void CaptureComponent::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const QImage& shown = frozen_ ? grabbed_ : frame_;
    if (shown.isNull()) return;
    if (stretchPreview_) {
        p.drawImage(rect(), shown);
        return;
    }
    QPoint at(0, 0);
    if (centerVideo_) at = QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    p.drawImage(at, shown);
}

QString NextClipPath(const QString& folder, int from, int* number) {
    const QDir dir(folder);
    int n = std::max(from, 1);
    while (QFileInfo::exists(dir.filePath(QStringLiteral("CAPTURE_%1.AVI").arg(n)))) ++n;
    if (number) *number = n;
    return dir.filePath(QStringLiteral("CAPTURE_%1.AVI").arg(n));
}

}  // namespace accessory
