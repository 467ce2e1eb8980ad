#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>

#include "astro/time.h"
#include "gui/drawsurface.h"
#include "gui/equipment.h"
#include "gui/message.h"
#include "gui/settings.h"
#include "gui/windowregistry.h"
#include "mainwin/commandline.h"
#include "mainwin/frmequipment.h"
#include "mainwin/frmmain.h"
#include "mainwin/register.h"
#include "skywin/frmtonight.h"
#include "skywin/frmworld.h"
#include "skywin/register.h"
#include "tests/common/windowfixture.h"

using mainwin::frmMain;
using noxtest::Serial;

namespace {

std::vector<QString> g_messages;

// A pinned session with the main window's own tool windows registered.
struct Session : noxtest::PinnedSession {
    Session(const QString& folder, double serial) : PinnedSession(folder, serial) {
        mainwin::RegisterWindows(windows());
    }
};

struct Window {
    Session session;
    astro::State& st;
    frmMain w;
    Window(const QString& folder, double serial) : session(folder, serial), st(session.st), w(session) {
        session.systemZoneId = "UTC";
    }
    template <class T>
    T* find(const char* name) {
        return noxtest::Find<T>(w, QString::fromLatin1(name));
    }
    QString caption() { return find<QPushButton>("cmdNOX")->text(); }
    // Selected-date mode at a local instant.
    void at(double serial) {
        session.start.date = serial;
        QString error;
        ASSERT_TRUE(w.ApplyStartOptions(&error)) << error.toStdString();
        session.start.date.reset();
    }
};

struct Equipment : ::testing::Test {
    void SetUp() override {
        g_messages.clear();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        gui::SetMessageHandler([](const QString&, const QString& text, gui::MessageKind) { g_messages.push_back(text); });
    }
};

using Field = Equipment;
using Steps = Equipment;

// Whether the fixture Moon picture is lit at the left of the field's centre.
bool MoonLitOnLeft(gui::DrawSurface* fov, const astro::State& st, double centre) {
    const QImage img = fov->Image();
    const QPointF c = fov->ToPixel(centre, centre);
    const double r = st.Diameter / 2 * fov->width() / (2 * centre);
    return img.pixelColor(int(c.x() - r / 2), int(c.y())).lightness() > 128;
}

// Yellow arrow pixels above (negative) or below the arrows' origin in the field.
int ArrowPixels(gui::DrawSurface* fov, double fovArcsec, bool above) {
    const QImage img = fov->Image();
    const double o = fovArcsec / 2 - fovArcsec * 0.25, len = fovArcsec * 0.12;
    const QPointF a = fov->ToPixel(o, above ? o - len * 0.8 : o + len * 0.8);
    int n = 0;
    for (int dx = -2; dx <= 2; ++dx) {
        const QColor c = img.pixelColor(int(a.x()) + dx, int(a.y()));
        n += c.red() == 255 && c.green() == 200 && c.blue() == 0;
    }
    return n;
}

}  // namespace

