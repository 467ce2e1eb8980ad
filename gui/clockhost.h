// The clock control of the windows, created from the Horadial library by its
// ProgID "Dialwork.MultiClock".
#pragma once

#include <QDateTime>
#include <functional>

class QWidget;

namespace gui {

// The MultiClock control, or a labelled empty frame when the library cannot
// be loaded (the frame then carries the properties unused).
QWidget* CreateMultiClock(QWidget* parent);

// The control's Longitude (degrees, west positive) and ZoneTime (hours).
void SetClockLocation(QWidget* clock, double longitudeWest, double zoneHours);

// The local civil time the control shows, read once a second; the control
// redraws at once.
void SetClockTime(QWidget* clock, std::function<QDateTime()> source);

// Redraws the control at once for its time source's present instant.
void RedrawClock(QWidget* clock);

}  // namespace gui
