/*
 * Draws a 24-hour Sun and Moon dial for one day, with text panels, a clock control and
 * day-stepping buttons. Refresh points the shared state's current date and day offset at the
 * window's own base instant and day offset, runs the event searches and the Sun and Moon
 * positions, draws, then puts those two fields back. DrawClock clears the dial, writes the Moon
 * panel, colours the outer Sun ring with flood fills bounded by grey ticks, marks the Moon's arc
 * on the inner ring, paints the phase picture and gauges, and registers screen-reader text for
 * each event. A zero event time in the state means the event does not occur that day, and the
 * drawing steps test for it.
 */
#include "moonwin/frmsmclock.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "astro/angles.h"
#include "astro/format.h"
#include "astro/moon.h"
#include "astro/moondata.h"
#include "astro/riseset.h"
#include "astro/sun.h"
#include "astro/time.h"
#include "gui/clockhost.h"
#include "gui/drawsurface.h"
#include "gui/names.h"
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
// Ticks and the Moon's sector use this grey, and FillSector passes it to FloodFill as well, so
// grey ticks drawn before a fill are what stop it.
const QColor kGrey(198, 198, 198);
const QColor kYellow(255, 255, 0);
const QString kDialPicture = QStringLiteral("images/moon/sunmoondial.png");

QString Clock(double hours) { return ToQString(astro::FormatClock(hours)); }
// Translates in the class's own context, so texts marked with QT_TRANSLATE_NOOP outside the class
// come from the same catalogue as its tr() calls.
QString Tr(const char* text) { return QCoreApplication::translate("moonwin::frmSMClock", text); }

// Untranslated source texts of one twilight's begin and end labels; they are translated where they
// are used, through Tr.
struct Twilight {
    const char *begin, *end;
};
// The order is civil, nautical, astronomical; DescribeDial and DrawClock rely on this order when
// they index it.
constexpr Twilight kTwilights[] = {{QT_TRANSLATE_NOOP("moonwin::frmSMClock", "Civil Twilight Begin: "),
                                    QT_TRANSLATE_NOOP("moonwin::frmSMClock", "Civil Twilight End: ")},
                                   {QT_TRANSLATE_NOOP("moonwin::frmSMClock", "Nautical Twilight Begin: "),
                                    QT_TRANSLATE_NOOP("moonwin::frmSMClock", "Nautical Twilight End: ")},
                                   {QT_TRANSLATE_NOOP("moonwin::frmSMClock", "Astronomical Twilight Begin: "),
                                    QT_TRANSLATE_NOOP("moonwin::frmSMClock", "Astronomical Twilight End: ")}};
// QColor::fromRgb takes the red, green and blue bytes of the value and ignores its top byte.
QColor Rgb(std::uint32_t rgb) { return QColor::fromRgb(QRgb(rgb)); }

