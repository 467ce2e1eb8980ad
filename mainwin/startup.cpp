/*
 * Lets the program run when it gets the single-instance lock, or when the check itself fails, and
 * stops it only when another copy holds the lock.
 */
#include "mainwin/startup.h"

#include <QCoreApplication>

#include "gui/message.h"
#include "gui/singleinstance.h"

namespace mainwin {

bool RefuseSecondInstance(gui::SingleInstance& instance) {
    if (instance.acquire()) return true;
    if (instance.status() == gui::SingleInstance::Status::HeldByAnother) {
        gui::Warn(nullptr,
                  QCoreApplication::translate("mainwin::Startup", "An instance is this program is already running."));
        return false;
    }
    // The lock's own error text follows the translated line and tells the user why.
    gui::Warn(nullptr, QCoreApplication::translate("mainwin::Startup",
                                                   "The check for another running copy of this program failed, so "
                                                   "it starts without it.\r\n") +
                           instance.errorString());
    return true;
}

}  // namespace mainwin