TEST_F(Field, TheDefaultKitKeepsTheTwoStarglassFieldsAndTheirCaptions) {
    noxtest::FixtureFolder folder;
    Window win(folder.path(), Serial(2024, 6, 21, 21, 0));
    ASSERT_TRUE(win.w.Load());
    EXPECT_EQ(win.w.FovDeg, 1.5f);
    EXPECT_EQ(win.w.FovArcsec, 5400.f);
    EXPECT_TRUE(win.caption().startsWith("Field: 1.5\u00B0 = ")) << win.caption().toStdString();
    QTest::mouseClick(win.find<QPushButton>("cmdNOX"), Qt::LeftButton);
    EXPECT_EQ(win.w.FovDeg, 0.75f);
    EXPECT_EQ(win.w.FovCentre, 1350.f);
    EXPECT_TRUE(win.caption().startsWith("Field: 0.75\u00B0 = ")) << win.caption().toStdString();
    QTest::mouseClick(win.find<QPushButton>("cmdNOX"), Qt::LeftButton);
    EXPECT_EQ(win.w.FovDeg, 1.5f);
    // Nothing of the equipment is written for a user who never changed it.
    win.w.SaveSettings();
    QFile ini(folder.filePath("nox.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains("[Equipment]"));
}

TEST_F(Field, CommandLineEquipmentSetsFieldAndMagnification) {
    const mainwin::CommandLine cl = mainwin::ParseCommandLine(
        {"nox", "--telescope", "700:70", "--eyepiece", "10:52", "--body", "Saturn"}, {"frmMain"});
    ASSERT_FALSE(cl.done) << cl.output.toStdString();
    noxtest::FixtureFolder folder;
    Window win(folder.path(), Serial(2024, 6, 21, 21, 0));
    ASSERT_TRUE(win.w.Load());
    win.session.start = cl.start;
    QString error;
    ASSERT_TRUE(win.w.ApplyStartOptions(&error));
    EXPECT_NEAR(win.w.FovDeg, 52.0 / 70, 1e-6);
    EXPECT_TRUE(win.caption().startsWith("Field: 0.74\u00B0 70\u00D7 = ")) << win.caption().toStdString();
    // For this run only.
    win.w.SaveSettings();
    QFile ini(folder.filePath("nox.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains("Equipment"));

    for (const QStringList& bad : {QStringList{"--telescope", "0:70"}, QStringList{"--telescope", "700"},
                                   QStringList{"--eyepiece", "10:500"}, QStringList{"--eyepiece", "x:52"},
                                   QStringList{"--barlow", "9"}, QStringList{"--barlow", "-2"}}) {
        const mainwin::CommandLine c = mainwin::ParseCommandLine(QStringList{"nox"} + bad, {"frmMain"});
        EXPECT_TRUE(c.done && c.exitCode == 2) << bad.join(' ').toStdString();
    }
}

TEST_F(Field, AsSeenTurnsTheMoonAndTheArrowsByOpticalPathAndHemisphere) {
    // A waxing Moon of 10.8 days. The north-up drawing shows it lit on the
    // left in Rome and on the right in Sydney.
    struct Case {
        int city;
        astro::OpticalPath path;
        bool litOnLeft, northArrowUp;
    };
    const Case cases[] = {
        {0, astro::OpticalPath::Straight, true, false},       // turned: south up
        {0, astro::OpticalPath::MirrorDiagonal, true, true},  // upright, mirrored
        {0, astro::OpticalPath::ErectingPrism, false, true},  // as the naked eye
        {1, astro::OpticalPath::Straight, false, true},
        {1, astro::OpticalPath::MirrorDiagonal, false, false},
        {1, astro::OpticalPath::ErectingPrism, true, false},
    };
    for (const Case& c : cases) {
        noxtest::FixtureFolder folder;
        Window win(folder.path(), Serial(2024, 3, 20, 22, 0));
        ASSERT_TRUE(win.w.Load());
        win.find<QComboBox>("cmbLocation")->setCurrentIndex(c.city);
        auto* fov = win.find<gui::DrawSurface>("picFOV");
        const bool northUpDrawing = MoonLitOnLeft(fov, win.st, win.w.FovCentre);
        EXPECT_EQ(ArrowPixels(fov, win.w.FovArcsec, true) + ArrowPixels(fov, win.w.FovArcsec, false), 0);

        win.session.equipment.path = c.path;
        win.session.equipment.asSeen = true;
        win.session.equipment.mount = astro::MountFrame::Equatorial;  // the pole up: the path alone turns
        win.w.SelectObject(0);
        EXPECT_EQ(MoonLitOnLeft(fov, win.st, win.w.FovCentre), c.litOnLeft) << c.city << " " << int(c.path);
        EXPECT_EQ(ArrowPixels(fov, win.w.FovArcsec, true) > 0, c.northArrowUp) << c.city << " " << int(c.path);
        EXPECT_EQ(ArrowPixels(fov, win.w.FovArcsec, false) > 0, !c.northArrowUp) << c.city << " " << int(c.path);
        // A straight-through telescope shows what the north-up drawing shows.
        if (c.path == astro::OpticalPath::Straight) {
            EXPECT_EQ(c.litOnLeft, northUpDrawing);
        }
    }
}

TEST_F(Field, AMirrorDiagonalMirrorsSaturnsRingAndJupitersMoons) {
    noxtest::FixtureFolder folder;
    Window win(folder.path(), Serial(2024, 3, 20, 22, 0));
    ASSERT_TRUE(win.w.Load());
    auto* fov = win.find<gui::DrawSurface>("picFOV");
    auto white = [](const QImage& img, QPointF p) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (img.pixelColor(int(p.x()) + dx, int(p.y()) + dy) == QColor(Qt::white)) return true;
        return false;
    };
    // Jupiter's moons: the diagonal shows each at the up-down mirror of its
    // north-up place (Rome: the drawing is turned, the diagonal is upright).
    win.w.SelectObject(4);
    const double c = win.w.FovCentre;
    std::vector<QPointF> moons;
    const QImage before = fov->Image();
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            const QPointF u = fov->ToUser(QPointF(x + 0.5, y + 0.5));
            if (before.pixelColor(x, y) == QColor(Qt::white) && std::hypot(u.x() - c, u.y() - c) > win.st.Diameter)
                moons.push_back(u);
        }
    ASSERT_FALSE(moons.empty());
    win.session.equipment.path = astro::OpticalPath::MirrorDiagonal;
    win.session.equipment.asSeen = true;
    win.w.SelectObject(4);
    const QImage after = fov->Image();
    int mirrored = 0, unchanged = 0;
    for (const QPointF& m : moons) {
        if (std::abs(m.y() - c) < 60) continue;  // too near the mirror line to tell
        mirrored += white(after, fov->ToPixel(m.x(), 2 * c - m.y()));
        unchanged += white(after, fov->ToPixel(m.x(), m.y()));
    }
    EXPECT_GT(mirrored, 0);
    EXPECT_EQ(unchanged, 0);

    // Saturn's ring runs 70" to the left and 80" to the right; an erecting
    // prism turns it, so the long side is on the left. A 2 mm eyepiece of 20
    // degrees (a field of 206") makes the 10" difference 12 pixels.
    win.session.equipment.eyepieces.push_back({"2 mm", 2, 20});
    win.session.equipment.eyepiece = 2;
    win.w.ApplyEquipment();
    auto ringSides = [&]() {
        const double cc = win.w.FovCentre;
        const QImage img = fov->Image();
        const int row = int(fov->ToPixel(cc, cc).y());
        double left = cc, right = cc;
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, row) == QColor(Qt::white)) {
                const double u = fov->ToUser(QPointF(x + 0.5, row)).x();
                left = std::min(left, u);
                right = std::max(right, u);
            }
        return std::pair{cc - left, right - cc};
    };
    win.session.equipment.asSeen = false;
    win.w.SelectObject(5);
    auto [l0, r0] = ringSides();
    EXPECT_NEAR(l0, 70, 3);
    EXPECT_NEAR(r0, 80, 3);
    win.session.equipment.asSeen = true;
    win.session.equipment.path = astro::OpticalPath::ErectingPrism;
    win.session.equipment.mount = astro::MountFrame::Equatorial;  // north up: the ring runs east-west
    win.w.SelectObject(5);
    auto [l1, r1] = ringSides();
    EXPECT_NEAR(l1, 80, 3);
    EXPECT_NEAR(r1, 70, 3);
}

