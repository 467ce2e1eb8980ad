#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include "accessory/frmbrowser.h"
#include "accessory/nitesky.h"
#include "astro/nametables.h"
#include "astro/observer.h"
#include "tests/common/windowfixture.h"

namespace {

using accessory::frmBrowser;

struct BrowserFixture : ::testing::Test {
    void SetUp() override {
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(frmBrowser::MadePagePath());
        astro::SetObserver(session.st, -0.1257, 51.5085, 0, 1);  // London in summer time
        session.st.RealTime = false;
        session.st.CurDate = noxtest::Serial(2024, 6, 21, 21, 0);
        session.cityName = QStringLiteral("London, United Kingdom");  // as the main window sets it
    }
    // Shows the window and waits for its page; false when it did not load.
    bool load(frmBrowser& w) {
        QSignalSpy loaded(w.browser()->page(), &QWebEnginePage::loadFinished);
        w.show();
        if (!loaded.wait(30000) || !loaded.first().first().toBool()) return false;
        QTest::qWait(50);
        return true;
    }
    QString html(frmBrowser& w) {
        QString text;
        bool done = false;
        w.browser()->page()->toHtml([&](const QString& h) {
            text = h;
            done = true;
        });
        if (!QTest::qWaitFor([&] { return done; }, 10000)) return {};
        return text;
    }

    noxtest::FixtureFolder folder;
    noxtest::PinnedSession session{folder.path(), noxtest::Serial(2024, 6, 21, 21, 0)};
    QWidget opener;
};

TEST_F(BrowserFixture, WithoutAPageOfTheProgramFolderShowsTheMonthMadeForThePlace) {
    frmBrowser w(session, &opener);
    ASSERT_TRUE(load(w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Starglass Companion"));
    EXPECT_EQ(w.pageFile(), frmBrowser::MadePagePath());
    EXPECT_EQ(w.browser()->title(), QStringLiteral("The sky in June 2024"));
    EXPECT_EQ(w.browser()->geometry(), QRect(0, 0, 1024, 600));
    const QString page = html(w);
    // New Moon 6 June 12:38 UT and Full Moon 22 June 01:08 UT, shown in summer time.
    EXPECT_TRUE(page.contains(QStringLiteral("<td>New Moon</td><td>2024-06-06</td><td>13:38</td>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<td>Full Moon</td><td>2024-06-22</td><td>02:08</td>")));
    EXPECT_TRUE(page.contains(QStringLiteral("London, United Kingdom")));
    // Venus at superior conjunction on 4 June; Saturn a morning object.
    EXPECT_TRUE(page.contains(QStringLiteral("<td>Venus</td><td>2024-06-01</td><td>Too near the Sun</td>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<td>Saturn</td><td>2024-06-01</td><td>Morning sky</td>")));

    // Escape closes the window also when the page has the keyboard.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.browser()->setFocus();
    QWidget* target = w.browser()->focusProxy() ? w.browser()->focusProxy() : w.browser();
    QTest::keyClick(target, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }, 3000));
}

TEST_F(BrowserFixture, ShowsTheProgramFoldersPageAndLoadsNothingRemote) {
    QTcpServer remote;
    ASSERT_TRUE(remote.listen(QHostAddress::LocalHost));
    {
        QFile page(folder.filePath(QStringLiteral("nitesky.html")));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write(QStringLiteral("<html><head><title>Supplied page</title></head><body>Tonight"
                                  "<img src=\"http://127.0.0.1:%1/spy.png\"></body></html>")
                       .arg(remote.serverPort())
                       .toUtf8());
    }
    frmBrowser w(session, &opener);
    // A page that asked the server would wait for its answer and not finish.
    const bool loaded = load(w);
    QTest::qWait(300);
    EXPECT_FALSE(remote.hasPendingConnections());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(w.pageFile(), folder.filePath(QStringLiteral("nitesky.html")));
    EXPECT_EQ(w.browser()->title(), QStringLiteral("Supplied page"));
}

TEST_F(BrowserFixture, APageThatCannotBeMadeIsExplained) {
    ASSERT_TRUE(QDir().mkpath(frmBrowser::MadePagePath()));  // a folder where the page would go
    frmBrowser w(session, &opener);
    const bool loaded = load(w);
    QDir(frmBrowser::MadePagePath()).removeRecursively();
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(w.pageFile().isEmpty());
    EXPECT_TRUE(html(w).contains(QStringLiteral("The monthly sky page is missing")));
}

TEST(MoonPhasesInMonth, TwoFullMoonsInOneMonth) {
    // August 2023: Full Moon 1 Aug 18:31 UT, New Moon 16 Aug 09:38 UT, Full Moon 31 Aug 01:35 UT.
    astro::State st;
    astro::SetObserver(st, 0, 51.5, 0, 0);
    const QList<accessory::SkyEvent> events = accessory::MoonPhasesInMonth(st, 2023, 8);
    ASSERT_EQ(events.size(), 3);
    struct Want {
        bool full;
        double serial;
    };
    const Want want[] = {{true, noxtest::Serial(2023, 8, 1, 18, 31)},
                         {false, noxtest::Serial(2023, 8, 16, 9, 38)},
                         {true, noxtest::Serial(2023, 8, 31, 1, 35)}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(events[i].full, want[i].full) << i;
        EXPECT_NEAR(events[i].serial, want[i].serial, 3.0 / 1440) << i;  // within 3 minutes
    }
}

}  // namespace

namespace {

TEST(MonthlySkyPage, MoonCalendarShowsThePhaseAsTheEyeSeesItInEachHemisphere) {
    noxtest::FixtureFolder folder;
    struct Case {
        double lon, lat, zone, dst;
        const char* cell;  // 7 December 2024, 21:00: six days after New Moon, picture 7
    };
    for (auto [lon, lat, zone, dst, cell] :
         {Case{-0.1257, 51.5085, 0, 0, "images/moon/phase100_07.png\" alt=\"\">7<br>6."},
          Case{151.2073, -33.8679, 10, 1, "images/moon/phase100_180_07.png\" alt=\"\">7<br>6."}}) {
        astro::State st;
        astro::SetObserver(st, lon, lat, zone, dst);
        const QString page = accessory::MonthlySkyPage(st, 2024, 12, QStringLiteral("Here"), folder.path());
        EXPECT_TRUE(page.contains(QString::fromLatin1(cell))) << cell;
        // 1 December 2024 is a Sunday: the first row has no empty cells.
        EXPECT_TRUE(page.contains(QStringLiteral("</tr>\n<tr><td><img"))) << cell;
    }
}

}  // namespace

TEST(MonthlySkyPage, AMagnitudeThatRoundsToZeroHasNoSign) {
    // Mercury near magnitude -0.04 in September 2100, seen from Melbourne.
    astro::State st;
    astro::FillNameTables(st);
    astro::SetObserver(st, 144.99, -37.84, 10, 0);
    noxtest::FixtureFolder folder;
    const QString page = accessory::MonthlySkyPage(st, 2100, 9, QStringLiteral("Melbourne"), folder.path());
    EXPECT_TRUE(page.contains(QStringLiteral("<td>0.0</td>"))) << "Mercury's magnitude";
    EXPECT_FALSE(page.contains(QStringLiteral(">-0.0<")));
}
