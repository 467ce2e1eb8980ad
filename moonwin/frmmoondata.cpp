/*
 * Shows the Moon in one of two modes on the shared drawing surface picM: a month calendar of
 * per-day values at local midnight, or a day-by-day simulation of the Sun, Earth and Moon.
 * cmdSIM_Click flips st().MoonSimMode, shows or hides the simulation controls, and draws the
 * chosen mode. In the simulation, each timer tick or arrow key moves st().JD and SimDate together
 * through stepDays. SunAndMoon then recomputes the state and DrawSimulation paints it.
 * DrawCalendar fills cellTexts_ and cells_ in the same order, and PrintCalendar and
 * SaveCalendarPdf redraw from them, so output always shows the last month drawn.
 */
#include "moonwin/frmmoondata.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/moondata.h"
#include "astro/phases.h"
#include "astro/sun.h"
#include "astro/time.h"
#include "gui/clicklabel.h"
#include "gui/drawsurface.h"
#include "gui/keyboard.h"
#include "gui/names.h"
#include "gui/message.h"
#include "gui/savefile.h"
#include "gui/place.h"
#include "gui/session.h"
#include "gui/texts.h"
#include "moonwin/phasepicture.h"

namespace moonwin {

using gui::kCrLf;
using gui::kDegree;
using gui::ToQString;

namespace {

const char* const kSimulationHelp =
    QT_TRANSLATE_NOOP("moonwin::frmMoonData", "Simulates the moon phases in daily intervals at 00:00 local time.   ");
const char* const kCalendarHelp = QT_TRANSLATE_NOOP("moonwin::frmMoonData",
    "Go to a previous [Prev] or following [Next] month. Tap on [This] to reset to the present month. The value at "
    "the bottom left of each field denotes the moon age, the value at the bottom right the disk diameter of the moon "
    "in minutes of arc. At the top right is the altitude of the moon in degrees. All values are for 00:00 midnight "
    "local time.");

}  // namespace

frmMoonData::frmMoonData(gui::Session& s, QWidget* parent) : gui::ToolWindow(s, parent) {
    setObjectName(QStringLiteral("frmMoonData"));
    buildUi();
    setOuterSize(545, 520);
    // This toggles the stored flag, so the window opens in the mode opposite to st().MoonSimMode's
    // value at construction, and draws that mode.
    cmdSIM_Click();
}

void frmMoonData::buildUi() {
    labH = gui::Place<gui::ClickLabel>(this, "labH", {0, 0, 309, 17});
    QFont heading(QStringLiteral("Verdana"));
    heading.setPixelSize(12);
    heading.setBold(true);
    labH->setFont(heading);
    labH->setCursor(Qt::WhatsThisCursor);
    connect(labH, &gui::ClickLabel::clicked, this, &frmMoonData::labH_Click);

    cmdSIM = gui::Place<QPushButton>(this, "cmdSIM", {309, 0, 78, 18}, tr("Simulation"));
    cmdPrev = gui::Place<QPushButton>(this, "cmdPrev", {387, 0, 52, 18}, tr("Prev"));
    cmdThis = gui::Place<QPushButton>(this, "cmdThis", {439, 0, 52, 18}, tr("This"));
    cmdNext = gui::Place<QPushButton>(this, "cmdNext", {491, 0, 52, 18}, tr("Next"));
    connect(cmdSIM, &QPushButton::clicked, this, &frmMoonData::cmdSIM_Click);
    connect(cmdPrev, &QPushButton::clicked, this, &frmMoonData::cmdPrev_Click);
    connect(cmdThis, &QPushButton::clicked, this, &frmMoonData::cmdThis_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmMoonData::cmdNext_Click);

    picM = gui::Place<gui::DrawSurface>(this, "picM", {0, 18, 543, 500});
    picM->SetBackColor(Qt::black);
    picM->SetForeColor(Qt::white);
    QFont small(QStringList{QStringLiteral("Small Fonts"), QStringLiteral("DejaVu Sans")});
    small.setPixelSize(9);
    picM->setFont(small);
    // Maps scale units one-to-one onto the surface's 543 by 500 pixels, so every coordinate below
    // is a pixel.
    picM->Scale(0, 0, 543, 500, QSize(543, 500));
    picM->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(picM, &QWidget::customContextMenuRequested, this, &frmMoonData::printMenu);

    // Centres the group box horizontally ((543 - 219) / 2 = 162) and places it 8 px above the
    // surface's bottom edge (500 - 52 - 8 = 440).
    FrameControls = gui::Place<QGroupBox>(picM, "FrameControls", {(543 - 219) / 2, 500 - 52 - 8, 219, 52},
                                          tr(" Simulation Control "));
    cmdPast = gui::Place<QPushButton>(FrameControls, "cmdPast", {8, 20, 48, 24}, QStringLiteral("<<"));
    cmdStop = gui::Place<QPushButton>(FrameControls, "cmdStop", {59, 20, 48, 24}, tr("Reset"));
    cmdPause = gui::Place<QPushButton>(FrameControls, "cmdPause", {110, 20, 48, 24}, QStringLiteral("||"));
    cmdFuture = gui::Place<QPushButton>(FrameControls, "cmdFuture", {161, 20, 48, 24}, QStringLiteral(">>"));
    // The filter lets eventFilter see arrow keys before a focused button uses them to move focus.
    for (QPushButton* b : {cmdSIM, cmdPrev, cmdThis, cmdNext, cmdPast, cmdStop, cmdPause, cmdFuture})
        b->installEventFilter(this);
    connect(cmdPast, &QPushButton::clicked, this, [this] { cmdDirection_Click(-1); });
    connect(cmdFuture, &QPushButton::clicked, this, [this] { cmdDirection_Click(1); });
    connect(cmdPause, &QPushButton::clicked, this, &frmMoonData::cmdPause_Click);
    connect(cmdStop, &QPushButton::clicked, this, &frmMoonData::cmdStop_Click);

    labM = gui::Place<QLabel>(picM, "labM", {400, 15, 173, 100});
    labM->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette white = labM->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    labM->setPalette(white);

    picPhase = gui::Place<gui::DrawSurface>(this, "picPhase", {15, 33, 100, 100});
    picPhase->Scale(0, 0, 100, 100, QSize(100, 100));

    // Holder of the cell picture, outside the visible area.
    imgM = gui::Place<QLabel>(this, "imgM", {600, 600, 50, 50});
    imgM->hide();

    // Ticks once a second, and each tick steps SimStep days. The timer stays idle until a
    // direction button starts it.
    TimerMoon = animationTimer("TimerMoon", 1000, [this] { TimerMoon_Timer(); });

    auto* print = new QShortcut(QKeySequence::Print, this);
    connect(print, &QShortcut::activated, this, [this] {
        // The calendar's cells are only valid outside simulation mode, so printing is ignored
        // there.
        if (st().MoonSimMode) return;
        const gui::FocusAfterDialog back(this);
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() == QDialog::Accepted) PrintCalendar(printer);
    });
}

