// The main window: city and daylight-saving choice, the live or picked
// instant, the sky chart, the horizon panorama, the Earth map, the telescope's
// field of view and the rise/set and data panels.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "astro/format.h"
#include "astro/state.h"

class QComboBox;
class QDateTimeEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;
class QToolButton;
class QVariantAnimation;

namespace gui {
class DrawSurface;
}

namespace mainwin {

class ClickLabel;

// Culmination altitude in degrees of a declination at a latitude (degrees).
// Above 90 for culminations north of the zenith, as shown.
double MaxElevation(double latDeg, double decDeg);

class frmMain : public QWidget {
    Q_OBJECT
public:
    // The state belongs to the caller; programFolder holds the data files and
    // pictures, and nox.ini when it is writable.
    frmMain(astro::State& st, QString programFolder, QWidget* parent = nullptr);
    ~frmMain() override;

    // The load sequence. False when the program cannot run (city database
    // missing or unreadable); the message has then been shown.
    bool Load();

    // The present moment as a local serial for a zone in days; replaceable so
    // that a run can be pinned to a fixed instant.
    void setClock(std::function<double(double)> clock) { clock_ = std::move(clock); }

    void ApplyLocation();
    void SaveSettings();
    void RunUpdate();  // the timer's update
    void SelectObject(int k);
    void DrawSkyChart();
    void DrawHorizon();
    void DrawEarthMap();
    void CentreChartOn(double raDeg);

    // Window values of the field of view.
    float FovDeg = 1.5f;
    float FovArcsec = 5400;
    float FovCentre = 2700;
    bool DeepSkyMode = false;
    bool NightView = false;
    bool CityLoading = false;

    QString settingsPath() const;
    const QString& programFolder() const { return folder_; }

protected:
    void closeEvent(QCloseEvent*) override;
    void showEvent(QShowEvent*) override;
    void changeEvent(QEvent*) override;

private:
    void buildUi();
    void loadPictures();
    bool LoadCitiesAndSettings();
    double now() const;
    QString num(double v, int intDigits, int decimals) const;
    QString grouped(double v, int minDigits) const;
    QString plain(double v) const;
    QString toolTipAzm(const char* what, double azm) const;
    void setDatePK(double serial);
    double datePKSerial() const;
    void drawField();

    void cmdRealTime_Click();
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

    astro::State& st_;
    QString folder_;
    std::function<double(double)> clock_;
    std::string decimalMark_, groupMark_;
    astro::NumberMarks marks() const { return {decimalMark_, groupMark_}; }
    bool restoringDate_ = false;

    // Pictures
    QImage chartPicture_, earthPicture_;
    std::array<QImage, 31> phases0_{}, phases180_{};  // 1..30
    std::array<QImage, 6> bodyPictures_{};
    std::array<QImage, 5> deepSkyPictures_{};

public:
    // Controls, named as their objectName.
    QLabel* Picture1 = nullptr;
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

    QTimer* Timer1 = nullptr;
    QVariantAnimation* slide_ = nullptr;
};

}  // namespace mainwin
