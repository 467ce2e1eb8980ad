// The class linked directly: horadial::MultiClock as an ordinary widget. A
// click on the face opens its property page; --version prints the version of
// the library it runs with and of the headers it was built with.
#include <QtWidgets/QApplication>
#include <cstdio>
#include <cstring>

#include <horadial/multiclock.h>
#include <horadial/usersetting.h>
#include <horadial/version.h>

#include "readout.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("Horadial %s (built with %s)\n", horadial::version(), HORADIAL_VERSION_STRING);
        return 0;
    }
    QApplication app(argc, argv);
    horadial::MultiClock clock;
    clock.SetLongitude(-139.7f);  // degrees, west positive
    clock.SetZoneTime(9);         // hours ahead of UT
    clock.SetCustomPorp(QStringLiteral("Click for the clock's settings"));
    QObject::connect(&clock, &horadial::MultiClock::Click, &clock, [&clock] {
        auto* page = new horadial::UserSetting;
        page->SetSelectedControls({&clock});
        horadial::PropertyPageDialog dialog(page, &clock);
        dialog.exec();
    });
    return ShowOrPrint(app, &clock, &clock, [&clock](const QDateTime& t) {
        clock.SetTimeSource(horadial::FixedAt(t));
        clock.DrawClock();
    });
}
