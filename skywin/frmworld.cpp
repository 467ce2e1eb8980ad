#include "skywin/frmworld.h"

#include <QCheckBox>
#include <QHideEvent>
#include <QLabel>
#include <QTimer>

#include "astro/angles.h"
#include "astro/moon.h"
#include "astro/nametables.h"
#include "astro/planets.h"
#include "astro/sun.h"
#include "astro/time.h"
#include "astro/worldmap.h"
#include "gui/drawsurface.h"
#include "gui/session.h"
#include "gui/texts.h"

namespace skywin {

namespace {

const QColor kRed(255, 0, 0), kYellow(255, 255, 0), kWhite(255, 255, 255);
constexpr int kMapWidth = 1024, kMapHeight = 512;  // pixels
constexpr double kTropic = 23.45;                  // degrees

}  // namespace

frmWorld::frmWorld(gui::Session& session, QWidget* parent) : gui::ToolWindow(session, parent) {
    setObjectName(QStringLiteral("frmWorld"));
    buildUi();
    setOuterSize(1024, 600);
    if (st().PlanetName[1].empty()) astro::FillNameTables(st());

    chkGrid->setChecked(WorldGrid);
    connect(chkGrid, &QCheckBox::clicked, this, [this] {
        WorldGrid = chkGrid->isChecked();
        DrawWorldMap();
    });
    connect(picW, &gui::DrawSurface::mouseMove, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) { picW_MouseMove(x, y); });
    connect(Timer1, &QTimer::timeout, this, [this] { DrawWorldMap(); });
    if (st().RealTime) Timer1->start();
    DrawWorldMap();
}

void frmWorld::hideEvent(QHideEvent* e) {
    Timer1->stop();
    gui::ToolWindow::hideEvent(e);
}

void frmWorld::buildUi() {
    picW = new gui::DrawSurface(this);
    picW->setObjectName(QStringLiteral("picW"));
    picW->setGeometry(0, 0, kMapWidth, kMapHeight);
    picW->SetPicture(session().pictures().get(QStringLiteral("images/worldmap.png")));
    picW->Scale(-180, 90, 180, -90, QSize(kMapWidth, kMapHeight));
    picW->SetForeColor(kWhite);
    picW->SetFillStyle(gui::DrawSurface::Fill::Solid);

    chkGrid = new QCheckBox(QStringLiteral("Coordinate Grid"), this);
    chkGrid->setObjectName(QStringLiteral("chkGrid"));
    chkGrid->setGeometry(10, 520, 150, 22);
    labCoo = new QLabel(this);
    labCoo->setObjectName(QStringLiteral("labCoo"));
    labCoo->setGeometry(200, 520, 400, 22);
    LabDate = new QLabel(this);
    LabDate->setObjectName(QStringLiteral("LabDate"));
    LabDate->setGeometry(780, 520, 234, 22);
    LabDate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(60000);
}

void frmWorld::DrawWorldMap() {
    astro::State& s = st();
    if (WorldGrid)
        DrawWorldGrid();
    else
        picW->Cls();

    picW->SetFillColor(kRed);
    picW->Circle(s.ObsLon * astro::kDegPerRad, s.ObsLat * astro::kDegPerRad, 1, kRed);

    WorldInstant = Instant();
    astro::CalcJD(s, WorldInstant);
    LabDate->setText(session().texts().dateTime(WorldInstant));

    astro::SunPosition(s);
    PlotSubPoint(s.SunRA, s.SunDec, 2, kYellow, QStringLiteral("Sun"));
    astro::MoonPosition(s);
    PlotSubPoint(s.RA, s.Dec, 2, kWhite, QStringLiteral("Moon"));
    for (std::int16_t i = 1; i <= 5; ++i) {
        astro::BodyPosition(s, i);
        PlotSubPoint(s.RA, s.Dec, 1, kWhite, gui::q(s.PlanetName[i]));
    }
}

void frmWorld::PlotSubPoint(double ra, double dec, double radius, QColor colour, const QString& name) {
    const astro::SubPointPlace p = astro::SubPoint(st(), ra, dec, std::size_t(name.size()));
    picW->SetFillColor(colour);
    picW->Circle(p.lon, p.lat, radius, colour);
    picW->SetForeColor(kWhite);
    picW->Print(p.labelX, p.labelY, name);
}

void frmWorld::DrawWorldGrid() {
    picW->Cls();
    picW->Line(-180, 0, 180, 0, kRed);
    picW->Line(0, 90, 0, -90, kRed);
    picW->SetDrawStyle(gui::DrawSurface::Pen::Dot);
    picW->Line(-180, kTropic, 180, kTropic, kRed);
    picW->Line(-180, -kTropic, 180, -kTropic, kRed);
    picW->SetDrawStyle(gui::DrawSurface::Pen::Solid);
}

void frmWorld::picW_MouseMove(double x, double y) {
    const gui::NumberTexts& tx = session().texts();
    labCoo->setText(QStringLiteral("Longitude: ") + tx.num(x, 1, 1) + gui::kDegree + QStringLiteral("  Latitude: ") +
                    tx.num(y, 1, 1) + gui::kDegree);
}

}  // namespace skywin
