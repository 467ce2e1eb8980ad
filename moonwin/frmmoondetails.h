// Moon details: the phase and elongation, the distance between apogee and
// perigee, a Sun-Earth-Moon diagram with the observer's place, a 24-hour strip
// of day, night and Moon time, rise and set, the next phases and a list of
// New and Full Moons, and the named features near the terminator.
#pragma once

#include "gui/toolwindow.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace gui {
class DrawSurface;
}

namespace moonwin {

class frmMoonDetails : public gui::ToolWindow {
    Q_OBJECT
public:
    explicit frmMoonDetails(gui::Session& s, QWidget* parent = nullptr);

    // One refresh, as the two-second timer runs it.
    void TimerTide_Timer();
    double observerAngle() const { return ObserverAngle; }
    // The distance meter for a distance in km, cleared first.
    void DrawMeter(double distKm);

protected:
    void refresh() override { TimerTide_Timer(); }

private:
    void buildUi();
    void cmdNewFull_Click();
    void drawDiagram();
    void drawDayStrip();

    QLabel* Label1 = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr;
    gui::DrawSurface *picMoon = nullptr, *picMeter = nullptr, *picDAY = nullptr, *picSEM = nullptr;
    QLabel* Image1 = nullptr;
    QLabel *labNext = nullptr, *labRS = nullptr, *labTerminator = nullptr;
    QPushButton* cmdNewFull = nullptr;

    float NextFullDays = 0, NextNewDays = 0;
    double ObserverAngle = 0;
};

}  // namespace moonwin
