// The MultiClock widget: read-outs, hands, properties, persistence, events and
// the rendered picture.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <memory>
#include <type_traits>

#include "clockctl/glyphgeometry.h"
#include "horadial/multiclock.h"

using horadial::MultiClock;

namespace {

// Builds a QDateTime in the default local time spec, the kind the time source returns.
QDateTime at(int y, int mo, int d, int h, int mi, int s) { return QDateTime(QDate(y, mo, d), QTime(h, mi, s)); }

// A control reading a clock the test sets, counting how often it is read.
struct ClockFixture : ::testing::Test {
    // Each test gets a new control, so property changes never leak between tests.
    std::unique_ptr<MultiClock> clock = std::make_unique<MultiClock>();
    // The instant the time source hands back; tests change it before drawing.
    QDateTime now = at(2000, 1, 1, 12, 0, 0);
    // Counts calls to the time source, so a test can tell whether an action read the clock.
    int reads = 0;

    // The lambda captures this, so each read sees the current value of now rather than a copy
    // taken at SetUp.
    void SetUp() override {
        clock->SetTimeSource([this] {
            ++reads;
            return now;
        });
    }
    // DrawClock reads the time source, so now must be set first.
    void drawAt(const QDateTime& t) {
        now = t;
        clock->DrawClock();
    }
    std::string text(const char* name) const { return clock->findChild<QLabel*>(name)->text().toStdString(); }
    // Each hand is a child object whose X2 and Y2 properties give its outer end in twips; the face
    // centre is (1800, 1800) and y grows downwards.
    QPointF handEnd(const char* name) const {
        QObject* line = clock->findChild<QObject*>(name);
        return {line->property("X2").toDouble(), line->property("Y2").toDouble()};
    }
    // findChildren gives no digit order, so the labels are sorted by their Index property.
    QList<QLabel*> indexed(const char* name) const {
        QList<QLabel*> list = clock->findChildren<QLabel*>(name);
        std::sort(list.begin(), list.end(),
                  [](QLabel* a, QLabel* b) { return a->property("Index").toInt() < b->property("Index").toInt(); });
        return list;
    }
};

}  // namespace

