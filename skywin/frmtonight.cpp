#include "skywin/frmtonight.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QShortcut>
#include <QTableWidget>
#include <array>
#include <cmath>
#include <map>

#include "astro/angles.h"
#include "astro/time.h"
#include "gui/names.h"
#include "gui/drawsurface.h"
#include "gui/message.h"
#include "gui/place.h"
#include "gui/session.h"
#include "gui/texts.h"

namespace skywin {

namespace {

using gui::ToQString;

constexpr int kWidth = 960, kHeight = 600;                                              // pixels
constexpr double kBarSun = 30, kBarMoonTop = 33, kBarMoonBottom = 41, kBarHeight = 58;  // bar rows, pixels

// The Sun-Moon clock's colours.
const QColor kDay(17, 202, 255), kCivil(33, 122, 155), kNautical(0, 65, 162), kAstronomical(0, 26, 66), kNight(0, 0, 0),
    kMoonUp(198, 198, 198), kTick(255, 123, 0);

const char* const kColumns[] = {
    QT_TRANSLATE_NOOP("skywin::frmTonight", "Target"), QT_TRANSLATE_NOOP("skywin::frmTonight", "From"),
    QT_TRANSLATE_NOOP("skywin::frmTonight", "To"),     QT_TRANSLATE_NOOP("skywin::frmTonight", "Best"),
    QT_TRANSLATE_NOOP("skywin::frmTonight", "Where"),  QT_TRANSLATE_NOOP("skywin::frmTonight", "Mag"),
    QT_TRANSLATE_NOOP("skywin::frmTonight", "Size"),   QT_TRANSLATE_NOOP("skywin::frmTonight", "Note")};

QColor SkyColour(double sunAlt) {
    if (sunAlt > astro::kSunsetAltitude) return kDay;
    if (sunAlt > astro::kCivilAltitude) return kCivil;
    if (sunAlt > astro::kNauticalAltitude) return kNautical;
    if (sunAlt > astro::kAstronomicalAltitude) return kAstronomical;
    return kNight;
}

QString SizeText(double arcsec) {
    if (arcsec <= 0) return {};
    if (arcsec < 120) return QString::number(arcsec, 'f', arcsec < 10 ? 1 : 0) + QStringLiteral("\"");
    return QString::number(arcsec / 60, 'f', 0) + QStringLiteral("'");
}

QString Said(const char* text) { return QCoreApplication::translate("skywin::frmTonight", text); }

// The core writes a target's note and the night's texts in English (noxsky
// prints them as they are); the window says them in its language by their
// known forms, names through the name tables, and anything else as it is.
[[maybe_unused]] const char* const kDeepSkyKinds[] = {
    QT_TRANSLATE_NOOP("DeepSky", "double star"),      QT_TRANSLATE_NOOP("DeepSky", "elliptical galaxy"),
    QT_TRANSLATE_NOOP("DeepSky", "globular cluster"), QT_TRANSLATE_NOOP("DeepSky", "irregular galaxy"),
    QT_TRANSLATE_NOOP("DeepSky", "nebula"),           QT_TRANSLATE_NOOP("DeepSky", "open cluster"),
    QT_TRANSLATE_NOOP("DeepSky", "planetary nebula"), QT_TRANSLATE_NOOP("DeepSky", "reflection nebula"),
    QT_TRANSLATE_NOOP("DeepSky", "spiral galaxy"),    QT_TRANSLATE_NOOP("DeepSky", "star cloud"),
    QT_TRANSLATE_NOOP("DeepSky", "supernova remnant")};

QString NoteText(const std::string& note) {
    enum Arg { Plain, Name, Kind };  // how a captured piece is said
    struct Form {
        const char* pattern;
        const char* text;
        std::array<Arg, 3> args;
    };
    static const Form kForms[] = {
        {"^age (\\S+) d, (.+), (\\d+)% lit$",
         QT_TRANSLATE_NOOP("skywin::frmTonight", "age %1 d, %2, %3% lit"),
         {Plain, Name, Plain}},
        {"^(\\d+)% lit, disc (\\d+)\"$", QT_TRANSLATE_NOOP("skywin::frmTonight", "%1% lit, disc %2\""), {}},
        {"^moons: (\\d+) east, (\\d+) west$", QT_TRANSLATE_NOOP("skywin::frmTonight", "moons: %1 east, %2 west"), {}},
        {"^moons: (\\d+) east, (\\d+) west, (\\d+) at the disc$",
         QT_TRANSLATE_NOOP("skywin::frmTonight", "moons: %1 east, %2 west, %3 at the disc"),
         {}},
        {"^rings open (\\S+)\u00B0$", QT_TRANSLATE_NOOP("skywin::frmTonight", "rings open %1\u00B0"), {}},
        {"^disc (\\S+)\", a star-like dot$", QT_TRANSLATE_NOOP("skywin::frmTonight", "disc %1\", a star-like dot"), {}},
        {"^(.+), class (\\S+)$", QT_TRANSLATE_NOOP("skywin::frmTonight", "%1, class %2"), {}},
        {"^([a-z ]+), (\\S+): larger than the 1.5\u00B0 field$",
         QT_TRANSLATE_NOOP("skywin::frmTonight", "%1, %2: larger than the 1.5\u00B0 field"),
         {Kind, Plain}},
        {"^([a-z ]+), (\\S+): fills the 1.5\u00B0 field$",
         QT_TRANSLATE_NOOP("skywin::frmTonight", "%1, %2: fills the 1.5\u00B0 field"),
         {Kind, Plain}},
        {"^([a-z ]+), (\\S+): 1/(\\d+) of the 1.5\u00B0 field$",
         QT_TRANSLATE_NOOP("skywin::frmTonight", "%1, %2: 1/%3 of the 1.5\u00B0 field"),
         {Kind, Plain, Plain}},
    };
    const QString text = ToQString(note);
    for (const Form& f : kForms) {
        static thread_local std::map<const char*, QRegularExpression> compiled;
        auto [it, added] = compiled.try_emplace(f.pattern, QString::fromUtf8(f.pattern));
        const QRegularExpressionMatch m = it->second.match(text);
        if (!m.hasMatch()) continue;
        QString out = Said(f.text);
        for (int i = 1; i <= m.lastCapturedIndex(); ++i) {
            const QString piece = m.captured(i);
            const Arg how = f.args[std::size_t(i - 1)];
            out = out.arg(how == Name   ? gui::Name(piece.toStdString())
                          : how == Kind ? QCoreApplication::translate("DeepSky", piece.toUtf8().constData())
                                        : piece);
        }
        return out;
    }
    return text;
}

// A clock time of the night; one on the next day carries its weekday.
QString ClockOfNight(const astro::Night& n, double serial) {
    const QString text = ToQString(astro::NightClockText(n, serial));
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    if (space < 0) return text;
    return QCoreApplication::translate("Weekday", text.left(space).toUtf8().constData()) + text.mid(space);
}

// "Friday 2024-06-21" with the weekday in the window's language.
QString DayOfNight(double serial) {
    const QString text = ToQString(astro::DayText(serial));
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    return gui::Name(text.left(space).toStdString()) + text.mid(space);
}

// How dark the night gets, as the core's DarknessText says it.
QString DarknessOfNight(const astro::Night& n) {
    const QString low = QString::number(n.darkestSunAltitude, 'f', 1) + gui::kDegree;
    const QString when = ClockOfNight(n, n.darkestTime);
    switch (n.sky) {
    case astro::NightSky::MidnightSun:
        return Said(QT_TRANSLATE_NOOP("skywin::frmTonight",
                                      "Midnight sun: the Sun stays up all night (lowest %1 at %2)"))
            .arg(low, when);
    case astro::NightSky::NoDarkness:
        return Said(QT_TRANSLATE_NOOP("skywin::frmTonight",
                                      "No astronomical darkness: the Sun goes down to %1 at %2; only the Moon, planets "
                                      "and bright stars"))
            .arg(low, when);
    case astro::NightSky::PolarNight:
        if (n.darkestSunAltitude > astro::kAstronomicalAltitude)
            return Said(QT_TRANSLATE_NOOP("skywin::frmTonight",
                                          "Polar night without astronomical darkness: the Sun goes down to %1 at %2"))
                .arg(low, when);
        return Said(QT_TRANSLATE_NOOP("skywin::frmTonight",
                                      "Polar night: the Sun does not rise; the Sun goes down to %1 at %2"))
            .arg(low, when);
    case astro::NightSky::Dark: break;
    }
    return Said(QT_TRANSLATE_NOOP("skywin::frmTonight", "Dark from %1 to %2"))
        .arg(ClockOfNight(n, n.AstronomicalDusk), ClockOfNight(n, n.AstronomicalDawn));
}

// The cells of a target's row.
QStringList RowTexts(const astro::Night& n, const astro::Target& t) {
    if (t.tooNearSun) return {gui::Name(t.title), {}, {}, {}, {}, {}, {}, gui::Name(t.note)};
    return {gui::Name(t.title),
            ClockOfNight(n, t.from),
            ClockOfNight(n, t.to),
            ClockOfNight(n, t.best),
            QCoreApplication::translate("Compass", t.direction.c_str()) + QStringLiteral(", ") +
                QString::number(t.altitude, 'f', 0) + gui::kDegree,
            QString::number(t.magnitude, 'f', 1).replace(QStringLiteral("-0.0"), QStringLiteral("0.0")),
            SizeText(t.sizeArcsec),
            NoteText(t.note)};
}

QString TimesText(const astro::Night& n) {
    auto t = [&n](double s) { return ClockOfNight(n, s); };
    QString dark;
    for (const astro::Interval& iv : n.darkHours)
        dark += (dark.isEmpty() ? QString() : QStringLiteral(", ")) + t(iv.from) + QStringLiteral("-") + t(iv.to);
    return QCoreApplication::translate(
               "skywin::frmTonight",
               "Sunset %1 | civil dusk %2 | nautical dusk %3 | astronomical dusk %4\n"
               "Astronomical dawn %5 | nautical dawn %6 | civil dawn %7 | sunrise %8\n%9\n"
               "Moon: rises %10, sets %11, %12, %13% lit, age %14 days. Dark hours (no Sun, no Moon): "
               "%15 h%16")
        .arg(t(n.SunSet), t(n.CivilDusk), t(n.NauticalDusk), t(n.AstronomicalDusk), t(n.AstronomicalDawn),
             t(n.NauticalDawn), t(n.CivilDawn), t(n.SunRise), DarknessOfNight(n))
        .arg(t(n.MoonRise), t(n.MoonSet), gui::Name(n.moonPhase), QString::number(n.moonFraction * 100, 'f', 0),
             QString::number(n.moonAge, 'f', 1), QString::number(n.darkHoursTotal, 'f', 1),
             dark.isEmpty() ? QString() : QStringLiteral(": ") + dark);
}

// Draws the 24-hour bar into `r` (user units of the painter): the Sun's
// sky colour and, below it, the Moon's hours, with the hours marked.
void PaintBar(QPainter& p, const QRectF& whole, const astro::Night& n, QColor text) {
    // Room at the ends for the first and the last hour's label.
    const double inset = QFontMetricsF(p.font()).horizontalAdvance(QStringLiteral("00"));
    const QRectF r = whole.adjusted(inset, 0, -inset, 0);
    const std::size_t count = n.sunAltitudes.size();
    if (count < 2) return;
    const double w = r.width() / double(count - 1);
    const double sunH = r.height() * kBarSun / kBarHeight;
    const double moonTop = r.height() * kBarMoonTop / kBarHeight,
                 moonH = r.height() * (kBarMoonBottom - kBarMoonTop) / kBarHeight;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const double x = r.left() + double(i) * w;
        const double mid = (n.sunAltitudes[i] + n.sunAltitudes[i + 1]) / 2;
        p.fillRect(QRectF(x, r.top(), w + 0.5, sunH), SkyColour(mid));
        if (n.moonAboveHorizon[i] > 0 && n.moonAboveHorizon[i + 1] > 0)
            p.fillRect(QRectF(x, r.top() + moonTop, w + 0.5, moonH), kMoonUp);
    }
    p.setPen(text);
    QFont f = p.font();
    for (int h = 0; h <= 24; h += 2) {
        const double x = r.left() + r.width() * h / 24;
        p.drawLine(QPointF(x, r.top() + sunH), QPointF(x, r.top() + moonTop + moonH + 2));
        const QString label = QString::number((12 + h) % 24);
        const QRectF box(x - 20, r.top() + moonTop + moonH + 2, 40, r.bottom() - (r.top() + moonTop + moonH + 2));
        p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, label);
    }
    p.setFont(f);
}

