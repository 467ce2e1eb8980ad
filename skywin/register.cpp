/*
 * Enters each window class of the sky folder in the registry under its own class name as the key,
 * so the registry can make a window from that name.
 */
#include "skywin/register.h"

#include "gui/windowregistry.h"
#include "skywin/frmchart.h"
#include "skywin/frmfinder.h"
#include "skywin/frmgalilean.h"
#include "skywin/frmstardata.h"
#include "skywin/frmtonight.h"
#include "skywin/frmworld.h"

namespace skywin {

void RegisterWindows(gui::WindowRegistry& registry) {
    registry.add<frmGalilean>("frmGalilean");
    registry.add<frmChart>("frmChart");
    registry.add<frmWorld>("frmWorld");
    registry.add<frmStarData>("frmStarData");
    registry.add<frmTonight>("frmTonight");
    registry.add<frmFinder>("frmFinder");
}

}  // namespace skywin
