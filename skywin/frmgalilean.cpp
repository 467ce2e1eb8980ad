/*
 * Shows Jupiter and its four large moons at one instant, either from above the orbits (orbit view)
 * or edge on as a chart, and steps that instant forward or back on a timer. Every computation goes
 * through the session's shared astro::State: ComputeFor fills it for an instant, DrawGalilean
 * reads it to draw the moons and writes their screen places back into it, and a click hands the
 * same state to GalileanHit to find the body under the pointer. The window must be activated
 * before anything is drawn. Activate centres the drawing, fills the moon tables, and opens the
 * edge-on view.
 */
#include "skywin/frmgalilean.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cmath>
#include <algorithm>

#include "astro/angles.h"
#include "astro/galilean.h"
#include "astro/optics.h"
#include "astro/sun.h"
#include "astro/time.h"
#include "gui/names.h"
#include "gui/clicklabel.h"
#include "gui/drawsurface.h"
#include "gui/equipment.h"
#include "gui/message.h"
#include "gui/place.h"
#include "gui/session.h"
#include "gui/texts.h"

namespace skywin {

namespace {

// The core's orientation texts, said in the window's language.
[[maybe_unused]] const char* const kDirections[] = {QT_TRANSLATE_NOOP("skywin::frmGalilean", "North is up"),
                                                    QT_TRANSLATE_NOOP("skywin::frmGalilean", "South is up")};

// Orange marks Jupiter and moons hidden behind it, silver the orbit rings, and yellow the edge-on
// letters.
const QColor kOrange(255, 128, 0), kYellow(255, 255, 0), kSilver(192, 192, 192), kWhite(255, 255, 255);
const QString kGreenOnDarkGreen = QStringLiteral("color: rgb(0, 255, 0); background: rgb(0, 64, 0);");
// The drawing's scale equals these pixel sizes, so its centre, which Activate sets, falls at (200,
// 199).
constexpr int kCtWidth = 400, kCtHeight = 398;  // pixels of the drawing

// Body 0 is Jupiter and 1 to 4 are the moons, so body 0 gives p5.bmp and body 3 gives j3.bmp.
QString MoonPicture(int body) {
    return body == 0 ? QStringLiteral("planets/p5.bmp") : QStringLiteral("planets/j%1.bmp").arg(body);
}

// The number is zero-padded to two digits, so face 7 gives lcm_07.png.
QString FacePicture(int k) { return QStringLiteral("images/jupiter/lcm_%1.png").arg(k, 2, 10, QLatin1Char('0')); }

}  // namespace

frmGalilean::frmGalilean(gui::Session& session, QWidget* parent) : gui::ToolWindow(session, parent) {
    setObjectName(QStringLiteral("frmGalilean"));
    buildUi();
    setOuterSize(765, 552);

    // Load: the step list, the first step, chart view, the instant shown.
    for (int h = 0; h < astro::kGalileanSteps; ++h)
        cmbInt->addItem(h == 0 ? QStringLiteral("30m") : QStringLiteral("%1h").arg(h));
    // Only a user's choice fires activated, so the first step is written to the state here rather
    // than through that signal.
    cmbInt->setCurrentIndex(0);
    // GalStep is the signed amount each tick adds to GalInstant, and its sign gives the direction
    // of the animation.
    st().GalStep = astro::GalileanStep(0);
    // This is only the starting value: Activate switches to the real view before the first
    // drawing.
    RealView = false;
    GalInstant = Instant();

    // Choosing a step replaces GalStep with the value for that list entry, whatever direction the
    // arrows had set.
    connect(cmbInt, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { st().GalStep = astro::GalileanStep(index); });
    // The arrows keep the step's size and only set its sign, so the interval chosen in the list
    // stays the same.
    connect(cmdFuture, &QPushButton::clicked, this, [this] {
        st().GalStep = std::fabs(st().GalStep);
        Timer1->start();
    });
    connect(cmdPast, &QPushButton::clicked, this, [this] {
        st().GalStep = -std::fabs(st().GalStep);
        Timer1->start();
    });
    // Pause works both ways, and it also restarts the animation after Now has stopped it, in the
    // last direction used.
    connect(cmdPause, &QPushButton::clicked, this, [this] {
        if (Timer1->isActive())
            Timer1->stop();
        else
            Timer1->start();
    });
    connect(cmdStop, &QPushButton::clicked, this, [this] { cmdStop_Click(); });
    connect(cmdOrbit, &QPushButton::clicked, this, [this] { cmdOrbit_Click(); });
    connect(cmdPA, &QPushButton::clicked, this, [this] { cmdPA_Click(); });
    connect(chkAsSeen, &QCheckBox::clicked, this, [this] { chkAsSeen_Click(); });
    // The instrument is read only when drawing, so each choice just redraws the chart.
    for (QRadioButton* o : {optViewBino, optViewRefractor, optViewTele, optViewNewton})
        connect(o, &QRadioButton::clicked, this, [this] { DrawGalilean(); });
    connect(ct, &gui::DrawSurface::mouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) { ct_MouseDown(x, y); });
    // A click anywhere on the open body panel closes it; the text label inside lets mouse clicks
    // pass through to it.
    connect(picMoon, &gui::ClickLabel::clicked, picMoon, &QWidget::hide);
}