// ---------------------------------------------------------------- modes

void frmMoonData::cmdSIM_Click() {
    st().MoonSimMode = !st().MoonSimMode;
    const bool sim = st().MoonSimMode;
    picPhase->setVisible(sim);
    labM->setVisible(sim);
    FrameControls->setVisible(sim);
    cmdPrev->setEnabled(!sim);
    cmdThis->setEnabled(!sim);
    cmdNext->setEnabled(!sim);
    if (sim) {
        // Sets the centre of the orbit drawing. It sits 30 px above the surface's middle (271.5,
        // 220), so the 150 px disc ends at y 370, clear of the control frame at y 440.
        CenterX = picM->ScaleWidth() / 2;
        CenterY = picM->ScaleHeight() / 2 - 30;
        labH->setText(tr("Moon Phases Simulation"));
        cmdSIM->setText(tr("Calendar"));
        picM->SetFillStyle(gui::DrawSurface::Fill::Solid);
        // Each entry into the simulation starts going forward.
        SimStep = 1;
        // The main window's day: today in real-time mode, else its chosen date.
        SimDate = std::floor(Instant());
        // JD must be set from SimDate before SunAndMoon, which computes from the state's JD.
        astro::CalcJD(st(), SimDate);
        astro::SunAndMoon(st());
        DrawSimulation();
    } else {
        cmdSIM->setText(tr("Simulation"));
        // Stops the ticks so they cannot paint the simulation over the calendar.
        TimerMoon->stop();
        picM->SetFillStyle(gui::DrawSurface::Fill::Transparent);
        // The main window's month; "This" returns to the present one.
        MonthStart = astro::ThisMonthStart(Instant());
        DrawCalendar();
    }
}

