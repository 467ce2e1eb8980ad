// Every window's texts go through the translation: under a pseudo-language
// whose every text starts with a mark, a shown text without the mark was not
// marked for translation. Each language's windows keep their texts inside
// their controls. English installs no translator.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QDirIterator>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionComboBox>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>
#include <gtest/gtest.h>

#include "accessory/register.h"
#include "gui/compactcombo.h"
#include "gui/drawsurface.h"
#include "gui/language.h"
#include "gui/message.h"
#include "gui/windowregistry.h"
#include "mainwin/frmmain.h"
#include "mainwin/register.h"
#include "moonwin/register.h"
#include "skywin/register.h"
#include "tests/common/programfixture.h"
#include "tests/common/windowfixture.h"

namespace {

// Only whether a line contains the mark counts, wherever it stands in the line, so a translated
// line made of several joined texts passes if any of them carries it.
const QString kMark = QStringLiteral("\u27E6");

using noxtest::FullFolder;

using noxtest::Program;

// Returns the first visible top-level widget with that object name, or nullptr; eachWindow polls
// this until the window it asked for appears.
QWidget* ShownWindow(const QString& name) {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && t->objectName() == name) return t;
    return nullptr;
}

// A shown text with where it was found.
struct Shown {
    // `where` is the widget's object name, a dot and the kind of text, for example "cmbCam.item";
    // DataWidget matches on that prefix and the finder exception on "picChart.drawn".
    QString where, text;
};

// Rich text is rendered through a QTextDocument so that markup tags are not read as untranslated
// words; plain text comes back unchanged.
QString PlainText(const QString& text) {
    if (!Qt::mightBeRichText(text)) return text;
    QTextDocument d;
    d.setHtml(text);
    return d.toPlainText();
}

// The clock control is a library of its own with its own texts.
bool InClockControl(const QWidget* w) {
    // Walks from the widget itself up through every parent, matching the class by name, so any
    // widget nested inside the clock control is skipped.
    for (; w; w = w->parentWidget())
        if (w->inherits("horadial::MultiClock")) return true;
    return false;
}

// Every text the window shows: labels, buttons, group boxes, combo items,
// list items, table headers, menus, tooltips, its title and the texts its
// drawing surfaces drew. Line edits hold what the user typed.
QList<Shown> ShownTexts(QWidget* window) {
    QList<Shown> out;
    // Texts that are empty after trimming are dropped, so blank labels and whitespace tooltips
    // never reach the mark check.
    auto add = [&out](const QWidget* w, const char* what, const QString& text) {
        if (!text.trimmed().isEmpty()) out.append({w->objectName() + QLatin1Char('.') + QLatin1String(what), text});
    };
    add(window, "title", window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // The window goes first so that its own tooltip is read; findChildren already searches all
    // levels below it.
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        // A child hidden by itself or by any parent below the window is not shown, so its texts
        // are not counted; the window itself is read even if not visible to itself.
        if (w != window && !w->isVisibleTo(window)) continue;
        if (InClockControl(w)) continue;
        add(w, "toolTip", w->toolTip());
        if (auto* l = qobject_cast<QLabel*>(w)) add(w, "text", PlainText(l->text()));
        if (auto* b = qobject_cast<QAbstractButton*>(w)) add(w, "text", b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) add(w, "title", g->title());
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i) add(w, "item", c->itemText(i));
            add(w, "placeholder", c->placeholderText());
        }
        if (auto* l = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < l->count(); ++i) add(w, "item", l->item(i)->text());
        if (auto* t = qobject_cast<QTableWidget*>(w))
            for (int i = 0; i < t->columnCount(); ++i)
                if (t->horizontalHeaderItem(i)) add(w, "header", t->horizontalHeaderItem(i)->text());
        // Menus are read three levels deep: the bar's entries, their submenus' entries, and those
        // submenus' entries; a deeper level is not read.
        if (auto* m = qobject_cast<QMenuBar*>(w))
            for (QAction* a : m->actions()) {
                add(w, "menu", a->text());
                if (a->menu())
                    for (QAction* b : a->menu()->actions()) {
                        add(w, "menu", b->text());
                        if (b->menu())
                            for (QAction* c : b->menu()->actions()) add(w, "menu", c->text());
                    }
            }
        if (auto* s = qobject_cast<gui::DrawSurface*>(w))
            for (const gui::DrawSurface::DrawnText& d : s->AccessibleTexts()) add(w, "drawn", d.text);
    }
    return out;
}