void frmGalilean::buildUi() {
    Label1 = gui::Place<QLabel>(this, "Label1", {12, 6, 300, 30}, tr("The Galilean Moons"));
    QFont title = font();
    title.setPixelSize(22);
    title.setBold(true);
    Label1->setFont(title);
    Label1->setStyleSheet(QStringLiteral("color: white;"));

    // Banner: the four moons and Jupiter from the body pictures.
    Image1 = gui::Place<QLabel>(this, "Image1", {12, 40, 741, 100});
    // The banner is painted once, when the window is built. A missing body picture is skipped and
    // leaves black space behind.
    QImage banner(741, 100, QImage::Format_RGB32);
    banner.fill(Qt::black);
    {
        QPainter p(&banner);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The bodies are painted left to right in this order, with xs giving each one's left edge.
        const int order[] = {4, 3, 0, 1, 2};  // Callisto, Ganymede, Jupiter, Io, Europa
        const int xs[] = {70, 200, 320, 470, 600};
        for (int k = 0; k < 5; ++k) {
            const QImage& img = session().pictures().get(MoonPicture(order[k]));
            if (img.isNull()) continue;
            // Jupiter fills the banner's 100-pixel height, while a moon is 56 pixels high and
            // starts at (100 - 56) / 2 = 22, so it sits vertically centred.
            const int size = order[k] == 0 ? 100 : 56;
            p.drawImage(QRect(xs[k], (100 - size) / 2, size, size), img);
        }
    }
    Image1->setPixmap(QPixmap::fromImage(banner));

    Line1 = gui::Place<QFrame>(this, "Line1", {0, 144, 765, 1});
    Line1->setStyleSheet(QStringLiteral("background: white;"));

    ct = gui::Place<gui::DrawSurface>(this, "ct", {0, 149, kCtWidth, kCtHeight});
    ct->SetBackColor(Qt::black);
    ct->Scale(0, 0, kCtWidth, kCtHeight, QSize(kCtWidth, kCtHeight));
    ct->SetFillStyle(gui::DrawSurface::Fill::Solid);
    ct->SetKeyboardPointer(true);

    fraView = gui::Place<QGroupBox>(this, "fraView", {415, 156, 337, 129}, tr("View"));
    using gui::Place;
    optViewBino = Place<QRadioButton>(fraView, "optViewBino", {10, 22, 104, 20}, tr("Binoculars"));
    optViewRefractor = Place<QRadioButton>(fraView, "optViewRefractor", {10, 46, 104, 20}, tr("Starglass"));
    optViewTele = Place<QRadioButton>(fraView, "optViewTele", {10, 70, 104, 20}, tr("Cassegrain"));
    optViewNewton = Place<QRadioButton>(fraView, "optViewNewton", {10, 94, 104, 20}, tr("Newtonian"));
    optViewRefractor->setChecked(true);
    cmdOrbit = Place<QPushButton>(fraView, "cmdOrbit", {124, 22, 98, 26}, tr("Orbit View"));
    cmdPA = Place<QPushButton>(fraView, "cmdPA", {228, 22, 98, 26}, tr("Chart View"));
    labDir = Place<QLabel>(fraView, "labDir", {124, 60, 202, 26});
    chkAsSeen = Place<QCheckBox>(fraView, "chkAsSeen", {124, 94, 202, 22}, tr("As seen in the eyepiece"));
    chkAsSeen->setToolTip(tr("The chart as the optical path chosen in Equipment shows it"));
    chkAsSeen->setChecked(session().equipment.galileanAsSeen);
    labDir->setAlignment(Qt::AlignCenter);
    labDir->setWordWrap(true);
    labDir->setStyleSheet(kGreenOnDarkGreen);

    fraAnimation = Place<QGroupBox>(this, "fraAnimation", {415, 296, 337, 252}, tr("Animation"));
    cmdPast = Place<QPushButton>(fraAnimation, "cmdPast", {10, 22, 44, 26}, QStringLiteral("<"));
    cmdStop = Place<QPushButton>(fraAnimation, "cmdStop", {58, 22, 60, 26}, tr("Now"));
    cmdPause = Place<QPushButton>(fraAnimation, "cmdPause", {122, 22, 60, 26}, tr("Pause"));
    cmdFuture = Place<QPushButton>(fraAnimation, "cmdFuture", {186, 22, 44, 26}, QStringLiteral(">"));
    // With TabFocus, clicking these buttons does not take the keyboard focus away from whichever
    // widget holds it.
    for (QPushButton* b : {cmdOrbit, cmdPA, cmdPast, cmdStop, cmdPause, cmdFuture}) b->setFocusPolicy(Qt::TabFocus);
    cmbInt = Place<QComboBox>(fraAnimation, "cmbInt", {240, 22, 86, 26});
    cmbInt->setMaxVisibleItems(25);
    imgJCM = Place<QLabel>(fraAnimation, "imgJCM", {10, 56, 140, 140});
    imgJCM->setAlignment(Qt::AlignCenter);
    imgJCM->setStyleSheet(QStringLiteral("background: black;"));
    labData = Place<QLabel>(fraAnimation, "labData", {10, 202, 317, 42});
    labData->setWordWrap(true);
    labData->setStyleSheet(kGreenOnDarkGreen);

    // The body panel lies over the chart and stays hidden until a body is clicked. Its pixmap sits
    // on the left and the text label lies to the right of it.
    picMoon = Place<gui::ClickLabel>(this, "picMoon", {79, 279, 234, 107});
    picMoon->setStyleSheet(QStringLiteral("background: black; border: 1px solid rgb(128, 128, 128);"));
    picMoon->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    picMoon->setIndent(3);
    labMoon = Place<QLabel>(picMoon, "labMoon", {98, 3, 134, 101});
    QFont small = labMoon->font();
    small.setPixelSize(10);
    labMoon->setFont(small);
    labMoon->setStyleSheet(QStringLiteral("color: rgb(255, 255, 0); background: transparent; border: none;"));
    labMoon->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    labMoon->setAttribute(Qt::WA_TransparentForMouseEvents);
    picMoon->hide();
    picMoon->raise();

    // The timer fires every 1000 ms and calls Tick. The animation buttons start and stop it.
    Timer1 = animationTimer("Timer1", 1000, [this] { Tick(); });
}

