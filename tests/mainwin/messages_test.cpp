// Help and notices come with the information icon under the program's title;
// the Sun's ephemeris box carries the program's title too.
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "astro/nametables.h"
#include "astro/observer.h"
#include "gui/message.h"
#include "mainwin/frmmain.h"
#include "moonwin/frmmoondata.h"
#include "tests/common/messagehandler.h"
#include "tests/common/windowfixture.h"

namespace {

// One message box caught by the handler below: its title and kind, without the text.
struct Seen {
    QString title;
    gui::MessageKind kind;
};

TEST(Messages, HelpIsInformationAndTheSunBoxHasTheProgramsTitle) {
    std::vector<Seen> seen;
    // While the handler is in scope, each message box is recorded into seen instead of being
    // shown.
    const noxtest::ScopedMessageHandler handler(
        [&](const QString& title, const QString&, gui::MessageKind kind) { seen.push_back({title, kind}); });
    noxtest::FixtureFolder folder;
    noxtest::PinnedSession session(folder.path(), noxtest::Serial(2024, 6, 21, 21, 0));
    session.systemZoneId = "UTC";
    astro::FillNameTables(session.st);
    // The help label is clicked once for each MoonSimMode value, each time on a fresh window that
    // is destroyed at the end of the loop body.
    for (bool calendar : {true, false}) {
        session.st.MoonSimMode = calendar;
        moonwin::frmMoonData w(session);
        QTest::mouseClick(noxtest::Find<QLabel>(w, "labH"), Qt::LeftButton);
    }
    // Exactly two means one box per click, one for each mode.
    ASSERT_EQ(seen.size(), 2u);
    for (const Seen& s : seen) {
        EXPECT_EQ(s.title, "Starglass Companion");
        EXPECT_EQ(s.kind, gui::MessageKind::Information);
    }
    // Cleared so that only the box from the main window's label is counted next.
    seen.clear();
    mainwin::frmMain main(session);
    ASSERT_TRUE(main.Load());
    QTest::mouseClick(noxtest::Find<QLabel>(main, "labSRS"), Qt::LeftButton);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "Starglass Companion");
}

}  // namespace
