// The drawing calls of gui/equipment.cpp, which the fuzz target never makes.
#include "gui/drawsurface.h"

namespace gui {
void DrawSurface::Line(double, double, double, double, QColor) {}
void DrawSurface::Print(double, double, const QString&) {}
}  // namespace gui
