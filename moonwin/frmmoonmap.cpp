#include "moonwin/frmmoonmap.h"

#include <QCheckBox>
#include <QLabel>
#include <cmath>

#include "astro/optics.h"
#include "gui/drawsurface.h"
#include "gui/equipment.h"
#include "gui/message.h"
#include "gui/nightmode.h"
#include "gui/place.h"
#include "gui/session.h"
#include "gui/texts.h"

namespace moonwin {

namespace {

constexpr double kSide = 500;  // pixels of the photograph
const QColor kArrow(255, 200, 0);

}  // namespace

frmMoonMap::frmMoonMap(gui::Session& s, QWidget* parent) : gui::ToolWindow(s, parent) {
    setObjectName(QStringLiteral("frmMoonMap"));
    Label1 = gui::Heading(this, "Label1", tr("Map of the Moon"), {0, 0, 500, 28}, 14);

    Picture1 = gui::Place<gui::DrawSurface>(this, "Picture1", {0, 28, 500, 500});
    Picture1->Scale(0, 0, 500, 500, QSize(500, 500));
    Picture1->SetBackColor(Qt::black);
    photo_ = session().pictures().get(QStringLiteral("images/moon/moonmap.png"));
    Picture1->setCursor(Qt::PointingHandCursor);
    QFont names = Picture1->font();
    names.setBold(false);
    names.setPixelSize(11);
    Picture1->setFont(names);
    connect(Picture1, &gui::DrawSurface::clicked, this, &frmMoonMap::Picture1_Click);

    chkAsSeen = gui::Place<QCheckBox>(this, "chkAsSeen", {8, 530, 484, 22},
                                      tr("As seen in the eyepiece (the optical path chosen in Equipment)"));
    chkAsSeen->setChecked(session().equipment.moonMapAsSeen);
    connect(chkAsSeen, &QCheckBox::clicked, this, &frmMoonMap::chkAsSeen_Click);

    setOuterSize(500, 555);
    ShowNames = false;
    drawMap();
    Picture1_Click();
}

void frmMoonMap::chkAsSeen_Click() {
    session().equipment.moonMapAsSeen = chkAsSeen->isChecked();
    QString message;
    if (!gui::SaveWindowView(session().settingsPath(), QStringLiteral("MoonMapView"), chkAsSeen->isChecked(), &message))
        gui::Warn(this, message);
    drawMap();
}

astro::ViewFlips frmMoonMap::flips() {
    // The photograph is the naked eye's view from the north.
    const astro::FieldOrientation drawn = astro::NakedEyeOrientation(false);
    if (!chkAsSeen->isChecked()) return astro::FlipsBetween(drawn, drawn);
    return astro::AsSeenFlips(drawn, session().equipment.path, st().ViewRotation != 0);
}

void frmMoonMap::drawMap() {
    const astro::ViewFlips f = flips();
    Picture1->SetPicture(f.any() ? photo_.mirrored(f.horizontal, f.vertical) : photo_);
    written_.clear();
    Picture1->Cls();
    if (ShowNames) WriteNames();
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
    // A name mirrored with the picture keeps covering its feature: its box
    // moves to the mirrored place, the text stays upright.
    const astro::ViewFlips f = flips();
    auto write = [this, f](const auto& table, int rows, QColor colour) {
        Picture1->SetForeColor(colour);
        for (int i = 0; i < rows; ++i) {
            const QString name = gui::ToQString(table[i].name);
            double x = table[i].x, y = table[i].y;
            if (f.horizontal) x = kSide - x - std::round(Picture1->TextWidth(name));
            if (f.vertical) y = kSide - y - std::round(Picture1->TextHeight(name));
            Picture1->Print(x, y, name);
            written_ << name;
        }
    };
    write(st().LunarFeature, 15, night ? QColor(Qt::white) : QColor(Qt::black));
    write(st().LunarCrater, 8, night ? QColor(255, 200, 200) : QColor(255, 0, 0));
    if (chkAsSeen->isChecked()) gui::DrawViewArrows(*Picture1, 50, 50, 32, f.seen, kArrow);
}

void frmMoonMap::nightModeChanged(bool) {
    if (!ShowNames) return;
    written_.clear();
    Picture1->Cls();
    WriteNames();
}

}  // namespace moonwin