void frmGalilean::showEvent(QShowEvent* e) {
    gui::ToolWindow::showEvent(e);
    // This covers a first show that comes without an activation change.
    if (!activated_) Activate();
}

void frmGalilean::changeEvent(QEvent* e) {
    gui::ToolWindow::changeEvent(e);
    // Activate runs on every activation, so returning to the window keeps GalInstant but goes back
    // to the edge-on real view.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Activate();
}

void frmGalilean::Activate() {
    activated_ = true;
    astro::State& s = st();
    // These are half the drawing's size, the point where Jupiter is drawn and from which the moons
    // are placed.
    s.GalCX = kCtWidth / 2.0f;
    s.GalCY = kCtHeight / 2.0f;
    astro::FillGalileanTables(s);
    // OrbitView is set to true here so that the cmdOrbit_Click below flips it to false, opening
    // edge on; that click also draws the chart.
    s.OrbitView = true;
    // This sets the real view and the button text to match it.
    RealView = true;
    cmdPA->setText(tr("Real View"));
    ComputeFor(GalInstant);
    cmdOrbit_Click();
}

void frmGalilean::ComputeFor(double instant) {
    astro::State& s = st();
    // When CalcJD fails, nothing is recomputed, so the drawing that follows shows the last results
    // computed.
    if (!astro::CalcJD(s, instant)) return;
    // Jupiter's series take the Earth from the Sun of the same instant.
    astro::SunPosition(s);
    astro::GalileanMoons(s);
}