// Writes a file whole or not at all.
bool WriteFile(const QString& path, const QByteArray& bytes, QString* why) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (why) *why = file.errorString();
        return false;
    }
    return true;
}

}  // namespace

frmTonight::frmTonight(gui::Session& session, QWidget* parent) : gui::ToolWindow(session, parent) {
    setObjectName(QStringLiteral("frmTonight"));
    setWindowTitle(tr("Tonight"));
    setOuterSize(kWidth, kHeight);
    buildUi();
    QFile cat(session.filePath(QStringLiteral("noxdata.dat")));
    if (cat.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = cat.readAll();
        stars_ = astro::BrightStars(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())),
            astro::kBrightLimit);
    }
    connect(cmdPrev, &QPushButton::clicked, this, [this] { ShowNight(night_.date - 1); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { ShowNight(night_.date + 1); });
    connect(cmdTonight, &QPushButton::clicked, this, [this] { ShowNight(NightOf(Instant())); });
    connect(tblTargets, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { rowActivated(row); });
    // Enter on a row does what a double click does.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto* s = new QShortcut(key, tblTargets, nullptr, nullptr, Qt::WidgetShortcut);
        connect(s, &QShortcut::activated, this, [this] { rowActivated(tblTargets->currentRow()); });
    }
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() == QDialog::Accepted) PrintReport(printer);
    });
    connect(cmdPDF, &QPushButton::clicked, this, [this] {
        saveAs(tr("Save as PDF"), QStringLiteral(".pdf"), tr("PDF files (*.pdf)"), &frmTonight::SavePdf);
    });
    connect(cmdICS, &QPushButton::clicked, this, [this] {
        saveAs(tr("Save as iCalendar"), QStringLiteral(".ics"), tr("iCalendar files (*.ics)"),
               &frmTonight::SaveICalendar);
    });
    connect(cmdCSV, &QPushButton::clicked, this, [this] {
        saveAs(tr("Save as CSV"), QStringLiteral(".csv"), tr("CSV files (*.csv)"), &frmTonight::SaveCsv);
    });
    setRefreshInterval(60000);
    ShowNight(NightOf(Instant()));
    shownFor_ = night_.date;
}