void frmMoonData::cmdThis_Click() {
    // Uses the session's real present, not Instant(), so "This" returns to today's month even when
    // the main window shows another date.
    MonthStart = astro::ThisMonthStart(session().Now());
    DrawCalendar();
}

void frmMoonData::cmdNext_Click() {
    MonthStart = astro::NextMonthStart(MonthStart);
    DrawCalendar();
}

void frmMoonData::cmdPrev_Click() {
    MonthStart = astro::PrevMonthStart(MonthStart);
    DrawCalendar();
}

// ---------------------------------------------------------------- simulation

void frmMoonData::cmdDirection_Click(int step) {
    // Starts the timer and also steps once at once, so a click moves immediately instead of a
    // second later.
    SimStep = step;
    TimerMoon->start();
    TimerMoon_Timer();
}

void frmMoonData::cmdPause_Click() { TimerMoon->stop(); }

void frmMoonData::cmdStop_Click() {
    TimerMoon->stop();
    // Reset goes to today at 00:00 of the real present, while entering the simulation uses the
    // main window's day.
    SimDate = std::floor(session().Now());
    astro::CalcJD(st(), SimDate);
    astro::SunAndMoon(st());
    DrawSimulation();
}

void frmMoonData::TimerMoon_Timer() { stepDays(SimStep); }

// The Sun and Moon series read only JD, so a day's step moves JD alone.
void frmMoonData::stepDays(int step) {
    // JD and SimDate advance by the same number of days, so the date in the label stays the day
    // whose positions are drawn.
    st().JD += step;
    SimDate += step;
    astro::SunAndMoon(st());
    DrawSimulation();
}

const QImage& frmMoonData::phasePicture(double age, bool small) {
    // The picture also depends on st().ViewRotation, so the same age can look different after the
    // view is rotated.
    return PhasePicture(session(), age, st().ViewRotation, small);
}

void frmMoonData::DrawSimulation() {
    astro::State& s = st();
    const QColor navy(0, 0, 128), silver(192, 192, 192), yellow(255, 255, 0), cyan(0, 255, 255);
    picM->Cls();
    picM->SetFillColor(navy);
    // A navy disc of radius 150 marks the orbit area, with a silver crosshair of half-length 130
    // through the Sun at the centre.
    picM->Circle(CenterX, CenterY, 150, navy);
    picM->Line(CenterX, CenterY - 130, CenterX, CenterY + 130, silver);
    picM->Line(CenterX - 130, CenterY, CenterX + 130, CenterY, silver);
    picM->SetFillColor(yellow);
    picM->Circle(CenterX, CenterY, 7, yellow);
    // Puts Earth opposite the Sun's longitude, at 120 px per unit of SunDist, with y subtracted
    // because screen y grows downward. For SunLon 0 and SunDist 1 this gives (CenterX - 120,
    // CenterY).
    const double ex = CenterX + 120 * s.SunDist * std::cos(s.SunLon + astro::kPi);
    const double ey = CenterY - 120 * s.SunDist * std::sin(s.SunLon + astro::kPi);
    picM->SetFillColor(cyan);
    picM->Circle(ex, ey, 5, cyan);
    picM->SetFillColor(Qt::white);
    // Draws the Moon at a fixed 15 px from Earth along MoonLon. Only its direction from Earth is
    // meaningful.
    picM->Circle(ex + 15 * std::cos(s.MoonLon), ey - 15 * std::sin(s.MoonLon), 2, Qt::white);

    picPhase->SetPicture(phasePicture(s.MoonAge, false));

    const gui::NumberTexts& t = session().texts();
    const QStringList lines{
        tr("Moon Age: ") + t.num(s.MoonAge, 1, 1),
        t.date(SimDate) + tr(" - 00:00 LT"),
        tr("Distance: ") + t.num(s.Dist, 1, 0) + QStringLiteral("km"),
        tr("Phase: ") + t.num(s.PhaseAngle * astro::kDegPerRad, 1, 2) + kDegree,
        tr("Diameter: ") + t.num(s.Diameter / 60, 1, 2) + QStringLiteral("'"),
        tr("Magnitude: ") + t.num(s.Magnitude, 1, 1),
        tr("Longitude: ") + t.num(s.MoonLon * astro::kDegPerRad, 1, 1) + kDegree,
    };
    labM->setText(lines.join(kCrLf));
}

