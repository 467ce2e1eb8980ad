// The clock created by its ProgID through the loader, as a host that does not
// link the control's library does it.
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include <horadial/loader.h>

#include "readout.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QString error;
    QWidget* clock = horadial::CreateControl(QStringLiteral("Dialwork.MultiClock"), nullptr, &error);
    if (!clock) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // Tokyo: 139.7 degrees east is -139.7 degrees west; 9 hours ahead of UT.
    horadial::SetLongitude(clock, -139.7);
    horadial::SetZoneTime(clock, 9);
    const int rc = ShowOrPrint(app, clock, clock, [clock](const QDateTime& t) {
        horadial::SetTimeSource(clock, horadial::FixedAt(t));
        horadial::Redraw(clock);
    });
    delete clock;
    return rc;
}
