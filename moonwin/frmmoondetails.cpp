/*
 * Shows live Moon details, recomputed every two seconds by TimerTide_Timer from the main window's
 * instant. Each refresh sets the shared state's JD and computes the Sun and Moon positions. It
 * then redraws the phase picture, the distance meter, the Sun-Earth-Moon diagram, the next-phase
 * and terminator labels, and the 24-hour strip. The strip is drawn last because its rise and set
 * searches move the state to other instants; it restores CurDate itself. The New/Full button lists
 * six New and six Full Moons starting at the middle of CurDate's month.
 */
#include "moonwin/frmmoondetails.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <cmath>
#include <string>

#include "astro/angles.h"
#include "astro/format.h"
#include "astro/moon.h"
#include "astro/moondata.h"
#include "astro/phases.h"
#include "astro/riseset.h"
#include "astro/sun.h"
#include "astro/terminator.h"
#include "astro/time.h"
#include "gui/drawsurface.h"
#include "gui/message.h"
#include "gui/place.h"
#include "gui/session.h"
#include "gui/texts.h"
#include "moonwin/daylight.h"
#include "moonwin/phasepicture.h"

namespace moonwin {

using gui::kCrLf;
using gui::kDegree;
using gui::ToQString;

namespace {
// The meter's vertical range runs from apogee at the top to perigee at the bottom. The mean
// distance is drawn as a reference line.
constexpr double kApogeeKm = 406720, kPerigeeKm = 356375, kMeanKm = 384400;
const QString kSemPicture = QStringLiteral("images/moon/sem.png");
}  // namespace

frmMoonDetails::frmMoonDetails(gui::Session& s, QWidget* parent) : gui::ToolWindow(s, parent) {
    setObjectName(QStringLiteral("frmMoonDetails"));
    buildUi();
    setOuterSize(500, 366);
    // With apogee at y 0 and perigee at the bottom, a nearer Moon sits lower. For 384400 km the
    // point is (406720 - 384400) / (406720 - 356375), about 44% of the way down.
    picMeter->Scale(0, kApogeeKm, 100, kPerigeeKm, QSize(105, 68));
    // refresh() runs the same method, so the timer and external refreshes share one path. The
    // direct call fills the window before the first tick.
    setRefreshInterval(2000, "TimerTide");
    TimerTide_Timer();
}

void frmMoonDetails::buildUi() {
    Label1 = gui::Heading(this, "Label1", tr("Moon Details"), {0, 0, 500, 20}, 13);

    Frame2 = gui::Place<QGroupBox>(this, "Frame2", {10, 25, 110, 129});
    picMoon = gui::Place<gui::DrawSurface>(Frame2, "picMoon", {5, 22, 100, 100});
    picMoon->Scale(0, 0, 100, 100, QSize(100, 100));

    Frame1 = gui::Place<QGroupBox>(this, "Frame1", {10, 161, 109, 128});
    auto* apogee = gui::Place<QLabel>(Frame1, "Label2(0)", {2, 18, 105, 14}, tr("APOGEE"));
    apogee->setAlignment(Qt::AlignCenter);
    picMeter = gui::Place<gui::DrawSurface>(Frame1, "picMeter", {2, 33, 105, 68});
    picMeter->SetBackColor(Qt::black);
    picMeter->SetFillStyle(gui::DrawSurface::Fill::Solid);
    auto* perigee = gui::Place<QLabel>(Frame1, "Label2(1)", {2, 103, 105, 14}, tr("PERIGEE"));
    perigee->setAlignment(Qt::AlignCenter);

    picDAY = gui::Place<gui::DrawSurface>(this, "picDAY", {129, 33, 360, 120});
    picDAY->Scale(0, 0, 360, 120, QSize(360, 120));
    picDAY->SetBackColor(QColor(128, 128, 255));
    picDAY->SetFillStyle(gui::DrawSurface::Fill::Solid);
    picDAY->setMouseTracking(true);
    picDAY->SetKeyboardPointer(true);  // the tip's clock time by arrows too
    connect(picDAY, &gui::DrawSurface::mouseMove, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double) {
                // The strip is scaled 15 units per hour across 360 units, so x / 15 is the clock
                // hour: x 195 gives 13:00.
                picDAY->setToolTip(ToQString(astro::FormatClock(x / 15)));
            });

    picSEM = gui::Place<gui::DrawSurface>(this, "picSEM", {129, 168, 360, 120});
    picSEM->Scale(0, 0, 360, 120, QSize(360, 120));
    picSEM->SetFillStyle(gui::DrawSurface::Fill::Solid);
    // The diagram's background, held hidden and copied into picSEM each refresh.
    Image1 = gui::Place<QLabel>(this, "Image1", {129, 168, 360, 120});
    // The background image is loaded once and reused on every refresh of picSEM.
    Image1->setPixmap(QPixmap::fromImage(session().pictures().get(kSemPicture)));
    Image1->hide();