// For every optical path, mount and hemisphere a Galilean moon east of
// Jupiter (Meeus's X, counted positive to the west, below -4 radii) is drawn
// on the side the E arrow points, one west of it on the other side, at its
// distance from the disc's centre; the E arrow is drawn where the field's view
// puts it (the view's own directions are checked against the horizon and the
// pole in the core's tests).
TEST_F(Field, JupitersMoonsLieOnTheSideOfTheArrowThatNamesTheirDirection) {
    int checked = 0;
    for (int city : {0, 1})  // Rome, Sydney
        for (astro::MountFrame mount : {astro::MountFrame::AltAzimuth, astro::MountFrame::Equatorial})
            for (astro::OpticalPath path :
                 {astro::OpticalPath::Straight, astro::OpticalPath::MirrorDiagonal, astro::OpticalPath::ErectingPrism}) {
                const std::string tag =
                    std::to_string(city) + " " + std::to_string(int(mount)) + " " + std::to_string(int(path));
                noxtest::FixtureFolder folder;
                Window win(folder.path(), Serial(2024, 3, 20, 22, 0));
                ASSERT_TRUE(win.w.Load());
                win.find<QComboBox>("cmbLocation")->setCurrentIndex(city);
                win.session.equipment.asSeen = true;
                win.session.equipment.mount = mount;
                win.session.equipment.path = path;
                win.w.SelectObject(4);
                auto* fov = win.find<gui::DrawSurface>("picFOV");
                const QImage img = fov->Image();
                const astro::View& v = win.w.lastFieldView();
                const double c = win.w.FovCentre, len = win.w.FovArcsec * 0.12;
                const double corner = c - win.w.FovArcsec * 0.25;
                // The E arrow's shaft where the view's east points.
                const QPointF shaft = fov->ToPixel(corner + v.east().x * len * 0.5, corner + v.east().y * len * 0.5);
                bool arrow = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        arrow |= img.pixelColor(int(shaft.x()) + dx, int(shaft.y()) + dy) == QColor(255, 200, 0);
                EXPECT_TRUE(arrow) << tag;
                for (int n = 1; n <= 4; ++n) {
                    const double x = win.st.SatX[n], y = win.st.SatY[n];
                    if (std::abs(x) < 4) continue;
                    // Meeus: X along Jupiter's equator, positive to the west; Y along
                    // its axis, whose north end lies at position angle PolePA. The
                    // offsets east and north in arc seconds (radii times the
                    // diameter, as the field draws them), then along the arrows.
                    const double p = win.st.PolePA, d = win.st.Diameter;
                    const double east = (-x * std::cos(p) + y * std::sin(p)) * d;
                    const double north = (x * std::sin(p) + y * std::cos(p)) * d;
                    auto at = [&](double e, double nn) {
                        return fov->ToPixel(c + v.east().x * e + v.north().x * nn, c + v.east().y * e + v.north().y * nn);
                    };
                    auto whiteNear = [&](QPointF q) {
                        for (int dy = -1; dy <= 1; ++dy)
                            for (int dx = -1; dx <= 1; ++dx)
                                if (img.pixelColor(int(q.x()) + dx, int(q.y()) + dy) == QColor(Qt::white)) return true;
                        return false;
                    };
                    const bool found = whiteNear(at(east, north));
                    // East and west swapped: no moon there (unless another moon is).
                    bool other = false;
                    for (int m = 1; m <= 4; ++m)
                        other |= m != n && std::hypot(win.st.SatX[m] + x, win.st.SatY[m] - y) < 1.5;
                    if (!other) {
                        EXPECT_FALSE(whiteNear(at(-east, north))) << tag << " moon " << n;
                    }
                    EXPECT_TRUE(found) << tag << " moon " << n << " X " << x;
                    ++checked;
                }
            }
    EXPECT_GE(checked, 12);
}

