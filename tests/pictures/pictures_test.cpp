// The generated pictures: every size, and the content that the windows rely on.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <cmath>
#include <deque>
#include <tuple>
#include <utility>
#include <vector>

namespace {

QImage load(const QString& rel) {
    const QImage img(QDir(NOX_PROGRAM_DIR).filePath(rel));
    EXPECT_FALSE(img.isNull()) << rel.toStdString();
    return img.convertToFormat(QImage::Format_RGB32);
}

QString numbered(const char* pattern, int k) { return QString(pattern).arg(k, 2, 10, QChar('0')); }

double luma(QRgb c) { return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c); }

double meanLuma(const QImage& img, const QRect& r) {
    double sum = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) sum += luma(img.pixel(x, y));
    return sum / (r.width() * r.height());
}

TEST(Pictures, EveryPictureHasItsSize) {
    struct Set {
        const char* pattern;
        int first, last, w, h;
    };
    const Set sets[] = {
        {"images/skychart.png", 0, 0, 1276, 496},
        {"images/planetschart.png", 0, 0, 1022, 548},
        {"images/worldmap.png", 0, 0, 1024, 512},
        {"images/earthmap.png", 0, 0, 250, 125},
        {"images/day.jpg", 0, 0, 650, 180},
        {"images/night.jpg", 0, 0, 650, 180},
        {"images/moon/moonmap.png", 0, 0, 500, 500},
        {"images/moon/sem.png", 0, 0, 360, 120},
        {"images/moon/sunmoondial.png", 0, 0, 480, 480},
        {"images/stars/hrdiagram.png", 0, 0, 240, 357},
        {"images/telescope.png", 0, 0, 250, 106},
        {"images/logo.png", 0, 0, 100, 189},
        {"images/buttons/camera.png", 0, 0, 32, 32},
        {"images/buttons/reel.png", 0, 0, 128, 128},
        {"images/buttons/clapper.png", 0, 0, 128, 128},
        {"images/buttons/tools.png", 0, 0, 128, 128},
        {"planets/p5.bmp", 0, 0, 100, 100},
        {"images/moon/phase100_%1.png", 1, 30, 100, 100},
        {"images/moon/phase100_180_%1.png", 1, 30, 100, 100},
        {"images/moon/phase50_%1.png", 1, 30, 50, 50},
        {"images/moon/phase50_180_%1.png", 1, 30, 50, 50},
        {"images/jupiter/lcm_%1.png", 1, 36, 140, 140},
        {"planets/j%1.bmp", 1, 4, 100, 100},
        {"images/bodies/button_%1.png", 0, 5, 113, 90},
        {"images/bodies/selected_%1.png", 0, 5, 105, 105},
        {"images/deepsky/deepsky_%1.png", 1, 5, 255, 255},
    };
    for (const auto& s : sets)
        for (int k = s.first; k <= s.last; ++k) {
            QString rel = s.pattern;
            if (rel.contains("%1"))
                rel = rel.contains("phase") || rel.contains("lcm") ? numbered(s.pattern, k) : rel.arg(k);
            const QImage img = load(rel);
            EXPECT_EQ(img.size(), QSize(s.w, s.h)) << rel.toStdString();
        }
    EXPECT_EQ(load("images/stars/spectra.png").size(), QSize(206, 110));
}

TEST(Pictures, PhasesFollowTheMoonsAge) {
    const QImage newMoon = load("images/moon/phase100_01.png");
    const QImage firstQuarter = load("images/moon/phase100_08.png");
    const QImage full = load("images/moon/phase100_16.png");
    const QRect left(0, 0, 50, 100), right(50, 0, 50, 100), all(0, 0, 100, 100);
    const double fullLevel = meanLuma(full, all);
    EXPECT_LT(meanLuma(newMoon, all), 0.08 * fullLevel);                           // nearly dark
    EXPECT_GT(meanLuma(firstQuarter, right), 4.0 * meanLuma(firstQuarter, left));  // waxing: lit on the right
    EXPECT_NEAR(meanLuma(full, left) / meanLuma(full, right), 1.0, 0.2);           // the whole disc lit
    EXPECT_GT(fullLevel, 60.0);
    for (int k = 2; k <= 15; ++k)  // waxing: brighter every day up to the full Moon
        EXPECT_LT(meanLuma(load(numbered("images/moon/phase100_%1.png", k - 1)), all),
                  meanLuma(load(numbered("images/moon/phase100_%1.png", k)), all))
            << k;
}

