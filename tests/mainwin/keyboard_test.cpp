// Every window by keyboard: Tab visits every control once in reading order,
// Enter and Space work the picture-only controls as a click does, Escape
// closes every tool window, and the focus shows in night mode.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QVariantAnimation>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

#include "accessory/register.h"
#include "astro/format.h"
#include "astro/galileanview.h"
#include "astro/planetschart.h"
#include "gui/clicklabel.h"
#include "gui/drawsurface.h"
#include "gui/keyboard.h"
#include "gui/names.h"
#include "gui/nightmode.h"
#include "gui/windowregistry.h"
#include "mainwin/frmmain.h"
#include "mainwin/register.h"
#include "moonwin/register.h"
#include "skywin/frmchart.h"
#include "skywin/frmgalilean.h"
#include "skywin/register.h"
#include "tests/common/programfixture.h"
#include "tests/common/windowfixture.h"

namespace {

using noxtest::FullFolder;

struct Program : noxtest::Program {
    using noxtest::Program::Program;
    bool start() {
        if (!w.Load()) return false;
        w.show();
        return QTest::qWaitForWindowExposed(&w);
    }
    // Shown at its own size and the active window.
    bool startActive() {
        w.setFitToScreen(false);
        if (!start()) return false;
        w.activateWindow();
        return QTest::qWaitForWindowActive(&w);
    }
};

QWidget* ShownWindow(const QString& name) {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && t->objectName() == name) return t;
    return nullptr;
}

QString Name(const QWidget* w) {
    return w ? w->objectName() + QStringLiteral(" (") + QLatin1String(w->metaObject()->className()) + QLatin1Char(')')
             : QStringLiteral("nothing");
}

// A button that only shows a text and does nothing when pressed.
bool DisplayOnly(const QWidget* w) { return w->objectName() == QLatin1String("cmdDate"); }

// What a user can work in a window: buttons, lists, boxes, sliders, text, and
// the pictures and labels that act as buttons; shown, enabled and not hidden
// under another control.
bool Interactive(QWidget* w, QWidget* window) {
    if (w->window() != window || !w->isVisible() || !w->isEnabled() || w->focusProxy()) return false;
    // Not under another control: the window finds it at the middle of the part seen.
    QRect seen(w->mapTo(window, QPoint(0, 0)), w->size());
    for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        seen &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    const QWidget* hit = window->childAt(seen.center());
    if (seen.isEmpty() || !hit || (hit != w && !w->isAncestorOf(hit))) return false;
    // Tab enters a group of radio buttons at the chosen one; the arrows choose.
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable() && !b->isChecked() && b->autoExclusive())
        return false;
    if (qobject_cast<QLineEdit*>(w) && (qobject_cast<QComboBox*>(w->parentWidget()) ||
                                        qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
        return false;
    if (qobject_cast<QAbstractButton*>(w)) return !DisplayOnly(w);
    if (qobject_cast<QHeaderView*>(w)) return false;  // a table's, worked from the table
    if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
        qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSlider*>(w) || qobject_cast<QTextEdit*>(w) ||
        qobject_cast<QPlainTextEdit*>(w))
        return true;
    // Pictures become controls when something acts on their click.
    if (qobject_cast<gui::DrawSurface*>(w) || qobject_cast<gui::ClickLabel*>(w))
        return w->focusPolicy() != Qt::NoFocus;
    // Anything else Tab reaches (a web page's surface).
    return w->focusPolicy() & Qt::TabFocus;
}

// Top-left corner of the part of `w` seen in the window.
QPoint Corner(QWidget* w, QWidget* window) {
    QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return r.topLeft();
}

