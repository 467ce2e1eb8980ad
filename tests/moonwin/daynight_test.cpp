// Day and night as the Moon details' day strip and the Sun-Moon clock's Sun
// ring draw them, for places whose Sun sets after midnight or neither rises
// nor sets: the pictures agree with the rise, set and day-hour texts.
#include <QLabel>
#include <cmath>
#include <gtest/gtest.h>

#include "astro/observer.h"
#include "astro/riseset.h"
#include "gui/drawsurface.h"
#include "moonwin/frmmoondetails.h"
#include "moonwin/frmsmclock.h"
#include "tests/common/windowfixture.h"

namespace {

using noxtest::Find;
using noxtest::Serial;

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QColor kStripDay(128, 128, 255), kStripNight(0, 0, 0);
const QColor kCivil(33, 122, 155), kNautical(0, 65, 162), kAstro(0, 26, 66), kDay(17, 202, 255), kBlack(0, 0, 0);

struct Place {
    const char* name;
    double lon, lat, zone;
};
const Place kReykjavik{"Reykjavik", -21.89541, 64.13548, 0};
const Place kRome{"Rome", 12.4964, 41.9028, 1};
const Place kTromso{"Tromso", 18.95508, 69.6489, 1};

class DayNightTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(kEnglish); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
    void pin(const Place& p, double dst, double shown) {
        folder.copyFromProgram("images/moon/sunmoondial.png");
        session = std::make_unique<noxtest::PinnedSession>(folder.path(), shown, kEnglish);
        astro::SetObserver(session->st, p.lon, p.lat, p.zone, dst);
        session->st.RealTime = false;
        session->st.CurDate = shown;
    }
    noxtest::FixtureFolder folder;
    std::unique_ptr<noxtest::PinnedSession> session;
};

// The dial's pixel at a clock time and radius.
QColor DialPixel(const QImage& img, double hours, double r) {
    const double t = 15 * hours / 57.2957795130824;
    return img.pixelColor(int(std::lround(240 - r * std::sin(t))), int(std::lround(240 + r * std::cos(t))));
}

TEST_F(DayNightTest, DayStripFollowsSunriseAndSunset) {
    struct Case {
        Place place;
        int month;
        double dst;
        const char* polar;  // "day", "night" or "" when the Sun rises and sets
    };
    const Case cases[] = {
        {kReykjavik, 6, 0, ""}, {kReykjavik, 12, 0, ""}, {kRome, 6, 1, ""},
        {kRome, 12, 0, ""},     {kTromso, 6, 1, "day"},  {kTromso, 12, 0, "night"},
    };
    for (const Case& c : cases) {
        const double shown = Serial(2024, c.month, 21, 12);
        pin(c.place, c.dst, shown);
        // The core's sunrise and sunset for the date (almanac altitude).
        astro::State core = session->st;
        core.CurDate = shown;
        astro::SunRiseSet(core, -1, 1);
        const double rise = core.SunRise;
        astro::SunRiseSet(core, 1, 1);
        const double set = core.SunSet;
        if (*c.polar) {
            EXPECT_EQ(rise, 0) << c.place.name;
            EXPECT_EQ(set, 0) << c.place.name;
        }
        auto isDay = [&](double h) {
            if (*c.polar) return std::string(c.polar) == "day";
            return set < rise ? (h < set || h > rise) : (h > rise && h < set);
        };
        moonwin::frmMoonDetails window(*session);
        window.show();
        const QImage strip = Find<gui::DrawSurface>(window, "picDAY")->Image();
        int dayPixels = 0;
        for (int x = 0; x < 360; ++x) {
            const QColor px = strip.pixelColor(x, 10);
            if (px != kStripDay && px != kStripNight) continue;  // the Moon's marks
            dayPixels += px == kStripDay;
            const double h = (x + 0.5) / 15;
            if (std::fabs(h - rise) < 0.1 || std::fabs(h - set) < 0.1) continue;
            EXPECT_EQ(px, isDay(h) ? kStripDay : kStripNight) << c.place.name << " month " << c.month << " x " << x;
        }
        if (std::string(c.place.name) == "Reykjavik" && c.month == 6) {
            // Daylight from 02:52 to 00:06 of the next day.
            EXPECT_NEAR(rise, 2 + 52 / 60.0, 1 / 60.0);
            EXPECT_NEAR(set, 6 / 60.0, 1 / 60.0);
            EXPECT_NEAR(dayPixels, (24 - rise + set) * 15, 3);
        }
    }
}

TEST_F(DayNightTest, SunRingOfPolarNightIsNight) {
    // Tromso at the winter solstice: the Sun stays 3 degrees below the horizon
    // at noon; civil twilight around noon, then nautical and astronomical, and night.
    pin(kTromso, 0, Serial(2024, 12, 21, 12));
    moonwin::frmSMClock window(*session);
    window.show();
    EXPECT_TRUE(Find<QLabel>(window, "labDNT")->text().endsWith("Day hours:   0\r\nNight hours: 24"));
    const astro::State& s = session->st;
    ASSERT_NE(s.CivilDawn, 0);
    ASSERT_NE(s.AstroDawn, 0);
    const QImage dial = Find<gui::DrawSurface>(window, "picC")->Image();
    const double noon = astro::EventMidpoint(s.CivilDawn, s.CivilDusk);
    EXPECT_EQ(DialPixel(dial, noon, 195), kCivil);
    EXPECT_EQ(DialPixel(dial, (s.NauticalDawn + s.CivilDawn) / 2, 195), kNautical);
    EXPECT_EQ(DialPixel(dial, (s.CivilDusk + s.NauticalDusk) / 2, 195), kNautical);
    EXPECT_EQ(DialPixel(dial, (s.AstroDawn + s.NauticalDawn) / 2, 195), kAstro);
    EXPECT_EQ(DialPixel(dial, (s.NauticalDusk + s.AstroDusk) / 2, 195), kAstro);
    for (double h : {0.0, 3.0, 21.0}) EXPECT_EQ(DialPixel(dial, h, 195), kBlack) << h;
    for (double h = 0; h < 24; h += 0.05) EXPECT_NE(DialPixel(dial, h, 195), kDay) << h;
}

TEST_F(DayNightTest, SunRingWithCivilTwilightAllNight) {
    // Reykjavik at the summer solstice: sunset 00:06, sunrise 02:53 (to the nearest minute), the Sun
    // never reaches 6 degrees below the horizon: civil twilight between them.
    pin(kReykjavik, 0, Serial(2024, 6, 21, 12));
    moonwin::frmSMClock window(*session);
    window.show();
    EXPECT_TRUE(Find<QLabel>(window, "labDNT")->text().startsWith("Sunrise:     02:53\r\nSunset:      00:06\r\n"))
        << Find<QLabel>(window, "labDNT")->text().toStdString();
    EXPECT_EQ(session->st.CivilDawn, 0);
    const QImage dial = Find<gui::DrawSurface>(window, "picC")->Image();
    EXPECT_EQ(DialPixel(dial, 1.5, 195), kCivil);
    for (double h : {4.0, 12.0, 23.5}) EXPECT_EQ(DialPixel(dial, h, 195), kDay) << h;
}

}  // namespace
