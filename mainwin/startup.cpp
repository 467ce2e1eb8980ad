#include "mainwin/startup.h"

#include "gui/message.h"
#include "gui/singleinstance.h"

namespace mainwin {

bool RefuseSecondInstance(gui::SingleInstance& instance) {
    if (instance.acquire()) return true;
    gui::Warn(nullptr, QStringLiteral("An instance is this program is already running."));
    return false;
}

}  // namespace mainwin