// Rows top to bottom (tops within a few pixels share a row), left to right.
std::vector<QWidget*> ReadingOrder(std::vector<QWidget*> ws, QWidget* window) {
    constexpr int kRow = 8;
    std::sort(ws.begin(), ws.end(), [&](QWidget* a, QWidget* b) {
        const QPoint pa = Corner(a, window), pb = Corner(b, window);
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    std::vector<QWidget*> out;
    while (!ws.empty()) {
        const int top = Corner(ws.front(), window).y();
        auto end = std::find_if(ws.begin(), ws.end(), [&](QWidget* w) { return Corner(w, window).y() > top + kRow; });
        std::vector<QWidget*> row(ws.begin(), end);
        std::stable_sort(row.begin(), row.end(),
                         [&](QWidget* a, QWidget* b) { return Corner(a, window).x() < Corner(b, window).x(); });
        out.insert(out.end(), row.begin(), row.end());
        ws.erase(ws.begin(), end);
    }
    return out;
}

std::string Names(const std::vector<QWidget*>& ws) {
    QStringList s;
    for (QWidget* w : ws) s << Name(w);
    return s.join(QLatin1Char('\n')).toStdString();
}

// Tab from the first control once round the window: every control once, in
// reading order, and back to the first.
void ExpectReadingChain(QWidget* window, const QString& name) {
    std::vector<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (Interactive(w, window)) controls.push_back(w);
    const std::vector<QWidget*> want = ReadingOrder(controls, window);
    ASSERT_FALSE(want.empty()) << name.toStdString() << ": nothing for the keyboard";
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << name.toStdString();
    want.front()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == want.front(); }))
        << name.toStdString() << ": " << Name(QApplication::focusWidget()).toStdString();
    std::vector<QWidget*> visited{want.front()};
    for (size_t i = 1; i <= want.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(visited.back(), want.front()) << name.toStdString() << ": Tab does not come round";
    visited.pop_back();
    EXPECT_EQ(Names(visited), Names(want)) << name.toStdString();
}

// Moves a surface's keyboard pointer to `to` by arrows alone (Shift 32
// pixels, plain 4, Ctrl 1).
void Steer(gui::DrawSurface* s, QPoint to) {
    for (const bool across : {true, false}) {
        const QPointF at = s->KeyboardPointer();
        int d = across ? to.x() - int(at.x()) : to.y() - int(at.y());
        const Qt::Key key = across ? (d > 0 ? Qt::Key_Right : Qt::Key_Left) : (d > 0 ? Qt::Key_Down : Qt::Key_Up);
        for (d = std::abs(d); d >= 32; d -= 32) QTest::keyClick(s, key, Qt::ShiftModifier);
        for (; d >= 4; d -= 4) QTest::keyClick(s, key);
        for (; d >= 1; d -= 1) QTest::keyClick(s, key, Qt::ControlModifier);
    }
}

// The first pixel of `s`, row by row from `from`, where `hit` finds something.
template <class Hit>
QPoint FirstHit(const gui::DrawSurface* s, QPoint from, Hit hit) {
    for (int y = from.y(); y < s->PixelSize().height(); ++y)
        for (int x = from.x(); x < s->PixelSize().width(); ++x) {
            const QPointF u = s->ToUser(QPointF(x, y));
            if (hit(u.x(), u.y())) return {x, y};
        }
    return {-1, -1};
}

}  // namespace

