// The About box: title, version line and disclaimer, the observer's location
// as the main window has set it, the developers and the credits of every
// shipped data file.
#pragma once

#include <QStringList>

#include "gui/toolwindow.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace accessory {

// The credit lines ("City data: GeoNames ...") of a credits file: unindented
// "Subject: source" lines, each once, in the file's order.
QStringList CreditLines(const QString& creditsText);

class frmAbout : public gui::ToolWindow {
    Q_OBJECT
public:
    explicit frmAbout(gui::Session& session, QWidget* parent = nullptr);

    // The observer's location, six lines; `cityEntry` is the city list's entry.
    QString LocationText(const QString& cityEntry);

private:
    void buildUi();
    void Form_Load();
    QString selectedCity();

    QLabel* picIcon = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDeveloper = nullptr;
    QPlainTextEdit* txtCredits = nullptr;
    QPushButton* cmdOK = nullptr;
};

}  // namespace accessory
