// The finder chart: the stars around a target to the faintest the telescope
// reaches under the sky of the instant, deep-sky outlines, the finder's and
// every eyepiece's field as circles, drawn as the equipment shows the sky
// (mount frame and optical path) with N and E arrows. Zoom and pan by wheel,
// drag and keys; printed or saved as a PDF as vector drawing.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "astro/starhop.h"
#include "astro/view.h"
#include "gui/toolwindow.h"
#include "skywin/findersky.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPagedPaintDevice;
class QPushButton;

namespace gui {
class DrawSurface;
class SkyCanvas;
}  // namespace gui

namespace skywin {

class frmFinder : public gui::ToolWindow {
    Q_OBJECT
public:
    explicit frmFinder(gui::Session& session, QWidget* parent = nullptr);
    ~frmFinder() override;

    // Shows the target of that name; false (and the old target kept) when
    // nothing is called so.
    Q_INVOKABLE bool ShowTarget(const QString& name);
    // The same for a local instant other than the session's (a plan's best
    // time); the chart then stays at that instant.
    bool ShowTargetAt(const QString& name, double serial);
    // The instant the chart is drawn for.
    double ChartInstant() const { return at_ ? *at_ : Instant(); }
    const SkyTarget& target() const { return target_; }
    // The star-hop route to the target (found or not, with the reason).
    const astro::HopRoute& route() const { return route_; }
    // Faintest star drawn: the telescope's reach under the sky of the
    // instant at the target, at most 10.5 (and what the catalogue holds).
    double StarLimit() const { return limit_; }
    double TelescopeReach() const { return reach_; }
    double FinderLimit() const { return finderLimit_; }
    // The chart's width on the sky, degrees.
    double FieldDeg() const { return fieldDeg_; }
    void SetFieldDeg(double deg);
    // Moves the chart's centre by a share of its width (right, down as seen).
    void Pan(double right, double down);
    // The view of the last drawing on the screen.
    const astro::View& view() const { return view_; }
    void DrawChart();
    // Stars the last chart drew.
    int DrawnStars() const { return drawnStars_; }
    // The chart on paper: one page for the target, vector drawing and text.
    void PrintChart(QPagedPaintDevice& device);
    // Written whole or not at all; false with the reason.
    bool SavePdf(const QString& path, QString* why);

    QLineEdit* txtTarget = nullptr;
    QPushButton* cmdFind = nullptr;
    QLabel* labTarget = nullptr;
    gui::DrawSurface* picChart = nullptr;
    QLabel* labSky = nullptr;
    QListWidget* lstRoute = nullptr;
    QPushButton *cmdZoomIn = nullptr, *cmdZoomOut = nullptr, *cmdCentre = nullptr;
    QPushButton *cmdPrint = nullptr, *cmdPDF = nullptr;

    static constexpr double kFaintestDrawn = 10.5;  // magnitude

protected:
    void refresh() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildUi();
    // Step `index` of the route in words, in the window's language.
    QString StepText(std::size_t index) const;
    // Target's place, the sky's brightness and the limits for the instant.
    void computeSky();
    astro::View makeView(double width, double height);
    // Stars go to `starCanvas` when given, which is then shown by `starsDone`
    // before anything drawn over them.
    void drawOn(gui::SkyCanvas& c, const astro::View& v, double width, double height, bool paper,
                gui::SkyCanvas* starCanvas = nullptr, const std::function<void()>& starsDone = {});
    void fillRoute();
    const std::vector<SkyStar>& starsAround(double radius);
    const std::vector<SkyObject>& objectsAround(double radius);
    void refreshCache(double radius);
    void drawRoute(gui::SkyCanvas& c, const astro::View& v, QColor colour, double px);

    std::unique_ptr<FinderSky> sky_;
    SkyTarget target_;
    QString targetName_;
    double centreRa_ = 0, centreDec_ = 0;
    double fieldDeg_ = 10;
    double limit_ = 0, reach_ = 0, finderLimit_ = 0;
    double targetAlt_ = 0, targetAz_ = 0;
    astro::View view_;
    std::optional<double> at_;
    astro::HopRoute route_;
    bool sunAsked_ = false;
    int drawnStars_ = 0;
    struct CacheKey {
        bool valid = false;
        double ra = 0, dec = 0, radius = 0, limit = 0, jd = 0;
    } cache_;
    std::vector<SkyStar> cachedStars_;
    std::vector<SkyObject> cachedObjects_;
    bool dragging_ = false;
    double dragX_ = 0, dragY_ = 0;
};

}  // namespace skywin