TEST(Keyboard, TabVisitsEveryControlOnceInReadingOrder) {
    FullFolder folder;
    Program p(folder.path());
    p.w.setFitToScreen(false);  // all of it in view, no scroll bars
    ASSERT_TRUE(p.start());
    ExpectReadingChain(&p.w, QStringLiteral("frmMain"));
    // Escape on "Menu" slides the tool panel up and the focus into it; Tab
    // then goes through its buttons instead of the controls under it.
    auto panelStill = [&] { return p.w.slide_->state() == QAbstractAnimation::Stopped; };
    p.w.cmdMenu->setFocus(Qt::TabFocusReason);
    QTest::keyClick(p.w.cmdMenu, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.w.Frame2->y() < 500 && panelStill(); }));
    EXPECT_TRUE(p.w.cmdTonight->hasFocus()) << Name(QApplication::focusWidget()).toStdString();
    ExpectReadingChain(&p.w, QStringLiteral("frmMain with the tool panel"));
    // Down again from one of its buttons: the focus back on "Menu".
    p.w.cmdSelected[2]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(p.w.cmdSelected[2], Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.w.Frame2->y() > 500 && panelStill(); }));
    EXPECT_TRUE(p.w.cmdMenu->hasFocus()) << Name(QApplication::focusWidget()).toStdString();

    for (const QString& name : p.session.windows().names()) {
        if (name == QLatin1String("frmBrowser")) continue;  // a web page: below
        p.w.OpenWindow(name);
        QWidget* tool = ShownWindow(name);
        ASSERT_NE(tool, nullptr) << name.toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tool));
        ExpectReadingChain(tool, name);
        tool->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(Keyboard, EnterAndSpaceWorkThePicturesAsAClickDoes) {
    FullFolder folder;
    Program p(folder.path());
    ASSERT_TRUE(p.startActive());
    // A body picture: Enter chooses it, the arrows the one above or below.
    struct Body {
        int from;
        Qt::Key key;
        int chosen;
    };
    for (auto [from, key, chosen] : {Body{1, Qt::Key_Return, 1}, Body{1, Qt::Key_Down, 2}, Body{4, Qt::Key_Up, 3},
                                     Body{5, Qt::Key_Space, 5}, Body{0, Qt::Key_Enter, 0}, Body{0, Qt::Key_Up, 0}}) {
        p.w.SelectObject(from == 0 ? 3 : 0);  // another body first
        QToolButton* b = p.w.cmdObject[size_t(from)];
        b->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return b->hasFocus(); }));
        QTest::keyClick(b, key);
        EXPECT_EQ(p.session.st.SelectedObject, chosen) << from << " key " << key;
        EXPECT_TRUE(p.w.cmdObject[size_t(chosen)]->isChecked()) << from << " key " << key;
        EXPECT_TRUE(p.w.cmdObject[size_t(chosen)]->hasFocus()) << from << " key " << key;
    }
    // The telescope opens the About box, the Earth map the world map.
    struct Picture {
        QWidget* control;
        Qt::Key key;
        const char* opens;
    };
    for (const Picture& picture : {Picture{p.w.Picture1, Qt::Key_Space, "frmAbout"},
                                   Picture{p.w.Picture1, Qt::Key_Return, "frmAbout"},
                                   Picture{p.w.picEarthMap, Qt::Key_Enter, "frmWorld"},
                                   Picture{p.w.picEarthMap, Qt::Key_Space, "frmWorld"}}) {
        QWidget* control = picture.control;  // a plain local: lambdas below capture it
        const Qt::Key key = picture.key;
        const char* opens = picture.opens;
        const QString name = QString::fromLatin1(opens);
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return control->hasFocus(); })) << opens;
        QTest::keyClick(control, Qt::Key_A);  // a letter does nothing
        EXPECT_EQ(ShownWindow(name), nullptr) << opens;
        QTest::keyClick(control, key);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ShownWindow(name) != nullptr; })) << opens << " key " << key;
        ShownWindow(name)->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        p.w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p.w));
    }
    // Enter on a row of Tonight's table, as a double-click: Saturn chosen.
    p.w.SelectObject(0);
    p.w.OpenWindow(QStringLiteral("frmTonight"));
    QWidget* tonight = ShownWindow(QStringLiteral("frmTonight"));
    ASSERT_NE(tonight, nullptr);
    tonight->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tonight));
    auto* table = tonight->findChild<QTableWidget*>(QStringLiteral("tblTargets"));
    ASSERT_NE(table, nullptr);
    const QList<QTableWidgetItem*> saturn = table->findItems(QStringLiteral("Saturn"), Qt::MatchExactly);
    ASSERT_FALSE(saturn.isEmpty());
    table->setFocus(Qt::TabFocusReason);
    table->setCurrentCell(saturn.front()->row(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->hasFocus(); })) << Name(QApplication::focusWidget()).toStdString();
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(p.session.st.SelectedObject, 5);
    EXPECT_FALSE(p.session.st.RealTime);
    tonight->close();
}