void frmTonight::buildUi() {
    labPlace = gui::Place<QLabel>(this, "labPlace", {8, 6, 660, 22});
    QFont big = labPlace->font();
    big.setPixelSize(15);
    big.setBold(true);
    labPlace->setFont(big);
    cmdPrev = gui::Place<QPushButton>(this, "cmdPrev", {700, 4, 60, 26}, QStringLiteral("<<"));
    cmdTonight = gui::Place<QPushButton>(this, "cmdTonight", {764, 4, 120, 26}, tr("Tonight"));
    cmdNext = gui::Place<QPushButton>(this, "cmdNext", {888, 4, 60, 26}, QStringLiteral(">>"));
    cmdPrev->setToolTip(tr("The night before"));
    cmdNext->setToolTip(tr("The night after"));

    picBar = gui::Place<gui::DrawSurface>(this, "picBar", {8, 36, 944, int(kBarHeight)});

    labTimes = gui::Place<QLabel>(this, "labTimes", {8, 98, 944, 70});
    labTimes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labTimes->setWordWrap(true);

    tblTargets = gui::Place<QTableWidget>(this, "tblTargets", {8, 172, 944, 382}, 0, int(std::size(kColumns)));
    QStringList heads;
    for (const char* c : kColumns) heads << tr(c);
    tblTargets->setHorizontalHeaderLabels(heads);
    tblTargets->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblTargets->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblTargets->setSelectionMode(QAbstractItemView::SingleSelection);
    tblTargets->verticalHeader()->setVisible(false);
    tblTargets->verticalHeader()->setDefaultSectionSize(20);
    tblTargets->horizontalHeader()->setStretchLastSection(true);
    tblTargets->setToolTip(tr("Double-click: show it in the main window at its best time"));
    // Each column at least as wide as its heading in the window's language.
    const int widths[] = {200, 80, 80, 80, 70, 50, 50};
    const QFontMetrics heading(tblTargets->horizontalHeader()->font());
    for (int i = 0; i < int(std::size(widths)); ++i)
        tblTargets->setColumnWidth(i, std::max(widths[i], heading.horizontalAdvance(heads[i]) + 16));

    cmdPrint = gui::Place<QPushButton>(this, "cmdPrint", {8, 564, 120, 28}, tr("Print"));
    cmdPDF = gui::Place<QPushButton>(this, "cmdPDF", {134, 564, 140, 28}, tr("Save as PDF"));
    cmdICS = gui::Place<QPushButton>(this, "cmdICS", {280, 564, 160, 28}, tr("Save as iCalendar"));
    cmdCSV = gui::Place<QPushButton>(this, "cmdCSV", {446, 564, 130, 28}, tr("Save as CSV"));
}

