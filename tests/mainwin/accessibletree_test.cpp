// What a screen reader reads is what is shown: every text in the accessible
// tree of every window belongs to a widget on the screen, or is marked
// invisible, and a warning that is hidden holds no text to read.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "gui/windowregistry.h"
#include "tests/common/programfixture.h"

namespace {

using noxtest::Serial;

// A named node of the tree that a user could not see.
struct Phantom {
    QString path, text;
};

// The web page's accessible objects come from Chromium inside Qt WebEngine,
// built without run-time type information: the sanitizer's vptr check cannot
// read their type and stops at the first call.
#if defined(__clang__)
#define NOX_NO_VPTR_CHECK __attribute__((no_sanitize("vptr")))
#else
#define NOX_NO_VPTR_CHECK
#endif

// The widget behind a node, or the nearest one above it (drawn texts).
NOX_NO_VPTR_CHECK QWidget* WidgetOf(QAccessibleInterface* a) {
    for (QAccessibleInterface* i = a; i; i = i->parent())
        if (auto* w = qobject_cast<QWidget*>(i->object())) return w;
    return nullptr;
}

// Whether a widget can be seen: shown itself and by every parent, inside
// each parent's area (a scrolled-out part of the main window counts: the
// window scrolls to it), and not wholly under a sibling drawn above it.
bool OnScreen(QWidget* w) {
    if (!w || !w->isVisible()) return false;
    for (QWidget* c = w; c && !c->isWindow(); c = c->parentWidget()) {
        QWidget* parent = c->parentWidget();
        if (!parent || !QRect(QPoint(), parent->size()).intersects(c->geometry())) return false;
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(c) + 1; i < siblings.size(); ++i) {
            auto* above = qobject_cast<QWidget*>(siblings[i]);
            if (above && above->isVisible() && !above->isWindow() && above->geometry().contains(c->geometry()))
                return false;
        }
    }
    return true;
}

NOX_NO_VPTR_CHECK void Walk(QAccessibleInterface* a, const QString& path, QList<Phantom>& out, int depth = 0) {
    if (!a || depth > 40) return;
    const QString name = a->text(QAccessible::Name).trimmed();
    if (!name.isEmpty() && !a->state().invisible && !OnScreen(WidgetOf(a))) out.append({path, name});
    // A closed drop-down's list is read as its entries, as every Qt program does.
    if (qobject_cast<QComboBox*>(a->object())) return;
    for (int i = 0; i < a->childCount(); ++i) {
        QAccessibleInterface* c = a->child(i);
        const QObject* o = c ? c->object() : nullptr;
        Walk(c, path + QLatin1Char('/') + (o && !o->objectName().isEmpty() ? o->objectName() : QString::number(i)),
             out, depth + 1);
    }
}

QList<Phantom> PhantomsOf(QWidget* window) {
    QList<Phantom> out;
    Walk(QAccessible::queryAccessibleInterface(window), window->objectName(), out);
    return out;
}

std::string Describe(const QList<Phantom>& phantoms) {
    std::string s;
    for (const Phantom& p : phantoms) s += "\n  " + p.path.toStdString() + ": " + p.text.toStdString();
    return s;
}

}  // namespace

TEST(AccessibleTree, EveryWindowReadsOnlyWhatItShows) {
    noxtest::FullFolder folder;
    noxtest::Program p(folder.path());
    ASSERT_TRUE(p.w.Load());
    p.w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.w));
    EXPECT_TRUE(PhantomsOf(&p.w).isEmpty()) << "frmMain" << Describe(PhantomsOf(&p.w));
    for (const QString& name : p.session.windows().names()) {
        p.w.OpenWindow(name);
        QWidget* tool = gui::WindowRegistry::FindOpen(name);
        ASSERT_NE(tool, nullptr) << name.toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tool)) << name.toStdString();
        const QList<Phantom> phantoms = PhantomsOf(tool);
        EXPECT_TRUE(phantoms.isEmpty()) << name.toStdString() << Describe(phantoms);
        tool->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(AccessibleTree, TheSunWarningIsReadOnlyWhileItIsShown) {
    noxtest::FullFolder folder;
    noxtest::Program p(folder.path());
    ASSERT_TRUE(p.w.Load());
    p.w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.w));
    // The day of the New Moon of 2024-06-06 (12:38 UT): the Moon a few
    // degrees from the Sun; then the Pleiades, far from it (RA 3.8 h against
    // the Sun's 5 h, but 24 degrees north of it).
    p.w.ShowAt(Serial(2024, 6, 6, 12, 0), QStringLiteral("Moon"), 0);
    auto* warning = p.w.findChild<QLabel*>(QStringLiteral("labSunWarning"));
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(OnScreen(warning));
    EXPECT_TRUE(warning->text().contains("from the Sun")) << warning->text().toStdString();
    EXPECT_TRUE(PhantomsOf(&p.w).isEmpty()) << Describe(PhantomsOf(&p.w));

    auto* deepSky = p.w.findChild<QComboBox*>(QStringLiteral("cmbDeepSky"));
    ASSERT_NE(deepSky, nullptr);
    deepSky->setCurrentIndex(4);
    emit deepSky->activated(4);
    const QList<Phantom> phantoms = PhantomsOf(&p.w);
    EXPECT_TRUE(phantoms.isEmpty()) << Describe(phantoms);
    // The hidden warning keeps no text: the Moon's separation, read while the
    // Pleiades are chosen, would be a false alarm.
    EXPECT_FALSE(warning->isVisible());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(warning)->text(QAccessible::Name), QString());
    EXPECT_EQ(p.w.findChild<QLabel*>(QStringLiteral("labFovWarning"))->text(), QString());
}
