// The property page UserSetting and its dialog frame.
#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "horadial/multiclock.h"
#include "horadial/usersetting.h"

using horadial::MultiClock;
using horadial::PropertyPageDialog;
using horadial::UserSetting;

namespace {
// Clicks a check box on its indicator.
void clickBox(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }
}  // namespace

// The line edit's expected text is empty, so a fresh page shows no custom property.
TEST(UserSettingPage, LayoutAndTexts) {
    UserSetting page;
    EXPECT_EQ(page.windowTitle(), "User Setting");
    EXPECT_EQ(page.size(), QSize(395, 233));
    struct Case {
        const char* name;
        QRect geometry;
        QString text;
    };
    const Case cases[] = {
        {"chkEnabled", {6, 8, 180, 19}, "Enabled"},
        {"lblCustomPorp", {6, 51, 180, 16}, "Custom Property:"},
        {"txtCustomPorp", {6, 68, 180, 22}, ""},
    };
    for (const Case& c : cases) {
        auto* w = page.findChild<QWidget*>(c.name);
        // ASSERT ends the test at the first missing child, so its geometry is never read through a
        // null pointer.
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->geometry(), c.geometry) << c.name;
        EXPECT_EQ(w->property("text").toString(), c.text) << c.name;
    }
}

TEST(UserSettingPage, SelectionChangedReadsAndApplyWritesTheFirstControl) {
    MultiClock first, second;
    first.SetEnabled(false);
    first.SetCustomPorp("Observatory clock");
    UserSetting page;
    QSignalSpy changed(&page, &UserSetting::ChangedState);
    // The page loads from the first control only: it was set disabled with custom text, so the box
    // reads unchecked, the edit shows that text, and loading alone does not count as a change.
    page.SetSelectedControls({&first, &second});
    auto* chk = page.findChild<QCheckBox*>("chkEnabled");
    auto* txt = page.findChild<QLineEdit*>("txtCustomPorp");
    EXPECT_FALSE(chk->isChecked());
    EXPECT_EQ(txt->text(), "Observatory clock");
    EXPECT_FALSE(page.Changed());

    // The page must be shown for the click to reach the box; x 8 lands on its indicator.
    page.show();
    QTest::mouseClick(chk, Qt::LeftButton, {}, QPoint(8, chk->height() / 2));
    EXPECT_TRUE(page.Changed());
    page.ApplyChanges();
    EXPECT_FALSE(page.Changed());
    EXPECT_TRUE(first.Enabled());

    // Selecting all first makes the typed text replace the old value instead of adding to it.
    txt->selectAll();
    QTest::keyClicks(txt, "Click for nothing");
    EXPECT_TRUE(page.Changed());
    page.ApplyChanges();
    EXPECT_EQ(first.CustomPorp(), "Click for nothing");
    EXPECT_EQ(second.CustomPorp(), "Local time");  // only the first control
    EXPECT_TRUE(second.Enabled());
    EXPECT_FALSE(changed.isEmpty());
}

TEST(UserSettingPage, EmptySelectionShowsNothingAndAppliesNothing) {
    UserSetting page;
    page.SetSelectedControls({});
    EXPECT_FALSE(page.isEnabled());
    page.ApplyChanges();  // no control: nothing to do, no crash
    auto* clock = new MultiClock;
    page.SetSelectedControls({clock});
    EXPECT_TRUE(page.isEnabled());
    delete clock;  // the selection does not keep a deleted control
    // Applying after the control is deleted must not reach it, and the selection then reads empty.
    page.ApplyChanges();
    EXPECT_TRUE(page.SelectedControls().isEmpty());
}

// Clicking the box enables Apply without touching the clock. Apply writes the change and disables
// itself again, and Ok applies the pending second change and accepts the dialog.
TEST(UserSettingPage, DialogAppliesOnOkAndOnApplyOnly) {
    MultiClock clock;
    auto* page = new UserSetting;
    page->SetSelectedControls({&clock});
    PropertyPageDialog dialog(page);
    EXPECT_EQ(dialog.windowTitle(), "User Setting");
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QPushButton* apply = buttons->button(QDialogButtonBox::Apply);
    EXPECT_FALSE(apply->isEnabled());
    dialog.show();
    clickBox(page->findChild<QCheckBox*>("chkEnabled"));
    EXPECT_TRUE(apply->isEnabled());
    EXPECT_TRUE(clock.Enabled());  // not before Apply
    QTest::mouseClick(apply, Qt::LeftButton);
    EXPECT_FALSE(clock.Enabled());
    EXPECT_FALSE(apply->isEnabled());
    // This click checks the box again, so only Ok applying it can bring Enabled back to true.
    clickBox(page->findChild<QCheckBox*>("chkEnabled"));
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_TRUE(clock.Enabled());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
