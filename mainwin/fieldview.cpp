// The main window's field of view as the user's equipment shows it, the
// warning near the Sun, and the steps of the shown instant.
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <cmath>

#include "astro/optics.h"
#include "astro/angles.h"
#include "astro/apparent.h"
#include "astro/galilean.h"
#include "astro/planets.h"
#include "astro/sun.h"
#include "astro/skylookup.h"
#include "astro/starcat.h"
#include "astro/time.h"
#include "astro/view.h"
#include "astro/zoneinfo.h"
#include "astro/transforms.h"
#include "gui/drawsurface.h"
#include "gui/equipment.h"
#include "gui/message.h"
#include "gui/pictures.h"
#include "gui/place.h"
#include "gui/session.h"
#include "gui/toolwindow.h"
#include "gui/skyview.h"
#include "gui/names.h"
#include "gui/texts.h"
#include "gui/windowregistry.h"
#include "mainwin/frmmain.h"

namespace mainwin {
namespace {

using Kind = decltype(astro::SkyTarget::kind);
constexpr double kSiderealDay = 0.99726956633;   // days of mean solar time
constexpr double kSunDangerDeg = 15;             // closer to the Sun than this: the warning
const QColor kArrow(255, 200, 0);

// Sides of the deep-sky pictures (degrees), as the picture generator crops
// them from the photographs, in the deep-sky list's order.
constexpr double kDeepSkyPictureDeg[5] = {150.0 / 3600, 0.373, 0.420, 1.5, 1.054};

// The steps beside the clock: caption, days, tool tip with the keys.
struct Step {
    const char* caption;
    double days;
    const char* tip;
};
constexpr double kMinute = 1.0 / 1440;
const Step kSteps[8] = {
    {"-1d", -1, QT_TRANSLATE_NOOP("mainwin::frmMain", "Back one day (Ctrl+[); back one sidereal day: Ctrl+Shift+[")},
    {"-1h", -1.0 / 24, QT_TRANSLATE_NOOP("mainwin::frmMain", "Back one hour ([)")},
    {"-10m", -10 * kMinute, QT_TRANSLATE_NOOP("mainwin::frmMain", "Back ten minutes (Shift+[)")},
    {"-1m", -kMinute, QT_TRANSLATE_NOOP("mainwin::frmMain", "Back one minute (Alt+[)")},
    {"+1m", kMinute, QT_TRANSLATE_NOOP("mainwin::frmMain", "Forward one minute (Alt+])")},
    {"+10m", 10 * kMinute, QT_TRANSLATE_NOOP("mainwin::frmMain", "Forward ten minutes (Shift+])")},
    {"+1h", 1.0 / 24, QT_TRANSLATE_NOOP("mainwin::frmMain", "Forward one hour (])")},
    {"+1d", 1, QT_TRANSLATE_NOOP("mainwin::frmMain", "Forward one day (Ctrl+]); forward one sidereal day: Ctrl+Shift+]")},
};

// The first and the last minute the date picker takes.
double FirstInstant() { return astro::DateSerial(1900, 1, 1); }
double LastInstant() { return astro::DateSerial(2101, 1, 1) - kMinute; }

// The step keys stay shortcuts while the city box or the date picker has the
// keyboard: they type nothing useful there.
class StepKeys : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::ShortcutOverride) {
            const auto* k = static_cast<QKeyEvent*>(e);
            const int key = k->key();
            if (key == Qt::Key_BracketLeft || key == Qt::Key_BracketRight || key == Qt::Key_BraceLeft ||
                key == Qt::Key_BraceRight || (key == Qt::Key_Home && k->modifiers() & Qt::ControlModifier)) {
                e->ignore();
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }
};

}  // namespace

// The deep catalogues, opened when a name outside the window's own lists is
// asked for (the window's start reads none of them).
struct frmMain::AnySky {
    astro::StarCatalogue stars;
    astro::NgcCatalogue ngc;
    AnySky(const QString& folder)
        : stars((folder + QStringLiteral("/stars.dat")).toStdString()),
          ngc((folder + QStringLiteral("/deepsky.txt")).toStdString()) {}
};