// Lines that need no translation: numbers, dates, times, angles and
// coordinates with their units, and names from data.
bool NeedsNoTranslation(const QString& line, const QStringList& dataNames) {
    // A line counts as data only if, after trimming, it equals a data name exactly.
    if (dataNames.contains(line.trimmed())) return true;
    // What is left without figures and units is punctuation or one letter
    // (compass points and the Galilean moons' initials).
    static const QRegularExpression figures(
        QStringLiteral("[-+\u2212]?\\d[\\d.,:'\"\u00B0/]*\\s*(km|mm|mv|m|d|h|s|x|\u00D7)?\\b|--:--|--/--"));
    // Worked example: "07:57 +1 day" loses "07:57" and "+1 " (the unit "d" cannot end at a word
    // boundary inside "day"), leaving "day", a word, so it needs translation; "12.5 Days" keeps
    // "Days" since units are lower case; "N  S" keeps only single letters and passes.
    QString rest = line;
    rest.remove(figures);
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    return !word.match(rest).hasMatch();
}

// Names from data the windows show as they are: the city, the Moon map's
// seas and craters, the star data's values, the camera presets.
QStringList DataNames(const Program& p) {
    // The city, the program title and "Albireo" are shown as they are, besides the Moon map's
    // feature and crater names.
    QStringList names{p.session.cityName, gui::kProgramTitle, QStringLiteral("Albireo")};
    for (const auto& t : {p.session.st.LunarFeature, p.session.st.LunarCrater})
        for (const auto& l : t)
            if (!l.name.empty()) names << QString::fromStdString(l.name);
    return names;
}

// Widgets whose texts are data by nature.
bool DataWidget(const QString& where) {
    // Each pattern must be the whole object name followed by the dot, so "cmbCam." matches the
    // camera presets but a name such as "cmbCamera." does not.
    static const QRegularExpression data(QStringLiteral(
        "^(cmbLocation|cmbCam|labS\\(\\d+\\)|lstTelescope|lstEyepiece|lstBarlow|txtCredits|frmStarData)\\."));
    return data.match(where).hasMatch();
}

class Translation : public ::testing::Test {
protected:
    // Removes and deletes every translator install() added, so the next test starts without them.
    void TearDown() override {
        for (QTranslator* t : installed_) QCoreApplication::removeTranslator(t);
        qDeleteAll(installed_);
    }
    // A file that fails to load frees its translator and returns false; a loaded one is owned by
    // installed_ until TearDown.
    bool install(const QString& file) {
        auto* t = new QTranslator;
        if (!t->load(file)) {
            delete t;
            return false;
        }
        QCoreApplication::installTranslator(t);
        installed_ << t;
        return true;
    }
    // Opens the main window and every tool window in turn, calling `check`
    // with each shown window.
    void eachWindow(const std::function<void(QWidget*, const QString&, const Program&)>& check) {
        // Each call builds its own folder and program, so state from one test's windows does not
        // reach another's.
        FullFolder folder;
        Program p(folder.path());
        ASSERT_TRUE(p.w.Load());
        p.w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.w));
        check(&p.w, QStringLiteral("frmMain"), p);
        const QStringList names = p.session.windows().names();
        // At least 11 registered windows are required, so an empty registry cannot let the loop
        // pass without checking anything.
        ASSERT_GE(names.size(), 11);
        for (const QString& name : names) {
            p.w.OpenWindow(name);
            QWidget* tool = nullptr;
            // An ASSERT here returns from eachWindow only; the calling test still reports what it
            // collected.
            ASSERT_TRUE(QTest::qWaitFor([&] { return (tool = ShownWindow(name)) != nullptr; })) << name.toStdString();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(tool)) << name.toStdString();
            check(tool, name, p);
            tool->close();
            // Processes deletions posted by the close before the next window opens, so two windows
            // of one name are never shown together.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

private:
    QList<QTranslator*> installed_;
};

