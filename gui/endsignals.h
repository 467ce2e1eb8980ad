// SIGTERM, SIGINT and SIGHUP (logout, shutdown, Ctrl+C, a closed terminal)
// end the program through its normal end instead of at once: the handler only
// writes the signal's number into a pipe, and the event loop calls `end`.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace gui {

class EndSignals : public QObject {
    Q_OBJECT
public:
    // One object at a time; the default actions come back when it goes.
    explicit EndSignals(std::function<void(int signal)> end, QObject* parent = nullptr);
    ~EndSignals() override;

private:
    void readPipe();

    std::function<void(int)> end_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace gui