bool frmMain::knowsTarget(const QString& name) const {
    if (!anySky_) anySky_ = std::make_shared<AnySky>(session_.folder());
    const std::optional<astro::SkyTarget> t = astro::LookupTarget(name.toStdString(), anySky_->stars, anySky_->ngc);
    return t && !(t->kind == Kind::Body && t->body < 6);  // the Sun; the buttons' bodies
}

bool frmMain::chooseAnyTarget(const QString& name) {
    if (!knowsTarget(name)) return false;
    const std::optional<astro::SkyTarget> t = astro::LookupTarget(name.toStdString(), anySky_->stars, anySky_->ngc);
    astro::CalcJD(st_, st_.RealTime ? now() : st_.CurDate);
    astro::DeepSkyObject& o = st_.DeepSky[kAnyTargetRow];
    o = {};
    o.designation = t->name;
    switch (t->kind) {
    case Kind::Body:
        astro::SunPosition(st_);
        astro::BodyPosition(st_, std::int16_t(t->body));
        o.ra = st_.RA, o.dec = st_.Dec;
        o.size = st_.Diameter / 60;
        o.magnitude = st_.Magnitude;
        break;
    case Kind::DeepSky: {
        const astro::Equatorial p = astro::PlaceOfDate(t->object, st_.JD);
        o.ra = p.raDeg / astro::kDegPerRad, o.dec = p.decDeg / astro::kDegPerRad;
        if (!t->object.names.empty()) o.name = t->object.names.front();
        o.size = t->object.majorArcmin.value_or(0);
        o.magnitude = t->object.mag.value_or(0);
        anyShape_ = {t->object.majorArcmin.value_or(0), t->object.minorArcmin.value_or(t->object.majorArcmin.value_or(0)),
                     t->object.paDeg.value_or(0)};
        break;
    }
    case Kind::Star: {
        const astro::Equatorial p = astro::PlaceOfDate(t->star, st_.JD);
        o.ra = p.raDeg / astro::kDegPerRad, o.dec = p.decDeg / astro::kDegPerRad;
        o.magnitude = t->star.mag;
        break;
    }
    }
    if (t->kind != Kind::DeepSky) anyShape_ = {};
    const QString text = gui::ToQString(o.designation) + (o.name.empty() ? QString() : u' ' + gui::DeepSkyName(o.name));
    while (cmbDeepSky->count() <= kAnyTargetRow) cmbDeepSky->addItem(QString());
    cmbDeepSky->setItemText(kAnyTargetRow, text);
    cmbDeepSky->setCurrentIndex(kAnyTargetRow);
    cmbDeepSky_Click(kAnyTargetRow);
    return true;
}

void frmMain::drawAnyTarget() {
    // The stars of the field to magnitude 10.5 around the object, its outline
    // at its true size and position angle, through the field's view.
    gui::DrawSurface& fov = *picFOV;
    fov.SetPicture(QImage());
    fov.Cls();
    const astro::DeepSkyObject& o = st_.DeepSky[kAnyTargetRow];
    const bool asSeen = session_.equipment.asSeen;
    fieldView_ = fieldView(o.ra, o.dec);
    if (!asSeen) {
        // The usual drawing: a straight-through telescope on a mount that keeps the pole up.
        astro::ViewSpec v = fieldView_.spec();
        v.mount = astro::MountFrame::Equatorial;
        v.path = astro::OpticalPath::Straight;
        fieldView_ = astro::View(v);
    }
    const astro::View& v = fieldView_;
    gui::SurfaceCanvas canvas(fov);
    if (anySky_ && anySky_->stars.Open()) {
        const astro::ApparentFrame frame(st_.JD);
        anySky_->stars.ForEachInCone(o.ra * astro::kDegPerRad, o.dec * astro::kDegPerRad, FovDeg * 0.75 + 0.6, 10.5,
                                     [&](const astro::CatalogueStar& s) {
                                         const astro::Equatorial p = frame.Of(s);
                                         const astro::ViewPoint q = v.toPixel(p.raDeg / astro::kDegPerRad, p.decDeg / astro::kDegPerRad);
                                         if (std::hypot(q.x - FovCentre, q.y - FovCentre) > FovCentre) return;
                                         const double r = FovArcsec / 260 * std::clamp(0.7 + (10.5 - s.mag) * 0.5, 0.7, 4.0);
                                         canvas.disc(q.x, q.y, r, Qt::white);
                                     });
    }
    if (anyShape_[0] > 0)
        gui::DrawSkyEllipse(canvas, v, o.ra, o.dec, anyShape_[0] / 60, anyShape_[1] / 60, anyShape_[2],
                            QColor(120, 200, 255));
    fov.SetFillStyle(gui::DrawSurface::Fill::Transparent);
    fov.Circle(FovCentre, FovCentre, FovCentre, QColor(0, 0, 255));
    if (asSeen) drawFieldArrows(v);
}

