#include "moonwin/frmmoondetails.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "astro/angles.h"
#include "astro/format.h"
#include "astro/moon.h"
#include "astro/moondata.h"
#include "astro/phases.h"
#include "astro/riseset.h"
#include "astro/sun.h"
#include "astro/time.h"
#include "gui/drawsurface.h"
#include "gui/message.h"
#include "gui/session.h"
#include "gui/texts.h"
#include "moonwin/daylight.h"
#include "moonwin/phasepicture.h"

namespace moonwin {

using gui::kCrLf;
using gui::kDegree;
using gui::q;

namespace {
constexpr double kApogeeKm = 406720, kPerigeeKm = 356375, kMeanKm = 384400;
const QString kSemPicture = QStringLiteral("images/moon/sem.png");
}  // namespace

frmMoonDetails::frmMoonDetails(gui::Session& s, QWidget* parent) : gui::ToolWindow(s, parent) {
    setObjectName(QStringLiteral("frmMoonDetails"));
    buildUi();
    setOuterSize(500, 350);
    picMeter->Scale(0, kApogeeKm, 100, kPerigeeKm, QSize(105, 68));
    TimerTide->start();
    TimerTide_Timer();
}

void frmMoonDetails::buildUi() {
    Label1 = new QLabel(QStringLiteral("Moon Details"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(0, 0, 500, 20);
    Label1->setAlignment(Qt::AlignCenter);
    QFont bold = Label1->font();
    bold.setBold(true);
    bold.setPixelSize(13);
    Label1->setFont(bold);

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(10, 25, 110, 129);
    picMoon = new gui::DrawSurface(Frame2);
    picMoon->setObjectName(QStringLiteral("picMoon"));
    picMoon->setGeometry(5, 22, 100, 100);
    picMoon->Scale(0, 0, 100, 100, QSize(100, 100));

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(10, 161, 109, 128);
    auto* apogee = new QLabel(QStringLiteral("APOGEE"), Frame1);
    apogee->setObjectName(QStringLiteral("Label2(0)"));
    apogee->setGeometry(2, 18, 105, 14);
    apogee->setAlignment(Qt::AlignCenter);
    picMeter = new gui::DrawSurface(Frame1);
    picMeter->setObjectName(QStringLiteral("picMeter"));
    picMeter->setGeometry(2, 33, 105, 68);
    picMeter->SetBackColor(Qt::black);
    picMeter->SetFillStyle(gui::DrawSurface::Fill::Solid);
    auto* perigee = new QLabel(QStringLiteral("PERIGEE"), Frame1);
    perigee->setObjectName(QStringLiteral("Label2(1)"));
    perigee->setGeometry(2, 103, 105, 14);
    perigee->setAlignment(Qt::AlignCenter);

    picDAY = new gui::DrawSurface(this);
    picDAY->setObjectName(QStringLiteral("picDAY"));
    picDAY->setGeometry(129, 33, 360, 120);
    picDAY->Scale(0, 0, 360, 120, QSize(360, 120));
    picDAY->SetBackColor(QColor(128, 128, 255));
    picDAY->SetFillStyle(gui::DrawSurface::Fill::Solid);
    picDAY->setMouseTracking(true);
    connect(picDAY, &gui::DrawSurface::mouseMove, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double) {
                picDAY->setToolTip(q(astro::FormatClock(x / 15)));
            });

    picSEM = new gui::DrawSurface(this);
    picSEM->setObjectName(QStringLiteral("picSEM"));
    picSEM->setGeometry(129, 168, 360, 120);
    picSEM->Scale(0, 0, 360, 120, QSize(360, 120));
    picSEM->SetFillStyle(gui::DrawSurface::Fill::Solid);
    // The diagram's background, held hidden and copied into picSEM each refresh.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(129, 168, 360, 120);
    Image1->setPixmap(QPixmap::fromImage(session().pictures().get(kSemPicture)));
    Image1->hide();

    for (int i = 0; i < 2; ++i) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("Shape1(%1)").arg(i));
        frame->setGeometry(i == 0 ? QRect(128, 167, 362, 122) : QRect(128, 32, 362, 122));
        frame->setFrameShape(QFrame::Box);
        frame->setStyleSheet(QStringLiteral("color: rgb(128, 128, 128)"));
        frame->lower();
    }

    labNext = new QLabel(this);
    labNext->setObjectName(QStringLiteral("labNext"));
    labNext->setGeometry(11, 295, 190, 47);
    labNext->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labRS = new QLabel(this);
    labRS->setObjectName(QStringLiteral("labRS"));
    labRS->setGeometry(192, 295, 178, 47);
    labRS->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdNewFull = new QPushButton(QStringLiteral("New/Full"), this);
    cmdNewFull->setObjectName(QStringLiteral("cmdNewFull"));
    cmdNewFull->setGeometry(431, 297, 60, 25);
    connect(cmdNewFull, &QPushButton::clicked, this, &frmMoonDetails::cmdNewFull_Click);

    TimerTide = new QTimer(this);
    TimerTide->setObjectName(QStringLiteral("TimerTide"));
    TimerTide->setInterval(2000);
    connect(TimerTide, &QTimer::timeout, this, &frmMoonDetails::TimerTide_Timer);
}

