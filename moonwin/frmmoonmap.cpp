#include "moonwin/frmmoonmap.h"

#include <QLabel>

#include "gui/drawsurface.h"
#include "gui/nightmode.h"
#include "gui/place.h"
#include "gui/session.h"
#include "gui/texts.h"

namespace moonwin {

frmMoonMap::frmMoonMap(gui::Session& s, QWidget* parent) : gui::ToolWindow(s, parent) {
    setObjectName(QStringLiteral("frmMoonMap"));
    Label1 = gui::Heading(this, "Label1", tr("Map of the Moon"), {0, 0, 500, 28}, 14);

    Picture1 = gui::Place<gui::DrawSurface>(this, "Picture1", {0, 28, 500, 500});
    Picture1->Scale(0, 0, 500, 500, QSize(500, 500));
    Picture1->SetBackColor(Qt::black);
    Picture1->SetPicture(session().pictures().get(QStringLiteral("images/moon/moonmap.png")));
    Picture1->setCursor(Qt::PointingHandCursor);
    QFont names = Picture1->font();
    names.setBold(false);
    names.setPixelSize(11);
    Picture1->setFont(names);
    connect(Picture1, &gui::DrawSurface::clicked, this, &frmMoonMap::Picture1_Click);

    setOuterSize(500, 555);
    ShowNames = false;
    Picture1_Click();
}

void frmMoonMap::Picture1_Click() {
    const bool wereShown = ShowNames;
    ShowNames = !ShowNames;
    written_.clear();
    Picture1->Cls();
    if (!wereShown) WriteNames();
}

// Features in black and craters in red over the photograph; at night, when
// both would sink into the red picture, light names with a dark halo over the
// dimmed picture, the craters a shade darker than the features.
void frmMoonMap::WriteNames() {
    const bool night = gui::IsNightMode(this);
    Picture1->SetTextOutline(night ? QColor(Qt::black) : QColor());
    auto write = [this](const auto& table, int rows, QColor colour) {
        Picture1->SetForeColor(colour);
        for (int i = 0; i < rows; ++i) {
            const QString name = gui::ToQString(table[i].name);
            Picture1->Print(table[i].x, table[i].y, name);
            written_ << name;
        }
    };
    write(st().LunarFeature, 15, night ? QColor(Qt::white) : QColor(Qt::black));
    write(st().LunarCrater, 8, night ? QColor(255, 200, 200) : QColor(255, 0, 0));
}

void frmMoonMap::nightModeChanged(bool) {
    if (!ShowNames) return;
    written_.clear();
    Picture1->Cls();
    WriteNames();
}

}  // namespace moonwin
