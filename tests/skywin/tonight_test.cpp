// The Tonight window: the bar's colours at the core's times, the table as the
// core ranks it, the nights before and after, and its files.
#include <QDir>
#include <QFile>
#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTime>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "astro/angles.h"
#include "astro/observer.h"
#include "astro/tonight.h"
#include "astro/tonightexport.h"
#include "astro/zoneinfo.h"
#include "gui/drawsurface.h"
#include "gui/language.h"
#include "skywin/frmtonight.h"
#include "tests/skywin/skyfixture.h"

namespace {

using skytest::Near;
using skytest::Sky;
using skywin::frmTonight;

const QColor kDay(17, 202, 255), kCivil(33, 122, 155), kNautical(0, 65, 162), kAstronomical(0, 26, 66), kNight(0, 0, 0),
    kMoon(198, 198, 198);

// Rome in selected-date mode, 21 June 2024 21:00 CEST, with the star catalogue.
struct Rome : Sky {
    Rome() : Sky(noxtest::Serial(2024, 6, 21, 21, 0)) {
        astro::SetObserver(session.st, 12.51133, 41.89193, 1, 1);
        session.cityName = QStringLiteral("Rome, Italy");
        folder.copyFromProgram(QStringLiteral("noxdata.dat"));
    }
};

// Pixel column of a clock time on the bar, from the hour labels' ends: 12 at
// the first tick, 12 of the next day at the last.
QColor BarAt(frmTonight& w, double hoursFromNoon, double row) {
    const QImage img = w.picBar->Image();
    // The ticks of 12:00 and 12:00 are the first and the last orange-free
    // white lines below the Sun band: find them.
    int first = -1, last = -1;
    const int y = 31;
    for (int x = 0; x < img.width(); ++x)
        if (QColor(img.pixel(x, y)) == Qt::white) {
            if (first < 0) first = x;
            last = x;
        }
    EXPECT_GT(last - first, 800);
    const int x = int(std::lround(first + (last - first) * hoursFromNoon / 24));
    return img.pixelColor(x, int(row));
}

}  // namespace

TEST(Tonight, TimesTableAndBarShowTheCoresNight) {
    Rome sky;
    frmTonight w(sky.session);
    const astro::Night& n = w.night();
    EXPECT_EQ(n.date, noxtest::Serial(2024, 6, 21));
    EXPECT_EQ(w.windowTitle(), "Tonight");
    EXPECT_EQ(w.labPlace->text(), "Rome, Italy: the night of Friday 2024-06-21");
    EXPECT_TRUE(w.labTimes->text().contains("astronomical dusk 23:01"));
    EXPECT_TRUE(w.labTimes->text().contains("Astronomical dawn Sat 03:23"));
    // The night before Full Moon; the waning run's Moon ages at Rome's
    // midnight (astronomy-engine 2.1.19): 16.74 on 23 June, 17.81 on the
    // 24th, 24.30 on the 30th, 25.36 on 1 July; the mornings after them.
    EXPECT_TRUE(w.labTimes->text().endsWith("\nBest mornings for craters: 2024-06-25 to 2024-07-01"))
        << w.labTimes->text().toStdString();

    // The table is the core's ranking, row for row.
    ASSERT_EQ(w.tblTargets->rowCount(), int(n.targets.size()));
    ASSERT_GT(n.targets.size(), 10u);
    for (int r = 0; r < w.tblTargets->rowCount(); ++r) {
        const astro::Target& t = n.targets[std::size_t(r)];
        EXPECT_EQ(w.tblTargets->item(r, 0)->text().toStdString(), t.title);
        if (!t.tooNearSun) {
            EXPECT_EQ(w.tblTargets->item(r, 3)->text().toStdString(), astro::NightClockText(n, t.best));
        }
    }

    // The bar, hours from noon: day at 14:00, civil twilight at 21:00 (sunset
    // 20:49, civil dusk 21:23), nautical at 21:45 (to 22:07), astronomical at
    // 22:30 (to 23:01), night at 01:00, and the same colours mirrored in the
    // morning (dawns 03:23, 04:16, 05:01, sunrise 05:35); the Moon up at 01:00,
    // not at 20:30 (it rises at 20:54).
    struct Case {
        double hours;
        QColor sun;
    };
    for (auto [h, colour] :
         {Case{2, kDay}, Case{9, kCivil}, Case{9.75, kNautical}, Case{10.5, kAstronomical}, Case{13, kNight},
          Case{15.8, kAstronomical}, Case{16.7, kNautical}, Case{17.3, kCivil}, Case{20, kDay}})
        EXPECT_TRUE(Near(BarAt(w, h, 10), colour, 2)) << h << " " << BarAt(w, h, 10).name().toStdString();
    EXPECT_TRUE(Near(BarAt(w, 13, 37), kMoon, 2));
    EXPECT_TRUE(Near(BarAt(w, 8.5, 37), kNight, 2));
}