// ---------------------------------------------------------------- calendar

namespace {
// Room of the texts in a 75-pixel cell: the left column from x + 3 to the
// right column at x + 47, the right column to the cell's border.
constexpr double kLeftRoom = 47 - 3 - 2, kRightRoom = 75 - 47 - 2;
// The largest size equals the 9 px font set on picM, and cellFont never goes below 5 px.
constexpr int kCellFontPixels = 9, kSmallestCellFont = 5;
// Indexed like each cell's four texts: 0 weekday and day (top left), 1 altitude (top right), 2 age
// (bottom left), 3 diameter (bottom right).
const QColor kCellColours[4] = {Qt::white, QColor(255, 128, 0), QColor(0, 255, 255), QColor(0, 255, 0)};
const QPointF kCellTextAt[4] = {{3, 1}, {47, 1}, {3, 63}, {47, 63}};
}  // namespace

// The largest font, up to the window's, in which every cell text fits its room.
QFont frmMoonData::cellFont() const {
    QFont f(QStringList{QStringLiteral("Small Fonts"), QStringLiteral("DejaVu Sans")});
    // Tries sizes from 9 down to 5 px. If no size fits, the loop ends with 5 px still set, so that
    // size is returned.
    for (int px = kCellFontPixels; px >= kSmallestCellFont; --px) {
        f.setPixelSize(px);
        const QFontMetricsF m(f);
        bool fits = true;
        // Even-indexed texts must fit the left room (42 px) and odd-indexed texts the right room
        // (26 px). With no texts, the first size, 9 px, fits.
        for (const QStringList& texts : cellTexts_)
            for (int i = 0; i < texts.size() && fits; ++i)
                fits = m.horizontalAdvance(texts[i]) <= (i % 2 == 0 ? kLeftRoom : kRightRoom);
        if (fits) break;
    }
    return f;
}

void frmMoonData::DrawCalendar() {
    // Paired with restoreOverrideCursor at the end. An early return here would leave the wait
    // cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    astro::State& s = st();
    const gui::NumberTexts& t = session().texts();
    picM->Cls();
    // Both lists are rebuilt together so that cells_[i] and cellTexts_[i] describe the same day.
    cellTexts_.clear();
    cells_.clear();
    const astro::CivilTime m = astro::FromSerial(MonthStart);
    labH->setText(tr("%1 %2", "month and year").arg(gui::Name(s.MonthName[m.month])).arg(m.year));
    gui::KeepDst keep(session());  // each day at the daylight saving of its own midnight
    for (const astro::CalendarCell& c : astro::CalendarLayout(MonthStart)) {
        // Must run before MoonOfDay so that the day's midnight is taken with that day's daylight
        // saving.
        keep.follow(c.day);
        const astro::MoonAtMidnight moon = astro::MoonOfDay(s, c.day);
        const int day = astro::FromSerial(c.day).day;
        // The order must match kCellColours and kCellTextAt, and the help text's description of
        // the cell corners.
        const QStringList texts{gui::ShortDayName(c.column) + QLatin1Char(' ') + QString::number(day),
                                t.num(moon.altitudeDeg, 1, 1) + kDegree, t.num(moon.age, 1, 2) + tr("d", "days of the Moon's age"),
                                t.num(moon.diameterArcmin, 1, 2) + QStringLiteral("'")};
        // The spoken text reuses the altitude (texts[1]) and diameter (texts[3]) strings. The
        // three-argument arg fills %3, %4 and %5 in one call.
        cells_.push_back({QPointF(c.x, c.y), phasePicture(moon.age, true),
                          tr("%1 %2, altitude %3, age %4 days, diameter %5")
                              .arg(gui::Name(s.DayName[c.column]))
                              .arg(day)
                              .arg(texts[1], t.num(moon.age, 1, 2), texts[3])});
        cellTexts_ << texts;
    }
    // The font is chosen only after every cell's texts are known, because it must fit the longest
    // of them.
    picM->setFont(cellFont());
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const QPointF at = cells_[i].at;
        const QImage& icon = cells_[i].icon;
        // imgM's pixmap is replaced for every cell, so after the loop it holds the last cell's
        // picture.
        imgM->setPixmap(QPixmap::fromImage(icon));
        if (!icon.isNull()) picM->PaintPicture(icon, at.x() + 12.5, at.y() + 12.5, icon.width(), icon.height());
        // Each cell is a 75 px square framed in red, matching the 75 px used by the text rooms
        // above.
        picM->Box(at.x(), at.y(), at.x() + 75, at.y() + 75, QColor(255, 0, 0));
        for (int k = 0; k < 4; ++k) {
            picM->SetForeColor(kCellColours[k]);
            picM->Print(at.x() + kCellTextAt[k].x(), at.y() + kCellTextAt[k].y(), cellTexts_[int(i)][k]);
        }
        // Gives screen readers one region per cell, covering the same 75 px square.
        picM->AddAccessibleText(at.x(), at.y(), at.x() + 75, at.y() + 75, cells_[i].accessible);
    }
    // Puts back the surface's default white so later drawing is not left in the last cell colour.
    picM->SetForeColor(Qt::white);
    QApplication::restoreOverrideCursor();
}

