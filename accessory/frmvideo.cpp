/*
 * Runs the webcam monitor window: a capture component, three picture buttons, a camera preset
 * list, a focal length bar and a three-panel status bar. The constructor builds the widgets and
 * menus, and the first showEvent of each opening calls Form_Activate, which starts the preview and
 * reads the saved model and focal length. UpdateFov turns sensor size and focal length into a
 * field of view, and UpdateScale divides that by the frame width on every shown frame. RecordClip
 * and SnapFrame record clips and save frames, and mayClose stops the preview and saves the
 * settings.
 */
#include "accessory/frmvideo.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QBuffer>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <cmath>

#include "accessory/capture.h"
#include "accessory/capturemodule.h"
#include "astro/angles.h"
#include "gui/keyboard.h"
#include "gui/place.h"
#include "gui/clicklabel.h"
#include "gui/message.h"
#include "gui/savefile.h"
#include "gui/pictures.h"
#include "gui/session.h"
#include "gui/settings.h"
#include "gui/settingsnote.h"

namespace accessory {

namespace {

// The rates offered in the Frame Rate menu; each one is both the preview rate and the capture
// rate.
constexpr int kRates[] = {1, 2, 3, 4, 5, 10, 15, 20, 25, 30, 60};  // frames per second
const QString kSection = QStringLiteral("Webcam");

// Caps the search for a free clip name in RecordClip, so a folder full of taken names ends the
// search.
constexpr int kMaxClipNumbers = 100000;  // names tried before giving up

// Rounds to two decimals for display, for example 3.14159 to 314.159, then 314, then 3.14.
double round2(double v) { return std::round(v * 100) / 100; }

// A reason as the end of a sentence: one full stop, whatever it came with.
QString Sentence(QString reason) {
    // "failed.. " ends up as "failed.", and a reason without a full stop gains one.
    reason = reason.trimmed();
    while (reason.endsWith(QLatin1Char('.'))) reason.chop(1);
    return reason + QLatin1Char('.');
}

}  // namespace

// The angle in arc minutes subtended by the sensor side; for example a 4.8 mm side at 500 mm gives
// atan(0.0096), about 0.55 degrees, or about 33.0 arc minutes.
double FovArcmin(double sensorMm, double focalMm) { return std::atan(sensorMm / focalMm) * astro::kDegPerRad * 60; }

frmVideo::frmVideo(gui::Session& session, QWidget* parent) : gui::ToolWindow(session, parent) {
    setObjectName(QStringLiteral("frmVideo"));
    setWindowTitle(tr("Webcam Monitor"));
    // Clips go to the user's movies folder, or to the home folder when the platform names none.
    clipFolder_ = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    if (clipFolder_.isEmpty()) clipFolder_ = QDir::homePath();
    buildUi();
    buildMenus();
}

frmVideo::~frmVideo() = default;

void frmVideo::buildUi() {
    setOuterSize(784, 600);
    menuBar = gui::Place<QMenuBar>(this, "menuBar", {0, 0, 784, 22});
    QPalette menuLook = menuBar->palette();
    menuLook.setColor(QPalette::ButtonText, palette().color(QPalette::WindowText));
    menuBar->setPalette(menuLook);

    // The camera name "test" asks the module for its moving test picture instead of a device.
    const bool test = session().start.camera == QLatin1String("test");
    ezVidCap1 = CreateCapture(test, this);
    // The camera the command line named (main() has matched it to a device's name).
    if (!test && !session().start.camera.isEmpty())
        for (int i = 0; i < ezVidCap1->deviceCount(); ++i)
            if (ezVidCap1->deviceName(i) == session().start.camera) ezVidCap1->selectDevice(i);
    // The capture widget sits under the 22-pixel menu bar.
    ezVidCap1->setGeometry(0, 22, 640, 480);

    gui::PictureStore& pics = session().pictures();
    Image1 = gui::Place<gui::ClickLabel>(this, "Image1", {648, 26, 128, 128});
    Image1->setToolTip(tr("Record video"));
    Image2 = gui::Place<gui::ClickLabel>(this, "Image2", {648, 158, 128, 128});
    Image2->setToolTip(tr("Save a frame"));
    Image3 = gui::Place<gui::ClickLabel>(this, "Image3", {648, 290, 128, 128});
    Image3->setToolTip(tr("Camera control"));
    const std::pair<gui::ClickLabel*, const char*> pictures[] = {{Image1, "images/buttons/reel.png"},
                                                                 {Image2, "images/buttons/clapper.png"},
                                                                 {Image3, "images/buttons/tools.png"}};
    for (auto [l, file] : pictures) {
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(Qt::PointingHandCursor);
        const QImage& img = pics.get(QLatin1String(file));
        if (!img.isNull()) l->setPixmap(QPixmap::fromImage(gui::Fitted(img, l->size())));
    }

    imgInterim = gui::Place<QLabel>(this, "imgInterim", {672, 436, 80, 60});
    imgInterim->setScaledContents(true);
    imgInterim->setFrameShape(QFrame::Box);

    cmbCam = gui::Place<QComboBox>(this, "cmbCam", {8, 512, 170, 24});
    gui::ReadableList(cmbCam);
    hscFL = gui::Place<QScrollBar>(this, "hscFL", {190, 514, 320, 20}, Qt::Horizontal);
    hscFL->setRange(gui::kWebcamFocalMin, gui::kWebcamFocalMax);
    hscFL->setPageStep(10);
    labFL = gui::Place<QLabel>(this, "labFL", {522, 512, 110, 24});

    StatusBar1 = gui::Place<QStatusBar>(this, "StatusBar1", {0, 576, 784, 24});
    StatusBar1->setSizeGripEnabled(false);
    Panel1 = new QLabel(StatusBar1);
    Panel2 = new QLabel(StatusBar1);
    Panel3 = new QLabel(StatusBar1);
    // Gives Panel1, Panel2 and Panel3 the stretches 3, 2 and 1; each name is derived from the
    // stretch before it is decremented (4 - 3 = 1, and so on).
    int stretch = 3;
    for (QLabel* l : {Panel1, Panel2, Panel3}) {
        l->setObjectName(QStringLiteral("Panel%1").arg(4 - stretch));
        StatusBar1->addWidget(l, stretch--);
    }

    connect(cmbCam, &QComboBox::activated, this, [this] { UpdateFov(); });
    connect(hscFL, &QScrollBar::valueChanged, this, [this](int v) {
        labFL->setText(tr("FL = ") + QString::number(v));
        UpdateFov();
    });
    connect(Image1, &gui::ClickLabel::clicked, this, &frmVideo::RecordClip);
    connect(Image2, &gui::ClickLabel::clicked, this, &frmVideo::SnapFrame);
    connect(Image3, &gui::ClickLabel::clicked, this, [this] {
        // The picture button follows the Camera Control menu item, which UpdateSettingsMenu
        // enables only when the component has a source dialog.
        if (M_CameraControl->isEnabled()) ezVidCap1->showSourceDialog();
    });

    // Each frame shown updates the scale, since the frame width may only become known or change
    // once frames arrive.
    connect(ezVidCap1, &CaptureComponent::frameShown, this, &frmVideo::UpdateScale);
    connect(ezVidCap1, &CaptureComponent::captureEnded, this, [this](const QString& file, const QString& error) {
        // Once recording ends, the panel goes back to the preview text and the preview restarts.
        Panel1->setText(previewText(false));
        ezVidCap1->setPreview(true);
        if (!error.isEmpty())
            gui::Warn(this, tr("The clip ") + QDir::toNativeSeparators(file) +
                                tr(" could not be completed: ") + Sentence(error));
    });
    connect(ezVidCap1, &CaptureComponent::deviceLost, this, [this](const QString& reason, const QString& clip) {
        Panel1->setText(tr("Preview OFF  "));
        QString text = tr("The video capture device stopped: ") + Sentence(reason);
        if (!clip.isEmpty())
            text += gui::kCrLf + tr("The clip ") + QDir::toNativeSeparators(clip) +
                    tr(" was closed with the frames recorded so far.");
        gui::Warn(this, text);
    });
}

void frmVideo::buildMenus() {
    // The key defaults to empty, which leaves the action without a shortcut.
    auto item = [](QMenu* menu, const char* name, const QString& text, QKeySequence key = {}) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) a->setShortcut(key);
        return a;
    };
    QMenu* settings = menuBar->addMenu(tr("&Settings"));
    settings->setObjectName(QStringLiteral("M_Settings"));
    M_CameraControl = item(settings, "M_CameraControl", tr("Camera Control"), Qt::Key_F2);
    settings->addSeparator();
    M_VideoFormat = item(settings, "M_VideoFormat", tr("Video Format"), Qt::Key_F3);
    M_VideoCompression = item(settings, "M_VideoCompression", tr("Video Compression"), Qt::Key_F4);
    M_VideoDisplay = item(settings, "M_VideoDisplay", tr("Video Display"), Qt::Key_F5);
    settings->addSeparator();
    QAction* close = item(settings, "M_Close", tr("Close"));
    connect(M_CameraControl, &QAction::triggered, this, [this] { ezVidCap1->showSourceDialog(); });
    connect(M_VideoFormat, &QAction::triggered, this, [this] { ezVidCap1->showFormatDialog(); });
    connect(M_VideoCompression, &QAction::triggered, this, [this] { ezVidCap1->showCompressionDialog(); });
    connect(M_VideoDisplay, &QAction::triggered, this, [this] { ezVidCap1->showDisplayDialog(); });
    connect(close, &QAction::triggered, this, &QWidget::close);

    QMenu* capture = menuBar->addMenu(tr("&Capture"));
    capture->setObjectName(QStringLiteral("M_Capture"));
    connect(item(capture, "M_CaptureVideo", tr("Video"), Qt::Key_F6), &QAction::triggered, this,
            &frmVideo::RecordClip);
    connect(item(capture, "M_CaptureFrame", tr("Frame"), Qt::Key_F7), &QAction::triggered, this,
            &frmVideo::SnapFrame);

    QMenu* display = menuBar->addMenu(tr("&Display"));
    display->setObjectName(QStringLiteral("M_Display"));
    M_AutoCenter = item(display, "M_AutoCenter", tr("Auto Center"));
    M_AutoCenter->setCheckable(true);
    M_Stretch = item(display, "M_Stretch", tr("Stretch"));
    M_Stretch->setCheckable(true);
    connect(M_AutoCenter, &QAction::triggered, this, [this] {
        ezVidCap1->setCenterVideo(!ezVidCap1->centerVideo());
        M_AutoCenter->setChecked(ezVidCap1->centerVideo());
    });
    connect(M_Stretch, &QAction::triggered, this, [this] {
        ezVidCap1->setStretchPreview(!ezVidCap1->stretchPreview());
        M_Stretch->setChecked(ezVidCap1->stretchPreview());
    });
    QMenu* rates = display->addMenu(tr("Frame Rate"));
    rates->setObjectName(QStringLiteral("M_FrameRate"));
    for (int rate : kRates) {
        // arg(rate, 2) pads to two characters, so 5 becomes " 5 f/s" and the entries line up with
        // 10 and above.
        QAction* a = item(rates, "", tr("%1 f/s").arg(rate, 2));
        // The name given to item is empty and is replaced here by one that includes the rate, such
        // as M_Rate5.
        a->setObjectName(QStringLiteral("M_Rate%1").arg(rate));
        a->setCheckable(true);
        a->setData(rate);
        connect(a, &QAction::triggered, this, [this, rate] { SetFrameRate(rate); });
        M_Rate << a;
    }
    QAction* info = menuBar->addAction(tr("&Info"));
    info->setObjectName(QStringLiteral("M_Info"));
    connect(info, &QAction::triggered, this, &frmVideo::ShowInfo);
}

