// The webcam monitor: the live picture of a camera at the telescope's focus,
// the camera's field of view for a sensor preset and focal length, video
// clips and single frames.
#pragma once

#include <QList>
#include <functional>
#include <iterator>

#include "gui/settingsnote.h"
#include "gui/toolwindow.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QScrollBar;
class QStatusBar;

namespace gui {
class ClickLabel;
}

namespace accessory {

class CaptureComponent;

struct CameraPreset {
    const char* name;
    double width, height;  // sensor, millimetres
};
inline constexpr CameraPreset kCameraPresets[] = {
    {"Orion Starshoot", 6.5, 4.8},
    {"Logitech 3000", 3.69, 2.77},
    {"Meade DSI", 4.9, 3.7},
    {"Philips ToUCam", 3.6, 2.7},
};
static_assert(std::size(kCameraPresets) == gui::kWebcamModels, "the settings note checks [Webcam] Model against this list");

// Field of view in arc minutes of a sensor side (millimetres) at a focal
// length (millimetres): the whole side over the focal length.
double FovArcmin(double sensorMm, double focalMm);

class frmVideo : public gui::ToolWindow {
    Q_OBJECT
public:
    explicit frmVideo(gui::Session& session, QWidget* parent = nullptr);
    ~frmVideo() override;

    CaptureComponent* capture() const { return ezVidCap1; }
    // Where clips go (the user's video folder unless set).
    void setClipFolder(const QString& folder) { clipFolder_ = folder; }
    const QString& clipFolder() const { return clipFolder_; }
    // Asks where a frame is saved; an empty name cancels. The save dialog
    // unless set.
    void setFileChooser(std::function<QString()> chooser) { chooseFile_ = std::move(chooser); }
    // The temporary frame in the user's cache folder.
    static QString InterimPath();

    void RecordClip();
    void SnapFrame();
    void UpdateFov();

    int CaptureCount = 0;
    double SensorW = 0, SensorH = 0, FocalLen = 0, FovW = 0, FovH = 0;

protected:
    bool escapePressed() override;
    bool mayClose() override;
    void showEvent(QShowEvent* e) override;

private:
    void buildUi();
    void buildMenus();
    void Form_Activate();
    void UpdateSettingsMenu();
    void UpdateScale();
    void ShowInfo();
    void SetFrameRate(int rate);
    void loadSettings();
    void saveSettings();
    QString previewText(bool on) const;

    CaptureComponent* ezVidCap1 = nullptr;
    QComboBox* cmbCam = nullptr;
    QScrollBar* hscFL = nullptr;
    QLabel* labFL = nullptr;
    QLabel* imgInterim = nullptr;
    gui::ClickLabel* Image1 = nullptr;
    gui::ClickLabel* Image2 = nullptr;
    gui::ClickLabel* Image3 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* Panel1 = nullptr;
    QLabel* Panel2 = nullptr;
    QLabel* Panel3 = nullptr;
    QMenuBar* menuBar = nullptr;
    QAction* M_CameraControl = nullptr;
    QAction* M_VideoFormat = nullptr;
    QAction* M_VideoCompression = nullptr;
    QAction* M_VideoDisplay = nullptr;
    QAction* M_AutoCenter = nullptr;
    QAction* M_Stretch = nullptr;
    QList<QAction*> M_Rate;

    bool activated_ = false;
    QString clipFolder_;
    std::function<QString()> chooseFile_;
};

}  // namespace accessory
