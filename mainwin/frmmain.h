// The main window: city and daylight-saving choice, the live or picked
// instant, the sky chart, the horizon panorama, the Earth map, the telescope's
// field of view and the rise/set and data panels.
#pragma once

#include <QImage>
#include <QString>
#include <QTimeZone>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "astro/citylist.h"
#include "astro/format.h"
#include "astro/optics.h"
#include "astro/state.h"
#include "mainwin/citysearch.h"

class QComboBox;
class QDateTimeEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QStringListModel;
class QTimer;
class QToolButton;
class QVariantAnimation;

namespace gui {
class ClickLabel;
class DrawSurface;
class NightSwitch;
class Session;
}  // namespace gui

namespace mainwin {

using gui::ClickLabel;

class frmMain : public QWidget {
    Q_OBJECT
public:
    // The session belongs to the caller: its program folder holds the data
    // files and pictures, and nox.ini when it is writable.
    explicit frmMain(gui::Session& session, QWidget* parent = nullptr);
    ~frmMain() override;

    // The load sequence. False when the program cannot run (city database
    // missing or unreadable); the message has then been shown.
    bool Load();

    // The command line's place, instant and body (the session's start
    // options); false with the reason for a name that matches nothing.
    bool ApplyStartOptions(QString* error);
    // Opens a tool window by its name: modal, with the main window's timer
    // stopped until it is active again; the world map without waiting.
    void OpenWindow(const QString& name);
    void setSaveOnClose(bool save) { saveOnClose_ = save; }
    // Whether a screen smaller than the window makes it smaller, with scroll
    // bars (on by default; pictures of the whole window turn it off).
    void setFitToScreen(bool fit) { fitToScreen_ = fit; }

    // Selected-date mode at a local instant, with a body or a deep-sky object
    // of the window chosen by its name; the chart centred on raDeg for any
    // other name. Tool windows ask for it with a signal
    // showInMain(double, QString, double).
    Q_SLOT void ShowAt(double serial, const QString& name, double raDeg);

    static constexpr int kDstAuto = 2;  // list index of "Auto" in cmbDST
    void ApplyLocation();
    void SaveSettings();
    void RunUpdate();  // the timer's update
    void SelectObject(int k);
    void DrawSkyChart();
    void DrawHorizon();
    void DrawEarthMap();
    void CentreChartOn(double raDeg);
    // Moves the shown instant by `days` (a minute, an hour, a sidereal day,
    // ...) in selected-date mode; at 1900 or 2100 it stops with the message.
    void StepTime(double days);
    // Back to the present (real-time mode).
    void StepToNow();
    // The field and its caption from the session's equipment (after the
    // Equipment window or the command line changed it).
    void ApplyEquipment();

    // Window values of the field of view.
    float FovDeg = 1.5f;
    float FovArcsec = 5400;
    float FovCentre = 2700;
    bool DeepSkyMode = false;
    bool NightView = false;
    bool CityLoading = false;

