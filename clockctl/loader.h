#pragma once
// Host side of the clock control: create a control by its ProgID from the
// control plugin, without linking the control library.
//
//   QString error;
//   QWidget* clock = horadial::CreateControl("Dialwork.MultiClock", parent, &error);
//   if (!clock) { QMessageBox::warning(..., error); return; }
//   horadial::SetLongitude(clock, -obsLonEastDegrees);  // degrees, west positive
//   horadial::SetZoneTime(clock, zoneHours + dstHours);   // hours ahead of UT
//
// Link the static library `horadial_loader`; it makes sure the plugin is built.
// Plugins are searched in <program folder>/plugins/horadial, then in the
// "horadial" folder of every Qt plugin path (QT_PLUGIN_PATH and the installed
// Qt plugin folder).
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include "clockctl/propertybag.h"
#include "clockctl/timesource.h"

class QObject;
class QWidget;

namespace horadial {

// The folders searched for control plugins, in order.
QStringList ControlSearchPaths();

// Creates the control registered under `progId` (case-insensitive) as a child
// of `parent`. On failure returns nullptr and, if `error` is given, a message
// fit to show to the user.
QWidget* CreateControl(const QString& progId, QWidget* parent = nullptr, QString* error = nullptr);
QWidget* CreateControl(const QString& progId, const QStringList& searchPaths, QWidget* parent, QString* error);

// Property access through the control's published interface. Each returns
// false when the control has no such property or refuses the value.
bool SetLongitude(QObject* control, double degreesWest);
bool SetZoneTime(QObject* control, double hours);
bool SetEnabled(QObject* control, bool enabled);
QVariant GetProperty(QObject* control, const char* name);

// Persistent properties to and from a host-owned bag.
bool ReadProperties(QObject* control, PropertyBag& bag);
bool WriteProperties(QObject* control, PropertyBag& bag);

// Replaces the clock the control reads (tests, demos).
bool SetTimeSource(QObject* control, TimeSource source);

// Redraws the control at once for the present instant of its time source.
bool Redraw(QObject* control);

// Shows the control's property page `pageName` ("UserSetting") modally.
bool ShowPropertyPage(QWidget* control, const QString& pageName, QWidget* parent, QString* error = nullptr);

}  // namespace horadial
