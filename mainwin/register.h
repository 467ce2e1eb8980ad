// The main window's own tool windows in the window registry.
#pragma once

namespace gui {
class WindowRegistry;
}

namespace mainwin {
void RegisterWindows(gui::WindowRegistry& registry);
}
