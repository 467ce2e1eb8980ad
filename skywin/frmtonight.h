// Tonight: the night of the session's place and date on a 24-hour bar, and
// the ranked targets of the Starglass; a double-click shows a target in the
// main window at its best time. Printing and saving as PDF, iCalendar and CSV.
#pragma once

#include <QPageSize>
#include <QSet>
#include <QString>
#include <vector>

#include "astro/tonight.h"
#include "astro/tonightexport.h"
#include "gui/toolwindow.h"

class QCheckBox;
class QLabel;
class QPainter;
class QPrinter;
class QPushButton;
class QTableWidget;

namespace gui {
class DrawSurface;
}

namespace skywin {

class frmTonight : public gui::ToolWindow {
    Q_OBJECT
public:
    explicit frmTonight(gui::Session& session, QWidget* parent = nullptr);

    // Plans the night that begins on `date` (a local serial of that day) and
    // shows it.
    void ShowNight(double date);
    // The night in progress at an instant, else the coming one.
    double NightOf(double instant);
    const astro::Night& night() const { return night_; }
    astro::PlanPlace place();

    // Files: written whole through a temporary file, or left as they were;
    // false with the reason in `why`.
    bool SavePdf(const QString& path, QString* why);
    // The PDF on `paper` (A4, Letter...; Custom: the printer's default).
    bool SavePdf(const QString& path, QString* why, QPageSize::PageSizeId paper);
    bool SaveICalendar(const QString& path, QString* why);
    bool SaveCsv(const QString& path, QString* why);
    // Saves with `save` and says where in labSaved, or warns why it could not.
    void SaveTo(const QString& path, bool (frmTonight::*save)(const QString&, QString*));
    // The page: title, bar, times and table as vector drawing and text.
    void PrintReport(QPrinter& printer);

    QLabel* labPlace = nullptr;
    QCheckBox* chkWholeNight = nullptr;  // the whole night's score order instead of the evening first
    QPushButton *cmdPrev = nullptr, *cmdTonight = nullptr, *cmdNext = nullptr;
    gui::DrawSurface* picBar = nullptr;
    QLabel* labTimes = nullptr;
    QTableWidget* tblTargets = nullptr;
    QPushButton *cmdPrint = nullptr, *cmdPDF = nullptr, *cmdICS = nullptr, *cmdCSV = nullptr;
    QLabel* labSaved = nullptr;  // where the last save went
    QPushButton* cmdFind = nullptr;
    // Opens the finder chart on the target of a row, at its best time.
    void OpenFinder(int row);

signals:
    // Asks the main window to show `name` (a body, or a deep-sky designation)
    // at the local instant `serial` in selected-date mode; raDeg for a target
    // it cannot choose, to centre its chart on.
    void showInMain(double serial, const QString& name, double raDeg);

protected:
    void refresh() override;

private:
    void buildUi();
    void drawBar();
    void fillTable();
    astro::TargetOrder order() const;
    // The list in the chosen order, counted from the session's instant.
    void reorder();
    void rowActivated(int row);
    void saveAs(const QString& title, const QString& suffix, const QString& filter,
                bool (frmTonight::*save)(const QString&, QString*));
    QString titleText();

    astro::Night night_;
    double nightZoneHours_ = 0;  // zone and daylight saving the night was planned at
    std::vector<astro::BrightStar> stars_;
    double shownFor_ = 0;   // the night's date when it was planned for the session's instant
    QSet<QString> ticked_;  // names of the targets ticked for the calendar
};

}  // namespace skywin
