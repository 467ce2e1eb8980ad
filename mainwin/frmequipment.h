// The user's telescopes, eyepieces, Barlow lenses and reducers, the optical
// path and how the field is drawn; what the chosen combination shows.
#pragma once

#include "astro/optics.h"
#include "gui/toolwindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace mainwin {

class frmEquipment : public gui::ToolWindow {
    Q_OBJECT
public:
    explicit frmEquipment(gui::Session& session, QWidget* parent = nullptr);
    // Shows the session's kit again (changed by a later start's request).
    void ShowKit();

    // One list of each kind with its fields and buttons.
    struct Editor {
        QListWidget* list = nullptr;
        QLineEdit *name = nullptr, *a = nullptr, *b = nullptr;
        QPushButton *add = nullptr, *save = nullptr, *remove = nullptr;
    };
    Editor telescopes, eyepieces, barlows;
    QComboBox* cmbPath = nullptr;
    QComboBox* cmbView = nullptr;
    QComboBox* cmbMount = nullptr;
    QComboBox* cmbFinder = nullptr;
    QLabel* labFigures = nullptr;
    QLabel* labHints = nullptr;
    QLabel* labError = nullptr;

signals:
    // The kit or the choice changed (the session's equipment holds it).
    void equipmentChanged();

private:
    enum Kind { Telescopes, Eyepieces, Barlows };
    Editor& editor(Kind k);
    void fill();
    void showFigures();
    void rowChosen(Kind k, int row);
    void addOrSave(Kind k, bool replace);
    void remove(Kind k);
    void commit();
    bool refuse(const std::string& why);

    astro::EquipmentKit& kit_;
    bool filling_ = false;  // the lists are being filled: no save
};

}  // namespace mainwin
