/*
 * A finder-chart window: the user names a target, and the window draws the stars, deep-sky
 * objects, finder and eyepiece fields and a star-hop route around it, and can print the chart or
 * save it as a PDF. ShowTarget resolves the name through a FinderSky and centres the chart on it.
 * computeSky works out the sky's brightness, the telescope's and finder's limiting magnitudes and
 * the route. DrawChart then draws through drawOn, which serves the screen, the printer and the PDF
 * alike. The centre, field, target and limits are members shared by these methods, and most of
 * them run CalcJD for the chart's instant first because the view and the route need its sidereal
 * time.
 */
#include "skywin/frmfinder.h"

#include <QBuffer>
#include <QCompleter>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/format.h"
#include "astro/planets.h"
#include "astro/sun.h"
#include "astro/time.h"
#include "astro/tonight.h"
#include "astro/transforms.h"
#include "gui/drawsurface.h"
#include "gui/keyboard.h"
#include "gui/message.h"
#include "gui/place.h"
#include "gui/savefile.h"
#include "gui/session.h"
#include "gui/skyview.h"
#include "gui/texts.h"
#include "gui/vectorstate.h"

namespace skywin {

namespace {

constexpr double kD = astro::kDegPerRad;
constexpr int kWidth = 920, kHeight = 640;
constexpr int kChartSide = 580;             // pixels
// SetFieldDeg and the constructor clamp every field width into this range.
constexpr double kMinField = 0.5, kMaxField = 60;  // degrees across the chart
// Each step divides or multiplies the field: 10° zooms in to 8° or out to 12.5°.
constexpr double kZoomStep = 1.25;
constexpr double kNameLimit = 4;            // stars this bright carry their names
constexpr double kBusyField = 15;           // degrees: wider charts show only the brighter objects
constexpr double kBusyObjectLimit = 9;      // magnitude
constexpr double kObjectLimit = 11.5;       // magnitude: fainter galaxies are beyond a small telescope

struct Colours {
    QColor star, name, object, finder, eyepiece, arrow, target, route;
};
// The screen colours are light ones on black and the paper colours dark ones on white, in the
// order of the Colours fields.
const Colours kScreen{{255, 255, 255}, {170, 190, 210}, {120, 200, 255}, {255, 200, 0},
                      {80, 160, 255},  {255, 200, 0},   {255, 90, 90},  {90, 230, 120}};
const Colours kPaper{{0, 0, 0},     {60, 60, 60}, {0, 90, 170}, {200, 110, 0},
                     {0, 70, 200},  {0, 0, 0},    {200, 0, 0},  {0, 140, 40}};

// Radius of a star's dot: one unit per magnitude above the limit, from
// `least` for the faintest.
double StarRadius(double mag, double limit, double unit, double least) {
    // Example with a limit of 10, unit 0.45 and least 0.6: magnitude 10 gives 0.6 and magnitude 7
    // gives 1.95. Magnitude 0 would give 5.1 but is capped at 6 × 0.45 + 0.6 = 3.3, and stars
    // fainter than the limit stay at 0.6.
    return std::clamp(least + (limit - mag) * unit, least, 6 * unit + least);
}

}  // namespace

frmFinder::frmFinder(gui::Session& session, QWidget* parent) : gui::ToolWindow(session, parent) {
    setObjectName(QStringLiteral("frmFinder"));
    setWindowTitle(tr("Finder"));
    setOuterSize(kWidth, kHeight);
    sky_ = std::make_unique<FinderSky>(session.folder());
    // The first field is 1.3 times the finder's widest field: a 6° finder opens a 7.8° chart.
    fieldDeg_ = std::clamp(session.equipment.finder.widestDeg() * 1.3, kMinField, kMaxField);
    buildUi();

    // The completer gets its names once, here, and matches any part of a name, ignoring case.
    auto* completer = new QCompleter(sky_->names(), txtTarget);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    txtTarget->setCompleter(completer);
    // On failure, sunAsked_, which ShowTarget sets, tells a request for the Sun apart from an
    // unknown name.
    auto find = [this] {
        if (ShowTarget(txtTarget->text())) return;
        labTarget->setText(sunAsked_ ? tr("Never aim a telescope at the Sun")
                                     : tr("Nothing called \u201C%1\u201D").arg(txtTarget->text().trimmed()));
    };
    connect(txtTarget, &QLineEdit::returnPressed, this, find);
    connect(cmdFind, &QPushButton::clicked, this, find);
    connect(cmdZoomIn, &QPushButton::clicked, this, [this] { SetFieldDeg(fieldDeg_ / kZoomStep); });
    connect(cmdZoomOut, &QPushButton::clicked, this, [this] { SetFieldDeg(fieldDeg_ * kZoomStep); });
    connect(cmdCentre, &QPushButton::clicked, this, [this] {
        // Only the centre returns to the target; the field width stays as it is.
        centreRa_ = target_.ra, centreDec_ = target_.dec;
        DrawChart();
    });
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        QPrinter printer(QPrinter::HighResolution);
        const gui::FocusAfterDialog back(this);
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() == QDialog::Accepted) PrintChart(printer);
    });
    connect(cmdPDF, &QPushButton::clicked, this, [this] {
        // The suggested file name carries the target's name, or "chart" when there is none.
        const QString name = QStringLiteral("finder-%1.pdf").arg(target_.name.isEmpty() ? QStringLiteral("chart")
                                                                                          : target_.name);
        const gui::FocusAfterDialog back(this);
        const QString path = QFileDialog::getSaveFileName(this, tr("Save as PDF"), name, tr("PDF files (*.pdf)"));
        if (path.isEmpty()) return;
        QString why;
        if (SavePdf(path, &why))
            labSky->setText(tr("Saved to %1").arg(path));
        else if (!why.isEmpty())  // empty: the user kept a read-only file
            gui::Warn(this, tr("%1 could not be written: %2").arg(path, why));
    });
    connect(picChart, &gui::DrawSurface::mouseDown, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers, double x, double y) {
                // Only a left-button press starts a drag. The press point is kept in chart units.
                dragging_ = b == Qt::LeftButton;
                dragX_ = x, dragY_ = y;
            });
    connect(picChart, &gui::DrawSurface::mouseUp, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, double, double) { dragging_ = false; });
    connect(picChart, &gui::DrawSurface::mouseMove, this,
            [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers, double x, double y) {
                if (!dragging_ || !(buttons & Qt::LeftButton)) return;
                const double side = std::min(picChart->ScaleWidth(), picChart->ScaleHeight());
                // Moving the pointer left pans the centre right, so the sky follows the hand. The
                // start point is reset after each move, so each event pans only by its own step.
                Pan((dragX_ - x) / side, (dragY_ - y) / side);
                dragX_ = x, dragY_ = y;
            });
    // The wheel and the keys reach the chart through eventFilter. Strong focus lets the arrow keys
    // arrive there.
    picChart->installEventFilter(this);
    picChart->setFocusPolicy(Qt::StrongFocus);
    setRefreshInterval(60000);

    const QString start = session.start.body.isEmpty() ? QStringLiteral("M13") : session.start.body;
    // If the session's start body cannot be found, the chart falls back to M13.
    if (!ShowTarget(start)) ShowTarget(QStringLiteral("M13"));
    // The box shows the target's name as FinderSky returns it, not as it was typed.
    txtTarget->setText(targetName_);
}

