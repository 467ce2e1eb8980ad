// The monthly sky window: an embedded web browser filling the window. It
// shows nitesky.html of the program folder when there is one, else a page
// made for the present month and the observer's place.
#pragma once

#include "gui/toolwindow.h"

namespace accessory {

class WebPageModule;

class frmBrowser : public gui::ToolWindow {
    Q_OBJECT
public:
    explicit frmBrowser(gui::Session& session, QWidget* parent = nullptr);
    ~frmBrowser() override;

    // The web view (a QWebEngineView), or a label saying why there is none.
    QWidget* browser() const { return brwWebBrowser; }
    // Whether the page has been loaded (or failed to) and painted since.
    bool pageShown() const { return shown_; }
    // The file shown: the program folder's page or the made one.
    const QString& pageFile() const { return pageFile_; }
    // Where the made page is written: the user's cache folder.
    static QString MadePagePath();
    // The page has its own surface: night mode dims it with a style of its own.
    void nightModeChanged(bool on) override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private slots:
    void pageLoaded();

private:
    void Form_Load();
    QString placeName();

    WebPageModule* web_ = nullptr;
    QWidget* brwWebBrowser = nullptr;
    QString pageFile_;
    bool shown_ = false;
};

}  // namespace accessory