astro::Instrument frmGalilean::instrument() const {
    if (optViewBino->isChecked()) return astro::Instrument::Binoculars;
    if (optViewTele->isChecked()) return astro::Instrument::Cassegrain;
    if (optViewNewton->isChecked()) return astro::Instrument::Newtonian;
    // The refractor is the default whenever none of the other three buttons is checked.
    return astro::Instrument::Starglass;
}

void frmGalilean::DrawGalilean() {
    astro::State& s = st();
    const gui::NumberTexts& tx = session().texts();
    ct->Cls();
    ct->SetForeColor(kWhite);

    // LT is the instant itself and UT is the instant less the state's TimeZone. Altitude, central
    // meridian and central latitude are converted from radians.
    labData->setText(QStringLiteral(" ") + session().texts().date(GalInstant) + QStringLiteral(" - ") +
                     gui::NumberTexts::time(GalInstant) + tr(" LT - ") +
                     gui::NumberTexts::time(GalInstant - s.TimeZone) + tr(" UT -  ") + tr("Altitude: ") +
                     tx.num(s.Alt * astro::kDegPerRad, 1, 1) + gui::kDegree + gui::kCrLf + tr("  Central Meridian: ") +
                     tx.num(s.CentralMeridian * astro::kDegPerRad, 1, 1) + gui::kDegree + QStringLiteral(" ") +
                     tr("  Central Latitude: ") + tx.num(s.EarthDec * astro::kDegPerRad, 1, 1) + gui::kDegree);
    // The body panel shows Jupiter from these copies, taken at the last drawing, rather than from
    // the state.
    jupDist_ = s.Dist;
    jupDiameter_ = s.Diameter;
    jupPhase_ = s.PhaseAngle;
    jupMagnitude_ = s.Magnitude;

    s.GalScale = astro::kGalileanScale;
    ct->SetFillColor(kOrange);
    // Jupiter is a filled orange disc of radius 5 at the centre of the drawing.
    ct->Circle(s.GalCX, s.GalCY, 5, kOrange);
    ct->SetFillColor(kYellow);

    if (s.OrbitView) {
        labDir->setText(tr("View onto North"));
        for (int i = 1; i <= 4; ++i) {
            const astro::MoonPlace p = astro::OrbitPlace(s, i);
            // Each moon's place, floored to whole pixels, is kept in the state in columns 1 and 2
            // of its row.
            s.MoonScreenPos[i][1] = std::floor(p.x);
            s.MoonScreenPos[i][2] = std::floor(p.y);
            // The ring is drawn unfilled around Jupiter, one pixel outside the moon's orbit radius
            // at GalScale, and solid fill is set again for the moon's own dot.
            ct->SetFillStyle(gui::DrawSurface::Fill::Transparent);
            ct->Circle(s.GalCX, s.GalCY, s.GalScale * s.SatR[i] + 1, kSilver);
            ct->SetForeColor(kWhite);
            ct->SetFillStyle(gui::DrawSurface::Fill::Solid);
            ct->Circle(p.x, p.y, 2, kWhite);
            ct->Print(p.x - 2, p.y + 4, QString::fromStdString(s.MoonLetter[i]));
        }
    } else {
        const astro::Instrument inst = instrument();
        // The turn and the south flag depend on the real or chart view, so cmdPA changes only this
        // branch.
        const double theta = astro::EdgeOnTurn(s, RealView);
        // As seen: the binoculars' view (turned for the south in real view)
        // mirrored as the optical path shows it.
        const bool south = s.ViewRotation != 0;
        const astro::ViewFlips flips =
            astro::AsSeenFlips(astro::NakedEyeOrientation(south && RealView), session().equipment.path, south);
        const bool asSeen = chkAsSeen->isChecked();
        // Without as seen, the core's direction text is translated directly; kDirections above
        // lists those texts so the translation tools pick them up.
        if (!asSeen)
            labDir->setText(tr(std::string(astro::InstrumentDirection(inst)).c_str()));
        else if (flips.seen.northUp)
            labDir->setText(flips.seen.eastLeft ? tr("North up, east left") : tr("North up, east right"));
        else
            labDir->setText(flips.seen.eastLeft ? tr("South up, east left") : tr("South up, east right"));
        // Letter boxes are collected anew on each drawing, and only boxes from earlier moons are
        // checked.
        letterPlaces_.clear();
        for (int i = 1; i <= 4; ++i) {
            const astro::MoonPlace p = asSeen ? astro::EdgeOnPlace(s, i, flips.horizontal, flips.vertical, theta)
                                              : astro::EdgeOnPlace(s, i, inst, theta);
            s.MoonScreenPos[i][1] = std::floor(p.x);
            s.MoonScreenPos[i][2] = std::floor(p.y);
            // A moon marked hidden is drawn orange, the other moons white.
            ct->PSet(p.x, p.y, p.hidden ? kOrange : kWhite);
            ct->SetForeColor(kYellow);
            // A letter that would cover one placed before goes a line lower.
            const QString letter = QString::fromStdString(s.MoonLetter[i]);
            const double w = ct->TextWidth(letter), h = ct->TextHeight(letter);
            // Each letter's box starts 3 pixels left of and 4 below its moon. For example, with
            // letters 12 pixels high, Io at y 199 gets its box at y 203; Europa two pixels to the
            // right would overlap that box, so its box moves to 215.
            QRectF place(p.x - 3, p.y + 4, w, h);
            while (std::any_of(letterPlaces_.begin(), letterPlaces_.end(),
                               [&](const QRectF& r) { return r.intersects(place); }))
                place.translate(0, h);
            letterPlaces_.push_back(place);
            ct->Print(place.x(), place.y(), letter);
        }
    }
    ShowJupiterFace();
}

