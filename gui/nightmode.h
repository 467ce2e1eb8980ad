// Night mode for the eyepiece: every window, its widgets, drawings, pictures
// and the clock in dim red on black, so the eye stays adapted to the dark.
//
// A window is switched as a whole by a graphics effect on the top-level
// widget, so windows need no code of their own; a window with a native
// surface that the effect cannot reach (a web page) dims it itself in
// ToolWindow::nightModeChanged.
#pragma once

#include <QGraphicsEffect>
#include <QObject>
#include <QRgb>

class QAction;
class QWidget;

namespace gui {

class Session;

// The brightest red of night mode: full white maps to it, and the night
// palette's texts are white, so that no area of a window outshines its texts.
constexpr int kNightMaxRed = 168;
// The share of their brightness that pictures keep at night, so that the
// names and markers drawn over them stand out.
constexpr double kNightPictureShare = 0.7;

// One pixel at night: a red of the pixel's brightness, no green, no blue, the
// same alpha. Brightness weighs the strongest channel with the luminance, so
// that blue lines and texts stay readable.
QRgb NightPixel(QRgb c);

// The effect that maps everything a widget paints with NightPixel.
class NightEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    explicit NightEffect(QObject* parent = nullptr);

protected:
    void draw(QPainter* painter) override;
};

// Turns one top-level window dim red on black, or back as it was. A window
// with a surface of its own (a web page) gets the dark palette and dims that
// surface in ToolWindow::nightModeChanged.
void SetNightMode(QWidget* window, bool on);
bool IsNightMode(const QWidget* window);

// The program's night switch: a checkable action "Night mode" (Ctrl+N) that
// sets the session's flag and switches every top-level window at once.
// Installed on the application, it also switches each window as it is shown
// (tool windows, message boxes, lists and tips) and gives every window the
// action, so that the shortcut works in modal windows too.
class NightSwitch : public QObject {
    Q_OBJECT
public:
    NightSwitch(Session& session, QObject* parent = nullptr);
    ~NightSwitch() override;

    QAction* action() const { return action_; }
    bool isOn() const;
    // Switches the program without a toggled() signal when it is already so.
    void set(bool on);

signals:
    void toggled(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Session& session_;
    QAction* action_ = nullptr;
};

}  // namespace gui
