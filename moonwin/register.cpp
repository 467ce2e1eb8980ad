/*
 * Adds the four Moon windows to the window registry, each under a string equal to its class name.
 */
#include "moonwin/register.h"

#include "gui/windowregistry.h"
#include "moonwin/frmmoondata.h"
#include "moonwin/frmmoondetails.h"
#include "moonwin/frmmoonmap.h"
#include "moonwin/frmsmclock.h"

namespace moonwin {

void RegisterWindows(gui::WindowRegistry& registry) {
    registry.add<frmMoonData>("frmMoonData");
    registry.add<frmMoonDetails>("frmMoonDetails");
    registry.add<frmMoonMap>("frmMoonMap");
    registry.add<frmSMClock>("frmSMClock");
}

}  // namespace moonwin