void frmGalilean::ShowJupiterFace() {
    // The face picture follows the central meridian, and a missing picture clears the frame.
    face_ = astro::JupiterFaceNumber(st().CentralMeridian);
    const QImage& img = session().pictures().get(FacePicture(face_));
    imgJCM->setPixmap(img.isNull() ? QPixmap() : QPixmap::fromImage(gui::Fitted(img, imgJCM->size())));
}

void frmGalilean::Tick() {
    const double next = GalInstant + st().GalStep;
    // An instant out of range stops the animation and leaves the shown instant unchanged.
    if (!astro::IsSerialInRange(next)) {
        Timer1->stop();
        return;
    }
    GalInstant = next;
    ComputeFor(GalInstant);
    DrawGalilean();
}

void frmGalilean::cmdStop_Click() {
    Timer1->stop();
    // Now returns to the session's instant and stops the animation.
    GalInstant = Instant();
    ComputeFor(GalInstant);
    DrawGalilean();
}

void frmGalilean::cmdOrbit_Click() {
    astro::State& s = st();
    s.OrbitView = !s.OrbitView;
    enableViewChoices();
    // The button is labelled with the mode now shown.
    cmdOrbit->setText(s.OrbitView ? tr("Orbit View") : tr("Edge on"));
    DrawGalilean();
}

