#include "mainwin/register.h"

#include "gui/windowregistry.h"
#include "mainwin/frmequipment.h"

namespace mainwin {

void RegisterWindows(gui::WindowRegistry& registry) {
    registry.add(QStringLiteral("frmEquipment"),
                 [](gui::Session& s, QWidget* parent) -> QWidget* { return new frmEquipment(s, parent); });
}

}  // namespace mainwin
