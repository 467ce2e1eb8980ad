/*
 * Puts the equipment window in the registry so that it opens by the name frmEquipment.
 */
#include "mainwin/register.h"

#include "gui/windowregistry.h"
#include "mainwin/frmequipment.h"

namespace mainwin {

void RegisterWindows(gui::WindowRegistry& registry) {
    registry.add<frmEquipment>("frmEquipment");
}

}  // namespace mainwin