TEST(Keyboard, AClickLabelIsAControlOnlyWhenSomethingActsOnItsClick) {
    QWidget window;
    auto* plain = new gui::ClickLabel(QStringLiteral("text"), &window);
    auto* button = new gui::ClickLabel(QStringLiteral("picture"), &window);
    int clicks = 0;
    QObject::connect(button, &gui::ClickLabel::clicked, [&] { ++clicks; });
    EXPECT_EQ(plain->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);  // a mouse click leaves the focus where it was
    for (auto [key, mods, counts] : {std::tuple{Qt::Key_Space, Qt::NoModifier, 1}, {Qt::Key_Return, Qt::NoModifier, 1},
                                     {Qt::Key_Enter, Qt::KeypadModifier, 1}, {Qt::Key_Return, Qt::ControlModifier, 0},
                                     {Qt::Key_X, Qt::NoModifier, 0}}) {
        clicks = 0;
        QTest::keyClick(button, key, mods);
        EXPECT_EQ(clicks, counts) << key << " " << mods;
    }
}

TEST(Keyboard, EscapeClosesEveryToolWindow) {
    FullFolder folder;
    Program p(folder.path());
    ASSERT_TRUE(p.start());
    const QStringList names = p.session.windows().names();
    ASSERT_GE(names.size(), 13);
    for (const QString& name : names) {
        p.w.OpenWindow(name);
        QWidget* tool = ShownWindow(name);
        ASSERT_NE(tool, nullptr) << name.toStdString();
        tool->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(tool)) << name.toStdString();
        // From a control reached by Tab, as a user would be (the window itself
        // when it has none).
        auto focused = [tool] {
            QWidget* f = QApplication::focusWidget();
            return f && f->window() == tool ? f : tool;
        };
        QTest::keyClick(focused(), Qt::Key_Tab);
        QWidget* at = focused();
        QTest::keyClick(at, Qt::Key_Escape);
        if (name == QLatin1String("frmVideo")) {
            // The webcam monitor keeps Escape to stop a recording; it stays open.
            QApplication::processEvents();
            EXPECT_NE(ShownWindow(name), nullptr);
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return ShownWindow(name) == nullptr; }))
                << name.toStdString() << " stays open; focus in " << Name(at).toStdString();
        }
        if (QWidget* left = ShownWindow(name)) left->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(Keyboard, FocusReachedByKeyboardShowsAtNight) {
    FullFolder folder;
    Program p(folder.path());
    p.w.setFitToScreen(false);
    ASSERT_TRUE(p.start());
    p.w.nightSwitch()->set(true);
    p.w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p.w));
    // The Realtime button, the Earth map (a picture with a frame of its own)
    // and the sky chart (larger than its viewport: the outline round the part seen).
    for (QWidget* target : {static_cast<QWidget*>(p.w.cmdRealTime), static_cast<QWidget*>(p.w.picEarthMap),
                            static_cast<QWidget*>(p.w.picB)}) {
        const QRect r = gui::PlaceInWindow(target, &p.w);
        const QString name = target->objectName();
        p.w.cmdMenu->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return p.w.cmdMenu->hasFocus(); }));
        const QImage before = p.w.grab().toImage().copy(r);
        // By the mouse: nothing changes but the control's own look.
        target->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return target->hasFocus(); }));
        const QImage mouse = p.w.grab().toImage().copy(r);
        // By Tab: a bright outline all round.
        p.w.cmdMenu->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return p.w.cmdMenu->hasFocus(); }));
        target->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return target->hasFocus(); }));
        const QImage after = p.w.grab().toImage().copy(r);
        ASSERT_EQ(before.size(), after.size());
        // The top, left and right edges (the map's foot is under the tool
        // panel) all bright red, as they were not before.
        auto brightEdge = [](const QImage& img, bool& redOnly) {
            int bright = 0, all = 0;
            redOnly = true;
            auto look = [&](int x, int y) {
                const QColor c = img.pixelColor(x, y);
                bright += c.red() >= 150;
                ++all;
                redOnly = redOnly && std::max(c.green(), c.blue()) <= noxtest::kNightThreshold;
            };
            for (int x = 0; x < img.width(); ++x) look(x, 0);
            for (int y = 0; y < img.height() * 3 / 4; ++y) look(0, y), look(img.width() - 1, y);
            return double(bright) / all;
        };
        bool redOnly = false;
        EXPECT_EQ(brightEdge(after, redOnly), 1.0) << name.toStdString();
        EXPECT_TRUE(redOnly) << name.toStdString();
        EXPECT_LT(brightEdge(before, redOnly), 0.9) << name.toStdString();
        EXPECT_LT(brightEdge(mouse, redOnly), 0.9) << name.toStdString() << ": outlined for the mouse";
    }
    // The sky chart, reached by Tab last, shows its pointer: the cross-hair's arms bright red too.
    const QImage shown = p.w.grab().toImage();
    const QPoint centre = p.w.picB->mapTo(&p.w, p.w.picB->KeyboardPointer().toPoint());
    for (const QPoint arm : {QPoint(9, 0), QPoint(-9, 0), QPoint(0, 9), QPoint(0, -9)}) {
        const QColor c = shown.pixelColor(centre + arm);
        EXPECT_GE(c.red(), 150) << arm.x() << "," << arm.y();
        EXPECT_LE(std::max(c.green(), c.blue()), noxtest::kNightThreshold) << arm.x() << "," << arm.y();
    }
}

