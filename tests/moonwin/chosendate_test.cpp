// The Moon calendar and the phase simulation open on the main window's date
// when it shows a chosen date; "This" and "Reset" return to the present.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "astro/nametables.h"
#include "astro/observer.h"
#include "moonwin/frmmoondata.h"
#include "tests/common/windowfixture.h"

namespace {

using noxtest::Find;
using noxtest::Serial;

TEST(ChosenDate, CalendarAndSimulationOpenOnTheMainWindowsDate) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QLocale::setDefault(english);
    noxtest::FixtureFolder folder;
    noxtest::PinnedSession session(folder.path(), Serial(2030, 1, 10, 12), english);
    astro::FillNameTables(session.st);
    astro::SetObserver(session.st, -0.1278, 51.5074, 0, 0);
    session.st.RealTime = false;
    session.st.CurDate = Serial(2024, 6, 21, 21);
    const QString shownDay = session.texts().date(Serial(2024, 6, 21));
    const QString today = session.texts().date(Serial(2030, 1, 10));
    for (bool calendar : {true, false}) {
        session.st.MoonSimMode = calendar;  // the opener sets the opposite of the wanted mode
        moonwin::frmMoonData w(session);
        w.show();
        auto click = [&](const char* name) { QTest::mouseClick(Find<QPushButton>(w, name), Qt::LeftButton); };
        if (calendar) {
            EXPECT_EQ(Find<QLabel>(w, "labH")->text(), "June 2024");
            click("cmdNext");
            EXPECT_EQ(Find<QLabel>(w, "labH")->text(), "July 2024");
            click("cmdThis");
            EXPECT_EQ(Find<QLabel>(w, "labH")->text(), "January 2030");
        } else {
            EXPECT_EQ(Find<QLabel>(w, "labM")->text().split("\r\n").value(1), shownDay + " - 00:00 LT");
            click("cmdStop");
            EXPECT_EQ(Find<QLabel>(w, "labM")->text().split("\r\n").value(1), today + " - 00:00 LT");
        }
        w.close();
    }
    QLocale::setDefault(QLocale::system());
}

}  // namespace
