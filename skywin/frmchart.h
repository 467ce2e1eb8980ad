// The whole sky as a map of right ascension and declination with the
// meridian, the horizon, the Sun, the Moon and the planets Mercury to Saturn;
// read-outs of the mouse position, and a click on a star opens its data.
#pragma once

#include <QRectF>
#include <QString>
#include <vector>

#include "gui/toolwindow.h"

class QLabel;

namespace gui {
class DrawSurface;
}

namespace skywin {

class frmChart : public gui::ToolWindow {
    Q_OBJECT
public:
    explicit frmChart(gui::Session& session, QWidget* parent = nullptr);

    double ChartInstant = 0;  // local serial drawn

    void DrawPlanetsChart();
    void picS_MouseMove(double x, double y);
    void picS_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers keys, double x, double y);

    // Where the last drawing put each name and its disc, pixels of picS.
    struct LabelPlace {
        QString name;
        QRectF text, marker;
    };
    const std::vector<LabelPlace>& labelPlaces() const { return labelPlaces_; }

    gui::DrawSurface* picS = nullptr;
    QLabel *LabCoo = nullptr, *LabHor = nullptr, *LabEcl = nullptr, *LabDate = nullptr;

protected:
    void refresh() override;

private:
    struct ChartBody {
        QString name;
        double ra, dec, radius;  // degrees
    };
    void buildUi();
    void PlaceLabels(const std::vector<ChartBody>& bodies);
    std::vector<LabelPlace> labelPlaces_;
};

}  // namespace skywin