    QString settingsPath() const;
    // Night mode of the program: the context menu's entry and Ctrl+N.
    gui::NightSwitch* nightSwitch() const { return night_; }

protected:
    void closeEvent(QCloseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent*) override;
    void changeEvent(QEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;

private:
    void buildUi();
    void loadPictures();
    bool LoadCitiesAndSettings();
    int firstStartCity(const astro::CityList& list) const;
    // Daylight saving (0 or 1) of a place's zone at the window's instant; 0
    // where the zone is unknown.
    int zoneDst(int row) const;
    // Daylight saving of city `row`'s zone at a local instant (0 without a zone).
    int zoneDstAt(int row, double localSerial) const;
    QTimeZone cityZone(int row) const;
    // On "Auto": the observer's daylight saving as the zone has it now.
    void followZoneDst();
    double now() const;
    QString num(double v, int intDigits, int decimals) const;
    QString grouped(double v, int minDigits) const;
    QString plain(double v) const;
    QString toolTipAzm(const char* what, double azm) const;
    void setDatePK(double serial);
    double datePKSerial() const;
    void drawField();
    void scaleField();
    void buildFieldControls();
    void drawFieldArrows(astro::FieldOrientation o);
    // How the "as seen" field differs from the drawing that turns the view by
    // 180 degrees north of the equator (north up south of it).
    astro::ViewFlips fieldFlips() const;
    void drawDeepSkyAsSeen(int row, const QImage& pic);
    QString fieldCaption() const;
    void showSunWarning();

    void cmdSelected_Click(int index);
    // Chooses the body or deep-sky object of that name; false when the window has none.
    bool chooseByName(const QString& name);
    void chooseCity(int row);
    void cmdRealTime_Click();
    // The open tool windows follow a new instant or mode at once.
    void toolWindowsFollow();
    void DatePK_Change();
    void cmbDeepSky_Click(int row);
    void cmdNOX_Click();
    void cmdMenu_Click();
    void labSRS_Click();
    void RiseSetTable(bool moon);
    void picB_MouseDown(Qt::MouseButton button);
    void picB_MouseMove(double x, double y);
    void picHorizon_Click();
    void cmdcenter_Click();
    void showPanorama(bool night);
    void followSun();
    void applyPanorama();
    void nightToggled(bool on);
    // The tab chain as the tool panel's place leaves it.
    void panelKeys();

    gui::Session& session_;
    astro::State& st_;
    QString folder_;
    astro::NumberMarks marks() const;
    bool restoringDate_ = false;
    bool saveOnClose_ = true;
    bool fitToScreen_ = true;
    astro::CityList cities_;
    CitySearch citySearch_;
    QStringListModel* cityMatches_ = nullptr;
    std::vector<int> matchRows_;            // list rows of the offered matches
    double objectAzm_ = 0, objectAlt_ = 0;  // radians, the object of the last update
    // Settings as read at start; the command line's choices are kept out of
    // the file until the user changes them.
    int savedCity_ = 0, savedDst_ = 0;  // savedDst_: 0, 1 or kDstAuto
    QString savedLast_;
    std::optional<double> pickedDate_;  // the date picked last, in this run or stored
    bool cityFromCommandLine_ = false, dstFromCommandLine_ = false, dateFromCommandLine_ = false;
    bool applyingStart_ = false;
    gui::NightSwitch* night_ = nullptr;
    int savedNight_ = 0;
    bool nightFromCommandLine_ = false;
    int handView_ = -1;             // panorama picked by a click: 0 day, 1 night, -1 none
    int sunKind_ = -1;              // the Sun's part of the day: 0 up, 1 twilight, 2 night
    double panoramaBlend_ = -1;     // weight of the night picture in twilight, -1: none
    std::array<double, 4> panoramaPicked_{};  // mode, chosen instant and place of the last update
    bool stepLimitShown_ = false;   // the 1900-2100 message of the last step

public:
    // Controls, named as their objectName.
    ClickLabel* Picture1 = nullptr;
    QPushButton* cmdRealTime = nullptr;
    QDateTimeEdit* DatePK = nullptr;
    QWidget* MultiClock1 = nullptr;
    ClickLabel* labSRS = nullptr;
    QLabel* labAge = nullptr;
    QComboBox* cmbLocation = nullptr;
    QComboBox* cmbDST = nullptr;
    gui::DrawSurface* picEarthMap = nullptr;
    QPushButton* cmdMenu = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<QPushButton*, 9> cmdSelected{};
    QPushButton* cmdTonight = nullptr;  // the tool panel's first button
    QPushButton* cmdEquipment = nullptr;

    QFrame* PicA = nullptr;
    gui::DrawSurface* picB = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QPushButton* cmdcenter = nullptr;
    QFrame* Frame3 = nullptr;
    QLabel* labRAZ = nullptr;

    gui::DrawSurface* picFOV = nullptr;
    QPushButton* cmdNOX = nullptr;
    gui::DrawSurface* picHorizon = nullptr;
    QLabel* labElev = nullptr;

    gui::DrawSurface* picSelected = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel *labRise = nullptr, *labSet = nullptr, *labTransit = nullptr;
    QPushButton *cmdSRS = nullptr, *cmdMRS = nullptr;
    QGroupBox* Frame4 = nullptr;
    QLabel *labMag = nullptr, *labAlt = nullptr, *labAzm = nullptr;
    QLabel* LabEphem = nullptr;

    std::array<QToolButton*, 6> cmdObject{};
    QComboBox* cmbDeepSky = nullptr;

    // Time steps beside the clock, and the Sun warnings of the field and data panels.
    std::array<QPushButton*, 8> cmdStep{};
    QLabel* labFovWarning = nullptr;
    QLabel* labSunWarning = nullptr;

    QTimer* Timer1 = nullptr;
    QWidget* canvas_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QVariantAnimation* slide_ = nullptr;
};

}  // namespace mainwin