TEST_F(Field, ABodyNearTheSunCarriesTheWarning) {
    noxtest::FixtureFolder folder;
    Window win(folder.path(), Serial(2024, 6, 21, 21, 0));
    ASSERT_TRUE(win.w.Load());
    win.at(Serial(2024, 6, 21, 21, 0));
    auto* field = win.find<QLabel>("labFovWarning");
    auto* data = win.find<QLabel>("labSunWarning");
    struct Case {
        int body;
        bool warned;
    };
    // Venus 17 days after its superior conjunction; Mars and Saturn far from the Sun.
    for (auto [body, warned] : {Case{2, true}, Case{3, false}, Case{5, false}}) {
        win.w.SelectObject(body);
        EXPECT_EQ(!field->isHidden(), warned) << body;
        EXPECT_EQ(!data->isHidden(), warned) << body;
    }
    win.w.SelectObject(2);
    EXPECT_TRUE(QRegularExpression("^[3-6]\u00B0 from the Sun \u2014 never aim a telescope near the Sun$")
                    .match(data->text())
                    .hasMatch())
        << data->text().toStdString();
    EXPECT_EQ(field->text(), data->text());
}

TEST_F(Steps, EachStepMovesEveryPanelAcrossMonthEndsAndStopsAt2100) {
    noxtest::FixtureFolder folder;
    Window win(folder.path(), Serial(2024, 6, 21, 21, 0));
    ASSERT_TRUE(win.w.Load());
    ASSERT_TRUE(win.st.RealTime);
    auto* picker = win.find<QDateTimeEdit>("DatePK");
    // The first step leaves real-time mode at the present plus the step.
    QTest::mouseClick(win.find<QPushButton>("cmdStep(7)"), Qt::LeftButton);  // +1d
    EXPECT_FALSE(win.st.RealTime);
    EXPECT_NEAR(win.st.CurDate, Serial(2024, 6, 22, 21, 0), 1e-9);
    EXPECT_EQ(picker->dateTime(), QDateTime(QDate(2024, 6, 22), QTime(21, 0), Qt::UTC));
    EXPECT_EQ(win.find<QPushButton>("cmdRealTime")->text(), "Selected Date");

    struct Case {
        double from;
        int button;
        double to;
    };
    const Case cases[] = {
        {Serial(2024, 6, 30, 23, 59), 4, Serial(2024, 7, 1, 0, 0)},     // +1m
        {Serial(2024, 6, 30, 23, 55), 5, Serial(2024, 7, 1, 0, 5)},     // +10m
        {Serial(2024, 2, 29, 23, 30), 6, Serial(2024, 3, 1, 0, 30)},    // +1h, leap day
        {Serial(2023, 12, 31, 21, 0), 7, Serial(2024, 1, 1, 21, 0)},    // +1d, year end
        {Serial(2024, 7, 1, 0, 0), 3, Serial(2024, 6, 30, 23, 59)},     // -1m
        {Serial(2024, 7, 1, 0, 5), 2, Serial(2024, 6, 30, 23, 55)},     // -10m
        {Serial(2024, 3, 1, 0, 30), 1, Serial(2024, 2, 29, 23, 30)},    // -1h
        {Serial(2024, 5, 1, 21, 0), 0, Serial(2024, 4, 30, 21, 0)},     // -1d, a 30-day month
        {Serial(2024, 3, 31, 1, 30), 6, Serial(2024, 3, 31, 2, 30)},    // +1h on Europe's DST night
    };
    for (const Case& c : cases) {
        win.at(c.from);
        const QString before = win.find<QLabel>("LabEphem")->text();
        QTest::mouseClick(win.find<QPushButton>(QStringLiteral("cmdStep(%1)").arg(c.button).toLatin1()),
                          Qt::LeftButton);
        EXPECT_NEAR(win.st.CurDate, c.to, 1e-9) << c.button;
        EXPECT_NEAR(gui::Session::FromDateTime(picker->dateTime()), c.to, 1e-6) << c.button;
        EXPECT_NE(win.find<QLabel>("LabEphem")->text(), before) << c.button;
    }

    // At the end of 2100: the message once, and the instant stays at the last minute.
    win.at(Serial(2100, 12, 31, 23, 30));
    QTest::mouseClick(win.find<QPushButton>("cmdStep(6)"), Qt::LeftButton);
    EXPECT_NEAR(win.st.CurDate, Serial(2100, 12, 31, 23, 59), 1e-9);
    QTest::mouseClick(win.find<QPushButton>("cmdStep(7)"), Qt::LeftButton);
    EXPECT_NEAR(win.st.CurDate, Serial(2100, 12, 31, 23, 59), 1e-9);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0], "For best accuracy please select a year between 1900 and 2100.");
}

