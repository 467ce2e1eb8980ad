#include "accessory/frmbrowser.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSaveFile>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>
#include <memory>

#include "accessory/nitesky.h"
#include "accessory/webpage.h"
#include "astro/time.h"
#include "gui/module.h"
#include "gui/session.h"

namespace accessory {

namespace {

QtMessageHandler gBeforeLoad = nullptr;

// The web engine's module. The engine warns that it starts after the
// application (it wants to be linked to the program): here that is the point.
WebPageModule* LoadWebPages(QString* error) {
    gBeforeLoad = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!text.startsWith(QLatin1String("Qt WebEngine seems to be initialized from a plugin")))
            gBeforeLoad(type, context, text);
    });
    WebPageModule* pages = gui::LoadModuleAs<WebPageModule>(QStringLiteral("noxweb"), error);
    qInstallMessageHandler(gBeforeLoad);
    return pages;
}

}  // namespace

frmBrowser::frmBrowser(gui::Session& session, QWidget* parent) : gui::ToolWindow(session, parent) {
    setObjectName(QStringLiteral("frmBrowser"));
    // A picture of the window waits for the page (see pageLoaded).
    setProperty("pictureReady", false);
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
    // Escape closes the window also while the page has the keyboard.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, &QWidget::close);

    // The web engine comes with its module, loaded the first time the page opens.
    QString error;
    web_ = LoadWebPages(&error);
    if (!web_) {
        auto* note = new QLabel(
            tr("The monthly sky page cannot be shown: the web page component of the program is "
               "missing or damaged. Install the program again.\r\n\r\n%1")
                .arg(error),
            this);
        note->setObjectName(QStringLiteral("brwWebBrowser"));
        note->setWordWrap(true);
        note->setAlignment(Qt::AlignCenter);
        note->setMargin(40);
        brwWebBrowser = note;
        brwWebBrowser->resize(size());
        shown_ = true;
        setProperty("pictureReady", true);
        return;
    }
    brwWebBrowser = web_->createView(this);
    brwWebBrowser->setObjectName(QStringLiteral("brwWebBrowser"));
    brwWebBrowser->move(0, 0);
    // Shown once loaded and painted: a picture of the window taken then shows the page.
    connect(brwWebBrowser, SIGNAL(loadFinished(bool)), this, SLOT(pageLoaded()));

    pageFile_ = session().filePath(QStringLiteral("nitesky.html"));
    if (!QFileInfo(pageFile_).isFile()) {
        const astro::CivilTime now = astro::FromSerial(session().Instant());
        const QString html = MonthlySkyPage(st(), now.year, now.month, placeName(), session().folder());
        pageFile_ = MadePagePath();
        QSaveFile out(pageFile_);
        if (!out.open(QIODevice::WriteOnly) || out.write(html.toUtf8()) < 0 || !out.commit()) {
            pageFile_.clear();
            web_->setHtml(brwWebBrowser,
                          tr("<html><body style=\"font-family:sans-serif\"><h2>The monthly "
                             "sky page is missing</h2><p>There is no nitesky.html in the "
                             "program folder, and the page for this month could not be "
                             "written to %1.</p></body></html>")
                              .arg(MadePagePath().toHtmlEscaped()));
        }
    }
    if (!pageFile_.isEmpty()) web_->load(brwWebBrowser, session().folder(), pageFile_);
    brwWebBrowser->resize(size());
}

void frmBrowser::pageLoaded() {
    // The engine paints a moment after the load: the page is shown once the
    // view draws more than its background, or after a few seconds (a blank page).
    shown_ = false;
    auto* poll = new QTimer(this);
    poll->setInterval(50);
    auto tries = std::make_shared<int>(0);
    connect(poll, &QTimer::timeout, this, [this, poll, tries] {
        const QImage image = brwWebBrowser->grab().toImage();
        bool painted = false;
        if (!image.isNull()) {
            const QRgb first = image.pixel(0, 0);
            for (int y = 0; y < image.height() && !painted; y += 4)
                for (int x = 0; x < image.width() && !painted; x += 4) painted = image.pixel(x, y) != first;
        }
        if (painted || ++*tries >= 60) {
            poll->deleteLater();
            shown_ = true;
            setProperty("pictureReady", true);
        }
    });
    poll->start();
}

QString frmBrowser::placeName() {
    if (!session().cityName.isEmpty()) return session().cityName;
    return session().start.city.isEmpty() ? tr("your place") : session().start.city;
}

void frmBrowser::nightModeChanged(bool on) {
    if (web_ && brwWebBrowser) web_->setNight(brwWebBrowser, on);
}

void frmBrowser::resizeEvent(QResizeEvent* e) {
    gui::ToolWindow::resizeEvent(e);
    if (brwWebBrowser) brwWebBrowser->resize(size());
}

}  // namespace accessory
