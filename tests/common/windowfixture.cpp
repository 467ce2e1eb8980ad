/*
 * Implements the shared window-test helpers. Each fixture Moon phase picture gets its own colour,
 * and PhaseNumberOf reads that colour back to its number. FixtureFolder fills a temporary
 * directory with a city list and thirty phase pictures in two orientations. PinnedSession swaps
 * the session clock for a constant, and Scan and Serial support picture and time checks.
 */
#include "tests/common/windowfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>

#include "astro/time.h"

namespace noxtest {

// Red stays 255 while green rises and blue falls by 8 per number, so k=1 gives (255,8,247) and
// k=30 gives (255,240,15).
QColor PhaseColour(int k) { return QColor(255, 8 * k, 255 - 8 * k); }

int PhaseNumberOf(QColor c) {
    // A tolerance of 3 is under half the step of 8, so at most one number can match; black
    // background and any other colour give 0.
    for (int k = 1; k <= 30; ++k) {
        const QColor want = PhaseColour(k);
        if (std::abs(c.red() - want.red()) <= 3 && std::abs(c.green() - want.green()) <= 3 &&
            std::abs(c.blue() - want.blue()) <= 3)
            return k;
    }
    return 0;
}

FixtureFolder::FixtureFolder(const char* cityFile) {
    // The source city file is always copied under the name citylist.txt, whatever it was called.
    QFile::copy(QStringLiteral(NOX_TEST_FIXTURES "/") + QString::fromLatin1(cityFile), dir_.filePath("citylist.txt"));
    for (int k = 1; k <= 30; ++k) {
        // Each picture is black with its right half in the number's colour; the second copy is
        // mirrored on both axes (a half turn), so it is lit on the left.
        QImage north(100, 100, QImage::Format_RGB32);
        north.fill(Qt::black);
        QPainter(&north).fillRect(50, 0, 50, 100, PhaseColour(k));
        writePicture(gui::Pictures::phase(k, false), north);
        writePicture(gui::Pictures::phase(k, true), north.mirrored(true, true));
    }
}

bool FixtureFolder::copyFromProgram(const QString& relative) const {
    const QString from = QDir(QStringLiteral(NOX_PROGRAM_DIR)).filePath(relative);
    // Returns false without touching the target when the build has no such regular file.
    if (!QFileInfo(from).isFile()) return false;
    const QString to = dir_.filePath(relative);
    QDir().mkpath(QFileInfo(to).path());
    // QFile::copy refuses to overwrite, so an existing target is removed first.
    QFile::remove(to);
    return QFile::copy(from, to);
}

void FixtureFolder::writePicture(const QString& relative, const QImage& image) const {
    const QString to = dir_.filePath(relative);
    QDir().mkpath(QFileInfo(to).path());
    image.save(to);
}

PinnedSession::PinnedSession(const QString& folder, double localSerial, const QLocale& locale)
    : gui::Session(folder, locale) {
    pinLocal(localSerial);
}

void PinnedSession::pinLocal(double localSerial) {
    // The clock is handed the zone but ignores it, so the local serial never changes.
    setClock([localSerial](double) { return localSerial; });
}

void PinnedSession::pinUtc(double utcSerial) {
    // Adding the zone to the fixed universal serial makes the local serial follow whichever zone
    // the session asks with.
    setClock([utcSerial](double zone) { return utcSerial + zone; });
}

Colours Scan(const QImage& picture) {
    // Converting to RGB32 lets every scan line be read as QRgb values, whatever the source format.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    Colours c;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            c.maxRed = std::max(c.maxRed, qRed(line[x]));
            c.maxGreen = std::max(c.maxGreen, qGreen(line[x]));
            c.maxBlue = std::max(c.maxBlue, qBlue(line[x]));
        }
    }
    return c;
}

double Serial(int y, int mo, int d, int h, int mi, double s) {
    return astro::DateSerial(y, mo, d) + astro::TimeSerial(h, mi, s);
}

}  // namespace noxtest
