// The drawing surface's texts as assistive technology sees them through Qt's
// accessibility interfaces: printed texts, groups, clearing, child widgets.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "gui/drawsurface.h"
#include "tests/a11y/accessibletexts.h"

using gui::DrawSurface;
using noxtest::DrawnTexts;

TEST(AccessibleSurface, PrintedTextsGroupsAndClearing) {
    QWidget top;
    top.resize(400, 300);
    auto* s = new DrawSurface(&top);
    s->setGeometry(20, 30, 360, 180);
    s->Scale(360, 90, 0, -90);  // x grows leftwards, y upwards: 1 px per degree
    auto* label = new QLabel(QStringLiteral("read-out"), s);
    top.show();

    QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(s);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->role(), QAccessible::Canvas);
    EXPECT_TRUE(DrawnTexts(s).isEmpty());

    s->Print(300, 60, QStringLiteral("Vega"));
    s->Print(100, -20, QStringLiteral("Rigel"));
    QList<noxtest::Item> items = DrawnTexts(s);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].name, "Vega");
    EXPECT_EQ(items[1].name, "Rigel");
    // Top-left corner at the print position, in screen pixels.
    EXPECT_EQ(items[0].rect.topLeft(), s->mapToGlobal(QPoint(60, 30)));
    EXPECT_EQ(items[1].rect.topLeft(), s->mapToGlobal(QPoint(260, 110)));
    EXPECT_GT(items[1].rect.width(), 10);
    // The label placed on the surface stays its first child.
    ASSERT_EQ(surface->childCount(), 3);
    EXPECT_EQ(surface->child(0)->object(), label);
    EXPECT_EQ(surface->indexOfChild(surface->child(2)), 2);
    EXPECT_EQ(surface->child(2)->parent(), surface);
    const QPoint inRigel = items[1].rect.center();
    ASSERT_NE(surface->childAt(inRigel.x(), inRigel.y()), nullptr);
    EXPECT_EQ(surface->childAt(inRigel.x(), inRigel.y())->text(QAccessible::Name), "Rigel");

    // A group stands for the texts printed inside it, and only those.
    s->AddAccessibleText(310, 70, 250, 40, QStringLiteral("Vega, magnitude 0.0"));
    items = DrawnTexts(s);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].name, "Rigel");
    EXPECT_EQ(items[1].name, "Vega, magnitude 0.0");
    EXPECT_EQ(items[1].rect, QRect(s->mapToGlobal(QPoint(50, 20)), QSize(60, 30)));
    // A later group over the same place keeps the earlier one.
    s->AddAccessibleText(320, 80, 240, 30, QStringLiteral("Lyra"));
    EXPECT_EQ(DrawnTexts(s).size(), 3);

    s->Cls();
    EXPECT_TRUE(DrawnTexts(s).isEmpty());
    EXPECT_EQ(surface->childCount(), 1);
}

TEST(AccessibleSurface, MissingPictureNoteIsRead) {
    DrawSurface s;
    s.resize(100, 100);
    s.LoadPicture(QStringLiteral("/nonexistent/dial.png"));
    s.Print(0, 0, QStringLiteral("12"));
    const QList<noxtest::Item> items = DrawnTexts(&s);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].name, "picture missing: dial.png");
    EXPECT_EQ(items[1].name, "12");
}

TEST(AccessibleSurface, ClickableSurfaceTakesTabEnterAndSpace) {
    QWidget top;
    top.resize(300, 200);
    auto* before = new QLineEdit(&top);
    before->setGeometry(0, 0, 100, 20);
    auto* plain = new DrawSurface(&top);  // a picture nothing acts on stays out of the tab chain
    plain->setGeometry(0, 30, 100, 100);
    auto* map = new DrawSurface(&top);
    map->setGeometry(150, 30, 100, 100);
    map->Scale(0, 0, 100, 100);
    int clicks = 0;
    QObject::connect(map, &DrawSurface::clicked, [&] { ++clicks; });
    top.show();
    QApplication::setActiveWindow(&top);
    before->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return before->hasFocus(); }));
    EXPECT_FALSE(plain->IsClickable());
    EXPECT_EQ(plain->focusPolicy(), Qt::NoFocus);

    QTest::keyClick(&top, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return map->hasFocus(); }));
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) QTest::keyClick(map, k);
    EXPECT_EQ(clicks, 3);
    QTest::keyClick(map, Qt::Key_A);
    QTest::keyClick(map, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(clicks, 3);

    // The focus shows as a frame in the highlight colour, on the screen only.
    const QColor highlight = map->palette().color(QPalette::Highlight);
    EXPECT_EQ(map->grab().toImage().pixelColor(1, 50), highlight);
    EXPECT_NE(map->Image().pixelColor(1, 50), highlight);
    before->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !map->hasFocus(); }));
    EXPECT_NE(map->grab().toImage().pixelColor(1, 50), highlight);

    // Assistive technology presses it like a button.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(map);
    ASSERT_NE(a->actionInterface(), nullptr);
    EXPECT_TRUE(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 4);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(plain)->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
}
