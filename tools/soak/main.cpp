// nox_soak: drives the main window and every tool window through two hundred
// years of instants and fifty places, and checks what they show: no NaN,
// infinity or negative zero in any text, no drawing call with a non-finite
// coordinate, and a resident size that stays flat.
//
//   nox_soak [--short] [--program DIR] [--cities N] [--instants N] [--passes N]
//            [--windows NAME,...|none] [--pictures DIR] [--no-teardown] [--pixmap-cache KB]
//            [--rss-limit KB]
//
// The schedule runs `passes` times over the places with new instants each
// time; the first pass warms up (pictures load once, caches fill) and the
// resident size is compared between the end of the first and of the last:
// with Qt's pixmap cache emptied and the allocator's free pages returned, so
// that what grows is what the program holds.
//
// Exit status 0 when every check passed, 1 on a finding, 2 when the program
// folder cannot be used.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "accessory/frmbrowser.h"
#include "accessory/register.h"
#include "astro/citylist.h"
#include "astro/time.h"
#include "gui/clicklabel.h"
#include "gui/drawsurface.h"
#include "gui/message.h"
#include "gui/session.h"
#include "gui/windowregistry.h"
#include "mainwin/frmmain.h"
#include "moonwin/register.h"
#include "skywin/register.h"
#include "tools/soak/textcheck.h"

namespace {

struct Options {
    bool brief = false;
    QString program = QStringLiteral(NOX_PROGRAM_DIR);
    int cities = 50;
    int instantsPerCity = 24;
    QString pictures;         // folder for pictures of the windows at the first step
    QStringList only;         // the tool windows driven; empty: all ("none": only the main window)
    int passes = 2;           // the first warms up: caches fill, pictures load once
    int pixmapCacheKb = -1;   // Qt's pixmap cache limit; -1: Qt's own
    long rssLimitKb = -1;     // growth of the emptied, trimmed RSS that is a finding; -1: none
    bool noTeardown = false;  // end with _exit: a heap profiler then sees all that is still held
};

struct Finding {
    QString kind, where, text, context;
    int count = 0;
};

// What is being shown now, for the findings.
QString gContext;
QString gWindow;  // the window whose refresh runs now
std::map<QString, Finding> gFindings;
std::map<QString, int> gMessages;

void Record(const QString& kind, const QString& where, const QString& text, int times = 1) {
    Finding& f = gFindings[kind + QLatin1Char('|') + where];
    if (f.count == 0) f = {kind, where, text, gContext, 0};
    f.count += times;
}

void CheckText(const QString& where, const QString& text) {
    if (text.isEmpty()) return;
    qsizetype at = 0;
    const QString fault = soak::TextFault(text, &at);
    if (fault.isEmpty()) return;
    const qsizetype from = std::max<qsizetype>(0, at - 50);  // a long text: the part around the fault
    Record(fault, where,
           (from > 0 ? QStringLiteral("...") : QString()) + text.mid(from, 100) +
               (from + 100 < text.size() ? QStringLiteral("...") : QString()));
}

void WatchPrint(const gui::DrawSurface& s, const QString& text) {
    const QWidget* w = s.window();
    CheckText(
        (w ? w->objectName() : QStringLiteral("?")) + QLatin1Char('/') + s.objectName() + QStringLiteral(" (printed)"),
        text);
}

QString Plain(const QString& text) {
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// Every text of a window and its controls.
void CheckWindow(QWidget* window) {
    QList<QWidget*> all = window->findChildren<QWidget*>();
    all.prepend(window);
    const QString win = window->objectName();
    CheckText(win + QStringLiteral(" (title)"), window->windowTitle());
    for (QWidget* w : all) {
        const QString where = win + QLatin1Char('/') + w->objectName();
        CheckText(where + QStringLiteral(" (tooltip)"), w->toolTip());
        if (auto* l = qobject_cast<QLabel*>(w)) CheckText(where, Plain(l->text()));
        if (auto* b = qobject_cast<QAbstractButton*>(w)) CheckText(where, b->text());
        if (auto* e = qobject_cast<QLineEdit*>(w)) CheckText(where, e->text());
        if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) CheckText(where, s->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) CheckText(where, g->title());
        if (auto* p = qobject_cast<QPlainTextEdit*>(w)) CheckText(where, p->toPlainText());
        if (auto* s = qobject_cast<QStatusBar*>(w)) CheckText(where, s->currentMessage());
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            CheckText(where, c->currentText());
            if (c->count() <= 200)
                for (int i = 0; i < c->count(); ++i) CheckText(where, c->itemText(i));
        }
        if (auto* l = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < l->count(); ++i) CheckText(where, l->item(i)->text());
    }
}

