/*
 * Creates and drives the clock widget. When Horadial support is compiled in, the widget comes from
 * that library; otherwise, or when loading fails, a boxed label shows the error text. The setters
 * use the library's calls where they are available and fall back to plain Qt properties, so they
 * also work on the frame.
 */
#include "gui/clockhost.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#ifdef NOX_HAVE_HORADIAL
#include "clockctl/loader.h"
#endif

namespace gui {

QWidget* CreateMultiClock(QWidget* parent) {
    QString error = QCoreApplication::translate("gui::ClockHost", "Clock control not available");
#ifdef NOX_HAVE_HORADIAL
    // A failed load may replace error with its own reason, which the frame then shows.
    if (QWidget* clock = horadial::CreateControl(QStringLiteral("Dialwork.MultiClock"), parent, &error)) return clock;
#endif
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Box);
    // The layout keeps the label centred and word-wrapped inside this fixed size.
    frame->resize(249, 349);  // the control's own size
    auto* text = new QLabel(error, frame);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(text);
    return frame;
}

void SetClockLocation(QWidget* clock, double longitudeWest, double zoneHours) {
#ifdef NOX_HAVE_HORADIAL
    const bool lon = horadial::SetLongitude(clock, longitudeWest);
    const bool zone = horadial::SetZoneTime(clock, zoneHours);
    // Both library calls must succeed; otherwise both values are also set as Qt properties.
    if (lon && zone) return;
#endif
    clock->setProperty("Longitude", float(longitudeWest));
    clock->setProperty("ZoneTime", float(zoneHours));
}

void SetClockTime(QWidget* clock, std::function<QDateTime()> source) {
#ifdef NOX_HAVE_HORADIAL
    if (horadial::SetTimeSource(clock, std::move(source))) horadial::Redraw(clock);
#else
    (void)clock;
    (void)source;
#endif
}

void RedrawClock(QWidget* clock) {
#ifdef NOX_HAVE_HORADIAL
    horadial::Redraw(clock);
#else
    (void)clock;
#endif
}

}  // namespace gui
