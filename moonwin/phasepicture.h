// The Moon phase picture the Moon windows show: number floor(age + 1), north up
// for observers north of the equator and turned by 180 degrees south of it.
#pragma once

#include <QImage>
#include <QString>

#include "gui/pictures.h"
#include "gui/session.h"

namespace moonwin {

// 100 x 100 pictures, or the 50 x 50 calendar icons with `small`.
inline QString PhasePath(double moonAge, int viewRotation, bool small) {
    const int n = gui::PhaseNumber(moonAge);
    return QStringLiteral("images/moon/phase%1_%2%3.png")
        .arg(small ? 50 : 100)
        .arg(viewRotation != 0 ? QStringLiteral("180_") : QString())
        .arg(n, 2, 10, QLatin1Char('0'));
}

inline const QImage& PhasePicture(gui::Session& s, double moonAge, int viewRotation, bool small) {
    return s.pictures().get(PhasePath(moonAge, viewRotation, small));
}

}  // namespace moonwin