TEST_F(Translation, EveryShownTextGoesThroughTheTranslation) {
    ASSERT_TRUE(install(QStringLiteral(NOX_PSEUDO_QM)));
    QStringList unmarked;
    eachWindow([&](QWidget* window, const QString& name, const Program& p) {
        const QStringList dataNames = DataNames(p);
        for (const Shown& s : ShownTexts(window)) {
            if (DataWidget(s.where)) continue;
            // The finder chart labels its stars and objects with their catalogue names.
            if (name == QLatin1String("frmFinder") && s.where == QLatin1String("picChart.drawn")) continue;
            // Each line of a multi-line text is checked on its own, so a figure line beside a
            // translated line does not count against it.
            for (const QString& line : s.text.split(QRegularExpression(QStringLiteral("\r?\n"))))
                if (!line.contains(kMark) && !NeedsNoTranslation(line, dataNames))
                    unmarked << name + QLatin1Char(' ') + s.where + QStringLiteral(": ") + line;
        }
    });
    EXPECT_TRUE(unmarked.isEmpty()) << unmarked.size() << " texts not marked for translation:\n"
                                    << unmarked.join(QLatin1Char('\n')).toStdString();
}

// A text wider than the room its control gives it, with the widths.
QString Clipped(QWidget* w) {
    const QString where = w->objectName();
    // Measures the widest line in the control's font against the room; for example a 40 px line in
    // 30 px of room gives "labX \"text\": 40 px in 30", and a fitting text gives an empty string.
    auto wider = [&](const QString& text, const QFont& font, int room) -> QString {
        int widest = 0;
        for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r?\n"))))
            widest = std::max(widest, QFontMetrics(font).horizontalAdvance(line));
        if (widest <= room) return {};
        return QStringLiteral("%1 \"%2\": %3 px in %4").arg(where, text).arg(widest).arg(room);
    };
    if (auto* l = qobject_cast<QLabel*>(w)) {
        // Word-wrapped and rich-text labels do not draw on single measured lines, so they are not
        // checked.
        if (l->text().isEmpty() || Qt::mightBeRichText(l->text()) || l->wordWrap()) return {};
        // The room is the contents width less the margin on both sides and the indent, each
        // clamped at zero when negative.
        const int room = l->contentsRect().width() - 2 * std::max(0, l->margin()) - std::max(0, l->indent());
        const QString c = wider(l->text(), l->font(), room);
        if (!c.isEmpty()) return c;
        // Nor may a widget above it in its parent cover its text.
        const QSize text = QFontMetrics(l->font()).boundingRect(QRect(), Qt::AlignLeft, l->text()).size();
        // Where the label really draws its text: the text's size aligned inside the contents
        // rectangle, moved into the parent's coordinates so it can be compared with sibling
        // geometries.
        const QRect drawn =
            QStyle::alignedRect(l->layoutDirection(), QStyle::visualAlignment(l->layoutDirection(), l->alignment()),
                                text.boundedTo(l->contentsRect().size()), l->contentsRect())
                .translated(l->pos());
        const QObjectList& siblings = l->parentWidget()->children();
        // Later children in the parent's list are drawn over earlier ones, so only siblings after
        // the label can cover it.
        for (qsizetype i = siblings.indexOf(l) + 1; i < siblings.size(); ++i) {
            auto* above = qobject_cast<QWidget*>(siblings[i]);
            if (above && above->isVisible() && !above->isWindow() && above->geometry().intersects(drawn))
                return QStringLiteral("%1 \"%2\": covered by %3").arg(where, l->text(), above->objectName());
        }
        return {};
    }
    if (auto* b = qobject_cast<QCheckBox*>(w)) {
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        const QRect r = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, b);
        return wider(b->text(), b->font(), r.width());
    }
    if (auto* b = qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        const QRect r = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, b);
        return wider(b->text(), b->font(), r.width());
    }
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        if (b->text().isEmpty()) return {};
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        const QRect r = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
        // An icon takes its width plus 4 px from the room; the '&' mnemonic marks are removed
        // because they are not drawn.
        const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        return wider(QString(b->text()).remove(QLatin1Char('&')), b->font(), r.width() - icon);
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (g->title().isEmpty()) return {};
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        // The label may reach to the box's right edge, not beyond.
        return wider(g->title(), g->font(), g->width() - label.left());
    }
    if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable()) {
        // Each item as the closed box would show it, and the placeholder.
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.frame = c->hasFrame();
        const int room = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c).width();
        QStringList out;
        // Index -1 stands for the placeholder; the items follow, and every clipped one is
        // reported, joined by semicolons.
        for (int i = -1; i < c->count(); ++i) {
            const QString text = i < 0 ? c->placeholderText() : gui::ShownText(c, i);
            const int icon = i < 0 || c->itemIcon(i).isNull() ? 0 : c->iconSize().width() + 4;
            if (const QString t = wider(text, c->font(), room - icon); !t.isEmpty()) out << t;
        }
        return out.join(QStringLiteral("; "));
    }
    if (auto* t = qobject_cast<QTableWidget*>(w)) {
        QStringList out;
        for (int i = 0; i < t->columnCount(); ++i)
            if (auto* h = t->horizontalHeaderItem(i)) {
                const QString c =
                    wider(h->text(), t->horizontalHeader()->font(), t->horizontalHeader()->sectionSize(i) - 8);
                if (!c.isEmpty()) out << c;
            }
        return out.join(QStringLiteral("; "));
    }
    return {};
}

