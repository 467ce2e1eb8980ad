#include "moonwin/register.h"

#include "gui/windowregistry.h"
#include "moonwin/frmmoondata.h"
#include "moonwin/frmmoondetails.h"
#include "moonwin/frmmoonmap.h"
#include "moonwin/frmsmclock.h"

namespace moonwin {

void RegisterWindows(gui::WindowRegistry& registry) {
    registry.add("frmMoonData",
                 [](gui::Session& s, QWidget* parent) -> QWidget* { return new frmMoonData(s, parent); });
    registry.add("frmMoonDetails",
                 [](gui::Session& s, QWidget* parent) -> QWidget* { return new frmMoonDetails(s, parent); });
    registry.add("frmMoonMap", [](gui::Session& s, QWidget* parent) -> QWidget* { return new frmMoonMap(s, parent); });
    registry.add("frmSMClock", [](gui::Session& s, QWidget* parent) -> QWidget* { return new frmSMClock(s, parent); });
}

}  // namespace moonwin
