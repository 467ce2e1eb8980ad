// A host's view of the clock control: created only by its ProgID through the
// loader, driven only through its published properties and methods.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QLibrary>
#include <QtCore/QPluginLoader>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <memory>

#include "horadial/controlfactory.h"
#include "horadial/loader.h"

#ifdef HORADIAL_DESIGNER_PLUGIN
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionManager>
#include <QtGui/QAction>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#endif

namespace {

// Takes ownership of the widget CreateControl returns, with no parent. This overload takes no
// search directories; the one at 468 takes them as its second argument.
std::unique_ptr<QWidget> create(const QString& progId, QString* error = nullptr) {
    return std::unique_ptr<QWidget>(horadial::CreateControl(progId, nullptr, error));
}

// Dereferences findChild directly, so the named label must exist on the control.
std::string label(QWidget* control, const char* name) {
    return control->findChild<QLabel*>(name)->text().toStdString();
}

}  // namespace

TEST(ClockHost, CreatesTheControlByItsProgId) {
    // Both spellings must resolve, so the ProgID lookup ignores case. The error starts as "stale"
    // to show that a successful creation clears it.
    for (const char* progId : {"Dialwork.MultiClock", "dialwork.multiclock"}) {
        QString error = "stale";
        auto clock = create(progId, &error);
        ASSERT_NE(clock, nullptr) << progId << ": " << error.toStdString();
        EXPECT_TRUE(error.isEmpty());
        EXPECT_STREQ(clock->metaObject()->className(), "horadial::MultiClock");
        EXPECT_EQ(clock->objectName(), "MultiClock1");
        EXPECT_EQ(clock->sizeHint(), QSize(249, 349));
    }
}

TEST(ClockHost, UnknownProgIdOrMissingPluginGivesAMessage) {
    QString error;
    // An unknown ProgID gives null and a message that names the id.
    EXPECT_EQ(create("Dialwork.NoSuchClock", &error), nullptr);
    EXPECT_TRUE(error.contains("Dialwork.NoSuchClock")) << error.toStdString();

    QTemporaryDir empty;
    // Searching only an empty temporary directory finds no plugin; the message names both the
    // ProgID and the searched directory.
    std::unique_ptr<QWidget> none(horadial::CreateControl("Dialwork.MultiClock", {empty.path()}, nullptr, &error));
    EXPECT_EQ(none, nullptr);
    EXPECT_TRUE(error.contains("Dialwork.MultiClock"));
    EXPECT_TRUE(error.contains(empty.path())) << error.toStdString();

    // A file that only looks like a plugin is skipped, not loaded.
    QFile junk(QDir(empty.path()).filePath("libjunk.so"));
    // The file has a shared-library name but no library content; creation still returns null with
    // a message rather than aborting.
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a library");
    junk.close();
    none.reset(horadial::CreateControl("Dialwork.MultiClock", {empty.path()}, nullptr, &error));
    EXPECT_EQ(none, nullptr);
    EXPECT_FALSE(error.isEmpty());

    // The helpers refuse a missing control instead of crashing.
    EXPECT_FALSE(horadial::SetLongitude(nullptr, 1));
    EXPECT_FALSE(horadial::Redraw(nullptr));
    EXPECT_FALSE(horadial::ShowPropertyPage(nullptr, "UserSetting", nullptr, &error));
}

