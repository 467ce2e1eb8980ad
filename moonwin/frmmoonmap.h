// A photograph of the full Moon with the names of large features and craters;
// a click on it hides or shows the names. Drawn north up with Mare Crisium on
// the right, or as the user's optical path shows the Moon.
#pragma once

#include <QImage>
#include <QStringList>

#include "astro/optics.h"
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

protected:
    void nightModeChanged(bool on) override;

private:
    void Picture1_Click();
    void WriteNames();
    void chkAsSeen_Click();
    // The photograph and the names as the check box asks.
    void drawMap();
    astro::ViewFlips flips();

    QLabel* Label1 = nullptr;
    gui::DrawSurface* Picture1 = nullptr;
    QCheckBox* chkAsSeen = nullptr;
    bool ShowNames = false;
    QImage photo_;  // north up, Mare Crisium on the right
    QStringList written_;
};

}  // namespace moonwin
