/*
 * Enters frmVideo, frmBrowser and frmAbout in the given window registry, each under a key that is
 * its own class name.
 */
#include "accessory/register.h"

#include "accessory/frmabout.h"
#include "accessory/frmbrowser.h"
#include "accessory/frmvideo.h"
#include "gui/windowregistry.h"

namespace accessory {

void RegisterWindows(gui::WindowRegistry& registry) {
    registry.add<frmVideo>("frmVideo");
    registry.add<frmBrowser>("frmBrowser");
    registry.add<frmAbout>("frmAbout");
}

}  // namespace accessory