TEST_F(Steps, KeysStepHourDayAndSiderealDayAndReturnToNow) {
    noxtest::FixtureFolder folder;
    Window win(folder.path(), Serial(2024, 6, 21, 21, 0));
    ASSERT_TRUE(win.w.Load());
    win.w.show();
    win.w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win.w));
    win.at(Serial(2024, 6, 21, 21, 0));
    win.find<QComboBox>("cmbLocation")->setFocus();  // the city box keeps its typing, not these keys
    const QString city = win.find<QComboBox>("cmbLocation")->currentText();
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        double days;
    };
    const Case cases[] = {
        {Qt::Key_BracketRight, Qt::NoModifier, 1.0 / 24},
        {Qt::Key_BracketLeft, Qt::NoModifier, -1.0 / 24},
        {Qt::Key_BracketRight, Qt::ControlModifier, 1},
        {Qt::Key_BracketLeft, Qt::AltModifier, -1.0 / 1440},
        {Qt::Key_BraceRight, Qt::ShiftModifier, 10.0 / 1440},
        {Qt::Key_BraceRight, Qt::ControlModifier | Qt::ShiftModifier, 0.99726956633},
    };
    for (const Case& c : cases) {
        const double before = win.st.CurDate;
        QTest::keyClick(QApplication::focusWidget(), c.key, c.mods);
        EXPECT_NEAR(win.st.CurDate - before, c.days, 1e-9) << int(c.key) << " " << int(c.mods);
    }
    EXPECT_EQ(win.find<QComboBox>("cmbLocation")->currentText(), city);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_TRUE(win.st.RealTime);
    win.w.hide();
}

