// The video-capture component of the webcam monitor: devices, a live preview
// painted from frames, clip recording and frame grabbing. The window sets its
// properties, calls its operations and shows its state; GstCapture implements
// it.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace accessory {

class CaptureComponent : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Negative when no capture device can be opened.
    virtual int deviceCount() const = 0;
    virtual QString deviceName(int i) const = 0;
    virtual QString deviceVersion(int i) const = 0;
    // Makes device i the one the preview and recordings use; false when it
    // cannot (no such device, a recording running).
    virtual bool selectDevice(int i) {
        (void)i;
        return false;
    }

    virtual bool hasSourceDialog() const = 0;
    virtual bool hasFormatDialog() const = 0;
    virtual bool hasDisplayDialog() const = 0;
    virtual void showSourceDialog() = 0;
    virtual void showFormatDialog() = 0;
    virtual void showDisplayDialog() = 0;
    virtual void showCompressionDialog() = 0;

    // Runs the device and paints its frames; off releases the device. On
    // also ends a frozen frame.
    void setPreview(bool on);
    bool preview() const { return preview_; }
    // Frames per second of the preview and of recorded clips.
    virtual void setPreviewRate(int fps) = 0;
    int previewRate() const { return previewRate_; }
    void setCaptureRate(int fps) { captureRate_ = fps; }
    int captureRate() const { return captureRate_; }
    void setCenterVideo(bool on);
    bool centerVideo() const { return centerVideo_; }
    void setStretchPreview(bool on);
    bool stretchPreview() const { return stretchPreview_; }
    // Fit the widget to the frame size; show frames through an overlay.
    // Neither is used by this component, so both stay off.
    void setAutoSize(bool on) { autoSize_ = on; }
    bool autoSize() const { return autoSize_; }
    void setOverlay(bool on) { overlay_ = on; }
    bool overlay() const { return overlay_; }

    // The clip's file: captureVideo() creates it anew and never writes
    // through a link or into a file that exists.
    void setCaptureFileName(const QString& path) { captureFile_ = path; }
    const QString& captureFileName() const { return captureFile_; }
    // Longest clip in seconds.
    void setTimeLimit(int seconds) { timeLimit_ = seconds; }
    int timeLimit() const { return timeLimit_; }

    // Starts recording a clip into the capture file; captureEnded() follows
    // when the cancel key, the time limit or a failure has ended it and the
    // file is closed. False when recording cannot start.
    virtual bool captureVideo() = 0;
    // Why the last captureVideo() failed (the system's reason; empty when
    // the file was made but recording could not start), and whether it failed
    // because the name is taken (a file or a link of that name exists).
    const QString& captureStartError() const { return startError_; }
    bool captureNameTaken() const { return nameTaken_; }
    // The cancel key: ends the recording.
    virtual void stopCapture() = 0;
    virtual bool isCapturing() const = 0;

    // Freezes the current frame (the preview stops); false without a frame.
    bool grabFrame();
    // Writes the grabbed frame as a bitmap file.
    bool saveFrame(const QString& path) const;
    const QImage& grabbedFrame() const { return grabbed_; }
    // The last frame shown (null before the first).
    const QImage& frame() const { return frame_; }

signals:
    // The clip's file and why it failed (empty when it did not).
    void captureEnded(const QString& file, const QString& error);
    // The device stopped delivering (unplugged, failed); the preview is off.
    // A clip that was recording was closed first: `closedClip` is its file.
    void deviceLost(const QString& reason, const QString& closedClip);
    void frameShown();

protected:
    virtual void applyPreview(bool on) = 0;
    // A new frame from the device, in the GUI thread.
    void showFrame(const QImage& frame);
    void paintEvent(QPaintEvent* e) override;

    bool preview_ = false;
    int previewRate_ = 5;
    int captureRate_ = 5;
    bool centerVideo_ = false;
    bool stretchPreview_ = false;
    bool autoSize_ = false;
    bool overlay_ = false;
    QString captureFile_;
    int timeLimit_ = 500;
    QString startError_;
    bool nameTaken_ = false;

private:
    QImage frame_;
    QImage grabbed_;
    bool frozen_ = false;
};

// <folder>/CAPTURE_<n>.AVI.
QString ClipPath(const QString& folder, int n);

// Creates the folder and its missing parents; false with the system's reason.
bool MakeFolder(const QString& folder, QString* why);

// Makes a clip cut short (a full disk, a failed write) readable: the file
// ends after its last whole chunk, and the RIFF and movi sizes and the frame
// counts of the headers tell what it holds. False when the file is no AVI
// file this can mend.
bool RepairCutAvi(int fd);

}  // namespace accessory
