/*
 * Paints the capture widget's live or frozen frame and provides the file helpers the webcam window
 * uses: clip names, folder creation and mending of a cut AVI file. Frames arrive through
 * showFrame. grabFrame freezes the current frame, and paintEvent then shows that grabbed copy
 * until setPreview(true) ends the freeze. MakeFolder runs mkdir on each prefix of the path in
 * turn. RepairCutAvi walks the RIFF chunks to find the header count fields and the last whole
 * chunk of the movi list, then truncates the file and rewrites its sizes.
 */
#include "accessory/capture.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QPainter>
#include <QtEndian>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "gui/nightmode.h"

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
    // Clearing the freeze first lets a restarted preview paint new frames instead of the grabbed
    // one; applyPreview then starts or releases the device.
    if (on) frozen_ = false;
    applyPreview(on);
    update();
}

bool CaptureComponent::grabFrame() {
    // With no frame shown there is nothing to freeze; once grabbed, the copy in grabbed_ is kept
    // even while frame_ is not.
    if (frame_.isNull()) return false;
    grabbed_ = frame_;
    frozen_ = true;
    return true;
}

// False both when nothing has been grabbed and when the image cannot be written to path.
bool CaptureComponent::saveFrame(const QString& path) const { return !grabbed_.isNull() && grabbed_.save(path, "BMP"); }

void CaptureComponent::showFrame(const QImage& frame) {
    // Frames are dropped while the preview is off or a grab is frozen, so frame() keeps the frozen
    // picture and frameShown is not emitted.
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
    } else {
        QPoint at(0, 0);
        // A 320x240 frame in a 640x480 widget is drawn at (160,120); a frame larger than the
        // widget gets negative offsets and is cropped equally on both sides.
        if (centerVideo_) at = QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2);
        p.drawImage(at, shown);
    }
    // At night the camera's picture is dimmed as every picture is.
    if (gui::IsNightMode(window())) p.fillRect(rect(), QColor(0, 0, 0, int(std::lround(255 * (1 - gui::kNightPictureShare)))));
}

QString ClipPath(const QString& folder, int n) {
    return QDir(folder).filePath(QStringLiteral("CAPTURE_%1.AVI").arg(n));
}

bool MakeFolder(const QString& folder, QString* why) {
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    // Starting at index 1 skips the leading slash, so for /a/b the loop creates /a and then /a/b.
    qsizetype from = 1;
    for (;;) {
        const qsizetype slash = path.indexOf(QLatin1Char('/'), from);
        const QString part = slash < 0 ? path : path.left(slash);
        const QByteArray name = QFile::encodeName(part);
        // EEXIST is accepted for every prefix, even one that exists as a plain file; the stat
        // below catches that for the final path. why must point to a string, as every failure
        // writes the system's reason into it.
        if (::mkdir(name.constData(), 0755) != 0 && errno != EEXIST) {
            *why = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        if (slash < 0) break;
        from = slash + 1;
    }
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        *why = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        *why = QString::fromLocal8Bit(std::strerror(ENOTDIR));
        return false;
    }
    return true;
}

namespace {

// True only when all n bytes were read; a short read near the end of the file counts as a failure.
bool readAt(int fd, qint64 at, char* buffer, qint64 n) { return ::pread(fd, buffer, size_t(n), off_t(at)) == n; }

bool writeU32(int fd, qint64 at, quint32 value) {
    char bytes[4];
    // RIFF stores its numbers little-endian.
    qToLittleEndian(value, bytes);
    return ::pwrite(fd, bytes, 4, off_t(at)) == 4;
}

}  // namespace

