// What every window of the program shares: the astronomical state, the clock,
// the program folder with its pictures and settings file, the locale's number
// texts and the table of windows. Built once in main and handed to each window.
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "astro/optics.h"
#include "astro/state.h"
#include "astro/zoneinfo.h"
#include "gui/equipment.h"
#include "gui/pictures.h"
#include "gui/texts.h"

namespace gui {

class WindowRegistry;

// What the command line asks for; nothing of it is saved unless the user
// changes it in a window.
struct StartOptions {
    QString city;                // "City, Country" or a city name found once
    std::optional<int> dst;      // 0, 1 or 2 (auto: as the city's zone has it)
    std::optional<double> date;  // local serial: selected-date mode at this instant
    QString body;                // a body's name or a deep-sky designation or name
    std::optional<int> star;     // record of the star catalogue for the star data
    QString camera;              // "test": the test picture source
    bool night = false;          // start in night mode
    // Equipment for this run only (--telescope, --eyepiece, --barlow).
    std::optional<astro::Telescope> telescope;
    std::optional<astro::Eyepiece> eyepiece;
    std::optional<astro::Barlow> barlow;
};

class Session {
public:
    // The present moment as a local serial for a zone offset in days.
    using Clock = std::function<double(double zoneDays)>;

    explicit Session(QString programFolder, const QLocale& locale = QLocale());
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    astro::State st;  // the shared astronomical state
    StartOptions start;
    bool night = false;       // night mode: every window dim red on black
    QByteArray systemZoneId;  // the computer's IANA time zone ("Europe/Rome")
    QString cityName;         // the chosen city's entry ("Rome, Italy")
    // The user's telescopes and eyepieces, read with the settings, and the
    // command line's items (runKit), used for this run and never saved.
    astro::EquipmentKit equipment = astro::EquipmentKit::Default();
    RunKit runKit;

    // Daylight-saving hours the city's zone has at a local instant (a time the
    // clocks repeat or skip read as the main window reads it), when the user
    // chose "Auto"; empty for a fixed choice. Set by the main window.
    std::function<double(double localSerial)> zoneDst;
    // The city's zone rules on "Auto" (none for a fixed choice): the clock
    // the windows show a planned night's times on. Set by the main window.
    std::shared_ptr<const astro::ZoneRules> zoneRules;
    // Opens (or raises) a registered window by name, as the main window does;
    // empty without a main window. Set by the main window.
    std::function<void(const QString& name)> openWindow;
    // Gives the state the daylight saving of a local instant when it follows
    // the city's zone, for windows that compute other days than the one shown.
    void FollowZoneDst(double localSerial);

    void setClock(Clock clock) { clock_ = std::move(clock); }
    // The present moment in the observer's zone (TimeZone of the state).
    double Now() const { return clock_(st.TimeZone); }
    // The present moment in another zone (days).
    double NowIn(double zoneDays) const { return clock_(zoneDays); }
    // The instant the windows show: the present in real-time mode, else CurDate.
    double Instant() const { return st.RealTime ? Now() : st.CurDate; }
    // A local serial as a date-time without zone rules (no daylight-saving gaps).
    static QDateTime ToDateTime(double serial);
    static double FromDateTime(const QDateTime& dt);

    const QString& folder() const { return folder_; }
    QString filePath(const QString& relative) const;
    // nox.ini: in the program folder when it is writable, else the user's
    // configuration folder.
    QString settingsPath() const;
    PictureStore& pictures() { return pictures_; }
    const NumberTexts& texts() const { return texts_; }

    WindowRegistry& windows() { return *windows_; }

private:
    QString folder_;
    Clock clock_;
    PictureStore pictures_;
    NumberTexts texts_;
    std::unique_ptr<WindowRegistry> windows_;
};


// Keeps the state's daylight saving while a window computes other days at
// their own (follow), and puts it back when it goes.
class KeepDst {
public:
    explicit KeepDst(Session& session)
        : session_(session), dst_(session.st.DSTHours), zone_(session.st.TimeZone) {}
    ~KeepDst() {
        session_.st.DSTHours = dst_;
        session_.st.TimeZone = zone_;
    }
    KeepDst(const KeepDst&) = delete;
    KeepDst& operator=(const KeepDst&) = delete;
    void follow(double localSerial) { session_.FollowZoneDst(localSerial); }

private:
    Session& session_;
    float dst_, zone_;
};

}  // namespace gui
