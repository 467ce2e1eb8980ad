// Enters the windows of this folder (frmVideo, frmBrowser and frmAbout) in the registry.
#pragma once

namespace gui {
class WindowRegistry;
}

namespace accessory {

void RegisterWindows(gui::WindowRegistry& registry);

}  // namespace accessory
