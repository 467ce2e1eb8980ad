/*
 * Loads the capture plugin by its module name and returns the component it makes. When the plugin
 * cannot be loaded or makes no component, a local component that finds no device is used instead.
 * CaptureVersion asks the same module for its library's version text.
 */
#include "accessory/capturemodule.h"

#include <QCoreApplication>

#include "accessory/capture.h"
#include "gui/module.h"

namespace accessory {

namespace {

const QString kModule = QStringLiteral("noxcamera");

// What the window has without its module: no device.
class NoCapture : public CaptureComponent {
public:
    using CaptureComponent::CaptureComponent;
    // -1 is the no-device value the webcam window checks before it starts a preview.
    int deviceCount() const override { return -1; }
    QString deviceName(int) const override { return {}; }
    QString deviceVersion(int) const override { return {}; }
    bool hasSourceDialog() const override { return false; }
    bool hasFormatDialog() const override { return false; }
    bool hasDisplayDialog() const override { return false; }
    void showSourceDialog() override {}
    void showFormatDialog() override {}
    void showDisplayDialog() override {}
    void showCompressionDialog() override {}
    void setPreviewRate(int) override {}
    bool captureVideo() override { return false; }
    void stopCapture() override {}
    bool isCapturing() const override { return false; }

protected:
    void applyPreview(bool) override {}
};

}  // namespace

CaptureComponent* CreateCapture(bool testPicture, QWidget* parent, QString* error) {
    if (auto* module = gui::LoadModuleAs<CaptureModule>(kModule, error))
        if (CaptureComponent* c = module->createCapture(testPicture, parent)) return c;
    // Reached also when the module loaded but returned no component; error then holds only what
    // the loader wrote.
    return new NoCapture(parent);
}

QString CaptureVersion() {
    QString error;
    if (auto* module = gui::LoadModuleAs<CaptureModule>(kModule, &error)) return module->version();
    return QCoreApplication::translate("accessory::CaptureModule", "(not available: %1)").arg(error);
}

}  // namespace accessory
