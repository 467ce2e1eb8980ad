/*
 * Builds the fixed-size main window, keeps the shared astronomical state `st_` current and draws
 * every view from it. Controls are placed at fixed pixel positions on a canvas inside a scroll
 * area. `Load` reads the pictures, cities and settings, and `ApplyStartOptions` then applies the
 * command line. Changes to the date, city or DST choice pass through `ApplyLocation`,
 * `showInstant` or `DatePK_Change` and end in `SelectObject` or `cmbDeepSky_Click`. Those call
 * `RunUpdate`, which recomputes Sun, Moon and object positions into `st_` before the field, chart,
 * panorama and map are drawn. Every astro call overwrites fields such as `st_.RA`, `st_.Azm` and
 * `st_.Alt`, so the order of calls decides what each drawing sees.
 */
#include "mainwin/frmmain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QCompleter>
#include <QStringListModel>
#include <QAbstractItemView>
#include <QStyle>
#include <QFontInfo>
#include <QFontMetrics>
#include <QToolTip>
#include <QDateTimeEdit>
#include <QDir>
#include <QFrame>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QTimer>
#include <QToolButton>
#include <QVariantAnimation>
#include <array>
#include <cmath>

#include "astro/angles.h"
#include "astro/catalogue.h"
#include "astro/citylist.h"
#include "astro/cityfind.h"
#include "astro/startcity.h"
#include "astro/galilean.h"
#include "astro/moon.h"
#include "astro/planets.h"
#include "astro/riseset.h"
#include "astro/sun.h"
#include "astro/time.h"
#include "astro/transforms.h"
#include "gui/compactcombo.h"
#include "gui/drawsurface.h"
#include "gui/equipment.h"
#include "gui/keyboard.h"
#include "mainwin/frmequipment.h"
#include "gui/settings.h"
#include "gui/message.h"
#include "gui/names.h"
#include "gui/nightmode.h"
#include "astro/observer.h"
#include "gui/clicklabel.h"
#include "gui/clockhost.h"
#include "gui/pictures.h"
#include "gui/place.h"
#include "gui/session.h"
#include "gui/settingsnote.h"
#include "gui/texts.h"
#include "gui/toolwindow.h"
#include "gui/windowregistry.h"

namespace mainwin {
namespace {

// The six bodies of the right column, as the pictures name them.
const char* const kBodies[] = {"Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn"};

// A body button's picture carries its English name in the strip under the
// globe; another language's name is written over it in the same place and look.
QImage Captioned(const QImage& picture, const char* english) {
    // The picture is returned as it is when the translated name equals the English one, or when it
    // is under 90 pixels high: the caption strip covers rows 76 to 89 (76 + 14 = 90), so it only
    // fits a picture at least that tall.
    const QString name = gui::Name(english);
    if (name == QLatin1String(english) || picture.height() < 90) return picture;
    // The copy is painted on in a plain 32-bit format whatever the source format is; the black
    // fill then hides the English caption before the translated name is drawn centred in the same
    // strip.
    QImage out = picture.convertToFormat(QImage::Format_RGB32);
    QPainter p(&out);
    const QRect strip(0, 76, out.width(), 14);
    p.fillRect(strip, Qt::black);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(10);
    p.setFont(f);
    p.setPen(QColor(200, 200, 200));
    p.drawText(strip, Qt::AlignCenter, name);
    return out;
}

const QSize kWindowSize(1024, 600);   // outer size, frame included
const QSize kContentSize(1018, 570);  // the controls' area inside it

// The windows of the tool buttons cmdSelected(0..8).
const char* const kToolWindow[] = {"frmMoonData", "frmMoonData", "frmMoonMap", "frmGalilean", "frmMoonDetails",
                                   "frmVideo",    "frmBrowser",  "frmChart",   "frmSMClock"};

constexpr double kDeg = astro::kDegPerRad;
// The Sun's altitude at which the panorama starts to darken (sunset) and is
// all night (end of nautical twilight), degrees.
constexpr double kPanoramaSunset = -0.833, kPanoramaNight = -12;
const QString& kDegreeSign = gui::kDegree;
using gui::kCrLf;
using gui::ToQString;

// Colours shared by the sky chart, the panorama, the Earth map and the edge circle of the field of
// view.
const QColor kMeridian(0, 255, 0), kSun(255, 255, 0), kObject(255, 255, 255), kObserver(255, 0, 0),
    kFieldEdge(0, 0, 255);

using gui::InPickerYears;

// "hh:mm" of a local serial, to the nearest minute.
QString ClockText(double serial) {
    // Adding 30 seconds before the minutes are cut off rounds to the nearest minute: 10:14:31
    // becomes 10:15:01 and shows "10:15", while 10:14:29 becomes 10:14:59 and shows "10:14".
    const astro::CivilTime t = astro::FromSerial(serial + 30.0 / 86400);
    return QStringLiteral("%1:%2").arg(t.hour, 2, 10, QLatin1Char('0')).arg(t.minute, 2, 10, QLatin1Char('0'));
}

}  // namespace

// `buildUi` runs before the night switch is made. `addAction` makes the switch's action, and so
// its shortcut, work anywhere in this window; the same action is also put into the context menu.
frmMain::frmMain(gui::Session& session, QWidget* parent)
    : QWidget(parent), session_(session), st_(session.st), folder_(session.folder()) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(gui::kProgramTitle);
    buildUi();
    night_ = new gui::NightSwitch(session_, this);
    addAction(night_->action());
    connect(night_, &gui::NightSwitch::toggled, this, &frmMain::nightToggled);
}

astro::NumberMarks frmMain::marks() const { return session_.texts().marks(); }

// Clears the session hooks that point into this window. The `zoneDst` function set in
// `ApplyLocation` captures `this`, so leaving it in place would call into a destroyed object.
frmMain::~frmMain() {
    session_.zoneDst = nullptr;
    session_.openWindow = nullptr;
}

// ---------------------------------------------------------------- layout

namespace {
const QString kValueStyle = QStringLiteral("color: rgb(255, 220, 120);");
}  // namespace

// The order matters. The canvas must exist before any `Place` call, because every control is
// parented to it. The timer and the slide animation must exist before `connectHandlers` and
// `panelKeys` use them.
void frmMain::buildUi() {
    gui::ApplyProgramLook(this);


    // The window's content keeps its size; a screen too small for it scrolls.
    canvas_ = new QWidget;
    canvas_->setObjectName(QStringLiteral("canvas"));
    // The content is always 1018 x 570. A smaller window shows part of it, and the scroll area
    // lets the rest be reached.
    canvas_->setFixedSize(kContentSize);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("scroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidget(canvas_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);

    buildLeftColumn();
    buildCityBox();
    buildToolPanel();
    buildChartFieldAndPanorama();
    buildBottomPanels();
    buildBodyColumn();
    // Each five-second tick runs `RunUpdate`. The timer only runs in real-time mode: `showEvent`,
    // `changeEvent` and `setRealTimeMode` start or stop it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(5000);

    // The animated value is the tool panel's top edge. Only y changes, and `cmdMenu_Click` sets
    // the start, end and duration.
    slide_ = new QVariantAnimation(this);
    connect(slide_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { Frame2->move(Frame2->x(), v.toInt()); });

    connectHandlers();
    connectToolButtons();
    buildFieldControls();

    // The tool panel slides over the time steps.
    Frame2->raise();
    cmdMenu->raise();
    cmdMenu->setToolTip(tr("The tool windows (Escape)"));
    // The scroll area and the clock are no stops of the tab chain.
    scroll_->setFocusPolicy(Qt::NoFocus);
    // `findChild` relies on `buildLeftColumn` having made a view named "MultiClockView"; a rename
    // there would give a null pointer here.
    findChild<QGraphicsView*>(QStringLiteral("MultiClockView"))->setFocusPolicy(Qt::NoFocus);
    // Tab reachability is worked out again after every slide. The direct call below sets it for
    // the panel's first, closed position at y 527.
    connect(slide_, &QVariantAnimation::finished, this, [this] { panelKeys(); });
    panelKeys();
}


void frmMain::buildLeftColumn() {
    using gui::Place;
    // Left column: telescope, mode and date, clock, Sun and Moon lines, city, map, menu.
    Picture1 = Place<ClickLabel>(canvas_, "Picture1", {0, 0, 250, 106});
    Picture1->setAlignment(Qt::AlignCenter);

    cmdRealTime = Place<QPushButton>(canvas_, "cmdRealTime", {2, 107, 100, 24}, tr("Realtime"));
    DatePK = Place<QDateTimeEdit>(canvas_, "DatePK", {104, 107, 144, 24});
    DatePK->setTimeSpec(Qt::UTC);  // a local civil reading: no daylight-saving gaps
    DatePK->setCalendarPopup(true);
    QString dateFormat = QLocale().dateFormat(QLocale::ShortFormat);
    // A short locale format with a two-digit year gets four digits, for example "M/d/yy" becomes
    // "M/d/yyyy", so years far from the present stay clear. A format that already has "yyyy" is
    // left as it is.
    if (!dateFormat.contains(QStringLiteral("yyyy"))) dateFormat.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    // The format is kept without any zone letters so that `markPickerZone` can append the current
    // zone to it each time.
    dateFormat_ = dateFormat + QStringLiteral(" HH:mm");
    DatePK->setDisplayFormat(dateFormat_);
    DatePK->setKeyboardTracking(false);  // a typed year is taken when complete
    DatePK->setMinimumDateTime(QDateTime(QDate(100, 1, 1), QTime(0, 0), Qt::UTC));
    // The picker is only editable in selected-date mode; `setRealTimeMode` switches it.
    DatePK->setEnabled(false);

    // The clock control keeps its own size; it is shown scaled to fit the column.
    auto* clockView = Place<QGraphicsView>(canvas_, "MultiClockView", {0, 132, 250, 250});
    clockView->setFrameShape(QFrame::NoFrame);
    clockView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    clockView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    clockView->setBackgroundBrush(QApplication::palette().window());  // the program's palette, set above
    clockView->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    auto* clockScene = new QGraphicsScene(clockView);
    // The clock is made without a parent and handed to the scene through a proxy item, so it is
    // drawn and scaled as a graphics item inside the 250 x 250 view.
    MultiClock1 = gui::CreateMultiClock(nullptr);
    MultiClock1->setObjectName(QStringLiteral("MultiClock1"));
    QGraphicsProxyWidget* clockItem = clockScene->addWidget(MultiClock1);
    const QSizeF natural = MultiClock1->size();
    // The scale fits the clock's larger side into 250 pixels without distortion. A natural size of
    // 300 x 280 gives min(0.833, 0.893) = 0.833.
    clockItem->setScale(std::min(250 / natural.width(), 250 / natural.height()));
    clockView->setScene(clockScene);
    // The scene rectangle is set to the scaled item's bounds, so the view shows exactly the clock
    // with no margin to scroll.
    clockView->setSceneRect(clockItem->sceneBoundingRect());

}

void frmMain::buildCityBox() {
    using gui::Place;
    cmbLocation = Place<QComboBox>(canvas_, "cmbLocation", {0, 383, 172, 24});
    cmbLocation->setEditable(true);
    // `NoInsert` keeps typed text from ever becoming a new entry, so item rows stay the same as
    // the city list rows.
    cmbLocation->setInsertPolicy(QComboBox::NoInsert);
    cmbLocation->setToolTip(tr("Type to search the city list"));
    // Typing offers the best matches; Enter or a click takes one, and leaving
    // the box without a choice shows the chosen city again.
    cityMatches_ = new QStringListModel(this);
    auto* completer = new QCompleter(cityMatches_, this);
    // Unfiltered completion shows the model exactly as filled here, keeping the ranking from
    // `citySearch_` instead of the completer's own prefix filter.
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setMaxVisibleItems(12);
    cmbLocation->setCompleter(completer);
    connect(cmbLocation->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& typed) {
        QStringList shown;
        matchRows_.clear();
        for (int row : citySearch_.find(typed)) {
            shown << cmbLocation->itemText(row);
            matchRows_.push_back(row);
        }
        cityMatches_->setStringList(shown);
        // When nothing matches, the empty list is set and the popup is neither resized nor opened.
        if (shown.isEmpty()) return;
        // The list as wide as its longest entry, never narrower than the box.
        QAbstractItemView* popup = cmbLocation->completer()->popup();
        int width = cmbLocation->width();
        for (const QString& text : shown)
            width = std::max(width, popup->fontMetrics().horizontalAdvance(text) + 2 * popup->frameWidth() +
                                        popup->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16);
        // The line edit's own completion after the key sizes the list to the box: a
        // minimum width holds.
        popup->setMinimumWidth(width);
        // `complete()` opens the popup on the new list.
        cmbLocation->completer()->complete();
    });
    connect(completer, qOverload<const QModelIndex&>(&QCompleter::activated), this, [this](const QModelIndex& i) {
        // The row is checked against `matchRows_`, so an index from a list that has since been
        // replaced is ignored.
        if (i.row() >= 0 && i.row() < int(matchRows_.size())) chooseCity(matchRows_[size_t(i.row())]);
    });
    connect(cmbLocation->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        // Enter takes the single best match, but only when the text differs from the chosen city's
        // entry, so Enter on the name already shown does not choose again.
        const std::vector<int> best = citySearch_.find(cmbLocation->currentText(), 1);
        if (!best.empty() && cmbLocation->currentText() != cmbLocation->itemText(cmbLocation->currentIndex()))
            chooseCity(best.front());
        cmbLocation->lineEdit()->setCursorPosition(0);  // the start of the name in view
    });
    connect(cmbLocation->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        // Leaving the box with half-typed text puts back the chosen city's name; the choice itself
        // does not change.
        const int i = cmbLocation->currentIndex();
        if (i >= 0 && cmbLocation->currentText() != cmbLocation->itemText(i)) {
            cmbLocation->setEditText(cmbLocation->itemText(i));
            cmbLocation->lineEdit()->setCursorPosition(0);
        }
    });
    cmbDST = Place<QComboBox>(canvas_, "cmbDST", {174, 383, 76, 24});
    // `dstChoice()` reads the item index as a `gui::DstChoice` clamped to Auto, so these items
    // must stay in the enum's order.
    cmbDST->addItems({tr("NO DST"), tr("DST"), tr("Auto")});

}