void frmVideo::showEvent(QShowEvent* e) {
    gui::ToolWindow::showEvent(e);
    // Once per opening: a dialog of this window (save, Info) must not reset
    // the user's focal length or the clip counter.
    if (!activated_) {
        activated_ = true;
        Form_Activate();
    }
}

void frmVideo::Form_Activate() {
    // A negative count is the no-device value; the window then reports this and closes instead of
    // starting.
    if (ezVidCap1->deviceCount() < 0) {
        // After the window has shown, as the message box needs a shown owner.
        QTimer::singleShot(0, this, [this] {
            gui::Notify(this, tr("No Video Capture Device found!"));
            close();
        });
        return;
    }
    // These calls reset the rates to 5 fps on every opening, before the menu checks are set from
    // previewRate().
    ezVidCap1->setCaptureRate(5);
    ezVidCap1->setPreviewRate(5);
    ezVidCap1->setAutoSize(false);
    ezVidCap1->setOverlay(false);
    ezVidCap1->setPreview(true);
    Panel1->setText(previewText(true));
    // preview() is read back after setPreview(true); if it is still off, the device could not be
    // started.
    if (!ezVidCap1->preview()) {
        Panel1->setText(tr("Preview OFF  "));
        gui::Warn(this, tr("The video capture device could not be started."));
    }
    UpdateSettingsMenu();
    M_AutoCenter->setChecked(ezVidCap1->centerVideo());
    M_Stretch->setChecked(ezVidCap1->stretchPreview());
    for (QAction* a : M_Rate) a->setChecked(a->data().toInt() == ezVidCap1->previewRate());
    // The clip counter starts again on each opening; RecordClip skips names that are already
    // taken.
    CaptureCount = 0;
    cmbCam->clear();
    // The preset list is filled before loadSettings so that the saved model index can be applied
    // to it.
    for (const CameraPreset& p : kCameraPresets) cmbCam->addItem(QString::fromLatin1(p.name));
    loadSettings();
    UpdateScale();
    unsetCursor();
}