// The dial's events for screen readers, in clock order, each at its tick, with
// the words of the text panels; a Sun that neither rises nor sets is one item
// for the whole ring.
void DescribeDial(gui::DrawSurface& dial, const astro::State& s, double cx, double cy, bool sunAlwaysUp,
                  const QString& riseSuffix, const QString& setSuffix) {
    // The two radii are the ends of the event's tick on the dial, from which its screen-reader box
    // is built.
    struct Event {
        double hours, r1, r2;
        QString text;
    };
    std::vector<Event> events;
    // An hour of zero marks an event that does not occur, so it gets no item.
    auto add = [&](double hours, double r1, double r2, const QString& text) {
        if (hours != 0) events.push_back({hours, r1, r2, text});
    };
    // Sunrise and sunset are added only as a pair; their radii match the ticks that DrawSunRing
    // draws.
    if (s.SunRise != 0 && s.SunSet != 0) {
        add(s.SunRise, 181, 235,
            Tr(QT_TRANSLATE_NOOP("moonwin::frmSMClock", "Sunrise: ")) + Clock(astro::Rev24(s.SunRise)));
        add(s.SunSet, 181, 235,
            Tr(QT_TRANSLATE_NOOP("moonwin::frmSMClock", "Sunset: ")) + Clock(astro::Rev24(s.SunSet)));
    } else {
        const QString text = sunAlwaysUp
                                 ? Tr(QT_TRANSLATE_NOOP("moonwin::frmSMClock", "Sun above the horizon all day"))
                                 : Tr(QT_TRANSLATE_NOOP("moonwin::frmSMClock", "Sun below the horizon all day"));
        // A single box reaching radius 208 around the centre stands for the whole ring.
        dial.AddAccessibleText(cx - 208, cy - 208, cx + 208, cy + 208, text);
    }
    const std::pair<const Twilight*, std::pair<double, double>> twilights[] = {
        {&kTwilights[0], {s.CivilDawn, s.CivilDusk}},
        {&kTwilights[1], {s.NauticalDawn, s.NauticalDusk}},
        {&kTwilights[2], {s.AstroDawn, s.AstroDusk}}};
    for (const auto& [names, times] : twilights) {
        add(times.first, 181, 208, Tr(names->begin) + Clock(times.first));
        add(times.second, 181, 208, Tr(names->end) + Clock(times.second));
    }
    // The Moon's radii, 155 to 182, match the ticks on the inner ring in DrawClock; its suffixes
    // are passed in by DrawClock.
    if (s.MoonRise != 0 && s.MoonSet != 0) {
        add(s.MoonRise, 155, 182,
            Tr(QT_TRANSLATE_NOOP("moonwin::frmSMClock", "Moonrise: ")) + Clock(astro::Rev24(s.MoonRise)) + riseSuffix);
        add(s.MoonSet, 155, 182,
            Tr(QT_TRANSLATE_NOOP("moonwin::frmSMClock", "Moonset: ")) + Clock(astro::Rev24(s.MoonSet)) + setSuffix);
    }
    // Sorting uses the hour after astro::Rev24, the same value the texts show. Because the sort is
    // stable, events with equal hours keep the order they were added in: Sun, then twilights, then
    // Moon.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return astro::Rev24(a.hours) < astro::Rev24(b.hours); });
    for (const Event& e : events) {
        const astro::DialPoint a = astro::DialPosition(e.hours, e.r1, cx, cy);
        const astro::DialPoint b = astro::DialPosition(e.hours, e.r2, cx, cy);
        // The box spans both ends of the tick, padded by 3 pixels, so the screen-reader region
        // lies over the visible tick.
        dial.AddAccessibleText(std::min(a.x, b.x) - 3, std::min(a.y, b.y) - 3, std::max(a.x, b.x) + 3,
                               std::max(a.y, b.y) + 3, e.text);
    }
}
}  // namespace

frmSMClock::frmSMClock(gui::Session& s, QWidget* parent) : gui::ToolWindow(s, parent) {
    setObjectName(QStringLiteral("frmSMClock"));
    // The widgets must exist before Refresh, which writes to the panels and to the dial.
    buildUi();
    setOuterSize(775, 605);
    DialX = DialY = 240;
    SunRingR = 195;
    MoonRingR = 167;
    // refresh() calls Refresh, so the dial is redrawn once a minute.
    setRefreshInterval(60000);
    // Opens on the main window's instant: the present, or its chosen date.
    chosen_ = Instant();
    // In real-time mode the window follows the present moment. Otherwise it stays on chosen_ until
    // "Today" is pressed.
    followNow_ = st().RealTime;
    Refresh();
    // The clock control gets the observer's longitude negated and in degrees, and the zone offset
    // plus the daylight-saving hours.
    gui::SetClockLocation(MultiClock1, -st().ObsLon * astro::kDegPerRad, st().DSTHours + st().ZoneHours);
    // The clock reads the session's present moment each time, so it ignores the window's day
    // offset.
    gui::SetClockTime(MultiClock1, [this] { return gui::Session::ToDateTime(session().Now()); });
}

