// What window tests share: a small program folder, a session pinned to an
// instant, and lookups of named controls.
#pragma once

#include <QColor>
#include <QImage>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include "gui/session.h"

namespace noxtest {

// The colour of the lit half of fixture phase picture k (1..30): every number
// has its own, so a test can tell which picture was painted.
QColor PhaseColour(int k);
// The number whose colour this is, else 0. Tolerates a little smoothing.
int PhaseNumberOf(QColor c);

// A program folder in a temporary directory: a city list from the main
// window's fixtures and Moon phase pictures that tell their number, lit on
// the right (north up) and their turned copies.
class FixtureFolder {
public:
    explicit FixtureFolder(const char* cityFile = "citylist.txt");
    QString path() const { return dir_.path(); }
    QString filePath(const QString& relative) const { return dir_.filePath(relative); }
    // Copies a file of the built program folder (pictures, catalogue) into this
    // one; false when the build has no such file.
    bool copyFromProgram(const QString& relative) const;
    // Writes a picture; folders are made as needed.
    void writePicture(const QString& relative, const QImage& image) const;

private:
    QTemporaryDir dir_;
};

// A session whose clock stands still: at one local serial whatever the zone,
// or (pinUtc) at one universal instant, so the local serial follows the zone.
class PinnedSession : public gui::Session {
public:
    PinnedSession(const QString& folder, double localSerial, const QLocale& locale = QLocale());
    void pinLocal(double localSerial);
    void pinUtc(double utcSerial);
};

// The child of `w` named `name`, with a test failure when it is missing.
template <class T>
T* Find(QWidget& w, const QString& name) {
    T* t = w.findChild<T*>(name);
    EXPECT_NE(t, nullptr) << name.toStdString();
    return t;
}

// The brightest red, green and blue of a picture, for night-mode checks.
struct Colours {
    int maxRed = 0, maxGreen = 0, maxBlue = 0;
};
Colours Scan(const QImage& picture);
inline constexpr int kNightThreshold = 16;  // the most green or blue a night pixel may have

// A local date serial from calendar fields.
double Serial(int y, int mo, int d, int h = 0, int mi = 0, double s = 0);

}  // namespace noxtest