TEST(Tonight, NightsBeforeAndAfter) {
    Rome sky;
    frmTonight w(sky.session);
    const QString first = w.tblTargets->item(0, 0)->text();
    w.cmdNext->click();
    EXPECT_EQ(w.night().date, noxtest::Serial(2024, 6, 22));
    EXPECT_EQ(w.labPlace->text(), "Rome, Italy: the night of Saturday 2024-06-22");
    w.cmdPrev->click();
    w.cmdPrev->click();
    EXPECT_EQ(w.night().date, noxtest::Serial(2024, 6, 20));
    w.cmdTonight->click();
    EXPECT_EQ(w.night().date, noxtest::Serial(2024, 6, 21));
    EXPECT_EQ(w.tblTargets->item(0, 0)->text(), first);
    // At 02:00 the night in progress is the evening's; at 06:00, after
    // sunrise (05:35), the coming night is that day's.
    sky.session.st.CurDate = noxtest::Serial(2024, 6, 22, 2, 0);
    w.cmdTonight->click();
    EXPECT_EQ(w.night().date, noxtest::Serial(2024, 6, 21));
    sky.session.st.CurDate = noxtest::Serial(2024, 6, 22, 6, 0);
    w.cmdTonight->click();
    EXPECT_EQ(w.night().date, noxtest::Serial(2024, 6, 22));
}

TEST(Tonight, ANightAfterTheEndOfSummerTimeIsPlannedOnWinterTime) {
    // Rome's clocks go back at 03:00 on 27 October 2024; the main window shows the 26th.
    auto opened = [](double dst, int day, std::function<int(double)> zoneDst) {
        auto sky = std::make_unique<Sky>(noxtest::Serial(2024, 10, day, 21, 0));
        astro::SetObserver(sky->session.st, 12.51133, 41.89193, 1, dst);
        sky->session.zoneDst = std::move(zoneDst);
        return sky;
    };
    auto followed = opened(1, 26, [](double local) { return local < noxtest::Serial(2024, 10, 27, 3) ? 1 : 0; });
    frmTonight w(followed->session);
    w.cmdNext->click();
    ASSERT_EQ(w.night().date, noxtest::Serial(2024, 10, 27));
    EXPECT_NEAR(w.place().zoneHours, 1, 1e-6);
    EXPECT_FLOAT_EQ(followed->session.st.DSTHours, 1);  // the shown instant keeps its summer time
    auto winter = opened(0, 27, nullptr), summer = opened(1, 27, nullptr);
    frmTonight onWinter(winter->session), onSummer(summer->session);
    EXPECT_EQ(w.labTimes->text(), onWinter.labTimes->text());
    EXPECT_NE(w.labTimes->text(), onSummer.labTimes->text());
}

TEST(Tonight, TheChangeNightShowsEachTimeOnTheClockOfItsInstant) {
    // Rome's clocks go back from 03:00 CEST to 02:00 CET on 27 October 2024:
    // the evening reads CEST, the morning CET, an hour before the same
    // instants on the summer clock; a night without a change carries no
    // abbreviation.
    auto opened = [](int day, double dst, bool zone) {
        auto sky = std::make_unique<Sky>(noxtest::Serial(2024, 10, day, 21, 0));
        astro::SetObserver(sky->session.st, 12.51133, 41.89193, 1, dst);
        if (zone) {
            const auto rules = astro::ZoneRules::Load("Europe/Rome");
            EXPECT_TRUE(rules.has_value());
            if (rules) sky->session.zoneRules = std::make_shared<const astro::ZoneRules>(*rules);
        }
        return sky;
    };
    auto followed = opened(26, 1, true), summer = opened(26, 1, false), plain = opened(20, 1, true);
    frmTonight w(followed->session), onSummer(summer->session), quiet(plain->session);
    const auto texts = [](const frmTonight& x, const char* pattern) {
        return QRegularExpression(QString::fromLatin1(pattern)).match(x.labTimes->text()).captured(1);
    };
    const QString sunset = texts(onSummer, "Sunset (\\d\\d:\\d\\d)");
    const QString dawn = texts(onSummer, "Astronomical dawn Sun (\\d\\d:\\d\\d)");
    ASSERT_FALSE(sunset.isEmpty());
    ASSERT_FALSE(dawn.isEmpty());
    const QString dawnCet = QTime::fromString(dawn, QStringLiteral("HH:mm")).addSecs(-3600).toString(QStringLiteral("HH:mm"));
    EXPECT_TRUE(w.labTimes->text().contains(QStringLiteral("Sunset %1 CEST").arg(sunset))) << w.labTimes->text().toStdString();
    EXPECT_TRUE(w.labTimes->text().contains(QStringLiteral("Astronomical dawn Sun %1 CET").arg(dawnCet)))
        << w.labTimes->text().toStdString();
    EXPECT_FALSE(quiet.labTimes->text().contains(QStringLiteral("CEST")));
    ASSERT_GT(w.tblTargets->rowCount(), 0);
    EXPECT_TRUE(w.tblTargets->item(0, 3)->text().contains(QRegularExpression(QStringLiteral(" CES?T$"))));
}