QString frmVideo::previewText(bool on) const {
    return (on ? tr("Preview ON (") : tr("Preview (")) +
           QString::number(ezVidCap1->previewRate()) + tr("fps)  ");
}

void frmVideo::loadSettings() {
    const gui::Settings ini(session().settingsPath());
    const int model = ini.getInt(kSection, QStringLiteral("Model"), 0);
    // A saved index outside the preset list falls back to the first preset.
    cmbCam->setCurrentIndex(model >= 0 && model < cmbCam->count() ? model : 0);
    const int focal = ini.getInt(kSection, QStringLiteral("Focal"), 500);
    // The label and field follow even when the value is the scroll bar's already.
    hscFL->setValue(focal);
    labFL->setText(tr("FL = ") + QString::number(hscFL->value()));
    UpdateFov();
}

void frmVideo::saveSettings() {
    gui::Settings ini(session().settingsPath());
    ini.set(kSection, QStringLiteral("Model"), QString::number(cmbCam->currentIndex()));
    ini.set(kSection, QStringLiteral("Focal"), QString::number(hscFL->value()));
    QString error;
    // A failed save is reported but does not stop the window from closing.
    if (!ini.save(&error)) gui::Warn(this, gui::Settings::SaveFailedText(ini.path(), error));
}

void frmVideo::UpdateFov() {
    const int i = cmbCam->currentIndex();
    // An index outside the presets (for example -1 on an empty list) keeps the previous sensor
    // size.
    if (i >= 0 && i < int(std::size(kCameraPresets))) {
        SensorW = kCameraPresets[i].width;
        SensorH = kCameraPresets[i].height;
    }
    FocalLen = hscFL->value();
    FovW = FovArcmin(SensorW, FocalLen);
    FovH = FovArcmin(SensorH, FocalLen);
    const gui::NumberTexts& t = session().texts();
    Panel2->setText(tr("FOV: ") + t.plain(round2(FovW)) + QStringLiteral(" x ") + t.plain(round2(FovH)) +
                    tr(" arc min  "));
    UpdateScale();
}