// The title and the month grid drawn on the page at its own resolution: lines,
// pictures and text, scaled from the window's pixels to the page's width.
void frmMoonData::PrintCalendar(QPrinter& printer) {
    QPainter p;
    if (!p.begin(&printer)) return;
    // Gets the printable area in device pixels at the printer's own resolution.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // The grid is measured in picM pixels, the same units as the stored cell corners.
    const QSizeF grid(picM->PixelSize());
    QFont title = labH->font();
    title.setPointSizeF(14);
    p.setFont(title);
    // The title gets a band 1.5 times the font's line height, and the grid starts below it.
    const double titleHeight = p.fontMetrics().height() * 1.5;
    p.drawText(QRectF(0, 0, page.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter, labH->text());
    // Uses one factor for both axes, so cells stay square. The grid fills the width unless the
    // remaining height is the tighter limit.
    const double scale = std::min(page.width() / grid.width(), (page.height() - titleHeight) / grid.height());
    p.translate(0, titleHeight);
    p.scale(scale, scale);
    // Paints the screen's black background behind the grid so the white and coloured texts stay
    // readable.
    p.fillRect(QRectF(QPointF(0, 0), grid), Qt::black);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setFont(cellFont());
    const QFontMetricsF metrics(p.font());
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const QPointF at = cells_[i].at;
        if (!cells_[i].icon.isNull())
            p.drawImage(QRectF(at + QPointF(12.5, 12.5), QSizeF(cells_[i].icon.size())), cells_[i].icon);
        // A pen width of 0 is cosmetic in Qt, so cell borders stay one device pixel thin however
        // large the scale.
        p.setPen(QPen(QColor(255, 0, 0), 0));
        p.drawRect(QRectF(at, QSizeF(75, 75)));
        for (int k = 0; k < 4; ++k) {
            p.setPen(kCellColours[k]);
            // drawText positions by the baseline, so adding the ascent puts the top of the text at
            // the cell offset used on screen.
            p.drawText(at + kCellTextAt[k] + QPointF(0, metrics.ascent()), cellTexts_[int(i)][k]);
        }
    }
    p.end();
}

