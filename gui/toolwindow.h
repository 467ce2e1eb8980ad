// The base of every tool window: the program's look, a fixed outer size,
// Escape to close, the tab chain in reading order, modal opening from the main window and a refresh timer that
// runs only in real-time mode.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "astro/state.h"

class QComboBox;
class QTimer;

namespace gui {

class Session;

// The window Ctrl+T opens from every window.
inline constexpr char kTonightWindow[] = "frmTonight";

// The program's palette (light text on a dark blue-grey, set once for the
// whole application) and 11-pixel font.
void ApplyProgramLook(QWidget* w);

// Light text on the program's dark ground in a drop-down's list, whichever of
// the palette's roles the style paints it with.
void ReadableList(QComboBox* box);

// Fixes a top-level window's size so that, with the frame the window manager
// adds, it is `outer` pixels; without a frame (offscreen) the client area is `outer`.
void FixOuterSize(QWidget* w, QSize outer);

// The top-left corner of a rectangle of size `outer` centred on `centre` and
// moved inside `area` (to its top-left corner when it does not fit).
QPoint PlaceInside(QRect area, QPoint centre, QSize outer);

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    explicit ToolWindow(Session& session, QWidget* parent = nullptr);

    Session& session() { return session_; }
    astro::State& st();
    // The instant the window shows (the session's).
    double Instant() const;

    // Opens a window from `opener` as an application-modal window that is
    // deleted when closed, centred on the opener's window and inside the
    // screen's available area; returns at once.
    static void OpenModal(QWidget* window, QWidget* opener);
    // Opens a window without blocking its opener.
    static void OpenModeless(QWidget* window, QWidget* opener);

    // The main window's instant changed (a step, a picked date, a switch of
    // mode): a shown timed window redraws at once, and its timer runs again
    // only in real time.
    void instantChanged();

    QTimer* refreshTimer() const { return refreshTimer_; }
    // The outer size set by the window, invalid when it set none.
    QSize outerSize() const { return outer_; }

    // Called when night mode turns on or off for this window. The graphics
    // effect covers what the window paints; a native surface it cannot reach
    // (a web page) is dimmed here.
    virtual void nightModeChanged(bool on) { Q_UNUSED(on); }

signals:
    void closed();

protected:
    // The window's outer size, fixed once it is shown.
    void setOuterSize(int width, int height);
    // Calls refresh() every `ms` milliseconds while the window is shown and the
    // session is in real-time mode; the timer is named `timerName`.
    void setRefreshInterval(int ms, const char* timerName = "Timer1");
    virtual void refresh() {}
    // A user's explicit start of the refresh, in either mode, and its stop
    // until the next start or showing.
    void resumeRefresh();
    void pauseRefresh();
    // A timer for an animation the user starts and stops, calling `tick`;
    // stopped whenever the window hides or closes.
    QTimer* animationTimer(const char* name, int ms, std::function<void()> tick);
    // Escape closes the window unless this returns true (handled, stay open).
    virtual bool escapePressed() { return false; }
    // Whether the window may close now (a recording refuses).
    virtual bool mayClose() { return true; }

    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void armRefresh();
    void stopTimers();

    Session& session_;
    QTimer* refreshTimer_ = nullptr;
    std::vector<QTimer*> animations_;
    QSize outer_;
    bool paused_ = false;  // stopped by the user until the next start or showing
};

}  // namespace gui
