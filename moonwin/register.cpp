#include "moonwin/register.h"

#include "gui/windowregistry.h"

namespace moonwin {

void RegisterWindows(gui::WindowRegistry& registry) { (void)registry; }

}  // namespace moonwin