// Combines the translator fixture with a language code parameter.
class Fits : public Translation, public ::testing::WithParamInterface<const char*> {};

TEST_P(Fits, EveryLabelAndButtonHoldsItsText) {
    const QString code = QString::fromLatin1(GetParam());
    // English installs nothing; another language's file must load, and an empty one skips the test
    // instead of failing it.
    if (code != QLatin1String("en")) {
        QTranslator probe;
        ASSERT_TRUE(probe.load(gui::TranslationFile(code)));
        if (probe.isEmpty()) GTEST_SKIP() << code.toStdString() << " has no translations yet";
        ASSERT_TRUE(install(gui::TranslationFile(code)));
    }
    QStringList clipped;
    eachWindow([&](QWidget* window, const QString& name, const Program&) {
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        // Unlike the mark check, only the window's children are measured, not its title.
        for (QWidget* w : widgets) {
            if (!w->isVisibleTo(window)) continue;
            const QString c = Clipped(w);
            if (!c.isEmpty()) clipped << name + QLatin1Char(' ') + c;
        }
    });
    EXPECT_TRUE(clipped.isEmpty()) << clipped.size() << " texts do not fit:\n"
                                   << clipped.join(QLatin1Char('\n')).toStdString();
}

// Runs the fit check once for each language code listed.
INSTANTIATE_TEST_SUITE_P(Languages, Fits, ::testing::Values("en", "de", "fr", "es"));

TEST(TranslationCheck, TheScanTellsFiguresFromWords) {
    const QStringList names{"Mare Imbrium"};
    // Every line in this list needs no translation except "07:57 +1 day", which keeps the word
    // "day".
    for (const char* line : {"12.5", "-28.0\u00B0", "14.80d", "31.78'", "07:57 +1 day", "--:--", "2024-06-21 21:00",
                             "04h12.3m", "+20\u00B031'", "1,234 km", "E", "Mare Imbrium", "N  S"})
        EXPECT_EQ(NeedsNoTranslation(QString::fromUtf8(line), names), QString::fromUtf8(line) != "07:57 +1 day")
            << line;
    // "Io" is two letters and no data name, so it needs translation.
    for (const char* line : {"Sunrise: 07:57", "Realtime", "12.5 Days", "Io"})
        EXPECT_FALSE(NeedsNoTranslation(QString::fromUtf8(line), names)) << line;
}

TEST(TranslationCheck, EnglishAndTheCLocaleInstallNoTranslator) {
    // Installing a translator tells every window to translate itself again;
    // English and the C locale leave the texts as they are.
    struct Count : QObject {
        int changes = 0;
        // Counts LanguageChange events reaching any object and returns false so each event still
        // reaches its target.
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::LanguageChange) ++changes;
            return false;
        }
    } count;
    qApp->installEventFilter(&count);
    const QString c = gui::LanguageFor(QLocale(QLocale::C).uiLanguages());
    EXPECT_EQ(c, "en");
    ASSERT_TRUE(gui::InstallLanguage(c));
    // Installing English twice, once from the C locale and once by name, must each succeed without
    // sending a LanguageChange.
    ASSERT_TRUE(gui::InstallLanguage(QStringLiteral("en")));
    QApplication::processEvents();
    EXPECT_EQ(count.changes, 0);
    EXPECT_EQ(gui::CurrentLanguage(), "en");
    // "it" cannot be installed, and the failure must leave the current language and the change
    // count untouched.
    EXPECT_FALSE(gui::InstallLanguage(QStringLiteral("it")));
    EXPECT_EQ(count.changes, 0);
    qApp->removeEventFilter(&count);
}

}  // namespace

int main(int argc, char** argv) {
    // Set before QApplication is built, so the windows open with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A window's message (a star not chosen yet) is noted, not shown modally.
    gui::SetMessageHandler([](const QString&, const QString&, gui::MessageKind) {});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
