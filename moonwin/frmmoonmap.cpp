#include "moonwin/frmmoonmap.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "astro/moon.h"
#include "astro/sun.h"
#include "astro/time.h"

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
const QColor kNightShade(0, 0, 0, 165);  // over the night side: the names stay readable
const QColor kTerminatorLine(255, 170, 40);
const QColor kFeatureInShade(235, 235, 235), kCraterInShade(255, 140, 140);  // names over the night side by day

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
    // The terminator moves half a degree an hour: a minute's step is plenty.
    setRefreshInterval(60000, "TimerTerminator");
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

QImage frmMoonMap::litPhoto() const {
    QImage img = photo_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (img.width() != int(kSide) || img.height() != int(kSide)) return img;
    const astro::MoonMapLight light(sun_);
    QImage shade(img.size(), QImage::Format_ARGB32_Premultiplied);
    shade.fill(Qt::transparent);
    const QRgb dark = qPremultiply(kNightShade.rgba());
    for (int y = 0; y < shade.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shade.scanLine(y));
        for (int x = 0; x < shade.width(); ++x) {
            double sinAlt = 0;
            if (light.sinAltitude(x + 0.5, y + 0.5, sinAlt) && sinAlt < 0) line[x] = dark;
        }
    }
    QPainter p(&img);
    p.drawImage(0, 0, shade);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kTerminatorLine, 1.5));
    for (const auto& arc : light.terminator()) {
        QPainterPath path;
        for (std::size_t i = 0; i < arc.size(); ++i) {
            const QPointF q(arc[i].x, arc[i].y);
            if (i == 0)
                path.moveTo(q);
            else
                path.lineTo(q);
        }
        p.drawPath(path);
    }
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

void frmMoonMap::refresh() { drawMap(); }

void frmMoonMap::drawMap() {
    astro::State& s = st();
    astro::CalcJD(s, Instant());
    astro::SunPosition(s);
    astro::MoonPosition(s);
    sun_ = astro::SelenographicSun(s);
    const astro::ViewFlips f = flips();
    const QImage lit = litPhoto();
    Picture1->SetPicture(f.any() ? lit.mirrored(f.horizontal, f.vertical) : lit);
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
    // moves to the mirrored place, the text stays upright. By day a name over
    // the darkened night side is written light.
    const astro::ViewFlips f = flips();
    const astro::MoonMapLight light(sun_);
    auto write = [&](const auto& table, int rows, QColor colour, QColor inShade) {
        for (int i = 0; i < rows; ++i) {
            const QString name = gui::ToQString(table[i].name);
            const double w = std::round(Picture1->TextWidth(name)), h = std::round(Picture1->TextHeight(name));
            double x = table[i].x, y = table[i].y, sinAlt = 1;
            const bool shaded = light.sinAltitude(x + w / 2, y + h / 2, sinAlt) && sinAlt < 0;
            if (f.horizontal) x = kSide - x - w;
            if (f.vertical) y = kSide - y - h;
            Picture1->SetForeColor(shaded && !night ? inShade : colour);
            Picture1->Print(x, y, name);
            written_ << name;
        }
    };
    write(st().LunarFeature, 15, night ? QColor(Qt::white) : QColor(Qt::black), kFeatureInShade);
    write(st().LunarCrater, 8, night ? QColor(255, 200, 200) : QColor(255, 0, 0), kCraterInShade);
    if (chkAsSeen->isChecked()) gui::DrawViewArrows(*Picture1, 50, 50, 32, f.seen, kArrow);
}

void frmMoonMap::nightModeChanged(bool) {
    if (!ShowNames) return;
    written_.clear();
    Picture1->Cls();
    WriteNames();
}

}  // namespace moonwin
