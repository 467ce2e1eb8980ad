// A map of the whole Earth with the observer and the points below the Sun,
// the Moon and the planets Mercury to Saturn, an optional coordinate grid and
// a read-out of the mouse position.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <vector>

#include "astro/worldmap.h"
#include "gui/toolwindow.h"

class QCheckBox;
class QLabel;

namespace gui {
class DrawSurface;
}

namespace skywin {

class frmWorld : public gui::ToolWindow {
    Q_OBJECT
public:
    explicit frmWorld(gui::Session& session, QWidget* parent = nullptr);

    double WorldInstant = 0;  // local serial drawn
    bool WorldGrid = false;

    void DrawWorldMap();
    void DrawWorldGrid();
    // ra, dec in radians; radius in degrees of longitude.
    void PlotSubPoint(double ra, double dec, double radius, QColor colour, const QString& name);

    // Where the last drawing put each name and its marker, pixels of picW.
    struct LabelPlace {
        QString name;
        QRectF text, marker;
    };
    const std::vector<LabelPlace>& labelPlaces() const { return labelPlaces_; }
    void picW_MouseMove(double x, double y);

    gui::DrawSurface* picW = nullptr;
    QCheckBox* chkGrid = nullptr;
    QLabel *labCoo = nullptr, *LabDate = nullptr;

protected:
    void refresh() override;

private:
    struct PendingLabel {
        QString name;
        astro::SubPointPlace place;
        double radius;
        QRectF marker;
    };
    void PlaceLabels();
    std::vector<PendingLabel> pending_;
    std::vector<LabelPlace> labelPlaces_;
    void buildUi();
};

}  // namespace skywin
