#include "skywin/register.h"

#include "gui/windowregistry.h"
#include "skywin/frmchart.h"
#include "skywin/frmgalilean.h"
#include "skywin/frmstardata.h"
#include "skywin/frmtonight.h"
#include "skywin/frmworld.h"

namespace skywin {

void RegisterWindows(gui::WindowRegistry& registry) {
    registry.add(QStringLiteral("frmGalilean"),
                 [](gui::Session& s, QWidget* parent) -> QWidget* { return new frmGalilean(s, parent); });
    registry.add(QStringLiteral("frmChart"),
                 [](gui::Session& s, QWidget* parent) -> QWidget* { return new frmChart(s, parent); });
    registry.add(QStringLiteral("frmWorld"),
                 [](gui::Session& s, QWidget* parent) -> QWidget* { return new frmWorld(s, parent); });
    registry.add(QStringLiteral("frmStarData"),
                 [](gui::Session& s, QWidget* parent) -> QWidget* { return new frmStarData(s, parent); });
    registry.add(QStringLiteral("frmTonight"),
                 [](gui::Session& s, QWidget* parent) -> QWidget* { return new frmTonight(s, parent); });
}

}  // namespace skywin
