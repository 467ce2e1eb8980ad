#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include "accessory/frmbrowser.h"
#include "accessory/nitesky.h"
#include "astro/nametables.h"
#include "astro/observer.h"
#include "astro/time.h"
#include "gui/nightmode.h"
#include "tests/common/windowfixture.h"

namespace {

using accessory::frmBrowser;

QWebEngineView* View(const frmBrowser& w) { return qobject_cast<QWebEngineView*>(w.browser()); }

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
        if (!View(w)) return false;
        QSignalSpy loaded(View(w)->page(), &QWebEnginePage::loadFinished);
        w.show();
        if (!loaded.wait(30000) || !loaded.first().first().toBool()) return false;
        return QTest::qWaitFor([&] { return w.pageShown(); }, 10000);
    }
    QString html(frmBrowser& w) {
        QString text;
        bool done = false;
        View(w)->page()->toHtml([&](const QString& h) {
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
    EXPECT_EQ(View(w)->title(), QStringLiteral("The sky in June 2024"));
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
        // Its pictures come from the program folder by relative addresses.
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("images")));
        QImage green(8, 8, QImage::Format_RGB32);
        green.fill(QColor(0, 255, 0));
        ASSERT_TRUE(green.save(folder.filePath(QStringLiteral("images/green.png"))));
        page.write(QStringLiteral("<html><head><title>Supplied page</title></head><body style=\"margin:0\">"
                                  "<img src=\"images/green.png\" width=\"100\" height=\"100\">Tonight"
                                  "<img src=\"http://127.0.0.1:%1/spy.png\"></body></html>")
                       .arg(remote.serverPort())
                       .toUtf8());
    }
    frmBrowser w(session, &opener);
    // A page that asked the server would wait for its answer and not finish.
    const bool loaded = load(w);
    // A connection of the page's came before one made now: the first the server sees is this one.
    QTcpSocket marker;
    marker.connectToHost(QHostAddress::LocalHost, remote.serverPort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return marker.state() == QAbstractSocket::ConnectedState; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return remote.hasPendingConnections(); }, 5000));
    QTcpSocket* first = remote.nextPendingConnection();
    EXPECT_EQ(first->peerPort(), marker.localPort());
    EXPECT_FALSE(remote.hasPendingConnections());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(w.pageFile(), folder.filePath(QStringLiteral("nitesky.html")));
    EXPECT_EQ(View(w)->title(), QStringLiteral("Supplied page"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.pageShown(); }, 10000));
    // The page's picture is decoded and drawn a frame or more after the page shows.
    QRgb shown = 0;
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return (shown = View(w)->grab().toImage().pixel(50, 50)) == qRgb(0, 255, 0); }, 5000))
        << std::hex << shown;
}

TEST_F(BrowserFixture, NightModeDimsTheMadePageAndAPageOfTheProgramFolderAndShowsThePage) {
    // Night mode before and after the load; the program folder's page white with blue text.
    for (const bool folderPage : {false, true}) {
        for (const bool nightFirst : {true, false}) {
            const QString file = folder.filePath(QStringLiteral("nitesky.html"));
            QFile::remove(file);
            if (folderPage) {
                QFile page(file);
                ASSERT_TRUE(page.open(QIODevice::WriteOnly));
                page.write("<html><body style=\"background:#fff;color:#00f;font-size:40px\">Tonight</body></html>");
            }
            const std::string what = std::string(folderPage ? "folder page" : "made page") +
                                     (nightFirst ? ", night first" : ", night after the load");
            frmBrowser w(session, &opener);
            if (nightFirst) gui::SetNightMode(&w, true);
            ASSERT_TRUE(load(w)) << what;
            ASSERT_TRUE(QTest::qWaitFor([&] { return w.pageShown(); }, 10000)) << what;
            // By day the page is in colour.
            if (!nightFirst) {
                {
                    const noxtest::Colours c = noxtest::Scan(View(w)->grab().toImage());
                    EXPECT_GT(std::max(c.maxGreen, c.maxBlue), 200) << what;
                }
                gui::SetNightMode(&w, true);
            }
            const auto dim = [&] {
                const noxtest::Colours c = noxtest::Scan(View(w)->grab().toImage());
                return c.maxGreen <= noxtest::kNightThreshold && c.maxBlue <= noxtest::kNightThreshold && c.maxRed > 60;
            };
            EXPECT_TRUE(QTest::qWaitFor(dim, 5000)) << what;
        }
    }
}

