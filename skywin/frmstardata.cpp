/*
 * Shows the catalogue record of the star whose number the shared astro state holds, in 21 rows of
 * values and derived figures on a black window, and marks that star on a Hertzsprung-Russell
 * picture. The constructor builds the controls, sizes the window narrow, loads the star and then
 * draws the marker; that order matters because DrawHRMarker reads the figures that LoadStar
 * derives. LoadStar writes the record, the star's horizon position and its rise and set times into
 * the shared state. The More button only flips StarExpanded and resizes, which shows or hides
 * everything placed right of the narrow width.
 */
#include "skywin/frmstardata.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "astro/angles.h"
#include "astro/catalogue.h"
#include "astro/format.h"
#include "astro/riseset.h"
#include "astro/time.h"
#include "astro/transforms.h"
#include "gui/drawsurface.h"
#include "gui/message.h"
#include "gui/place.h"
#include "gui/session.h"
#include "gui/texts.h"

namespace skywin {

namespace {

// One caption per row, in row order, and the length is kStarRows, so a new row needs a caption
// here. The texts are only marked here; tr() in buildUi translates them.
const char* const kCaptions[kStarRows] = {QT_TRANSLATE_NOOP("skywin::frmStarData", "Designation"),
                                          QT_TRANSLATE_NOOP("skywin::frmStarData", "HIP Catalog Nr."),
                                          QT_TRANSLATE_NOOP("skywin::frmStarData", "Constellation"),
                                          QT_TRANSLATE_NOOP("skywin::frmStarData", "R.A. 1991.25:"),
                                          QT_TRANSLATE_NOOP("skywin::frmStarData", "Dec. 1991.25:"),
                                          QT_TRANSLATE_NOOP("skywin::frmStarData", "Distance:"),
                                          QT_TRANSLATE_NOOP("skywin::frmStarData", "Vis. magnitude:"),
                                          QT_TRANSLATE_NOOP("skywin::frmStarData", "Luminosity:"),
                                          QT_TRANSLATE_NOOP("skywin::frmStarData", "Abs. magnitude:"),
                                          QT_TRANSLATE_NOOP("skywin::frmStarData", "Sun magnitude:"),
                                          QT_TRANSLATE_NOOP("skywin::frmStarData", "B-V color index:"),
                                          QT_TRANSLATE_NOOP("skywin::frmStarData", "Spectral class:"),
                                          QT_TRANSLATE_NOOP("skywin::frmStarData", "Temperature:"),
                                          QT_TRANSLATE_NOOP("skywin::frmStarData", "Azimuth:"),
                                          QT_TRANSLATE_NOOP("skywin::frmStarData", "Altitude:"),
                                          QT_TRANSLATE_NOOP("skywin::frmStarData", "Rise:"),
                                          QT_TRANSLATE_NOOP("skywin::frmStarData", "Set:"),
                                          QT_TRANSLATE_NOOP("skywin::frmStarData", "Transit:"),
                                          QT_TRANSLATE_NOOP("skywin::frmStarData", "Radial velocity:"),
                                          QT_TRANSLATE_NOOP("skywin::frmStarData", "PM RA:"),
                                          QT_TRANSLATE_NOOP("skywin::frmStarData", "PM Dec:")};

const char* const kUnknown = QT_TRANSLATE_NOOP("skywin::frmStarData", "unknown");
const QColor kWhite(255, 255, 255);
// kNarrow holds the left column, whose values end at x 236. kWide also holds the diagram and the
// right column at x 498.
constexpr int kNarrow = 241, kWide = 671, kHeight = 412;  // pixels
// Rows from this index on (radial velocity and the two proper motions) go in the right column
// under the proper motion heading, not in the left one.
constexpr int kFirstWideRow = 18;

}  // namespace

frmStarData::frmStarData(gui::Session& session, QWidget* parent) : gui::ToolWindow(session, parent) {
    setObjectName(QStringLiteral("frmStarData"));
    buildUi();
    SizeStarWindow();
    connect(cmdMore, &QPushButton::clicked, this, [this] {
        StarExpanded = !StarExpanded;
        SizeStarWindow();
    });
    // The warning is queued to run after the constructor returns, so it is not shown while the
    // window is still being built.
    if (!LoadStar()) QTimer::singleShot(0, this, [this] { gui::Warn(this, error_); });
    // This runs even when the load failed. LoadStar resets figures_ before either early return, so
    // a failed load never draws the lines of an earlier star.
    DrawHRMarker();
}

void frmStarData::buildUi() {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    QFont tahoma = font();
    tahoma.setFamily(QStringLiteral("Tahoma"));
    for (int i = 0; i < kStarRows; ++i) {
        const bool wide = i >= kFirstWideRow;
        // Left rows step down 20 pixels from y 8, so row 17 sits at 348. Right rows start at 172,
        // which puts rows 18, 19 and 20 at 172, 192 and 212, under the proper motion heading at
        // 150.
        const int y = wide ? 172 + (i - kFirstWideRow) * 20 : 8 + i * 20;
        const int x = wide ? 498 : 6;
        const QByteArray caption = QStringLiteral("Label2(%1)").arg(i).toLatin1();
        const QByteArray value = QStringLiteral("labS(%1)").arg(i).toLatin1();
        Label2[i] = gui::Place<QLabel>(this, caption.constData(), {x, y, wide ? 90 : 106, 18}, tr(kCaptions[i]));
        Label2[i]->setFont(tahoma);
        // The value sits right after its caption: 106 pixels on in the left column, 90 in the
        // right.
        labS[i] = gui::Place<QLabel>(this, value.constData(), {wide ? x + 90 : x + 106, y, wide ? 80 : 124, 18});
        labS[i]->setFont(tahoma);
        labS[i]->setStyleSheet(QStringLiteral("color: rgb(0, 255, 0); background: black;"));
    }
    cmdMore = gui::Place<QPushButton>(this, "cmdMore", {6, 378, 228, 26});

    labHRD = gui::Place<QLabel>(this, "labHRD", {248, 3, 240, 17}, tr("Hertzsprung-Russel Diagram"));
    labSpectra = gui::Place<QLabel>(this, "labSpectra", {498, 3, 168, 17}, tr("Spectral Classes"));
    labMotion = gui::Place<QLabel>(this, "labMotion", {498, 150, 168, 17}, tr("Star Proper Motion"));
    for (QLabel* l : {labHRD, labSpectra, labMotion})
        l->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));

    picHRD = gui::Place<gui::DrawSurface>(this, "picHRD", {248, 22, 240, 357});
    // The diagram is scaled to its own pixel size, so DrawHRMarker's coordinates are pixels of the
    // 240 by 357 picture.
    picHRD->SetPicture(session().pictures().get(QStringLiteral("images/stars/hrdiagram.png")));
    picHRD->Scale(0, 0, 240, 357, QSize(240, 357));

    labClasses = gui::Place<QLabel>(this, "labClasses", {498, 24, 168, 16}, QStringLiteral("O  B  A  F  G  K  M"));
    labClasses->setAlignment(Qt::AlignCenter);
    labClasses->setStyleSheet(QStringLiteral("color: white;"));
    Image2 = gui::Place<QLabel>(this, "Image2", {498, 42, 168, 90});
    Image2->setAlignment(Qt::AlignCenter);
    const QImage& spectra = session().pictures().get(QStringLiteral("images/stars/spectra.png"));
    if (!spectra.isNull()) Image2->setPixmap(QPixmap::fromImage(gui::Fitted(spectra, Image2->size())));
}

