#pragma once
// The property page UserSetting and the dialog frame that hosts it.
#include <QtCore/QPointer>
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

#include <functional>

#include "clockctl/horadial_global.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Edits Enabled and the text property CustomPorp of the first selected control.
class HORADIAL_EXPORT UserSetting : public QWidget {
    Q_OBJECT
public:
    // How a page writes a property; the default calls QObject::setProperty.
    // Qt Designer passes one that goes through its undo stack.
    using PropertyWriter = std::function<void(QObject*, const char*, const QVariant&)>;

    explicit UserSetting(QWidget* parent = nullptr);

    void SetSelectedControls(const QList<QObject*>& controls);  // then SelectionChanged
    QList<QObject*> SelectedControls() const;
    void SetPropertyWriter(PropertyWriter writer);

    void SelectionChanged();
    void ApplyChanges();

    bool Changed() const { return changed_; }

signals:
    void ChangedState(bool changed);

private:
    void setChanged(bool changed);
    QObject* firstControl() const;

    QCheckBox* chkEnabled;
    QLabel* lblCustomPorp;
    QLineEdit* txtCustomPorp;
    QList<QPointer<QObject>> selection_;
    PropertyWriter writer_;
    bool changed_ = false;
    bool loading_ = false;
};

// A property frame around one page: OK, Cancel and Apply.
class HORADIAL_EXPORT PropertyPageDialog : public QDialog {
    Q_OBJECT
public:
    PropertyPageDialog(UserSetting* page, QWidget* parent = nullptr);
    UserSetting* page() const { return page_; }

    void accept() override;

private:
    UserSetting* page_;
    QPushButton* apply_;
};