double frmTonight::NightOf(double instant) { return astro::ComingNight(st(), instant); }

astro::PlanPlace frmTonight::place() {
    astro::PlanPlace p;
    const astro::State& s = st();
    p.name = session().cityName.toStdString();
    p.latDeg = s.ObsLat * astro::kDegPerRad;
    p.lonDeg = s.ObsLon * astro::kDegPerRad;
    p.zoneHours = nightZoneHours_;
    return p;
}

QString frmTonight::titleText() {
    const astro::PlanPlace p = place();
    const QString where = !p.name.empty() ? ToQString(p.name)
                                          : QStringLiteral("%1\u00B0%2, %3\u00B0%4")
                                                .arg(std::abs(p.latDeg), 0, 'f', 2)
                                                .arg(p.latDeg < 0 ? 'S' : 'N')
                                                .arg(std::abs(p.lonDeg), 0, 'f', 2)
                                                .arg(p.lonDeg < 0 ? 'W' : 'E');
    return where + tr(": the night of ") + DayOfNight(night_.date);
}

void frmTonight::ShowNight(double date) {
    astro::PlanOptions o;
    o.stars = stars_;
    gui::KeepDst keep(session());  // the night's own daylight saving
    keep.follow(std::floor(date) + 0.75);
    night_ = astro::PlanNight(st(), std::floor(date), o);
    nightZoneHours_ = st().TimeZone * 24.0;
    labPlace->setText(titleText());
    labTimes->setText(TimesText(night_));
    drawBar();
    fillTable();
}