TEST(Pictures, TurnedSetsMirrorTheNorthUpSets) {
    for (const char* set : {"phase100", "phase50"})
        for (int k = 1; k <= 30; ++k) {
            const QImage a = load(numbered((QString("images/moon/") + set + "_%1.png").toLatin1(), k));
            const QImage b = load(numbered((QString("images/moon/") + set + "_180_%1.png").toLatin1(), k));
            ASSERT_EQ(a.size(), b.size());
            bool same = true;
            for (int y = 0; y < a.height() && same; ++y)
                for (int x = 0; x < a.width() && same; ++x)
                    same = a.pixel(x, y) == b.pixel(a.width() - 1 - x, a.height() - 1 - y);
            EXPECT_TRUE(same) << set << " " << k;
        }
}

TEST(Pictures, MoonMapLabelsFallOnTheirFeatures) {
    const QImage map = load("images/moon/moonmap.png");
    // Label corners of the name tables: a sea's name is centred on it, a crater's name starts at it.
    const double crisium = meanLuma(map, QRect(395, 176, 50, 20));
    const double tychoHighlands = meanLuma(map, QRect(205, 400, 40, 30));
    const double tranquillitatis = meanLuma(map, QRect(300, 206, 50, 20));
    EXPECT_LT(crisium, 0.8 * tychoHighlands);
    EXPECT_LT(tranquillitatis, 0.8 * tychoHighlands);
    EXPECT_LT(meanLuma(map, QRect(0, 0, 15, 15)), 2.0);  // black sky in the corner
}

// The dial's grey circles bound the sector fills: exact colour, and a fill cannot cross them.
TEST(Pictures, DialCirclesAreExactAndCloseTheRings) {
    const QImage dial = load("images/moon/sunmoondial.png");
    const QRgb grey = qRgb(198, 198, 198);
    for (double r : {155.0, 181.0, 207.0})
        for (int deg = 0; deg < 360; deg += 7) {
            // The first pixel at or beyond the radius along the ray is grey.
            const double a = deg * 3.14159265358979 / 180.0;
            bool hit = false;
            for (double s = r - 1.5; s <= r + 1.5 && !hit; s += 0.05) {
                const int x = int(std::lround(240 + s * std::cos(a))), y = int(std::lround(240 + s * std::sin(a)));
                hit = dial.pixel(x, y) == grey;
            }
            EXPECT_TRUE(hit) << "radius " << r << " angle " << deg;
        }
    // Flood the Sun ring (radius 195) and the Moon ring (167) with 8-connected steps.
    for (auto [start, inner, outer] : {std::tuple{195.0, 181.0, 207.0}, std::tuple{167.0, 155.0, 181.0}}) {
        std::vector<bool> seen(480 * 480);
        std::deque<std::pair<int, int>> todo{{int(240 + start), 240}};
        double minR = 1e9, maxR = 0;
        while (!todo.empty()) {
            auto [x, y] = todo.front();
            todo.pop_front();
            if (x < 0 || y < 0 || x >= 480 || y >= 480 || seen[y * 480 + x] || dial.pixel(x, y) == grey) continue;
            seen[y * 480 + x] = true;
            const double d = std::hypot(x - 240.0, y - 240.0);
            minR = std::min(minR, d);
            maxR = std::max(maxR, d);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) todo.emplace_back(x + dx, y + dy);
        }
        EXPECT_GT(minR, inner - 0.5);
        EXPECT_LT(maxR, outer + 0.5);
    }
}

