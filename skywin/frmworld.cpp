/*
 * Draws a world map with the observer's place and the points beneath the Sun, the Moon and bodies
 * 1 to 5 at the session's instant, and redraws it on each refresh and whenever the grid box is
 * clicked. Each redraw clears the map, plots every marker through PlotSubPoint, which queues its
 * name in pending_, and only then lets PlaceLabels set the names, so that each name can avoid
 * every marker. Moving the mouse over the map shows its longitude and latitude.
 */
#include "skywin/frmworld.h"

#include <QCheckBox>
#include <QLabel>
#include <QTimer>
#include <algorithm>

#include "astro/angles.h"
#include "astro/moon.h"
#include "astro/planets.h"
#include "astro/sun.h"
#include "astro/time.h"
#include "astro/worldmap.h"
#include "gui/names.h"
#include "gui/drawsurface.h"
#include "gui/place.h"
#include "gui/session.h"
#include "gui/texts.h"

namespace skywin {

namespace {

const QColor kRed(255, 0, 0), kYellow(255, 255, 0), kWhite(255, 255, 255);
constexpr double kLabelGap = 1;  // degrees of longitude between a marker and its name
constexpr int kMapWidth = 1024, kMapHeight = 512;  // pixels
constexpr double kTropic = 23.45;                  // degrees

}  // namespace

frmWorld::frmWorld(gui::Session& session, QWidget* parent) : gui::ToolWindow(session, parent) {
    setObjectName(QStringLiteral("frmWorld"));
    buildUi();
    setOuterSize(1024, 600);

    chkGrid->setChecked(WorldGrid);
    connect(chkGrid, &QCheckBox::clicked, this, [this] {
        WorldGrid = chkGrid->isChecked();
        DrawWorldMap();
    });
    connect(picW, &gui::DrawSurface::mouseMove, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) { picW_MouseMove(x, y); });
    setRefreshInterval(60000);
    DrawWorldMap();
}

void frmWorld::refresh() { DrawWorldMap(); }

