/*
 * A window for editing the observer's equipment: three lists (telescopes, eyepieces, Barlow lenses
 * or reducers), each with name and number fields and Add, Save and Remove buttons, plus four boxes
 * for optical path, drawn view, mount and finder. Every edit works on kit_, which starts from the
 * session's equipment. fill rebuilds all the lists and boxes from kit_, and rowChosen puts the
 * chosen entry into the fields. Each user change ends in commit, which refreshes the optics
 * figures, saves the user kit and emits equipmentChanged. While fill reloads, filling_ keeps
 * commit from saving or emitting.
 */
#include "mainwin/frmequipment.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cmath>
#include <vector>

#include "gui/equipment.h"
#include "gui/message.h"
#include "gui/place.h"
#include "gui/session.h"
#include "gui/settings.h"
#include "gui/texts.h"

namespace mainwin {
namespace {

// Up to ten significant digits with no trailing zeros, so 80 shows as "80" and 0.5 as "0.5", in
// the list rows and the fields alike.
QString number(double v) { return QString::number(v, 'g', 10); }

// Uses the same context as the QT_TRANSLATE_NOOP marks in this file, so texts that arrive at run
// time from the core find their translations.
QString Tr(const char* text) { return QCoreApplication::translate("mainwin::frmEquipment", text); }

// The core's checks and hints in the window's language.
[[maybe_unused]] constexpr const char* kCoreTexts[] = {
    QT_TRANSLATE_NOOP("mainwin::frmEquipment", "The telescope needs a name."),
    QT_TRANSLATE_NOOP("mainwin::frmEquipment", "The eyepiece needs a name."),
    QT_TRANSLATE_NOOP("mainwin::frmEquipment", "The Barlow lens or reducer needs a name."),
    QT_TRANSLATE_NOOP("mainwin::frmEquipment", "Aperture"),
    QT_TRANSLATE_NOOP("mainwin::frmEquipment", "Focal length"),
    QT_TRANSLATE_NOOP("mainwin::frmEquipment", "Eyepiece focal length"),
    QT_TRANSLATE_NOOP("mainwin::frmEquipment", "Apparent field"),
    QT_TRANSLATE_NOOP("mainwin::frmEquipment",
                      "The exit pupil is wider than the eye's pupil: part of the light is lost and the sky looks "
                      "brighter. Use a shorter eyepiece."),
    QT_TRANSLATE_NOOP("mainwin::frmEquipment",
                      "More magnification than this telescope can use: the view gets larger but not sharper. "
                      "Use a longer eyepiece.")};

// A range message is split so that its template and its field name are translated separately and
// the numbers pass through unchanged. For example, "Aperture must be between 10 and 2000 mm."
// gives "Aperture", "10", "2000" and " mm". Any other text is translated whole.
QString CoreText(const std::string& text) {
    // The third group is lazy so that a degree sign stuck to the number goes to the fourth group:
    // "… and 120°." gives "120" and "°". A greedy group would swallow the sign.
    static const QRegularExpression range(QStringLiteral("^(.+) must be between (\\S+) and (\\S+?)( mm|\u00B0)?\\.$"));
    const QString q = gui::ToQString(text);
    const QRegularExpressionMatch m = range.match(q);
    if (m.hasMatch())
        return Tr(QT_TRANSLATE_NOOP("mainwin::frmEquipment", "%1 must be between %2 and %3%4."))
            .arg(Tr(m.captured(1).toUtf8().constData()), m.captured(2), m.captured(3), m.captured(4));
    return Tr(text.c_str());
}

// A typed number with either decimal mark; NaN when it is none.
double parse(const QLineEdit* e) {
    QString t = e->text().trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    // Empty or non-numeric text gives NaN rather than 0, so the core's checks see it as a bad
    // value and not as a real zero.
    return ok ? v : std::nan("");
}

// Puts `x` in place of the chosen entry, or adds it and chooses it.
template <class T>
void Keep(std::vector<T>& list, int& chosen, const T& x, bool replace) {
    // Replacing needs a chosen entry. With no Barlow chosen (chosen is -1), Save therefore adds
    // instead. Adding to a list of 2 pushes the new entry and sets chosen to 2.
    if (replace && chosen >= 0) {
        list[size_t(chosen)] = x;
    } else {
        list.push_back(x);
        chosen = int(list.size()) - 1;
    }
}

}  // namespace

frmEquipment::frmEquipment(gui::Session& session, QWidget* parent)
    : gui::ToolWindow(session, parent), kit_(session.equipment) {
    setObjectName(QStringLiteral("frmEquipment"));
    setWindowTitle(tr("Equipment"));

    struct Group {
        Kind kind;
        const char *title, *key, *aLabel, *bLabel;
    };
    // A null second label on the Barlow row stops the field loop after two rows. That leaves e.b
    // null, which rowChosen and addOrSave both test.
    const Group groups[] = {
        {Telescopes, QT_TR_NOOP("Telescopes"), "Telescope", QT_TR_NOOP("Aperture mm"), QT_TR_NOOP("Focal mm")},
        {Eyepieces, QT_TR_NOOP("Eyepieces"), "Eyepiece", QT_TR_NOOP("Focal mm"), QT_TR_NOOP("Field \xC2\xB0")},
        {Barlows, QT_TR_NOOP("Barlow lenses and reducers"), "Barlow", QT_TR_NOOP("Factor"), nullptr},
    };
    int y = 6;
    for (const Group& g : groups) {
        Editor& e = editor(g.kind);
        // Builds object names from a prefix and the group key, such as "lstTelescope" or
        // "txtAEyepiece".
        auto name = [&g](const char* prefix) { return QByteArray(prefix) + g.key; };
        auto* box = gui::Place<QGroupBox>(this, name("fra").constData(), {6, y, 360, 128}, tr(g.title));
        e.list = gui::Place<QListWidget>(box, name("lst").constData(), {8, 18, 176, 102});
        const char* labels[3] = {QT_TR_NOOP("Name"), g.aLabel, g.bLabel};
        QLineEdit** fields[3] = {&e.name, &e.a, &e.b};
        const char* prefixes[3] = {"txtName", "txtA", "txtB"};
        for (int row = 0; row < 3 && labels[row]; ++row) {
            // prefixes[row] + 3 skips "txt", so the label for "txtName" in the telescope box is
            // named "lblTelescopeName".
            gui::Place<QLabel>(box, name("lbl").append(prefixes[row] + 3).constData(), {188, 18 + row * 24, 96, 20},
                               tr(labels[row]));
            *fields[row] = gui::Place<QLineEdit>(box, name(prefixes[row]).constData(), {284, 18 + row * 24, 68, 20});
        }
        e.add = gui::Place<QPushButton>(box, name("cmdAdd").constData(), {196, 96, 52, 22}, tr("Add"));
        e.save = gui::Place<QPushButton>(box, name("cmdSave").constData(), {250, 96, 52, 22}, tr("Save"));
        e.remove = gui::Place<QPushButton>(box, name("cmdRemove").constData(), {304, 96, 52, 22}, tr("Remove"));
        const Kind k = g.kind;
        // Row changes made by fill arrive with the list's signals blocked. Only the user's choices
        // reach rowChosen through this connection.
        connect(e.list, &QListWidget::currentRowChanged, this, [this, k](int row) { rowChosen(k, row); });
        connect(e.add, &QPushButton::clicked, this, [this, k] { addOrSave(k, false); });
        connect(e.save, &QPushButton::clicked, this, [this, k] { addOrSave(k, true); });
        connect(e.remove, &QPushButton::clicked, this, [this, k] { remove(k); });
        y += 134;
    }

    gui::Place<QLabel>(this, "lblPath", {376, 12, 90, 20}, tr("Optical path"));
    cmbPath = gui::Place<QComboBox>(this, "cmbPath", {466, 10, 178, 24});
    cmbPath->addItems({tr("Straight through"), tr("90\u00B0 mirror diagonal"), tr("Erecting prism")});
    gui::Place<QLabel>(this, "lblView", {376, 42, 90, 20}, tr("Field drawn"));
    cmbView = gui::Place<QComboBox>(this, "cmbView", {466, 40, 178, 24});
    cmbView->addItems({tr("North up"), tr("As seen in the eyepiece")});
    gui::Place<QLabel>(this, "lblMount", {376, 72, 90, 20}, tr("Mount"));
    cmbMount = gui::Place<QComboBox>(this, "cmbMount", {466, 70, 178, 24});
    cmbMount->addItems({tr("Alt-azimuth (zenith up)"), tr("Equatorial (pole up)")});
    gui::Place<QLabel>(this, "lblFinder", {376, 102, 90, 20}, tr("Finder"));
    cmbFinder = gui::Place<QComboBox>(this, "cmbFinder", {466, 100, 178, 24});
    cmbFinder->addItems({tr("Optical finder"), tr("Red-dot sight")});
    // activated fires only on a user's choice, not on fill's setCurrentIndex, so reloading never
    // commits. The combo index is cast straight to the enum, so the item order must match the enum
    // values that fill reads back with int().
    connect(cmbMount, &QComboBox::activated, this, [this](int i) {
        kit_.mount = astro::MountFrame(i);
        commit();
    });
    connect(cmbFinder, &QComboBox::activated, this, [this](int i) {
        kit_.finder.redDot = i == 1;
        commit();
    });
    connect(cmbPath, &QComboBox::activated, this, [this](int i) {
        kit_.path = astro::OpticalPath(i);
        commit();
    });
    connect(cmbView, &QComboBox::activated, this, [this](int i) {
        kit_.asSeen = i == 1;
        commit();
    });

    labFigures = gui::Place<QLabel>(this, "labFigures", {376, 134, 268, 110});
    labFigures->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labFigures->setStyleSheet(QStringLiteral("color: rgb(255, 220, 120);"));
    labHints = gui::Place<QLabel>(this, "labHints", {376, 248, 268, 86});
    labHints->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labHints->setWordWrap(true);
    labError = gui::Place<QLabel>(this, "labError", {376, 336, 268, 70});
    labError->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labError->setWordWrap(true);
    labError->setStyleSheet(QStringLiteral("color: rgb(255, 90, 90);"));

    setOuterSize(652, 414);
    // fill needs every list, field, box and label created above.
    fill();
}

void frmEquipment::ShowKit() {
    labError->clear();
    fill();
}

frmEquipment::Editor& frmEquipment::editor(Kind k) {
    // Any kind other than telescopes or eyepieces maps to the Barlow editor.
    return k == Telescopes ? telescopes : k == Eyepieces ? eyepieces : barlows;
}

void frmEquipment::fill() {
    // Signals are blocked so that clearing and refilling a list does not call rowChosen for each
    // intermediate row. A current index of -1 leaves no row selected.
    auto load = [](QListWidget* list, const QStringList& rows, int current) {
        const QSignalBlocker block(list);
        list->clear();
        list->addItems(rows);
        list->setCurrentRow(current);
    };
    // The Barlow list starts with "(none)", so row = index + 1 and kit_.barlow == -1 shows as row
    // 0.
    QStringList t, e, b{tr("(none)")};
    // The command line's items are the run's, not the user's kit.
    const gui::RunKit& run = session().runKit;
    const QString forRun = tr(" (for this run)");
    for (int i = 0; i < int(kit_.telescopes.size()); ++i) {
        const astro::Telescope& x = kit_.telescopes[size_t(i)];
        // Entries the command line supplied are marked " (for this run)", as commit keeps them out
        // of the saved file.
        t << QStringLiteral("%1  %2/%3").arg(gui::ToQString(x.name), number(x.apertureMm), number(x.focalMm)) +
                 (gui::IsRunTelescope(kit_, run, i) ? forRun : QString());
    }
    for (int i = 0; i < int(kit_.eyepieces.size()); ++i) {
        const astro::Eyepiece& x = kit_.eyepieces[size_t(i)];
        e << QStringLiteral("%1  %2\u00B0").arg(gui::ToQString(x.name), number(x.apparentFieldDeg)) +
                 (gui::IsRunEyepiece(kit_, run, i) ? forRun : QString());
    }
    for (int i = 0; i < int(kit_.barlows.size()); ++i) {
        const astro::Barlow& x = kit_.barlows[size_t(i)];
        b << QStringLiteral("%1  %2\u00D7").arg(gui::ToQString(x.name), number(x.factor)) +
                 (gui::IsRunBarlow(kit_, run, i) ? forRun : QString());
    }
    load(telescopes.list, t, kit_.telescope);
    load(eyepieces.list, e, kit_.eyepiece);
    load(barlows.list, b, kit_.barlow + 1);
    cmbPath->setCurrentIndex(int(kit_.path));
    cmbView->setCurrentIndex(kit_.asSeen ? 1 : 0);
    cmbMount->setCurrentIndex(int(kit_.mount));
    cmbFinder->setCurrentIndex(kit_.finder.redDot ? 1 : 0);
    // filling_ mutes the saving in commit while each list's current row is pushed into its fields.
    // showFigures then runs once for the reloaded kit.
    filling_ = true;
    for (Kind k : {Telescopes, Eyepieces, Barlows}) rowChosen(k, editor(k).list->currentRow());
    filling_ = false;
    showFigures();
}

// Sets the kit's chosen index and fills the fields. Rows outside the list, such as the -1 of an
// empty list, return before anything changes or commits. Barlow row 0 means no Barlow and leaves
// the fields as they were.
void frmEquipment::rowChosen(Kind k, int row) {
    Editor& e = editor(k);
    auto put = [&](const std::string& name, double a, double b) {
        e.name->setText(gui::ToQString(name));
        e.name->setCursorPosition(0);
        e.a->setText(number(a));
        if (e.b) e.b->setText(number(b));
    };
    switch (k) {
    case Telescopes:
        if (row < 0 || row >= int(kit_.telescopes.size())) return;
        kit_.telescope = row;
        put(kit_.telescopes[size_t(row)].name, kit_.telescopes[size_t(row)].apertureMm,
            kit_.telescopes[size_t(row)].focalMm);
        break;
    case Eyepieces:
        if (row < 0 || row >= int(kit_.eyepieces.size())) return;
        kit_.eyepiece = row;
        put(kit_.eyepieces[size_t(row)].name, kit_.eyepieces[size_t(row)].focalMm,
            kit_.eyepieces[size_t(row)].apparentFieldDeg);
        break;
    case Barlows:
        if (row < 0) return;
        kit_.barlow = row - 1;
        if (row > 0) put(kit_.barlows[size_t(row - 1)].name, kit_.barlows[size_t(row - 1)].factor, 0);
        break;
    }
    // Remove needs more than one telescope or eyepiece, matching the guard in remove, and a real
    // Barlow row. Save on the Barlow list needs an entry to overwrite.
    e.remove->setEnabled(k == Barlows ? row > 0 : e.list->count() > 1);
    e.save->setEnabled(k != Barlows || row > 0);
    commit();
}

// Shows the core's reason in the window's language and returns true when there is one, so the
// caller stops.
bool frmEquipment::refuse(const std::string& why) {
    labError->setText(CoreText(why));
    return !why.empty();
}

void frmEquipment::addOrSave(Kind k, bool replace) {
    Editor& e = editor(k);
    const std::string name = e.name->text().trimmed().toStdString();
    // Barlows have no second field and take only the factor.
    const double a = parse(e.a), b = e.b ? parse(e.b) : 0;
    switch (k) {
    case Telescopes: {
        const astro::Telescope t{name, a, b};
        if (refuse(astro::CheckTelescope(t))) return;
        // Save overwrites the chosen entry and Add appends one and chooses it, both through Keep.
        Keep(kit_.telescopes, kit_.telescope, t, replace);
        break;
    }
    case Eyepieces: {
        const astro::Eyepiece x{name, a, b};
        if (refuse(astro::CheckEyepiece(x))) return;
        Keep(kit_.eyepieces, kit_.eyepiece, x, replace);
        break;
    }
    case Barlows: {
        const astro::Barlow x{name, a};
        if (refuse(astro::CheckBarlow(x))) return;
        Keep(kit_.barlows, kit_.barlow, x, replace);
        break;
    }
    }
    labError->clear();
    // fill's own commits are muted by filling_, so this call saves and signals once for the whole
    // edit.
    fill();
    commit();
}

void frmEquipment::remove(Kind k) {
    // The kit keeps at least one telescope and one eyepiece.
    switch (k) {
    case Telescopes:
        if (kit_.telescopes.size() < 2) return;
        // Erases the chosen entry and falls back to the first one; for Barlows it falls back to
        // none.
        kit_.telescopes.erase(kit_.telescopes.begin() + kit_.telescope);
        kit_.telescope = 0;
        break;
    case Eyepieces:
        if (kit_.eyepieces.size() < 2) return;
        kit_.eyepieces.erase(kit_.eyepieces.begin() + kit_.eyepiece);
        kit_.eyepiece = 0;
        break;
    case Barlows:
        // With no Barlow chosen there is nothing to erase.
        if (kit_.barlow < 0) return;
        kit_.barlows.erase(kit_.barlows.begin() + kit_.barlow);
        kit_.barlow = -1;
        break;
    }
    labError->clear();
    fill();
    commit();
}

void frmEquipment::showFigures() {
    // Every line is derived from kit_ as it stands, so the text follows each choice even before it
    // is saved.
    const astro::OpticsFigures f = kit_.figures();
    const gui::NumberTexts& n = session().texts();
    const QString x = QString(QChar(0x00D7));
    QString text;
    text += tr("Magnification: ") + n.num(f.magnification, 1, 0) + x + gui::kCrLf;
    text += tr("True field: ") + n.num(f.trueFieldDeg, 1, 2) + gui::kDegree + gui::kCrLf;
    text += tr("Exit pupil: ") + n.num(f.exitPupilMm, 1, 1) + QStringLiteral(" mm") + gui::kCrLf;
    text += tr("Highest useful magnification: ") + n.num(f.maxUsefulMagnification, 1, 0) + x + gui::kCrLf;
    text += tr("Faintest star: ") + n.num(f.limitingMagnitude, 1, 1) + tr(" mag") + gui::kCrLf;
    text += tr("Resolution: ") + n.num(f.dawesArcsec, 1, 2) + QStringLiteral("\" (Dawes), ") +
            n.num(f.rayleighArcsec, 1, 2) + QStringLiteral("\" (Rayleigh)");
    labFigures->setText(text);
    QStringList hints;
    // Each hint goes through CoreText like the check messages, and hints are separated by a blank
    // line.
    for (const std::string& h : astro::OpticsHints(f)) hints << CoreText(h);
    labHints->setText(hints.join(gui::kCrLf + gui::kCrLf));
}

void frmEquipment::commit() {
    showFigures();
    // The figures refresh even during fill, but saving and the signal wait for a user change.
    if (filling_) return;
    // Every change is the user's and saved; the run's items stay out of the file.
    QString error;
    // A failed save only shows its reason. The signal still goes out, so the main window follows
    // the edited kit anyway.
    if (!gui::SaveUserKit(session().settingsPath(), kit_, session().runKit, &error)) labError->setText(error);
    emit equipmentChanged();
}

}  // namespace mainwin
