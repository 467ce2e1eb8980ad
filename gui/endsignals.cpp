/*
 * Turns SIGTERM, SIGINT and SIGHUP into calls made from the event loop. The handler writes the
 * signal number as one byte into a non-blocking pipe, a QSocketNotifier on the read end wakes
 * readPipe, and readPipe passes the latest number to `end`. The pipe lives at file scope so that
 * the C handler can reach it, which allows only one active object.
 */
#include "gui/endsignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace gui {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
int gPipe[2] = {-1, -1};

extern "C" void onSignal(int signal) {
    // write may change errno under the code the signal interrupted, so the handler puts it back.
    const int saved = errno;
    const char byte = char(signal);
    if (::write(gPipe[1], &byte, 1) < 0) {
        // A full pipe already holds a signal to act on.
    }
    errno = saved;
}

}  // namespace

EndSignals::EndSignals(std::function<void(int)> end, QObject* parent) : QObject(parent), end_(std::move(end)) {
    // When a pipe is already open, or cannot be made, notifier_ stays null and the destructor
    // leaves the handlers alone.
    if (gPipe[0] >= 0 || ::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndSignals::readPipe);
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int s : kSignals) ::sigaction(s, &sa, nullptr);
}

EndSignals::~EndSignals() {
    if (!notifier_) return;
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    // Default actions come back before the pipe closes, so no handler writes to a closed
    // descriptor.
    for (int s : kSignals) ::sigaction(s, &sa, nullptr);
    delete notifier_;
    ::close(gPipe[0]);
    ::close(gPipe[1]);
    gPipe[0] = gPipe[1] = -1;
}

void EndSignals::readPipe() {
    char bytes[16];
    ssize_t n = 0;
    int last = 0;
    while ((n = ::read(gPipe[0], bytes, sizeof bytes)) > 0) last = bytes[n - 1];
    if (last != 0 && end_) end_(last);
}

}  // namespace gui