TEST(ClockHost, HostSetsLongitudeAndZoneTheWayTheMainWindowDoes) {
    auto clock = create("Dialwork.MultiClock");
    ASSERT_NE(clock, nullptr);
    // Pins the control's clock so the read-outs are fixed: 01:30 local on 2 January 2000.
    ASSERT_TRUE(horadial::SetTimeSource(clock.get(), horadial::FixedAt(QDateTime(QDate(2000, 1, 2), QTime(1, 30, 0)))));
    const double obsLonEast = 139.7;  // Tokyo
    // The control's Longitude counts degrees west, so Tokyo's east longitude is passed negated and
    // reads back as -139.7.
    ASSERT_TRUE(horadial::SetLongitude(clock.get(), -obsLonEast));
    ASSERT_TRUE(horadial::SetZoneTime(clock.get(), 9 + 0));
    EXPECT_FLOAT_EQ(horadial::GetProperty(clock.get(), "Longitude").toFloat(), -139.7f);
    ASSERT_TRUE(horadial::Redraw(clock.get()));
    // 01:30 at zone +9 is 16:30 UT on 1 January; that is 4.5 h past J2000.0 noon, so JD 2451545 +
    // 0.1875.
    EXPECT_EQ(label(clock.get(), "labTime"), "16:30:00 UT");
    EXPECT_EQ(label(clock.get(), "labJDT"), "JD 2451545.187500");
    // Greenwich at 16:30 UT is 23:12:34 sidereal; Tokyo is 9 h 18 min 48 s later.
    EXPECT_EQ(label(clock.get(), "LabSid"), "08:31:22 ST");
}

TEST(ClockHost, PropertiesSurviveTheHostsBag) {
    auto clock = create("Dialwork.MultiClock");
    ASSERT_NE(clock, nullptr);
    horadial::MemoryPropertyBag bag;
    horadial::SetZoneTime(clock.get(), -4);
    horadial::SetEnabled(clock.get(), false);
    // Only the two properties moved off their defaults are written, ZoneTime first and then
    // Enabled.
    ASSERT_TRUE(horadial::WriteProperties(clock.get(), bag));
    ASSERT_EQ(bag.entries().size(), 2);
    EXPECT_EQ(bag.entries()[0].first, "ZoneTime");
    EXPECT_EQ(bag.entries()[1].first, "Enabled");

    auto again = create("Dialwork.MultiClock");
    // A new control reading the same bag takes on both values.
    ASSERT_TRUE(horadial::ReadProperties(again.get(), bag));
    EXPECT_EQ(horadial::GetProperty(again.get(), "ZoneTime").toFloat(), -4.0f);
    EXPECT_FALSE(horadial::GetProperty(again.get(), "Enabled").toBool());
}