TEST_F(ClockFixture, ReadOutsForTheEdgeInstants) {
    struct Case {
        QDateTime local;
        float zone, lonWest;
        const char *ut, *st, *jd;
    };
    // zone is hours east of UT and lonWest degrees west. 2023-11-05 00:10:05 at +5.5 h is 18:40:05
    // UT on 4 November; the 999 ms case must match the whole-second case in all three read-outs.
    const Case cases[] = {
        {at(2000, 1, 2, 1, 30, 0), 9, 0, "16:30:00 UT", nullptr, "JD 2451545.187500"},
        {at(2000, 1, 1, 12, 0, 0), 0, 0, "12:00:00 UT", "18:41:50 ST", "JD 2451545.000000"},
        {at(2000, 1, 1, 12, 0, 0), 0, -139.7f, "12:00:00 UT", "04:00:38 ST", "JD 2451545.000000"},
        {at(2023, 11, 5, 0, 10, 5), 5.5f, 0, "18:40:05 UT", nullptr, nullptr},
        // The clock reads whole seconds: a tick late in the second shows that second.
        {at(2000, 1, 1, 12, 0, 0).addMSecs(999), 0, 0, "12:00:00 UT", "18:41:50 ST", "JD 2451545.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ut);
        clock->SetZoneTime(c.zone);
        clock->SetLongitude(c.lonWest);
        drawAt(c.local);
        EXPECT_EQ(text("labTime"), c.ut);
        if (c.st) {
            EXPECT_EQ(text("LabSid"), c.st);
        }
        if (c.jd) {
            EXPECT_EQ(text("labJDT"), c.jd);
        }
    }
    // Values the host sets are used unchanged, even absurd ones, without a crash.
    clock->SetZoneTime(qQNaN());
    drawAt(at(2000, 1, 1, 12, 0, 0));
    EXPECT_EQ(text("labTime"), "--:--:-- UT");
    EXPECT_EQ(text("LabSid"), "--:--:-- ST");
    // Only the " ST" suffix is pinned for these extreme values, not the digits.
    clock->SetZoneTime(1e30f);
    clock->SetLongitude(-1e30f);
    drawAt(at(2000, 1, 1, 12, 0, 0));
    EXPECT_TRUE(QString::fromStdString(text("LabSid")).endsWith(" ST"));
}

// Zone and longitude default to 0, so UT equals local time. JD days start at noon, and 21:07:44 is
// 9:07:44 past noon, 32864 s / 86400 = 0.380370.
TEST_F(ClockFixture, ZeroZoneAndLongitudeShowLocalTimeAsUniversalTime) {
    drawAt(at(2024, 3, 20, 21, 7, 44));
    EXPECT_EQ(text("labTime"), "21:07:44 UT");
    EXPECT_NEAR(clock->LastJulianDate(), 2460390.380370, 1e-6);
}

TEST_F(ClockFixture, HandsFollowTheClock) {
    // The hour hand at 15:00:00 points at 3 like at 03:00:00.
    drawAt(at(2000, 1, 1, 15, 0, 0));
    // A 900-twip hour hand pointing at 3 ends 900 twips right of the centre: (2700, 1800).
    const QPointF hour15 = handEnd("LineHour");
    EXPECT_NEAR(hour15.x(), 2700, 0.01);
    EXPECT_NEAR(hour15.y(), 1800, 0.01);
    drawAt(at(2000, 1, 1, 3, 0, 0));
    EXPECT_NEAR(handEnd("LineHour").x(), hour15.x(), 0.01);
    EXPECT_NEAR(handEnd("LineHour").y(), hour15.y(), 0.01);

    // From mm:00 to mm:59 the minute hand stays; the second hand does not.
    drawAt(at(2000, 1, 1, 8, 20, 0));
    // The minute hand is fixed within the minute, while the second hand must move at every one of
    // the 59 following seconds.
    const QPointF min0 = handEnd("LineMin"), sec0 = handEnd("LineSec");
    for (int s = 1; s < 60; ++s) {
        drawAt(at(2000, 1, 1, 8, 20, s));
        EXPECT_EQ(handEnd("LineMin"), min0) << s;
        EXPECT_NE(handEnd("LineSec"), sec0) << s;
    }
    drawAt(at(2000, 1, 1, 8, 21, 0));
    EXPECT_NE(handEnd("LineMin"), min0);

    // Lengths and widths: hour 0.5, minute 0.7, second 0.9 of 1800 twips.
    drawAt(at(2000, 1, 1, 6, 0, 0));
    // At 06:00 the hour hand points down (y + 900) and the other two point up: y - 1260 for the
    // minute hand and y - 1620 for the second hand.
    EXPECT_NEAR(handEnd("LineHour").y(), 1800 + 900, 0.01);
    EXPECT_NEAR(handEnd("LineMin").y(), 1800 - 1260, 0.01);
    EXPECT_NEAR(handEnd("LineSec").y(), 1800 - 1620, 0.01);
    // Border widths of 3, 2 and 1 for the hour, minute and second hands.
    EXPECT_EQ(clock->findChild<QObject*>("LineHour")->property("BorderWidth").toInt(), 3);
    EXPECT_EQ(clock->findChild<QObject*>("LineMin")->property("BorderWidth").toInt(), 2);
    EXPECT_EQ(clock->findChild<QObject*>("LineSec")->property("BorderWidth").toInt(), 1);
}

TEST_F(ClockFixture, DigitsAreSwitchedFromTheGlyphStore) {
    // Ten stored glyphs indexed by digit and six shown digits in display order.
    const QList<QLabel*> store = indexed("imgNUM");
    const QList<QLabel*> shown = indexed("imgSID");
    ASSERT_EQ(store.size(), 10);
    ASSERT_EQ(shown.size(), 6);
    drawAt(at(2000, 1, 1, 19, 7, 48));
    const int want[6] = {1, 9, 0, 7, 4, 8};
    // Matching cacheKey shows each shown pixmap is the stored glyph for that digit of 19:07:48,
    // shared rather than redrawn.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(shown[i]->pixmap().cacheKey(), store[want[i]]->pixmap().cacheKey()) << i;
}

TEST_F(ClockFixture, SettersNotifyAndNeverRedraw) {
    drawAt(at(2000, 1, 1, 12, 0, 0));
    const std::string before = text("labTime");
    reads = 0;
    // PropertyChanged carries the property's name as its first argument, one emission per setter,
    // in call order.
    QSignalSpy spy(clock.get(), &MultiClock::PropertyChanged);
    clock->SetBorderStyle(1);
    clock->SetBackStyle(1);
    clock->SetAutoRedraw(true);
    clock->SetZoneTime(3);
    clock->SetLongitude(-20);
    clock->SetEnabled(false);
    QStringList names;
    for (const auto& args : spy) names << args.at(0).toString();
    EXPECT_EQ(names, (QStringList{"BorderStyle", "BackStyle", "AutoRedraw", "ZoneTime", "Longitude", "Enabled"}));
    // No setter reads the time source or touches a read-out; only a draw does.
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(text("labTime"), before);
    // The new zone shows at the next redraw.
    clock->DrawClock();
    // Zone 3 applied at the next draw: 12:00 local minus 3 h is 09:00:00 UT.
    EXPECT_EQ(text("labTime"), "09:00:00 UT");
}

TEST_F(ClockFixture, PropertiesAreQtPropertiesWithTheirTypesAndDefaults) {
    static_assert(std::is_same_v<decltype(clock->BorderStyle()), qint16>);
    static_assert(std::is_same_v<decltype(clock->BackStyle()), qint16>);
    static_assert(std::is_same_v<decltype(clock->ZoneTime()), float>);
    static_assert(std::is_same_v<decltype(clock->Longitude()), float>);
    // Qt carries the 16-bit and 32-bit fields as int and double.
    struct Case {
        const char* name;
        QMetaType::Type type;
        QVariant initial;
    };
    const Case cases[] = {
        {"BorderStyle", QMetaType::Int, 0},     {"BackStyle", QMetaType::Int, 0},
        {"AutoRedraw", QMetaType::Bool, false}, {"ZoneTime", QMetaType::Double, 0.0},
        {"Longitude", QMetaType::Double, 0.0},  {"Enabled", QMetaType::Bool, true},
    };
    const QMetaObject* meta = clock->metaObject();
    int last = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int index = meta->indexOfProperty(c.name);
        // Property indices must rise in the order of the table.
        ASSERT_GT(index, last);  // in the order of the interface
        last = index;
        const QMetaProperty prop = meta->property(index);
        EXPECT_EQ(prop.metaType().id(), int(c.type));
        EXPECT_TRUE(prop.isWritable());
        EXPECT_TRUE(prop.isDesignable());
        EXPECT_TRUE(prop.hasNotifySignal());
        // So Qt Designer saves it with stdset="0" and uic calls setProperty():
        // a setter named setEnabled would be QWidget's.
        EXPECT_FALSE(prop.hasStdCppSet());
        EXPECT_EQ(clock->property(c.name), c.initial);
    }
    // Values keep the fields' widths.
    EXPECT_TRUE(clock->setProperty("ZoneTime", 5.55));
    EXPECT_EQ(clock->property("ZoneTime").toDouble(), double(5.55f));
    EXPECT_TRUE(clock->setProperty("BorderStyle", -32768));
    EXPECT_EQ(clock->BorderStyle(), -32768);
    QSignalSpy spy(clock.get(), &MultiClock::PropertyChanged);
    // Values outside qint16 are refused: both fields keep their values (-32768 and the default 0)
    // and no PropertyChanged is emitted.
    clock->setProperty("BorderStyle", 70000);
    clock->setProperty("BackStyle", -40000);
    EXPECT_EQ(clock->BorderStyle(), -32768);
    EXPECT_EQ(clock->BackStyle(), 0);
    EXPECT_TRUE(spy.isEmpty());

    // Enabled is the running state of Timer1.
    auto* timer = clock->findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    // Timer1 ticks every 1000 ms and runs from construction; turning Enabled off only stops the
    // timer.
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_TRUE(timer->isActive());
    clock->setProperty("Enabled", false);
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(clock->isEnabled());  // the widget itself still takes clicks
}