void frmMain::buildToolPanel() {
    using gui::Place;
    picEarthMap = Place<gui::DrawSurface>(canvas_, "picEarthMap", {0, 408, 250, 125});

    // The panel starts at y 527 and is 358 pixels high, so most of it lies below the 570-pixel
    // canvas. `panelKeys` treats any y under 500 as open.
    Frame2 = Place<QGroupBox>(canvas_, "Frame2", {0, 527, 250, 358});
    Frame2->setAutoFillBackground(true);
    // The sixth caption is empty: that button gets the camera picture as its icon in
    // `loadPictures` instead of a text.
    static const char* const kToolCaptions[] = {
        QT_TR_NOOP("Moon Phases Simulation"), QT_TR_NOOP("Moon Calendar"), QT_TR_NOOP("Moon Map"),
        QT_TR_NOOP("Galilean Moons"),         QT_TR_NOOP("Moon Details"),  "",
        QT_TR_NOOP("Monthly Sky"),            QT_TR_NOOP("Planets Chart")};
    // "Tonight" first, then the buttons cmdSelected(0..7), 38 pixels apart.
    cmdTonight = Place<QPushButton>(Frame2, "cmdTonight", {8, 8, 140, 34}, tr("Tonight"));
    cmdFinder = Place<QPushButton>(Frame2, "cmdFinder", {152, 8, 90, 34}, tr("Finder"));
    // Rows are 38 pixels apart below Tonight: i = 0 sits at y 46 and i = 7 at y 312, each 34
    // pixels high.
    for (int i = 0; i < 8; ++i) {
        const int y = 8 + (i + 1) * 38;
        const QByteArray name = QStringLiteral("cmdSelected(%1)").arg(i).toLatin1();
        cmdSelected[i] = Place<QPushButton>(Frame2, name.constData(), {8, y, 234, 34},
                                            *kToolCaptions[i] ? tr(kToolCaptions[i]) : QString());
        // Button 5 becomes a 32-pixel square at x 109, one pixel lower so that it is centred in
        // its 34-pixel row.
        if (i == 5) cmdSelected[i]->setGeometry(109, y + 1, 32, 32);
    }
    // The Equipment window beside the camera's small button.
    cmdEquipment = Place<QPushButton>(Frame2, "cmdEquipment", {147, 8 + 6 * 38, 95, 34}, tr("Equipment"));
    cmdMenu = Place<QPushButton>(canvas_, "cmdMenu", {0, 534, 250, 33}, tr("Menu"));
    cmdMenu->raise();

}

void frmMain::buildChartFieldAndPanorama() {
    using gui::Place;
    // Sky chart: the viewport PicA with the chart picB inside, scroll bars and read-out.
    PicA = Place<QFrame>(canvas_, "PicA", {252, 0, 367, 262});
    // The chart, 1276 x 496, is far larger than its 367 x 262 viewport. The scroll bars move it by
    // negative offsets, and `Load` sets their ranges from these sizes.
    picB = Place<gui::DrawSurface>(PicA, "picB", {0, 0, 1276, 496});
    picB->SetKeyboardPointer(true);  // the read-out (menu key) by keyboard
    VScroll1 = Place<QScrollBar>(canvas_, "VScroll1", {619, 0, 17, 262}, Qt::Vertical);
    HScroll1 = Place<QScrollBar>(canvas_, "HScroll1", {252, 262, 367, 17}, Qt::Horizontal);
    cmdcenter = Place<QPushButton>(canvas_, "cmdcenter", {619, 262, 17, 17}, QStringLiteral("+"));
    // The read-out strip lies over the chart's top. It lets the mouse through so the chart keeps
    // getting moves under it, and it stays hidden until a right click.
    Frame3 = Place<QFrame>(canvas_, "Frame3", {252, 0, 367, 30});
    Frame3->setAutoFillBackground(true);
    Frame3->setAttribute(Qt::WA_TransparentForMouseEvents);
    labRAZ = Place<QLabel>(Frame3, "labRAZ", {3, 1, 361, 28});
    Frame3->hide();

    // Field of view.
    picFOV = Place<gui::DrawSurface>(canvas_, "picFOV", {640, 0, 263, 261});
    cmdNOX = Place<QPushButton>(canvas_, "cmdNOX", {640, 263, 263, 16}, tr("Starglass View"));

    // Panorama.
    picHorizon = Place<gui::DrawSurface>(canvas_, "picHorizon", {252, 282, 651, 180});
    picHorizon->setCursor(Qt::PointingHandCursor);
    labElev = Place<QLabel>(picHorizon, "labElev", {4, 3, 115, 17});
    labElev->setStyleSheet(QStringLiteral("color: white;"));
    labElev->setAttribute(Qt::WA_TransparentForMouseEvents);

}

void frmMain::buildBottomPanels() {
    using gui::Place;
    const QString& valueStyle = kValueStyle;
    // Bottom panels.
    picSelected = Place<gui::DrawSurface>(canvas_, "picSelected", {252, 464, 105, 105});
    Frame1 = Place<QGroupBox>(canvas_, "Frame1", {360, 462, 200, 106}, tr("RISE/SET"));
    Place<QLabel>(Frame1, "Label1(0)", {6, 16, 52, 16}, tr("Rise:"));
    Place<QLabel>(Frame1, "Label1(1)", {6, 34, 52, 16}, tr("Transit:"));
    Place<QLabel>(Frame1, "Label1(2)", {6, 52, 52, 16}, tr("Set:"));
    labRise = Place<QLabel>(Frame1, "labRise", {60, 16, 60, 16});
    labTransit = Place<QLabel>(Frame1, "labTransit", {60, 34, 60, 16});
    labSet = Place<QLabel>(Frame1, "labSet", {60, 52, 60, 16});
    for (QLabel* l : {labRise, labTransit, labSet}) l->setStyleSheet(valueStyle);
    cmdSRS = Place<QPushButton>(Frame1, "cmdSRS", {126, 14, 68, 20}, tr("Sun"));
    cmdMRS = Place<QPushButton>(Frame1, "cmdMRS", {126, 38, 68, 20}, tr("Moon"));
    // The Clock button is `cmdSelected[8]` but lives in the rise/set box, not the sliding panel.
    // It is always in reach, and the Menu visibility test counts only buttons 0 to 7.
    cmdSelected[8] = Place<QPushButton>(Frame1, "cmdSelected(8)", {126, 62, 68, 20}, tr("Clock"));
    cmdSRS->setToolTip(tr("Sun rise and set times for 26 days"));
    cmdMRS->setToolTip(tr("Moon rise and set times for 26 days"));

    Frame4 = Place<QGroupBox>(canvas_, "Frame4", {563, 462, 100, 106}, tr("MAX ELEVATION"));
    labMag = Place<QLabel>(Frame4, "labMag", {6, 16, 88, 16});
    Place<QLabel>(Frame4, "Label3(0)", {6, 38, 88, 14}, tr("ALTITUDE"));
    labAlt = Place<QLabel>(Frame4, "labAlt", {6, 52, 88, 16});
    Place<QLabel>(Frame4, "Label3(1)", {6, 70, 88, 14}, tr("AZIMUTH"));
    labAzm = Place<QLabel>(Frame4, "labAzm", {6, 84, 88, 16});
    for (QLabel* l : {labMag, labAlt, labAzm}) l->setStyleSheet(valueStyle);

    LabEphem = Place<QLabel>(canvas_, "LabEphem", {667, 466, 236, 60});
    LabEphem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabEphem->setStyleSheet(valueStyle);

    labSRS = Place<ClickLabel>(canvas_, "labSRS", {667, 530, 236, 17});
    labSRS->setStyleSheet(valueStyle);
    labSRS->setCursor(Qt::PointingHandCursor);
    labSRS->setToolTip(tr("Sun ephemerides"));
    labAge = Place<QLabel>(canvas_, "labAge", {667, 549, 236, 17});
    labAge->setStyleSheet(valueStyle);

}

