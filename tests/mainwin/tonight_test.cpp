// The Tonight window from the main window: its tool-panel button, and a
// double-click on a target that moves the main window to its best time.
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "gui/windowregistry.h"
#include "mainwin/frmmain.h"
#include "skywin/frmfinder.h"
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
    // The main window shown in Rome on summer time, in real time.
    bool startInRome() {
        if (!w.Load()) return false;
        session.start.city = QStringLiteral("Rome, Italy");
        session.start.dst = 1;
        QString error;
        if (!w.ApplyStartOptions(&error)) {
            ADD_FAILURE() << error.toStdString();
            return false;
        }
        w.show();
        return true;
    }
    void init() {
        session.systemZoneId = "Europe/Rome";
        skywin::RegisterWindows(session.windows());
        for (const char* file : {"noxdata.dat", "stars.dat", "deepsky.txt"}) folder.copyFromProgram(QString::fromLatin1(file));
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
    ASSERT_TRUE(p.startInRome());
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

TEST(TonightFromMain, ACatalogueTargetShowsNoUnknownDistance) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Program p;
    ASSERT_TRUE(p.startInRome());
    p.w.OpenWindow(QStringLiteral("frmTonight"));
    frmTonight* t = OpenTonight();
    ASSERT_NE(t, nullptr);
    // Vega is on no list of the main window: it takes the catalogue row,
    // with its magnitude and without a distance the catalogue does not give.
    DoubleClick(*t, QStringLiteral("Vega"));
    EXPECT_TRUE(p.w.DeepSkyMode);
    EXPECT_TRUE(p.w.cmbDeepSky->currentText().startsWith(QStringLiteral("Vega")));
    const QString ephemeris = p.w.LabEphem->text();
    EXPECT_FALSE(ephemeris.contains(QStringLiteral("Distance"))) << ephemeris.toStdString();
    EXPECT_FALSE(ephemeris.contains(QStringLiteral("Size"))) << ephemeris.toStdString();
    EXPECT_TRUE(ephemeris.contains(QStringLiteral("Magnitude: 0"))) << ephemeris.toStdString();
    EXPECT_FALSE(p.w.cmdNOX->text().contains(QStringLiteral(" ly"))) << p.w.cmdNOX->text().toStdString();
    EXPECT_TRUE(p.w.cmdNOX->text().startsWith(QStringLiteral("Field: "))) << p.w.cmdNOX->text().toStdString();
    // An object of the window's own list keeps its distance.
    DoubleClick(*t, QStringLiteral("Albireo"));
    EXPECT_EQ(p.w.cmbDeepSky->currentIndex(), 0);
    EXPECT_TRUE(p.w.LabEphem->text().contains(QStringLiteral("Distance: "))) << p.w.LabEphem->text().toStdString();
    EXPECT_TRUE(p.w.cmdNOX->text().endsWith(QStringLiteral(" ly")));
    t->close();
}

TEST(TonightFromMain, CtrlTOpensTonightFromEveryWindowAndCtrlFTheFinder) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Program p;
    ASSERT_TRUE(p.w.Load());
    p.w.show();
    p.w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p.w));
    // From the main window.
    QTest::keyClick(&p.w, Qt::Key_T, Qt::ControlModifier);
    frmTonight* t = OpenTonight();
    ASSERT_NE(t, nullptr);
    t->close();
    QApplication::processEvents();
    ASSERT_EQ(OpenTonight(), nullptr);
    // From a tool window, which gives way to it.
    p.w.OpenWindow(QStringLiteral("frmChart"));
    QPointer<QWidget> chart;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmChart") && w->isVisible()) chart = w;
    ASSERT_NE(chart, nullptr);
    chart->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(chart));
    QTest::keyClick(chart, Qt::Key_T, Qt::ControlModifier);
    t = OpenTonight();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !chart || !chart->isVisible(); }));
    // Ctrl+F in Tonight: the finder chart of the chosen row's target.
    const auto rows = t->tblTargets->findItems(QStringLiteral("Saturn"), Qt::MatchExactly);
    ASSERT_FALSE(rows.isEmpty());
    t->tblTargets->setCurrentItem(rows.front());
    t->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t));
    QTest::keyClick(t, Qt::Key_F, Qt::ControlModifier);
    skywin::frmFinder* finder = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<skywin::frmFinder*>(w); f && f->isVisible()) finder = f;
        return finder != nullptr;
    }));
    EXPECT_EQ(finder->target().name, QStringLiteral("Saturn"));
    finder->close();
    t->close();
}