TEST_F(ClockFixture, PersistenceWritesOnlyValuesOffTheirDefaults) {
    horadial::MemoryPropertyBag bag;
    clock->WriteProperties(&bag);
    // With every property at its default, nothing is written.
    EXPECT_TRUE(bag.entries().isEmpty());

    clock->SetBorderStyle(1);
    clock->SetBackStyle(-2);
    clock->SetAutoRedraw(true);
    clock->SetZoneTime(5.5f);
    clock->SetLongitude(-139.7f);
    clock->SetEnabled(false);
    clock->WriteProperties(&bag);
    QStringList keys;
    for (const auto& [key, value] : bag.entries()) keys << key;
    EXPECT_EQ(keys, (QStringList{"BorderStyle", "BackStyle", "AutoRedraw", "ZoneTime", "Longitude", "Enabled"}));
    // The bag stores each field at its own width (Short, Bool, Float), unlike the Qt properties,
    // which report Int and Double.
    const QMetaType::Type types[] = {QMetaType::Short, QMetaType::Short, QMetaType::Bool,
                                     QMetaType::Float, QMetaType::Float, QMetaType::Bool};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(bag.entries()[i].second.metaType().id(), int(types[i])) << i;

    MultiClock loaded;
    loaded.ReadProperties(&bag);
    EXPECT_EQ(loaded.BorderStyle(), 1);
    EXPECT_EQ(loaded.BackStyle(), -2);
    EXPECT_TRUE(loaded.AutoRedraw());
    EXPECT_EQ(loaded.ZoneTime(), 5.5f);
    EXPECT_EQ(loaded.Longitude(), -139.7f);
    EXPECT_FALSE(loaded.Enabled());

    // Back to defaults: the stale entries are dropped, not rewritten.
    loaded.InitProperties();
    loaded.SetEnabled(true);
    loaded.SetLongitude(12.5f);
    loaded.WriteProperties(&bag);
    ASSERT_EQ(bag.entries().size(), 1);
    EXPECT_EQ(bag.entries()[0].first, "Longitude");

    // Missing keys read as defaults; foreign spellings of values convert.
    horadial::MemoryPropertyBag text;
    text.set("ZoneTime", QStringLiteral("-3.5"));
    text.set("Enabled", QStringLiteral("false"));
    MultiClock fromText;
    // BorderStyle has no entry in this bag, so reading returns it from 7 to its default 0. The
    // text "-3.5" and "false" convert to their typed values.
    fromText.SetBorderStyle(7);
    fromText.ReadProperties(&text);
    EXPECT_EQ(fromText.BorderStyle(), 0);
    EXPECT_EQ(fromText.ZoneTime(), -3.5f);
    EXPECT_FALSE(fromText.Enabled());
}