void frmMain::buildBodyColumn() {
    using gui::Place;
    // Right column: the bodies and the deep-sky list.
    for (int k = 0; k < 6; ++k) {
        const QByteArray name = "cmdObject(" + QByteArray::number(k) + ')';
        auto* b = Place<QToolButton>(canvas_, name.constData(), {905, k * 90, 113, 90});
        b->setToolTip(gui::Name(kBodies[k]));
        b->setText(gui::Name(kBodies[k]));
        b->setAutoRaise(true);
        b->setCheckable(true);
        b->setStyleSheet(
            QStringLiteral("QToolButton:checked { border: 2px solid rgb(255, 220, 120); "
                           "border-radius: 4px; background: rgb(48, 52, 70); }"));
        // Each button is checkable, but `SelectObject` sets the checked state of all six, so
        // exactly the chosen one stays marked.
        connect(b, &QToolButton::clicked, this, [this, k] { SelectObject(k); });
        cmdObject[k] = b;
    }
    cmbDeepSky = Place<gui::CompactComboBox>(canvas_, "cmbDeepSky", {905, 542, 113, 24});
    cmbDeepSky->setToolTip(tr("Deep-sky objects"));
    gui::ReadableList(cmbDeepSky);

}

void frmMain::connectHandlers() {
    connect(Timer1, &QTimer::timeout, this, &frmMain::RunUpdate);
    connect(cmdRealTime, &QPushButton::clicked, this, &frmMain::cmdRealTime_Click);
    // A date typed into the picker counts as soon as another control of this
    // window is pressed, also one that does not take the focus.
    qApp->installEventFilter(this);
    connect(DatePK, &QDateTimeEdit::dateTimeChanged, this, [this] {
        // A change by hand marks the saved choice as no longer coming from the command line.
        // `applyingStart_` keeps the start options' own changes, which pass `true` themselves,
        // from undoing that.
        if (restoringDate_) return;
        if (!applyingStart_) choices_.setFromCommandLine(gui::SavedChoices::Date, false);
        DatePK_Change();
    });
    connect(cmbLocation, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!applyingStart_) choices_.setFromCommandLine(gui::SavedChoices::City, false);
        // ApplyLocation runs only for a real row; an index of -1 means no city is chosen.
        if (i >= 0) ApplyLocation();
    });
    connect(cmbDST, &QComboBox::currentIndexChanged, this, [this] {
        if (!applyingStart_) choices_.setFromCommandLine(gui::SavedChoices::Dst, false);
        ApplyLocation();
    });
    // `activated` fires only on a user's choice, so code that sets the index itself
    // (`chooseByName`, `ApplyStartOptions`) also calls `cmbDeepSky_Click`.
    connect(cmbDeepSky, &QComboBox::activated, this, &frmMain::cmbDeepSky_Click);
    connect(cmdNOX, &QPushButton::clicked, this, &frmMain::cmdNOX_Click);
    connect(cmdMenu, &QPushButton::clicked, this, &frmMain::cmdMenu_Click);
    connect(labSRS, &ClickLabel::clicked, this, &frmMain::labSRS_Click);
    connect(cmdSRS, &QPushButton::clicked, this, [this] { RiseSetTable(false); });
    connect(cmdMRS, &QPushButton::clicked, this, [this] { RiseSetTable(true); });
    // A scroll value of 100 moves the chart to x = -100, putting its column 100 at the viewport's
    // left edge.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) { picB->move(-v, picB->y()); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { picB->move(picB->x(), -v); });
    // A click on the chart redraws it, and `DrawSkyChart` ends by centring on the chosen object
    // again.
    connect(picB, &gui::DrawSurface::clicked, this, &frmMain::DrawSkyChart);
    connect(picB, &gui::DrawSurface::mouseDown, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers, double, double) { picB_MouseDown(b); });
    connect(picB, &gui::DrawSurface::mouseMove, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) { picB_MouseMove(x, y); });
    connect(cmdcenter, &QPushButton::clicked, this, &frmMain::cmdcenter_Click);
    connect(picHorizon, &gui::DrawSurface::clicked, this, &frmMain::picHorizon_Click);

}

void frmMain::connectToolButtons() {
    // Tool windows: each button shows only when its window exists.
    for (int i = 0; i <= 8; ++i) {
        const QString name = QString::fromLatin1(kToolWindow[i]);
        cmdSelected[i]->setVisible(session_.windows().contains(name));
        connect(cmdSelected[i], &QPushButton::clicked, this, [this, i] { cmdSelected_Click(i); });
    }
    for (QPushButton* b : {cmdRealTime, cmdMenu, cmdcenter, cmdNOX, cmdSRS, cmdMRS, cmdTonight, cmdEquipment})
        b->setFocusPolicy(Qt::TabFocus);
    for (QPushButton* b : cmdSelected) b->setFocusPolicy(Qt::TabFocus);
    cmdTonight->setVisible(session_.windows().contains(QStringLiteral("frmTonight")));
    cmdEquipment->setVisible(session_.windows().contains(QStringLiteral("frmEquipment")));
    connect(cmdEquipment, &QPushButton::clicked, this, [this] { OpenWindow(QStringLiteral("frmEquipment")); });
    connect(cmdTonight, &QPushButton::clicked, this, [this] { OpenWindow(QStringLiteral("frmTonight")); });
    cmdFinder->setVisible(session_.windows().contains(QStringLiteral("frmFinder")));
    cmdFinder->setFocusPolicy(Qt::TabFocus);
    cmdFinder->setToolTip(tr("The finder chart of the chosen object"));
    connect(cmdFinder, &QPushButton::clicked, this, [this] { OpenWindow(QStringLiteral("frmFinder")); });
    // Menu is only worth showing when the panel holds something to open: Tonight or one of buttons
    // 0 to 7.
    cmdMenu->setVisible(!cmdTonight->isHidden() || std::any_of(cmdSelected.begin(), cmdSelected.begin() + 8,
                                                               [](QPushButton* b) { return !b->isHidden(); }));
    connect(Picture1, &ClickLabel::clicked, this, [this] {
        if (session_.windows().contains(QStringLiteral("frmAbout"))) OpenWindow(QStringLiteral("frmAbout"));
    });
    if (session_.windows().contains(QStringLiteral("frmWorld"))) picEarthMap->setCursor(Qt::PointingHandCursor);
    connect(picEarthMap, &gui::DrawSurface::clicked, this, [this] {
        if (session_.windows().contains(QStringLiteral("frmWorld"))) OpenWindow(QStringLiteral("frmWorld"));
    });
}

void frmMain::panelKeys() {
    // While the tool panel is down, its buttons are out of sight and out of
    // the tab chain; while it is up, the controls under it are.
    const QRect panel = Frame2->geometry() & canvas_->rect();
    // The panel counts as open above y 500; closed it sits at 527 or lower.
    const bool open = Frame2->y() < 500;
    for (QWidget* w : Frame2->findChildren<QWidget*>()) gui::SetTabReachable(w, open);
    for (QWidget* w : canvas_->findChildren<QWidget*>()) {
        if (w == cmdMenu || Frame2->isAncestorOf(w) || w->parentWidget() != canvas_) continue;
        // Direct canvas children whose centre lies under the open panel leave the tab chain, and
        // come back when it closes. Menu and the panel's own buttons are skipped here.
        gui::SetTabReachable(w, !(open && panel.contains(w->geometry().center())));
    }
    // The focus goes with the panel: into it from "Menu" (only the keyboard
    // gives "Menu" the focus), back to "Menu" from a button hidden with it.
    QWidget* f = focusWidget();
    // Opening moves the focus from Menu to Tonight. Closing moves it back to Menu from a widget
    // that has just lost tab focus.
    if (f && (open ? f == cmdMenu : !(f->focusPolicy() & Qt::TabFocus)))
        (open ? static_cast<QWidget*>(cmdTonight) : cmdMenu)->setFocus(Qt::TabFocusReason);
    gui::SetReadingTabOrder(this);
}

void frmMain::cmdSelected_Click(int index) {
    Timer1->stop();
    // Buttons 0 and 1 open the same window and differ only in `st_.MoonSimMode`, set before the
    // window is made.
    if (index == 0) st_.MoonSimMode = false;
    if (index == 1) st_.MoonSimMode = true;
    // For button 5 the wait cursor covers the whole of `OpenWindow` and is restored when the call
    // returns.
    if (index == 5) QApplication::setOverrideCursor(Qt::WaitCursor);
    OpenWindow(QString::fromLatin1(kToolWindow[index]));
    if (index == 5) QApplication::restoreOverrideCursor();
}

void frmMain::OpenWindow(const QString& name) {
    // A window that is already open is brought forward instead of opening a second one. An unknown
    // name makes `create` return null, and nothing happens.
    if (QWidget* open = gui::WindowRegistry::FindOpen(name)) return gui::WindowRegistry::Raise(open);
    QWidget* w = session_.windows().create(name, session_, this);
    if (!w) return;
    // The signal is looked up through the meta-object, so only windows that declare `showInMain`
    // get connected; the rest need no such member.
    if (w->metaObject()->indexOfSignal("showInMain(double,QString,double)") >= 0)
        connect(w, SIGNAL(showInMain(double, QString, double)), this, SLOT(ShowAt(double, QString, double)));
    // The finder opens on the object the window shows.
    if (w->metaObject()->indexOfMethod("ShowTarget(QString)") >= 0) {
        // Row -1 (nothing chosen) is read as row 0.
        const int row = std::clamp(cmbDeepSky->currentIndex(), 0, int(kAnyTargetRow));
        const astro::DeepSkyObject& d = st_.DeepSky[size_t(row)];
        // Names are offered in turn until `ShowTarget` returns true: for a deep-sky object its
        // designation, then its name; otherwise the planet name of `SelectedObject`, clamped to 0
        // to 7.
        for (const std::string& shown :
             DeepSkyMode ? std::vector<std::string>{d.designation, d.name}
                         : std::vector<std::string>{st_.PlanetName[size_t(std::clamp<int>(st_.SelectedObject, 0, 7))]}) {
            bool found = false;
            QMetaObject::invokeMethod(w, "ShowTarget", Q_RETURN_ARG(bool, found), Q_ARG(QString, gui::ToQString(shown)));
            if (found) break;
        }
    }
    // The map, the plan of the night and the finder stay open beside the main window.
    if (name == QLatin1String("frmWorld") || name == QLatin1String("frmTonight") || name == QLatin1String("frmFinder")) {
        gui::ToolWindow::OpenModeless(w, this);
        return;
    }
    // The Equipment window's changes re-apply the kit and redraw whichever object or deep-sky row
    // is chosen.
    if (auto* kit = qobject_cast<frmEquipment*>(w))
        connect(kit, &frmEquipment::equipmentChanged, this, [this] {
            ApplyEquipment();
            if (DeepSkyMode)
                cmbDeepSky_Click(cmbDeepSky->currentIndex());
            else
                SelectObject(st_.SelectedObject);
        });
    // A modal window stops the updates. `changeEvent` restarts the timer when this window becomes
    // active again and real-time mode is on.
    Timer1->stop();
    gui::ToolWindow::OpenModal(w, this);
}