TEST_F(Steps, AnOpenWorldMapFollowsAStepAtOnce) {
    noxtest::FixtureFolder folder;
    Window win(folder.path(), Serial(2024, 3, 20, 12, 0));
    skywin::RegisterWindows(win.session.windows());
    ASSERT_TRUE(win.w.Load());
    // 2024-03-20 12:00 UT: the Sun stands over longitude +1.9, latitude +0.1,
    // pixel (517, 256) of the world map; an hour later 15 degrees further
    // west, pixel (475, 256).
    win.at(Serial(2024, 3, 20, 12, 0));
    win.at(Serial(2024, 3, 20, 12, 0) + win.st.TimeZone);
    win.w.OpenWindow(QStringLiteral("frmWorld"));
    auto* world = win.w.findChild<skywin::frmWorld*>(QStringLiteral("frmWorld"));
    ASSERT_NE(world, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return world->isVisible(); }));
    auto sunAt = [&](QPoint p) {
        const QImage img = world->picW->Image();
        int n = 0;
        for (int y = p.y() - 3; y <= p.y() + 3; ++y)
            for (int x = p.x() - 3; x <= p.x() + 3; ++x) n += img.pixelColor(x, y) == QColor(255, 255, 0);
        return n;
    };
    ASSERT_GE(sunAt({517, 256}), 12);
    const QString before = world->LabDate->text();

    QTest::mouseClick(win.find<QPushButton>("cmdStep(6)"), Qt::LeftButton);  // +1h, no waiting
    EXPECT_GE(sunAt({475, 256}), 12);
    EXPECT_EQ(sunAt({517, 256}), 0);
    EXPECT_NE(world->LabDate->text(), before);
    EXPECT_EQ(world->LabDate->text(), win.session.texts().dateTime(win.st.CurDate));
    EXPECT_FALSE(world->refreshTimer()->isActive());  // a picked instant: no refresh every minute

    // Back to the present: the map shows it and refreshes again.
    QTest::mouseClick(win.find<QPushButton>("cmdRealTime"), Qt::LeftButton);
    ASSERT_TRUE(win.st.RealTime);
    EXPECT_TRUE(world->refreshTimer()->isActive());
    world->close();
}

