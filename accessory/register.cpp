#include "accessory/register.h"

#include "gui/windowregistry.h"

namespace accessory {

void RegisterWindows(gui::WindowRegistry& registry) { (void)registry; }

}  // namespace accessory
