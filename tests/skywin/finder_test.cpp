#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTranslator>
#include <cmath>
#include <gtest/gtest.h>

#include "astro/angles.h"
#include "astro/observer.h"
#include "gui/drawsurface.h"
#include "gui/language.h"
#include "skywin/frmfinder.h"
#include "tests/skywin/skyfixture.h"

namespace {

using skytest::Sky;
using skywin::frmFinder;

constexpr double kD = astro::kDegPerRad;
const QColor kArrow(255, 200, 0), kEyepiece(80, 160, 255);

// The sky of a city at a local instant, with the program's star catalogue.
struct Place : Sky {
    Place(double lon, double lat, double zone, double local) : Sky(local) {
        astro::SetObserver(session.st, lon, lat, zone, 0);
        for (const char* f : {"noxdata.dat", "stars.dat", "deepsky.txt"}) folder.copyFromProgram(QString::fromLatin1(f));
    }
};

bool ColourNear(const QImage& img, QPointF p, QColor c, int reach = 1) {
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const int x = int(p.x()) + dx, y = int(p.y()) + dy;
            if (x >= 0 && y >= 0 && x < img.width() && y < img.height() && img.pixelColor(x, y) == c) return true;
        }
    return false;
}

}  // namespace

TEST(Finder, FindsTargetsByTheirNamesAndKeepsTheLastOnANameOfNothing) {
    Place sky(11.58, 48.14, 1, noxtest::Serial(2024, 9, 14, 21, 30));  // Munich
    frmFinder w(sky.session);
    EXPECT_EQ(w.windowTitle(), "Finder");
    EXPECT_EQ(w.target().name, "M13");  // without --body
    struct Case {
        const char* typed;
        const char* name;
    };
    for (auto [typed, name] : {Case{"m 13", "M13"}, Case{"Hercules Globular Cluster", "M13"}, Case{"jupiter", "Jupiter"},
                               Case{"Vega", "Vega"}, Case{"NGC 869", "NGC 869"}, Case{"Double Cluster", "NGC 869"},
                               Case{"Caldwell 14", "NGC 869"}, Case{"M31", "M31"}}) {
        EXPECT_TRUE(w.ShowTarget(QString::fromUtf8(typed))) << typed;
        EXPECT_EQ(w.target().name, QString::fromUtf8(name)) << typed;
    }
    EXPECT_FALSE(w.ShowTarget(QStringLiteral("Nothing at all")));
    EXPECT_FALSE(w.ShowTarget(QStringLiteral("Sun")));  // never a target
    EXPECT_EQ(w.target().name, "M31");
    w.txtTarget->setText(QStringLiteral("Nothing at all"));
    emit w.txtTarget->returnPressed();
    EXPECT_TRUE(w.findChild<QLabel*>("labTarget")->text().contains("Nothing called"));
}

// The target's common name in the window's language: the catalogue's first
// name ("Herschel's Jewel Box", "Great Orion Nebula", "Pleiades") as
// astronomers of that language say it.
TEST(Finder, NamesTheTargetInTheWindowsLanguage) {
    Place sky(11.58, 48.14, 1, noxtest::Serial(2024, 9, 14, 21, 30));  // Munich
    struct Case {
        const char *code, *typed, *title;
    };
    for (auto [code, typed, title] : {Case{"de", "NGC 4755", "NGC 4755 Schmuckkästchen"},
                                      Case{"fr", "M42", "M42 Grande nébuleuse d'Orion"}, Case{"es", "M45", "M45 Pléyades"}}) {
        QTranslator language;
        ASSERT_TRUE(language.load(gui::TranslationFile(QString::fromLatin1(code))));
        QCoreApplication::installTranslator(&language);
        frmFinder w(sky.session);
        EXPECT_TRUE(w.ShowTarget(QString::fromUtf8(typed))) << typed;
        const QString shown = w.findChild<QLabel*>("labTarget")->text();
        QCoreApplication::removeTranslator(&language);
        EXPECT_EQ(w.target().title, QString::fromUtf8(title)) << code;
        EXPECT_TRUE(shown.startsWith(QString::fromUtf8(title) + QStringLiteral("  "))) << shown.toStdString();
    }
}

// The limit of the stars follows the sky: in daylight the telescope reaches
// little, on a moonless night (Munich 2024-09-14 02:30, the Moon set, the Sun
// 35 degrees down) its dark-sky limit, 11.9 for 70 mm, cut to 10.5.
TEST(Finder, StarsFollowTheTelescopesReachUnderTheSky) {
    Place night(11.58, 48.14, 1, noxtest::Serial(2024, 9, 15, 2, 30));
    frmFinder dark(night.session);
    ASSERT_TRUE(dark.ShowTarget(QStringLiteral("M31")));
    EXPECT_EQ(dark.StarLimit(), frmFinder::kFaintestDrawn);
    EXPECT_GT(dark.TelescopeReach(), 11);
    EXPECT_LT(dark.FinderLimit(), dark.TelescopeReach());

    Place day(11.58, 48.14, 1, noxtest::Serial(2024, 9, 14, 13, 0));
    frmFinder bright(day.session);
    ASSERT_TRUE(bright.ShowTarget(QStringLiteral("M31")));
    EXPECT_LT(bright.StarLimit(), dark.StarLimit() - 3);
}