TEST(Tonight, EveryTextTheCoreWritesIsSaidInTheWindowsLanguage) {
    // A language that marks what it translated: «...».
    struct Marking : QTranslator {
        bool isEmpty() const override { return false; }
        QString translate(const char*, const char* text, const char*, int) const override {
            return QStringLiteral("\u00AB") + QString::fromUtf8(text) + QStringLiteral("\u00BB");
        }
    } marking;
    QCoreApplication::installTranslator(&marking);
    Rome sky;
    frmTonight w(sky.session);
    QStringList notes;
    const QRegularExpression english(
        QStringLiteral("\\b(the|of|at|to|lit|disc|moons|rings|class|field|dark|"
                       "Sun|Moon|night|Mon|Tue|Wed|Thu|Fri|Sat|Sun)\\b"));
    auto outside = [](QString text) {  // what is left outside the marked pieces (nested ones too)
        static const QRegularExpression marked(QStringLiteral("\u00AB[^\u00AB\u00BB]*\u00BB"));
        while (text.contains(marked)) text.remove(marked);
        return text;
    };
    for (int month = 1; month <= 12; ++month) {
        sky.session.st.CurDate = noxtest::Serial(2024, month, 5, 21, 0);
        w.cmdTonight->click();
        for (const QLabel* l : {w.labPlace, w.labTimes})
            EXPECT_FALSE(outside(l->text()).contains(english)) << l->text().toStdString();
        for (int r = 0; r < w.tblTargets->rowCount(); ++r)
            for (int c = 1; c < w.tblTargets->columnCount(); ++c) {
                const QString cell = w.tblTargets->item(r, c) ? w.tblTargets->item(r, c)->text() : QString();
                EXPECT_FALSE(outside(cell).contains(english)) << r << "," << c << ": " << cell.toStdString();
                if (c == w.tblTargets->columnCount() - 1) notes << cell;
            }
    }
    QCoreApplication::removeTranslator(&marking);
    // The forms a year in Rome brings: the Moon, a planet's phase, Jupiter's
    // moons, Saturn's rings, a star-like disc, a star's class, a deep-sky object.
    for (const char* form : {"\u00ABage ", "% lit, disc ", "\u00ABmoons: ", "\u00ABrings open ",
                             "a star-like dot\u00BB", ", class ", "1.5\u00B0 field\u00BB"})
        EXPECT_TRUE(std::any_of(notes.begin(), notes.end(), [&](const QString& n) {
            return n.contains(QString::fromUtf8(form));
        })) << form;
}

