// The clock control of the main window, created from the Horadial library by
// its ProgID "Dialwork.MultiClock".
#pragma once

class QWidget;

namespace mainwin {

// The MultiClock control, or a labelled empty frame when the library cannot
// be loaded (the frame then carries the properties unused).
QWidget* CreateMultiClock(QWidget* parent);

// The control's Longitude (degrees, west positive) and ZoneTime (hours).
void SetClockLocation(QWidget* clock, double longitudeWest, double zoneHours);

}  // namespace mainwin
