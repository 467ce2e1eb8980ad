// Enters the windows of this folder (frmMoonData, frmMoonDetails, frmMoonMap and frmSMClock) in the registry.
#pragma once

namespace gui {
class WindowRegistry;
}

namespace moonwin {

void RegisterWindows(gui::WindowRegistry& registry);

}  // namespace moonwin
