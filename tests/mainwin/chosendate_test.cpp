// A date typed into the main window's picker takes effect when the field
// loses focus or another control is pressed, as with Enter.
#include <QDateTimeEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "astro/time.h"
#include "gui/message.h"
#include "mainwin/frmmain.h"
#include "tests/common/messagehandler.h"
#include "tests/common/windowfixture.h"

namespace {

using noxtest::Serial;

TEST(ChosenDate, TypedDateTakesEffectWhenThePickerLosesFocus) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    noxtest::FixtureFolder folder;
    noxtest::PinnedSession session(folder.path(), Serial(2024, 3, 20, 22, 0));
    session.systemZoneId = "UTC";
    const noxtest::ScopedMessageHandler handler([](const QString&, const QString&, gui::MessageKind) {});
    mainwin::frmMain w(session);
    ASSERT_TRUE(w.Load());
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* mode = noxtest::Find<QPushButton>(w, "cmdRealTime");
    QTest::mouseClick(mode, Qt::LeftButton);
    ASSERT_FALSE(session.st.RealTime);
    auto* picker = noxtest::Find<QDateTimeEdit>(w, "DatePK");
    picker->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return picker->hasFocus(); }));
    // Type another year into its section, as a user does.
    picker->setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(picker, "2025");
    ASSERT_EQ(picker->text(), "3/20/2025 22:00");
    EXPECT_EQ(astro::FromSerial(session.st.CurDate).year, 2024);  // not yet
    mode->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !picker->hasFocus(); }));
    EXPECT_EQ(astro::FromSerial(session.st.CurDate).year, 2025);

    // A button that does not take the focus (a body) also takes the typed date first.
    picker->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return picker->hasFocus(); }));
    picker->setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(picker, "2026");
    auto* jupiter = noxtest::Find<QToolButton>(w, "cmdObject(4)");
    ASSERT_FALSE(jupiter->focusPolicy() & Qt::ClickFocus);
    QTest::mouseClick(jupiter, Qt::LeftButton);
    EXPECT_EQ(astro::FromSerial(session.st.CurDate).year, 2026);
    EXPECT_EQ(session.st.SelectedObject, 4);
    QLocale::setDefault(QLocale::system());
}

}  // namespace