void frmMain::ShowAt(double serial, const QString& name, double raDeg) {
    // Dates outside the picker's years are ignored, so the window stays as it was.
    if (!InPickerYears(serial)) return;
    // Storing the date in `pickedDate_` lets `cmdRealTime_Click` show it: from real-time mode that
    // call switches to selected-date mode and reads `pickedDate_`.
    pickedDate_ = serial;
    setDatePK(serial);
    if (st_.RealTime)
        cmdRealTime_Click();
    else
        DatePK_Change();
    // A known body or catalogue name is chosen; any other name only centres the chart on the given
    // right ascension.
    if (!chooseByName(name)) CentreChartOn(raDeg);
    raise();
    activateWindow();
}

bool frmMain::chooseByName(const QString& name) {
    // The same six names as the namespace list; index k is the `SelectObject` number.
    static const char* const kBodies[] = {"Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn"};
    for (int k = 0; k < 6; ++k)
        if (name.compare(QLatin1String(kBodies[k]), Qt::CaseInsensitive) == 0) {
            SelectObject(k);
            return true;
        }
    const int row = astro::FindDeepSky(st_, name.toStdString());
    // -1 means the name is not in the list, and `chooseAnyTarget` is tried. Any other negative
    // value (several objects share the name, as `findStartBody` reports for -2) gives false.
    if (row == -1) return chooseAnyTarget(name);
    if (row < 0) return false;
    cmbDeepSky->setCurrentIndex(row);
    cmbDeepSky_Click(row);
    return true;
}

// ---------------------------------------------------------------- start-up

bool frmMain::Load() {
    // Each start begins with the Moon chosen and no day offset for the rise/set searches.
    st_.SelectedObject = 0;
    st_.DayOffset = 0;
    resize(kWindowSize);

    // Sets each surface's drawing coordinates: azimuth 45 to 315 across the panorama and altitude
    // 0 to 90; longitude -180 to 180 and latitude 90 to -90 on the map; right ascension 360 to 0
    // and declination 70 to -70 on the chart.
    picHorizon->Scale(45, 90, 315, 0);
    ApplyEquipment();
    picEarthMap->Scale(-180, 90, 180, -90);
    picB->Scale(360, 70, 0, -70);

    // The scroll range is the part of the chart outside the viewport. With no frame that is 1276 -
    // 367 = 909 across and 496 - 262 = 234 down; a page step is one viewport.
    HScroll1->setRange(0, picB->width() - PicA->contentsRect().width());
    VScroll1->setRange(0, picB->height() - PicA->contentsRect().height());
    HScroll1->setPageStep(PicA->contentsRect().width());
    VScroll1->setPageStep(PicA->contentsRect().height());

    loadPictures();
    // Without the city list there is nothing to compute for, so the start ends here.
    if (!LoadCitiesAndSettings()) return false;

    // The closed box is narrow: a name too long for it shows as its catalogue number.
    for (int i = 0; i <= 4; ++i) {
        cmbDeepSky->addItem(gui::Name(st_.DeepSky[i].name));
        cmbDeepSky->setItemData(i, gui::Name(st_.DeepSky[i].designation), gui::ShortTextRole);
    }
    // Index -1 leaves no deep-sky object chosen, so the placeholder shows.
    cmbDeepSky->setCurrentIndex(-1);
    cmbDeepSky->setPlaceholderText(tr("Deep sky"));

    astro::LoadStarIndex(st_, QDir(folder_).filePath(QStringLiteral("noxdata.dat")).toStdString());
    return true;
}