// A page of the program folder that tries every way to read a local file and
// send it off: fetch and XMLHttpRequest of a file address, a frame read through
// contentDocument, WebRTC with a STUN server on a local UDP port, a new window.
// What it reads it writes into its title and its text.
struct ProbeFixture : BrowserFixture {
    void SetUp() override {
        BrowserFixture::SetUp();
        ASSERT_TRUE(udp.bind(QHostAddress::LocalHost, 0));
        QFile secretFile(folder.filePath(QStringLiteral("secret.txt")));
        ASSERT_TRUE(secretFile.open(QIODevice::WriteOnly));
        secretFile.write(kSecret);
        secretFile.close();
        const QString secretUrl = QUrl::fromLocalFile(secretFile.fileName()).toString();
        QFile page(folder.filePath(QStringLiteral("nitesky.html")));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write(QStringLiteral(R"(<!DOCTYPE html><html><head><title>probe</title></head><body>
<p>quiet page</p><img src="%1"><iframe id="f" src="%1"></iframe>
<script>
function tell(route, text) {
  document.title += ' ' + route + '=' + text;
  var p = document.createElement('p'); p.textContent = route + '=' + text; document.body.appendChild(p);
}
tell('script', 'ran');
fetch('%1').then(function (r) { return r.text(); }).then(function (t) { tell('fetch', t); },
                                                       function () { tell('fetch', 'refused'); });
function xhr(route, url) {
  try { var x = new XMLHttpRequest(); x.open('GET', url, false); x.send(); tell(route, x.status + ':' + x.responseText); }
  catch (e) { tell(route, 'refused'); }
}
xhr('xhr', '%1');
xhr('beside', 'secret.txt');
xhr('self', 'nitesky.html');
window.addEventListener('load', function () {
  try { tell('frame', document.getElementById('f').contentDocument.body.textContent); }
  catch (e) { tell('frame', 'refused'); }
});
try {
  for (var i = 0; i < 3; ++i) {
    var pc = new RTCPeerConnection({iceServers: [{urls: 'stun:127.0.0.1:%2'}]});
    pc.createDataChannel('c' + i);
    pc.createOffer().then(function (o) { return this.setLocalDescription(o); }.bind(pc));
  }
  tell('webrtc', 'started');
} catch (e) { tell('webrtc', 'refused'); }
var w = window.open('%1'); tell('open', w ? 'window' : 'none');
</script></body></html>)")
                       .arg(secretUrl)
                       .arg(udp.localPort())
                       .toUtf8());
    }
    // The page's title and text once it has loaded and the engine had time to
    // send what the page asked for.
    QString run(frmBrowser& w, bool scriptsForced) {
        if (scriptsForced) {
            // The same view with the page's script and file access as the engine
            // has them by default: the probe must see what it reads.
            QWebEngineSettings* s = View(w)->page()->settings();
            s->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
            s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        }
        if (!load(w)) return {};
        // The frame is read on load; the requests answer a moment later.
        (void)QTest::qWaitFor(
            [&] {
                return View(w)->title().contains(QStringLiteral("self=")) &&
                       View(w)->title().contains(QStringLiteral("fetch="));
            },
            scriptsForced ? 5000 : 1500);
        (void)QTest::qWaitFor([&] { return udp.hasPendingDatagrams(); }, 3000);
        return View(w)->title() + QLatin1Char('\n') + html(w);
    }
    static constexpr const char kSecret[] = "NOX-SECRET-1b7e";
    QUdpSocket udp;
};

TEST_F(ProbeFixture, APageOfTheProgramFolderReadsNoFileAndSendsNothing) {
    const QWidgetList before = QApplication::topLevelWidgets();
    frmBrowser w(session, &opener);
    const QString seen = run(w, false);
    ASSERT_FALSE(seen.isEmpty()) << "the probe did not load";
    EXPECT_TRUE(seen.startsWith(QStringLiteral("probe\n"))) << seen.toStdString();  // no script ran
    EXPECT_TRUE(seen.contains(QStringLiteral("quiet page")));
    EXPECT_FALSE(seen.contains(QLatin1String(kSecret))) << seen.toStdString();
    EXPECT_FALSE(udp.hasPendingDatagrams()) << "a UDP packet reached the local listener";
    for (QWidget* t : QApplication::topLevelWidgets())  // no window but the sky page
        EXPECT_TRUE(t == &w || before.contains(t)) << t->metaObject()->className();
}

TEST_F(ProbeFixture, TheProbeSeesWhatAPageWithScriptsReads) {
    frmBrowser w(session, &opener);
    const QString seen = run(w, true);
    ASSERT_FALSE(seen.isEmpty()) << "the probe did not load";
    EXPECT_TRUE(seen.contains(QStringLiteral("script=ran"))) << seen.toStdString();
    // The probe reports what it reads (its own page), and the secret stays
    // unread through every route also with scripts on.
    EXPECT_TRUE(seen.contains(QStringLiteral("self=200:<!DOCTYPE html>"))) << seen.toStdString();
    EXPECT_FALSE(seen.contains(QLatin1String(kSecret))) << seen.toStdString();
    // The engine itself sends no WebRTC packet outside a proxy, nor opens windows.
    EXPECT_FALSE(udp.hasPendingDatagrams()) << "a UDP packet reached the local listener";
    EXPECT_TRUE(seen.contains(QStringLiteral("open=none"))) << seen.toStdString();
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

TEST(MonthlySkyPage, MoonCalendarHasEveryDayOfTheMonth) {
    struct Case {
        int year, month, last;
    };
    noxtest::FixtureFolder folder;
    for (auto [year, month, last] : {Case{2023, 2, 28}, Case{2024, 2, 29}, Case{2024, 4, 30}, Case{2024, 1, 31}}) {
        astro::State st;
        astro::SetObserver(st, -0.1257, 51.5085, 0, 0);
        const QString page = accessory::MonthlySkyPage(st, year, month, QStringLiteral("Here"), folder.path());
        const qsizetype calendar = page.indexOf(QStringLiteral("<table class=\"cal\">"));
        ASSERT_GE(calendar, 0);
        const QString cells = page.mid(calendar);
        for (int day : {1, last - 1, last}) EXPECT_TRUE(cells.contains(QStringLiteral(">%1<br>").arg(day))) << day;
        EXPECT_FALSE(cells.contains(QStringLiteral(">%1<br>").arg(last + 1))) << year << "-" << month;
        EXPECT_EQ(cells.count(QStringLiteral(" d</td>")), last) << year << "-" << month;
        // The first day stands under its weekday: as many blank cells before it as days from Sunday.
        const int blanks = astro::Weekday(astro::DateSerial(year, month, 1));
        EXPECT_EQ(cells.count(QStringLiteral("<td></td>")), blanks) << year << "-" << month;
    }
}