void frmMoonDetails::TimerTide_Timer() {
    astro::State& s = st();
    const gui::NumberTexts& t = session().texts();
    astro::CalcJD(s, Instant());
    astro::SunPosition(s);
    astro::MoonPosition(s);

    Frame1->setTitle(QStringLiteral(" Dist: ") + t.num(s.Dist, 1, 0) + QStringLiteral("km "));
    Frame2->setTitle(QStringLiteral(" Phase: ") + t.num(s.PhaseAngle * astro::kDegPerRad, 1, 2) + kDegree +
                     QStringLiteral(" "));
    picMoon->SetPicture(PhasePicture(session(), s.MoonAge, s.ViewRotation, false));
    DrawMeter(s.Dist);
    drawDiagram();

    const astro::NextPhases next = astro::NextPhaseDays(s.MoonAge);
    NextFullDays = next.fullDays;
    NextNewDays = next.newDays;
    const QString days = QStringLiteral(" days");
    if (next.fullFirst)
        labNext->setText(QStringLiteral("Next Full Moon in  ") + t.num(NextFullDays, 1, 2) + days + kCrLf +
                         QStringLiteral("Next New Moon in ") + t.num(NextNewDays, 1, 1) + days);
    else
        labNext->setText(QStringLiteral("Next New Moon in ") + t.num(NextNewDays, 1, 2) + days + kCrLf +
                         QStringLiteral("Next Full Moon in ") + t.num(NextFullDays, 1, 1) + days);

    drawDayStrip();
}

// Cleared each time, so that a shrinking distance does not leave the taller bar behind.
void frmMoonDetails::DrawMeter(double distKm) {
    picMeter->Cls();
    picMeter->Box(0, distKm, 100, kPerigeeKm, QColor(0, 0, 255), true);
    picMeter->SetFillColor(Qt::white);
    picMeter->Circle(50, distKm, 5, Qt::white);
    picMeter->Line(0, kMeanKm, 100, kMeanKm, QColor(255, 255, 0));
}

void frmMoonDetails::drawDiagram() {
    const astro::State& s = st();
    picSEM->SetPicture(Image1->pixmap().toImage());
    picSEM->Cls();
    picSEM->SetFillColor(Qt::white);
    const double a = s.MoonLon - s.SunLon + astro::kPi;
    picSEM->Circle(286 + 50 * std::cos(a), 60 - 50 * std::sin(a), 5, Qt::white);
    ObserverAngle = astro::ObserverAngle(s);
    picSEM->Circle(286 + 15 * std::cos(ObserverAngle), 60 - 15 * std::sin(ObserverAngle), 2, QColor(255, 0, 0));
}

void frmMoonDetails::drawDayStrip() {
    astro::State& s = st();
    // The searches take the date of CurDate: the shown instant's, restored after.
    const double curDate = s.CurDate;
    s.CurDate = Instant();
    picDAY->Cls();
    astro::SunRiseSet(s, -1, 1);
    const double sunRise = s.SunRise;
    astro::SunRiseSet(s, 1, 1);
    const double sunSet = s.SunSet;
    bool upAllDay = false;
    if (sunRise == 0 && sunSet == 0) {
        astro::CalcJD(s, std::floor(s.CurDate) + 0.5);
        astro::SunPosition(s);
        upAllDay = SunUpAllDay(s.SunDec, s.ObsLat);
    }
    for (const HourSpan& night : NightSpans(sunRise, sunSet, upAllDay))
        picDAY->Box(night.from * 15, 0, night.to * 15, 120, Qt::black, true);

    picDAY->SetFillColor(Qt::white);
    QString text = QStringLiteral("Moon rise: ") + q(astro::MoonRiseSet(s, -1)) + kCrLf;
    const double rise = s.MoonRise * 15;
    picDAY->Line(rise, 120, rise, 60, Qt::white);
    picDAY->Circle(rise, 60, 5, Qt::white);
    text += QStringLiteral("Moon set:  ") + q(astro::MoonRiseSet(s, 1));
    const double set = s.MoonSet * 15;
    const double riseNow = s.MoonRise * 15;  // 0 when the set search found none
    picDAY->Line(set, 0, set, 60, Qt::white);
    picDAY->Circle(set, 60, 5, Qt::white);
    labRS->setText(text);
    if (set > riseNow) {
        picDAY->Line(riseNow, 60, set, 60, Qt::white);
    } else {
        picDAY->Line(0, 60, set, 60, Qt::white);
        picDAY->Line(riseNow, 60, 360, 60, Qt::white);
    }
    s.CurDate = curDate;
}

void frmMoonDetails::cmdNewFull_Click() {
    astro::State& s = st();
    const astro::CivilTime d = astro::FromSerial(s.CurDate);
    const double zone = (s.ZoneHours + s.DSTHours) / 24.0;
    QString text = QStringLiteral("New Moon: ") + kCrLf;
    auto list = [&](auto phaseJD) {
        for (std::int16_t offset = 0; offset <= 5; ++offset) {
            astro::JDToDateText(s, phaseJD(std::int16_t(d.year), std::int16_t(d.month), 15, offset) + zone);
            text += q(s.DateText) + QStringLiteral(" - ") + q(s.TimeText) + QStringLiteral(" LT") + kCrLf;
        }
    };
    list(astro::NewMoonJD);
    text += kCrLf + QStringLiteral("Full Moon: ") + kCrLf;
    list(astro::FullMoonJD);
    gui::Inform(this, QStringLiteral(" New and Full Moons"), text);
}

void frmMoonDetails::closeEvent(QCloseEvent* e) {
    gui::ToolWindow::closeEvent(e);
    if (e->isAccepted()) TimerTide->stop();
}

}  // namespace moonwin