TEST(ClockHost, PropertyPageEditsTheControl) {
    auto clock = create("Dialwork.MultiClock");
    ASSERT_NE(clock, nullptr);
    bool seen = false;
    // ShowPropertyPage blocks in a modal dialog, so the clicks are queued with a zero-delay timer
    // that fires inside the dialog's event loop. An ASSERT in the lambda only leaves the lambda,
    // and the checks after the call then report the failure.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        seen = modal->windowTitle() == "User Setting";
        auto* chk = modal->findChild<QCheckBox*>("chkEnabled");
        ASSERT_NE(chk, nullptr);
        // Enabled defaults to true, so the box starts checked.
        EXPECT_TRUE(chk->isChecked());
        // Clicks at x = 8, over the check indicator rather than the label text.
        QTest::mouseClick(chk, Qt::LeftButton, {}, QPoint(8, chk->height() / 2));
        QTest::mouseClick(modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QString error;
    ASSERT_TRUE(horadial::ShowPropertyPage(clock.get(), "UserSetting", nullptr, &error)) << error.toStdString();
    EXPECT_TRUE(seen);
    // The page writes its edit back to the control on Ok: the click turned Enabled off.
    EXPECT_FALSE(horadial::GetProperty(clock.get(), "Enabled").toBool());
    // A page name the control does not offer returns false.
    EXPECT_FALSE(horadial::ShowPropertyPage(clock.get(), "NoSuchPage", nullptr, &error));
}

TEST(ClockHost, FactoryNamesOnlyPropertyPagesItCanOpen) {
    horadial::ControlFactoryInterface* factory = nullptr;
    // Finds the factory directly: the first file in the search paths whose name QLibrary accepts
    // and whose plugin instance casts to ControlFactoryInterface.
    for (const QString& path : horadial::ControlSearchPaths())
        for (const QString& file : QDir(path).entryList(QDir::Files))
            if (!factory && QLibrary::isLibrary(file))
                factory = qobject_cast<horadial::ControlFactoryInterface*>(
                    QPluginLoader(QDir(path).filePath(file)).instance());
    ASSERT_NE(factory, nullptr);
    const QStringList pages = factory->PropertyPages("Dialwork.MultiClock");
    // The factory lists exactly one page, and each page it lists must open as a dialog; a page it
    // does not list ("StandardFont") gives null.
    EXPECT_EQ(pages, QStringList{"UserSetting"});
    for (const QString& page : pages) {
        std::unique_ptr<QDialog> dialog(factory->CreatePropertyPage(page, {}, nullptr));
        EXPECT_NE(dialog, nullptr) << page.toStdString();
    }
    EXPECT_EQ(factory->CreatePropertyPage("StandardFont", {}, nullptr), nullptr);
}

#ifdef HORADIAL_DESIGNER_PLUGIN
TEST(ClockHost, DesignerPluginOffersMultiClock) {
    // HORADIAL_DESIGNER_PLUGIN must expand to the plugin's path, as it is handed straight to
    // QPluginLoader.
    QPluginLoader loader(HORADIAL_DESIGNER_PLUGIN);
    auto* plugin = qobject_cast<QDesignerCustomWidgetInterface*>(loader.instance());
    ASSERT_NE(plugin, nullptr) << loader.errorString().toStdString();
    EXPECT_EQ(plugin->name(), "horadial::MultiClock");
    EXPECT_EQ(plugin->includeFile(), "horadial/multiclock.h");
    EXPECT_FALSE(plugin->icon().isNull());
    // 16x15, the size of the control's icon.png resource.
    EXPECT_EQ(plugin->icon().availableSizes().value(0), QSize(16, 15));
    EXPECT_TRUE(plugin->domXml().contains("class=\"horadial::MultiClock\""));
    std::unique_ptr<QWidget> w(plugin->createWidget(nullptr));
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->metaObject()->className(), "horadial::MultiClock");
    // Every property the control publishes must be visible to Designer on the widget the plugin
    // creates; names are used exactly as they stand.
    for (const char* name :
         {"BorderStyle", "BackStyle", "AutoRedraw", "ZoneTime", "Longitude", "Enabled", "CustomPorp"})
        EXPECT_GE(w->metaObject()->indexOfProperty(name), 0) << name;
}

namespace {
// A bare Designer core with just an extension manager.
struct DesignerCore : QDesignerFormEditorInterface {
    // The manager is parented to the core, so it is deleted together with the core.
    DesignerCore() { setExtensionManager(new QExtensionManager(this)); }
};
}  // namespace

TEST(ClockHost, DesignerContextMenuOpensUserSetting) {
    QPluginLoader loader(HORADIAL_DESIGNER_PLUGIN);
    auto* plugin = qobject_cast<QDesignerCustomWidgetInterface*>(loader.instance());
    ASSERT_NE(plugin, nullptr);
    DesignerCore core;
    // After initialize the core's extension manager offers a task menu for the clock with a single
    // action.
    plugin->initialize(&core);
    EXPECT_TRUE(plugin->isInitialized());
    std::unique_ptr<QWidget> clock(plugin->createWidget(nullptr));
    auto* menu = qt_extension<QDesignerTaskMenuExtension*>(core.extensionManager(), clock.get());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->taskActions().size(), 1);
    QAction* action = menu->preferredEditAction();
    EXPECT_EQ(action->text(), "User Setting...");
    // The same queued-click pattern as the property page test: the action opens the modal User
    // Setting dialog and the clicks turn Enabled off before Ok.
    QTimer::singleShot(0, [] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        auto* chk = modal->findChild<QCheckBox*>("chkEnabled");
        QTest::mouseClick(chk, Qt::LeftButton, {}, QPoint(8, chk->height() / 2));
        QTest::mouseClick(modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    action->trigger();
    EXPECT_FALSE(clock->property("Enabled").toBool());
}
#endif
