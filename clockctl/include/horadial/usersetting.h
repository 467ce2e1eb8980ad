#pragma once
// The property page UserSetting and the dialog frame that hosts it.
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

#include "horadial/global.h"

namespace horadial {

// Edits Enabled and the text property CustomPorp of the first selected control.
class HORADIAL_EXPORT UserSetting : public QWidget {
    Q_OBJECT
public:
    // How a page writes a property; the default calls QObject::setProperty.
    // Qt Designer passes one that goes through its undo stack.
    using PropertyWriter = std::function<void(QObject*, const char*, const QVariant&)>;

    explicit UserSetting(QWidget* parent = nullptr);
    ~UserSetting() override;

    void SetSelectedControls(const QList<QObject*>& controls);  // then SelectionChanged
    QList<QObject*> SelectedControls() const;
    void SetPropertyWriter(PropertyWriter writer);

    bool Changed() const;

public Q_SLOTS:
    void SelectionChanged();
    void ApplyChanges();

Q_SIGNALS:
    void ChangedState(bool changed);

private:
    void setChanged(bool changed);

    class Private;
    std::unique_ptr<Private> d_;
};

// A property frame around one page: OK, Cancel and Apply.
class HORADIAL_EXPORT PropertyPageDialog : public QDialog {
    Q_OBJECT
public:
    explicit PropertyPageDialog(UserSetting* page, QWidget* parent = nullptr);
    ~PropertyPageDialog() override;
    UserSetting* page() const;

    void accept() override;

private:
    class Private;
    std::unique_ptr<Private> d_;
};

}  // namespace horadial