// A stored entry is checked like the setter checks the value: one that does
// not fit is refused and leaves the property as it was; an empty one reads as
// the default.
TEST(ClockPersistence, StoredEntriesAreCheckedLikeTheSetters) {
    struct Case {
        const char* key;
        QVariant stored;
        double expected;  // read back through the Qt property; booleans as 0 and 1
    };
    // An entry that does not fit leaves the set-up value in place (7, true, 2), which is why every
    // field starts off its default. The " 12 " case is trimmed and accepted, and 2.5 is refused as
    // not whole. An empty entry reads as the default. For Enabled, which starts false, "-1" reads
    // true while "maybe" is refused and stays 0. 1e300 does not fit a float and leaves 2.
    const Case cases[] = {
        {"BorderStyle", 70000, 7},  // not wrapped to 4464
        {"BorderStyle", QStringLiteral("70000"), 7},
        {"BorderStyle", -40000, 7},
        {"BorderStyle", 2.5, 7},
        {"BorderStyle", -32768, -32768},
        {"BorderStyle", QStringLiteral(" 12 "), 12},
        {"BackStyle", QStringLiteral("wide"), 7},
        {"BackStyle", QStringLiteral(""), 0},
        {"Enabled", QStringLiteral(""), 1},
        {"Enabled", QVariant(), 1},
        {"Enabled", QStringLiteral("0"), 0},
        {"Enabled", QStringLiteral("-1"), 1},
        {"Enabled", QStringLiteral("maybe"), 0},
        {"AutoRedraw", QStringLiteral(""), 0},
        {"AutoRedraw", QStringLiteral("True"), 1},
        {"ZoneTime", QStringLiteral(""), 0},
        {"ZoneTime", QStringLiteral("east"), 2},
        {"ZoneTime", 1e300, 2},  // beyond a 32-bit float
        {"ZoneTime", QStringLiteral("9.5"), 9.5},
        {"Longitude", -139.7, double(-139.7f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored.toString().toStdString());
        MultiClock clock;
        clock.SetBorderStyle(7);
        clock.SetBackStyle(7);
        clock.SetAutoRedraw(true);
        clock.SetZoneTime(2);
        clock.SetLongitude(10);
        clock.SetEnabled(false);
        horadial::MemoryPropertyBag bag;
        bag.set(c.key, c.stored);
        clock.ReadProperties(&bag);
        // The value is read back through the Qt property, so a bool compares as 0 or 1.
        EXPECT_EQ(clock.property(c.key).toDouble(), c.expected);
    }
}

TEST_F(ClockFixture, SavedDisabledControlLoadsStoppedAndNeverTicks) {
    horadial::MemoryPropertyBag bag;
    // The bag written here holds just Enabled = false.
    clock->SetEnabled(false);
    clock->WriteProperties(&bag);

    MultiClock running, loaded;
    int runningReads = 0, loadedReads = 0;
    running.SetTimeSource([&] {
        ++runningReads;
        return QDateTime::currentDateTime();
    });
    loaded.SetTimeSource([&] {
        ++loadedReads;
        return QDateTime::currentDateTime();
    });
    loaded.ReadProperties(&bag);
    EXPECT_FALSE(loaded.Enabled());
    // Two ticks of the running clock: a loaded clock that ran would have ticked between them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return runningReads >= 2; }, 5000));
    EXPECT_EQ(loadedReads, 0);
}

TEST_F(ClockFixture, StoppedControlStillRedrawsOnResize) {
    clock->SetEnabled(false);
    drawAt(at(2000, 1, 1, 12, 0, 0));
    now = at(2000, 1, 1, 13, 14, 15);
    // Resize and show make the stopped control read the clock again (13:14:15) and lay the face
    // out over the whole control.
    clock->resize(300, 400);
    // Delivers the posted resize event before the control is shown.
    QCoreApplication::sendPostedEvents();
    clock->show();
    EXPECT_EQ(text("labTime"), "13:14:15 UT");
    auto* face = clock->findChild<QWidget*>("Picture1");
    EXPECT_EQ(face->geometry(), QRect(0, 0, 300, 400));
}

TEST_F(ClockFixture, OnlyAClickOnTheFaceRaisesClick) {
    clock->show();
    drawAt(at(2000, 1, 1, 12, 0, 0));
    QSignalSpy clicks(clock.get(), &MultiClock::Click);
    auto* face = clock->findChild<QWidget*>("Picture1");
    auto* panel = clock->findChild<QWidget*>("Picture2");
    // Click comes only from a left click on the face; a click on the panel (Picture2) and a right
    // click on the face raise nothing.
    QTest::mouseClick(face, Qt::LeftButton, {}, QPoint(60, 60));
    EXPECT_EQ(clicks.size(), 1);
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(face, Qt::RightButton, {}, QPoint(60, 60));
    EXPECT_EQ(clicks.size(), 1);
    // A double click is one click.
    QTest::mouseClick(face, Qt::LeftButton, {}, QPoint(60, 60));
    QTest::mouseDClick(face, Qt::LeftButton, {}, QPoint(60, 60));
    QTest::mouseRelease(face, Qt::LeftButton, {}, QPoint(60, 60));
    // The click plus double click sequence raises Click once more, for two in all.
    EXPECT_EQ(clicks.size(), 2);
    EXPECT_TRUE(clock->Enabled());  // the control itself neither stops nor starts
    // The tooltip promises no action of the control's own on a click.
    EXPECT_EQ(face->toolTip(), "Local time");
    EXPECT_EQ(clock->CustomPorp(), "Local time");
    EXPECT_EQ(clock->findChild<QLabel*>("labTime")->toolTip(), "Universal Time (GMT)");
    EXPECT_EQ(clock->findChild<QLabel*>("LabSid")->toolTip(), "Sidereal Time (RA on meridian)");
    EXPECT_EQ(clock->findChild<QLabel*>("labJDT")->toolTip(), "Julian Date");
}

// Pixel checks on the rendered control.
TEST_F(ClockFixture, RenderedHandsPointWhereTheTimeSays) {
    // One bit per probe direction, in the same order as dir.
    enum { Up = 1, Right = 2, Down = 4, Left = 8 };
    struct Case {
        QTime time;
        int hands;
    };
    // 15:00:45 puts the hour hand at 3, the minute hand at 12 and the second hand at 9. At 9:15:00
    // the hour hand is 7.5 degrees past 9, about 7 px off the left axis at radius 55, so that
    // probe stays dark.
    const Case cases[] = {
        {QTime(15, 0, 45), Up | Right | Left},  // hour 3, minute 12, second 9
        {QTime(3, 0, 0), Up | Right},           // minute and second both at 12
        {QTime(12, 45, 30), Down | Left},       // hour hand between 12 and 1
        {QTime(9, 15, 0), Up | Right},          // hour hand past 9, off the axis
    };
    // The centre of the 240-px dial, where the white hands start on the black face.
    const QPoint centre(120, 120);
    const QPoint dir[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time.toString().toStdString());
        drawAt(QDateTime(QDate(2000, 1, 1), c.time));
        const QImage img = clock->grab().toImage();
        for (int k = 0; k < 4; ++k) {
            for (int r : {30, 55}) {
                // A white pixel at radius 30 or 55 along an axis means a hand lies on that axis.
                const QRgb px = img.pixel(centre + dir[k] * r);
                const bool white = qRed(px) == 255 && qGreen(px) == 255 && qBlue(px) == 255;
                EXPECT_EQ(white, bool(c.hands & (1 << k))) << "direction " << k << " radius " << r;
            }
        }
    }
}