long NonFinite() { return gui::DrawSurface::NonFiniteCalls(); }

// Counts the non-finite drawing calls of `step` against `where`.
template <class F>
void Attributed(const QString& where, F step) {
    const long before = NonFinite();
    step();
    if (const long n = NonFinite() - before; n > 0)
        Record(QStringLiteral("non-finite drawing"), where, QString(), int(n));
}

// A figure of /proc/self/status ("VmRSS" in kB, "Threads").
long Status(const QByteArray& key) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key + ':')) return line.mid(key.size() + 1).trimmed().split(' ').first().toLong();
    return -1;
}

long RssKb() { return Status("VmRSS"); }

void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// A copy of the program folder (links to its files) whose city list ends with
// two places next to the poles.
bool MakeFolder(const QString& from, const QString& to, std::vector<astro::City>* cities) {
    const astro::CityList list = astro::ReadCityList(QDir(from).filePath(QStringLiteral("citylist.txt")).toStdString());
    if (!list.ok()) {
        std::fprintf(stderr, "nox_soak: %s/citylist.txt: %s\n", qPrintable(from), list.error.c_str());
        return false;
    }
    for (const QFileInfo& e : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        // Without nitesky.html the monthly sky window shows the page it makes for the instant.
        const QString name = e.fileName();
        if (name == QLatin1String("citylist.txt") || name == QLatin1String("nox.ini") ||
            name == QLatin1String("nitesky.html"))
            continue;
        if (!QFile::link(e.absoluteFilePath(), QDir(to).filePath(e.fileName()))) return false;
    }
    *cities = list.cities;
    cities->push_back({"Soak North Pole", "Arctic", 15.0, 89.9, 1, {}, 0, {}});
    cities->push_back({"Soak South Pole", "Antarctica", -68.0, -89.9, -4, {}, 0, {}});
    QFile out(QDir(to).filePath(QStringLiteral("citylist.txt")));
    if (!out.open(QIODevice::WriteOnly)) return false;
    out.write(QByteArray::number(qsizetype(cities->size())) + "\r\n");
    for (const astro::City& c : *cities)
        out.write(QStringLiteral("\"%1\",\"%2\",%3,%4,%5\r\n")
                      .arg(QString::fromStdString(c.name), QString::fromStdString(c.second))
                      .arg(c.lon, 0, 'f', 6)
                      .arg(c.lat, 0, 'f', 6)
                      .arg(c.zone)
                      .toUtf8());
    return true;
}

// `count` places spread over both hemispheres by latitude, the two polar ones last.
std::vector<int> PickCities(const std::vector<astro::City>& cities, int count) {
    const int real = int(cities.size()) - 2;
    std::vector<int> north, south;
    for (int i = 0; i < real; ++i) (cities[size_t(i)].lat >= 0 ? north : south).push_back(i);
    auto byLat = [&](int a, int b) { return cities[size_t(a)].lat < cities[size_t(b)].lat; };
    std::sort(north.begin(), north.end(), byLat);
    std::sort(south.begin(), south.end(), byLat);
    std::vector<int> out;
    const int each = std::max(0, count - 2);
    for (int k = 0; k < each; ++k) {
        const std::vector<int>& from = k % 2 == 0 ? north : south;
        const int n = (each + (k % 2 == 0 ? 1 : 0)) / 2;  // picks from this half
        const int j = k / 2;
        if (from.empty()) continue;
        out.push_back(from[size_t(n <= 1 ? 0 : j * (int(from.size()) - 1) / (n - 1))]);
    }
    out.push_back(real);
    out.push_back(real + 1);
    return out;
}

