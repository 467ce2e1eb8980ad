// Registers MultiClock under its ProgID "Dialwork.MultiClock".
#include <QtCore/QMetaClassInfo>
#include <QtCore/QObject>
#include <QtWidgets/QDialog>

#include "horadial/controlfactory.h"
#include "horadial/multiclock.h"
#include "horadial/usersetting.h"

namespace horadial {

// Qt plugin factory: the metadata and interface macros let a plugin loader find this object and
// reach it through ControlFactoryInterface.
class HoradialFactory : public QObject, public ControlFactoryInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HoradialControlFactory_iid FILE "factoryplugin.json")
    Q_INTERFACES(horadial::ControlFactoryInterface)

public:
    // Only one ProgID is listed, so the other methods only need to recognise that one name.
    QStringList ProgIDs() const override { return {QString::fromLatin1(MultiClock::kProgId)}; }

    QWidget* CreateControl(const QString& progId, QWidget* parent) override {
        // The ProgID match ignores case, so "dialwork.multiclock" also creates the control; any
        // other id gives nullptr.
        if (progId.compare(QLatin1String(MultiClock::kProgId), Qt::CaseInsensitive) != 0) return nullptr;
        return new MultiClock(parent);
    }

    QStringList PropertyPages(const QString& progId) const override {
        if (progId.compare(QLatin1String(MultiClock::kProgId), Qt::CaseInsensitive) != 0) return {};
        const QMetaObject& meta = MultiClock::staticMetaObject;
        const int index = meta.indexOfClassInfo("PropertyPages");
        // Reads the "PropertyPages" class info of MultiClock and splits it on semicolons, so a
        // value "A;B" yields ["A", "B"].
        return QString::fromLatin1(meta.classInfo(index).value()).split(QLatin1Char(';'));
    }

    QDialog* CreatePropertyPage(const QString& pageName, const QList<QObject*>& selection, QWidget* parent) override {
        // Unlike the ProgID checks above, this page-name match is case-sensitive.
        if (pageName != QLatin1String("UserSetting")) return nullptr;
        auto* page = new UserSetting;
        // The selection is handed to the page before the page is wrapped in the dialog.
        page->SetSelectedControls(selection);
        return new PropertyPageDialog(page, parent);
    }
};

}  // namespace horadial

#include "factoryplugin.moc"