frmFinder::~frmFinder() = default;

void frmFinder::buildUi() {
    gui::Place<QLabel>(this, "lblTarget", {8, 8, 40, 24}, tr("Find:"));
    txtTarget = gui::Place<QLineEdit>(this, "txtTarget", {48, 8, 220, 24});
    txtTarget->setPlaceholderText(tr("M13, NGC 869, Vega, Jupiter ..."));
    txtTarget->setToolTip(tr("A planet, a deep-sky object (M13, NGC 869, Caldwell 14, a common name) or a star "
                             "(a name, a Bayer letter, a HIP number)"));
    cmdFind = gui::Place<QPushButton>(this, "cmdFind", {272, 8, 70, 24}, tr("Find"));
    labTarget = gui::Place<QLabel>(this, "labTarget", {350, 8, 562, 24});
    picChart = gui::Place<gui::DrawSurface>(this, "picChart", {8, 40, kChartSide, kChartSide});
    // One chart unit is one pixel, with the origin at the top left.
    picChart->Scale(0, 0, kChartSide, kChartSide, QSize(kChartSide, kChartSide));
    picChart->SetBackColor(Qt::black);
    picChart->setCursor(Qt::OpenHandCursor);
    picChart->setToolTip(tr("Wheel or + and - zoom; drag or the arrow keys move the chart; Home centres the target"));

    const int x = 8 + kChartSide + 10, w = kWidth - x - 8;
    labSky = gui::Place<QLabel>(this, "labSky", {x, 40, w, 120});
    labSky->setWordWrap(true);
    labSky->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    gui::Place<QLabel>(this, "lblRoute", {x, 166, w, 20}, tr("Star-hop route"));
    lstRoute = gui::Place<QListWidget>(this, "lstRoute", {x, 188, w, 330});
    lstRoute->setWordWrap(true);
    cmdZoomIn = gui::Place<QPushButton>(this, "cmdZoomIn", {x, 528, 40, 28}, QStringLiteral("+"));
    cmdZoomIn->setToolTip(tr("Zoom in (+)"));
    cmdZoomOut = gui::Place<QPushButton>(this, "cmdZoomOut", {x + 44, 528, 40, 28}, QStringLiteral("\u2212"));
    cmdZoomOut->setToolTip(tr("Zoom out (-)"));
    cmdCentre = gui::Place<QPushButton>(this, "cmdCentre", {x + 88, 528, w - 88, 28}, tr("Centre the target"));
    cmdPrint = gui::Place<QPushButton>(this, "cmdPrint", {x, 584, 130, 28}, tr("Print"));
    cmdPDF = gui::Place<QPushButton>(this, "cmdPDF", {x + 134, 584, w - 134, 28}, tr("Save as PDF"));
}

