// The plugin module of the webcam monitor: GStreamer's capture component.
#include <QObject>
#include <gst/gst.h>

#include "accessory/capturemodule.h"
#include "accessory/gstcapture.h"

namespace accessory {

// Makes the GStreamer capture component available as a Qt plugin under the capture module
// interface, and reports the GStreamer library's version string.
class GstCaptures : public QObject, public CaptureModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID NoxCaptureModule_iid)
    Q_INTERFACES(accessory::CaptureModule)

public:
    // A true testPicture gives the live test picture instead of the computer's cameras.
    CaptureComponent* createCapture(bool testPicture, QWidget* parent) override {
        return new GstCapture(testPicture ? GstCapture::Source::TestPicture : GstCapture::Source::Devices, parent);
    }
    QString version() const override {
        // g_autofree frees the library's string when text goes out of scope, after
        // QString::fromUtf8 has copied it.
        g_autofree gchar* text = gst_version_string();
        return QString::fromUtf8(text);
    }
};

}  // namespace accessory

#include "gstmodule.moc"