TEST_F(Equipment, TheWindowRefusesImpossibleValuesAndKeepsTheKit) {
    noxtest::FixtureFolder folder;
    Window win(folder.path(), Serial(2024, 6, 21, 21, 0));
    ASSERT_TRUE(win.w.Load());
    // The tool panel opens it.
    auto* open = win.find<QPushButton>("cmdEquipment");
    ASSERT_FALSE(open->isHidden());
    QTest::mouseClick(open, Qt::LeftButton);
    auto* opened = win.w.findChild<mainwin::frmEquipment*>("frmEquipment");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->windowTitle(), "Equipment");
    opened->close();
    mainwin::frmEquipment kit(win.session);
    auto* list = noxtest::Find<QListWidget>(kit, "lstEyepiece");
    ASSERT_EQ(list->count(), 2);
    EXPECT_TRUE(noxtest::Find<QLabel>(kit, "labFigures")->text().startsWith("Magnification: 35\u00D7\r\nTrue field: 1.50\u00B0"));

    auto type = [&](const char* name, const QString& text) {
        auto* e = noxtest::Find<QLineEdit>(kit, name);
        e->setText(text);
    };
    type("txtNameEyepiece", "6 mm");
    type("txtAEyepiece", "0");
    type("txtBEyepiece", "60");
    QTest::mouseClick(noxtest::Find<QPushButton>(kit, "cmdAddEyepiece"), Qt::LeftButton);
    EXPECT_EQ(noxtest::Find<QLabel>(kit, "labError")->text(), "Eyepiece focal length must be between 2 and 60 mm.");
    EXPECT_EQ(list->count(), 2);
    EXPECT_FALSE(QFile::exists(folder.filePath("nox.ini")));  // opening and refusing write nothing

    type("txtAEyepiece", "6");
    QTest::mouseClick(noxtest::Find<QPushButton>(kit, "cmdAddEyepiece"), Qt::LeftButton);
    EXPECT_EQ(noxtest::Find<QLabel>(kit, "labError")->text(), "");
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentRow(), 2);
    // 700 / 6 = 117x: 0.51 degrees, exit pupil 0.6 mm.
    EXPECT_TRUE(noxtest::Find<QLabel>(kit, "labFigures")->text().startsWith("Magnification: 117\u00D7\r\nTrue field: 0.51\u00B0\r\nExit pupil: 0.6 mm"));
    // With a 2x Barlow: 233x, over the useful 140x.
    type("txtNameBarlow", "Barlow 2x");
    type("txtABarlow", "2");
    QTest::mouseClick(noxtest::Find<QPushButton>(kit, "cmdAddBarlow"), Qt::LeftButton);
    EXPECT_TRUE(noxtest::Find<QLabel>(kit, "labHints")->text().contains("More magnification than this telescope"));

    // Kept in nox.ini and read back as it was.
    const astro::EquipmentKit read = gui::ReadEquipment(gui::Settings(folder.filePath("nox.ini")));
    ASSERT_EQ(read.eyepieces.size(), 3u);
    EXPECT_EQ(read.eyepieces[2].name, "6 mm");
    EXPECT_EQ(read.eyepieces[2].focalMm, 6);
    EXPECT_EQ(read.eyepiece, 2);
    ASSERT_EQ(read.barlows.size(), 1u);
    EXPECT_EQ(read.barlow, 0);
    EXPECT_EQ(read.figures().magnification, 700.0 * 2 / 6);
}