QString Describe(double utc) {
    if (!astro::IsSerialInRange(utc)) return QString::number(utc, 'f', 4);
    return gui::Session::ToDateTime(utc).toString(QStringLiteral("yyyy-MM-dd HH:mm")) + QStringLiteral(" UTC");
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The web engine refuses to start as root with its sandbox.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);  // the made sky page and clips stay out of the user's folders

    Options opt;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--short"))
            opt.brief = true;
        else if (args[i] == QLatin1String("--program") && i + 1 < args.size())
            opt.program = args[++i];
        else if (args[i] == QLatin1String("--cities") && i + 1 < args.size())
            opt.cities = args[++i].toInt();
        else if (args[i] == QLatin1String("--instants") && i + 1 < args.size())
            opt.instantsPerCity = args[++i].toInt();
        else if (args[i] == QLatin1String("--pictures") && i + 1 < args.size())
            opt.pictures = args[++i];
        else if (args[i] == QLatin1String("--windows") && i + 1 < args.size())
            opt.only = args[++i].split(QLatin1Char(','));
        else if (args[i] == QLatin1String("--rss-limit") && i + 1 < args.size())
            opt.rssLimitKb = args[++i].toLong();
        else if (args[i] == QLatin1String("--pixmap-cache") && i + 1 < args.size())
            opt.pixmapCacheKb = args[++i].toInt();
        else if (args[i] == QLatin1String("--no-teardown"))
            opt.noTeardown = true;
        else if (args[i] == QLatin1String("--passes") && i + 1 < args.size())
            opt.passes = std::max(1, args[++i].toInt());
        else {
            std::fprintf(stderr,
                         "usage: nox_soak [--short] [--program DIR] [--cities N] [--instants N] [--passes N]\n"
                         "                [--windows NAME,...|none] [--pictures DIR] [--no-teardown]\n"
                         "                [--pixmap-cache KB] [--rss-limit KB]\n");
            return 2;
        }
    }
    if (opt.brief) {
        opt.cities = std::min(opt.cities, 6);
        opt.instantsPerCity = std::min(opt.instantsPerCity, 3);
    }
    opt.cities = std::max(opt.cities, 2);
    opt.instantsPerCity = std::max(opt.instantsPerCity, 1);

    // A limit of 0 turns the styles' pixmap caching off: growth that remains
    // is not the cache filling.
    if (opt.pixmapCacheKb >= 0) QPixmapCache::setCacheLimit(opt.pixmapCacheKb);

    QTemporaryDir dir;
    std::vector<astro::City> cityList;
    if (!dir.isValid() || !MakeFolder(opt.program, dir.path(), &cityList)) {
        std::fprintf(stderr, "nox_soak: cannot prepare a program folder from %s\n", qPrintable(opt.program));
        return 2;
    }
    const std::vector<int> cities = PickCities(cityList, opt.cities);

    // Messages are checked like any text and counted by their title and
    // opening words, figures left out.
    gui::SetMessageHandler([](const QString& title, const QString& text, gui::MessageKind) {
        CheckText(QStringLiteral("message \"%1\"").arg(title), text);
        static const QRegularExpression kFigures(QStringLiteral("[0-9]+"));
        ++gMessages[title + QStringLiteral(": ") + text.left(60).simplified().replace(kFigures, QStringLiteral("#"))];
    });
    gui::DrawSurface::WatchPrints(&WatchPrint);

    gui::Session session(dir.path());
    moonwin::RegisterWindows(session.windows());
    skywin::RegisterWindows(session.windows());
    accessory::RegisterWindows(session.windows());
    session.start.camera = QStringLiteral("test");
    double utcNow = astro::DateSerial(2000, 1, 1);
    session.setClock([&utcNow](double zoneDays) { return utcNow + zoneDays; });

    mainwin::frmMain main(session);
    main.setSaveOnClose(false);
    main.setFitToScreen(false);
    if (!main.Load()) {
        std::fprintf(stderr, "nox_soak: the main window cannot load from %s\n", qPrintable(opt.program));
        return 2;
    }
    main.show();
    Settle();

    // Stars of the catalogue for the star data window: the grid's own entries.
    std::vector<std::int16_t> stars;
    for (const auto& column : session.st.StarGrid)
        for (std::int16_t s : column)
            if (s > 0) stars.push_back(s);
    std::sort(stars.begin(), stars.end());
    stars.erase(std::unique(stars.begin(), stars.end()), stars.end());

    QStringList windows = session.windows().names();
    if (!opt.only.isEmpty()) windows.removeIf([&](const QString& name) { return !opt.only.contains(name); });
    std::map<QString, int> opened;
    int pages = 0;  // monthly sky pages read
    QElapsedTimer clock;
    clock.start();

    // Instants: a golden-ratio sequence over 1900-2100 (every time of day,
    // every phase), and every 16th step one outside those years in real-time
    // mode, where the core marks bodies approximate.
    const double first = astro::DateSerial(1900, 1, 1), span = astro::DateSerial(2101, 1, 1) - first;
    const double beyond[] = {astro::DateSerial(1600, 3, 1) + 0.3,    astro::DateSerial(1780, 7, 4) + 0.9,
                             astro::DateSerial(1899, 12, 31) + 0.99, astro::DateSerial(2101, 1, 1) + 0.01,
                             astro::DateSerial(2250, 10, 10) + 0.5,  astro::DateSerial(2500, 12, 31) + 0.75};
    constexpr double kGolden = 0.6180339887498949;

    long rssPeak = 0;
    int steps = 0, beyondSteps = 0;
    std::vector<long> rssPass, rssTrimmed, heapInUse;
    double minYear = 1e9, maxYear = -1e9;
    const int total = opt.passes * int(cities.size()) * opt.instantsPerCity;
    for (int pass = 0; pass < opt.passes; ++pass)
        for (size_t ci = 0; ci < cities.size(); ++ci) {
            const int row = cities[ci];
            const astro::City& city = cityList[size_t(row)];
            const QString place = QString::fromStdString(city.entry()) +
                                  QStringLiteral(" (%1, %2)").arg(city.lat, 0, 'f', 2).arg(city.lon, 0, 'f', 2);
            gContext = place;
            Attributed(QStringLiteral("frmMain (city)"), [&] {
                main.cmbDST->setCurrentIndex(int(ci % 2));
                main.cmbLocation->setCurrentIndex(row);
            });
            for (int j = 0; j < opt.instantsPerCity; ++j, ++steps) {
                const int i = steps;
                const bool outside = i % 16 == 15;
                const double utc = outside ? beyond[size_t(beyondSteps++) % std::size(beyond)]
                                           : first + std::fmod(0.5 + i * kGolden, 1.0) * span;
                utcNow = utc;
                const double year = 1900 + (utc - first) / 365.2425;
                minYear = std::min(minYear, year);
                maxYear = std::max(maxYear, year);
                const bool realTime = outside || i % 2 == 0;
                const int object = i % 11;  // 0-5 bodies, 6-10 deep-sky objects
                const QString objectName = object < 6 ? main.cmdObject[size_t(object)]->toolTip()
                                                      : QStringLiteral("deep sky %1").arg(object - 6);
                gContext = Describe(utc) + QStringLiteral(", ") + place +
                           (realTime ? QStringLiteral(", real time") : QStringLiteral(", selected date")) +
                           QStringLiteral(", DST %1, ").arg(ci % 2) + objectName;

                Attributed(QStringLiteral("frmMain"), [&] {
                    if (realTime != session.st.RealTime) main.cmdRealTime->click();
                    if (!realTime) main.DatePK->setDateTime(gui::Session::ToDateTime(session.Now()));
                    if (i % 3 == 0) main.cmdNOX->click();  // the other field of view
                    if (object < 6) {
                        main.cmdObject[size_t(object)]->click();
                    } else {
                        main.cmbDeepSky->setCurrentIndex(object - 6);
                        emit main.cmbDeepSky->activated(object - 6);
                    }
                    main.RunUpdate();
                    // The panels' own boxes: Sun ephemerides, 26 days of Sun
                    // or Moon rise and set; the night panorama; the chart's centring.
                    if (i % 5 == 2) emit main.labSRS->clicked();
                    if (i % 5 == 3) main.cmdSRS->click();
                    if (i % 5 == 4) main.cmdMRS->click();
                    if (i % 7 == 0) emit main.picHorizon->clicked();
                    if (i % 9 == 0) main.cmdcenter->click();
                });
                gContext += QStringLiteral(", field %1\u00B0").arg(double(main.FovDeg));
                CheckWindow(&main);

                if (!stars.empty()) session.st.SelectedStar = stars[size_t(i * 7919) % stars.size()];
                for (const QString& name : windows) {
                    // The web page and the camera are slow to start: every 8th and 4th step.
                    const bool browser = name == QLatin1String("frmBrowser"), video = name == QLatin1String("frmVideo");
                    if ((browser && i % 8 != 0) || (video && i % 4 != 1)) continue;
                    if (name == QLatin1String("frmMoonData")) session.st.MoonSimMode = (i / 2) % 2 == 1;
                    QWidget* w = nullptr;
                    Attributed(name, [&] {
                        w = session.windows().create(name, session, &main);
                        if (!w) return;
                        w->setWindowFlag(Qt::Window);
                        w->show();
                        Settle();
                        if (browser) {
                            // The page is written before it loads: check its text.
                            const QString file = static_cast<accessory::frmBrowser*>(w)->pageFile();
                            QFile page(file);
                            if (page.open(QIODevice::ReadOnly) && ++pages > 0)
                                CheckText(
                                    name + QStringLiteral(" (page)"),
                                    QTextDocumentFragment::fromHtml(QString::fromUtf8(page.readAll())).toPlainText());
                        }
                        // The refresh: each of the window's timers fires, three times
                        // for the animations.
                        for (int k = 0; k < 3; ++k) {
                            for (QTimer* t : w->findChildren<QTimer*>())
                                QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection);
                            QApplication::processEvents();
                        }
                    });
                    if (!w) continue;
                    ++opened[name];
                    CheckWindow(w);
                    if (!opt.pictures.isEmpty() && opened[name] == 1 && QDir().mkpath(opt.pictures))
                        w->grab().save(QDir(opt.pictures).filePath(name + QStringLiteral(".png")));
                    Attributed(name + QStringLiteral(" (close)"), [&] {
                        w->close();
                        delete w;
                        Settle();
                    });
                }
                Settle();
            }
            const long rss = RssKb();
            rssPeak = std::max(rssPeak, rss);
            if (ci + 1 == cities.size()) {
                Settle();
                rssPass.push_back(RssKb());
                // What stays without the style's pixmap cache (bounded by its
                // limit, it fills as new palettes and sizes are drawn) and
                // when the allocator gives its free pages back.
                QPixmapCache::clear();
                malloc_trim(0);
                rssTrimmed.push_back(RssKb());
                heapInUse.push_back(long(mallinfo2().uordblks / 1024));
            }
            std::printf("city %2zu/%zu %-40s steps %4d/%d  %6.1f s  RSS %ld kB  threads %ld\n", ci + 1, cities.size(),
                        qPrintable(QString::fromStdString(city.entry()).left(40)), steps, total,
                        clock.elapsed() / 1000.0, rss, Status("Threads"));
            std::fflush(stdout);
        }
    main.Timer1->stop();
    Settle();

    std::printf("\nsoak: %d steps, %zu cities, instants %.1f..%.1f (%d outside 1900-2100), %.1f s\n", steps,
                cities.size(), minYear, maxYear, beyondSteps, clock.elapsed() / 1000.0);
    std::printf("windows driven:");
    for (const auto& [name, n] : opened) std::printf(" %s x%d", qPrintable(name), n);
    std::printf("\nmonthly sky pages checked: %d", pages);
    std::printf("\nRSS at the end of each pass:");
    for (long r : rssPass) std::printf(" %ld kB", r);
    std::printf("\nRSS with the pixmap cache (limit %d kB) emptied, after malloc_trim:", QPixmapCache::cacheLimit());
    for (long r : rssTrimmed) std::printf(" %ld kB", r);
    std::printf("\nheap in use (malloc):");
    for (long r : heapInUse) std::printf(" %ld kB", r);
    // Growth after the first pass, which warms up.
    const long rssGrowth = rssTrimmed.back() - rssTrimmed.front();
    std::printf(
        "\ngrowth after the first pass: RSS %ld kB, RSS emptied and trimmed %ld kB, heap %ld kB; peak RSS %ld kB\n",
        rssPass.back() - rssPass.front(), rssGrowth, heapInUse.back() - heapInUse.front(), rssPeak);
    std::printf("non-finite drawing calls: %ld\n", NonFinite());
    for (const auto& [text, n] : gMessages) std::printf("message x%d: %s\n", n, qPrintable(text.simplified()));
    int faults = 0;
    for (const auto& [key, f] : gFindings) {
        faults += f.count;
        std::printf("FINDING %s x%d in %s: \"%s\"\n  first at %s\n", qPrintable(f.kind), f.count, qPrintable(f.where),
                    qPrintable(f.text.simplified()), qPrintable(f.context));
    }
    if (opt.rssLimitKb >= 0 && opt.passes > 1 && rssGrowth >= opt.rssLimitKb) {
        std::printf("FINDING resident size grew by %ld kB after the first pass (limit %ld kB)\n", rssGrowth,
                    opt.rssLimitKb);
        ++faults;
    }
    std::printf("findings: %d\n", faults);
    std::fflush(stdout);
    if (opt.noTeardown) _exit(faults == 0 ? 0 : 1);
    return faults == 0 ? 0 : 1;
}
