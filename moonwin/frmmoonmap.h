// A photograph of the full Moon with the names of large features and craters;
// a click on it hides or shows the names.
#pragma once

#include <QStringList>

#include "gui/toolwindow.h"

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

    QLabel* Label1 = nullptr;
    gui::DrawSurface* Picture1 = nullptr;
    bool ShowNames = false;
    QStringList written_;
};

}  // namespace moonwin