bool frmFinder::ShowTarget(const QString& name) {
    astro::State& st = this->st();
    // find needs the instant and the Sun for the bodies, so CalcJD and SunPosition run first and
    // the frame moves to the same JD.
    astro::CalcJD(st, ChartInstant());
    astro::SunPosition(st);
    sky_->setInstant(st.JD);
    const SkyTarget t = sky_->find(name, st);
    // sunAsked_ is set even on failure, for the caller's message.
    sunAsked_ = t.sun;
    if (!t.found) return false;
    target_ = t;
    targetName_ = t.name;
    // A new target always recentres the chart.
    centreRa_ = t.ra, centreDec_ = t.dec;
    computeSky();
    DrawChart();
    return true;
}

bool frmFinder::ShowTargetAt(const QString& name, double serial) {
    // at_ holds the given serial while the target is shown and is cleared again if the name is not
    // found.
    at_ = serial;
    if (ShowTarget(name)) return true;
    at_.reset();
    return false;
}

void frmFinder::refresh() {
    computeSky();
    DrawChart();
}

void frmFinder::computeSky() {
    astro::State& st = this->st();
    astro::CalcJD(st, ChartInstant());
    sky_->setInstant(st.JD);
    astro::SunPosition(st);
    const double sunAlt = st.Alt * kD;
    // Body 0 is the Moon; its altitude, place and phase feed the moonlight estimate.
    astro::BodyPosition(st, 0);
    const double moonAlt = st.Alt * kD, moonRa = st.RA, moonDec = st.Dec;
    // A phase angle of 0 gives 180 here and a phase angle of 30° gives 150.
    const double moonPhase = 180 - st.PhaseAngle * kD;
    // A body moves: its place for this instant.
    if (target_.body >= 0) {
        // The centre keeps its offset from a moving body: a chart panned 0.01 rad east of Jupiter
        // stays 0.01 rad east of its new place. If the lookup fails, the old place is kept.
        const double dra = centreRa_ - target_.ra, ddec = centreDec_ - target_.dec;
        const SkyTarget t = sky_->find(target_.name, st);
        if (t.found) target_ = t;
        centreRa_ = target_.ra + dra, centreDec_ = target_.dec + ddec;
    }
    // EquToHor writes the target's altitude and azimuth into st.
    astro::EquToHor(st, target_.ra, target_.dec);
    targetAlt_ = st.Alt * kD;
    targetAz_ = st.Azm * kD;
    // The clamp keeps rounding from pushing the cosine beyond ±1, where acos would give NaN.
    const double sep =
        std::acos(std::clamp(std::sin(moonDec) * std::sin(target_.dec) +
                                 std::cos(moonDec) * std::cos(target_.dec) * std::cos(moonRa - target_.ra),
                             -1.0, 1.0)) *
        kD;
    const double sky = astro::AddSky(astro::TwilightSky(sunAlt), astro::MoonSky(moonPhase, moonAlt, targetAlt_, sep));
    // Extinction grows with the air mass beyond 1, so it is zero at the zenith, and below the
    // horizon none is subtracted.
    const double extinction = targetAlt_ > 0 ? astro::kExtinction * (astro::AirMass(targetAlt_) - 1) : 0;
    const astro::EquipmentKit& kit = session().equipment;
    // Both limits start from the instrument's own limit, are brought down by the sky's brightness
    // and lose the extinction.
    reach_ = astro::ReachUnder(astro::LimitingMagnitude(kit.chosenTelescope().apertureMm), sky) - extinction;
    finderLimit_ = astro::ReachUnder(kit.finder.limitingMagnitude(), sky) - extinction;
    // The stars drawn stop at the telescope's reach or at kFaintestDrawn, whichever is brighter.
    limit_ = std::min(reach_, kFaintestDrawn);

    const gui::NumberTexts& tx = session().texts();
    QString title = target_.title;
    // A magnitude under 90 is known; 99 means unknown and is not shown.
    if (target_.mag < 90) title += QStringLiteral("  \u00B7  ") + tr("mag %1").arg(tx.num(target_.mag, 1, 1));
    title += QStringLiteral("  \u00B7  ") + tr("altitude %1\u00B0, azimuth %2\u00B0")
                                                .arg(tx.num(targetAlt_, 1, 0), tx.num(targetAz_, 1, 0));
    labTarget->setText(title);
    QString text = tr("Stars to magnitude %1: the telescope reaches %2 under this sky, the finder %3.")
                       .arg(tx.num(limit_, 1, 1), tx.num(reach_, 1, 1),
                            tx.num(finderLimit_, 1, 1));
    if (targetAlt_ < 0) text += QStringLiteral("\n") + tr("The target is below the horizon.");
    // A red-dot sight is drawn as its rings, any other finder as its field.
    text += QStringLiteral("\n") + (kit.finder.redDot
                                        ? tr("Orange: the red-dot sight's rings.")
                                        : tr("Orange: the finder's field (%1\u00B0).").arg(tx.plain(kit.finder.fieldDeg)));
    text += QStringLiteral("\n") + tr("Blue: the field of each eyepiece.");
    labSky->setText(text);
    // The route comes last because it uses finderLimit_ from above.
    fillRoute();
}

