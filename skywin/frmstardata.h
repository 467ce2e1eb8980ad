// Everything the catalogue holds about the star picked on the planets chart,
// with what follows from it: absolute magnitude, luminosity, the Sun's
// magnitude seen from the star, temperature, its place in the sky now and its
// rise, transit and set; a wider layout adds the HR diagram, the spectral
// classes and the proper motion.
#pragma once

#include <array>

#include "astro/stardata.h"
#include "gui/toolwindow.h"

class QLabel;
class QPushButton;

namespace gui {
class DrawSurface;
}

namespace skywin {

inline constexpr int kStarRows = 21;

class frmStarData : public gui::ToolWindow {
    Q_OBJECT
public:
    explicit frmStarData(gui::Session& session, QWidget* parent = nullptr);

    bool StarExpanded = false;
    double StarAbsMag = 0;
    double StarLum = 0;

    // Reads record SelectedStar of the catalogue and fills the rows; false
    // when the record cannot be read (the rows stay empty).
    bool LoadStar();
    void SizeStarWindow();
    void DrawHRMarker();

    std::array<QLabel*, kStarRows> Label2{};
    std::array<QLabel*, kStarRows> labS{};
    gui::DrawSurface* picHRD = nullptr;
    QLabel *Image2 = nullptr, *labHRD = nullptr, *labSpectra = nullptr, *labClasses = nullptr, *labMotion = nullptr;
    QPushButton* cmdMore = nullptr;

private:
    void buildUi();

    astro::StarFigures figures_;
    QString error_;
};

}  // namespace skywin
