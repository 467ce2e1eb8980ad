// The Tonight window from the main window: its tool-panel button, and a
// double-click on a target that moves the main window to its best time.
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "gui/windowregistry.h"
#include "mainwin/frmmain.h"
#include "skywin/frmtonight.h"
#include "skywin/register.h"
#include "tests/common/windowfixture.h"

namespace {

using skywin::frmTonight;

struct Program {
    noxtest::FixtureFolder folder;
    noxtest::PinnedSession session;
    mainwin::frmMain w;
    Program() : session(folder.path(), noxtest::Serial(2024, 6, 21, 21, 0)), w((init(), session)) {}
    void init() {
        session.systemZoneId = "Europe/Rome";
        skywin::RegisterWindows(session.windows());
        folder.copyFromProgram(QStringLiteral("noxdata.dat"));
    }
};

frmTonight* OpenTonight() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<frmTonight*>(w); t && t->isVisible()) return t;
    return nullptr;
}

// Double-clicks the row of a target, as the user does.
void DoubleClick(frmTonight& t, const QString& title) {
    const auto items = t.tblTargets->findItems(title, Qt::MatchExactly);
    ASSERT_FALSE(items.isEmpty()) << title.toStdString();
    QTableWidgetItem* item = items.front();
    t.tblTargets->scrollToItem(item);
    const QPoint at = t.tblTargets->visualItemRect(item).center();
    // A view takes a double-click on the item pressed before it, as a mouse sends it.
    QTest::mouseClick(t.tblTargets->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(t.tblTargets->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace

TEST(TonightFromMain, FirstToolButtonOpensIt) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Program p;
    ASSERT_TRUE(p.w.Load());
    auto* button = p.w.findChild<QPushButton*>(QStringLiteral("cmdTonight"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Tonight");
    EXPECT_EQ(button->parentWidget(), p.w.Frame2);
    for (QPushButton* other : p.w.Frame2->findChildren<QPushButton*>())
        if (other != button) {  // after Tonight in reading order: below it, or beside it on its right
            const bool after = other->y() > button->y() || (other->y() == button->y() && other->x() > button->geometry().right());
            EXPECT_TRUE(after) << other->objectName().toStdString();
        }
    for (QPushButton* b : p.w.Frame2->findChildren<QPushButton*>())
        EXPECT_LE(b->geometry().bottom(), p.w.Frame2->height()) << b->objectName().toStdString();
    button->click();
    frmTonight* t = OpenTonight();
    ASSERT_NE(t, nullptr);
    t->close();
}

TEST(TonightFromMain, DoubleClickShowsTheTargetAtItsBestTime) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Program p;
    ASSERT_TRUE(p.w.Load());
    p.session.start.city = QStringLiteral("Rome, Italy");
    p.session.start.dst = 1;
    QString error;
    ASSERT_TRUE(p.w.ApplyStartOptions(&error)) << error.toStdString();
    p.w.show();
    ASSERT_TRUE(p.session.st.RealTime);
    p.w.OpenWindow(QStringLiteral("frmTonight"));
    frmTonight* t = OpenTonight();
    ASSERT_NE(t, nullptr);
    auto target = [t](const char* name) -> const astro::Target& {
        for (const astro::Target& x : t->night().targets)
            if (x.name == name) return x;
        ADD_FAILURE() << name;
        return t->night().targets.front();
    };

    // Saturn, a body of the window: selected-date mode at its best time, Saturn chosen.
    DoubleClick(*t, QStringLiteral("Saturn"));
    const double best = target("Saturn").best;
    EXPECT_FALSE(p.session.st.RealTime);
    EXPECT_NEAR(p.session.st.CurDate, best, 1.0 / 86400);
    EXPECT_NEAR(gui::Session::FromDateTime(p.w.DatePK->dateTime()), best, 1.0 / 86400);
    EXPECT_EQ(p.session.st.SelectedObject, 5);
    EXPECT_TRUE(p.w.cmdObject[5]->isChecked());
    EXPECT_FALSE(p.w.DeepSkyMode);

    // Then Albireo, on the window's deep-sky list, at its own best time.
    DoubleClick(*t, QStringLiteral("Albireo"));
    EXPECT_NEAR(p.session.st.CurDate, target("Albireo").best, 1.0 / 86400);
    EXPECT_TRUE(p.w.DeepSkyMode);
    EXPECT_EQ(p.w.cmbDeepSky->currentIndex(), 0);

    // The Moon: the Moon's button.
    DoubleClick(*t, QStringLiteral("Moon"));
    EXPECT_NEAR(p.session.st.CurDate, target("Moon").best, 1.0 / 86400);
    EXPECT_EQ(p.session.st.SelectedObject, 0);
    EXPECT_FALSE(p.w.DeepSkyMode);
    t->close();
}
