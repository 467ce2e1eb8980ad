#include "skywin/frmchart.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/format.h"
#include "astro/nametables.h"
#include "astro/planetschart.h"
#include "astro/planets.h"
#include "astro/sun.h"
#include "astro/time.h"
#include "gui/names.h"
#include "gui/drawsurface.h"
#include "gui/place.h"
#include "gui/session.h"
#include "gui/texts.h"
#include "gui/windowregistry.h"

namespace skywin {

namespace {

const QColor kMeridian(0, 255, 0), kHorizon(0, 255, 255), kYellow(255, 255, 0), kWhite(255, 255, 255);
constexpr int kMapWidth = 1022, kMapHeight = 548;  // pixels
constexpr int kWindowWidth = 1024, kWindowHeight = 600;
constexpr double kTop = 96.74, kBottom = -96.04;  // declination at the edges, degrees
constexpr double kLabelGap = 1;                   // degrees between a disc and its name
constexpr double kLabelRise = 6;                  // degrees from a body up to its name's top

// A body for screen readers: its name and place (the body's fields after its
// position was computed).
QString SpokenBody(const gui::NumberTexts& t, const astro::State& s, const QString& name) {
    return QCoreApplication::translate("skywin::frmChart", "%1, R.A. %2, Dec %3, altitude %4, azimuth %5")
        .arg(name, t.ra(s.RA * astro::kDegPerRad), gui::ToQString(astro::FormatDecShort(s.Dec * astro::kDegPerRad)),
             t.num(s.Alt * astro::kDegPerRad, 1, 1) + gui::kDegree,
             t.num(s.Azm * astro::kDegPerRad, 1, 1) + gui::kDegree);
}

// The core's read-out with its words in the windows' language.
QString ReadoutText(const std::string& text) {
    static constexpr const char* kWords[] = {QT_TRANSLATE_NOOP("skywin::frmChart", "R.A.: "),
                                             QT_TRANSLATE_NOOP("skywin::frmChart", "  Dec: "),
                                             QT_TRANSLATE_NOOP("skywin::frmChart", "Azm: "),
                                             QT_TRANSLATE_NOOP("skywin::frmChart", "  Alt: "),
                                             QT_TRANSLATE_NOOP("skywin::frmChart", "Ecl Longitude: "),
                                             QT_TRANSLATE_NOOP("skywin::frmChart", "   Latitude: ")};
    QString out = gui::ToQString(text);
    for (const char* w : kWords) out.replace(QLatin1String(w), QCoreApplication::translate("skywin::frmChart", w));
    return out;
}

}  // namespace

frmChart::frmChart(gui::Session& session, QWidget* parent) : gui::ToolWindow(session, parent) {
    setObjectName(QStringLiteral("frmChart"));
    buildUi();
    setOuterSize(kWindowWidth, kWindowHeight);

    connect(picS, &gui::DrawSurface::mouseMove, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) { picS_MouseMove(x, y); });
    connect(picS, &gui::DrawSurface::mouseDown, this, &frmChart::picS_MouseDown);

    DrawPlanetsChart();
    setRefreshInterval(60000);
}

void frmChart::refresh() { DrawPlanetsChart(); }