TEST_F(ClockFixture, RenderedDigitsReadTheLocalTime) {
    namespace g = horadial::glyph;
    for (const QTime t : {QTime(19, 7, 48), QTime(23, 56, 1), QTime(0, 0, 0), QTime(8, 34, 59)}) {
        drawAt(QDateTime(QDate(2001, 2, 3), t));
        const QImage img = clock->grab().toImage();
        const QPoint panel = clock->findChild<QWidget*>("Picture2")->pos();
        QString read;
        for (QLabel* digit : indexed("imgSID")) {
            // Digit geometry is relative to the panel Picture2, so it is shifted by the panel's
            // position into control coordinates.
            const QRect r = digit->geometry().translated(panel);
            unsigned mask = 0;
            for (int s = 0; s < 7; ++s) {
                // Samples each segment's centre, given in glyph units, scaled to the label's size
                // on screen.
                const QRgb px = img.pixel(r.x() + int(g::kSegmentCentre[s].x * r.width() / g::kWidth),
                                          r.y() + int(g::kSegmentCentre[s].y * r.height() / g::kHeight));
                // A segment counts as lit when the pixel is cyan, with green and blue above 160
                // and red below 100.
                if (qGreen(px) > 160 && qBlue(px) > 160 && qRed(px) < 100) mask |= 1u << s;
            }
            // kSegments is indexed by digit, so the matching mask's position is the digit; an
            // unknown mask reads as '?'.
            const auto* hit = std::find(std::begin(g::kSegments), std::end(g::kSegments), mask);
            read += hit == std::end(g::kSegments) ? QChar('?') : QChar('0' + int(hit - g::kSegments));
        }
        EXPECT_EQ(read, t.toString("hhmmss"));
    }
}

