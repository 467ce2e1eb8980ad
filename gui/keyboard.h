// Every window by keyboard: the tab chain in reading order and a clear
// outline around the control the keyboard reached, in day and night mode.
#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QRect>

class QWidget;

namespace gui {

// Controls whose tops are at most this many pixels apart read as one row.
constexpr int kReadingRowTolerance = 8;

// Where a control of `window` is seen: its rectangle in window pixels, cut
// to its parents (a scrolled picture counts from its viewport's corner).
QRect PlaceInWindow(const QWidget* w, const QWidget* window);

// The controls of `window` that Tab can reach (focus policy with Tab, no
// focus proxy, shown or to be shown), in reading order: rows top to bottom,
// left to right within a row.
QList<QWidget*> ReadingOrder(QWidget* window);

// Sets the tab chain of `window` to its reading order, and makes sure the
// keyboard's focus is shown (see ShowKeyboardFocus).
void SetReadingTabOrder(QWidget* window);

// Draws, once installed for the application, an outline inside the edge of
// the control that took the focus by Tab, Backtab or a shortcut (not by the
// mouse): light blue by day, white at night (the night effect makes it its
// brightest red). Repeated calls do nothing.
void ShowKeyboardFocus();

// The colour that marks the keyboard's place on `w`: the highlight colour by
// day, white at night (which the night effect makes its brightest red).
QColor FocusColour(const QWidget* w);

// Held while a dialog is open: when it closes, the control that had the focus
// (else `owner`) gets it back, with the keyboard's outline, so the user sees
// where they are whether the dialog was opened by mouse or by keyboard.
class FocusAfterDialog {
public:
    explicit FocusAfterDialog(QWidget* owner);
    ~FocusAfterDialog();
    FocusAfterDialog(const FocusAfterDialog&) = delete;
    FocusAfterDialog& operator=(const FocusAfterDialog&) = delete;

private:
    QPointer<QWidget> control_;
};

// Takes a control out of the tab chain (`reachable` false) and back, keeping
// the focus policy it had.
void SetTabReachable(QWidget* w, bool reachable);

}  // namespace gui