void frmChart::buildUi() {
    picS = gui::Place<gui::DrawSurface>(this, "picS", {0, 0, kWindowWidth, kWindowHeight});
    // The surface fills the window; the map keeps its own pixels at the top
    // left and the rest is the surface's black.
    picS->SetPicture(session().pictures().get(QStringLiteral("images/planetschart.png")));
    picS->Scale(360, kTop, 0, kBottom, QSize(kMapWidth, kMapHeight));
    picS->SetForeColor(kWhite);
    picS->SetFillStyle(gui::DrawSurface::Fill::Solid);
    picS->SetKeyboardPointer(true);

    LabCoo = gui::Place<QLabel>(picS, "LabCoo", {11, 13, 320, 30});
    LabHor = gui::Place<QLabel>(picS, "LabHor", {343, 13, 300, 18});
    LabEcl = gui::Place<QLabel>(picS, "LabEcl", {14, 514, 400, 18});
    LabDate = gui::Place<QLabel>(picS, "LabDate", {834, 522, 186, 18});
    const char* colours[] = {"rgb(255, 0, 0)", "rgb(0, 255, 255)", "rgb(255, 255, 0)", "rgb(0, 255, 0)"};
    int i = 0;
    for (QLabel* l : {LabCoo, LabHor, LabEcl, LabDate}) {
        l->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(QLatin1String(colours[i++])));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void frmChart::DrawPlanetsChart() {
    astro::State& s = st();
    picS->Cls();
    // The instant first: the meridian and the horizon need its sidereal time.
    ChartInstant = Instant();
    astro::CalcJD(s, ChartInstant);
    LabDate->setText(session().texts().dateTime(ChartInstant));

    const double m = s.LST * astro::kDegPerRad;
    picS->Line(m, 70, m, -70, kMeridian);
    for (const astro::ChartSegment& g : astro::HorizonSegments(s)) picS->Line(g.x1, g.y1, g.x2, g.y2, kHorizon);

    std::vector<ChartBody> bodies;
    astro::SunPosition(s);
    picS->SetFillColor(kYellow);
    picS->Circle(s.RA * astro::kDegPerRad, s.Dec * astro::kDegPerRad, 2, kWhite);
    QStringList spoken{SpokenBody(session().texts(), s, gui::Name("Sun"))};
    bodies.push_back({gui::Name("Sun"), s.RA * astro::kDegPerRad, s.Dec * astro::kDegPerRad, 2});
    picS->SetFillColor(kWhite);
    for (std::int16_t i = 0; i <= 5; ++i) {
        astro::BodyPosition(s, i);
        const double ra = s.RA * astro::kDegPerRad, dec = s.Dec * astro::kDegPerRad;
        picS->Circle(ra, dec, i == 0 ? 2 : 1, kWhite);
        spoken << SpokenBody(session().texts(), s, gui::Name(s.PlanetName[i]));
        bodies.push_back({gui::Name(s.PlanetName[i]), ra, dec, i == 0 ? 2.0 : 1.0});
    }
    PlaceLabels(bodies);
    // Each body reads as one text over its disc and its name.
    for (std::size_t k = 0; k < labelPlaces_.size() && k < std::size_t(spoken.size()); ++k) {
        const QRectF r = labelPlaces_[k].text.united(labelPlaces_[k].marker);
        const QPointF a = picS->ToUser(r.topLeft()), b = picS->ToUser(r.bottomRight());
        picS->AddAccessibleText(a.x(), a.y(), b.x(), b.y(), spoken[qsizetype(k)]);
    }
}

// Names beside their discs, clear of every disc and of the names placed before
// them: first where a name has always stood (right of a body in the left half,
// left of one in the right half, above it), then the other side and other
// heights. Outlined in black over the map's own names.
void frmChart::PlaceLabels(const std::vector<ChartBody>& bodies) {
    labelPlaces_.clear();
    std::vector<QRectF> discs, taken;
    auto pixels = [&](double x, double y, double w, double h) {
        return QRectF(picS->ToPixel(x, y), picS->ToPixel(x - w, y - h)).normalized();
    };
    for (const ChartBody& b : bodies)
        discs.push_back(pixels(b.ra + b.radius, b.dec + b.radius, 2 * b.radius, 2 * b.radius));
    taken = discs;
    for (std::size_t k = 0; k < bodies.size(); ++k) {
        const ChartBody& b = bodies[k];
        const double w = picS->TextWidth(b.name), h = picS->TextHeight(b.name);
        const double gap = b.radius + kLabelGap;
        const double right = b.ra - gap, left = b.ra + gap + w;  // left edges of the name
        const double sides[2] = {b.ra > 180 ? right : left, b.ra > 180 ? left : right};
        const double tops[] = {b.dec + kLabelRise, b.dec + h / 2, b.dec - gap, b.dec + kLabelRise + h, b.dec - gap - h};
        double x = sides[0], y = tops[0];
        bool found = false;
        for (double top : tops) {
            for (double side : sides) {
                const QRectF r = pixels(side, top, w, h);
                if (std::none_of(taken.begin(), taken.end(), [&](const QRectF& t) { return t.intersects(r); })) {
                    x = side;
                    y = top;
                    found = true;
                    break;
                }
            }
            if (found) break;
        }
        const QRectF place = pixels(x, y, w, h);
        taken.push_back(place);
        picS->SetTextOutline(Qt::black);
        picS->SetForeColor(kWhite);
        picS->Print(x, y, b.name);
        picS->SetTextOutline(QColor());
        labelPlaces_.push_back({b.name, place, discs[k]});
    }
}

void frmChart::picS_MouseMove(double x, double y) {
    astro::State& s = st();
    // Azimuth and altitude for the sidereal time of the map drawn.
    astro::CalcJD(s, ChartInstant);
    const astro::ChartReadout r = astro::PlanetsChartReadout(s, x, y, session().texts().marks());
    LabCoo->setText(ReadoutText(r.coo));
    LabHor->setText(ReadoutText(r.hor));
    LabEcl->setText(ReadoutText(r.ecl));
}

void frmChart::picS_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers keys, double x, double y) {
    if (button == Qt::LeftButton && keys == Qt::ShiftModifier) {
        picS->Line(0, y, 360, y, kWhite);
        pauseRefresh();
        return;
    }
    if (button == Qt::RightButton) {
        DrawPlanetsChart();
        resumeRefresh();
        return;
    }
    const int star = astro::PickStar(st(), x, y);
    if (star < 1) return;
    st().SelectedStar = std::int16_t(star);
    picS->SetFillStyle(gui::DrawSurface::Fill::Transparent);
    picS->Circle(x, y, 2, kWhite);
    picS->SetFillStyle(gui::DrawSurface::Fill::Solid);
    if (QWidget* w = session().windows().create(QStringLiteral("frmStarData"), session(), this))
        gui::ToolWindow::OpenModal(w, this);
}

}  // namespace skywin
