// Ctrl+C as Ctrl+Break through a self-pipe (see qt_break_signal.h).
#include "platform/host/qt_break_signal.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

namespace qv {

namespace {

int breakPipe[2] = {-1, -1};
struct sigaction previousAction;

void OnSigint(int) {
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a break that is not yet read: nothing is lost by dropping this.
    [[maybe_unused]] const ssize_t n = write(breakPipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

QtBreakSignal::QtBreakSignal(std::function<void()> onBreak) : onBreak_(std::move(onBreak)) {
    if (pipe2(breakPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(breakPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        char bytes[16];
        while (read(breakPipe[0], bytes, sizeof bytes) > 0)
            if (onBreak_) onBreak_();
    });
    struct sigaction action {};
    action.sa_handler = OnSigint;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &previousAction);
}

QtBreakSignal::~QtBreakSignal() {
    if (!notifier_) return;
    sigaction(SIGINT, &previousAction, nullptr);
    notifier_.reset();
    close(breakPipe[0]);
    close(breakPipe[1]);
    breakPipe[0] = breakPipe[1] = -1;
}

}  // namespace qv