void frmFinder::fillRoute() {
    lstRoute->clear();
    const astro::EquipmentKit& kit = session().equipment;
    // The low-power eyepiece: the widest true field of the kit.
    double widest = 0;
    // The widest true field among the eyepieces, or 0 when the kit has none.
    for (int i = 0; i < int(kit.eyepieces.size()); ++i) widest = std::max(widest, kit.figuresFor(i).trueFieldDeg);
    astro::State& st = this->st();
    // The route needs the sidereal time of the chart's instant.
    astro::CalcJD(st, ChartInstant());
    route_ = sky_->hop(target_, kit.finder.widestDeg(), finderLimit_, widest, st.LST, st.ObsLat);
    // Without a route, the planner's reason is the list's only line.
    if (!route_.found) {
        lstRoute->addItem(QString::fromStdString(route_.why));
        return;
    }
    for (std::size_t i = 0; i < route_.steps.size(); ++i)
        lstRoute->addItem(StepText(i));
    // The note is added for every kit except an alt-azimuth mount with an erecting prism.
    if (kit.mount != astro::MountFrame::AltAzimuth || kit.path != astro::OpticalPath::ErectingPrism)
        lstRoute->addItem(tr("The directions are the naked eye's, the zenith up; the chart shows the sky turned as "
                             "the telescope shows it."));
}

void frmFinder::SetFieldDeg(double deg) {
    // Zooming out from 50° would give 62.5°, which is clamped to 60°.
    fieldDeg_ = std::clamp(deg, kMinField, kMaxField);
    DrawChart();
}

