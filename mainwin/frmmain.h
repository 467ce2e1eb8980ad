// The main window: city and daylight-saving choice, the live or picked
// instant, the sky chart, the horizon panorama, the Earth map, the telescope's
// field of view and the rise/set and data panels.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "astro/citylist.h"
#include "astro/format.h"
#include "astro/optics.h"
#include "astro/state.h"
#include "gui/location.h"
#include "astro/view.h"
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
class Settings;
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

    void ApplyLocation();
    void SaveSettings();
    void RunUpdate();  // the timer's update
    void SelectObject(int k);
    void DrawSkyChart();
    void DrawHorizon();
    void DrawEarthMap();
    void CentreChartOn(double raDeg);
    // Moves the shown instant by `days` in selected-date mode: minutes, hours
    // and sidereal days of real time (an hour is 3,600 s whatever the clock
    // shows); a whole day keeps the clock time where it exists (a time the
    // clocks skip moves forward by the gap, a repeated one is the first). At
    // 1900 or 2100 it stops with the message.
    void StepTime(double days);
    // Back to the present (real-time mode).
    void StepToNow();
    // The field and its caption from the session's equipment (after the
    // Equipment window or the command line changed it).
    void ApplyEquipment();
    // The field's view of the sky "as seen" (mount frame and optical path of
    // the equipment) around (ra, dec) at the shown instant, in the field's
    // arc-second units; the last drawn as seen.
    astro::View fieldView(double ra, double dec);
    const astro::View& lastFieldView() const { return fieldView_; }
    // Chooses any target of the catalogues by its name (a deep-sky object, a
    // star, Uranus or Neptune) as the deep-sky list's extra row, drawn among
    // its stars; false when the name means none of them.
    bool chooseAnyTarget(const QString& name);
    // Whether chooseAnyTarget would find it.
    bool knowsTarget(const QString& name) const;
    static constexpr int kAnyTargetRow = 5;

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
    void buildLeftColumn();
    void buildCityBox();
    void buildToolPanel();
    void buildChartFieldAndPanorama();
    void buildBottomPanels();
    void buildBodyColumn();
    void connectHandlers();
    void connectToolButtons();
    void showDayEvents();
    void showObjectEvents(int deepSkyRow);
    QString ephemerisText(int deepSkyRow, const QString& field);
    bool findStartBody(const QString& body, int& bodyIndex, int& deepSkyRow, QString* error) const;
    void applyStartEquipment();
    void loadPictures();
    bool LoadCitiesAndSettings();
    void restoreChoices(const gui::Settings& ini);
    gui::DstChoice dstChoice() const;
    // On "Auto": the observer's clock as the zone has it at the instant shown.
    void followZoneDst();
    // The instant shown as a UT serial: the present in real-time mode, else
    // CurDate less its zone.
    double shownUt() const;
    // Shows an instant: the observer's clock in force then, CurDate, the
    // picker and the clock control.
    void showInstant(double utSerial);
    // The instant of a local reading (picker, command line, nox.ini) by the
    // zone's rule, with a note on the picker where the reading is repeated or
    // skipped.
    double utOfLocal(double localSerial);
    // The picker carries the zone's abbreviation on "Auto" ("01:30 BST").
    void markPickerZone();
    void setRealTimeMode(bool on);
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
    void drawFieldArrows(const astro::View& v);
    // How the "as seen" field differs from the drawing that turns the view by
    // 180 degrees north of the equator (north up south of it).
    astro::ViewFlips fieldFlips() const;
    void drawDeepSkyAsSeen(int row, const QImage& pic);
    // The chosen body through the field's view, with the N and E arrows.
    void drawFieldAsSeen();
    astro::View fieldView_;
    struct AnySky;
    mutable std::shared_ptr<AnySky> anySky_;
    std::array<double, 3> anyShape_{};  // the chosen object's axes (arc minutes) and position angle
    void drawAnyTarget();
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
    gui::Location location_;
    CitySearch citySearch_;
    QStringListModel* cityMatches_ = nullptr;
    std::vector<int> matchRows_;            // list rows of the offered matches
    double objectAzm_ = 0, objectAlt_ = 0;  // radians, the object of the last update
    // Settings as read at start; the command line's choices are kept out of
    // the file until the user changes them.
    gui::SavedChoices choices_;
    std::optional<double> pickedDate_;  // the date picked last, in this run or stored
    bool applyingStart_ = false;
    gui::NightSwitch* night_ = nullptr;
    QString dateFormat_;  // the picker's format without the zone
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
    QPushButton* cmdFinder = nullptr;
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