TEST(Keyboard, AfterADialogTheFocusIsBackWithItsOutline) {
    FullFolder folder;
    Program p(folder.path());
    ASSERT_TRUE(p.startActive());
    QWidget* target = p.w.cmdRealTime;
    const QRect r = gui::PlaceInWindow(target, &p.w);
    const QColor ring = gui::FocusColour(target);
    auto ringShare = [&] {
        const QImage img = p.w.grab().toImage().copy(r);
        int on = 0, all = 0;
        for (int x = 0; x < img.width(); ++x, ++all) on += img.pixelColor(x, 0) == ring;
        for (int y = 0; y < img.height(); ++y, all += 2)
            on += (img.pixelColor(0, y) == ring) + (img.pixelColor(img.width() - 1, y) == ring);
        return double(on) / all;
    };
    // Clicked: the button has the focus without the outline; a dialog opens
    // and closes (by Escape, as a keyboard user does): the focus is back on
    // the button and outlined.
    target->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return target->hasFocus(); }));
    EXPECT_LT(ringShare(), 0.5);
    {
        const gui::FocusAfterDialog back(&p.w);
        QMessageBox box(QMessageBox::Information, QStringLiteral("nox"), QStringLiteral("Saved"), QMessageBox::Ok, &p.w);
        QTimer::singleShot(100, &box, [&box] { QTest::keyClick(&box, Qt::Key_Escape); });
        box.exec();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return target->hasFocus(); })) << Name(QApplication::focusWidget()).toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ringShare() > 0.95; })) << ringShare();
}

