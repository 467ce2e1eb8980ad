#include "accessory/frmbrowser.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QShortcut>
#include <QStandardPaths>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <unistd.h>

#include "accessory/nitesky.h"
#include "astro/time.h"
#include "gui/session.h"

namespace accessory {

namespace {

// A local page loads local files only: nothing leaves the computer.
class LocalOnly : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QString scheme = info.requestUrl().scheme();
        if (scheme != QLatin1String("file") && scheme != QLatin1String("data")) info.block(true);
    }
};

// Adds (or removes) the night style: the page in dim red of its brightness on black.
QString NightScript(bool on) {
    return QStringLiteral(R"((function (on) {
  var old = document.getElementById('noxNight');
  if (old) old.remove();
  if (!on) return;
  var m = '0.24 0.31 0.24 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 1 0';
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

}  // namespace

frmBrowser::frmBrowser(gui::Session& session, QWidget* parent) : gui::ToolWindow(session, parent) {
    setObjectName(QStringLiteral("frmBrowser"));
    // The engine's sandbox cannot run for the root user; a page that loads
    // only local files is shown without it then.
    if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    Form_Load();
}

frmBrowser::~frmBrowser() {
    // The page goes before its profile.
    delete brwWebBrowser;
    brwWebBrowser = nullptr;
}

QString frmBrowser::MadePagePath() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir().mkpath(cache);
    return QDir(cache).filePath(QStringLiteral("nitesky.html"));
}

void frmBrowser::Form_Load() {
    resize(1024, 600);
    profile_ = new QWebEngineProfile(this);  // off the record: no cookies or cache on disk
    profile_->setUrlRequestInterceptor(new LocalOnly(profile_));
    profile_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    brwWebBrowser = new QWebEngineView(this);
    brwWebBrowser->setObjectName(QStringLiteral("brwWebBrowser"));
    brwWebBrowser->setPage(new QWebEnginePage(profile_, brwWebBrowser));
    brwWebBrowser->move(0, 0);
    // Escape closes the window also while the page has the keyboard.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, &QWidget::close);

    pageFile_ = session().filePath(QStringLiteral("nitesky.html"));
    if (!QFileInfo(pageFile_).isFile()) {
        const astro::CivilTime now = astro::FromSerial(session().Instant());
        const QString html = MonthlySkyPage(st(), now.year, now.month, placeName(), session().folder());
        pageFile_ = MadePagePath();
        QSaveFile out(pageFile_);
        if (!out.open(QIODevice::WriteOnly) || out.write(html.toUtf8()) < 0 || !out.commit()) {
            pageFile_.clear();
            brwWebBrowser->setHtml(QStringLiteral("<html><body style=\"font-family:sans-serif\"><h2>The monthly "
                                                  "sky page is missing</h2><p>There is no nitesky.html in the "
                                                  "program folder, and the page for this month could not be "
                                                  "written to %1.</p></body></html>")
                                       .arg(MadePagePath().toHtmlEscaped()));
        }
    }
    if (!pageFile_.isEmpty()) brwWebBrowser->load(QUrl::fromLocalFile(pageFile_));
    brwWebBrowser->resize(size());
}

QString frmBrowser::placeName() {
    if (!session().cityName.isEmpty()) return session().cityName;
    return session().start.city.isEmpty() ? QStringLiteral("your place") : session().start.city;
}

void frmBrowser::nightModeChanged(bool on) {
    if (!brwWebBrowser) return;
    brwWebBrowser->page()->setBackgroundColor(on ? Qt::black : Qt::white);
    QWebEngineScriptCollection& scripts = brwWebBrowser->page()->scripts();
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
    brwWebBrowser->page()->runJavaScript(NightScript(on), QWebEngineScript::ApplicationWorld);
}

void frmBrowser::resizeEvent(QResizeEvent* e) {
    gui::ToolWindow::resizeEvent(e);
    if (brwWebBrowser) brwWebBrowser->resize(size());
}

}  // namespace accessory
