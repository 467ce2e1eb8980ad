// The horizon panorama follows the Sun's altitude: day, a blend in twilight,
// night; a click switches it by hand until another instant is picked.
#include <QDateTimeEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "gui/drawsurface.h"
#include "gui/message.h"
#include "mainwin/frmmain.h"
#include "tests/common/messagehandler.h"
#include "tests/common/windowfixture.h"

namespace {

using noxtest::Serial;

bool Near(QColor a, QColor b, int tol = 6) {
    return std::abs(a.red() - b.red()) <= tol && std::abs(a.green() - b.green()) <= tol &&
           std::abs(a.blue() - b.blue()) <= tol;
}

TEST(Panorama, FollowsTheSunAndAClickHoldsUntilAnotherInstant) {
    const QColor day(90, 160, 230), night(10, 10, 40);
    noxtest::FixtureFolder folder;
    for (auto [name, colour] : {std::pair{"images/day.jpg", day}, std::pair{"images/night.jpg", night}}) {
        QImage img(650, 180, QImage::Format_RGB32);
        img.fill(colour);
        folder.writePicture(QString::fromLatin1(name), img);
    }
    noxtest::PinnedSession session(folder.path(), Serial(2024, 12, 21, 12, 0));
    session.systemZoneId = "UTC";  // Greenwich
    const noxtest::ScopedMessageHandler handler([](const QString&, const QString&, gui::MessageKind) {});
    mainwin::frmMain w(session);
    ASSERT_TRUE(w.Load());
    QTest::mouseClick(noxtest::Find<QPushButton>(w, "cmdRealTime"), Qt::LeftButton);
    ASSERT_FALSE(session.st.RealTime);
    auto* picker = noxtest::Find<QDateTimeEdit>(w, "DatePK");
    auto* pano = noxtest::Find<gui::DrawSurface>(w, "picHorizon");
    auto pick = [&](int h, int m) { picker->setDateTime(QDateTime(QDate(2024, 12, 21), QTime(h, m), Qt::UTC)); };
    auto shown = [&] { return pano->Image().pixelColor(640, 175); };
    const double kDeg = 57.2957795130824;

    pick(12, 0);
    ASSERT_GT(session.st.SunAlt * kDeg, 10);
    EXPECT_TRUE(Near(shown(), day));
    EXPECT_FALSE(w.NightView);

    pick(20, 0);  // the Sun 40 degrees down
    ASSERT_LT(session.st.SunAlt * kDeg, -12);
    EXPECT_TRUE(Near(shown(), night));
    EXPECT_TRUE(w.NightView);

    // By hand: the day picture stays through updates of the same instant.
    QTest::mouseClick(pano, Qt::LeftButton, {}, QPoint(300, 100));
    EXPECT_TRUE(Near(shown(), day));
    QTest::mouseClick(noxtest::Find<QToolButton>(w, "cmdObject(4)"), Qt::LeftButton);
    EXPECT_TRUE(Near(shown(), day));

    // Twilight: between the two pictures.
    pick(16, 40);
    const double alt = session.st.SunAlt * kDeg;
    ASSERT_LT(alt, -0.833);
    ASSERT_GT(alt, -12);
    const QColor c = shown();
    EXPECT_FALSE(Near(c, day, 20));
    EXPECT_FALSE(Near(c, night, 20));
    EXPECT_LT(c.blue(), day.blue());
    EXPECT_GT(c.blue(), night.blue());

    // Another instant: the Sun's picture again.
    pick(20, 0);
    EXPECT_TRUE(Near(shown(), night));
}

}  // namespace
