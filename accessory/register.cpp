#include "accessory/register.h"

#include "accessory/frmabout.h"
#include "gui/windowregistry.h"

namespace accessory {

void RegisterWindows(gui::WindowRegistry& registry) {
    registry.add(QStringLiteral("frmAbout"),
                 [](gui::Session& s, QWidget* parent) -> QWidget* { return new frmAbout(s, parent); });
}

}  // namespace accessory