void frmVideo::UpdateScale() {
    // Arc seconds per pixel across the frame's width.
    const int width = ezVidCap1->frame().width();
    // Before the first frame the width is 0, and a zero field gives no scale, so a placeholder is
    // shown.
    if (width <= 0 || FovW <= 0) {
        Panel3->setText(tr("Scale: --"));
        return;
    }
    // Arc minutes times 60 divided by pixels: a 33 arc minute field over 640 pixels gives 1980 /
    // 640, about 3.09"/pixel.
    Panel3->setText(tr("Scale: ") + session().texts().num(FovW * 60 / width, 1, 2) +
                    QStringLiteral("\"/pixel  "));
}

void frmVideo::UpdateSettingsMenu() {
    // Every item is disabled first, then each one is enabled according to what the component
    // offers; Video Compression needs at least one device.
    for (QAction* a : {M_CameraControl, M_VideoFormat, M_VideoCompression, M_VideoDisplay}) a->setEnabled(false);
    M_VideoCompression->setEnabled(ezVidCap1->deviceCount() > 0);
    M_VideoFormat->setEnabled(ezVidCap1->hasFormatDialog());
    M_VideoDisplay->setEnabled(ezVidCap1->hasDisplayDialog());
    M_CameraControl->setEnabled(ezVidCap1->hasSourceDialog());
}