void frmFinder::Pan(double right, double down) {
    const double side = std::min(picChart->ScaleWidth(), picChart->ScaleHeight());
    const astro::View v = makeView(picChart->ScaleWidth(), picChart->ScaleHeight());
    double ra = 0, dec = 0;
    // The point `right` and `down` fractions of the side away from the centre becomes the new
    // centre. If it has no place on the sky, nothing changes. Pan(0.1, 0) on a 580-unit chart
    // moves the centre by 58 units.
    if (!v.toSky(v.spec().cx + right * side, v.spec().cy + down * side, &ra, &dec)) return;
    centreRa_ = ra, centreDec_ = dec;
    DrawChart();
}

astro::View frmFinder::makeView(double width, double height) {
    const astro::EquipmentKit& kit = session().equipment;
    astro::ViewSpec s;
    s.ra = centreRa_;
    s.dec = centreDec_;
    // The smaller side spans the field: a 580-unit chart 10° wide has 58 units per degree.
    s.unitsPerDeg = std::min(width, height) / fieldDeg_;
    s.cx = width / 2, s.cy = height / 2;
    s.mount = kit.mount;
    s.path = kit.path;
    // The latitude and sidereal time come from the session's state, so they are those of its last
    // CalcJD.
    s.latitude = session().st.ObsLat;
    s.siderealTime = session().st.LST;
    return astro::View(s);
}

void frmFinder::DrawChart() {
    astro::State& st = this->st();
    astro::CalcJD(st, ChartInstant());  // the sidereal time of the instant
    const double w = picChart->ScaleWidth(), h = picChart->ScaleHeight();
    view_ = makeView(w, h);
    picChart->Cls();
    // The many stars with one painter on a transparent layer, the rest (names,
    // circles, arrows) on the surface, where a screen reader finds the names.
    QImage layer(picChart->PixelSize().isEmpty() ? picChart->size() : picChart->PixelSize(),
                 QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    gui::ClearUpperVectorState();
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        // Scaling maps chart units to layer pixels, so the star canvas draws in the same units as
        // the surface.
        p.scale(layer.width() / w, layer.height() / h);
        gui::PainterCanvas stars(p, 1);
        gui::SurfaceCanvas c(*picChart);
        // The layer is pasted once the stars are done and before the route and the target marks,
        // so those lie above the stars.
        drawOn(c, view_, w, h, false, &stars, [&] { picChart->PaintPicture(layer, 0, 0, w, h); });
    }
}

