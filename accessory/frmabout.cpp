/*
 * Builds the About window at fixed positions and then fills it from the session. It shows the
 * pictures from the picture store, the version and disclaimer text, the observer's location from
 * the astronomical state, and credits filtered from CREDITS.txt in the program folder. The
 * constructor calls buildUi before Form_Load, since Form_Load fits the pictures to the labels that
 * buildUi placed.
 */
#include "accessory/frmabout.h"

#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "astro/angles.h"
#include "astro/format.h"
#include "gui/message.h"
#include "gui/pictures.h"
#include "gui/place.h"
#include "gui/session.h"
#include "gui/texts.h"

namespace accessory {

namespace {

const QString kVersion = QStringLiteral(NOX_VERSION_TEXT);
// Only marked for translation here; Form_Load translates it when it builds the version line.
const char* const kReleaseDate = QT_TRANSLATE_NOOP("accessory::frmAbout", "December 2026");

QFrame* separator(QWidget* parent, int x, int y, int w) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(x, y, w, 2);
    return line;
}

}  // namespace

QStringList CreditLines(const QString& creditsText) {
    // "Subject words: source", the subject short and without sentence marks.
    static const QRegularExpression credit(QStringLiteral("^[A-Z][A-Za-z -]{1,40}: \\S"));
    QStringList lines;
    for (const QString& line : creditsText.split(QLatin1Char('\n'))) {
        const QString l = line.trimmed();
        // The indent test uses the untrimmed line, so a line starting with a space is skipped even
        // when its trimmed text would match.
        if (line.startsWith(QLatin1Char(' ')) || !credit.match(l).hasMatch()) continue;
        // Duplicates are dropped and the first occurrence is kept, so the list stays in the file's
        // order.
        if (!lines.contains(l)) lines << l;
    }
    return lines;
}

frmAbout::frmAbout(gui::Session& session, QWidget* parent) : gui::ToolWindow(session, parent) {
    setObjectName(QStringLiteral("frmAbout"));
    buildUi();
    Form_Load();
}

void frmAbout::buildUi() {
    setOuterSize(620, 470);
    picIcon = gui::Place<QLabel>(this, "picIcon", {12, 12, 250, 106});
    Image1 = gui::Place<QLabel>(this, "Image1", {87, 140, 100, 189});

    lblVersion = gui::Place<QLabel>(this, "lblVersion", {276, 12, 332, 106});
    lblVersion->setWordWrap(true);
    lblVersion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    separator(this, 276, 124, 332);

    lblDescription = gui::Place<QLabel>(this, "lblDescription", {276, 132, 332, 100});
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    separator(this, 276, 238, 332);

    lblDeveloper = gui::Place<QLabel>(this, "lblDeveloper", {276, 246, 332, 80});
    lblDeveloper->setWordWrap(true);
    lblDeveloper->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    txtCredits = gui::Place<QPlainTextEdit>(this, "txtCredits", {12, 340, 596, 88});
    txtCredits->setReadOnly(true);
    txtCredits->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    cmdOK = gui::Place<QPushButton>(this, "cmdOK", {508, 436, 100, 26}, tr("OK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
}

void frmAbout::Form_Load() {
    setWindowTitle(tr("About %1").arg(gui::kProgramTitle));
    gui::PictureStore& pics = session().pictures();
    const QImage& telescope = pics.get(gui::Pictures::kTelescope);
    // A picture that cannot be loaded leaves its label empty; Fitted scales each picture to the
    // size its label got in buildUi.
    if (!telescope.isNull()) picIcon->setPixmap(QPixmap::fromImage(gui::Fitted(telescope, picIcon->size())));
    const QImage& logo = pics.get(QStringLiteral("images/logo.png"));
    if (!logo.isNull()) Image1->setPixmap(QPixmap::fromImage(gui::Fitted(logo, Image1->size())));

    lblVersion->setText(tr("%1 (nox) version %2, %3").arg(gui::kProgramTitle, kVersion, tr(kReleaseDate)) + gui::kCrLf +
                        tr("The program is provided as is, without any warranty: do not rely on it "
                           "where harm can come from an error.") +
                        gui::kCrLf +
                        tr("Star chart, city panorama and Moon map pictures drawn by noxpics, the "
                           "program's picture tool, from the data credited below."));
    lblDescription->setText(LocationText(selectedCity()));
    lblDeveloper->setText(tr("Development:") + gui::kCrLf + tr("The nox developers") + gui::kCrLf +
                          tr("Free software under the GNU General Public License, version 3 or later"));

    QFile credits(session().filePath(QStringLiteral("CREDITS.txt")));
    QStringList lines;
    if (credits.open(QIODevice::ReadOnly | QIODevice::Text)) lines = CreditLines(QString::fromUtf8(credits.readAll()));
    // Shown both when the file cannot be opened and when none of its lines matches.
    if (lines.isEmpty()) lines << tr("The credits file CREDITS.txt is missing from the program folder.");
    txtCredits->setPlainText(tr("Data and pictures:\n") + lines.join(QLatin1Char('\n')));
}

// The city chosen in the session wins; the start city is used only when none was chosen.
QString frmAbout::selectedCity() { return session().cityName.isEmpty() ? session().start.city : session().cityName; }

QString frmAbout::LocationText(const QString& cityEntry) {
    const astro::State& s = st();
    const gui::NumberTexts& t = session().texts();
    // The prefix GMT+ is used only for positive hours; for zero or negative hours, the plain GMT
    // prefix is followed by the number as t.num writes it.
    const QString zone = s.ZoneHours > 0 ? tr("Time zone: GMT+") : tr("Time zone: GMT");
    // ObsLat and ObsLon are converted from radians to degrees before formatting.
    return cityEntry + gui::kCrLf + tr("Latitude: ") + gui::ToQString(astro::FormatDec(s.ObsLat * astro::kDegPerRad)) +
           gui::kCrLf + tr("Longitude: ") + gui::ToQString(astro::FormatDec(s.ObsLon * astro::kDegPerRad)) +
           gui::kCrLf + tr("Altitude: ") + t.plain(s.ObsElev) + QStringLiteral(" m") + gui::kCrLf + zone +
           t.num(s.ZoneHours, 2, 2) + QStringLiteral("H") + gui::kCrLf + tr("Daylight saving: ") + t.plain(s.DSTHours) +
           QStringLiteral("H");
}

}  // namespace accessory