    // Two grey boxes one pixel larger than picSEM and picDAY frame them. lower() keeps the frames
    // behind the surfaces.
    for (int i = 0; i < 2; ++i) {
        auto* frame = gui::Place<QFrame>(this, i == 0 ? "Shape1(0)" : "Shape1(1)",
                                         i == 0 ? QRect(128, 167, 362, 122) : QRect(128, 32, 362, 122));
        frame->setFrameShape(QFrame::Box);
        frame->setStyleSheet(QStringLiteral("color: rgb(128, 128, 128)"));
        frame->lower();
    }

    labNext = gui::Place<QLabel>(this, "labNext", {11, 295, 190, 47});
    labNext->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labRS = gui::Place<QLabel>(this, "labRS", {192, 295, 178, 47});
    labRS->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    labTerminator = gui::Place<QLabel>(this, "labTerminator", {11, 344, 480, 16});
    labTerminator->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    cmdNewFull = gui::Place<QPushButton>(this, "cmdNewFull", {431, 297, 60, 25}, tr("New/Full"));
    connect(cmdNewFull, &QPushButton::clicked, this, &frmMoonDetails::cmdNewFull_Click);
}

void frmMoonDetails::TimerTide_Timer() {
    astro::State& s = st();
    const gui::NumberTexts& t = session().texts();
    // JD must be set from the instant before the Sun and Moon positions read it.
    astro::CalcJD(s, Instant());
    astro::SunPosition(s);
    astro::MoonPosition(s);

    Frame1->setTitle(tr(" Dist: ") + t.num(s.Dist, 1, 0) + QStringLiteral("km "));
    Frame2->setTitle(tr(" Phase: ") + t.num(s.PhaseAngle * astro::kDegPerRad, 1, 2) + kDegree + QStringLiteral(" "));
    picMoon->SetPicture(PhasePicture(session(), s.MoonAge, s.ViewRotation, false));
    DrawMeter(s.Dist);
    drawDiagram();

    const astro::NextPhases next = astro::NextPhaseDaysAt(s.JD);  // the instants the New/Full list shows
    NextFullDays = next.fullDays;
    NextNewDays = next.newDays;
    const QString days = tr(" days");
    // The nearer phase is listed first and gets two decimals, the later one gets one.
    if (next.fullFirst)
        labNext->setText(tr("Next Full Moon in  ") + t.num(NextFullDays, 1, 2) + days + kCrLf +
                         tr("Next New Moon in ") + t.num(NextNewDays, 1, 1) + days);
    else
        labNext->setText(tr("Next New Moon in ") + t.num(NextNewDays, 1, 2) + days + kCrLf + tr("Next Full Moon in ") +
                         t.num(NextFullDays, 1, 1) + days);

    // Before the day strip, which moves the state to its searches' instants.
    QStringList names;
    for (const std::string& n : astro::NearTerminator(s, astro::SelenographicSun(s))) names << ToQString(n);
    const QString near = names.isEmpty() ? tr("Near the terminator: no named feature")
                                         : tr("Near the terminator: %1").arg(names.join(QStringLiteral(", ")));
    // A long list is cut to the line; the tip holds it whole.
    labTerminator->setText(labTerminator->fontMetrics().elidedText(near, Qt::ElideRight, labTerminator->width()));
    labTerminator->setToolTip(near);

    drawDayStrip();
}

// Cleared each time, so that a shrinking distance does not leave the taller bar behind.
void frmMoonDetails::DrawMeter(double distKm) {
    picMeter->Cls();
    // Fills from the current distance down to the perigee edge, so the bar grows taller as the
    // Moon comes closer.
    picMeter->Box(0, distKm, 100, kPerigeeKm, QColor(0, 0, 255), true);
    picMeter->SetFillColor(Qt::white);
    picMeter->Circle(50, distKm, 5, Qt::white);
    // The yellow line marks the mean distance across the meter.
    picMeter->Line(0, kMeanKm, 100, kMeanKm, QColor(255, 255, 0));
}

