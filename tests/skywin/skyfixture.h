// What the sky window tests share: a fixture program folder, a session pinned
// to a local instant for an observer in London, and a small star catalogue.
#pragma once

#include <QColor>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <vector>

#include "astro/catalogue.h"
#include "astro/nametables.h"
#include "astro/observer.h"
#include "tests/common/windowfixture.h"

namespace skytest {

struct Sky {
    noxtest::FixtureFolder folder;
    noxtest::PinnedSession session;

    // Selected-date mode at `local`; London, zone 0, daylight saving `dst`.
    explicit Sky(double local, double dst = 0)
        : session(folder.path(), local, QLocale(QLocale::English, QLocale::UnitedStates)) {
        astro::State& st = session.st;
        astro::SetObserver(st, -0.1275, 51.5074, 0, dst);
        astro::FillNameTables(st);
        st.RealTime = false;
        st.CurDate = local;
    }
};

inline astro::StarValue Number(double v) { return {astro::StarValue::Double, v, {}}; }
inline astro::StarValue Text(const char* t) { return {astro::StarValue::Text, 0, t}; }

// Writes noxdata.dat with these records (record 1 first).
inline void WriteCatalogue(const noxtest::FixtureFolder& folder, const std::vector<astro::StarRecord>& records) {
    QFile f(folder.filePath(QStringLiteral("noxdata.dat")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const astro::StarRecord& r : records) {
        astro::StarRecordBytes bytes;
        ASSERT_TRUE(astro::EncodeStarRecord(r, bytes));
        f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    }
}

inline bool Near(QColor a, QColor b, int tol = 8) {
    return std::abs(a.red() - b.red()) <= tol && std::abs(a.green() - b.green()) <= tol &&
           std::abs(a.blue() - b.blue()) <= tol;
}

}  // namespace skytest
