// What a screen reader reads on the Moon calendar, the Sun-Moon clock's dial
// and the planets chart, through Qt's accessibility interfaces, compared with
// the core's values for the instant and with where the window draws them.
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "astro/angles.h"
#include "astro/format.h"
#include "astro/moondata.h"
#include "astro/nametables.h"
#include "astro/observer.h"
#include "astro/planets.h"
#include "astro/sun.h"
#include "astro/time.h"
#include "gui/drawsurface.h"
#include "moonwin/frmmoondata.h"
#include "moonwin/frmsmclock.h"
#include "skywin/frmchart.h"
#include "tests/a11y/accessibletexts.h"
#include "tests/common/windowfixture.h"

namespace {

using noxtest::DrawnTexts;
using noxtest::Find;
using noxtest::Item;

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QString kDeg = QStringLiteral("\u00B0");

QString Num(double v, int decimals) { return QString::fromStdString(astro::FormatNumber(v, 1, decimals)); }

struct Place {
    double lon, lat, zone, dst;
};

class AccessibleWindows : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(kEnglish); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
    void pin(double now, Place p) {
        session = std::make_unique<noxtest::PinnedSession>(folder.path(), now, kEnglish);
        astro::FillNameTables(session->st);
        astro::SetObserver(session->st, p.lon, p.lat, p.zone, p.dst);
        session->st.RealTime = false;
        session->st.CurDate = now;
    }
    // The screen point of a surface's pixel.
    static QPoint Screen(gui::DrawSurface* s, QPointF pixel) { return s->mapToGlobal(pixel.toPoint()); }

    noxtest::FixtureFolder folder;
    std::unique_ptr<noxtest::PinnedSession> session;
};

TEST_F(AccessibleWindows, EveryCalendarCellReadsAsOneText) {
    // Sydney in March and London in February of a leap year: southern and
    // northern sky, altitudes of both signs, a month from a Saturday.
    struct Case {
        Place place;
        double now;
        int days;
        const char* first;
    };
    for (const Case& c : {Case{{151.2, -33.87, 10, 0}, noxtest::Serial(2025, 3, 1, 12), 31, "Saturday 1"},
                          Case{{-0.1278, 51.5074, 0, 0}, noxtest::Serial(2024, 2, 10, 12), 29, "Thursday 1"}}) {
        pin(c.now, c.place);
        session->st.MoonSimMode = true;  // opens as the calendar
        moonwin::frmMoonData window(*session);
        window.show();
        auto* picM = Find<gui::DrawSurface>(window, "picM");
        const QList<Item> items = DrawnTexts(picM);
        ASSERT_EQ(items.size(), c.days) << c.first;  // one per cell, no loose texts
        EXPECT_TRUE(items[0].name.startsWith(QLatin1String(c.first))) << items[0].name.toStdString();

        astro::State& s = session->st;
        const std::vector<astro::CalendarCell> cells = astro::CalendarLayout(window.monthStart());
        ASSERT_EQ(int(cells.size()), c.days);
        for (int d = 0; d < c.days; ++d) {
            const astro::MoonAtMidnight m = astro::MoonOfDay(s, cells[d].day);
            const QString want = QString::fromStdString(s.DayName[cells[d].column]) + QStringLiteral(" %1").arg(d + 1) +
                                 ", altitude " + Num(m.altitudeDeg, 1) + kDeg + ", age " + Num(m.age, 2) +
                                 " days, diameter " + Num(m.diameterArcmin, 2) + "'";
            EXPECT_EQ(items[d].name, want);
            // The whole cell, where the window draws it.
            EXPECT_EQ(items[d].rect,
                      QRect(Screen(picM, picM->ToPixel(cells[d].x, cells[d].y)), QSize(75, 75)))
                << d + 1;
            // The drawn altitude and age are the ones read.
            const QStringList drawn = window.cellTexts(d + 1);
            EXPECT_TRUE(items[d].name.contains(", altitude " + drawn.value(1) + ",")) << d + 1;
            EXPECT_TRUE(items[d].name.contains(", age " + drawn.value(2).chopped(1) + " days")) << d + 1;
        }
    }
}

TEST_F(AccessibleWindows, CalendarTextsFollowTheShownMonth) {
    pin(noxtest::Serial(2025, 3, 10, 12), {-0.1278, 51.5074, 0, 0});
    session->st.MoonSimMode = true;
    moonwin::frmMoonData window(*session);
    window.show();
    auto* picM = Find<gui::DrawSurface>(window, "picM");
    QTest::mouseClick(Find<QPushButton>(window, "cmdNext"), Qt::LeftButton);
    QList<Item> items = DrawnTexts(picM);
    ASSERT_EQ(items.size(), 30);
    EXPECT_TRUE(items[0].name.startsWith("Tuesday 1, altitude ")) << items[0].name.toStdString();
    // The simulation draws no texts of its own; its panel is a label.
    QTest::mouseClick(Find<QPushButton>(window, "cmdSIM"), Qt::LeftButton);
    EXPECT_TRUE(DrawnTexts(picM).isEmpty());
}