TEST(ClockArtwork, PicturesHaveTheirSizesAndPalette) {
    const QImage dial(":/horadial/dial.png");
    EXPECT_EQ(dial.size(), QSize(240, 240));
    // The dial uses a palette of at most 16 colours.
    EXPECT_LE(dial.colorCount(), 16);
    EXPECT_GT(dial.colorCount(), 0);
    EXPECT_EQ(dial.pixel(120, 120), qRgb(255, 255, 255));  // centre dot
    EXPECT_EQ(dial.pixel(120, 60), qRgb(0, 0, 0));         // black face
    for (int d = 0; d < 10; ++d) EXPECT_EQ(QImage(QString(":/horadial/digit%1.png").arg(d)).size(), QSize(19, 25));
    EXPECT_EQ(QImage(":/horadial/icon.png").size(), QSize(16, 15));
}

TEST_F(ClockFixture, OnScreenPictureKeepsUpWithEachTick) {
    // Each tick repaints only what changed; the screen must still match a full
    // redraw of the same instant.
    clock->SetEnabled(false);
    clock->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(clock.get()));
    for (const QTime t : {QTime(10, 9, 58), QTime(10, 9, 59), QTime(10, 10, 0), QTime(23, 59, 59)}) {
        drawAt(QDateTime(QDate(2000, 1, 1), t));
        // grab() paints the whole control fresh, while the window on screen holds only the partial
        // repaints of each draw.
        const QImage full = clock->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto screen = [&] {
            return clock->screen()->grabWindow(clock->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        ASSERT_EQ(screen().size(), full.size());
        // The screen follows once the window's backing store is flushed.
        EXPECT_TRUE(QTest::qWaitFor([&] { return screen() == full; }, 3000)) << t.toString().toStdString();
    }
}

TEST_F(ClockFixture, TickByTickPictureMatchesAFreshControl) {
    // The control keeps its face, hands and read-outs between ticks and redraws
    // only what changed; second by second over a minute's and an hour's turn,
    // the screen must show what a new control shows at the same instant.
    clock->SetEnabled(false);
    clock->SetZoneTime(2);
    clock->SetLongitude(-13.4f);
    clock->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(clock.get()));
    const QDateTime start(QDate(2024, 6, 21), QTime(22, 59, 50));
    // From 22:59:50 over 17 seconds, local time crosses a minute and an hour turn at 23:00:00.
    for (int s = 0; s <= 16; ++s) {
        const QDateTime t = start.addSecs(s);
        drawAt(t);
        // Delivers the pending paint requests, so the grab below shows this tick's drawing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        const QImage screen =
            clock->screen()->grabWindow(clock->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        // The fresh control gets the same zone, longitude, instant and size, so any difference
        // comes from repainting between ticks.
        MultiClock fresh;
        fresh.SetEnabled(false);
        fresh.SetZoneTime(2);
        fresh.SetLongitude(-13.4f);
        fresh.SetTimeSource([t] { return t; });
        fresh.resize(clock->size());
        fresh.DrawClock();
        const QImage want = fresh.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(screen.size(), want.size());
        EXPECT_TRUE(screen == want) << t.toString().toStdString();
    }
}
