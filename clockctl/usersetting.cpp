#include "clockctl/usersetting.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {
QRect twips(int x, int y, int w, int h) {
    auto px = [](int t) { return qRound(t / 15.0); };
    return {px(x), px(y), px(w), px(h)};
}
}  // namespace

UserSetting::UserSetting(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("UserSetting"));
    setWindowTitle(QStringLiteral("User Setting"));
    setFixedSize(twips(0, 0, 5925, 3495).size());

    chkEnabled = new QCheckBox(QStringLiteral("Enabled"), this);
    chkEnabled->setObjectName(QStringLiteral("chkEnabled"));
    chkEnabled->setGeometry(twips(90, 120, 2700, 285));

    lblCustomPorp = new QLabel(QStringLiteral("Custom Property:"), this);
    lblCustomPorp->setObjectName(QStringLiteral("lblCustomPorp"));
    lblCustomPorp->setGeometry(twips(90, 770, 2700, 240));

    txtCustomPorp = new QLineEdit(this);
    txtCustomPorp->setObjectName(QStringLiteral("txtCustomPorp"));
    txtCustomPorp->setGeometry(twips(90, 1020, 2700, 330));
    txtCustomPorp->setToolTip(QStringLiteral("Tooltip of the clock face"));

    connect(chkEnabled, &QCheckBox::clicked, this, [this] { setChanged(true); });
    connect(txtCustomPorp, &QLineEdit::textEdited, this, [this] { setChanged(true); });
    writer_ = [](QObject* o, const char* name, const QVariant& v) { o->setProperty(name, v); };
    setEnabled(false);
}

void UserSetting::SetSelectedControls(const QList<QObject*>& controls) {
    selection_.clear();
    for (QObject* c : controls) selection_.append(c);
    SelectionChanged();
}

QList<QObject*> UserSetting::SelectedControls() const {
    QList<QObject*> out;
    for (const auto& c : selection_)
        if (c) out.append(c);
    return out;
}

void UserSetting::SetPropertyWriter(PropertyWriter writer) {
    if (writer) writer_ = std::move(writer);
}

QObject* UserSetting::firstControl() const {
    for (const auto& c : selection_)
        if (c) return c;
    return nullptr;
}

void UserSetting::SelectionChanged() {
    QObject* control = firstControl();
    // With nothing selected the page has nothing to show or apply.
    setEnabled(control != nullptr);
    loading_ = true;
    if (control) {
        txtCustomPorp->setText(control->property("CustomPorp").toString());
        chkEnabled->setChecked((control->property("Enabled").toInt() & 1) != 0);
    } else {
        txtCustomPorp->clear();
        chkEnabled->setChecked(false);
    }
    loading_ = false;
    setChanged(false);
}

void UserSetting::ApplyChanges() {
    QObject* control = firstControl();
    if (!control) return;
    writer_(control, "CustomPorp", txtCustomPorp->text());
    writer_(control, "Enabled", chkEnabled->isChecked());
    setChanged(false);
}

void UserSetting::setChanged(bool changed) {
    if (loading_) return;
    changed_ = changed;
    emit ChangedState(changed);
}

PropertyPageDialog::PropertyPageDialog(UserSetting* page, QWidget* parent) : QDialog(parent), page_(page) {
    setObjectName(QStringLiteral("PropertyPageDialog"));
    setWindowTitle(page->windowTitle());
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    apply_ = buttons->button(QDialogButtonBox::Apply);
    apply_->setEnabled(page->Changed());
    connect(page, &UserSetting::ChangedState, apply_, &QPushButton::setEnabled);
    connect(apply_, &QPushButton::clicked, page, &UserSetting::ApplyChanges);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void PropertyPageDialog::accept() {
    if (page_->Changed()) page_->ApplyChanges();
    QDialog::accept();
}