void frmFinder::drawOn(gui::SkyCanvas& c, const astro::View& v, double w, double h, bool paper,
                       gui::SkyCanvas* starCanvas, const std::function<void()>& starsDone) {
    // On the screen the stars get their own canvas; for print they go on the same canvas as the
    // rest.
    gui::SkyCanvas& sc = starCanvas ? *starCanvas : c;
    const Colours& k = paper ? kPaper : kScreen;
    const double unitsPerDeg = v.spec().unitsPerDeg;
    // One screen pixel in the canvas's units: 1 on the 580-unit screen chart, side / 580 on paper.
    const double px = std::min(w, h) / kChartSide;  // units of a screen pixel
    // Half the diagonal in degrees plus 0.2° reaches the corners: 580 × 580 at 58 units per degree
    // gives about 7.07 + 0.2 = 7.27°.
    const double radius = std::hypot(w, h) / 2 / unitsPerDeg + 0.2;
    auto inside = [&](const astro::ViewPoint& p) { return p.front && p.x >= 0 && p.y >= 0 && p.x <= w && p.y <= h; };

    // Deep-sky objects the telescope may show (a known magnitude within its
    // reach), fewer in a wide chart; the target always.
    const double objectLimit = std::min(reach_, fieldDeg_ > kBusyField ? kBusyObjectLimit : kObjectLimit);
    for (const SkyObject& o : objectsAround(radius)) {
        // The target is drawn whatever its magnitude; other objects with the unknown magnitude 99
        // never pass the limit.
        if (o.mag > objectLimit && o.name != target_.name) continue;
        const astro::ViewPoint p = v.toPixel(o.ra, o.dec);
        if (!inside(p)) continue;
        // Each axis is at least five screen pixels, so small objects stay visible.
        const double a = std::max(o.aArcmin / 60, 5 * px / unitsPerDeg);
        const double b = std::max(o.bArcmin / 60, 5 * px / unitsPerDeg);
        gui::DrawSkyEllipse(c, v, o.ra, o.dec, a, b, o.paDeg, k.object);
        c.text(p.x + a / 2 * unitsPerDeg * 0.75 + 2 * px, p.y + a / 2 * unitsPerDeg * 0.75, o.name, k.object);
    }
    // drawnStars_ counts only the stars that fall inside the chart.
    drawnStars_ = 0;
    for (const SkyStar& s : starsAround(radius)) {
        const astro::ViewPoint p = v.toPixel(s.ra, s.dec);
        if (!inside(p)) continue;
        ++drawnStars_;
        const double r = StarRadius(s.mag, limit_, 0.45 * px, 0.6 * px);
        sc.disc(p.x, p.y, r, k.star);
        // Only named stars of magnitude 4 or brighter carry their names.
        if (s.mag <= kNameLimit && !s.name.isEmpty()) c.text(p.x + r + 2 * px, p.y - c.textHeight() / 2, s.name, k.name);
    }
    if (starsDone) starsDone();
    drawRoute(c, v, k.route, px);

    // The target: a body at its size (at least a dot); a mark for every target.
    const astro::ViewPoint t = v.toPixel(target_.ra, target_.dec);
    // The marks and fields are drawn only when the target is on the visible side of the view.
    if (t.front) {
        // sizeArcmin / 120 is the disc's radius in degrees. It is at least 3 px, so a planet a
        // fraction of an arcminute wide still shows as a dot.
        if (target_.body >= 0) c.disc(t.x, t.y, std::max(target_.sizeArcmin / 120 * unitsPerDeg, 3 * px), k.star);
        const double g = 6 * px, l = 14 * px;
        // Four ticks from 6 to 14 px out leave the target itself uncovered.
        for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
            c.line(t.x + dx * g, t.y + dy * g, t.x + dx * l, t.y + dy * l, k.target);
        if (target_.body >= 0) c.text(t.x + l, t.y + 2 * px, target_.title, k.target);

        const astro::EquipmentKit& kit = session().equipment;
        const double finderRadius = gui::FieldRadius(v, kit.finder.fieldDeg);
        if (kit.finder.redDot) {
            for (double d : kit.finder.ringsDeg) c.circle(t.x, t.y, gui::FieldRadius(v, d), k.finder);
        } else {
            c.circle(t.x, t.y, finderRadius, k.finder);
        }
        const gui::NumberTexts& tx = session().texts();
        for (int i = 0; i < int(kit.eyepieces.size()); ++i) {
            const double r = gui::FieldRadius(v, kit.figuresFor(i).trueFieldDeg);
            c.circle(t.x, t.y, r, k.eyepiece);
            const QString label = QString::fromStdString(kit.eyepieces[size_t(i)].name);
            // A ring is labelled only when it is wider than 12 px. The label sits roughly on its
            // lower right diagonal.
            if (r > 12 * px) c.text(t.x + r * 0.72 + 2 * px, t.y + r * 0.72, label, k.eyepiece);
        }
        Q_UNUSED(tx);
    }
    // The compass sits 60 px in from the top left corner.
    gui::DrawCompass(c, v, 60 * px, 60 * px, 36 * px, k.arrow);
}

// The stars and objects of a chart are asked for a circle half as wide again
// as the chart and kept while the chart stays inside it (zoom in, small pans,
// redraws); the instant and the limit of the stars are part of the key.
const std::vector<SkyStar>& frmFinder::starsAround(double radius) {
    // Both lookups go through refreshCache, so the second one in a drawing finds the cache already
    // current.
    refreshCache(radius);
    return cachedStars_;
}

const std::vector<SkyObject>& frmFinder::objectsAround(double radius) {
    refreshCache(radius);
    return cachedObjects_;
}

void frmFinder::refreshCache(double radius) {
    const double jd = session().st.JD;
    // This is the angle between the current centre and the cached one, by the spherical law of
    // cosines.
    const double moved = std::acos(std::clamp(std::sin(centreDec_) * std::sin(cache_.dec) +
                                                  std::cos(centreDec_) * std::cos(cache_.dec) *
                                                      std::cos(centreRa_ - cache_.ra),
                                              -1.0, 1.0)) *
                         kD;
    // The cache is kept while the instant and the limit are unchanged and the chart's circle still
    // lies inside the cached one. With a cached 10.9° and a chart radius of 7.27°, it holds while
    // the centre has moved at most 3.63°.
    if (cache_.valid && cache_.jd == jd && cache_.limit == limit_ && moved + radius <= cache_.radius) return;
    // The new circle is 1.5 times the chart's radius, which leaves room for pans and zooming in.
    cache_ = {true, centreRa_, centreDec_, radius * 1.5, limit_, jd};
    cachedStars_ = sky_->starsNear(centreRa_, centreDec_, cache_.radius, limit_);
    cachedObjects_ = sky_->objectsNear(centreRa_, centreDec_, cache_.radius);
}