TEST(Keyboard, ThePointerWorksTheChartsAsTheMouseDoes) {
    FullFolder folder;
    Program p(folder.path());
    ASSERT_TRUE(p.start());
    astro::State& st = p.session.st;
    p.w.OpenWindow(QStringLiteral("frmChart"));
    auto* chart = qobject_cast<skywin::frmChart*>(ShownWindow(QStringLiteral("frmChart")));
    ASSERT_NE(chart, nullptr);
    chart->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(chart));
    gui::DrawSurface* s = chart->picS;
    // Tab reaches the map; the pointer starts in the middle of the part seen.
    QTest::keyClick(chart, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return s->hasFocus(); }));
    const QPointF start = s->KeyboardPointer();
    EXPECT_NEAR(start.x(), 1022 / 2, 4);  // less the part a narrower window hides
    EXPECT_NEAR(start.y(), 548 / 2, 1);
    // Right 3 x 4, down 32, left 1: the read-outs are the mouse's there.
    for (auto [key, mods] : {std::pair{Qt::Key_Right, Qt::NoModifier},
                             {Qt::Key_Right, Qt::NoModifier},
                             {Qt::Key_Right, Qt::NoModifier},
                             {Qt::Key_Down, Qt::ShiftModifier},
                             {Qt::Key_Left, Qt::ControlModifier}})
        QTest::keyClick(s, key, mods);
    const QPointF moved = start + QPointF(11, 32);
    EXPECT_EQ(s->KeyboardPointer(), moved);
    auto readouts = [&] {
        return (chart->LabCoo->text() + chart->LabHor->text() + chart->LabEcl->text()).toStdString();
    };
    const std::string byKeys = readouts();
    const QPointF u = s->ToUser(moved);
    chart->picS_MouseMove(u.x(), u.y());
    EXPECT_EQ(byKeys, readouts());
    EXPECT_NE(byKeys, "");
    // The edges stop it.
    for (int i = 0; i < 40; ++i) QTest::keyClick(s, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(s->KeyboardPointer().x(), 0);

    // Shift+Enter draws the declination line, the menu key redraws.
    const QColor white(255, 255, 255);
    Steer(s, {200, 147});
    QTest::keyClick(s, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(s->Image().pixelColor(700, 147), white);
    QTest::keyClick(s, Qt::Key_Menu);
    EXPECT_NE(s->Image().pixelColor(700, 147), white);

    // Enter on a star: its data opens.
    const QPoint star = FirstHit(s, {300, 200}, [&](double x, double y) { return astro::PickStar(st, x, y) > 0; });
    ASSERT_GE(star.x(), 0);
    const QPointF su = s->ToUser(QPointF(star));
    const int want = astro::PickStar(st, su.x(), su.y());
    st.SelectedStar = 0;
    Steer(s, star);
    ASSERT_EQ(s->KeyboardPointer(), QPointF(star));
    QTest::keyClick(s, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(st.SelectedStar, want);
    QWidget* data = ShownWindow(QStringLiteral("frmStarData"));
    ASSERT_NE(data, nullptr);
    data->close();
    chart->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Galilean moons: Enter on a moon shows its data, as a click does.
    p.w.OpenWindow(QStringLiteral("frmGalilean"));
    auto* jove = qobject_cast<skywin::frmGalilean*>(ShownWindow(QStringLiteral("frmGalilean")));
    ASSERT_NE(jove, nullptr);
    jove->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(jove));
    jove->ct->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return jove->ct->hasFocus(); }));
    int moon = -1;
    const QPoint at = FirstHit(jove->ct, {0, 0}, [&](double x, double y) {
        moon = astro::GalileanHit(st, x, y);
        return moon >= 1;
    });
    ASSERT_GE(at.x(), 0);
    jove->picMoon->hide();
    Steer(jove->ct, at);
    QTest::keyClick(jove->ct, Qt::Key_Space);
    EXPECT_TRUE(jove->picMoon->isVisible());
    EXPECT_TRUE(jove->labMoon->text().startsWith(gui::Name(st.MoonName[moon]))) << jove->labMoon->text().toStdString();
    jove->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Moon details: the day strip's tip gives the clock time under the pointer.
    p.w.OpenWindow(QStringLiteral("frmMoonDetails"));
    QWidget* details = ShownWindow(QStringLiteral("frmMoonDetails"));
    ASSERT_NE(details, nullptr);
    details->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(details));
    auto* day = details->findChild<gui::DrawSurface*>(QStringLiteral("picDAY"));
    ASSERT_NE(day, nullptr);
    day->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return day->hasFocus(); }));
    const double from = day->KeyboardPointer().x();
    QTest::keyClick(day, Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_EQ(day->KeyboardPointer().x(), from + 32);
    EXPECT_EQ(day->toolTip().toStdString(), astro::FormatClock(day->ToUser(day->KeyboardPointer()).x() / 15));
    EXPECT_EQ(day->toolTip().toStdString(), astro::FormatClock((from + 32) / 15));  // the strip's 15 pixels an hour
    // From the middle of the 360 pixels, 211 pixels is 211 / 15 hours.
    EXPECT_EQ(from, 179);
    EXPECT_EQ(day->toolTip(), QStringLiteral("14:04"));
    details->close();
}
