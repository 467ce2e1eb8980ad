// A photograph of the full Moon with the names of large features and craters;
// a click on it hides or shows the names. Drawn north up with Mare Crisium on
// the right, or as the user's optical path shows the Moon. The night side at
// the shown instant is darkened, the terminator drawn as a line.
#pragma once

#include <QImage>
#include <QStringList>

#include "astro/optics.h"
#include "astro/terminator.h"
#include "gui/toolwindow.h"

class QCheckBox;
class QLabel;

namespace gui {
class DrawSurface;
}

namespace moonwin {

class frmMoonMap : public gui::ToolWindow {
    Q_OBJECT
public:
    explicit frmMoonMap(gui::Session& s, QWidget* parent = nullptr);

    bool showNames() const { return ShowNames; }
    // The names written on the picture now, in the order they were written.
    const QStringList& writtenNames() const { return written_; }
    // The Sun on the Moon at the instant last drawn.
    const astro::SunOnMoon& sunOnMoon() const { return sun_; }

protected:
    void nightModeChanged(bool on) override;
    void refresh() override;

private:
    void Picture1_Click();
    void WriteNames();
    void chkAsSeen_Click();
    // The photograph and the names as the check box asks.
    void drawMap();
    astro::ViewFlips flips();
    // The photograph with the night side darkened and the terminator, north up.
    QImage litPhoto() const;

    QLabel* Label1 = nullptr;
    gui::DrawSurface* Picture1 = nullptr;
    QCheckBox* chkAsSeen = nullptr;
    bool ShowNames = false;
    QImage photo_;  // north up, Mare Crisium on the right
    QStringList written_;
    astro::SunOnMoon sun_;
};

}  // namespace moonwin
