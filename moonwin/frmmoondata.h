// The Moon calendar (a month of day cells with phase, age, size and altitude at
// midnight) and the phase simulation (Sun, Earth and Moon stepped a day a
// second), sharing one drawing surface.
#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <vector>

#include "gui/toolwindow.h"

class QGroupBox;
class QLabel;
class QPrinter;
class QPushButton;
class QTimer;

namespace gui {
class ClickLabel;
class DrawSurface;
}  // namespace gui

namespace moonwin {

class frmMoonData : public gui::ToolWindow {
    Q_OBJECT
public:
    explicit frmMoonData(gui::Session& s, QWidget* parent = nullptr);

    // The month grid as the window shows it, on a printer or into a PDF file.
    void PrintCalendar(QPrinter& printer);
    bool SaveCalendarPdf(const QString& path);
    // Where "Save as PDF" proposes to write: the user's documents folder and
    // a name with the month ("Moon calendar December 2026.pdf").
    QString DefaultPdfPath() const;
    // The font of the cell texts: the largest in which each fits its cell.
    QFont cellFont() const;

    double monthStart() const { return MonthStart; }
    double simDate() const { return SimDate; }
    int simStep() const { return SimStep; }
    // The four texts written into the cell of a day of the shown month (1..31):
    // weekday and day, altitude, age, diameter.
    QStringList cellTexts(int day) const {
        return day >= 1 && day <= cellTexts_.size() ? cellTexts_[day - 1] : QStringList();
    }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildUi();
    void cmdSIM_Click();
    void cmdThis_Click();
    void cmdPrev_Click();
    void cmdNext_Click();
    void cmdDirection_Click(int step);
    void cmdPause_Click();
    void cmdStop_Click();
    void TimerMoon_Timer();
    void labH_Click();
    void stepDays(int step);
    void DrawCalendar();
    void DrawSimulation();
    void printMenu(const QPoint& at);
    bool arrowKey(int key);
    const QImage& phasePicture(double age, bool small);

    gui::ClickLabel* labH = nullptr;
    QPushButton* cmdSIM = nullptr;
    QPushButton *cmdPrev = nullptr, *cmdThis = nullptr, *cmdNext = nullptr;
    gui::DrawSurface* picM = nullptr;
    QGroupBox* FrameControls = nullptr;
    QPushButton *cmdPast = nullptr, *cmdStop = nullptr, *cmdPause = nullptr, *cmdFuture = nullptr;
    QLabel* labM = nullptr;
    gui::DrawSurface* picPhase = nullptr;
    QLabel* imgM = nullptr;
    QTimer* TimerMoon = nullptr;

    double MonthStart = 0;
    double SimDate = 0;
    int SimStep = 1;
    double CenterX = 0, CenterY = 0;
    QList<QStringList> cellTexts_;
    struct CellPicture {
        QPointF at;   // top-left corner of the cell, pixels of picM
        QImage icon;         // the phase picture
        QString accessible;  // the cell read out
    };
    std::vector<CellPicture> cells_;
};

}  // namespace moonwin
