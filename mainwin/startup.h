// The program's refusal to run twice.
#pragma once

namespace gui {
class SingleInstance;
}

namespace mainwin {

// False, after showing the message, when another copy of the program holds
// the lock. When the lock cannot be taken for another reason (the folder
// belongs to another user, no permission) it tells the user why and returns
// true: a fault of the check never keeps the program from starting.
bool RefuseSecondInstance(gui::SingleInstance& instance);

}  // namespace mainwin
