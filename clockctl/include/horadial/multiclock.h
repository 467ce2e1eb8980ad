#pragma once
// MultiClock: a clock face with hands, local time in large seven-segment
// digits, Universal Time, local sidereal time and the Julian Date, redrawn
// once a second. The host sets Longitude (degrees, west positive) and
// ZoneTime (hours ahead of UT); the control reads the clock itself.
#include <QtWidgets/QWidget>

#include <memory>

#include "horadial/global.h"
#include "horadial/propertybag.h"
#include "horadial/timesource.h"

namespace horadial {

class HORADIAL_EXPORT MultiClock : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "Dialwork.MultiClock")
    Q_CLASSINFO("PropertyPages", "UserSetting")
    Q_CLASSINFO("DefaultEvent", "Click")
    // The fields are a signed 16-bit integer and 32-bit floats, held and persisted
    // at that width; the Qt properties carry them as int and double, the types
    // Qt Designer's property editor can edit.
    // An int outside the 16-bit range is refused and leaves the property as it was.
    //
    // No setter is named "set" + property name, so Qt Designer saves these
    // properties with stdset="0" and uic sets them with setProperty(); for
    // Enabled, uic's setEnabled() would be QWidget's.
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyleInt NOTIFY PropertyChanged)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE setBackStyleInt NOTIFY PropertyChanged)
    Q_PROPERTY(bool AutoRedraw READ AutoRedraw WRITE SetAutoRedraw NOTIFY PropertyChanged)
    Q_PROPERTY(double ZoneTime READ ZoneTime WRITE SetZoneTime NOTIFY PropertyChanged)
    Q_PROPERTY(double Longitude READ Longitude WRITE SetLongitude NOTIFY PropertyChanged)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled NOTIFY PropertyChanged)
    // The text the property page edits: the face's tooltip. Not persisted in
    // the property bag.
    Q_PROPERTY(QString CustomPorp READ CustomPorp WRITE SetCustomPorp NOTIFY PropertyChanged)

public:
    static constexpr const char* kProgId = "Dialwork.MultiClock";

    explicit MultiClock(QWidget* parent = nullptr);
    ~MultiClock() override;

    qint16 BorderStyle() const;
    void SetBorderStyle(qint16 value);
    qint16 BackStyle() const;
    void SetBackStyle(qint16 value);
    bool AutoRedraw() const;
    void SetAutoRedraw(bool value);
    float ZoneTime() const;  // hours ahead of UT
    void SetZoneTime(float hours);
    float Longitude() const;  // degrees, west positive
    void SetLongitude(float degreesWest);
    bool Enabled() const;  // whether Timer1 runs
    void SetEnabled(bool value);
    QString CustomPorp() const;
    void SetCustomPorp(const QString& text);

    // A new instance's properties: all zero, AutoRedraw False; Timer1 unchanged.
    Q_INVOKABLE void InitProperties();
    // Reads the six persistent properties; a missing or empty entry gives the
    // default, an entry that does not fit the property is refused and leaves
    // it as it was.
    Q_INVOKABLE void ReadProperties(horadial::PropertyBag* bag);
    Q_INVOKABLE void WriteProperties(horadial::PropertyBag* bag) const;

    // Replaces the clock the control reads; an empty source restores the
    // computer's local clock.
    Q_INVOKABLE void SetTimeSource(horadial::TimeSource source);

    // Redraws hands, digits and texts for the present instant of the time source.
    Q_INVOKABLE void DrawClock();
    // Julian Date and local sidereal time of local date serial d; stored.
    void ComputeSidereal(double d);
    double LastJulianDate() const;
    double LastSiderealTime() const;  // degrees

    QSize sizeHint() const override;

Q_SIGNALS:
    void PropertyChanged(const QString& PropertyName);
    void DblClick();
    void KeyDown(qint16& KeyCode, qint16& Shift);
    void KeyPress(qint16& KeyAscii);
    void KeyUp(qint16& KeyCode, qint16& Shift);
    void MouseDown(qint16& Button, qint16& Shift, float& x, float& y);
    void MouseMove(qint16& Button, qint16& Shift, float& x, float& y);
    void MouseUp(qint16& Button, qint16& Shift, float& x, float& y);
    void Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setBorderStyleInt(int value);
    void setBackStyleInt(int value);

    class Private;
    std::unique_ptr<Private> d_;
};

}  // namespace horadial
