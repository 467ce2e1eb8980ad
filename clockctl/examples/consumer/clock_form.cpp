// A form from Qt Designer: clockform.ui places horadial::MultiClock with
// Longitude and ZoneTime set in the form; uic makes ui_clockform.h.
#include <QtWidgets/QApplication>

#include "readout.h"
#include "ui_clockform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    Ui::ClockForm form;
    form.setupUi(&window);
    horadial::MultiClock* clock = form.MultiClock1;
    return ShowOrPrint(app, &window, clock, [clock](const QDateTime& t) {
        clock->SetTimeSource(horadial::FixedAt(t));
        clock->DrawClock();
    });
}