void frmMain::buildFieldControls() {
    // Four steps back in the strip left of the clock (-1d at the top), four
    // forward right of it (+1d at the top).
    for (int i = 0; i < 8; ++i) {
        const QRect r = i < 4 ? QRect(1, 140 + i * 28, 34, 24) : QRect(214, 140 + (7 - i) * 28, 34, 24);
        auto* b = gui::Place<QPushButton>(canvas_, QByteArray("cmdStep(").append(char('0' + i)).append(')').constData(),
                                          r, QString::fromLatin1(kSteps[i].caption));
        b->setFocusPolicy(Qt::TabFocus);
        b->setToolTip(tr(kSteps[i].tip));
        QFont f = b->font();
        f.setPixelSize(10);
        b->setFont(f);
        b->setAutoRepeat(true);
        connect(b, &QPushButton::clicked, this, [this, i] { StepTime(kSteps[i].days); });
        cmdStep[size_t(i)] = b;
    }

    struct Key {
        QKeySequence keys;
        double days;
    };
    const Key keys[] = {
        {QKeySequence(Qt::Key_BracketLeft), -1.0 / 24},
        {QKeySequence(Qt::Key_BracketRight), 1.0 / 24},
        {QKeySequence(Qt::CTRL | Qt::Key_BracketLeft), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_BracketRight), 1},
        {QKeySequence(Qt::SHIFT | Qt::Key_BraceLeft), -10 * kMinute},
        {QKeySequence(Qt::SHIFT | Qt::Key_BraceRight), 10 * kMinute},
        {QKeySequence(Qt::Key_BraceLeft), -10 * kMinute},
        {QKeySequence(Qt::Key_BraceRight), 10 * kMinute},
        {QKeySequence(Qt::ALT | Qt::Key_BracketLeft), -kMinute},
        {QKeySequence(Qt::ALT | Qt::Key_BracketRight), kMinute},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BraceLeft), -kSiderealDay},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BraceRight), kSiderealDay},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketLeft), -kSiderealDay},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketRight), kSiderealDay},
    };
    for (const Key& k : keys) {
        auto* s = new QShortcut(k.keys, this);
        s->setAutoRepeat(true);
        const double days = k.days;
        connect(s, &QShortcut::activated, this, [this, days] { StepTime(days); });
    }
    // Tonight, raised when it is open; every tool window has the same key
    // through the session.
    const QString tonightName = QString::fromLatin1(gui::kTonightWindow);
    session_.openWindow = [this](const QString& name) {
        if (session_.windows().contains(name)) OpenWindow(name);
    };
    auto* tonight = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
    connect(tonight, &QShortcut::activated, this, [this, tonightName] { session_.openWindow(tonightName); });
    auto* now = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Home), this);
    connect(now, &QShortcut::activated, this, &frmMain::StepToNow);
    cmdRealTime->setToolTip(tr("Switch between the present and the picked date; Ctrl+Home returns to the present"));
    // Combo and spin boxes hand the override to their line edit directly.
    auto* filter = new StepKeys(this);
    for (QWidget* w : {static_cast<QWidget*>(cmbLocation), static_cast<QWidget*>(cmbLocation->lineEdit()),
                       static_cast<QWidget*>(DatePK), static_cast<QWidget*>(DatePK->findChild<QLineEdit*>())})
        if (w) w->installEventFilter(filter);

    // The Sun warnings: over the foot of the field and above the data panel.
    const QString warn = QStringLiteral("color: rgb(255, 60, 60); background: rgba(0, 0, 0, 200); font-weight: bold;");
    labFovWarning = gui::Place<QLabel>(picFOV, "labFovWarning", {4, picFOV->height() - 40, picFOV->width() - 8, 36});
    labSunWarning = gui::Place<QLabel>(canvas_, "labSunWarning", {663, 428, 240, 32});
    for (QLabel* l : {labFovWarning, labSunWarning}) {
        l->setStyleSheet(warn);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->hide();
    }
}