void frmVideo::SetFrameRate(int rate) {
    ezVidCap1->setPreviewRate(rate);
    ezVidCap1->setCaptureRate(rate);
    for (QAction* a : M_Rate) a->setChecked(a->data().toInt() == rate);
    // Uses the same text as previewText(false).
    Panel1->setText(tr("Preview (") + QString::number(rate) + tr("fps)  "));
}

void frmVideo::RecordClip() {
    // A second record request while recording is ignored.
    if (ezVidCap1->isCapturing()) return;
    const QString folder = QDir::toNativeSeparators(clipFolder_);
    QString why;
    if (!MakeFolder(clipFolder_, &why)) {
        Panel1->setText(previewText(false));
        gui::Warn(this, tr("Recording could not start: the folder ") + folder +
                            tr(" cannot be used (") + why + QStringLiteral(")."));
        return;
    }
    // The next free number: a clip never replaces an earlier file, and a name
    // taken by anything (a link too) is skipped.
    QString file;
    // Example: with CaptureCount 0 and CAPTURE_1 and CAPTURE_2 present, names 1 and 2 are taken
    // and 3 starts recording, which sets CaptureCount to 3 so that the next search starts at 4.
    for (int n = std::max(1, CaptureCount + 1); n < CaptureCount + 1 + kMaxClipNumbers; ++n) {
        file = ClipPath(clipFolder_, n);
        ezVidCap1->setCaptureFileName(file);
        // The panel is set before each try, so during recording it already shows the file and the
        // stop key.
        Panel1->setText(tr("Capturing video to ") + QDir::toNativeSeparators(file) +
                        tr(" ...press Esc to stop.  "));
        if (ezVidCap1->captureVideo()) {
            CaptureCount = n;
            return;
        }
        // Only a taken name moves on to the next number; any other failure stops the search at
        // once.
        if (!ezVidCap1->captureNameTaken()) break;
    }
    Panel1->setText(previewText(false));
    // file is the last name tried; when the component gave no reason, the message ends without
    // one.
    QString text = tr("Recording to ") + QDir::toNativeSeparators(file) + tr(" could not start");
    if (!ezVidCap1->captureStartError().isEmpty())
        text += tr(": the folder ") + folder + tr(" cannot be used (") +
                ezVidCap1->captureStartError() + QLatin1Char(')');
    gui::Warn(this, text + QLatin1Char('.'));
}