// Each eyepiece's circle has the radius of the kit's true field through the
// chart's scale (580 pixels across the chart's field, gnomonic: tan of the
// half field), at two zooms; the 20 mm's 1.5 degrees and the 10 mm's 0.75.
TEST(Finder, EyepieceCirclesHaveTheTrueFieldOfTheKit) {
    Place sky(11.58, 48.14, 1, noxtest::Serial(2024, 9, 14, 21, 30));
    frmFinder w(sky.session);
    for (double field : {10.0, 4.0}) {
        w.SetFieldDeg(field);
        const QImage img = w.picChart->Image();
        const astro::ViewPoint t = w.view().toPixel(w.target().ra, w.target().dec);
        const QPointF tp = w.picChart->ToPixel(t.x, t.y);
        for (double trueField : {1.5, 0.75}) {
            const double r = std::tan(trueField / 2 / kD) * kD * 580 / field;
            // Left of the target, where no label is written.
            EXPECT_TRUE(ColourNear(img, QPointF(tp.x() - r, tp.y()), kEyepiece)) << field << " " << trueField;
            EXPECT_FALSE(ColourNear(img, QPointF(tp.x() - r * 1.15, tp.y()), kEyepiece, 0) &&
                         ColourNear(img, QPointF(tp.x() - r * 0.87, tp.y()), kEyepiece, 0))
                << field << " " << trueField;
        }
    }
}

// For every optical path and mount, north and south of the equator: the star
// of the catalogue (to magnitude 7) that lies farthest east of the target within 3 degrees
// (from its coordinates) is drawn on the side the E arrow points, the one
// farthest north on the N arrow's side; the arrows are drawn where the chart's
// view points them.
TEST(Finder, StarsEastAndNorthOfTheTargetLieOnTheSidesTheArrowsPoint) {
    struct City {
        double lon, lat, zone;
        const char* target;
    };
    for (const City& city : {City{11.58, 48.14, 1, "M13"}, City{151.21, -33.87, 10, "M7"}})
        for (astro::MountFrame mount : {astro::MountFrame::AltAzimuth, astro::MountFrame::Equatorial})
            for (astro::OpticalPath path :
                 {astro::OpticalPath::Straight, astro::OpticalPath::MirrorDiagonal, astro::OpticalPath::ErectingPrism}) {
                const std::string tag = std::string(city.target) + " " + std::to_string(int(mount)) + " " +
                                        std::to_string(int(path));
                Place sky(city.lon, city.lat, city.zone, noxtest::Serial(2024, 9, 14, 21, 30));
                sky.session.equipment.mount = mount;
                sky.session.equipment.path = path;
                frmFinder w(sky.session);
                ASSERT_TRUE(w.ShowTarget(QString::fromLatin1(city.target))) << tag;
                w.SetFieldDeg(8);
                const QImage img = w.picChart->Image();
                const astro::View& v = w.view();
                // The arrows from (60, 60), 36 pixels long.
                for (astro::ViewPoint d : {v.east(), v.north()})
                    EXPECT_TRUE(ColourNear(img, w.picChart->ToPixel(60 + d.x * 18, 60 + d.y * 18), kArrow)) << tag;

                const double ra0 = w.target().ra, dec0 = w.target().dec;
                // Offsets east and north in degrees, from the coordinates alone.
                struct Pick {
                    double east = 0, north = 0, x = 0, y = 0;
                };
                Pick mostEast, mostNorth;
                skywin::FinderSky cat(sky.folder.path());
                cat.setInstant(sky.session.st.JD);
                for (const skywin::SkyStar& s : cat.starsNear(ra0, dec0, 3, 7)) {
                    const double east = std::remainder(s.ra - ra0, 2 * M_PI) * std::cos(dec0) * kD;
                    const double north = (s.dec - dec0) * kD;
                    const astro::ViewPoint p = v.toPixel(s.ra, s.dec);
                    if (east > mostEast.east) mostEast = {east, north, p.x, p.y};
                    if (north > mostNorth.north) mostNorth = {east, north, p.x, p.y};
                }
                ASSERT_GT(mostEast.east, 1) << tag;
                ASSERT_GT(mostNorth.north, 1) << tag;
                const astro::ViewPoint t = v.toPixel(ra0, dec0);
                for (auto [pick, dir] : {std::pair{mostEast, v.east()}, std::pair{mostNorth, v.north()}}) {
                    EXPECT_TRUE(ColourNear(img, w.picChart->ToPixel(pick.x, pick.y), Qt::white)) << tag;
                    const double along = (pick.x - t.x) * dir.x + (pick.y - t.y) * dir.y;
                    EXPECT_GT(along, 0.8 * std::max(pick.east, pick.north) * 580 / 8) << tag;
                }
            }
}

TEST(Finder, SavesTheChartAsAVectorPdf) {
    Place sky(11.58, 48.14, 1, noxtest::Serial(2024, 9, 14, 21, 30));
    frmFinder w(sky.session);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("m13.pdf"));
    QString why;
    ASSERT_TRUE(w.SavePdf(path, &why)) << why.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_FALSE(bytes.contains("/Subtype /Image"));  // drawn, not a picture
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
    // A folder cannot be written over.
    EXPECT_FALSE(w.SavePdf(dir.path(), &why));
}