void frmMain::StepTime(double days) {
    const double fromUt = shownUt();
    const double from = fromUt + location_.clockAt(fromUt).offsetDays();  // the clock reading shown
    // A whole day keeps the clock reading; every other step is real time.
    const bool day = std::abs(std::abs(days) - 1) < 1e-9;
    double toUt = day ? astro::InstantOfLocal(location_.rules(), from + days).utSerial : fromUt + days;
    double to = toUt + location_.clockAt(toUt).offsetDays();
    if (to < FirstInstant() || to > LastInstant()) {
        // Once at the limit: the message, then the instant stays there.
        if (!stepLimitShown_) {
            stepLimitShown_ = true;
            gui::Warn(this, tr("For best accuracy please select a year between 1900 and 2100."));
        }
        to = std::clamp(to, FirstInstant(), LastInstant());
        toUt = astro::InstantOfLocal(location_.rules(), to).utSerial;
        if (std::abs(toUt - fromUt) < 1e-9 && !st_.RealTime) return;
    } else {
        stepLimitShown_ = false;
    }
    if (st_.RealTime) setRealTimeMode(false);  // selected-date mode at the new instant
    showInstant(toUt);
    pickedDate_ = st_.CurDate;
    DatePK->setToolTip(QString());
    SelectObject(st_.SelectedObject);
    toolWindowsFollow();
}

void frmMain::StepToNow() {
    stepLimitShown_ = false;
    if (!st_.RealTime) cmdRealTime_Click();
}

void frmMain::ApplyEquipment() {
    const astro::OpticsFigures f = session_.equipment.figures();
    FovDeg = float(f.trueFieldDeg);
    FovArcsec = FovDeg * 3600;
    FovCentre = FovArcsec / 2;
    scaleField();
}

QString frmMain::fieldCaption() const {
    const astro::EquipmentKit& kit = session_.equipment;
    if (kit.isDefault()) return tr("Field: ") + plain(FovDeg) + gui::kDegree + QStringLiteral(" = ");
    const double m = kit.figures().magnification;
    return tr("Field: ") + num(FovDeg, 1, 2) + gui::kDegree + QStringLiteral(" ") +
           QString::number(std::lround(m)) + QString(QChar(0x00D7)) + QStringLiteral(" = ");
}

void frmMain::showSunWarning() {
    // st_ holds the shown object's position after the update.
    const double deg = astro::Separation(st_.RA, st_.Dec, st_.SunRA, st_.SunDec);
    const bool near = deg < kSunDangerDeg;
    if (near) {
        const QString text = tr("%1\u00B0 from the Sun \u2014 never aim a telescope near the Sun")
                                 .arg(int(std::floor(deg)));
        labFovWarning->setText(text);
        labSunWarning->setText(text);
    }
    // A hidden warning keeps no text: a screen reader would read it.
    if (!near) {
        labFovWarning->clear();
        labSunWarning->clear();
    }
    labFovWarning->setVisible(near);
    labSunWarning->setVisible(near);
}

astro::ViewFlips frmMain::fieldFlips() const {
    // The usual drawing is the straight-through view: south up in the north,
    // north up in the south.
    const bool south = st_.ViewRotation != 0;
    const astro::FieldOrientation drawn{south, south};
    const astro::EquipmentKit& kit = session_.equipment;
    if (!kit.asSeen) return astro::FlipsBetween(drawn, drawn);
    return astro::AsSeenFlips(drawn, kit.path, south);
}