QString frmVideo::InterimPath() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir().mkpath(cache);
    return QDir(cache).filePath(QStringLiteral("interim.bmp"));
}

void frmVideo::SnapFrame() {
    const QString interim = InterimPath();
    // grabFrame freezes the preview, so setPreview(true) is needed on both paths to unfreeze it.
    if (!ezVidCap1->grabFrame() || !ezVidCap1->saveFrame(interim)) {
        ezVidCap1->setPreview(true);
        gui::Warn(this, tr("There is no frame to save yet."));
        return;
    }
    // The label shows the frame as it was read back from the interim file.
    imgInterim->setPixmap(QPixmap(interim));
    ezVidCap1->setPreview(true);

    QString chosen;
    if (chooseFile_) {
        // When chooseFile_ is set, it supplies the target path in place of the file dialog.
        chosen = chooseFile_();
    } else {
        QFileDialog dialog(this, tr("Save As..."));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(tr("Bitmap files (*.BMP)"));
        dialog.setDefaultSuffix(QStringLiteral("BMP"));
        // The pictures folder, else the home folder (not the program's).
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        dialog.setDirectory(!pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath());
        const gui::FocusAfterDialog back(this);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().first();
    }
    // An empty path means the user cancelled, and the interim file is left in place.
    if (chosen.isEmpty()) return;
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    QString why;
    // The frame is encoded again from the label's pixmap into memory and handed to SaveUserFile as
    // bytes.
    if (!buffer.open(QIODevice::WriteOnly) || !imgInterim->pixmap().toImage().save(&buffer, "BMP") ||
        !gui::SaveUserFile(this, chosen, bitmap, &why)) {
        // A failure with no reason and a non-empty bitmap produces no warning.
        if (!why.isEmpty() || bitmap.isEmpty())
            gui::Warn(this, tr("The frame could not be saved to ") + QDir::toNativeSeparators(chosen) +
                                (why.isEmpty() ? QString() : QStringLiteral(": ") + why) + QLatin1Char('.'));
        return;
    }
    // The interim file is removed only after a successful save.
    QFile::remove(interim);
}

void frmVideo::ShowInfo() {
    const QString version = CaptureVersion();
    QString text = tr("Webcam monitor for Starglass Companion") + gui::kCrLf +
                   tr("Written by the nox developers") + gui::kCrLf +
                   tr("Video capture by ") +
                   (version.startsWith(QStringLiteral("GStreamer")) ? version : QStringLiteral("GStreamer ") + version) +
                   gui::kCrLf + gui::kCrLf;
    const int count = ezVidCap1->deviceCount();
    if (count < 0) {
        text += tr("No Video Capture Device!");
    } else {
        text += tr("Installed Video Capture Devices:");
        for (int i = 0; i < count; ++i)
            text += gui::kCrLf + QString::number(i + 1) + QStringLiteral(". ") + ezVidCap1->deviceName(i) + gui::kCrLf +
                    QStringLiteral("    ") + ezVidCap1->deviceVersion(i);
    }
    // Removes any NUL characters that device names or versions may carry before the text is shown.
    text.remove(QChar(0));
    gui::Notify(this, text);
}

bool frmVideo::escapePressed() {
    // Escape is the recording's cancel key; it never closes this window.
    if (ezVidCap1->isCapturing()) ezVidCap1->stopCapture();
    // Returns true even when nothing was recording, so Escape is always taken as handled.
    return true;
}

bool frmVideo::mayClose() {
    if (ezVidCap1->isCapturing()) {
        gui::Inform(this, gui::kProgramTitle, tr("Please stop recording before closing the webcam."));
        return false;
    }
    // Without an activation or a device there is no preview to stop and no settings to save.
    if (!activated_ || ezVidCap1->deviceCount() < 0) return true;
    // The preview is turned off before closing, which releases the device.
    ezVidCap1->setPreview(false);
    saveSettings();
    return true;
}

}  // namespace accessory