void frmMain::loadPictures() {
    using gui::Pictures;
    gui::PictureStore& pics = session_.pictures();
    // An image already held by the picture store is used directly; a null one makes the surface
    // load the file from its path.
    const QImage& chart = pics.get(Pictures::kSkyChart);
    if (chart.isNull())
        picB->LoadPicture(pics.path(Pictures::kSkyChart));
    else
        picB->SetPicture(chart);
    picHorizon->LoadPicture(pics.path(Pictures::kDay));
    const QImage& earth = pics.get(Pictures::kEarthMap);
    if (earth.isNull())
        picEarthMap->LoadPicture(pics.path(Pictures::kEarthMap));
    else
        picEarthMap->SetPicture(earth.scaled(picEarthMap->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    for (int k = 0; k < 6; ++k) {
        const QImage& button = pics.get(Pictures::button(k));
        if (!button.isNull()) {
            cmdObject[k]->setIcon(QIcon(QPixmap::fromImage(Captioned(button, kBodies[k]))));
            // The icon size is the picture's own size, so the button shows it without shrinking.
            cmdObject[k]->setIconSize(button.size());
            cmdObject[k]->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
    }
    const QImage& telescope = pics.get(Pictures::kTelescope);
    if (telescope.isNull())
        Picture1->setText(QStringLiteral("Starglass Companion"));
    else
        Picture1->setPixmap(QPixmap::fromImage(gui::Fitted(telescope, Picture1->size())));
    const QImage& camera = pics.get(Pictures::kCamera);
    if (!camera.isNull()) cmdSelected[5]->setIcon(QIcon(QPixmap::fromImage(camera)));
}

bool frmMain::LoadCitiesAndSettings() {
    // While `CityLoading` is set, `ApplyLocation` returns at once, so filling the box and
    // restoring choices cannot compute for a half-loaded list. It is cleared just before the one
    // deliberate call at the end.
    CityLoading = true;
    std::string why;
    if (!location_.read(folder_, &why)) {
        const QString missing = tr("City database corrupt or not found. Can't start the program without it.");
        // The reason from `read`, when there is one, is added after the file name.
        gui::Warn(this, why.empty() ? missing : missing + kCrLf + QStringLiteral("citylist.txt, ") + ToQString(why));
        return false;
    }
    astro::StoreCityData(st_, location_.cities());
    QStringList entries;
    entries.reserve(location_.count());
    for (const astro::City& c : location_.cities().cities) entries << ToQString(c.entry());
    {
        // Filling the box would fire `currentIndexChanged`, which marks the choice as made by
        // hand; the blocker prevents that.
        const QSignalBlocker block(cmbLocation);
        cmbLocation->clear();
        cmbLocation->addItems(entries);
    }
    // The search list is in the same order as the combo items, so the rows it returns can be used
    // as combo indexes.
    citySearch_.setList(location_.cities());

    const gui::Settings ini(settingsPath());
    // The kit is read before `ApplyEquipment`, which uses it.
    session_.equipment = gui::ReadEquipment(ini);
    gui::Note(this, gui::SettingsNote(ini, location_.count()));
    ApplyEquipment();
    restoreChoices(ini);
    CityLoading = false;
    // Every start is in real-time mode with the present moment in the picker. A stored date only
    // comes back through `pickedDate_`.
    st_.RealTime = true;
    st_.CurDate = session_.Now();
    setDatePK(st_.CurDate);
    // The clock shows the window's instant in either mode.
    gui::SetClockTime(MultiClock1, [this] { return gui::Session::ToDateTime(session_.Instant()); });
    ApplyLocation();
    night_->set(choices_.night);
    return true;
}

void frmMain::restoreChoices(const gui::Settings& ini) {
    // The city count lets `read` judge whether a stored city row is valid.
    choices_.read(ini, location_.count());
    // A first start (no city stored) begins in the largest place of the
    // computer's own time zone, with its present daylight-saving state.
    if (choices_.firstStart)
        choices_.city =
            location_.firstStartCity(folder_, session_.systemZoneId.toStdString(), session_.NowIn(0));
    // A row outside the box is replaced by row 0.
    if (choices_.city < 0 || choices_.city >= cmbLocation->count()) choices_.city = 0;
    pickedDate_ = choices_.picked;
    {
        // The blockers keep the restore from counting as a change by hand and from running
        // `ApplyLocation`, so the location is chosen and applied directly below.
        const QSignalBlocker block(cmbLocation);
        cmbLocation->setCurrentIndex(choices_.city);
    }
    {
        const QSignalBlocker block(cmbDST);
        cmbDST->setCurrentIndex(int(choices_.dst));
    }
    // The present moment in the restored city's zone.
    location_.choose(choices_.city, choices_.dst);
    location_.apply(st_, session_.NowIn(0));
}

bool frmMain::findStartBody(const QString& body, int& bodyIndex, int& deepSkyRow, QString* error) const {
    // Both outputs start at -1, so an empty name returns true with nothing to choose.
    bodyIndex = deepSkyRow = -1;
    if (body.isEmpty()) return true;
    for (int k = 0; k < 6; ++k)
        if (body.compare(QLatin1String(kBodies[k]), Qt::CaseInsensitive) == 0) bodyIndex = k;
    // The catalogue is searched only when no body matched: "jupiter" gives `bodyIndex` 4 and never
    // reaches it.
    const int row = bodyIndex < 0 ? astro::FindDeepSky(st_, body.toStdString()) : -1;
    if (row >= 0) deepSkyRow = row;
    // A name missing from the catalogue (-1) that `knowsTarget` accepts is marked with
    // `kAnyTargetRow` and chosen later through `chooseAnyTarget`.
    if (row == -1 && bodyIndex < 0 && knowsTarget(body)) deepSkyRow = kAnyTargetRow;
    if (bodyIndex >= 0 || deepSkyRow >= 0) return true;
    // The error lists all the accepted names: the six bodies and rows 0 to 4 as designation and
    // name.
    QStringList names;
    for (const char* b : kBodies) names << QString::fromLatin1(b);
    for (int r = 0; r <= 4; ++r)
        names << gui::ToQString(st_.DeepSky[r].designation) + QStringLiteral(" ") + gui::ToQString(st_.DeepSky[r].name);
    *error = QStringLiteral("--body: %1 \"%2\"; one of %3")
                 .arg(row == -2 ? QStringLiteral("more than one object is called") : QStringLiteral("no body"), body,
                      names.join(QStringLiteral(", ")));
    return false;
}

void frmMain::applyStartEquipment() {
    // For this run only: added to the kit and chosen, never saved.
    const gui::StartOptions& o = session_.start;
    // The start's items are added through `session_.runKit` and chosen; the redraw keeps the
    // current object.
    gui::AddRunItems(session_.equipment, session_.runKit, o.telescope, o.eyepiece, o.barlow);
    ApplyEquipment();
    SelectObject(st_.SelectedObject);
}

bool frmMain::ApplyStartOptions(QString* error) {
    const gui::StartOptions& o = session_.start;
    applyingStart_ = true;
    // The guard clears `applyingStart_` on every return, including the two early refusals.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{applyingStart_};
    // Every name is found before anything changes: a start refused for one
    // name (a request handed over to the running program) changes nothing.
    int bodyIndex = -1, deepSkyRow = -1;
    if (!findStartBody(o.body, bodyIndex, deepSkyRow, error)) return false;
    if (!o.city.isEmpty()) {
        std::string why;
        // The city is looked up with the same matcher as the box's search, so a start accepts what
        // typing would find.
        const int row = astro::FindCity(location_.cities(), citySearch_.matcher(), o.city.toStdString(), &why);
        if (row < 0) {
            *error = QStringLiteral("--city: ") + gui::ToQString(why);
            return false;
        }
        choices_.setFromCommandLine(gui::SavedChoices::City, true);
        const QSignalBlocker block(cmbLocation);
        cmbLocation->setCurrentIndex(row);
    }
    if (o.dst) {
        choices_.setFromCommandLine(gui::SavedChoices::Dst, true);
        const QSignalBlocker block(cmbDST);
        // The value is clamped to the three DST choices.
        cmbDST->setCurrentIndex(std::clamp(*o.dst, 0, int(gui::DstChoice::Auto)));
    }
    // One `ApplyLocation` covers a new city, a new DST choice or both, since the box signals were
    // blocked.
    if (!o.city.isEmpty() || o.dst) ApplyLocation();
    // The start can only switch night mode on, never off.
    if (o.night && !session_.night) {
        choices_.setFromCommandLine(gui::SavedChoices::Night, true);
        night_->set(true);
    }
    // Taken as given, without a check of the star index.
    if (o.star) st_.SelectedStar = std::int16_t(*o.star);
    if (o.telescope || o.eyepiece || o.barlow) applyStartEquipment();
    if (o.date) {
        choices_.setFromCommandLine(gui::SavedChoices::Date, true);
        pickedDate_ = *o.date;
        setDatePK(*o.date);
        // The same mode switch as in `ShowAt`: from real-time mode the click moves to
        // selected-date mode on `pickedDate_`.
        if (st_.RealTime)
            cmdRealTime_Click();
        else
            DatePK_Change();
    }
    // The object is chosen last, so its figures are computed for the start's city, zone and date.
    if (bodyIndex >= 0) SelectObject(bodyIndex);
    if (deepSkyRow == kAnyTargetRow) {
        chooseAnyTarget(o.body);
    } else if (deepSkyRow >= 0) {
        cmbDeepSky->setCurrentIndex(deepSkyRow);
        cmbDeepSky_Click(deepSkyRow);
    }
    return true;
}

void frmMain::chooseCity(int row) {
    // Rows outside the box are ignored.
    if (row < 0 || row >= cmbLocation->count()) return;
    // Setting a new index fires `currentIndexChanged` and so `ApplyLocation`; the edit text is
    // then set to the entry even when the row was already chosen.
    if (row != cmbLocation->currentIndex()) cmbLocation->setCurrentIndex(row);
    cmbLocation->setEditText(cmbLocation->itemText(row));
    cmbLocation->lineEdit()->setCursorPosition(0);
}

gui::DstChoice frmMain::dstChoice() const {
    return gui::DstChoice(std::clamp(cmbDST->currentIndex(), 0, int(gui::DstChoice::Auto)));
}

void frmMain::ApplyLocation() {
    if (CityLoading) return;
    // A box with no current item (-1) is read as row 0, and a row past the list returns without
    // change.
    const int i = std::max(0, cmbLocation->currentIndex());
    if (i >= location_.count()) return;
    // In selected-date mode the clock reading shown stays; its instant is the
    // new place's.
    const double local = st_.CurDate;
    location_.choose(i, dstChoice());
    session_.zoneDst = nullptr;
    session_.zoneRules = nullptr;
    // Only cities that follow a zone's rules get the DST function and the rules; others keep both
    // null. `zoneDst` gives the rule's offset minus the standard zone: a rule offset of 2 h with
    // `ZoneHours` 1 gives 1 hour of DST.
    if (location_.followsZone()) {
        session_.zoneDst = [this](double localSerial) {
            return location_.rules().AtLocalSerial(localSerial).offsetHours() - st_.ZoneHours;
        };
        session_.zoneRules = std::make_shared<const astro::ZoneRules>(location_.rules());
    }
    session_.cityName = cmbLocation->itemText(i);
    // The day of the searches is the present day in the new zone.
    showInstant(st_.RealTime ? session_.NowIn(0) : utOfLocal(local));
    followZoneDst();
    SelectObject(st_.SelectedObject);
}

double frmMain::shownUt() const {
    // The clock hours of the observer (DSTHours + ZoneHours) are exact where TimeZone is single.
    return st_.RealTime ? session_.NowIn(0) : st_.CurDate - (st_.ZoneHours + double(st_.DSTHours)) / 24;
}

void frmMain::showInstant(double utSerial) {
    // `apply` sets the zone and position fields of `st_` for this instant. Real-time mode then
    // takes the present local time; otherwise the reading is UT plus the zone's offset at that
    // instant.
    location_.apply(st_, utSerial);
    // The exact offset: TimeZone is single precision.
    st_.CurDate = st_.RealTime ? now() : utSerial + location_.clockAt(utSerial).offsetDays();
    setDatePK(st_.CurDate);
    // The clock gets the longitude with the opposite sign to `st_.ObsLon`, and the whole clock
    // offset in hours.
    gui::SetClockLocation(MultiClock1, -st_.ObsLon * kDeg, st_.DSTHours + st_.ZoneHours);
}

// A reading that occurs once clears the picker's tooltip. A repeated one is taken at its first
// occurrence, and one inside a gap at the time the rules move it to (a gap of 3600 s shows as 60
// min). Either way the note names the reading, the time taken and the zone.
double frmMain::utOfLocal(double localSerial) {
    const astro::LocalInstant at = astro::InstantOfLocal(location_.rules(), localSerial);
    QString note;
    if (at.kind != astro::LocalInstant::Unique) {
        const astro::LocalClock clock = location_.clockAt(at.utSerial);
        const QString taken = (ClockText(at.utSerial + clock.offsetDays())) +
                              QStringLiteral(" ") + gui::ToQString(clock.abbreviation);
        const QString read = DatePK->locale().toString(gui::Session::ToDateTime(localSerial), dateFormat_);
        note = at.kind == astro::LocalInstant::Repeated
                   ? tr("%1 occurs twice; taken as the first, %2").arg(read, taken)
                   : tr("%1 does not exist (the clocks skip %2 min); taken as %3")
                         .arg(read, QString::number(at.gapSeconds / 60), taken);
    }
    DatePK->setToolTip(note);
    // The note only pops up when the picker is on screen, just below it.
    if (!note.isEmpty() && DatePK->isVisible())
        QToolTip::showText(DatePK->mapToGlobal(QPoint(0, DatePK->height())), note, DatePK);
    return at.utSerial;
}

void frmMain::markPickerZone() {
    // Only cities that follow a zone show its abbreviation at the shown instant; others keep the
    // plain format.
    const QString zone = location_.followsZone()
                             ? gui::ToQString(location_.clockAt(shownUt()).abbreviation)
                             : QString();
    // The zone letters are quoted so that the picker shows them as literal text rather than
    // reading them as format letters.
    const QString format = zone.isEmpty() ? dateFormat_ : dateFormat_ + QStringLiteral(" '") + zone + QLatin1Char('\'');
    // An unchanged format returns early, so the five-second update does not refit the font each
    // time.
    if (DatePK->displayFormat() == format) return;
    // The format change would fire `dateTimeChanged` and so `DatePK_Change`; the blocker prevents
    // that.
    const QSignalBlocker block(DatePK);
    DatePK->setDisplayFormat(format);
    // The zone's letters fit beside the date: a smaller type where they would not.
    QFont font = DatePK->font();
    font.setPixelSize(QFontInfo(canvas_->font()).pixelSize());
    // Room for the text is the picker width minus 26: 144 - 26 = 118 pixels. The type shrinks one
    // pixel at a time until the text fits, but never below 8 pixels.
    const int room = DatePK->width() - 26;  // less the frame and the calendar's button
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(DatePK->text()) > room)
        font.setPixelSize(font.pixelSize() - 1);
    DatePK->setFont(font);
}

void frmMain::followZoneDst() {
    // Only Auto follows the zone's rules; a fixed choice clears the tooltip and changes nothing.
    if (dstChoice() != gui::DstChoice::Auto) {
        cmbDST->setToolTip(QString());
        return;
    }
    const double ut = shownUt();
    const bool dst = location_.clockAt(ut).dst;
    cmbDST->setToolTip(dst ? tr("Daylight saving as the city's time zone has it: in effect")
                           : tr("Daylight saving as the city's time zone has it: not in effect"));
    // The zone is compared before and after `apply`. Only a change, such as DST starting or ending
    // at this instant, moves the selected-date reading and the clock; the instant itself stays the
    // same.
    const float zone = st_.TimeZone;
    location_.apply(st_, ut);
    if (st_.TimeZone == zone) return;
    if (!st_.RealTime) st_.CurDate = ut + location_.clockAt(ut).offsetDays();
    gui::SetClockLocation(MultiClock1, -st_.ObsLon * kDeg, st_.DSTHours + st_.ZoneHours);
}

QString frmMain::settingsPath() const { return session_.settingsPath(); }

void frmMain::SaveSettings() {
    // All keys in one atomic save; when it fails (a full disk, a file that
    // cannot be read) the file stays as it was and the user is told.
    gui::Settings ini(settingsPath());
    gui::SavedChoices::Current now;
    now.city = std::max(0, cmbLocation->currentIndex());
    now.dst = dstChoice();
    // `cityToWrite` and `dstToWrite` decide what is stored; they may differ from the box values,
    // and `dstInEffect` follows what is actually written.
    const int city = choices_.cityToWrite(now.city);
    const gui::DstChoice dst = choices_.dstToWrite(now.dst);
    // When the written city and choice are the shown ones on Auto, the DST state is read from the
    // shown instant's clock. In any other case `location_` is asked about the written city and
    // choice at that instant.
    now.dstInEffect = dst == now.dst && city == now.city && dst == gui::DstChoice::Auto
                          ? (location_.clockAt(shownUt()).dst ? 1 : 0)
                          : location_.dstInEffect(city, dst, shownUt());
    // A date picked in this run, or restored, wins over the picker's current reading.
    now.picked = pickedDate_.value_or(datePKSerial());
    now.night = session_.night;
    choices_.write(ini, now);
    QString error;
    if (!ini.save(&error)) gui::Warn(this, gui::Settings::SaveFailedText(ini.path(), error));
}

void frmMain::keyPressEvent(QKeyEvent* e) {
    // An open drop-down list takes its own Escape and never reaches here.
    if (e->key() == Qt::Key_Escape && !QApplication::activePopupWidget()) {
        cmdMenu_Click();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void frmMain::closeEvent(QCloseEvent* e) {
    Timer1->stop();
    // `saveOnClose_` decides whether the settings are written at all.
    if (saveOnClose_) SaveSettings();
    e->accept();
}

void frmMain::showEvent(QShowEvent*) {
    // Outer size 1024 x 600 once the window manager has added its frame, or
    // the screen's free area when that is smaller (the content then scrolls).
    QTimer::singleShot(0, this, [this] {
        QSize outer = kWindowSize;
        if (const QScreen* s = screen(); s && fitToScreen_) outer = outer.boundedTo(s->availableGeometry().size());
        gui::FixOuterSize(this, outer);
    });
    // Showing the window restarts the updates only in real-time mode.
    if (st_.RealTime)
        Timer1->start();
    else
        Timer1->stop();
}

void frmMain::contextMenuEvent(QContextMenuEvent* e) {
    // The drawings keep the right button for themselves (the chart's read-out).
    for (QWidget* w = childAt(e->pos()); w && w != this; w = w->parentWidget())
        if (qobject_cast<gui::DrawSurface*>(w)) return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mnuMain"));
    menu.addAction(night_->action());
    // The Equipment entry only appears when that window is registered.
    if (session_.windows().contains(QStringLiteral("frmEquipment")))
        menu.addAction(tr("Equipment..."), this, [this] { OpenWindow(QStringLiteral("frmEquipment")); });
    menu.exec(e->globalPos());
}

void frmMain::changeEvent(QEvent* e) {
    // Becoming active again repaints and starts the updates in real-time mode; this also restarts
    // them after a modal tool window closes.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        repaint();
        if (st_.RealTime)
            Timer1->start();
        else
            Timer1->stop();
    }
    QWidget::changeEvent(e);
}

// ---------------------------------------------------------------- the update

double frmMain::now() const { return session_.Now(); }

// `num`, `grouped` and `plain` format numbers through the session's texts, so all figures follow
// the language chosen there.
QString frmMain::num(double v, int intDigits, int decimals) const {
    return session_.texts().num(v, intDigits, decimals);
}

QString frmMain::grouped(double v, int minDigits) const { return session_.texts().grouped(v, minDigits); }

QString frmMain::plain(double v) const { return session_.texts().plain(v); }

QString frmMain::toolTipAzm(const char* what, double azm) const {
    // `what` arrives untranslated, marked by `QT_TR_NOOP` at the caller, and is translated here.
    return tr(what) + num(azm, 1, 1) + kDegreeSign;
}

// The order matters because each astro call writes into the same `st_` fields. The zone and date
// come first, then the day's events, the Julian date, the Sun, the Moon and finally the chosen
// object. The panorama and map drawn at the end use what these steps left.
void frmMain::RunUpdate() {
    // Daylight saving on "Auto" changes at the zone's own moment.
    followZoneDst();
    // In real-time mode the day of the searches follows the present, past
    // midnight and into a new zone; the picker shows it as the clock does.
    if (st_.RealTime) {
        st_.CurDate = now();
        setDatePK(st_.CurDate);
    }
    markPickerZone();
    showDayEvents();

    astro::CalcJD(st_, st_.RealTime ? now() : st_.CurDate);
    astro::SunPosition(st_);
    // `SunPosition` leaves the Sun's azimuth and altitude in the shared `Azm` and `Alt`. They are
    // copied out before `MoonPositionSeen` writes the Moon's over them.
    st_.SunAzm = st_.Azm;
    st_.SunAlt = st_.Alt;
    astro::MoonPositionSeen(st_);
    labAge->setText(tr("Moon age: ") + num(st_.MoonAge, 1, 5) + tr(" Days"));

    // Row -1 becomes 0 here, but the row is only read in deep-sky mode, where a row is chosen.
    const int row = std::clamp(cmbDeepSky->currentIndex(), 0, int(kAnyTargetRow));
    showObjectEvents(row);

    // The highest altitude the object reaches, from the observer's latitude and its declination
    // alone.
    st_.MaxElev = float(astro::CulminationAltitude(st_.ObsLat * kDeg, st_.Dec * kDeg));
    labMag->setText(num(st_.MaxElev, 1, 1));
    labAlt->setText(num(st_.Alt * kDeg, 1, 1));
    labAzm->setText(num(st_.Azm * kDeg, 1, 1));
    // Saved for `DrawHorizon`, since later calls such as the chart read-out write their own values
    // into `st_.Azm` and `st_.Alt`.
    objectAzm_ = st_.Azm;
    objectAlt_ = st_.Alt;

    LabEphem->setText(ephemerisText(row, fieldCaption()));
    showSunWarning();

    followSun();
    DrawEarthMap();
}

void frmMain::showDayEvents() {
    // The Sun line and the Moon's rise, transit and set come from the same day search.
    const astro::DayEvents day = astro::ComputeDayEvents(st_);
    const bool sun = day.sunUp();
    labSRS->setText(tr("Sunrise: ") + gui::ClockOrNone(day.SunRise, !sun) + QStringLiteral(" | ") +
                    gui::ClockOrNone(day.SunTransit, !sun) + QStringLiteral(" | ") + tr("Sunset: ") +
                    gui::ClockOrNone(day.SunSet, !sun));

    // The Moon's values stay on the labels only when the Moon is chosen; `showObjectEvents` writes
    // over them for a planet or deep-sky object.
    labRise->setText(ToQString(day.MoonRiseText));
    labRise->setToolTip(toolTipAzm(QT_TR_NOOP("Azimuth of rise: "), day.MoonRiseAzm));
    labSet->setText(ToQString(day.MoonSetText));
    labSet->setToolTip(toolTipAzm(QT_TR_NOOP("Azimuth of set: "), day.MoonSetAzm));
    labTransit->setText(gui::ClockOrNone(day.MoonTransit, !day.moonUp()));
}

void frmMain::showObjectEvents(int row) {
    // The Moon (object 0) keeps the figures already set by `showDayEvents` and `MoonPositionSeen`.
    if (DeepSkyMode || st_.SelectedObject >= 1) {
        if (DeepSkyMode) {
            // A catalogue object has a fixed position: its RA and Dec are copied and turned into
            // azimuth and altitude for the present instant.
            st_.RA = st_.DeepSky[row].ra;
            st_.Dec = st_.DeepSky[row].dec;
            astro::EquToHor(st_, st_.RA, st_.Dec);
        } else {
            astro::BodyPosition(st_, st_.SelectedObject);
        }
        // Rise and set are searched at altitude 0, allowing for the observer's elevation.
        astro::RiseTransitSet(st_, st_.RA, st_.Dec, 0, st_.ObsElev);
        // All three 0: the object never crosses the horizon.
        const bool never = st_.RiseTime == 0 && st_.SetTime == 0 && st_.TransitTime == 0;
        labRise->setToolTip(toolTipAzm(QT_TR_NOOP("Azimuth of rise: "), st_.RiseAzm));
        labSet->setToolTip(toolTipAzm(QT_TR_NOOP("Azimuth of set: "), st_.SetAzm));
        labRise->setText(gui::ClockOrNone(st_.RiseTime, never));
        labSet->setText(gui::ClockOrNone(st_.SetTime, never));
        labTransit->setText(gui::ClockOrNone(st_.TransitTime, never));
    }

}

QString frmMain::ephemerisText(int row, const QString& field) {
    QString text;
    if (DeepSkyMode) {
        // Also sets the field button's caption to the width the field spans at the object's
        // distance.
        const astro::DeepSkyObject& o = st_.DeepSky[row];
        text = ToQString(o.designation) + QStringLiteral(" ") + gui::Name(o.name) + kCrLf;
        text += tr("RA: ") + ToQString(astro::FormatRA(st_.RA * kDeg)) + tr("  Dec: ") +
                ToQString(astro::FormatDec(st_.Dec * kDeg)) + kCrLf;
        // A target found in the catalogues has no distance: none is shown.
        const bool known = o.distance > 0;
        // A star has no size: none is shown.
        const QString size = o.size > 0 ? plain(o.size) + QStringLiteral("'") : QString();
        if (known)
            text += tr("Distance: ") + plain(o.distance) + tr(" ly") + (size.isEmpty() ? QString() : tr("  Size: ") + size) + kCrLf;
        else if (!size.isEmpty())
            text += tr("  Size: ").trimmed() + u' ' + size + kCrLf;
        text += tr("Magnitude: ") + plain(o.magnitude);
        // Degrees over `kDeg` give the field in radians, times the distance in light years. A
        // 1.5-degree field at 2,500,000 ly: 1.5 / 57.2958 × 2,500,000 ≈ 65,450 ly, kept to two
        // decimals.
        const double ly = std::nearbyint(o.distance * FovDeg / kDeg * 100) / 100;  // halves to even
        // Without a distance, a caption ending in " = " loses those three characters, so no empty
        // value follows it.
        cmdNOX->setText(known ? field + plain(ly) + tr(" ly") : field.endsWith(QStringLiteral(" = ")) ? field.chopped(3) : field);
    } else {
        text = tr("RA: ") + ToQString(astro::FormatRAShort(st_.RA * kDeg, marks())) +
               tr("  Dec: ") + ToQString(astro::FormatDecShort(st_.Dec * kDeg)) + kCrLf;
        if (st_.SelectedObject >= 1) {
            text += tr("Distance: ") + num(st_.Dist, 1, 5) + tr(" AU") +
                    tr("  Size: ") + num(st_.Diameter, 1, 1) + QStringLiteral("\"") + kCrLf;
            // A planet's distance is in AU: the field in radians times the distance, times the
            // kilometres per AU. At 1.5 degrees and 4.2 AU that is about 0.02618 × 4.2 × 149.6
            // million ≈ 16.4 million km.
            cmdNOX->setText(field + grouped(FovDeg * st_.Dist / astro::kDegPerRad * astro::kKmPerAu, 4) +
                            QStringLiteral(" km"));
        } else {
            // The Moon's distance is already in kilometres. Its size is shown divided by 60, in
            // arcminutes, and the field at 384,400 km spans about 0.02618 × 384,400 ≈ 10,060 km.
            text += tr("Distance: ") + grouped(st_.Dist, 6) + QStringLiteral(" km") +
                    tr("  Size: ") + num(st_.Diameter / 60, 1, 1) + QStringLiteral("'") + kCrLf;
            cmdNOX->setText(field + grouped(FovDeg * st_.Dist / kDeg, 4) + QStringLiteral(" km"));
        }
        text += tr("Phase: ") + num(st_.PhaseAngle * kDeg, 1, 1) + kDegreeSign +
                tr("  Magnitude: ") + num(st_.Magnitude, 1, 1) + kCrLf;
        text += tr("Light time: ") + ToQString(astro::FormatDuration(st_.LightTime * 24, marks()));
    }
    return text;
}

// The mode switch alone: the picker, the timer and the button caption. Callers redraw afterwards.
void frmMain::setRealTimeMode(bool on) {
    st_.RealTime = on;
    DatePK->setEnabled(!on);
    if (on) {
        Timer1->start();
        cmdRealTime->setText(tr("Realtime"));
    } else {
        Timer1->stop();
        cmdRealTime->setText(tr("Selected Date"));
    }
}

void frmMain::cmdRealTime_Click() {
    setRealTimeMode(!st_.RealTime);
    // The date picked last (in this run or stored), else the present the picker shows.
    const double local = pickedDate_.value_or(datePKSerial());
    showInstant(st_.RealTime ? session_.NowIn(0) : utOfLocal(local));
    // The round trip through UT can move the reading by rounding. Anything within 1e-6 day (about
    // 0.09 s) is snapped back to the exact picked value.
    if (!st_.RealTime && std::abs(st_.CurDate - local) < 1e-6) st_.CurDate = local;
    SelectObject(st_.SelectedObject);
    toolWindowsFollow();
}

void frmMain::toolWindowsFollow() {
    // Only direct children are told, so windows made with this window as parent follow the new
    // instant.
    for (gui::ToolWindow* w : findChildren<gui::ToolWindow*>(Qt::FindDirectChildrenOnly)) w->instantChanged();
}

bool frmMain::eventFilter(QObject* watched, QEvent* e) {
    // The body pictures: Enter or Return chooses the body as a click does,
    // the arrows the one above or below.
    if (e->type() == QEvent::KeyPress) {
        const auto* b = std::find(cmdObject.begin(), cmdObject.end(), watched);
        const auto* k = static_cast<QKeyEvent*>(e);
        // The keypad flag is ignored, so keypad Enter and arrows act like the main keys; any other
        // modifier passes the key on.
        if (b != cmdObject.end() && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            const int i = int(b - cmdObject.begin());
            const int key = k->key();
            int to = -1;
            if (key == Qt::Key_Return || key == Qt::Key_Enter) to = i;
            // Arrows stop at the ends: Down on button 5 chooses 5 again. The key is consumed, and
            // focus moves with the choice.
            if (key == Qt::Key_Up || key == Qt::Key_Left) to = std::max(i - 1, 0);
            if (key == Qt::Key_Down || key == Qt::Key_Right) to = std::min(i + 1, 5);
            if (to >= 0) {
                cmdObject[size_t(to)]->setFocus(Qt::TabFocusReason);
                cmdObject[size_t(to)]->click();
                return true;
            }
        }
    }
    if (e->type() == QEvent::MouseButtonPress && DatePK->hasFocus()) {
        auto* w = qobject_cast<QWidget*>(watched);
        // A press on another widget of this window first makes the picker take its typed text, so
        // that text counts before the press acts. The press itself still goes on to its widget.
        if (w && w->window() == this && w != DatePK && !DatePK->isAncestorOf(w)) DatePK->interpretText();
    }
    return QWidget::eventFilter(watched, e);
}

void frmMain::setDatePK(double serial) {
    // Setting the date in code must not run `DatePK_Change`; the blocker prevents that.
    const QSignalBlocker block(DatePK);
    DatePK->setDateTime(gui::Session::ToDateTime(serial));
}

double frmMain::datePKSerial() const { return gui::Session::FromDateTime(DatePK->dateTime()); }

void frmMain::DatePK_Change() {
    // A refused year puts back the shown reading; in real-time mode that is the present.
    if (!InPickerYears(datePKSerial())) {
        gui::Warn(this, tr("For best accuracy please select a year between 1900 and 2100."));
        setDatePK(st_.CurDate);  // the refused date is not kept
        return;
    }
    const double local = datePKSerial();
    const double ut = utOfLocal(local);
    showInstant(st_.RealTime ? session_.NowIn(0) : ut);
    // The reading as typed where it exists (also in real-time mode, for the
    // switch to the picked date), else where the rule moved it.
    const double taken = ut + location_.clockAt(ut).offsetDays();
    // A reading that exists is kept exactly; one in a gap is stored as the time it was moved to,
    // so 02:30 skipped by a one-hour gap is stored as 03:30.
    pickedDate_ = std::abs(taken - local) < 1e-6 ? local : taken;
    if (!st_.RealTime) st_.CurDate = *pickedDate_;
    SelectObject(st_.SelectedObject);
    toolWindowsFollow();
}

// ---------------------------------------------------------------- selection and field

void frmMain::SelectObject(int k) {
    // Choosing a body ends deep-sky mode and clears the deep-sky box. `RunUpdate` runs before the
    // drawings, so `st_` holds this object's position and size when they are drawn.
    DeepSkyMode = false;
    st_.SelectedObject = std::int16_t(k);
    cmbDeepSky->setCurrentIndex(-1);
    for (int b = 0; b < 6; ++b) cmdObject[b]->setChecked(b == k);
    RunUpdate();
    gui::RedrawClock(MultiClock1);
    // The index is clamped for the picture only; `SelectedObject` keeps k as given.
    const QImage& pic = session_.pictures().get(gui::Pictures::selected(std::clamp(k, 0, 5)));
    picSelected->SetPicture(gui::Fitted(pic, picSelected->size()));
    drawField();
    DrawSkyChart();
}

void frmMain::drawField() {
    gui::DrawSurface& fov = *picFOV;
    // The previous picture is removed, so a deep-sky photo does not stay under a body's drawing.
    fov.SetPicture(QImage());
    fov.Cls();
    if (session_.equipment.asSeen) {
        drawFieldAsSeen();
        return;
    }
    fov.SetFillStyle(gui::DrawSurface::Fill::Solid);
    fov.SetFillColor(Qt::white);
    const double c = FovCentre, d = st_.Diameter;
    const astro::ViewFlips flip = fieldFlips();
    // Each flip turns a sign, mirroring the drawn positions about the centre.
    const double sx = flip.horizontal ? -1 : 1, sy = flip.vertical ? -1 : 1;
    switch (st_.SelectedObject) {
    case 0: {
        // The Moon's picture matches its age and the view rotation; it is drawn d units across,
        // centred on the field, and mirrored like the rest.
        const QImage& pic = session_.pictures().phase(st_.MoonAge, st_.ViewRotation);
        if (!pic.isNull())
            fov.PaintPicture(flip.any() ? pic.mirrored(flip.horizontal, flip.vertical) : pic, c - d / 2, c - d / 2, d,
                             d);
        break;
    }
    case 4: {
        fov.Circle(c, c, d / 2 + 20, Qt::white);
        astro::GalileanMoons(st_);
        // The moons' frame is turned by the pole angle less the parallactic angle, plus the view
        // rotation converted from degrees.
        const double g = st_.PolePA - astro::ParallacticAngle(st_, st_.RA, st_.Dec) + st_.ViewRotation / kDeg;
        for (int n = 1; n <= 4; ++n) {
            // Each moon's offset is scaled by the disc size d before rotation, then mirrored by sx
            // and sy about the centre.
            astro::RotateProject(st_, d * st_.SatX[n], 0, d * st_.SatY[n], 0, 0, g);
            fov.PSet(c - sx * st_.RotX, c + sy * st_.RotY, Qt::white);
        }
        break;
    }
    case 5:
        fov.Circle(c, c, d / 2 + 20, Qt::white);
        fov.Line(c - sx * 70, c, c + sx * 80, c, Qt::white);
        break;
    default: fov.Circle(c, c, d / 2 + 20, Qt::white); break;
    }
    fov.SetFillStyle(gui::DrawSurface::Fill::Transparent);
    // The field's edge is drawn last, with radius `FovCentre`, over whatever was drawn.
    fov.Circle(c, c, c, kFieldEdge);
}

void frmMain::scaleField() {
    // The field's square, 0 to FovArcsec on both axes, maps onto the largest
    // centred square of whole pixels in which the edge circle is not cut.
    const int side = std::min(picFOV->width(), picFOV->height()) - 2;
    const double perPixel = FovArcsec / side;
    const double mx = (picFOV->width() - side) / 2.0 * perPixel, my = (picFOV->height() - side) / 2.0 * perPixel;
    picFOV->Scale(-mx, -my, FovArcsec + mx, FovArcsec + my);
}

void frmMain::cmbDeepSky_Click(int row) {
    // Rows outside 0 to `kAnyTargetRow` are ignored, including the -1 of an empty box.
    if (row < 0 || row > kAnyTargetRow) return;
    DeepSkyMode = true;
    for (QToolButton* b : cmdObject) b->setChecked(false);
    // A target outside the five rows has no stored picture; `drawAnyTarget` draws its field after
    // `RunUpdate` has set its position.
    if (row == kAnyTargetRow) {
        picSelected->SetPicture(QImage());
        RunUpdate();
        drawAnyTarget();
        DrawSkyChart();
        return;
    }
    const QImage& pic = session_.pictures().get(gui::Pictures::deepSky(row));
    picSelected->SetPicture(gui::Fitted(pic, picSelected->size()));
    picFOV->Cls();
    // The as-seen view draws from the picture for the current equipment; otherwise the photo fills
    // the field with the edge circle over it.
    if (session_.equipment.asSeen) {
        drawDeepSkyAsSeen(row, pic);
    } else {
        if (pic.isNull())
            picFOV->LoadPicture(session_.pictures().path(gui::Pictures::deepSky(row)));
        else
            picFOV->SetPicture(pic);
        picFOV->SetFillStyle(gui::DrawSurface::Fill::Transparent);
        picFOV->Circle(FovCentre, FovCentre, FovCentre, kFieldEdge);
    }
    // Here the figures are updated after the field is drawn, while `SelectObject` updates them
    // first.
    RunUpdate();
    DrawSkyChart();
}

void frmMain::cmdNOX_Click() {
    // The next eyepiece of the kit: the Starglass's two fields, 1.5 and 0.75 degrees, in turn.
    astro::EquipmentKit& kit = session_.equipment;
    // The choice wraps around the kit: with two eyepieces the index runs 0, 1, 0 and so on.
    kit.eyepiece = (kit.eyepiece + 1) % int(kit.eyepieces.size());
    ApplyEquipment();
    SelectObject(st_.SelectedObject);
}

void frmMain::cmdMenu_Click() {
    // Up from under the "Menu" button (top 540) or down from 190, a pixel at a time.
    const int h = Frame2->height();
    // A panel below y 500 slides up from 540 to 540 - 358 = 182. An open one slides down from 190
    // to 190 + 358 = 548, taking 358 ms either way.
    const bool up = Frame2->y() > 500;
    const int from = up ? 540 : 190;
    const int target = up ? 540 - h : 190 + h;
    // A slide already running is stopped, so a second press starts cleanly from the fixed start
    // value.
    slide_->stop();
    slide_->setStartValue(from);
    slide_->setEndValue(target);
    slide_->setDuration(h);  // about a pixel a millisecond
    slide_->start();
}

void frmMain::labSRS_Click() {
    // This writes the Sun's position into `st_.RA`, `Dec`, `Azm` and `Alt`, which hold those
    // values until the next `RunUpdate`.
    astro::CalcJD(st_, st_.RealTime ? now() : st_.CurDate);
    astro::SunPosition(st_);
    QString text = tr("Sun Ephemerides") + kCrLf;
    text += tr("RA: ") + ToQString(astro::FormatRA(st_.RA * kDeg)) + tr("  Dec: ") +
            ToQString(astro::FormatDec(st_.Dec * kDeg)) + kCrLf;
    text += tr("Distance: ") + num(st_.Dist, 1, 5) + tr("AU") + tr("  Size: ") +
            num(st_.Diameter / 60, 1, 1) + QStringLiteral("'") + kCrLf;
    text += tr("Azimuth: ") + num(st_.Azm * kDeg, 1, 1) + kDegreeSign + tr("  Altitude: ") +
            num(st_.Alt * kDeg, 1, 1) + kDegreeSign + kCrLf;
    gui::Inform(this, gui::kProgramTitle, text);
}

void frmMain::RiseSetTable(bool moon) {
    QString text;
    // 26 lines, from the day before to 24 days after. `DayOffset` moves each search, and the rise
    // and set arguments -1 and 1 choose which event is searched for.
    for (int d = -1; d <= 24; ++d) {
        st_.DayOffset = std::int16_t(d);
        QString line = session_.texts().date(st_.CurDate + d);
        // The Sun's table uses the corrected event altitude (a = 1), as the panel does.
        const std::string rise =
            moon ? astro::MoonRiseSet(st_, -1) : astro::SunRiseSet(st_, -1, astro::kSunriseDepression);
        const std::string set =
            moon ? astro::MoonRiseSet(st_, 1) : astro::SunRiseSet(st_, 1, astro::kSunriseDepression);
        line += tr("  Rise: ") + ToQString(rise) + tr("  Set: ") + ToQString(set) +
                QStringLiteral("  ") + kCrLf;
        text += line;
    }
    // The offset goes back to 0, so later searches are for the shown day again.
    st_.DayOffset = 0;
    gui::Inform(this, moon ? tr("Moon Rise and Set Times") : tr("Sun Rise and Set Times"),
                text);
}

// ---------------------------------------------------------------- sky chart

void frmMain::DrawSkyChart() {
    gui::DrawSurface& b = *picB;
    b.Cls();
    const double lst = st_.LST * kDeg;
    // The meridian is the vertical line at the local sidereal time in degrees, running the chart's
    // full declination range.
    b.Line(lst, 70, lst, -70, kMeridian);
    b.SetFillStyle(gui::DrawSurface::Fill::Solid);
    b.SetFillColor(kSun);
    b.Circle(st_.SunRA * kDeg, st_.SunDec * kDeg, 2, kSun);
    const double ra = st_.RA * kDeg, dec = st_.Dec * kDeg;
    b.SetFillColor(kObject);
    b.SetFillStyle(DeepSkyMode ? gui::DrawSurface::Fill::Transparent : gui::DrawSurface::Fill::Solid);
    // The Moon and deep-sky objects get a radius-2 mark (hollow for deep sky); a planet gets a
    // radius-1 dot with its name 5 units to the side.
    if (st_.SelectedObject == 0 || DeepSkyMode) {
        b.Circle(ra, dec, 2, kObject);
    } else {
        b.Circle(ra, dec, 1, kObject);
        b.SetForeColor(kObject);
        b.Print(ra + 5, dec + 5, gui::Name(st_.PlanetName[st_.SelectedObject]));
    }
    b.SetFillStyle(gui::DrawSurface::Fill::Transparent);
    // Each redraw ends by scrolling the chart to the object.
    CentreChartOn(ra);
}

void frmMain::CentreChartOn(double a) {
    const double M = HScroll1->maximum();
    const double W = PicA->width();
    const double S = VScroll1->width();
    // With M = 909, W = 367, S = 17 and a = 180: 909 × 180 / 360 + 180 = 634.5, less 183.5 plus 17
    // gives 468, so v = 909 - 468 = 441 before clamping into the scroll range.
    double v = M - ((M * a / 360 + a) - W / 2 + S);
    v = std::clamp(v, double(HScroll1->minimum()), M);
    HScroll1->setValue(int(std::nearbyint(v)));
    // The vertical bar is set to its middle: 234 / 2 = 117.
    VScroll1->setValue(int(std::nearbyint(VScroll1->maximum() / 2.0)));
}

void frmMain::cmdcenter_Click() {
    VScroll1->setValue(int(std::nearbyint(VScroll1->maximum() / 2.0)));
    // Centres on the local sidereal time, so the meridian line comes into view.
    CentreChartOn(st_.LST * kDeg);
}

void frmMain::picB_MouseDown(Qt::MouseButton button) {
    // The right button shows or hides the read-out; `picB_MouseMove` fills it only while it is
    // shown.
    if (button == Qt::RightButton) Frame3->setHidden(!Frame3->isHidden());
}

void frmMain::picB_MouseMove(double x, double y) {
    if (Frame3->isHidden()) return;
    // x and y arrive in chart degrees and are converted to radians. `EquToHor` and `EquToEcl`
    // write their results into `st_`, which is why `RunUpdate` keeps the object's own azimuth and
    // altitude apart.
    astro::EquToHor(st_, x / kDeg, y / kDeg);
    QString text = tr("RA: ") + ToQString(astro::FormatRAShort(x, marks())) + tr("   Dec: ") +
                   ToQString(astro::FormatDecShort(y)) + QStringLiteral("      ") + tr("Azimuth: ") +
                   num(st_.Azm * kDeg, 1, 1) + kDegreeSign + tr("   Altitude: ") +
                   num(st_.Alt * kDeg, 1, 1) + kDegreeSign;
    text += kCrLf;
    astro::EquToEcl(st_, x / kDeg, y / kDeg);
    text += tr("Ecliptical Longitude: ") + num(st_.EclLon * kDeg, 1, 1) + kDegreeSign +
            tr("   Latitude: ") + num(st_.EclLat * kDeg, 1, 1) + kDegreeSign;
    labRAZ->setText(text);
}

// ---------------------------------------------------------------- panorama and map

void frmMain::DrawHorizon() {
    // Sun and object are placed at their azimuth turned by the view rotation and wrapped into 0 to
    // 360; the Moon's mark is larger than a planet's.
    gui::DrawSurface& h = *picHorizon;
    h.Cls();
    h.SetFillStyle(gui::DrawSurface::Fill::Solid);
    h.SetFillColor(kSun);
    h.Circle(astro::Rev360(st_.SunAzm * kDeg + st_.ViewRotation), st_.SunAlt * kDeg, 2, kSun);
    h.SetFillColor(kObject);
    h.Circle(astro::Rev360(objectAzm_ * kDeg + st_.ViewRotation), objectAlt_ * kDeg, st_.SelectedObject == 0 ? 2 : 1,
             kObject);
    h.SetFillStyle(gui::DrawSurface::Fill::Transparent);
    // Judged from the saved altitude, so chart moves in between do not change it.
    labElev->setText(objectAlt_ >= 0 ? tr("above horizon") : tr("below horizon"));
    static const char* const kNorth[] = {QT_TRANSLATE_NOOP("Compass", "E"), QT_TRANSLATE_NOOP("Compass", "SE"),
                                         QT_TRANSLATE_NOOP("Compass", "S"), QT_TRANSLATE_NOOP("Compass", "SW"),
                                         QT_TRANSLATE_NOOP("Compass", "W")};
    static const char* const kSouth[] = {QT_TRANSLATE_NOOP("Compass", "W"), QT_TRANSLATE_NOOP("Compass", "NW"),
                                         QT_TRANSLATE_NOOP("Compass", "N"), QT_TRANSLATE_NOOP("Compass", "NE"),
                                         QT_TRANSLATE_NOOP("Compass", "E")};
    h.SetForeColor(Qt::white);
    // Five labels at azimuth 90, 135, 180, 225 and 270 along the top. Rotation 0 puts S in the
    // middle; any other rotation uses the opposite set, with N in the middle.
    for (int i = 0; i < 5; ++i)
        h.Print(90 + 45 * i, 90, QCoreApplication::translate("Compass", st_.ViewRotation == 0 ? kNorth[i] : kSouth[i]));
}

void frmMain::DrawEarthMap() {
    gui::DrawSurface& m = *picEarthMap;
    m.Cls();
    m.SetFillStyle(gui::DrawSurface::Fill::Solid);
    m.SetFillColor(kObserver);
    m.Circle(st_.ObsLon * kDeg, st_.ObsLat * kDeg, 3, kObserver);
    auto greenwichHourAngle = [this](double ra) {
        // The angle is taken into 0 to 2π, turned into degrees and wrapped to -180 to 180: 190
        // becomes -170.
        double h = astro::Rev2Pi(st_.LST - ra - st_.ObsLon) * kDeg;
        if (h > 180) h -= 360;
        if (h < -180) h += 360;
        return h;
    };
    m.SetFillColor(kSun);
    // Each mark sits at minus its hour angle across and at its declination as latitude.
    m.Circle(-greenwichHourAngle(st_.SunRA), st_.SunDec * kDeg, 5, kSun);
    m.SetFillColor(kObject);
    m.Circle(-greenwichHourAngle(st_.RA), st_.Dec * kDeg, 4, kObject);
    m.SetFillStyle(gui::DrawSurface::Fill::Transparent);
}

// A click switches between the day and the night picture by hand; the choice
// holds until the Sun passes into another part of the day or the user picks
// another instant or place.
void frmMain::picHorizon_Click() {
    // `handView_` is 0 for the day picture by hand, 1 for night and -1 for no hand choice; a click
    // asks for the opposite of the one shown.
    handView_ = NightView ? 0 : 1;
    applyPanorama();
}

void frmMain::showPanorama(bool night) {
    NightView = night;
    // The picture is reloaded from its file each time, then the marks and labels are drawn over
    // it.
    picHorizon->LoadPicture(session_.pictures().path(night ? gui::Pictures::kNight : gui::Pictures::kDay));
    DrawHorizon();
}

// The panorama follows the Sun: the day picture while it is up, the night
// picture once it is 12 degrees down, and between them the two blended.
void frmMain::followSun() {
    const double alt = st_.SunAlt * kDeg;
    // Three parts of the day: 0 at or above -0.833 degrees, 1 between that and -12, 2 at -12 or
    // lower. An altitude of -5 gives 1.
    const int kind = alt >= kPanoramaSunset ? 0 : alt > kPanoramaNight ? 1 : 2;
    // What the user picks: the mode, the chosen instant, the place.
    const std::array<double, 4> picked{st_.RealTime ? 1.0 : 0.0, st_.RealTime ? 0.0 : st_.CurDate, st_.ObsLon,
                                       st_.ObsLat};
    if (kind != sunKind_ || picked != panoramaPicked_) {
        sunKind_ = kind;
        panoramaPicked_ = picked;
        handView_ = -1;
    }
    applyPanorama();
}

void frmMain::applyPanorama() {
    // Night shows when night mode is on, the user picked night, or, with no hand choice, the Sun
    // is in part 2.
    const bool night = session_.night || handView_ == 1 || (handView_ < 0 && sunKind_ == 2);
    if (night || handView_ == 0 || sunKind_ <= 0) {
        // The picture is only reloaded when the wanted one differs, a blend was showing, or none
        // is loaded yet; otherwise just the marks are redrawn.
        if (night != NightView || panoramaBlend_ >= 0 || picHorizon->Picture().isNull())
            showPanorama(night);
        else
            DrawHorizon();
        panoramaBlend_ = -1;
        return;
    }
    // Twilight: the night picture over the day picture, more as the Sun sinks.
    const double weight =
        std::clamp((kPanoramaSunset - st_.SunAlt * kDeg) / (kPanoramaSunset - kPanoramaNight), 0.0, 1.0);
    gui::PictureStore& pics = session_.pictures();
    const QImage& day = pics.get(gui::Pictures::kDay);
    const QImage& dark = pics.get(gui::Pictures::kNight);
    NightView = false;
    panoramaBlend_ = weight;
    if (day.isNull() || dark.isNull()) {
        // When either picture is missing from the store, the missing one is loaded from its file
        // instead of blending.
        picHorizon->LoadPicture(pics.path(day.isNull() ? gui::Pictures::kDay : gui::Pictures::kNight));
    } else {
        // The day picture is converted to a format that can be painted on, and the night picture
        // is painted over it at the blend's opacity.
        QImage mix = day.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter p(&mix);
        p.setOpacity(weight);
        p.drawImage(0, 0, dark);
        p.end();
        picHorizon->SetPicture(mix);
    }
    DrawHorizon();
}

void frmMain::nightToggled(bool) {
    // A switch by hand marks the night choice as not from the command line, as the other controls
    // do.
    if (!applyingStart_) choices_.setFromCommandLine(gui::SavedChoices::Night, false);
    // Night mode shows the night panorama; leaving it brings back the Sun's
    // picture or the user's choice.
    applyPanorama();
}

}  // namespace mainwin