void frmTonight::refresh() {
    // In real time the window moves on to the next night at noon.
    const double now = NightOf(Instant());
    if (now == shownFor_) return;
    shownFor_ = now;
    ShowNight(now);
}

void frmTonight::drawBar() {
    picBar->Scale(0, 0, picBar->width(), picBar->height());
    picBar->Cls();
    QImage img(picBar->size(), QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setFont(picBar->font());
    PaintBar(p, QRectF(0, 0, img.width(), img.height()), night_, Qt::white);
    p.end();
    picBar->SetPicture(img);
}

void frmTonight::fillTable() {
    tblTargets->clearContents();
    tblTargets->setRowCount(int(night_.targets.size()));
    for (int r = 0; r < int(night_.targets.size()); ++r) {
        const QStringList cells = RowTexts(night_, night_.targets[std::size_t(r)]);
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c >= 1 && c <= 6) item->setTextAlignment(Qt::AlignCenter);
            tblTargets->setItem(r, c, item);
        }
    }
}

void frmTonight::rowActivated(int row) {
    if (row < 0 || row >= int(night_.targets.size())) return;
    const astro::Target& t = night_.targets[std::size_t(row)];
    if (t.tooNearSun) return;
    emit showInMain(t.best, ToQString(t.name), t.ra * astro::kDegPerRad);
}