bool RepairCutAvi(int fd) {
    struct stat st {};
    // Only regular files are mended, and they must start with the 12-byte header RIFF, size, AVI.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const qint64 size = st.st_size;
    char head[12];
    if (size < 12 || !readAt(fd, 0, head, 12) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "AVI ", 4) != 0)
        return false;
    // -1 marks a field that was not found; the writes below leave such a field alone.
    qint64 totalFramesAt = -1, streamLengthAt = -1, odmlFramesAt = -1, moviAt = -1;
    // Top-level chunks up to the movi list; the header list's chunks inside.
    for (qint64 at = 12; at + 12 <= size && moviAt < 0;) {
        char chunk[12];
        if (!readAt(fd, at, chunk, 12)) return false;
        // A chunk's size excludes its 8-byte header, and odd sizes are padded to even, so each
        // step is 8 + length + (length & 1).
        const qint64 length = qFromLittleEndian<quint32>(chunk + 4);
        if (std::memcmp(chunk, "LIST", 4) == 0 && std::memcmp(chunk + 8, "movi", 4) == 0) {
            moviAt = at;
            break;
        }
        if (std::memcmp(chunk, "LIST", 4) == 0 && std::memcmp(chunk + 8, "hdrl", 4) == 0) {
            // Clipped to the file size, so a header list whose size runs past the end is scanned
            // only within the file.
            const qint64 end = std::min(size, at + 8 + length);
            for (qint64 in = at + 12; in + 8 <= end;) {
                char sub[12] = {};
                // Near the list's end fewer than 12 bytes may remain; the zeroed buffer keeps the
                // unread tail from matching an id.
                if (!readAt(fd, in, sub, std::min<qint64>(12, end - in))) return false;
                const qint64 subLength = qFromLittleEndian<quint32>(sub + 4);
                // The offsets skip the 8-byte chunk header to reach the AVI frame-count fields:
                // the main header's total frames, the stream header's length (first strh only) and
                // the extended header's total frames.
                if (std::memcmp(sub, "avih", 4) == 0) totalFramesAt = in + 8 + 16;
                if (std::memcmp(sub, "strh", 4) == 0 && streamLengthAt < 0) streamLengthAt = in + 8 + 32;
                if (std::memcmp(sub, "dmlh", 4) == 0) odmlFramesAt = in + 8;
                // Lists inside the header list (strl, odml) are entered.
                in += std::memcmp(sub, "LIST", 4) == 0 ? 12 : 8 + subLength + (subLength & 1);
            }
        }
        at += 8 + length + (length & 1);
    }
    if (moviAt < 0) return false;
    // Frame chunks start after the 12-byte movi list header; end always marks the end of the last
    // whole chunk.
    qint64 end = moviAt + 12;
    quint32 frames = 0;
    for (qint64 at = end; at + 8 <= size;) {
        char chunk[8];
        if (!readAt(fd, at, chunk, 8)) return false;
        const qint64 length = qFromLittleEndian<quint32>(chunk + 4);
        const qint64 next = at + 8 + length + (length & 1);
        if (next > size) break;  // cut inside this chunk
        // A suffix of dc or db marks a video frame chunk such as 00dc; other chunks are kept but
        // not counted.
        if (chunk[2] == 'd' && (chunk[3] == 'c' || chunk[3] == 'b')) ++frames;
        end = next;
        at = next;
    }
    // Example: movi at 2048 and the last whole chunk ending at 9000 give a 9000-byte file, a RIFF
    // size of 8992 and a movi size of 6944.
    bool ok = ::ftruncate(fd, off_t(end)) == 0;
    ok = ok && writeU32(fd, 4, quint32(end - 8)) && writeU32(fd, moviAt + 4, quint32(end - moviAt - 8));
    // Each write runs only if every earlier step succeeded, so a failure stops the rest.
    if (totalFramesAt >= 0) ok = ok && writeU32(fd, totalFramesAt, frames);
    if (streamLengthAt >= 0) ok = ok && writeU32(fd, streamLengthAt, frames);
    if (odmlFramesAt >= 0) ok = ok && writeU32(fd, odmlFramesAt, frames);
    return ok;
}

}  // namespace accessory
