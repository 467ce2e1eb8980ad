#include "accessory/register.h"

#include "accessory/frmabout.h"
#include "accessory/frmbrowser.h"
#include "accessory/frmvideo.h"
#include "gui/windowregistry.h"

namespace accessory {

void RegisterWindows(gui::WindowRegistry& registry) {
    registry.add(QStringLiteral("frmVideo"),
                 [](gui::Session& s, QWidget* parent) -> QWidget* { return new frmVideo(s, parent); });
    registry.add(QStringLiteral("frmBrowser"),
                 [](gui::Session& s, QWidget* parent) -> QWidget* { return new frmBrowser(s, parent); });
    registry.add(QStringLiteral("frmAbout"),
                 [](gui::Session& s, QWidget* parent) -> QWidget* { return new frmAbout(s, parent); });
}

}  // namespace accessory
