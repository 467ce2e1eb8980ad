#include "accessory/gstcapture.h"

#include <QFile>
#include <QInputDialog>
#include <QSpinBox>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

namespace accessory {

namespace {

constexpr int kEosWaitMs = 5000;  // longest wait for a clip to close

// Owners of GStreamer's references and allocations: every path that leaves
// gives them up, so none is released by hand.
struct ObjectUnref {
    void operator()(gpointer p) const { gst_object_unref(p); }
};
template <class T>
using Owned = std::unique_ptr<T, ObjectUnref>;
struct CapsUnref {
    void operator()(GstCaps* c) const { gst_caps_unref(c); }
};
using Caps = std::unique_ptr<GstCaps, CapsUnref>;
struct StructureFree {
    void operator()(GstStructure* s) const { gst_structure_free(s); }
};
struct SampleUnref {
    void operator()(GstSample* s) const { gst_sample_unref(s); }
};
struct MessageUnref {
    void operator()(GstMessage* m) const { gst_message_unref(m); }
};
struct ListFree {
    void operator()(GList* l) const { g_list_free(l); }
};

// Elements made for a bin: released together unless handed to the bin.
class Elements {
public:
    explicit Elements(std::initializer_list<GstElement*> made) {
        for (GstElement* e : made) owned_.emplace_back(e);
    }
    bool complete() const {
        return std::all_of(owned_.begin(), owned_.end(), [](const Owned<GstElement>& e) { return e != nullptr; });
    }
    // Adds them to the bin, which holds them from now on; their pointers in order.
    QList<GstElement*> addTo(GstBin* bin) {
        QList<GstElement*> added;
        for (Owned<GstElement>& e : owned_) {
            added << e.get();
            gst_bin_add(bin, e.release());
        }
        return added;
    }

private:
    std::vector<Owned<GstElement>> owned_;
};

GstElement* make(const char* factory) {
    GstElement* e = gst_element_factory_make(factory, nullptr);
    if (!e) g_warning("GStreamer element %s is missing", factory);
    return e;
}

QString fieldText(const GstStructure* s, const char* field) {
    if (!s || !gst_structure_has_field(s, field)) return {};
    const GValue* v = gst_structure_get_value(s, field);
    if (G_VALUE_HOLDS_STRING(v)) return QString::fromUtf8(g_value_get_string(v));
    g_autofree gchar* text = gst_value_serialize(v);
    return QString::fromUtf8(text ? text : "");
}

// "v4l2 uvcvideo 6.1.0, /dev/video0" from what the device tells of itself.
QString versionText(GstDevice* device) {
    const std::unique_ptr<GstStructure, StructureFree> owned(gst_device_get_properties(device));
    const GstStructure* props = owned.get();
    QStringList parts;
    for (const char* field : {"device.api", "v4l2.device.driver", "v4l2.device.version"}) {
        const QString t = fieldText(props, field);
        if (!t.isEmpty()) parts << t;
    }
    QString text = parts.join(QLatin1Char(' '));
    const QString path = fieldText(props, "device.path");
    if (!path.isEmpty()) text += (text.isEmpty() ? QString() : QStringLiteral(", ")) + path;
    return text;
}

QImage toImage(GstSample* sample) {
    GstVideoInfo info;
    if (!gst_video_info_from_caps(&info, gst_sample_get_caps(sample))) return {};
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    GstMapInfo map;
    if (!gst_buffer_map(buffer, &map, GST_MAP_READ)) return {};
    const QImage view(map.data, GST_VIDEO_INFO_WIDTH(&info), GST_VIDEO_INFO_HEIGHT(&info),
                      int(GST_VIDEO_INFO_PLANE_STRIDE(&info, 0)), QImage::Format_RGB32);
    QImage copy = view.copy();
    gst_buffer_unmap(buffer, &map);
    return copy;
}

}  // namespace

// One clip's branch: queue ! videorate ! capsfilter ! videoconvert ! jpegenc
// ! avimux ! fdsink, fed by a request pad of the tee. The file is created by
// the component and only its descriptor is given to the sink.
GstCapture::Ref::Ref(const Ref& other) : p_(other.p_ ? gst_object_ref(other.p_) : nullptr) {}

GstCapture::Ref::~Ref() {
    if (p_) gst_object_unref(p_);
}

struct GstCapture::Recording {
    GstCapture* owner = nullptr;
    QList<GstElement*> elements;  // held by the pipeline
    Owned<GstPad> teePad;         // requested from the tee
    Owned<GstPad> sinkPad;        // of the queue
    std::atomic<int> frames{0};
    int maxFrames = 0;
    std::atomic<bool> stopping{false};
    std::atomic<bool> closed{false};
    QString file;
    int fd = -1;
    QString error;
};

GstCapture::GstCapture(Source source, QWidget* parent) : CaptureComponent(parent) {
    setObjectName(QStringLiteral("ezVidCap1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (!gst_is_initialized()) gst_init(nullptr, nullptr);
    eosTimeout_.setSingleShot(true);
    connect(&eosTimeout_, &QTimer::timeout, this, [this] {
        if (recording_) recording_->error = tr("the clip did not close in time");
        finishRecording();
    });

    if (source == Source::TestPicture) {
        g_autofree gchar* version = gst_version_string();
        devices_.append({tr("Test picture"),
                         QStringLiteral("GStreamer videotestsrc ") + QString::fromUtf8(version), Ref()});
        return;
    }
    const Owned<GstDeviceMonitor> monitor(gst_device_monitor_new());
    gst_device_monitor_add_filter(monitor.get(), "Video/Source", nullptr);
    if (gst_device_monitor_start(monitor.get())) {
        // The list's references to the devices go to devices_.
        const std::unique_ptr<GList, ListFree> list(gst_device_monitor_get_devices(monitor.get()));
        for (GList* l = list.get(); l; l = l->next) {
            auto* device = GST_DEVICE(l->data);
            g_autofree gchar* name = gst_device_get_display_name(device);
            devices_.append({QString::fromUtf8(name), versionText(device), Ref(device)});
        }
        gst_device_monitor_stop(monitor.get());
        // A camera that PipeWire or libcamera also offers is opened through
        // V4L2 (v4l2src) and listed once.
        QStringList v4l2;
        for (const Device& d : devices_)
            if (d.version.startsWith(QLatin1String("v4l2"))) v4l2 << d.name;
        for (qsizetype i = devices_.size() - 1; i >= 0; --i) {
            if (devices_[i].version.startsWith(QLatin1String("v4l2")) || !v4l2.contains(devices_[i].name)) continue;
            devices_.removeAt(i);
        }
    }
}

GstCapture::~GstCapture() {
    if (recording_) {
        // Close the clip before the program goes: wait for its end-of-stream.
        stopCapture();
        for (int waited = 0; !recording_->closed && waited < kEosWaitMs; waited += 10) g_usleep(10000);
        finishRecording(false);  // the window is going too: no signals
    }
    stopPipeline();
}

int GstCapture::deviceCount() const { return devices_.isEmpty() ? -1 : int(devices_.size()); }

QString GstCapture::deviceName(int i) const { return i >= 0 && i < devices_.size() ? devices_[i].name : QString(); }

QString GstCapture::deviceVersion(int i) const {
    return i >= 0 && i < devices_.size() ? devices_[i].version : QString();
}

bool GstCapture::selectDevice(int i) {
    if (i < 0 || i >= devices_.size() || isCapturing()) return false;
    if (i == current_) return true;
    current_ = i;
    if (preview_) {
        stopPipeline();
        applyPreview(true);
    }
    return true;
}

bool GstCapture::hasSourceDialog() const { return devices_.size() > 1; }

void GstCapture::showSourceDialog() {
    QStringList names;
    for (const Device& d : devices_) names << d.name;
    bool ok = false;
    const QString pick = QInputDialog::getItem(this, tr("Camera Control"), tr("Camera:"), names,
                                               current_, false, &ok);
    if (!ok || isCapturing()) return;
    const int index = int(names.indexOf(pick));
    if (index < 0 || index == current_) return;
    current_ = index;
    if (preview_) {
        stopPipeline();
        applyPreview(true);
    }
}

void GstCapture::showCompressionDialog() {
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgCompression"));
    dialog.setWindowTitle(tr("Video Compression"));
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setLabelText(tr("JPEG quality of recorded frames (1 to 100):"));
    dialog.setIntRange(1, 100);
    dialog.setIntStep(1);
    dialog.setIntValue(quality_);
    // The style draws the arrows in the window's text colour, light in this
    // program and so lost on the light buttons: they take the field's text colour.
    if (auto* spin = dialog.findChild<QSpinBox*>()) {
        spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        QPalette pal = spin->palette();
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            pal.setColor(g, QPalette::WindowText, pal.color(g, QPalette::Text));
        spin->setPalette(pal);
    }
    dialog.adjustSize();
    if (dialog.exec() == QDialog::Accepted) quality_ = dialog.intValue();
}

void GstCapture::setPreviewRate(int fps) {
    previewRate_ = fps;
    if (previewLimiter_) g_object_set(previewLimiter_, "max-rate", fps, nullptr);
}

void GstCapture::applyPreview(bool on) {
    if (on && !pipeline_ && !startPipeline()) on = false;
    if (!on && pipeline_ && !recording_) stopPipeline();
    preview_ = on || recording_;
}

bool GstCapture::startPipeline() {
    if (devices_.isEmpty()) return false;
    const Device& d = devices_[current_];
    GstElement* src = nullptr;
    GstElement* srcCaps = nullptr;
    if (d.device) {
        src = gst_device_create_element(d.device.as<GstDevice>(), nullptr);
    } else {
        src = make("videotestsrc");
        // Colour bars that scroll, so that every frame differs.
        if (src) g_object_set(src, "is-live", TRUE, "horizontal-speed", 2, nullptr);
        srcCaps = make("capsfilter");
        const Caps caps(gst_caps_from_string("video/x-raw,width=640,height=480,framerate=30/1"));
        if (srcCaps) g_object_set(srcCaps, "caps", caps.get(), nullptr);
    }
    // Cameras that send JPEG or other compressed frames are decoded; raw
    // frames pass through.
    Elements head = d.device ? Elements{src, make("decodebin")} : Elements{src, srcCaps, make("decodebin")};
    Elements tail{make("videoconvert"), make("tee"), make("queue"), make("videorate"), make("videoconvert"),
                  make("appsink")};
    Owned<GstElement> pipeline(gst_pipeline_new("capture"));
    if (!head.complete() || !tail.complete() || !pipeline) return false;
    const QList<GstElement*> front = head.addTo(GST_BIN(pipeline.get()));
    const QList<GstElement*> back = tail.addTo(GST_BIN(pipeline.get()));
    GstElement* decode = front.back();
    GstElement* convert = back[0];
    GstElement* tee = back[1];
    GstElement* queue = back[2];
    GstElement* rate = back[3];
    GstElement* sink = back[5];
    bool linked = true;
    for (qsizetype i = 0; i + 1 < front.size(); ++i) linked = linked && gst_element_link(front[i], front[i + 1]);
    for (qsizetype i = 0; i + 1 < back.size(); ++i) linked = linked && gst_element_link(back[i], back[i + 1]);
    g_signal_connect(decode, "pad-added", G_CALLBACK(+[](GstElement*, GstPad* pad, gpointer convertElement) {
                         const Owned<GstPad> sinkPad(
                             gst_element_get_static_pad(GST_ELEMENT(convertElement), "sink"));
                         if (!gst_pad_is_linked(sinkPad.get())) gst_pad_link(pad, sinkPad.get());
                     }),
                     convert);

    g_object_set(queue, "leaky", 2, "max-size-buffers", 2, nullptr);
    g_object_set(rate, "drop-only", TRUE, "max-rate", previewRate_, nullptr);
    const Caps bgrx(gst_caps_from_string("video/x-raw,format=BGRx"));
    gst_app_sink_set_caps(GST_APP_SINK(sink), bgrx.get());
    g_object_set(sink, "sync", FALSE, "max-buffers", 1, "drop", TRUE, nullptr);
    // The tee must not stall the live source before a clip branch exists.
    g_object_set(tee, "allow-not-linked", TRUE, nullptr);

    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = [](GstAppSink* appsink, gpointer self) -> GstFlowReturn {
        const std::unique_ptr<GstSample, SampleUnref> sample(gst_app_sink_pull_sample(appsink));
        if (!sample) return GST_FLOW_OK;
        QImage image = toImage(sample.get());
        auto* capture = static_cast<GstCapture*>(self);
        QMetaObject::invokeMethod(
            capture, [capture, image] { capture->showFrame(image); }, Qt::QueuedConnection);
        return GST_FLOW_OK;
    };
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, this, nullptr);

    const Owned<GstBus> bus(gst_pipeline_get_bus(GST_PIPELINE(pipeline.get())));
    gst_bus_set_sync_handler(
        bus.get(),
        [](GstBus*, GstMessage* msg, gpointer self) -> GstBusSyncReply {
            // A dropped message is the handler's to release.
            const std::unique_ptr<GstMessage, MessageUnref> owned(msg);
            auto* capture = static_cast<GstCapture*>(self);
            const int type = GST_MESSAGE_TYPE(msg);
            if (type == GST_MESSAGE_ERROR || type == GST_MESSAGE_EOS) {
                QString text = tr("the stream ended");
                bool flowFailed = false;
                if (type == GST_MESSAGE_ERROR) {
                    GError* err = nullptr;
                    gst_message_parse_error(msg, &err, nullptr);
                    text = QString::fromUtf8(err ? err->message : "unknown error");
                    flowFailed = g_error_matches(err, GST_STREAM_ERROR, GST_STREAM_ERROR_FAILED);
                    g_clear_error(&err);
                }
                // Errors of the clip's own elements (a full disk) end only the clip.
                bool fromRecording = false;
                for (GstObject* o = GST_MESSAGE_SRC(msg); o; o = GST_OBJECT_PARENT(o))
                    if (g_object_get_data(G_OBJECT(o), "nox-recording")) fromRecording = true;
                // The tee hands a failed clip's flow error back to the source,
                // which stops with "Internal data stream error": the camera is fine.
                Cause cause = fromRecording ? Cause::Clip : Cause::Device;
                if (fromRecording && type == GST_MESSAGE_ERROR) capture->clipFailed_ = true;
                if (!fromRecording && flowFailed && capture->clipFailed_) cause = Cause::ClipEcho;
                GstObject* top = GST_MESSAGE_SRC(msg);
                while (top && GST_OBJECT_PARENT(top)) top = GST_OBJECT_PARENT(top);
                const int run = top ? GPOINTER_TO_INT(g_object_get_data(G_OBJECT(top), "nox-run")) : 0;
                QMetaObject::invokeMethod(
                    capture,
                    [capture, type, text, cause, run] {
                        // Messages of a pipeline stopped meanwhile are old news.
                        if (run == capture->run_) capture->onBusMessage(type, text, cause);
                    },
                    Qt::QueuedConnection);
            }
            return GST_BUS_DROP;
        },
        this, nullptr);

    clipFailed_ = false;
    g_object_set_data(G_OBJECT(pipeline.get()), "nox-run", GINT_TO_POINTER(++run_));
    pipeline_ = Ref(pipeline.release());
    source_ = front[0];
    tee_ = tee;
    previewLimiter_ = rate;
    if (!linked || gst_element_set_state(this->pipeline(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        stopPipeline();
        return false;
    }
    return true;
}

void GstCapture::stopPipeline() {
    if (!pipeline_) return;
    gst_element_set_state(pipeline(), GST_STATE_NULL);
    const Owned<GstBus> bus(gst_pipeline_get_bus(GST_PIPELINE(pipeline())));
    gst_bus_set_sync_handler(bus.get(), nullptr, nullptr, nullptr);
    pipeline_ = Ref();
    source_ = tee_ = previewLimiter_ = nullptr;
}

bool GstCapture::captureVideo() {
    startError_.clear();
    nameTaken_ = false;
    if (recording_ || captureFile_.isEmpty()) return false;
    // A new file of this name or nothing: never through a link (a dangling
    // one would lead elsewhere), never over a file that exists.
    const int fd =
        ::open(QFile::encodeName(captureFile_).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        nameTaken_ = errno == EEXIST;
        startError_ = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (!pipeline_ && !startPipeline()) {
        discardFile(fd, captureFile_);
        return false;
    }
    preview_ = true;
    clipFailed_ = false;

    Elements made{make("queue"), make("videorate"), make("capsfilter"), make("videoconvert"), make("jpegenc"),
                  make("avimux"), make("fdsink")};
    if (!made.complete()) {
        discardFile(fd, captureFile_);
        return false;
    }
    auto* r = new Recording;
    r->owner = this;
    r->file = captureFile_;
    r->fd = fd;
    r->maxFrames = std::max(1, captureRate_ * timeLimit_);
    r->elements = made.addTo(GST_BIN(pipeline()));
    GstElement* queue = r->elements[0];
    GstElement* rate = r->elements[1];
    GstElement* caps = r->elements[2];
    GstElement* jpeg = r->elements[4];
    GstElement* file = r->elements[6];
    const Caps fixed(gst_caps_new_simple("video/x-raw", "framerate", GST_TYPE_FRACTION, captureRate_, 1, nullptr));
    g_object_set(caps, "caps", fixed.get(), nullptr);
    // The clip starts at its first frame, not at the pipeline's start.
    g_object_set(rate, "skip-to-first", TRUE, nullptr);
    g_object_set(jpeg, "quality", quality_, nullptr);
    g_object_set(queue, "max-size-buffers", 0, "max-size-bytes", 0, "max-size-time", guint64(2 * GST_SECOND), nullptr);
    // A regular file is seekable: avimux goes back to write its headers.
    g_object_set(file, "fd", fd, "async", FALSE, nullptr);

    for (GstElement* e : r->elements) g_object_set_data(G_OBJECT(e), "nox-recording", r);
    bool linked = true;
    for (qsizetype i = 0; i + 1 < r->elements.size(); ++i)
        linked = linked && gst_element_link(r->elements[i], r->elements[i + 1]);

    // The time limit as a number of frames at the capture rate: later frames
    // are dropped and the clip ends.
    const Owned<GstPad> counted(gst_element_get_static_pad(caps, "src"));
    gst_pad_add_probe(
        counted.get(), GST_PAD_PROBE_TYPE_BUFFER,
        [](GstPad*, GstPadProbeInfo*, gpointer data) -> GstPadProbeReturn {
            auto* rec = static_cast<Recording*>(data);
            if (rec->frames >= rec->maxFrames) return GST_PAD_PROBE_DROP;
            if (++rec->frames == rec->maxFrames) {
                GstCapture* capture = rec->owner;
                QMetaObject::invokeMethod(
                    capture,
                    [capture, rec] {
                        if (capture->recording_ == rec) capture->stopCapture();
                    },
                    Qt::QueuedConnection);
            }
            return GST_PAD_PROBE_OK;
        },
        r, nullptr);
    // The end-of-stream reaching the file sink: avimux has written its index
    // and headers.
    const Owned<GstPad> fileSink(gst_element_get_static_pad(file, "sink"));
    gst_pad_add_probe(
        fileSink.get(), GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM,
        [](GstPad*, GstPadProbeInfo* info, gpointer data) -> GstPadProbeReturn {
            if (GST_EVENT_TYPE(GST_PAD_PROBE_INFO_EVENT(info)) == GST_EVENT_EOS) {
                auto* rec = static_cast<Recording*>(data);
                rec->closed = true;
                GstCapture* capture = rec->owner;
                QMetaObject::invokeMethod(
                    capture,
                    [capture, rec] {
                        if (capture->recording_ == rec) capture->finishRecording();
                    },
                    Qt::QueuedConnection);
            }
            return GST_PAD_PROBE_OK;
        },
        r, nullptr);

    recording_ = r;
    r->sinkPad.reset(gst_element_get_static_pad(queue, "sink"));
    for (GstElement* e : r->elements) linked = linked && gst_element_sync_state_with_parent(e);
    r->teePad.reset(gst_element_request_pad_simple(tee_, "src_%u"));
    linked = linked && r->teePad && gst_pad_link(r->teePad.get(), r->sinkPad.get()) == GST_PAD_LINK_OK;
    // Once the clip has failed its branch takes no more frames, so that its
    // error does not reach the source.
    if (r->teePad)
        gst_pad_add_probe(
            r->teePad.get(), GST_PAD_PROBE_TYPE_BUFFER,
            [](GstPad*, GstPadProbeInfo*, gpointer self) {
                return static_cast<GstCapture*>(self)->clipFailed_ ? GST_PAD_PROBE_DROP : GST_PAD_PROBE_OK;
            },
            this, nullptr);
    if (!linked) {
        r->fd = -1;
        finishRecording(false);
        discardFile(fd, captureFile_);
        return false;
    }
    return true;
}

void GstCapture::discardFile(int fd, const QString& path) {
    // Removed only while the name still leads to the file made here.
    struct stat made {
    }, named{};
    if (::fstat(fd, &made) == 0 && ::lstat(QFile::encodeName(path).constData(), &named) == 0 &&
        made.st_dev == named.st_dev && made.st_ino == named.st_ino)
        ::unlink(QFile::encodeName(path).constData());
    ::close(fd);
}

void GstCapture::stopCapture() {
    Recording* r = recording_;
    if (!r || r->stopping.exchange(true)) return;
    // Take the branch off the tee where no buffer is passing, then end its stream.
    gst_pad_add_probe(
        r->teePad.get(), GST_PAD_PROBE_TYPE_IDLE,
        [](GstPad* pad, GstPadProbeInfo*, gpointer data) -> GstPadProbeReturn {
            auto* rec = static_cast<Recording*>(data);
            gst_pad_unlink(pad, rec->sinkPad.get());
            gst_pad_send_event(rec->sinkPad.get(), gst_event_new_eos());
            return GST_PAD_PROBE_REMOVE;
        },
        r, nullptr);
    eosTimeout_.start(kEosWaitMs);
}

void GstCapture::finishRecording(bool notify) {
    Recording* r = recording_;
    if (!r) return;
    recording_ = nullptr;
    eosTimeout_.stop();
    for (GstElement* e : r->elements) {
        gst_element_set_state(e, GST_STATE_NULL);
        gst_bin_remove(GST_BIN(pipeline()), e);
    }
    if (r->teePad) {
        gst_pad_unlink(r->teePad.get(), r->sinkPad.get());
        gst_element_release_request_pad(tee_, r->teePad.get());
    }
    if (r->fd >= 0) {
        // A clip whose end-of-stream never reached the file (a full disk, a
        // failed write) has no closing headers from the muxer.
        if (!r->error.isEmpty() || !r->closed) RepairCutAvi(r->fd);
        ::close(r->fd);
    }
    const QString file = r->file;
    const QString error = r->error;
    delete r;
    if (notify) emit captureEnded(file, error);
    if (!lostReason_.isEmpty()) {
        const QString reason = lostReason_;
        lostReason_.clear();
        onDeviceLost(reason, file);
    }
}

void GstCapture::onBusMessage(int type, const QString& text, Cause cause) {
    if (cause == Cause::ClipEcho && pipeline_ && !recording_) {
        // The clip has been reported; the preview starts again.
        stopPipeline();
        if (startPipeline()) return;
        preview_ = false;
        update();
        emit deviceLost(text, {});
        return;
    }
    if (cause == Cause::Clip) {
        if (recording_ && type == GST_MESSAGE_ERROR) {
            recording_->error = text;
            finishRecording();
        }
        return;
    }
    if (recording_) {
        // Close the clip first: its branch still runs without the source.
        lostReason_ = text;
        if (!recording_->stopping.exchange(true)) {
            gst_pad_unlink(recording_->teePad.get(), recording_->sinkPad.get());
            gst_pad_send_event(recording_->sinkPad.get(), gst_event_new_eos());
            eosTimeout_.start(kEosWaitMs);
        }
        return;
    }
    onDeviceLost(text);
}

void GstCapture::onDeviceLost(const QString& reason, const QString& closedClip) {
    if (!pipeline_) return;
    stopPipeline();
    preview_ = false;
    update();
    emit deviceLost(reason, closedClip);
}

}  // namespace accessory