void frmGalilean::enableViewChoices() {
    const bool edgeOn = !st().OrbitView;
    // The real/chart button and the as-seen box apply only to the edge-on view.
    for (QWidget* w : {static_cast<QWidget*>(cmdPA), static_cast<QWidget*>(chkAsSeen)}) w->setEnabled(edgeOn);
    // As seen, the optical path decides instead of the instrument.
    for (QWidget* w : {optViewBino, optViewRefractor, optViewTele, optViewNewton})
        w->setEnabled(edgeOn && !chkAsSeen->isChecked());
}

// The choice is kept in the session even when saving it fails; the failure is only reported.
void frmGalilean::chkAsSeen_Click() {
    session().equipment.galileanAsSeen = chkAsSeen->isChecked();
    QString message;
    if (!gui::SaveWindowView(session().settingsPath(), QStringLiteral("GalileanView"), chkAsSeen->isChecked(),
                             &message))
        gui::Warn(this, message);
    enableViewChoices();
    DrawGalilean();
}

void frmGalilean::cmdPA_Click() {
    // This changes only the edge-on drawing, since the orbit view does not use RealView.
    RealView = !RealView;
    cmdPA->setText(RealView ? tr("Real View") : tr("Chart View"));
    DrawGalilean();
}

void frmGalilean::ct_MouseDown(double x, double y) {
    const int body = astro::GalileanHit(st(), x, y);
    // A negative result means no body was hit, and 0 is Jupiter.
    if (body >= 0) ShowBodyPanel(body);
}

void frmGalilean::ShowBodyPanel(int body) {
    astro::State& s = st();
    const gui::NumberTexts& tx = session().texts();
    const QImage& img = session().pictures().get(MoonPicture(body));
    picMoon->setPixmap(img.isNull() ? QPixmap() : QPixmap::fromImage(gui::Fitted(img, QSize(92, 92))));
    QStringList lines;
    lines << gui::Name(s.MoonName[body]);
    lines << tr("Diameter: ") + tx.plain(s.MoonDiamKm[body]) + QStringLiteral(" km");
    // For a moon, the two apparent sizes are formatted into the state's texts and then read back
    // from there for the panel.
    if (body > 0) {
        s.MoonSizeText = (tx.num(astro::MoonSizeFromJupiter(s, body), 1, 2) + QStringLiteral("'")).toStdString();
        s.JupiterSizeText = (tx.num(astro::JupiterSizeFromMoon(s, body), 1, 2) + gui::kDegree).toStdString();
        lines << tr("Orbit Period: ") + tx.plain(s.MoonPeriod[body]) + tr(" d");
        lines << tr("Moon size: ") + gui::ToQString(s.MoonSizeText);
        lines << tr("Jupiter size: ") + gui::ToQString(s.JupiterSizeText);
        lines << tr("Distance: ") + tx.grouped(astro::MoonDistanceKm(s, body), 1) + QStringLiteral(" km");
    } else {
        // Jupiter's values come from the copies made at the last drawing, with the phase angle
        // converted from radians to degrees.
        lines << tr("Distance: ") + tx.num(jupDist_, 1, 5) + tr(" AU");
        lines << tr("Magnitude: ") + tx.num(jupMagnitude_, 1, 2) + QStringLiteral(" mv");
        lines << tr("Size: ") + tx.num(jupDiameter_, 1, 2) + QStringLiteral("\"");
        lines << tr("Phase: ") + tx.num(jupPhase_ * astro::kDegPerRad, 1, 2) + gui::kDegree;
    }
    labMoon->setText(lines.join(gui::kCrLf));
    picMoon->show();
    picMoon->raise();
}

}  // namespace skywin
