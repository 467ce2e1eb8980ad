#pragma once
// The interface a control plugin offers: it creates controls by ProgID and
// their property pages. Hosts reach it through the loader, never by linking
// the control library.
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QtPlugin>

class QDialog;
class QWidget;

namespace horadial {

class ControlFactoryInterface {
public:
    virtual ~ControlFactoryInterface() = default;
    virtual QStringList ProgIDs() const = 0;
    // A new control with its properties initialised, or nullptr for an unknown ProgID.
    virtual QWidget* CreateControl(const QString& progId, QWidget* parent) = 0;
    // Names of the property pages a control offers, in order.
    virtual QStringList PropertyPages(const QString& progId) const = 0;
    // A modal property dialog with page `pageName` editing `selection`, or nullptr.
    virtual QDialog* CreatePropertyPage(const QString& pageName, const QList<QObject*>& selection, QWidget* parent) = 0;
};

}  // namespace horadial

#define HoradialControlFactory_iid "org.dialwork.Horadial.ControlFactory/1.0"
Q_DECLARE_INTERFACE(horadial::ControlFactoryInterface, HoradialControlFactory_iid)
