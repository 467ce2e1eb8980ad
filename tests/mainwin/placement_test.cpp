// Tool windows open centred on the window that opened them and inside the
// screen's available area, also when they grow.
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "accessory/register.h"
#include "gui/message.h"
#include "gui/toolwindow.h"
#include "gui/windowregistry.h"
#include "moonwin/register.h"
#include "skywin/register.h"
#include "tests/common/messagehandler.h"
#include "tests/common/windowfixture.h"

namespace {

TEST(Placement, PlaceInsideCentresAndKeepsInside) {
    const QRect area(0, 0, 1280, 800);
    struct Case {
        QPoint centre;
        QSize outer;
        QPoint topLeft;
    };
    const Case cases[] = {
        {{640, 400}, {400, 300}, {440, 250}},    // centred
        {{1200, 750}, {400, 300}, {880, 500}},   // moved left and up
        {{50, 20}, {400, 300}, {0, 0}},          // moved right and down
        {{640, 400}, {1400, 900}, {0, 0}},       // too large: the top-left corner
        {{1000, 400}, {671, 440}, {609, 180}},   // the wide star data
    };
    for (const Case& c : cases)
        EXPECT_EQ(gui::PlaceInside(area, c.centre, c.outer), c.topLeft) << c.centre.x() << "," << c.centre.y();
}

TEST(Placement, EveryToolWindowOpensOnItsOpenerInsideTheScreen) {
    noxtest::FixtureFolder folder;
    noxtest::PinnedSession session(folder.path(), noxtest::Serial(2024, 6, 21, 21, 0));
    session.start.camera = QStringLiteral("test");
    moonwin::RegisterWindows(session.windows());
    skywin::RegisterWindows(session.windows());
    accessory::RegisterWindows(session.windows());
    const noxtest::ScopedMessageHandler handler([](const QString&, const QString&, gui::MessageKind) {});

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (bool corner : {false, true}) {
        QWidget opener;
        opener.resize(300, 200);
        QRect at(QPoint(0, 0), opener.size());
        at.moveCenter(area.center());
        if (corner) at.moveBottomRight(area.bottomRight());
        opener.move(at.topLeft());
        opener.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&opener));
        for (const QString& name : session.windows().names()) {
            QWidget* w = session.windows().create(name, session, &opener);
            ASSERT_NE(w, nullptr);
            gui::ToolWindow::OpenModal(w, &opener);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
            // Under a window manager the frame comes a moment after the window.
            if (QGuiApplication::platformName() == QLatin1String("xcb")) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return w->frameGeometry() != w->geometry(); }, 2000));
            }
            QApplication::processEvents();  // the outer size fixed with the frame
            const QRect frame = w->frameGeometry();
            SCOPED_TRACE(name.toStdString() + (corner ? " corner" : " centre"));
            // Each direction: inside the area when it fits, else from its start.
            if (frame.width() <= area.width()) {
                EXPECT_GE(frame.left(), area.left());
                EXPECT_LE(frame.right(), area.right());
                if (!corner) {
                    EXPECT_LE(std::abs(frame.center().x() - opener.frameGeometry().center().x()), 2);
                }
            } else {
                EXPECT_EQ(frame.left(), area.left());
            }
            if (frame.height() <= area.height()) {
                EXPECT_GE(frame.top(), area.top());
                EXPECT_LE(frame.bottom(), area.bottom());
                if (!corner) {
                    EXPECT_LE(std::abs(frame.center().y() - opener.frameGeometry().center().y()), 2);
                }
            } else {
                EXPECT_EQ(frame.top(), area.top());
            }
            // No control runs past the window's right or bottom edge (the
            // layouts are given for the outer size; a frame takes a few pixels
            // of it). The star data's narrow layout hides its wide half.
            auto checkEdges = [&](QSize outer) {
                for (QWidget* child : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                    if (!child->isVisible() || child->isWindow()) continue;
                    EXPECT_LE(child->geometry().right(), outer.width() - 1) << child->objectName().toStdString();
                    EXPECT_LE(child->geometry().bottom(), outer.height() - 1) << child->objectName().toStdString();
                }
            };
            if (name != QLatin1String("frmStarData")) checkEdges(frame.size());
            if (name == QLatin1String("frmStarData")) {
                // "More >" widens the window; it stays inside the screen.
                QTest::mouseClick(noxtest::Find<QPushButton>(*w, "cmdMore"), Qt::LeftButton);
                QApplication::processEvents();
                const QRect wide = w->frameGeometry();
                EXPECT_GT(wide.width(), frame.width());
                checkEdges(wide.size());
                if (wide.width() <= area.width()) {
                    EXPECT_TRUE(area.contains(wide));
                }
            }
            w->close();
            QApplication::processEvents();
        }
    }
}

}  // namespace