bool frmMoonData::SaveCalendarPdf(const QString& path) {
    // A cancelled file dialog gives an empty path, which returns false here without any warning.
    if (st().MoonSimMode || path.isEmpty()) return false;
    // Printed into a private folder, then written by the one writer of the
    // user's files, which never replaces what is not a regular file.
    const QTemporaryDir scratch;
    const QString printed = scratch.filePath(QStringLiteral("calendar.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    printer.setDocName(labH->text());
    if (scratch.isValid()) PrintCalendar(printer);
    QFile pdf(printed);
    // A missing folder, a printer error or an unreadable result all end in the same single
    // warning.
    if (!scratch.isValid() || printer.printerState() == QPrinter::Error || !pdf.open(QIODevice::ReadOnly)) {
        gui::Warn(this, tr("The calendar could not be saved."));
        return false;
    }
    return gui::SaveUserFileOrWarn(this, path, pdf.readAll());
}

QString frmMoonData::DefaultPdfPath() const {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when the platform reports no documents location.
    if (folder.isEmpty()) folder = QDir::homePath();
    // In calendar mode labH holds the month and year, which gives the proposed file its name.
    return QDir(folder).filePath(tr("Moon calendar ") + labH->text() + QStringLiteral(".pdf"));
}

void frmMoonData::printMenu(const QPoint& at) {
    // The menu is offered only for the calendar, the only mode with cells to print.
    if (st().MoonSimMode) return;
    QMenu menu(this);
    QAction* print = menu.addAction(tr("Print calendar..."));
    QAction* pdf = menu.addAction(tr("Save calendar as PDF..."));
    // The request gives a point in picM's coordinates, which must be mapped to the screen for the
    // popup.
    QAction* chosen = menu.exec(picM->mapToGlobal(at));
    const gui::FocusAfterDialog back(this);
    if (chosen == print) {
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() == QDialog::Accepted) PrintCalendar(printer);
    } else if (chosen == pdf) {
        const QString path =
            QFileDialog::getSaveFileName(this, tr("Save calendar as PDF"), DefaultPdfPath(), tr("PDF files (*.pdf)"));
        // An empty path from a cancelled dialog makes this return at once.
        SaveCalendarPdf(path);
    }
}

// ---------------------------------------------------------------- help, keys, closing

void frmMoonData::labH_Click() {
    // The help shown depends on the current mode.
    if (st().MoonSimMode) {
        gui::Notify(this, tr(kSimulationHelp));
        return;
    }
    const gui::NumberTexts& t = session().texts();
    const QString days = tr(" days");
    // Lists the Moon's age at each phase as 1, 1/4, 1/2 and 3/4 of the synodic month, each to four
    // decimals.
    const QString text = tr(kCalendarHelp) + kCrLf + kCrLf + tr("New Moon: ") +
                         t.num(astro::kSynodicMonth, 1, 4) + days + kCrLf + tr("First Quarter: ") +
                         t.num(astro::kSynodicMonth / 4, 1, 4) + days + kCrLf + tr("Full Moon: ") +
                         t.num(astro::kSynodicMonth / 2, 1, 4) + days + kCrLf + tr("Last Quarter: ") +
                         t.num(3 * astro::kSynodicMonth / 4, 1, 4) + days;
    gui::Notify(this, text);
}

bool frmMoonData::arrowKey(int key) {
    // Any other key returns false so the caller passes it on to the default handling.
    if (key != Qt::Key_Left && key != Qt::Key_Right) return false;
    const int step = key == Qt::Key_Left ? -1 : 1;
    // In the simulation an arrow steps a single day without starting the timer. In the calendar it
    // changes the month.
    if (st().MoonSimMode)
        stepDays(step);
    else if (step < 0)
        cmdPrev_Click();
    else
        cmdNext_Click();
    return true;
}

void frmMoonData::keyPressEvent(QKeyEvent* e) {
    // Only unmodified arrows are taken, so combinations with modifiers keep their usual meaning.
    if (e->modifiers() == Qt::NoModifier && arrowKey(e->key())) return;
    gui::ToolWindow::keyPressEvent(e);
}

// Buttons would take the arrow keys for focus moves; here they step.
bool frmMoonData::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Returning true consumes the key, so the focused button never gets it.
        if (k->modifiers() == Qt::NoModifier && arrowKey(k->key())) return true;
    }
    return gui::ToolWindow::eventFilter(watched, e);
}

void frmMoonData::closeEvent(QCloseEvent* e) {
    gui::ToolWindow::closeEvent(e);
    // If the base class refused the close, the shared state is left as it is.
    if (!e->isAccepted()) return;
    // The simulation moved the shared st().JD, so closing resets it to the present instant.
    astro::CalcJD(st(), session().Now());
    // The main window starts its timer again when it is active again.
}

}  // namespace moonwin
