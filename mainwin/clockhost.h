// The clock control of the main window, created from the Horadial library by
// its ProgID. The host sets its Longitude and ZoneTime properties.
#pragma once

class QWidget;

namespace mainwin {

// The MultiClock control, or a labelled empty frame when the library cannot
// be loaded. Properties are set through QObject::setProperty either way.
QWidget* CreateMultiClock(QWidget* parent);

}  // namespace mainwin