TEST(Tonight, FilesAreWrittenWholeOrNotAtAll) {
    Rome sky;
    frmTonight w(sky.session);
    QTemporaryDir dir;
    QString why;

    const QString csv = dir.filePath("night.csv");
    ASSERT_TRUE(w.SaveCsv(csv, &why)) << why.toStdString();
    QFile c(csv);
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    EXPECT_EQ(c.readAll().toStdString(), astro::TonightCsv(std::span(&w.night(), 1), w.place()));

    const QString ics = dir.filePath("night.ics");
    ASSERT_TRUE(w.SaveICalendar(ics, &why));
    QFile i(ics);
    ASSERT_TRUE(i.open(QIODevice::ReadOnly));
    const QByteArray text = i.readAll();
    EXPECT_TRUE(text.startsWith("BEGIN:VCALENDAR\r\n"));
    EXPECT_EQ(text.count("SUMMARY:Astronomical darkness"), 30);
    EXPECT_TRUE(text.contains("DTSTART:20240621T210100Z"));

    // Vector output: the PDF carries its words as text in a font, no picture.
    const QString pdf = dir.filePath("night.pdf");
    ASSERT_TRUE(w.SavePdf(pdf, &why)) << why.toStdString();
    QFile p(pdf);
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    const QByteArray bytes = p.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.contains("/Font"));
    EXPECT_FALSE(bytes.contains("/Subtype /Image"));
    EXPECT_FALSE(QFile::exists(pdf + ".part"));

    // A folder that does not exist: the reason, and no file.
    const QString bad = dir.filePath("missing/night.csv");
    EXPECT_FALSE(w.SaveCsv(bad, &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(QFile::exists(bad));
    // A failed save leaves the earlier file as it was.
    const QByteArray before = QFile(csv).exists() ? [&] {
        QFile f(csv);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }()
                                                   : QByteArray();
    EXPECT_FALSE(w.SavePdf(dir.filePath("missing/night.pdf"), &why));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
    EXPECT_FALSE(before.isEmpty());

    // A save through the window says where it went; a failed one does not.
    w.SaveTo(csv, &frmTonight::SaveCsv);
    EXPECT_EQ(w.labSaved->toolTip(), QStringLiteral("Saved to ") + QDir::toNativeSeparators(csv));
    EXPECT_TRUE(w.labSaved->text().startsWith(QStringLiteral("Saved to ")));
    EXPECT_TRUE(w.labSaved->text().endsWith(QStringLiteral("night.csv")));
    EXPECT_LE(w.labSaved->fontMetrics().horizontalAdvance(w.labSaved->text()), w.labSaved->width());
}

namespace {

// Munich in selected-date mode, 14 September 2024 21:00 CEST, with the star
// catalogue: Moon (age 11) up from 18:08, Saturn a week after opposition.
struct Munich : Sky {
    explicit Munich(double local = noxtest::Serial(2024, 9, 14, 21, 0)) : Sky(local) {
        astro::SetObserver(session.st, 11.57549, 48.13743, 1, 1);
        session.cityName = QStringLiteral("Munich, Germany");
        folder.copyFromProgram(QStringLiteral("noxdata.dat"));
    }
};

constexpr int kNote = 8;  // the note's column

int RowOf(const frmTonight& w, const std::string& name) {
    const auto& t = w.night().targets;
    for (std::size_t r = 0; r < t.size(); ++r)
        if (t[r].name == name) return int(r);
    return -1;
}

}  // namespace

// At 21:00 the Moon (worth it from 20:47) and Saturn (from 20:58) lead and
// carry the "now" mark, M31 (from 21:50) does not; each row names the kit's
// eyepiece; "Whole night" orders by score, and the kit of Equipment reaches
// the suggestions.
TEST(Tonight, EveningFirstWithNowMarksEyepiecesAndTheWholeNight) {
    Munich sky;
    frmTonight w(sky.session);
    ASSERT_GT(w.tblTargets->rowCount(), 20);
    EXPECT_EQ(w.tblTargets->item(0, 0)->text(), "Moon");
    EXPECT_EQ(w.tblTargets->item(1, 0)->text(), "Saturn");
    auto marked = [&](const std::string& name) { return !w.tblTargets->item(RowOf(w, name), 0)->icon().isNull(); };
    EXPECT_TRUE(marked("Moon"));
    EXPECT_TRUE(marked("Saturn"));
    EXPECT_FALSE(marked("M31"));
    EXPECT_FALSE(marked("Jupiter"));
    EXPECT_EQ(w.tblTargets->horizontalHeaderItem(7)->text(), "Eyepiece");
    EXPECT_EQ(w.tblTargets->item(RowOf(w, "Saturn"), 7)->text(), "10 mm");
    EXPECT_EQ(w.tblTargets->item(RowOf(w, "M31"), 7)->text(), "20 mm");

    w.chkWholeNight->setChecked(true);
    EXPECT_NE(w.tblTargets->item(0, 0)->text(), "Moon");
    const auto& t = w.night().targets;
    for (std::size_t r = 1; r < t.size(); ++r)
        if (!t[r].tooNearSun) {
            EXPECT_GE(t[r - 1].score, t[r].score) << t[r].name;
        }
    for (int r = 0; r < w.tblTargets->rowCount(); ++r)
        EXPECT_EQ(w.tblTargets->item(r, 0)->text().toStdString(), t[std::size_t(r)].title);
    w.chkWholeNight->setChecked(false);
    EXPECT_EQ(w.tblTargets->item(0, 0)->text(), "Moon");

    // A 2x Barlow in the kit: 10 mm + Barlow gives 140x, the useful maximum.
    sky.session.equipment.barlows = {{"Barlow 2x", 2}};
    w.cmdTonight->click();
    EXPECT_EQ(w.tblTargets->item(RowOf(w, "Saturn"), 7)->text(), "10 mm + Barlow 2x");
}

// German: decimal commas in the times, the notes and the sizes, the deep-sky
// objects' common names translated.
TEST(Tonight, GermanNumbersAndNames) {
    Munich sky;
    QTranslator de;
    ASSERT_TRUE(de.load(gui::TranslationFile(QStringLiteral("de"))));
    QCoreApplication::installTranslator(&de);
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    frmTonight w(sky.session);
    const QString times = w.labTimes->text();
    QLocale::setDefault(before);
    QCoreApplication::removeTranslator(&de);
    // The Moon at the darkest moment (02:xx): age 11.2 days, 86% lit.
    EXPECT_TRUE(times.contains(QStringLiteral("Alter 11,2 Tage"))) << times.toStdString();
    EXPECT_TRUE(times.contains(QStringLiteral("Mond: Aufgang 18:08, Untergang So 02:42"))) << times.toStdString();
    EXPECT_EQ(w.tblTargets->item(RowOf(w, "M31"), 0)->text(), QStringLiteral("M31 Andromedagalaxie"));
    EXPECT_EQ(w.tblTargets->item(RowOf(w, "M45"), 0)->text(), QStringLiteral("M45 Plejaden"));
    EXPECT_EQ(w.tblTargets->item(RowOf(w, "M1"), 0)->text(), QStringLiteral("M1 Krebsnebel"));
    EXPECT_EQ(w.tblTargets->item(RowOf(w, "Saturn"), kNote)->text(), QStringLiteral("Ringe 4,0° geöffnet"));
    EXPECT_TRUE(w.tblTargets->item(RowOf(w, "Moon"), kNote)->text().startsWith(QStringLiteral("Alter 11,1 T")));
    EXPECT_EQ(w.tblTargets->item(RowOf(w, "Uranus"), 6)->text(), QStringLiteral("3,7\""));
}

// Tromso's polar night: the Moon, up at noon, sets at 12:10 and rises again
// at 22:04; the line says so in that order.
TEST(Tonight, PolarNightMoonEventsInOrder) {
    Sky sky(noxtest::Serial(2024, 12, 21, 21, 0));
    astro::SetObserver(sky.session.st, 18.96, 69.65, 1, 0);
    frmTonight w(sky.session);
    const QString times = w.labTimes->text();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Moon: sets 12:\\d\\d, rises 2\\d:\\d\\d, ")).match(times).hasMatch())
        << times.toStdString();
}

// The calendar holds the twilights, the Moon's phases and the five best
// targets by score, or the targets ticked.
TEST(Tonight, CalendarHoldsTheFiveBestOrTheTickedTargets) {
    Munich sky;
    frmTonight w(sky.session);
    QTemporaryDir dir;
    QString why;
    auto targetEvents = [&] {
        const QString path = dir.filePath(QStringLiteral("n.ics"));
        EXPECT_TRUE(w.SaveICalendar(path, &why));
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const QString text = QString::fromUtf8(f.readAll());
        QStringList names;
        for (const auto& m : QRegularExpression(QStringLiteral("UID:tonight-\\d+-([a-z0-9-]+)[+-]")).globalMatch(text))
            names << m.captured(1);
        EXPECT_EQ(text.count(QStringLiteral("SUMMARY:Astronomical darkness")), 30);
        return names;
    };
    std::vector<astro::Target> best = w.night().targets;
    std::stable_sort(best.begin(), best.end(), [](auto& x, auto& y) { return x.score > y.score; });
    QStringList five;
    for (int i = 0; i < 5; ++i)  // the event's identifier spells a name's spaces as dashes
        five << QString::fromStdString(best[std::size_t(i)].name).toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
    EXPECT_EQ(targetEvents(), five);
    for (const char* name : {"Saturn", "M13"}) w.tblTargets->item(RowOf(w, name), 0)->setCheckState(Qt::Checked);
    QStringList ticked = targetEvents();
    ticked.sort();
    EXPECT_EQ(ticked, (QStringList{"m13", "saturn"}));
}

namespace {

struct Word {
    QRectF box;
    QString text;
    int page;
};

// The words of a PDF with their boxes (points), and the pages' sizes, as
// poppler's text extraction reads them.
bool PdfWords(const QString& pdf, std::vector<Word>& words, std::vector<QSizeF>& pages) {
    QProcess run;
    run.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!run.waitForFinished(60000) || run.exitCode() != 0) return false;
    const QString html = QString::fromUtf8(run.readAllStandardOutput());
    static const QRegularExpression tag(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                       "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (const auto& m : tag.globalMatch(html)) {
        if (!m.captured(1).isEmpty()) {
            pages.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
            continue;
        }
        const QPointF a(m.captured(3).toDouble(), m.captured(4).toDouble());
        const QPointF b(m.captured(5).toDouble(), m.captured(6).toDouble());
        words.push_back({QRectF(a, b), m.captured(7), int(pages.size()) - 1});
    }
    return !pages.empty();
}

}  // namespace