TEST(Pictures, MapsAndChartsAreOrientedAsTheirCoordinates) {
    // Sky chart: x = RA from 360 at the left, y = Dec from +70 at the top. Sirius is bright.
    const QImage chart = load("images/skychart.png");
    auto chartPixel = [](double ra, double dec) {
        return QPoint(int((360 - ra) / 360 * 1276), int((70 - dec) / 140 * 496));
    };
    EXPECT_GT(luma(chart.pixel(chartPixel(101.287, -16.716))), 200);
    EXPECT_GT(luma(chart.pixel(chartPixel(279.235, 38.784))), 200);  // Vega
    // Planets chart: the same projection over Dec +96.74 to -96.04 on 1022 x 548.
    const QImage planets = load("images/planetschart.png");
    auto planetsPixel = [](double ra, double dec) {
        return QPoint(int((360 - ra) / 360 * 1022), int((96.74 - dec) / 192.78 * 548));
    };
    EXPECT_GT(luma(planets.pixel(planetsPixel(101.287, -16.716))), 200);
    EXPECT_GT(luma(planets.pixel(planetsPixel(279.235, 38.784))), 200);

    // World map: longitude -180 at the left. The Sahara is sand, the Pacific is blue.
    const QImage world = load("images/worldmap.png");
    auto worldPixel = [](double lon, double lat) {
        return QPoint(int((lon + 180) / 360 * 1024), int((90 - lat) / 180 * 512));
    };
    const QRgb sahara = world.pixel(worldPixel(10, 23)), pacific = world.pixel(worldPixel(-150, 0));
    EXPECT_GT(qRed(sahara), qBlue(sahara));
    EXPECT_GT(qBlue(pacific), qRed(pacific));

    // Deep-sky pictures: the object is in the middle, brighter than the picture's corners.
    for (int k = 1; k <= 5; ++k) {
        const QImage img = load(QString("images/deepsky/deepsky_%1.png").arg(k));
        EXPECT_GT(meanLuma(img, QRect(107, 107, 40, 40)), meanLuma(img, QRect(0, 0, 30, 30))) << k;
    }
}

// The photographs fill their pictures: no corner shows the black beyond a photograph's edge or
// the black bands of a wide photograph padded to a square (M17), only its sky with stars (the
// darkest corner, of M17, has 19 of 256 pixels lit; a band none).
TEST(Pictures, DeepSkyPhotographsHaveNoEmptyCorners) {
    for (int k = 2; k <= 5; ++k) {
        const QImage img = load(QString("images/deepsky/deepsky_%1.png").arg(k));
        for (const QPoint corner : {QPoint(0, 0), QPoint(239, 0), QPoint(0, 239), QPoint(239, 239)}) {
            int lit = 0;
            for (int y = corner.y(); y < corner.y() + 16; ++y)
                for (int x = corner.x(); x < corner.x() + 16; ++x) lit += luma(img.pixel(x, y)) > 2.5;
            EXPECT_GE(lit, 8) << "picture " << k << " corner " << corner.x() << "," << corner.y();
        }
    }
}

// System II longitude grows to the west: the Great Red Spot (49 W on the map) faces the viewer at
// central meridian 50 (face 6) and is on the far side at 230 (face 24).
TEST(Pictures, JupiterFacesTurnWithTheCentralMeridian) {
    auto redness = [](const QImage& img) {
        double r = 0;
        for (int y = 84; y < 96; ++y)
            for (int x = 64; x < 76; ++x) r += qRed(img.pixel(x, y)) - qBlue(img.pixel(x, y));
        return r / 144;
    };
    const double facing = redness(load("images/jupiter/lcm_06.png"));
    EXPECT_GT(facing, redness(load("images/jupiter/lcm_24.png")) + 20);
    EXPECT_GT(facing, redness(load("images/jupiter/lcm_01.png")) + 10);  // at 0 the spot is 49 degrees to the left
}

// The diagram's frame lies where the star data window's marker formulas put B-V -0.5 and 3.0
// (x = 54 (B-V) + 61) and absolute magnitude -10 (y = 12.45 M + 134).
TEST(Pictures, HrDiagramAxesMatchTheMarker) {
    const QImage hr = load("images/stars/hrdiagram.png");
    auto column = [&](int x) {
        double m = 1e9;
        for (int y = 60; y <= 300; ++y) m = std::min(m, luma(hr.pixel(x, y)));
        return m;
    };
    auto row = [&](int y) {
        double m = 1e9;
        for (int x = 60; x <= 200; ++x) m = std::min(m, luma(hr.pixel(x, y)));
        return m;
    };
    const double left = 54 * -0.5 + 61, right = 54 * 3.0 + 61, top = 12.45 * -10 + 134;
    EXPECT_GT(std::max(column(int(left) - 1), column(int(left))), 40.0);
    EXPECT_GT(std::max(column(int(right) - 1), column(int(right))), 40.0);
    EXPECT_GT(std::max(row(int(top)), row(int(top) + 1)), 40.0);
    EXPECT_LT(column(int(left) + 4), 40.0);  // a line, not a filled area
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
