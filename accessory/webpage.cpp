// The web view of the monthly sky page, with the web engine behind it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QCoreApplication>
#include <QObject>
#include <QOpenGLContext>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>
#include <unistd.h>

#include "accessory/webpage.h"

// QtGui's context that the contexts of the application share (what
// Qt::AA_ShareOpenGLContexts makes when set before the application starts).
void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace accessory {

namespace {

// Pages are read through a scheme of their own, from the page file and the
// pictures and style sheets of the program folder; no file address is read.
const QByteArray kScheme = "noxpage";
const QString kPageUrl = QStringLiteral("noxpage://local/nitesky.html");

// Nothing but the page's own scheme and inline data: nothing leaves the
// computer, and no other file is read.
class LocalOnly : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QString scheme = info.requestUrl().scheme();
        if (scheme != QLatin1String(kScheme) && scheme != QLatin1String("data")) info.block(true);
    }
};

class FolderPages : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void show(const QString& folder, const QString& page) {
        folder_ = QFileInfo(folder).canonicalFilePath();
        page_ = page;
    }
    void requestStarted(QWebEngineUrlRequestJob* job) override {
        const QUrl url = job->requestUrl();
        const QString path = url.path();
        QString file;
        QString mime;
        if (url.host() == QLatin1String("local") && path == QLatin1String("/nitesky.html")) {
            file = page_;
            mime = QStringLiteral("text/html");
        } else if (url.host() == QLatin1String("local") && !folder_.isEmpty()) {
            // A picture or style sheet inside the program folder, links resolved.
            const QString found = QFileInfo(folder_ + path).canonicalFilePath();
            mime = QMimeDatabase().mimeTypeForFile(found, QMimeDatabase::MatchExtension).name();
            if (found.startsWith(folder_ + QLatin1Char('/')) &&
                (mime.startsWith(QLatin1String("image/")) || mime == QLatin1String("text/css")))
                file = found;
        }
        auto* f = new QFile(file, job);
        if (file.isEmpty() || !f->open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        job->reply(mime.toUtf8(), f);
    }

private:
    QString folder_, page_;
};

// Follows no link out of local files and opens no window.
class LocalPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
        return url.scheme() == QLatin1String(kScheme) || url.scheme() == QLatin1String("data") ||
               url.scheme() == QLatin1String("about");
    }
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
};

// The night style: the page in dim red of its brightness on black, white no
// brighter than the windows' night texts (168 of 255). It is added
// by the program's own script in a world of its own, which runs while the
// page's scripts are off and which the page cannot see.
QString NightScript(bool on) {
    return QStringLiteral(R"((function (on) {
  var old = document.getElementById('noxNight');
  if (old) old.remove();
  if (!on) return;
  var m = '0.2 0.26 0.19 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 1 0';
  var box = document.createElement('div');
  box.id = 'noxNight';
  box.innerHTML = '<svg width="0" height="0" style="position:absolute"><filter id="noxNightRed" ' +
      'color-interpolation-filters="sRGB"><feColorMatrix type="matrix" values="' + m + '"/></filter></svg>' +
      '<style>html{background:#000 !important}body{filter:url(#noxNightRed)}' +
      '::-webkit-scrollbar{background:#000}::-webkit-scrollbar-thumb{background:#400}</style>';
  (document.body || document.documentElement).appendChild(box);
})(%1);)")
        .arg(on ? QStringLiteral("true") : QStringLiteral("false"));
}

// Switches of the engine, read once when it starts: WebRTC sends no UDP
// outside a proxy (and there is none).
void PrepareEngine() {
    static bool done = false;
    if (done) return;
    done = true;
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const QByteArray webrtc = "--force-webrtc-ip-handling-policy=disable_non_proxied_udp";
    if (!flags.contains(webrtc)) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + ' ' + webrtc).trimmed());
    // The engine's sandbox cannot run for the root user; pages that run no
    // script and load only local files are shown without it then.
    if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The engine shares its surfaces with the view through the application's
    // shared OpenGL context; the program makes it only now, with the engine.
    if (!QOpenGLContext::globalShareContext()) {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        auto* shared = new QOpenGLContext(QCoreApplication::instance());
        shared->setFormat(QSurfaceFormat::defaultFormat());
        shared->create();
        qt_gl_set_global_share_context(shared);
    }
    QWebEngineUrlScheme scheme(kScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

}  // namespace

class WebPages : public QObject, public WebPageModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID NoxWebPageModule_iid)
    Q_INTERFACES(accessory::WebPageModule)

public:
    QWidget* createView(QWidget* parent) override {
        PrepareEngine();
        auto* view = new QWebEngineView(parent);
        auto* profile = new QWebEngineProfile(parent);  // off the record: no cookies or cache on disk
        profile->setUrlRequestInterceptor(new LocalOnly(profile));
        profile->installUrlSchemeHandler(kScheme, new FolderPages(profile));
        QWebEngineSettings* s = profile->settings();
        s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        s->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
        s->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
        s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        s->setAttribute(QWebEngineSettings::WebGLEnabled, false);
        s->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
        s->setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
        s->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
        s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
        s->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
        view->setPage(new LocalPage(profile, view));
        return view;
    }
    void load(QWidget* view, const QString& folder, const QString& page) override {
        auto* v = qobject_cast<QWebEngineView*>(view);
        if (!v) return;
        auto* pages = v->page()->profile()->findChild<FolderPages*>();
        if (!pages) return;
        pages->show(folder, page);
        v->load(QUrl(kPageUrl));
    }
    void setHtml(QWidget* view, const QString& html) override {
        if (auto* v = qobject_cast<QWebEngineView*>(view)) v->setHtml(html);
    }
    void setNight(QWidget* view, bool on) override {
        auto* v = qobject_cast<QWebEngineView*>(view);
        if (!v) return;
        QWebEnginePage* page = v->page();
        page->setBackgroundColor(on ? Qt::black : Qt::white);
        QWebEngineScriptCollection& scripts = page->scripts();
        for (const QWebEngineScript& s : scripts.find(QStringLiteral("noxNight"))) scripts.remove(s);
        if (on) {
            // Pages loaded later are dimmed as soon as they are read.
            QWebEngineScript script;
            script.setName(QStringLiteral("noxNight"));
            script.setInjectionPoint(QWebEngineScript::DocumentReady);
            script.setWorldId(QWebEngineScript::ApplicationWorld);
            script.setSourceCode(NightScript(true));
            scripts.insert(script);
        }
        page->runJavaScript(NightScript(on), QWebEngineScript::ApplicationWorld);
    }
};

}  // namespace accessory

#include "webpage.moc"
