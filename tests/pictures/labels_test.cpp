// The label placement of the sky charts.
#include <gtest/gtest.h>

#include "labels.h"

namespace {

using pics::LabelPlacer;

const std::vector<QPointF> kMoves = pics::nearbyMoves(10, 5, 3, 2);

TEST(LabelPlacer, ALabelOverTheEdgeIsDrawnWholeOnItsSide) {
    LabelPlacer placer(QRectF(0, 0, 1000, 500));
    struct Case {
        double centreX, left, y;
    };
    // An 80 px name centred 10 px from the 0h/24h edge lies wholly on that side.
    for (const Case& c : {Case{10, 0, 20}, Case{990, 920, 40}, Case{-5, 0, 60}, Case{500, 460, 80}}) {
        const auto r = placer.place(QRectF(c.centreX - 40, c.y, 80, 12), {});
        ASSERT_TRUE(r) << c.centreX;
        EXPECT_DOUBLE_EQ(r->left(), c.left) << c.centreX;
        EXPECT_DOUBLE_EQ(r->width(), 80);
    }
}

TEST(LabelPlacer, ACollidingLabelMovesToTheNearestFreePlaceOrIsLeftOut) {
    LabelPlacer placer(QRectF(0, 0, 400, 200));
    placer.block(QRectF(195, 97, 6, 6));  // a bright star
    const QRectF wanted(160, 94, 80, 12);
    const auto first = placer.place(wanted, kMoves);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, wanted.translated(0, -10)) << "two steps up clear the star";
    EXPECT_TRUE(placer.isFree(QRectF(0, 0, 400, 80)));

    const auto second = placer.place(wanted, kMoves);  // "Canis Major" and "Lepus" on one spot
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->intersects(*first));
    EXPECT_FALSE(second->intersects(QRectF(195, 97, 6, 6)));
    EXPECT_LE(std::abs(second->center().y() - wanted.center().y()), 10);

    LabelPlacer full(QRectF(0, 0, 100, 30));
    full.block(QRectF(0, 0, 100, 30));
    EXPECT_FALSE(full.place(QRectF(10, 10, 40, 10), kMoves));
}

TEST(LabelPlacer, MovesRunFromNearToFar) {
    ASSERT_EQ(kMoves.size(), 34u);  // 7 x 5 positions without the unmoved one
    EXPECT_EQ(kMoves.front(), QPointF(0, -5));
    for (std::size_t i = 1; i < kMoves.size(); ++i) {
        auto steps = [](QPointF m) { return (m.x() / 10) * (m.x() / 10) + (m.y() / 5) * (m.y() / 5); };
        EXPECT_LE(steps(kMoves[i - 1]), steps(kMoves[i])) << i;
    }
}

}  // namespace
