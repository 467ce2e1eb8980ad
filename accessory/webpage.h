// The monthly sky page's web view: the part of the sky window that needs the
// web engine, provided by a plugin module that the window loads when it opens.
#pragma once

#include <QtPlugin>

class QString;
class QWidget;

namespace accessory {

class WebPageModule {
public:
    virtual ~WebPageModule() = default;

    // A web view for local pages (a QWebEngineView with its loadFinished(bool)
    // and titleChanged(QString) signals) in a profile of its own that keeps
    // nothing on disk, reads only the files load() names, runs no script of the page,
    // opens no window and sends nothing over WebRTC. Its profile is a child of
    // `parent` made after the view, so the view (and its page) goes first.
    virtual QWidget* createView(QWidget* parent) = 0;
    // Shows the HTML file `page` with the pictures and style sheets of
    // `folder` that it names by relative addresses.
    virtual void load(QWidget* view, const QString& folder, const QString& page) = 0;
    virtual void setHtml(QWidget* view, const QString& html) = 0;
    // Dims the page (and every page loaded later) dim red on black, or back.
    virtual void setNight(QWidget* view, bool on) = 0;
};

}  // namespace accessory

#define NoxWebPageModule_iid "org.nox.WebPageModule/1"
Q_DECLARE_INTERFACE(accessory::WebPageModule, NoxWebPageModule_iid)
