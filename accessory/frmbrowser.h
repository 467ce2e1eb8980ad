// The monthly sky window: an embedded web browser filling the window. It
// shows nitesky.html of the program folder when there is one, else a page
// made for the present month and the observer's place.
#pragma once

#include "gui/toolwindow.h"

class QWebEngineView;
class QWebEngineProfile;

namespace accessory {

class frmBrowser : public gui::ToolWindow {
    Q_OBJECT
public:
    explicit frmBrowser(gui::Session& session, QWidget* parent = nullptr);
    ~frmBrowser() override;

    QWebEngineView* browser() const { return brwWebBrowser; }
    // The file shown: the program folder's page or the made one.
    const QString& pageFile() const { return pageFile_; }
    // Where the made page is written: the user's cache folder.
    static QString MadePagePath();
    // The page has its own surface: night mode dims it with a style of its own.
    void nightModeChanged(bool on) override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Form_Load();
    QString placeName();

    QWebEngineProfile* profile_ = nullptr;
    QWebEngineView* brwWebBrowser = nullptr;
    QString pageFile_;
};

}  // namespace accessory