TEST_F(Equipment, EntriesThatCannotBeUsedAreSkippedWhenRead) {
    QTemporaryDir dir;
    QFile f(dir.filePath("nox.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Equipment]\r\nTelescopes=3\r\nTelescope1=80;400;Short tube; f/5\r\nTelescope2=0;400;Broken\r\n"
            "Telescope3=abc\r\nEyepieces=1\r\nEyepiece1=32;50; \xEF\xBB\xBF Pl\xC3\xB6ssl 32\r\nBarlows=1\r\nBarlow1=0.5;Reducer\r\n"
            "Path=7\r\nView=1\r\nTelescope=9\r\nEyepiece=1\r\nBarlow=1\r\n");
    f.close();
    const astro::EquipmentKit kit = gui::ReadEquipment(gui::Settings(f.fileName()));
    ASSERT_EQ(kit.telescopes.size(), 1u);
    EXPECT_EQ(kit.telescopes[0].name, "Short tube; f/5");
    EXPECT_EQ(kit.telescope, 0);  // the stored choice lies outside the list
    ASSERT_EQ(kit.eyepieces.size(), 1u);
    EXPECT_EQ(kit.eyepieces[0].name, "Pl\xC3\xB6ssl 32");  // without the byte-order mark
    EXPECT_EQ(kit.path, astro::OpticalPath::Straight);
    EXPECT_TRUE(kit.asSeen);
    EXPECT_EQ(kit.barlowFactor(), 0.5);
    EXPECT_EQ(kit.figures().magnification, 6.25);

    // A missing section is the Starglass kit.
    QTemporaryDir empty;
    EXPECT_TRUE(gui::ReadEquipment(gui::Settings(empty.filePath("nox.ini"))).isDefault());
}

// The mount and the finder are kept with the kit; values out of reason keep
// the default (alt-azimuth, a 5x24 finder of 8 degrees, a Telrad's rings).
TEST_F(Equipment, MountAndFinderAreKeptWithTheKit) {
    QTemporaryDir dir;
    astro::EquipmentKit kit = astro::EquipmentKit::Default();
    EXPECT_EQ(kit.mount, astro::MountFrame::AltAzimuth);
    EXPECT_EQ(kit.finder.widestDeg(), 8);
    kit.mount = astro::MountFrame::Equatorial;
    kit.finder.redDot = true;
    kit.finder.ringsDeg = {1, 3};
    kit.finder.fieldDeg = 6;
    {
        gui::Settings ini(dir.filePath("nox.ini"));
        gui::WriteEquipment(ini, kit);
        QString error;
        ASSERT_TRUE(ini.save(&error)) << error.toStdString();
    }
    const astro::EquipmentKit back = gui::ReadEquipment(gui::Settings(dir.filePath("nox.ini")));
    EXPECT_EQ(back.mount, astro::MountFrame::Equatorial);
    EXPECT_TRUE(back.finder.redDot);
    EXPECT_EQ(back.finder.ringsDeg, (std::vector<double>{1, 3}));
    EXPECT_EQ(back.finder.fieldDeg, 6);
    EXPECT_EQ(back.finder.widestDeg(), 3);       // the widest ring
    EXPECT_EQ(back.finder.limitingMagnitude(), 6);  // the naked eye's

    QFile f(dir.filePath("bad.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Equipment]\r\nMount=5\r\nFinder=0\r\nFinderOptics=0;0;0\r\nFinderRings=x;-1;50\r\n");
    f.close();
    const astro::EquipmentKit bad = gui::ReadEquipment(gui::Settings(f.fileName()));
    EXPECT_EQ(bad.mount, astro::MountFrame::AltAzimuth);
    EXPECT_EQ(bad.finder.fieldDeg, 8);
    EXPECT_EQ(bad.finder.ringsDeg, (std::vector<double>{0.5, 2, 4}));
    EXPECT_NEAR(bad.finder.limitingMagnitude(), 9.6, 0.01);  // 7.7 + 5 log10(2.4)
}

// Any target of the catalogues, not only the window's own list, becomes the
// chosen object: from the command line by designation or common name, and
// from a row of Tonight, after which the main window is in front with Tonight
// still open. M13's place of date for 2024: RA 250.6, Dec +36.4 (J2000 250.42,
// +36.46 precessed by 24.7 years: +0.18 degree in RA, -0.05 in Dec).
TEST_F(Field, AnyTargetOfTheCataloguesBecomesTheChosenObject) {
    noxtest::FixtureFolder folder;
    for (const char* f : {"stars.dat", "deepsky.txt"}) ASSERT_TRUE(folder.copyFromProgram(QString::fromLatin1(f)));
    Window win(folder.path(), Serial(2024, 9, 14, 21, 0));
    skywin::RegisterWindows(win.session.windows());
    ASSERT_TRUE(win.w.Load());
    struct Case {
        const char* body;
        const char* shown;
    };
    for (auto [body, shown] : {Case{"NGC 869", "NGC 869"}, Case{"Double Cluster", "NGC 869"},
                               Case{"Omega Centauri", "NGC 5139"}, Case{"Vega", "Vega"}}) {
        win.session.start.body = QString::fromUtf8(body);
        QString error;
        EXPECT_TRUE(win.w.ApplyStartOptions(&error)) << body << " " << error.toStdString();
        EXPECT_TRUE(win.w.DeepSkyMode) << body;
        EXPECT_TRUE(win.find<QComboBox>("cmbDeepSky")->currentText().startsWith(QString::fromUtf8(shown))) << body;
    }
    win.session.start.body = QStringLiteral("Nothing of that name");
    QString error;
    EXPECT_FALSE(win.w.ApplyStartOptions(&error));
    win.session.start.body.clear();

    win.w.show();
    win.w.OpenWindow(QStringLiteral("frmTonight"));
    auto* tonight = win.w.findChild<skywin::frmTonight*>(QStringLiteral("frmTonight"));
    ASSERT_NE(tonight, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tonight->isVisible(); }));
    int row = -1;
    for (int r = 0; r < tonight->tblTargets->rowCount(); ++r)
        if (tonight->tblTargets->item(r, 0)->text().startsWith("M13")) row = r;
    ASSERT_GE(row, 0);
    emit tonight->tblTargets->cellDoubleClicked(row, 0);
    EXPECT_TRUE(win.w.DeepSkyMode);
    EXPECT_TRUE(win.find<QComboBox>("cmbDeepSky")->currentText().startsWith("M13"));
    EXPECT_NEAR(win.st.RA * 57.2957795, 250.6, 0.1);
    EXPECT_NEAR(win.st.Dec * 57.2957795, 36.41, 0.1);
    EXPECT_TRUE(tonight->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &win.w; }, 2000));
    tonight->close();
    win.w.hide();
}
