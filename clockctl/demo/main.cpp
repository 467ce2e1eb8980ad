// horadial-demo: one MultiClock created by its ProgID, with spin boxes for
// ZoneTime and Longitude and a button for the property page.
//
//   horadial-demo [--at 2024-06-21T22:15:30] [--zone 2] [--longitude -13.4]
//                 [--screenshot file.png]
#include <QtCore/QCommandLineParser>
#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include <cstdio>

#include "horadial/loader.h"

// Exits with 1 when the control cannot be created, 2 for an unreadable --at, and in screenshot
// mode with 0 or 1 from the save; otherwise with the event loop's result.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("horadial-demo"));

    QCommandLineParser args;
    args.setApplicationDescription(QStringLiteral("Shows one MultiClock control."));
    args.addHelpOption();
    const QCommandLineOption at(QStringLiteral("at"), QStringLiteral("Start the clock at this local time (ISO 8601)."),
                                QStringLiteral("datetime"));
    const QCommandLineOption zone(QStringLiteral("zone"), QStringLiteral("ZoneTime in hours."), QStringLiteral("hours"),
                                  QStringLiteral("0"));
    const QCommandLineOption lon(QStringLiteral("longitude"), QStringLiteral("Longitude in degrees, west positive."),
                                 QStringLiteral("degrees"), QStringLiteral("0"));
    const QCommandLineOption shot(QStringLiteral("screenshot"),
                                  QStringLiteral("Save a picture of the window and quit."), QStringLiteral("file"));
    args.addOptions({at, zone, lon, shot});
    // process() ends the program itself for --help and for unknown options.
    args.process(app);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Horadial demo"));
    auto* row = new QHBoxLayout(&window);

    QString error;
    // Without a window to show in screenshot mode, the error goes to stderr; otherwise it is shown
    // in a message box. Either way the exit status is 1.
    QWidget* clock = horadial::CreateControl(QStringLiteral("Dialwork.MultiClock"), &window, &error);
    if (!clock) {
        if (args.isSet(shot))
            std::fprintf(stderr, "%s\n", qPrintable(error));
        else
            QMessageBox::warning(nullptr, QStringLiteral("Horadial demo"), error);
        return 1;
    }
    // Fixing the size to the size hint keeps the layout from stretching the face.
    clock->setFixedSize(clock->sizeHint());
    row->addWidget(clock, 0, Qt::AlignTop);

    if (args.isSet(at)) {
        // An invalid --at ends the program with status 2 before anything is shown.
        const QDateTime start = QDateTime::fromString(args.value(at), Qt::ISODate);
        if (!start.isValid()) {
            std::fprintf(stderr, "horadial-demo: cannot read --at %s\n", qPrintable(args.value(at)));
            return 2;
        }
        // Only with --at; without it the control keeps its own time source.
        horadial::SetTimeSource(clock, horadial::RunningFrom(start));
    }

    auto* side = new QVBoxLayout;
    auto* form = new QFormLayout;
    auto* zoneBox = new QDoubleSpinBox;
    zoneBox->setObjectName(QStringLiteral("spinZoneTime"));
    zoneBox->setRange(-14, 14);
    zoneBox->setSingleStep(0.5);
    zoneBox->setDecimals(2);
    zoneBox->setSuffix(QStringLiteral(" h"));
    auto* lonBox = new QDoubleSpinBox;
    lonBox->setObjectName(QStringLiteral("spinLongitude"));
    lonBox->setRange(-180, 180);
    lonBox->setSingleStep(0.5);
    lonBox->setDecimals(2);
    lonBox->setSuffix(QStringLiteral("\u00B0"));
    form->addRow(QStringLiteral("ZoneTime (hours ahead of UT)"), zoneBox);
    form->addRow(QStringLiteral("Longitude (degrees, west +)"), lonBox);
    side->addLayout(form);
    auto* page = new QPushButton(QStringLiteral("User Setting..."));
    page->setObjectName(QStringLiteral("cmdUserSetting"));
    side->addWidget(page, 0, Qt::AlignLeft);
    auto* note = new QLabel(QStringLiteral("Changes show at the next tick."));
    note->setEnabled(false);
    side->addWidget(note);
    side->addStretch(1);
    row->addLayout(side);

    // Connected before the values below are set, so a command-line value that differs from the
    // box's starting value reaches the control through these slots.
    QObject::connect(zoneBox, &QDoubleSpinBox::valueChanged, clock,
                     [clock](double h) { horadial::SetZoneTime(clock, h); });
    QObject::connect(lonBox, &QDoubleSpinBox::valueChanged, clock,
                     [clock](double d) { horadial::SetLongitude(clock, d); });
    // window is a local of main that lives until exec returns, so it serves as the parent of the
    // page and of the warning.
    QObject::connect(page, &QPushButton::clicked, clock, [clock, &window] {
        QString why;
        // The control reports through why when the page cannot be shown, and that text is what the
        // warning displays.
        if (!horadial::ShowPropertyPage(clock, QStringLiteral("UserSetting"), &window, &why))
            QMessageBox::warning(&window, QStringLiteral("Horadial demo"), why);
    });
    // A --zone or --longitude outside the boxes' ranges is clamped by the spin boxes before it
    // reaches the control.
    zoneBox->setValue(args.value(zone).toDouble());
    lonBox->setValue(args.value(lon).toDouble());
    horadial::Redraw(clock);

    // Shows the window, redraws, and processes pending events so the window is painted before
    // grab(), then exits without entering the event loop.
    if (args.isSet(shot)) {
        window.show();
        horadial::Redraw(clock);
        QApplication::processEvents();
        const bool ok = window.grab().save(args.value(shot));
        if (!ok) std::fprintf(stderr, "horadial-demo: cannot write %s\n", qPrintable(args.value(shot)));
        return ok ? 0 : 1;
    }
    window.show();
    return app.exec();
}
