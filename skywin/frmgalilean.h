// Jupiter and its four large moons as a chosen instrument shows them, or seen
// from above Jupiter's pole, animated in steps of 30 minutes to 24 hours, with
// Jupiter's face for the central meridian and a panel of the body clicked.
#pragma once

#include <QRectF>
#include <array>
#include <vector>

#include "astro/galileanview.h"
#include "gui/toolwindow.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

namespace gui {
class ClickLabel;
class DrawSurface;
}  // namespace gui

namespace skywin {

class frmGalilean : public gui::ToolWindow {
    Q_OBJECT
public:
    explicit frmGalilean(gui::Session& session, QWidget* parent = nullptr);

    double GalInstant = 0;  // local serial shown
    bool RealView = false;

    // The window's activation: edge-on chart with real view, drawn afresh.
    void Activate();
    // Sets the instant and computes the Sun, Jupiter and the moons for it.
    void ComputeFor(double instant);
    void DrawGalilean();
    void ShowJupiterFace();
    // The body panel of a hit (0 Jupiter, 1..4 a moon).
    void ShowBodyPanel(int body);
    void Tick();
    astro::Instrument instrument() const;
    // Number of the face picture shown (1..36), 0 before the first drawing.
    int faceNumber() const { return face_; }
    // Where the last edge-on drawing put the moons' letters, pixels of ct.
    const std::vector<QRectF>& letterPlaces() const { return letterPlaces_; }

    // Controls, named as their objectName.
    gui::DrawSurface* ct = nullptr;
    QGroupBox *fraView = nullptr, *fraAnimation = nullptr;
    QRadioButton *optViewBino = nullptr, *optViewRefractor = nullptr, *optViewTele = nullptr, *optViewNewton = nullptr;
    QPushButton *cmdOrbit = nullptr, *cmdPA = nullptr;
    QCheckBox* chkAsSeen = nullptr;  // the edge-on chart as the user's optical path shows it
    QLabel* labDir = nullptr;
    QPushButton *cmdPast = nullptr, *cmdStop = nullptr, *cmdPause = nullptr, *cmdFuture = nullptr;
    QComboBox* cmbInt = nullptr;
    QLabel* imgJCM = nullptr;
    QLabel* labData = nullptr;
    gui::ClickLabel* picMoon = nullptr;
    QLabel* labMoon = nullptr;
    QTimer* Timer1 = nullptr;
    QLabel *Label1 = nullptr, *Image1 = nullptr;
    QFrame* Line1 = nullptr;

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    std::vector<QRectF> letterPlaces_;
    void buildUi();
    void cmdOrbit_Click();
    void cmdPA_Click();
    void chkAsSeen_Click();
    void enableViewChoices();
    void cmdStop_Click();
    void ct_MouseDown(double x, double y);

    int face_ = 0;
    bool activated_ = false;
    // Jupiter's figures of the last drawing, for its panel.
    double jupDist_ = 0, jupDiameter_ = 0, jupPhase_ = 0;
    float jupMagnitude_ = 0;
};

}  // namespace skywin
