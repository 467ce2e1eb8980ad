#pragma once
// The clock a MultiClock reads: by default the computer's local clock; tests
// and demos install their own to fix or shift the instant.
#include <QtCore/QDateTime>
#include <QtCore/QElapsedTimer>
#include <QtCore/QMetaType>

#include <functional>

namespace horadial {

using TimeSource = std::function<QDateTime()>;

// The computer's local civil time.
inline QDateTime SystemLocalTime() { return QDateTime::currentDateTime(); }

// A clock that starts at `start` and then runs with the computer's clock.
inline TimeSource RunningFrom(const QDateTime& start) {
    QElapsedTimer since;
    since.start();
    return [start, since] { return start.addMSecs(since.elapsed()); };
}

// A clock standing still at `instant`.
inline TimeSource FixedAt(const QDateTime& instant) {
    return [instant] { return instant; };
}

}  // namespace horadial

Q_DECLARE_METATYPE(horadial::TimeSource)
