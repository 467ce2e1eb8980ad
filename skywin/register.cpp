#include "skywin/register.h"

#include "gui/windowregistry.h"

namespace skywin {

void RegisterWindows(gui::WindowRegistry& registry) { (void)registry; }

}  // namespace skywin