void frmStarData::SizeStarWindow() {
    setOuterSize(StarExpanded ? kWide : kNarrow, kHeight);
    // What lies beyond the narrow window is hidden with it: a screen reader
    // reads only what is shown.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->geometry().left() >= kNarrow) w->setVisible(StarExpanded);
    cmdMore->setText(StarExpanded ? tr("< Less") : tr("More >"));
}

bool frmStarData::LoadStar() {
    astro::State& s = st();
    std::string why;
    // This is cleared before either early return, so a failed load never keeps the figures of a
    // previous star.
    figures_ = {};
    // Star numbers start at 1. Anything lower means nothing was picked, and the shared record is
    // emptied as well.
    if (s.SelectedStar < 1) {
        s.StarRec = {};
        error_ = tr("No star is chosen: click a star on the planets chart, or start nox with --star N.");
        for (QLabel* l : labS) l->clear();
        return false;
    }
    const QString path = session().filePath(QStringLiteral("noxdata.dat"));
    // ReadStarRecord fills the shared StarRec in place. The message adds why after a colon only
    // when the reader gave a reason.
    const astro::StarRead read = astro::ReadStarRecord(path.toStdString(), s.SelectedStar, s.StarRec, &why);
    if (read != astro::StarRead::Ok) {
        s.StarRec = {};
        error_ = tr("Star %1 cannot be read from %2%3")
                     .arg(s.SelectedStar)
                     .arg(path, why.empty() ? QString() : QStringLiteral(": ") + gui::ToQString(why));
        for (QLabel* l : labS) l->clear();
        return false;
    }
    const astro::StarRecord& rec = s.StarRec;
    const gui::NumberTexts& tx = session().texts();
    // Text fields come out as they are. A numeric field that holds no number gives an empty cell,
    // not a zero.
    auto value = [&](int k) {
        const astro::StarValue& v = rec[std::size_t(k)];
        if (v.kind == astro::StarValue::Text) return gui::ToQString(v.text);
        return astro::HasNumber(v) ? tx.plain(v.number) : QString();
    };
    // Used for rows with a unit. Without a number the row reads unknown and no unit is added.
    auto valueWith = [&](int k, const QString& unit) {
        return astro::HasNumber(rec[std::size_t(k)]) ? value(k) + unit : tr(kUnknown);
    };

    // Record fields by index: 12 is the window title, 11 the designation, 10 the catalogue number
    // and 9 the constellation. Fields 0 and 1 are the position in radians, 2 the distance, 3 the
    // magnitude, 4 the colour index, 5 the spectral class, 6 and 7 the proper motions, and 8 the
    // radial velocity.
    setWindowTitle(value(12));
    labS[0]->setText(value(11));
    labS[1]->setText(value(10));
    labS[2]->setText(value(9));
    // The position, horizon and rise and set rows need both coordinates. If either is missing,
    // rows 3 and 4 are blank and rows 13 to 17 are not written.
    const bool placed = astro::HasNumber(rec[0]) && astro::HasNumber(rec[1]);
    const double ra = rec[0].number, dec = rec[1].number;
    labS[3]->setText(placed ? gui::ToQString(astro::FormatRA(ra * astro::kDegPerRad)) : QString());
    labS[4]->setText(placed ? gui::ToQString(astro::FormatDec(dec * astro::kDegPerRad)) : QString());
    labS[6]->setText(value(3));
    labS[10]->setText(value(4));
    labS[11]->setText(value(5));

    // The core derives distance, luminosity, absolute magnitude, the Sun's magnitude and
    // temperature, with flags saying which could be derived. Each row reads unknown when its flag
    // is false. StarAbsMag keeps the absolute magnitude for DrawHRMarker.
    figures_ = astro::DeriveStarFigures(rec);
    labS[5]->setText(figures_.hasDistance ? value(2) + tr("ly", "light years") : tr(kUnknown));
    StarAbsMag = figures_.absMag;
    StarLum = figures_.luminosity;
    labS[7]->setText(figures_.hasAbsMag ? gui::ToQString(astro::FormatSmall(StarLum, tx.marks())) + tr("x Sun")
                                        : tr(kUnknown));
    labS[8]->setText(figures_.hasAbsMag ? tx.num(StarAbsMag, 1, 1) : tr(kUnknown));
    labS[9]->setText(figures_.hasDistance ? tx.num(figures_.sunMag, 1, 1) : tr(kUnknown));
    labS[12]->setText(figures_.hasColour ? tx.num(figures_.temperature, 1, 0) + gui::kDegree + QStringLiteral("K")
                                         : tr(kUnknown));

    if (placed) {
        // The star's sky for the window's own instant.
        astro::CalcJD(s, Instant());
        astro::EquToHor(s, ra, dec);
        labS[13]->setText(tx.num(s.Azm * astro::kDegPerRad, 1, 1) + gui::kDegree);
        labS[14]->setText(tx.num(s.Alt * astro::kDegPerRad, 1, 1) + gui::kDegree);
        astro::RiseTransitSet(s, ra, dec, 0, 50);
        // A star that never rises or sets comes back with rise and set both 0. All three time rows
        // then read circumpolar.
        const bool circumpolar = s.RiseTime == 0 && s.SetTime == 0;
        auto clock = [&](double h) { return circumpolar ? tr("circumpolar") : gui::ToQString(astro::FormatClock(h)); };
        labS[15]->setText(clock(s.RiseTime));
        labS[16]->setText(clock(s.SetTime));
        labS[17]->setText(clock(s.TransitTime));
    }
    labS[18]->setText(valueWith(8, QStringLiteral(" km/s")));
    labS[19]->setText(valueWith(6, QStringLiteral("\"/y")));
    labS[20]->setText(valueWith(7, QStringLiteral("\"/y")));
    return true;
}

void frmStarData::DrawHRMarker() {
    picHRD->Cls();
    if (figures_.hasColour) {
        // Field 4 is the B-V colour index. It gives the x of the vertical line, which runs from y
        // 18 to 310 of the diagram.
        const double x = astro::HRMarkerX(st().StarRec[4].number);
        picHRD->Line(x, 18, x, 310, kWhite);
    }
    if (figures_.hasAbsMag) {
        // The absolute magnitude gives the y of the horizontal line, which runs from x 45 to 214.
        const double y = astro::HRMarkerY(StarAbsMag);
        picHRD->Line(45, y, 214, y, kWhite);
    }
}

}  // namespace skywin
