// Enters the windows of this folder (frmGalilean, frmChart, frmWorld and frmStarData) in the registry.
#pragma once

namespace gui {
class WindowRegistry;
}

namespace skywin {

void RegisterWindows(gui::WindowRegistry& registry);

}  // namespace skywin
