// The Sun-Moon clock: a 24-hour dial with the day, the twilights and the night
// on its outer ring and the Moon's time above the horizon on the inner ring,
// the clock control, the twilight times and buttons that step whole days.
//
// The window works on an instant of its own (the present moment plus its day
// offset): the date and mode the main window shows are left as they were.
#pragma once

#include <QString>

#include "gui/toolwindow.h"

class QLabel;
class QPushButton;

namespace gui {
class DrawSurface;
}

namespace moonwin {

class frmSMClock : public gui::ToolWindow {
    Q_OBJECT
public:
    explicit frmSMClock(gui::Session& s, QWidget* parent = nullptr);

    // A refresh for the present moment, as the one-minute timer runs it.
    void Refresh();
    // The text panel of day and night and the dial, from the state's fields.
    void ShowDayNight();
    void DrawClock(double now);

    int dayOffset() const { return dayOffset_; }
    const QString& riseSuffix() const { return RiseSuffix; }
    const QString& setSuffix() const { return SetSuffix; }

protected:
    void refresh() override { Refresh(); }
    void closeEvent(QCloseEvent* e) override;

private:
    void buildUi();
    void cmdOffset_Click(int index);
    void DialTick(double hours, double r1, double r2, QColor colour);
    void FillSector(double hours, double radius, QColor colour);
    void DrawSunRing();
    void DrawPolarNightRing();
    void DrawAltGauge();
    void DrawAgeGauge();
    void DrawDistGauge();
    QString dateText(double serial) const;
    double baseInstant();

    QLabel* Label1 = nullptr;
    gui::DrawSurface* picC = nullptr;
    QLabel *labDNT = nullptr, *labRS = nullptr, *labTW = nullptr;
    QWidget* MultiClock1 = nullptr;
    QPushButton* cmdOffset[3] = {};
    QPushButton* cmdDate = nullptr;

    double DialX = 240, DialY = 240, SunRingR = 195, MoonRingR = 167;
    QString RiseSuffix, SetSuffix;
    int dayOffset_ = 0;  // days added to the present moment
    double sunDec_ = 0;
    double chosen_ = 0;       // the main window's instant when the window opened
    bool followNow_ = true;   // the present moment ("Today", real-time mode)  // the Sun's declination at the last refresh, radians
};

}  // namespace moonwin
