// The webcam monitor's capture component comes from a plugin module that
// carries GStreamer, loaded when the window first opens.
#pragma once

#include <QString>
#include <QtPlugin>

class QWidget;

namespace accessory {

class CaptureComponent;

class CaptureModule {
public:
    virtual ~CaptureModule() = default;
    // The cameras of the computer, or the moving test picture.
    virtual CaptureComponent* createCapture(bool testPicture, QWidget* parent) = 0;
    // The capture library and its version, "GStreamer 1.22.0".
    virtual QString version() const = 0;
};

// The component from the module; without the module, one that finds no
// device, and `error` says why.
CaptureComponent* CreateCapture(bool testPicture, QWidget* parent, QString* error = nullptr);
// The capture library's version, or why there is none.
QString CaptureVersion();

}  // namespace accessory

#define NoxCaptureModule_iid "org.nox.CaptureModule/1"
Q_DECLARE_INTERFACE(accessory::CaptureModule, NoxCaptureModule_iid)