void frmFinder::drawRoute(gui::SkyCanvas& c, const astro::View& v, QColor colour, double px) {
    if (!route_.found) return;
    // Numbered arrows from each step to the next, short of the stars.
    for (std::size_t i = 0; i < route_.steps.size(); ++i) {
        const astro::HopStep& s = route_.steps[i];
        const astro::ViewPoint b = v.toPixel(s.place.raDeg / kD, s.place.decDeg / kD);
        if (!b.front) continue;
        // The first step is a ring labelled 1, with no arrow.
        if (i == 0) {
            c.circle(b.x, b.y, 9 * px, colour);
            c.text(b.x - 14 * px, b.y - 20 * px, QStringLiteral("1"), colour);
            continue;
        }
        const astro::HopStep& from = route_.steps[i - 1];
        const astro::ViewPoint a = v.toPixel(from.place.raDeg / kD, from.place.decDeg / kD);
        // An arrow needs both of its ends on the visible side.
        if (!a.front) continue;
        const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // Steps closer than 20 px have no room for an arrow and are skipped.
        if (len < 20 * px) continue;
        const double ux = dx / len, uy = dy / len, gap = 8 * px;
        // The shaft is shortened by 8 px at each end, so it stops short of both stars.
        const double x1 = a.x + ux * gap, y1 = a.y + uy * gap, x2 = b.x - ux * gap, y2 = b.y - uy * gap;
        c.line(x1, y1, x2, y2, colour);
        for (double side : {-1.0, 1.0})
            c.line(x2, y2, x2 - ux * 8 * px - side * uy * 4 * px, y2 - uy * 8 * px + side * ux * 4 * px, colour);
        const QString n = QString::number(i + 1);
        // The number stands 10 px to one side of the shaft's middle, across its direction.
        const double mx = (x1 + x2) / 2 - uy * 10 * px, my = (y1 + y2) / 2 + ux * 10 * px;
        c.text(mx - c.textWidth(n) / 2, my - c.textHeight() / 2, n, colour);
    }
}

bool frmFinder::eventFilter(QObject* watched, QEvent* e) {
    if (watched == picChart && e->type() == QEvent::Wheel) {
        // A positive wheel step zooms in and a negative one zooms out. The event is consumed
        // either way, so the wheel never scrolls anything else.
        const int steps = static_cast<QWheelEvent*>(e)->angleDelta().y();
        if (steps != 0) SetFieldDeg(steps > 0 ? fieldDeg_ / kZoomStep : fieldDeg_ * kZoomStep);
        return true;
    }
    if (watched == picChart && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        switch (k->key()) {
        case Qt::Key_Plus:
        // The = key, which carries + on many keyboards, zooms in as well.
        case Qt::Key_Equal: SetFieldDeg(fieldDeg_ / kZoomStep); return true;
        case Qt::Key_Minus: SetFieldDeg(fieldDeg_ * kZoomStep); return true;
        // The arrow keys pan by a tenth of the chart's side.
        case Qt::Key_Left: Pan(-0.1, 0); return true;
        case Qt::Key_Right: Pan(0.1, 0); return true;
        case Qt::Key_Up: Pan(0, -0.1); return true;
        case Qt::Key_Down: Pan(0, 0.1); return true;
        case Qt::Key_Home: cmdCentre->click(); return true;
        default: break;
        }
    }
    return gui::ToolWindow::eventFilter(watched, e);
}