void frmWorld::buildUi() {
    picW = gui::Place<gui::DrawSurface>(this, "picW", {0, 0, kMapWidth, kMapHeight});
    picW->SetPicture(session().pictures().get(QStringLiteral("images/worldmap.png")));
    // Map coordinates are degrees: longitude runs from -180 on the left to 180 on the right, and
    // latitude from 90 at the top to -90 at the bottom.
    picW->Scale(-180, 90, 180, -90, QSize(kMapWidth, kMapHeight));
    picW->SetForeColor(kWhite);
    picW->SetFillStyle(gui::DrawSurface::Fill::Solid);
    picW->SetKeyboardPointer(true);

    chkGrid = gui::Place<QCheckBox>(this, "chkGrid", {10, 520, 150, 22}, tr("Coordinate Grid"));
    labCoo = gui::Place<QLabel>(this, "labCoo", {200, 520, 400, 22});
    LabDate = gui::Place<QLabel>(this, "LabDate", {780, 520, 234, 22});
    LabDate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void frmWorld::DrawWorldMap() {
    astro::State& s = st();
    if (WorldGrid)
        DrawWorldGrid();
    else
        picW->Cls();

    // Emptied so that markers from the previous drawing do not push this drawing's names aside.
    pending_.clear();
    picW->SetFillColor(kRed);
    // The observer's longitude and latitude are held in radians and plotted in degrees.
    picW->Circle(s.ObsLon * astro::kDegPerRad, s.ObsLat * astro::kDegPerRad, 1, kRed);

    // CalcJD must run before any position is computed, since the Sun, Moon and body routines read
    // the state it sets.
    WorldInstant = Instant();
    astro::CalcJD(s, WorldInstant);
    LabDate->setText(session().texts().dateTime(WorldInstant));

    astro::SunPosition(s);
    PlotSubPoint(s.SunRA, s.SunDec, 2, kYellow, gui::Name("Sun"));
    astro::MoonPosition(s);
    PlotSubPoint(s.RA, s.Dec, 2, kWhite, gui::Name("Moon"));
    // The Moon and each body leave their place in s.RA and s.Dec, so each one is plotted straight
    // after it is computed, before the next overwrites it.
    for (std::int16_t i = 1; i <= 5; ++i) {
        astro::BodyPosition(s, i);
        PlotSubPoint(s.RA, s.Dec, 1, kWhite, gui::Name(s.PlanetName[i]));
    }
    PlaceLabels();
}

// The marker; its name follows once all markers stand (PlaceLabels): beside
// the point with a gap the size of the marker, on the left in the east and on
// the right in the west as measured in the map's font, and outlined in black
// so that it reads over bright land and ice.
void frmWorld::PlotSubPoint(double ra, double dec, double radius, QColor colour, const QString& name) {
    const astro::SubPointPlace p = astro::SubPoint(st(), ra, dec, std::size_t(name.size()));
    picW->SetFillColor(colour);
    picW->Circle(p.lon, p.lat, radius, colour);
    // If 360 degrees span 1024 pixels, this is about 0.35, and a marker of radius 2 becomes a box
    // about 11 pixels wide.
    const double px = picW->ScaleWidth() / picW->PixelSize().width();  // degrees per pixel
    const QPointF centre = picW->ToPixel(p.lon, p.lat);
    const double r = radius / px;
    // The marker's box in pixels, which PlaceLabels checks names against.
    pending_.push_back({name, p, radius, QRectF(centre - QPointF(r, r), QSizeF(2 * r, 2 * r))});
}

// The names once every marker stands, each clear of all markers and of the
// names placed before it: the other side or another height when the usual
// place is taken.
void frmWorld::PlaceLabels() {
    labelPlaces_.clear();
    const double px = picW->ScaleWidth() / picW->PixelSize().width();  // degrees per pixel
    for (const PendingLabel& l : pending_) {
        const QString& name = l.name;
        const astro::SubPointPlace& p = l.place;
        const double gap = l.radius + kLabelGap;
        const double w = picW->TextWidth(name), h = picW->TextHeight(name);
        const double east = p.lon - gap - w, west = p.lon + gap;
        // The preferred side is the one toward labelX: left of the point when labelX lies to its
        // west, otherwise right; the other side is tried second.
        const double sides[2] = {p.labelX < p.lon ? east : west, p.labelX < p.lon ? west : east};
        // Four heights times two sides give eight candidates, tried height by height.
        const double tops[] = {p.labelY, p.labelY - h, p.labelY + h, p.labelY - 2 * h};
        auto pixels = [&](double x, double y) { return QRectF(picW->ToPixel(x, y), QSizeF(w / px, h / px)); };
        // If none of the eight places is free, the name takes the first choice even though it
        // overlaps.
        double x = sides[0], y = tops[0];
        bool found = false;
        for (double top : tops) {
            for (double side : sides) {
                const QRectF place = pixels(side, top);
                const bool free =
                    std::none_of(pending_.begin(), pending_.end(),
                                 [&](const PendingLabel& o) { return o.marker.intersects(place); }) &&
                    std::none_of(labelPlaces_.begin(), labelPlaces_.end(),
                                 [&](const LabelPlace& o) { return o.text.intersects(place); });
                if (free) {
                    x = side;
                    y = top;
                    found = true;
                    break;
                }
            }
            if (found) break;
        }
        picW->SetTextOutline(Qt::black);
        picW->SetForeColor(kWhite);
        picW->Print(x, y, name);
        // An invalid colour turns the outline off again for later drawing.
        picW->SetTextOutline(QColor());
        // Each placed name's box is kept so that the names after it keep clear.
        labelPlaces_.push_back({name, pixels(x, y), l.marker});
    }
    pending_.clear();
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
    // x and y arrive already in map degrees through the scale set in buildUi.
    labCoo->setText(tr("Longitude: ") + tx.num(x, 1, 1) + gui::kDegree + tr("  Latitude: ") +
                    tx.num(y, 1, 1) + gui::kDegree);
}

}  // namespace skywin
