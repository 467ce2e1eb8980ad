// The capture component on GStreamer: source ! videoconvert ! tee, with a
// preview branch (videorate to the preview rate, appsink to QImage) and a
// recording branch (videorate to the capture rate, jpegenc ! avimux !
// fdsink) added for each clip and closed by an end-of-stream.
#pragma once

#include <utility>

#include <QList>
#include <QTimer>
#include <atomic>

#include "accessory/capture.h"

typedef struct _GstElement GstElement;
typedef struct _GstDevice GstDevice;
typedef struct _GstPad GstPad;
typedef struct _GstMessage GstMessage;

namespace accessory {

class GstCapture : public CaptureComponent {
    Q_OBJECT
public:
    // The cameras of the computer (Video/Source devices), or a live test
    // picture of 640 x 480 at 30 frames per second.
    enum class Source { Devices, TestPicture };
    explicit GstCapture(Source source, QWidget* parent = nullptr);
    ~GstCapture() override;

    int deviceCount() const override;
    QString deviceName(int i) const override;
    QString deviceVersion(int i) const override;
    bool selectDevice(int i) override;

    bool hasSourceDialog() const override;
    bool hasFormatDialog() const override { return false; }
    bool hasDisplayDialog() const override { return false; }
    void showSourceDialog() override;
    void showFormatDialog() override {}
    void showDisplayDialog() override {}
    void showCompressionDialog() override;

    void setPreviewRate(int fps) override;
    bool captureVideo() override;
    void stopCapture() override;
    bool isCapturing() const override { return recording_ != nullptr; }

    // JPEG quality of recorded frames, 1 to 100.
    void setQuality(int q) { quality_ = q; }
    int quality() const { return quality_; }
    // The running source element (null without a pipeline); tests post
    // errors on it as an unplugged camera would.
    GstElement* sourceElement() const { return source_; }

protected:
    void applyPreview(bool on) override;

private:
    // A reference to a GStreamer object, given up when the holder goes and
    // taken again when it is copied.
    class Ref {
    public:
        Ref() = default;
        explicit Ref(void* adopted) : p_(adopted) {}
        Ref(const Ref& other);
        Ref(Ref&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
        Ref& operator=(Ref other) noexcept {
            std::swap(p_, other.p_);
            return *this;
        }
        ~Ref();
        template <class T>
        T* as() const {
            return static_cast<T*>(p_);
        }
        explicit operator bool() const { return p_ != nullptr; }

    private:
        void* p_ = nullptr;
    };
    struct Device {
        QString name, version;
        Ref device;  // empty: the test picture
    };
    struct Recording;

    bool startPipeline();
    void stopPipeline();
    // Takes the clip's branch out; captureEnded() follows when `notify`.
    void finishRecording(bool notify = true);
    // Where a bus message comes from: the clip's branch, the source, or the
    // source stopped by a failed clip's flow error.
    enum class Cause { Clip, Device, ClipEcho };
    void onBusMessage(int type, const QString& text, Cause cause);
    void onDeviceLost(const QString& reason, const QString& closedClip = {});
    // Closes and removes a clip file made here that recording never used.
    static void discardFile(int fd, const QString& path);

    QList<Device> devices_;
    int current_ = 0;
    int quality_ = 85;
    Ref pipeline_;
    GstElement* pipeline() const { return pipeline_.as<GstElement>(); }
    // Elements of the pipeline, which holds them.
    GstElement* source_ = nullptr;
    GstElement* tee_ = nullptr;
    GstElement* previewLimiter_ = nullptr;  // videorate of the preview branch
    Recording* recording_ = nullptr;
    QString lostReason_;                   // set while a recording closes after the device failed
    std::atomic<bool> clipFailed_{false};  // a clip element reported an error
    int run_ = 0;                          // pipelines started, the running one's number
    QTimer eosTimeout_;
};

}  // namespace accessory
