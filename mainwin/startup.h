// The program's refusal to run twice.
#pragma once

namespace gui {
class SingleInstance;
}

namespace mainwin {

// True when this is the only running copy; otherwise shows the message and
// returns false.
bool RefuseSecondInstance(gui::SingleInstance& instance);

}  // namespace mainwin