TEST_F(AccessibleWindows, ClockDialReadsItsEventsInClockOrder) {
    folder.copyFromProgram("images/moon/sunmoondial.png");
    pin(noxtest::Serial(2024, 6, 21, 21), {12.4964, 41.9028, 1, 1});  // Rome, summer evening
    moonwin::frmSMClock window(*session);
    window.show();
    auto* picC = Find<gui::DrawSurface>(window, "picC");
    const QList<Item> items = DrawnTexts(picC);
    QStringList names;
    for (const Item& i : items) names << i.name;
    EXPECT_EQ(names, QStringList({"Astronomical Twilight Begin: 03:23", "Nautical Twilight Begin: 04:17",
                                  "Moonset: 04:27", "Civil Twilight Begin: 05:01", "Sunrise: 05:34", "Sunset: 20:49",
                                  "Moonrise: 20:54", "Civil Twilight End: 21:23", "Nautical Twilight End: 22:07",
                                  "Astronomical Twilight End: 23:00"}));

    // The core's values of the refresh, each at its own tick: sunrise in the
    // morning (left of the dial), not at the mirrored evening point.
    const astro::State& s = session->st;
    struct Event {
        const char* prefix;
        double hours, radius;
    };
    for (const Event& e : {Event{"Sunrise: ", s.SunRise, 195}, Event{"Sunset: ", s.SunSet, 195},
                           Event{"Moonrise: ", s.MoonRise, 167}, Event{"Civil Twilight End: ", s.CivilDusk, 195}}) {
        int k = 0;
        while (k < names.size() && !names[k].startsWith(QLatin1String(e.prefix))) ++k;
        ASSERT_LT(k, names.size()) << e.prefix;
        EXPECT_EQ(names[k], e.prefix + QString::fromStdString(astro::FormatClock(astro::Rev24(e.hours))));
        const astro::DialPoint at = astro::DialPosition(e.hours, e.radius);
        const astro::DialPoint mirrored = astro::DialPosition(24 - e.hours, e.radius);
        EXPECT_TRUE(items[k].rect.contains(Screen(picC, picC->ToPixel(at.x, at.y)))) << e.prefix;
        EXPECT_FALSE(items[k].rect.contains(Screen(picC, picC->ToPixel(mirrored.x, mirrored.y)))) << e.prefix;
    }
}

TEST_F(AccessibleWindows, ClockDialOfTheMidnightSunAndThePolarNight) {
    folder.copyFromProgram("images/moon/sunmoondial.png");
    struct Case {
        double now;
        const char* sun;
    };
    for (const Case& c : {Case{noxtest::Serial(2024, 6, 21, 12), "Sun above the horizon all day"},
                          Case{noxtest::Serial(2024, 12, 21, 12), "Sun below the horizon all day"}}) {
        pin(c.now, {18.9553, 69.6492, 1, 0});  // Tromsø
        moonwin::frmSMClock window(*session);
        window.show();
        const QList<Item> items = DrawnTexts(Find<gui::DrawSurface>(window, "picC"));
        ASSERT_FALSE(items.isEmpty());
        EXPECT_EQ(items[0].name, c.sun);
        for (const Item& i : items) EXPECT_FALSE(i.name.startsWith("Sunrise")) << i.name.toStdString();
    }
}

TEST_F(AccessibleWindows, ChartNamesEachBodyWithItsPlace) {
    const double now = noxtest::Serial(2024, 6, 21, 21);
    pin(now, {-0.1275, 51.5074, 0, 0});
    skywin::frmChart window(*session);
    window.show();
    auto* picS = Find<gui::DrawSurface>(window, "picS");
    const QList<Item> items = DrawnTexts(picS);
    ASSERT_EQ(items.size(), 7);  // the Sun, the Moon and five planets; the printed names are inside them

    astro::State s = session->st;
    astro::CalcJD(s, now);
    for (int i = -1; i <= 5; ++i) {
        if (i < 0)
            astro::SunPosition(s);
        else
            astro::BodyPosition(s, std::int16_t(i));
        const double ra = s.RA * astro::kDegPerRad, dec = s.Dec * astro::kDegPerRad;
        const QString name = i < 0 ? QStringLiteral("Sun") : QString::fromStdString(s.PlanetName[i]);
        const Item& item = items[i + 1];
        EXPECT_EQ(item.name, name + ", R.A. " + QString::fromStdString(astro::FormatRAShort(ra)) + ", Dec " +
                                 QString::fromStdString(astro::FormatDecShort(dec)) + ", altitude " +
                                 Num(s.Alt * astro::kDegPerRad, 1) + kDeg + ", azimuth " +
                                 Num(s.Azm * astro::kDegPerRad, 1) + kDeg);
        // Over the body's disc and the name the window printed; not over the
        // point mirrored through the middle of the map.
        EXPECT_TRUE(item.rect.contains(Screen(picS, picS->ToPixel(ra, dec)))) << name.toStdString();
        EXPECT_FALSE(item.rect.contains(Screen(picS, picS->ToPixel(360 - ra, dec)))) << name.toStdString();
        const auto& places = window.labelPlaces();
        ASSERT_EQ(places.size(), 7u);
        EXPECT_EQ(places[i + 1].name, name);
        EXPECT_TRUE(item.rect.contains(Screen(picS, places[i + 1].text.center()))) << name.toStdString();
    }
}

}  // namespace
