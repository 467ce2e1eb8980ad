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
// Installed, link Horadial::Loader (libHoradialLoader). ControlSearchPaths()
// lists the folders searched for the plugin, in order.
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include "horadial/global.h"
#include "horadial/propertybag.h"
#include "horadial/timesource.h"

class QObject;
class QWidget;

namespace horadial {

// The folders searched for control plugins, in order, each named after the
// library's major version (horadial1 for libHoradial.so.1):
//   1. <program folder>/plugins/horadial1
//   2. <program folder>/<installed Qt plugin folder>/horadial1, for a program
//      installed in the same prefix as Horadial (../lib/<arch>/qt6/plugins)
//   3. <the loader library's folder>/<Qt plugin folder>/horadial1, so that any
//      program linked with the installed loader finds the plugin of its prefix
//   4. the "horadial1" folder of every Qt library path (QT_PLUGIN_PATH, Qt's
//      own plugin folder, the program folder)
// None is listed twice.
HORADIAL_LOADER_EXPORT QStringList ControlSearchPaths();

// Creates the control registered under `progId` (case-insensitive) as a child
// of `parent`. On failure returns nullptr and, if `error` is given, a message
// fit to show to the user.
HORADIAL_LOADER_EXPORT QWidget* CreateControl(const QString& progId, QWidget* parent = nullptr,
                                              QString* error = nullptr);
HORADIAL_LOADER_EXPORT QWidget* CreateControl(const QString& progId, const QStringList& searchPaths, QWidget* parent,
                                              QString* error);

// Property access through the control's published interface. Each returns
// false when the control has no such property or refuses the value.
HORADIAL_LOADER_EXPORT bool SetLongitude(QObject* control, double degreesWest);
HORADIAL_LOADER_EXPORT bool SetZoneTime(QObject* control, double hours);
HORADIAL_LOADER_EXPORT bool SetEnabled(QObject* control, bool enabled);
HORADIAL_LOADER_EXPORT QVariant GetProperty(QObject* control, const char* name);

// Persistent properties to and from a host-owned bag.
HORADIAL_LOADER_EXPORT bool ReadProperties(QObject* control, PropertyBag& bag);
HORADIAL_LOADER_EXPORT bool WriteProperties(QObject* control, PropertyBag& bag);

// Replaces the clock the control reads: a host's own instant, a fixed time
// for tests.
HORADIAL_LOADER_EXPORT bool SetTimeSource(QObject* control, TimeSource source);

// Redraws the control at once for the present instant of its time source.
HORADIAL_LOADER_EXPORT bool Redraw(QObject* control);

// Shows the control's property page `pageName` ("UserSetting") modally.
HORADIAL_LOADER_EXPORT bool ShowPropertyPage(QWidget* control, const QString& pageName, QWidget* parent,
                                             QString* error = nullptr);

}  // namespace horadial
