// Qt Designer support: MultiClock in the widget box and its UserSetting page
// on the widget's context menu.
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionFactory>
#include <QtDesigner/QExtensionManager>
#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include "horadial/multiclock.h"
#include "horadial/usersetting.h"

namespace horadial {

namespace {

// Gives a MultiClock in Designer one action, "User Setting...", used both as the preferred edit
// action and as the only task menu entry.
class UserSettingTaskMenu : public QObject, public QDesignerTaskMenuExtension {
    Q_OBJECT
    Q_INTERFACES(QDesignerTaskMenuExtension)
public:
    UserSettingTaskMenu(MultiClock* clock, QObject* parent)
        : QObject(parent), clock_(clock), action_(new QAction(tr("User Setting..."), this)) {
        connect(action_, &QAction::triggered, this, &UserSettingTaskMenu::open);
    }
    QAction* preferredEditAction() const override { return action_; }
    QList<QAction*> taskActions() const override { return {action_}; }

private:
    // Opens the UserSetting page modally for this one clock, parented to the clock's top-level
    // window.
    void open() {
        auto* page = new UserSetting;
        // Changes go through the form's cursor, so they are undoable and mark the form modified.
        page->SetPropertyWriter([](QObject* o, const char* name, const QVariant& value) {
            auto* w = qobject_cast<QWidget*>(o);
            QDesignerFormWindowInterface* form = w ? QDesignerFormWindowInterface::findFormWindow(w) : nullptr;
            if (form)
                form->cursor()->setWidgetProperty(w, QString::fromLatin1(name), value);
            else
                o->setProperty(name, value);
        });
        page->SetSelectedControls({clock_});
        PropertyPageDialog dialog(page, clock_->window());
        dialog.exec();
    }

    MultiClock* clock_;
    QAction* action_;
};

// Made only for task menu requests on MultiClock objects; any other object or interface gets
// nullptr, so it gets no menu from here.
class TaskMenuFactory : public QExtensionFactory {
public:
    using QExtensionFactory::QExtensionFactory;

protected:
    QObject* createExtension(QObject* object, const QString& iid, QObject* parent) const override {
        if (iid != QLatin1String(Q_TYPEID(QDesignerTaskMenuExtension))) return nullptr;
        if (auto* clock = qobject_cast<MultiClock*>(object)) return new UserSettingTaskMenu(clock, parent);
        return nullptr;
    }
};

}  // namespace

// Puts MultiClock in Designer's "Dialwork" group and registers the task menu factory when Designer
// initializes it.
class MultiClockDesignerPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface" FILE "designerplugin.json")
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit MultiClockDesignerPlugin(QObject* parent = nullptr) : QObject(parent) {}

    // The class name has to match the widget class in domXml, and includeFile is what generated
    // code includes.
    QString name() const override { return QStringLiteral("horadial::MultiClock"); }
    QString group() const override { return QStringLiteral("Dialwork"); }
    QString toolTip() const override { return QStringLiteral("Clock with universal and sidereal time"); }
    QString whatsThis() const override {
        return QStringLiteral(
            "A clock face with local time in large digits, Universal Time, local "
            "sidereal time and the Julian Date. Set Longitude (degrees, west "
            "positive) and ZoneTime (hours ahead of UT).");
    }
    QString includeFile() const override { return QStringLiteral("horadial/multiclock.h"); }
    QIcon icon() const override { return QIcon(QStringLiteral(":/horadial/icon.png")); }
    bool isContainer() const override { return false; }
    QWidget* createWidget(QWidget* parent) override { return new MultiClock(parent); }
    bool isInitialized() const override { return initialized_; }

    // Registers the factory only on the first call; if Designer has no extension manager, the
    // plugin is still marked initialized, just without the menu.
    void initialize(QDesignerFormEditorInterface* core) override {
        if (initialized_) return;
        if (QExtensionManager* manager = core->extensionManager())
            manager->registerExtensions(new TaskMenuFactory(manager), Q_TYPEID(QDesignerTaskMenuExtension));
        initialized_ = true;
    }

    // Default object name and a 249 by 349 geometry for a clock newly dropped onto a form.
    QString domXml() const override {
        return QStringLiteral(
            "<ui language=\"c++\">\n"
            " <widget class=\"horadial::MultiClock\" name=\"MultiClock1\">\n"
            "  <property "
            "name=\"geometry\"><rect><x>0</x><y>0</y><width>249</width><height>349</height></rect></property>\n"
            " </widget>\n"
            "</ui>\n");
    }

private:
    bool initialized_ = false;
};

}  // namespace horadial

#include "designerplugin.moc"
