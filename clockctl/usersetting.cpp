/*
 * Shows and edits two properties of the first selected object that still exists: CustomPorp as
 * text, and bit 0 of Enabled as a check box. A dialog frames the page with OK, Cancel and Apply.
 * SetSelectedControls replaces the selection and reloads the widgets through SelectionChanged.
 * User edits set a changed flag and emit ChangedState, which the dialog uses to enable or disable
 * its Apply button. ApplyChanges sends both values through a replaceable writer and clears the
 * flag, and OK applies pending edits before closing.
 */
#include "horadial/usersetting.h"

#include <QtCore/QPointer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace horadial {

namespace {
// Converts a rectangle given in twips to pixels at 15 twips per pixel, rounding each value; for
// example 5925 × 3495 becomes 395 × 233.
QRect twips(int x, int y, int w, int h) {
    auto px = [](int t) { return qRound(t / 15.0); };
    return {px(x), px(y), px(w), px(h)};
}
}  // namespace

class UserSetting::Private {
public:
    QCheckBox* chkEnabled = nullptr;
    QLabel* lblCustomPorp = nullptr;
    QLineEdit* txtCustomPorp = nullptr;
    // Guarded pointers: an object deleted elsewhere reads as null here and is skipped rather than
    // dereferenced.
    QList<QPointer<QObject>> selection;
    PropertyWriter writer;
    bool changed = false;
    // While true, setChanged drops every call, so filling the widgets from a selection never
    // counts as an edit.
    bool loading = false;

    // Returns the first entry whose object is still alive, or null when the selection is empty or
    // every object in it has gone.
    QObject* firstControl() const {
        for (const auto& c : selection)
            if (c) return c;
        return nullptr;
    }
};

UserSetting::UserSetting(QWidget* parent) : QWidget(parent), d_(std::make_unique<Private>()) {
    setObjectName(QStringLiteral("UserSetting"));
    setWindowTitle(QStringLiteral("User Setting"));
    // The page cannot be resized, and its child geometries below are fixed in the same twip units.
    setFixedSize(twips(0, 0, 5925, 3495).size());

    d_->chkEnabled = new QCheckBox(QStringLiteral("Enabled"), this);
    d_->chkEnabled->setObjectName(QStringLiteral("chkEnabled"));
    d_->chkEnabled->setGeometry(twips(90, 120, 2700, 285));

    d_->lblCustomPorp = new QLabel(QStringLiteral("Custom Property:"), this);
    d_->lblCustomPorp->setObjectName(QStringLiteral("lblCustomPorp"));
    d_->lblCustomPorp->setGeometry(twips(90, 770, 2700, 240));

    d_->txtCustomPorp = new QLineEdit(this);
    d_->txtCustomPorp->setObjectName(QStringLiteral("txtCustomPorp"));
    d_->txtCustomPorp->setGeometry(twips(90, 1020, 2700, 330));
    d_->txtCustomPorp->setToolTip(QStringLiteral("Tooltip of the clock face"));

    // clicked and textEdited fire only on user action, not on setChecked or setText, so loading a
    // selection does not mark the page changed.
    connect(d_->chkEnabled, &QCheckBox::clicked, this, [this] { setChanged(true); });
    connect(d_->txtCustomPorp, &QLineEdit::textEdited, this, [this] { setChanged(true); });
    // The default writer sets the Qt property on the object directly; SetPropertyWriter can
    // replace it.
    d_->writer = [](QObject* o, const char* name, const QVariant& v) { o->setProperty(name, v); };
    // Stays disabled until a selection holding a live object arrives.
    setEnabled(false);
}

UserSetting::~UserSetting() = default;

// Each pointer is stored guarded, then the page reloads at once, which also clears the changed
// flag.
void UserSetting::SetSelectedControls(const QList<QObject*>& controls) {
    d_->selection.clear();
    for (QObject* c : controls) d_->selection.append(c);
    SelectionChanged();
}

// Returns only objects that are still alive, so the result can be shorter than the list that was
// set.
QList<QObject*> UserSetting::SelectedControls() const {
    QList<QObject*> out;
    for (const auto& c : d_->selection)
        if (c) out.append(c);
    return out;
}

void UserSetting::SetPropertyWriter(PropertyWriter writer) {
    // An empty function is ignored, so the page always keeps a callable writer.
    if (writer) d_->writer = std::move(writer);
}

bool UserSetting::Changed() const { return d_->changed; }

void UserSetting::SelectionChanged() {
    QObject* control = d_->firstControl();
    // With nothing selected the page has nothing to show or apply.
    setEnabled(control != nullptr);
    d_->loading = true;
    if (control) {
        d_->txtCustomPorp->setText(control->property("CustomPorp").toString());
        // Only bit 0 of Enabled counts: a value of 3 checks the box, a value of 2 leaves it clear.
        d_->chkEnabled->setChecked((control->property("Enabled").toInt() & 1) != 0);
    } else {
        d_->txtCustomPorp->clear();
        d_->chkEnabled->setChecked(false);
    }
    d_->loading = false;
    // Every load ends unchanged and emits ChangedState(false), which disables the dialog's Apply
    // button.
    setChanged(false);
}

void UserSetting::ApplyChanges() {
    QObject* control = d_->firstControl();
    // With no live object nothing is written, and the changed flag keeps its value.
    if (!control) return;
    // Only the first live object is written to, even when several are selected; the check box
    // state goes as a bool.
    d_->writer(control, "CustomPorp", d_->txtCustomPorp->text());
    d_->writer(control, "Enabled", d_->chkEnabled->isChecked());
    setChanged(false);
}

void UserSetting::setChanged(bool changed) {
    if (d_->loading) return;
    d_->changed = changed;
    // Emitted on every call outside a load, even when the value is the same as before.
    Q_EMIT ChangedState(changed);
}

class PropertyPageDialog::Private {
public:
    UserSetting* page = nullptr;
    QPushButton* apply = nullptr;
};

PropertyPageDialog::PropertyPageDialog(UserSetting* page, QWidget* parent)
    : QDialog(parent), d_(std::make_unique<Private>()) {
    d_->page = page;
    setObjectName(QStringLiteral("PropertyPageDialog"));
    setWindowTitle(page->windowTitle());
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    d_->apply = buttons->button(QDialogButtonBox::Apply);
    // Starts in step with the page, then follows each ChangedState.
    d_->apply->setEnabled(page->Changed());
    connect(page, &UserSetting::ChangedState, d_->apply, &QPushButton::setEnabled);
    connect(d_->apply, &QPushButton::clicked, page, &UserSetting::ApplyChanges);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page);
    layout->addWidget(buttons);
    // Adding the page to the layout reparents it to the dialog, and the dialog takes a fixed size
    // of page plus button row.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

PropertyPageDialog::~PropertyPageDialog() = default;

UserSetting* PropertyPageDialog::page() const { return d_->page; }

void PropertyPageDialog::accept() {
    // OK applies only when an edit is pending; Cancel goes to reject, and no writer is called on
    // that path.
    if (d_->page->Changed()) d_->page->ApplyChanges();
    QDialog::accept();
}

}  // namespace horadial