// The printed plan reads in every language on A4 and Letter: no two words'
// boxes overlap, every word lies on its page, the table continues on the next
// page under its header, and the Moon line and the bar's hour labels are all
// there.
TEST(Tonight, PrintedPlanReadsInEveryLanguageOnA4AndLetter) {
    Munich sky;
    QTemporaryDir dir;
    for (const char* lang : {"en", "de", "fr", "es"}) {
        QTranslator translator;
        if (QString::fromLatin1(lang) != QLatin1String("en")) {
            ASSERT_TRUE(translator.load(gui::TranslationFile(QString::fromLatin1(lang))));
            QCoreApplication::installTranslator(&translator);
        }
        frmTonight w(sky.session);
        const QString head = w.tblTargets->horizontalHeaderItem(0)->text();
        for (auto paper : {QPageSize::A4, QPageSize::Letter}) {
            const QString pdf = dir.filePath(QStringLiteral("%1-%2.pdf").arg(QLatin1String(lang)).arg(int(paper)));
            QString why;
            ASSERT_TRUE(w.SavePdf(pdf, &why, paper)) << why.toStdString();
            std::vector<Word> words;
            std::vector<QSizeF> pages;
            ASSERT_TRUE(PdfWords(pdf, words, pages)) << "pdftotext (poppler-utils) reads " << pdf.toStdString();
            const QSizeF want = QPageSize(paper).size(QPageSize::Point);
            EXPECT_NEAR(pages.front().width(), want.width(), 1) << lang;
            EXPECT_NEAR(pages.front().height(), want.height(), 1) << lang;
            EXPECT_GE(pages.size(), 2u) << lang << " " << int(paper);
            for (std::size_t i = 0; i < words.size(); ++i) {
                const Word& a = words[i];
                const QSizeF page = pages[std::size_t(a.page)];
                EXPECT_TRUE(QRectF(QPointF(0, 0), page).contains(a.box))
                    << lang << " " << a.text.toStdString() << " outside the page";
                for (std::size_t j = i + 1; j < words.size() && words[j].page == a.page; ++j) {
                    const QRectF both = a.box.intersected(words[j].box);
                    EXPECT_FALSE(both.width() > 0.2 && both.height() > 0.2)
                        << lang << " " << int(paper) << ": \"" << a.text.toStdString() << "\" and \""
                        << words[j].text.toStdString() << "\" overlap";
                }
            }
            // Every page of the table starts with its header.
            for (int p = 1; p < int(pages.size()); ++p) {
                const auto first = std::find_if(words.begin(), words.end(), [p](const Word& x) { return x.page == p; });
                ASSERT_NE(first, words.end());
                EXPECT_EQ(first->text, head.split(QLatin1Char(' ')).front()) << lang << " page " << p;
            }
            // The bar's hour labels 12, 14, ... 12 (two of "12"), and the
            // Moon line's age.
            int noon = 0;
            for (const Word& x : words) noon += x.page == 0 && x.text == QLatin1String("12");
            EXPECT_GE(noon, 2) << lang;
            const bool age = std::any_of(words.begin(), words.end(), [&](const Word& x) {
                return x.page == 0 && (x.text == QLatin1String("11.2") || x.text == QLatin1String("11,2"));
            });
            EXPECT_TRUE(age) << lang;
        }
        QCoreApplication::removeTranslator(&translator);
    }
}