void frmFinder::PrintChart(QPagedPaintDevice& device) {
    QPainter p(&device);
    const double dpi = device.logicalDpiX();
    // Device units per millimetre: at 600 dpi, about 23.6.
    const double mm = dpi / 25.4;
    const QRectF page(0, 0, device.width(), device.height());
    QFont f = p.font();
    f.setPointSizeF(14);
    p.setFont(f);
    p.setPen(Qt::black);
    const gui::NumberTexts& tx = session().texts();
    const QString when = QString::fromStdString(astro::ClockText(ChartInstant()));
    p.drawText(QRectF(0, 0, page.width(), 10 * mm), Qt::AlignLeft | Qt::AlignTop,
               tr("Finder chart: %1").arg(target_.title));
    f.setPointSizeF(9);
    p.setFont(f);
    p.drawText(QRectF(0, 9 * mm, page.width(), 12 * mm), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               session().cityName + QStringLiteral("  \u00B7  ") + when + QStringLiteral("  \u00B7  ") +
                   tr("stars to magnitude %1; field %2\u00B0").arg(tx.num(limit_, 1, 1),
                                                                 tx.num(fieldDeg_, 1, 1)));
    // The chart is square, as wide as the page or as tall as the page less 24 mm for the heading,
    // whichever is smaller.
    const double side = std::min(page.width(), page.height() - 24 * mm);
    p.save();
    // It is centred across the page and starts 22 mm from the top, below the two heading lines.
    p.translate((page.width() - side) / 2, 22 * mm);
    p.setClipRect(QRectF(0, 0, side, side));
    f.setPointSizeF(7);
    p.setFont(f);
    gui::PainterCanvas canvas(p, 0.25 * mm);
    astro::State& st = this->st();
    astro::CalcJD(st, ChartInstant());
    // Without a star canvas the stars go on the same painter, in paper colours, and nothing is
    // pasted afterwards.
    drawOn(canvas, makeView(side, side), side, side, true);
    p.restore();
    p.setPen(QPen(Qt::black, 0.3 * mm));
    p.drawRect(QRectF((page.width() - side) / 2, 22 * mm, side, side));
}

QString frmFinder::StepText(std::size_t index) const {
    // The direction words of the route, for the translation.
    static constexpr const char* kDirections[] = {
        QT_TRANSLATE_NOOP("skywin::frmFinder", "up"),         QT_TRANSLATE_NOOP("skywin::frmFinder", "upper right"),
        QT_TRANSLATE_NOOP("skywin::frmFinder", "right"),      QT_TRANSLATE_NOOP("skywin::frmFinder", "lower right"),
        QT_TRANSLATE_NOOP("skywin::frmFinder", "down"),       QT_TRANSLATE_NOOP("skywin::frmFinder", "lower left"),
        QT_TRANSLATE_NOOP("skywin::frmFinder", "left"),       QT_TRANSLATE_NOOP("skywin::frmFinder", "upper left")};
    (void)kDirections;
    const QLocale locale;
    auto called = [&](const astro::HopStep& s) {
        // An unnamed star is called by its magnitude, to one decimal in the user's locale.
        return s.unnamed ? tr("a star of mag %1").arg(locale.toString(s.mag, 'f', 1)) : QString::fromStdString(s.name);
    };
    const astro::HopStep& s = route_.steps[index];
    QString what = called(s);
    // Named stars other than the target get their magnitude when it is known.
    if (!s.target && !s.unnamed && !std::isnan(s.mag)) what = tr("%1 (mag %2)").arg(what, locale.toString(s.mag, 'f', 1));
    const QString n = QString::number(index + 1);
    // The first step has no direction or distance.
    if (index == 0) return tr("%1. Start at %2").arg(n, what);
    const QString step = locale.toString(s.distanceDeg, 'f', 1);
    // The planner's English direction word is translated at run time.
    const QString direction = tr(s.direction.c_str());
    const QString from = called(route_.steps[index - 1]);
    // "up" and "down" read without "toward the".
    if (s.direction == "up" || s.direction == "down")
        return tr("%1. From %2 move %3° %4, to %5").arg(n, from, step, direction, what);
    return tr("%1. From %2 move %3° toward the %4, to %5").arg(n, from, step, direction, what);
}

bool frmFinder::SavePdf(const QString& path, QString* why) {
    // The PDF is built in memory and handed to SaveUserFile, which writes the bytes and reports
    // any failure's reason in `why`.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The block ends the writer before the buffer's bytes are taken.
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        // At 600 dpi a millimetre is about 23.6 units in PrintChart.
        pdf.setResolution(600);
        pdf.setTitle(tr("Finder chart: %1").arg(target_.title));
        pdf.setCreator(QStringLiteral("nox"));
        PrintChart(pdf);
    }
    return gui::SaveUserFile(this, path, buffer.data(), why);
}

}  // namespace skywin