void frmMoonDetails::drawDiagram() {
    const astro::State& s = st();
    picSEM->SetPicture(Image1->pixmap().toImage());
    picSEM->Cls();
    picSEM->SetFillColor(Qt::white);
    // The Moon is placed by its elongation plus pi around the point (286, 60). At New Moon,
    // MoonLon equals SunLon, so a = pi and the Moon sits 50 px left of that point.
    const double a = s.MoonLon - s.SunLon + astro::kPi;
    picSEM->Circle(286 + 50 * std::cos(a), 60 - 50 * std::sin(a), 5, Qt::white);
    ObserverAngle = astro::ObserverAngle(s);
    // The observer's dot circles the same point at 15 px, and its angle is kept for
    // observerAngle().
    picSEM->Circle(286 + 15 * std::cos(ObserverAngle), 60 - 15 * std::sin(ObserverAngle), 2, QColor(255, 0, 0));
}

void frmMoonDetails::drawDayStrip() {
    astro::State& s = st();
    // The searches take the date of CurDate: the shown instant's, restored after.
    const double curDate = s.CurDate;
    // The searches read CurDate, and it is restored at the end so other users of the state see
    // their own date again.
    s.CurDate = Instant();
    picDAY->Cls();
    // -1 searches for the rise and 1 for the set, and the two results are read right after each
    // call.
    astro::SunRiseSet(s, -1, astro::kSunriseDepression);
    const double sunRise = s.SunRise;
    astro::SunRiseSet(s, 1, astro::kSunriseDepression);
    const double sunSet = s.SunSet;
    bool upAllDay = false;
    // Both zero means neither event was found that day. The Sun's declination at noon of the date
    // then decides whether the whole day is light or dark.
    if (sunRise == 0 && sunSet == 0) {
        astro::CalcJD(s, std::floor(s.CurDate) + 0.5);
        astro::SunPosition(s);
        upAllDay = SunUpAllDay(s.SunDec, s.ObsLat);
    }
    // Night spans are in hours and become strip units at 15 per hour.
    for (const HourSpan& night : NightSpans(sunRise, sunSet, upAllDay))
        picDAY->Box(night.from * 15, 0, night.to * 15, 120, Qt::black, true);

    picDAY->SetFillColor(Qt::white);
    QString text = tr("Moon rise: ") + ToQString(astro::MoonRiseSet(s, -1)) + kCrLf;
    // The rise is marked by a line from the bottom edge up to the middle, and the set by a line
    // from the top edge down to it.
    const double rise = s.MoonRise * 15;
    picDAY->Line(rise, 120, rise, 60, Qt::white);
    picDAY->Circle(rise, 60, 5, Qt::white);
    text += tr("Moon set:  ") + ToQString(astro::MoonRiseSet(s, 1));
    const double set = s.MoonSet * 15;
    const double riseNow = s.MoonRise * 15;  // 0 when the set search found none
    picDAY->Line(set, 0, set, 60, Qt::white);
    picDAY->Circle(set, 60, 5, Qt::white);
    labRS->setText(text);
    // When the set comes after the rise, the Moon is up between them. Otherwise it is up from
    // midnight to the set and from the rise to the day's end: rise at 20 h (300) and set at 8 h
    // (120) give 0 to 120 and 300 to 360.
    if (set > riseNow) {
        picDAY->Line(riseNow, 60, set, 60, Qt::white);
    } else {
        picDAY->Line(0, 60, set, 60, Qt::white);
        picDAY->Line(riseNow, 60, 360, 60, Qt::white);
    }
    // Restores the date saved before the searches.
    s.CurDate = curDate;
}

void frmMoonDetails::cmdNewFull_Click() {
    astro::State& s = st();
    // Uses CurDate's year and month, not the shown instant's.
    const astro::CivilTime d = astro::FromSerial(s.CurDate);
    gui::KeepDst keep(session());  // each phase at its own date's daylight saving
    QString text = tr("New Moon: ") + kCrLf;
    auto list = [&](auto phaseJD) {
        // Offsets 0 to 5 give six successive phases, counted from day 15 of the month.
        for (std::int16_t offset = 0; offset <= 5; ++offset) {
            const double jd = phaseJD(std::int16_t(d.year), std::int16_t(d.month), 15, offset);
            // Converts the JD to a local serial date so daylight saving follows each phase's own
            // date. The displayed time then adds zone and DST hours.
            keep.follow(jd - astro::kJDOfSerialZero + s.ZoneHours / 24.0);
            astro::JDToDateText(s, jd + (s.ZoneHours + s.DSTHours) / 24.0);
            text +=
                ToQString(s.DateText) + QStringLiteral(" - ") + ToQString(s.TimeText) + tr(" LT") + kCrLf;
        }
    };
    // The same generic lambda serves both phase functions, so both lists are built the same way.
    list(astro::NewMoonJD);
    text += kCrLf + tr("Full Moon: ") + kCrLf;
    list(astro::FullMoonJD);
    gui::Inform(this, tr(" New and Full Moons"), text);
}

}  // namespace moonwin