astro::View frmMain::fieldView(double ra, double dec) {
    // The sidereal time of the shown instant: a rise and set search may have
    // left the state at another.
    astro::CalcJD(st_, st_.RealTime ? now() : st_.CurDate);
    const astro::EquipmentKit& kit = session_.equipment;
    astro::ViewSpec v;
    v.ra = ra;
    v.dec = dec;
    v.unitsPerDeg = 3600;  // the field's units are arc seconds
    v.cx = v.cy = FovCentre;
    v.mount = kit.mount;
    v.path = kit.path;
    v.latitude = st_.ObsLat;
    v.siderealTime = st_.LST;
    return astro::View(v);
}

void frmMain::drawDeepSkyAsSeen(int row, const QImage& pic) {
    // The picture (north up, east left) at its true size, turned as the
    // optical path shows it and dimmed towards what a small aperture gathers.
    gui::DrawSurface& fov = *picFOV;
    fov.SetPicture(QImage());
    fov.Cls();
    const int r = std::clamp(row, 0, 4);
    fieldView_ = fieldView(st_.DeepSky[size_t(r)].ra, st_.DeepSky[size_t(r)].dec);
    if (!pic.isNull()) {
        QImage dim(pic.size(), QImage::Format_RGB32);
        dim.fill(Qt::black);
        {
            QPainter p(&dim);
            const double aperture = session_.equipment.chosenTelescope().apertureMm;
            p.setOpacity(std::clamp(0.25 + aperture / 400, 0.3, 1.0));
            p.drawImage(0, 0, pic);
        }
        gui::PaintSkyPicture(fov, fieldView_, dim, fieldView_.spec().ra, fieldView_.spec().dec, kDeepSkyPictureDeg[r]);
    }
    fov.SetFillStyle(gui::DrawSurface::Fill::Transparent);
    fov.Circle(FovCentre, FovCentre, FovCentre, QColor(0, 0, 255));
    drawFieldArrows(fieldView_);
}

void frmMain::drawFieldAsSeen() {
    gui::DrawSurface& fov = *picFOV;
    const double c = FovCentre, d = st_.Diameter;
    const double ra = st_.RA, dec = st_.Dec;
    fieldView_ = fieldView(ra, dec);
    const astro::View& v = fieldView_;
    fov.SetFillStyle(gui::DrawSurface::Fill::Solid);
    fov.SetFillColor(Qt::white);
    switch (st_.SelectedObject) {
    case 0:
        gui::PaintSkyPicture(fov, v, session_.pictures().phase(st_.MoonAge, 180), ra, dec, d / 3600);
        break;
    case 4: {
        fov.Circle(c, c, d / 2 + 20, Qt::white);
        astro::GalileanMoons(st_);
        // X along Jupiter's equator to the west, Y along its axis to the
        // north, whose position angle is PolePA; times the full diameter, as
        // the disc is drawn 20" larger than it is.
        const double p = st_.PolePA;
        for (int n = 1; n <= 4; ++n) {
            const double x = st_.SatX[n], y = st_.SatY[n];
            const double east = (-x * std::cos(p) + y * std::sin(p)) * d / 3600;
            const double north = (x * std::sin(p) + y * std::cos(p)) * d / 3600;
            const astro::ViewPoint o = v.offset(east, north);
            fov.PSet(c + o.x, c + o.y, Qt::white);
        }
        break;
    }
    case 5:
        // The ring along the east-west line (its true position angle lies
        // within a few degrees of it): 80" to the east, 70" to the west.
        fov.Circle(c, c, d / 2 + 20, Qt::white);
        {
            gui::SurfaceCanvas canvas(fov);
            gui::DrawSkyOffsetLine(canvas, v, ra, dec, -70.0 / 3600, 0, 80.0 / 3600, 0, Qt::white);
        }
        break;
    default: fov.Circle(c, c, d / 2 + 20, Qt::white); break;
    }
    fov.SetFillStyle(gui::DrawSurface::Fill::Transparent);
    fov.Circle(c, c, c, QColor(0, 0, 255));
    drawFieldArrows(v);
}

void frmMain::drawFieldArrows(const astro::View& v) {
    // Small N and E arrows in the upper left of the circle.
    const double len = FovArcsec * 0.12, corner = FovCentre - FovArcsec * 0.25;
    gui::SurfaceCanvas canvas(*picFOV);
    gui::DrawCompass(canvas, v, corner, corner, len, kArrow);
}

}  // namespace mainwin