void frmTonight::PrintReport(QPrinter& printer) {
    QPainter p;
    if (!p.begin(&printer)) return;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double dpi = printer.resolution();
    QFont body = font();
    body.setPointSizeF(9);
    QFont title = body;
    title.setPointSizeF(14);
    title.setBold(true);
    p.setPen(Qt::black);
    p.setFont(title);
    double y = 0;
    const double titleH = p.fontMetrics().height() * 1.4;
    p.drawText(QRectF(0, y, page.width(), titleH), Qt::AlignLeft | Qt::AlignVCenter, labPlace->text());
    y += titleH;
    p.setFont(body);
    const double barH = dpi * 0.45;
    PaintBar(p, QRectF(0, y, page.width(), barH), night_, Qt::black);
    y += barH + dpi * 0.05;
    const double line = p.fontMetrics().height() * 1.15;
    const QStringList times = TimesText(night_).split('\n');
    for (const QString& t : times) {
        p.drawText(QRectF(0, y, page.width(), line), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, t);
        y += line;
    }
    y += line / 2;
    // Column starts as fractions of the page width.
    const double cols[] = {0, 0.22, 0.30, 0.38, 0.46, 0.54, 0.59, 0.65, 1.0};
    auto row = [&](const QStringList& cells, bool bold) {
        QFont f = body;
        f.setBold(bold);
        p.setFont(f);
        for (int c = 0; c < cells.size() && c < 8; ++c)
            p.drawText(QRectF(cols[c] * page.width(), y, (cols[c + 1] - cols[c]) * page.width(), line),
                       Qt::AlignLeft | Qt::AlignVCenter, cells[c]);
        y += line;
    };
    QStringList heads;
    for (const char* c : kColumns) heads << tr(c);
    row(heads, true);
    p.drawLine(QPointF(0, y), QPointF(page.width(), y));
    for (const astro::Target& t : night_.targets) {
        if (y + line > page.height()) {
            printer.newPage();
            y = 0;
            row(heads, true);
        }
        row(RowTexts(night_, t), false);
    }
    p.end();
}

bool frmTonight::SavePdf(const QString& path, QString* why) {
    // The printer writes straight to its file: write beside it, then replace.
    const QString part = path + QStringLiteral(".part");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(part);
        printer.setDocName(labPlace->text());
        printer.setCreator(QStringLiteral("nox"));
        PrintReport(printer);
        if (printer.printerState() == QPrinter::Error) {
            QFile::remove(part);
            if (why) *why = tr("the PDF could not be written");
            return false;
        }
    }
    QFile made(part);
    if (!made.open(QIODevice::ReadOnly)) {
        if (why) *why = made.errorString();
        QFile::remove(part);
        return false;
    }
    const QByteArray bytes = made.readAll();
    made.close();
    QFile::remove(part);
    return WriteFile(path, bytes, why);
}

bool frmTonight::SaveICalendar(const QString& path, QString* why) {
    astro::PlanOptions light;
    light.targets = false;
    std::vector<astro::Night> twilight;
    gui::KeepDst keep(session());  // planned at the shown night's zone, as place() says
    keep.follow(std::floor(night_.date) + 0.75);
    for (int d = 0; d < 30; ++d) twilight.push_back(astro::PlanNight(st(), night_.date + d, light));
    const auto phases = astro::MoonPhasesBetween(st(), night_.start, night_.start + 30);
    const std::string text =
        astro::TonightICalendar(std::span(&night_, 1), twilight, phases, place(), session().NowIn(0));
    return WriteFile(path, QByteArray::fromStdString(text), why);
}

bool frmTonight::SaveCsv(const QString& path, QString* why) {
    return WriteFile(path, QByteArray::fromStdString(astro::TonightCsv(std::span(&night_, 1), place())), why);
}

void frmTonight::saveAs(const QString& title, const QString& suffix, const QString& filter,
                        bool (frmTonight::*save)(const QString&, QString*)) {
    const astro::CivilTime d = astro::FromSerial(night_.date);
    const QString name = QStringLiteral("tonight-%1-%2-%3")
                             .arg(d.year, 4, 10, QLatin1Char('0'))
                             .arg(d.month, 2, 10, QLatin1Char('0'))
                             .arg(d.day, 2, 10, QLatin1Char('0')) +
                         suffix;
    const QString path = QFileDialog::getSaveFileName(this, title, name, filter);
    if (path.isEmpty()) return;
    QString why;
    if (!(this->*save)(path, &why)) gui::Warn(this, tr("%1 could not be written: %2").arg(path, why));
}

}  // namespace skywin