void frmSMClock::buildUi() {
    Label1 = gui::Heading(this, "Label1", tr("Sun - Moon Clock"), {0, 0, 775, 19}, 13);

    picC = gui::Place<gui::DrawSurface>(this, "picC", {2, 26, 480, 480});
    picC->Scale(0, 0, 480, 480, QSize(480, 480));
    picC->SetBackColor(Qt::black);
    picC->SetPicture(session().pictures().get(kDialPicture));
    picC->SetFillStyle(gui::DrawSurface::Fill::Solid);

    QFont mono(QStringLiteral("Consolas"));
    mono.setStyleHint(QFont::Monospace);
    mono.setFamilies({QStringLiteral("Consolas"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")});
    mono.setPixelSize(12);
    QPalette white = palette();
    white.setColor(QPalette::WindowText, Qt::white);
    // Both text panels are built the same way; only the name and geometry depend on which one it
    // is. They are children of the dial, so they sit on top of its picture.
    for (QLabel** panel : {&labDNT, &labRS}) {
        const bool dnt = panel == &labDNT;
        auto* l = *panel = gui::Place<QLabel>(picC, dnt ? "labDNT" : "labRS",
                                              dnt ? QRect(149, 118, 180, 65) : QRect(147, 298, 182, 60));
        l->setFont(mono);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The translucent background lets the dial picture show through the text.
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setAutoFillBackground(false);
        l->setPalette(white);
    }

    MultiClock1 = gui::CreateMultiClock(this);
    MultiClock1->setObjectName(QStringLiteral("MultiClock1"));
    MultiClock1->setGeometry(505, 36, 249, 320);

    labTW = gui::Place<QLabel>(this, "labTW", {504, 373, 249, 225});
    labTW->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(12);
    tahoma.setBold(true);
    labTW->setFont(tahoma);
    QPalette orange = labTW->palette();
    orange.setColor(QPalette::WindowText, QColor(255, 128, 0));
    labTW->setPalette(orange);

    // Each frame sits 3 pixels outside its control. The frame of the twilight text is raised 10
    // pixels at the bottom.
    const QRect around[] = {MultiClock1->geometry().adjusted(-3, -3, 3, 3), labTW->geometry().adjusted(-3, -3, 3, -10)};
    for (int i = 0; i < 2; ++i) {
        auto* frame = gui::Place<QFrame>(this, i == 0 ? "Shape1(0)" : "Shape1(1)", around[i]);
        frame->setFrameShape(QFrame::Box);
        frame->setStyleSheet(QStringLiteral("color: rgb(128, 128, 128)"));
        // lower() puts each frame beneath the controls it surrounds.
        frame->lower();
    }

    const QString captions[] = {QStringLiteral("<<"), tr("Today"), QStringLiteral(">>")};
    for (int i = 0; i < 3; ++i) {
        const char* names[] = {"cmdOffset(0)", "cmdOffset(1)", "cmdOffset(2)"};
        cmdOffset[i] = gui::Place<QPushButton>(this, names[i], {-2 + 95 * i, 520, 95, 25}, captions[i]);
        // i is captured by value, so each button passes its own index: 0 for "<<", 1 for "Today",
        // 2 for ">>".
        connect(cmdOffset[i], &QPushButton::clicked, this, [this, i] { cmdOffset_Click(i); });
    }
    cmdDate = gui::Place<QPushButton>(this, "cmdDate", {282, 520, 775 - 282, 25});  // to the window's right edge
    cmdDate->setFocusPolicy(Qt::NoFocus);
}

// The format string is translatable, so the word order can follow the language. The month and day
// names come from the default QLocale.
QString frmSMClock::dateText(double serial) const {
    return QLocale().toString(gui::Session::ToDateTime(serial).date(),
                              tr("MMMM dd, yyyy (dddd)", "date format of the date button"));
}

// Index 0 steps back one day and index 2 steps forward one day. Index 1 clears the offset and
// switches to the present moment, after which chosen_ is no longer read.
void frmSMClock::cmdOffset_Click(int index) {
    if (index == 0) dayOffset_ -= 1;
    if (index == 1) {
        dayOffset_ = 0;
        followNow_ = true;
    }
    if (index == 2) dayOffset_ += 1;
    Refresh();
    // For example, a base instant of 45464.9 with an offset of -1 gives 45463, the date before the
    // base date.
    cmdDate->setText(dateText(std::floor(baseInstant()) + dayOffset_));
}

// The present moment, or the main window's chosen instant until "Today".
double frmSMClock::baseInstant() { return followNow_ ? session().Now() : chosen_; }

// All searches run on the base instant's date moved by the window's day offset;
// the shared date, day offset and mode of the main window are restored afterwards.
void frmSMClock::Refresh() {
    astro::State& s = st();
    const double savedDate = s.CurDate;
    const std::int16_t savedOffset = s.DayOffset;
    gui::KeepDst keep(session());
    const double now = baseInstant();
    // keep is a gui::KeepDst on the session; follow receives the shown day, which is the base
    // instant plus the offset.
    keep.follow(now + dayOffset_);  // the shown day's own daylight saving
    // The base instant and the day offset are handed to the searches separately.
    s.CurDate = now;
    s.DayOffset = std::int16_t(dayOffset_);
    astro::ClockEvents(s);
    // The positions are computed for the base instant itself, not for the shifted day.
    astro::CalcJD(s, now);
    astro::SunPosition(s);
    // The declination is copied before the Moon's position runs on the same state. DrawClock and
    // DrawPolarNightRing read this copy.
    sunDec_ = s.SunDec;
    // This runs between the Sun's and the Moon's positions, so it reads the state as SunPosition
    // left it.
    ShowDayNight();
    astro::MoonPositionSeen(s);
    DrawClock(now);
    // Only the date and the day offset are restored here, after all the drawing.
    s.CurDate = savedDate;
    s.DayOffset = savedOffset;
}

void frmSMClock::ShowDayNight() {
    const astro::State& s = st();
    QString text = tr("Sunrise:     ") + Clock(astro::Rev24(s.SunRise)) + kCrLf + tr("Sunset:      ") +
                   Clock(astro::Rev24(s.SunSet)) + kCrLf;
    const astro::DayNight d = astro::DayNightHours(s.Dec, s.ObsLat);
    // A positive kind means 24 hours of day, a negative kind 24 hours of night, and zero the day
    // and night lengths from d. The trailing spaces in the labels line up in the monospace font.
    if (d.kind > 0)
        text += tr("Day hours:   ") + QStringLiteral("24") + kCrLf + tr("Night hours: ") + QStringLiteral("0");
    else if (d.kind < 0)
        text += tr("Day hours:   ") + QStringLiteral("0") + kCrLf + tr("Night hours: ") + QStringLiteral("24");
    else
        text += tr("Day hours:   ") + Clock(d.day) + kCrLf + tr("Night hours: ") + Clock(d.night);
    labDNT->setText(text);
}

// Draws a line at the hour's angle between radii r1 and r2. The radii in use are 155 to 182 for
// the Moon, 181 to 208 for twilights, 181 to 235 for sunrise and sunset, and 208 to 235 for the
// present time.
void frmSMClock::DialTick(double hours, double r1, double r2, QColor colour) {
    const astro::DialPoint a = astro::DialPosition(hours, r1, DialX, DialY);
    const astro::DialPoint b = astro::DialPosition(hours, r2, DialX, DialY);
    picC->Line(a.x, a.y, b.x, b.y, colour);
}

void frmSMClock::FillSector(double hours, double radius, QColor colour) {
    const astro::DialPoint p = astro::DialPosition(hours, radius, DialX, DialY);
    picC->SetFillColor(colour);
    // The fill starts 2 pixels to the right of the ring point, rounded to a whole pixel.
    picC->FloodFill(std::round(p.x + 2), std::round(p.y), kGrey);
}

void frmSMClock::DrawClock(double now) {
    const astro::State& s = st();
    const gui::NumberTexts& t = session().texts();
    picC->Cls();
    // The suffixes are computed first because both the Moon panel and DescribeDial use them.
    RiseSuffix = gui::Name(astro::MoonDaySuffix(s.MoonRise));
    SetSuffix = gui::Name(astro::MoonDaySuffix(s.MoonSet));

    QString rs;
    // If either Moon event is missing, both times show as --:--.
    if (s.MoonRise == 0 || s.MoonSet == 0)
        rs = tr("Moonrise:    ") + QStringLiteral("--:--") + kCrLf + tr("Moonset:     ") + QStringLiteral("--:--") +
             kCrLf;
    else
        rs = tr("Moonrise:    ") + Clock(astro::Rev24(s.MoonRise)) + RiseSuffix + kCrLf + tr("Moonset:     ") +
             Clock(astro::Rev24(s.MoonSet)) + SetSuffix + kCrLf;
    rs += tr("Moon age:    ") + t.num(s.MoonAge, 2, 2) + kCrLf + tr(" Moon phase: ") +
          t.num(s.PhaseAngle * astro::kDegPerRad, 3, 2) + kDegree;
    labRS->setText(rs);

    const bool sunUp = s.SunRise != 0 && s.SunSet != 0;
    // There are three cases. With sunrise and sunset, the ring is drawn in full. With neither, and
    // the saved declination keeps the Sun up all day, the whole ring is filled with the day colour
    // from the transit. Otherwise the polar-night ring is drawn.
    if (sunUp)
        DrawSunRing();
    else if (SunUpAllDay(sunDec_, s.ObsLat))
        FillSector(s.SunTransit, SunRingR, Rgb(astro::kDayColour));
    else
        DrawPolarNightRing();

    if (s.MoonRise != 0 && s.MoonSet != 0) {
        // The ticks come before the fill so the grey flood stops at them. The white dot marks
        // moonrise and the dark grey dot marks moonset.
        DialTick(s.MoonRise, 155, 182, kGrey);
        DialTick(s.MoonSet, 155, 182, kGrey);
        FillSector(s.MoonTransit, MoonRingR, kGrey);
        const astro::DialPoint rise = astro::DialPosition(s.MoonRise, MoonRingR, DialX, DialY);
        const astro::DialPoint set = astro::DialPosition(s.MoonSet, MoonRingR, DialX, DialY);
        picC->SetFillColor(Qt::white);
        picC->Circle(rise.x, rise.y, 5, Qt::white);
        picC->SetFillColor(QColor(92, 92, 92));
        picC->Circle(set.x, set.y, 5, QColor(92, 92, 92));
    }

    const QImage& phase = PhasePicture(session(), s.MoonAge, s.ViewRotation, false);
    // The 100-pixel picture at 190,190 is centred on the dial's centre at 240,240.
    if (!phase.isNull()) picC->PaintPicture(phase, 190, 190, 100, 100);

    DescribeDial(*picC, s, DialX, DialY, !sunUp && SunUpAllDay(sunDec_, s.ObsLat), RiseSuffix, SetSuffix);
    // The fraction of the day times 24 gives the hour. For example, 45464.875 gives 0.875 × 24 =
    // 21 hours.
    DialTick((now - std::floor(now)) * 24, 208, 235, kYellow);
    // DrawAltGauge also draws the age gauge.
    DrawAltGauge();
    DrawDistGauge();

    // When dawn is zero, both times fall back to --:-- and two line breaks follow. Otherwise
    // `breaks` line breaks follow, which keeps the three blocks aligned.
    auto pair = [&](const Twilight& names, double dawn, double dusk, int breaks) {
        const QString none = QStringLiteral("--:--");
        QString out = Tr(names.begin) + (dawn != 0 ? Clock(dawn) : none) + kCrLf + Tr(names.end) +
                      (dawn != 0 ? Clock(dusk) : none);
        for (int i = 0; i < (dawn != 0 ? breaks : 2); ++i) out += kCrLf;
        return out;
    };
    labTW->setText(pair(kTwilights[0], s.CivilDawn, s.CivilDusk, 2) +
                   pair(kTwilights[1], s.NauticalDawn, s.NauticalDusk, 2) +
                   pair(kTwilights[2], s.AstroDawn, s.AstroDusk, 1));

    cmdDate->setText(dateText(std::floor(now) + dayOffset_));
}

// The order of the fills matters: the civil fills spread over the day sector
// until the sunrise and sunset ticks bound it, then the day fill paints it over.
void frmSMClock::DrawSunRing() {
    const astro::State& s = st();
    // The first fills are drawn before the sunrise and sunset ticks; the last one is drawn after
    // them.
    std::vector<astro::SectorFill> fills = astro::SunRingFills(s);
    // Civil twilight all night: the night side is civil twilight.
    if (s.CivilDawn == 0)
        for (astro::SectorFill& f : fills)
            if (f.rgb == astro::kNauticalColour) f.rgb = astro::kCivilColour;
    // The twilight ticks go down before any fill, so they bound the twilight sectors.
    for (double h : {s.CivilDawn, s.CivilDusk, s.NauticalDawn, s.NauticalDusk, s.AstroDawn, s.AstroDusk})
        if (h != 0) DialTick(h, 181, 208, kGrey);
    // Every fill except the last is drawn here.
    for (std::size_t i = 0; i + 1 < fills.size(); ++i) FillSector(fills[i].hours, SunRingR, Rgb(fills[i].rgb));
    DialTick(s.SunRise, 181, 235, kGrey);
    DialTick(s.SunSet, 181, 235, kGrey);
    FillSector(fills.back().hours, SunRingR, Rgb(fills.back().rgb));
}

// A Sun that stays below the horizon: the twilights it reaches around noon,
// nested, and night beyond them.
void frmSMClock::DrawPolarNightRing() {
    const astro::State& s = st();
    // This local struct hides the namespace's Twilight inside this method.
    struct Twilight {
        double dawn, dusk;
        std::uint32_t rgb;
    };
    const Twilight kinds[] = {{s.CivilDawn, s.CivilDusk, astro::kCivilColour},
                              {s.NauticalDawn, s.NauticalDusk, astro::kNauticalColour},
                              {s.AstroDawn, s.AstroDusk, astro::kAstronomicalColour}};
    for (const Twilight& k : kinds)
        if (k.dawn != 0 && k.dusk != 0) {
            DialTick(k.dawn, 181, 208, kGrey);
            DialTick(k.dusk, 181, 208, kGrey);
        }
    // inner ends up as the first kind, in the order civil, nautical, astronomical, that has both a
    // dawn and a dusk.
    int inner = 0;
    while (inner < 3 && (kinds[inner].dawn == 0 || kinds[inner].dusk == 0)) ++inner;
    if (inner == 3) {
        // No twilight begins or ends: the Sun stays in one of them all day,
        // the one its noon altitude lies in.
        const double noonAlt = 90 - std::fabs(s.ObsLat - sunDec_) * astro::kDegPerRad;
        const int kind = noonAlt > -6 ? 0 : noonAlt > -12 ? 1 : noonAlt > -18 ? 2 : 3;
        if (kind < 3) FillSector(12, SunRingR, Rgb(kinds[kind].rgb));
        return;
    }
    // The innermost twilight is filled from the midpoint between its dawn and dusk.
    FillSector(astro::EventMidpoint(kinds[inner].dawn, kinds[inner].dusk), SunRingR, Rgb(kinds[inner].rgb));
    for (int k = inner + 1; k < 3; ++k) {
        const Twilight& in = kinds[k - 1];
        // Each outer kind is filled 0.1 hours, or 6 minutes, outside the dawn and the dusk of the
        // kind inside it.
        FillSector(in.dawn - 0.1, SunRingR, Rgb(kinds[k].rgb));
        if (kinds[k].dawn == 0 || kinds[k].dusk == 0) return;  // this twilight lasts the rest of the day
        FillSector(in.dusk + 0.1, SunRingR, Rgb(kinds[k].rgb));
    }
}

void frmSMClock::DrawAltGauge() {
    const double y = astro::AltGaugeY(st().Alt);
    picC->Line(148, y, 163, y, kYellow);
    DrawAgeGauge();
}

void frmSMClock::DrawAgeGauge() {
    const double y = astro::AgeGaugeY(st().MoonAge);
    picC->Line(300, y, 321, y, kYellow);
}

void frmSMClock::DrawDistGauge() {
    const double y = astro::DistGaugeY(st().Dist);
    picC->Line(327, y, 342, y, kYellow);
}

void frmSMClock::closeEvent(QCloseEvent* e) {
    // If the base close refuses the event, the offset is kept. Otherwise it is cleared, so a later
    // Refresh starts again on the base day.
    gui::ToolWindow::closeEvent(e);
    if (!e->isAccepted()) return;
    dayOffset_ = 0;
}

}  // namespace moonwin
