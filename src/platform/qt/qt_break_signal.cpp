// Ctrl+C as Ctrl+Break through a self-pipe (see qt_break_signal.h).
#include "platform/qt/qt_break_signal.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>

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

// SA_RESTART keeps every other call of the program from failing with EINTR; a console read
// wants to fail, so it goes without while it waits.
void InstallHandler(int flags, struct sigaction* previous) {
    struct sigaction action {};
    action.sa_handler = OnSigint;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(SIGINT, &action, previous);
}

}  // namespace

QtBreakSignal::QtBreakSignal(std::function<void()> onBreak) : onBreak_(std::move(onBreak)) {
    if (pipe2(breakPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(breakPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { TakePending(); });
    InstallHandler(SA_RESTART, &previousAction);
}

int QtBreakSignal::TakePending() {
    int taken = 0;
    char bytes[16];
    for (ssize_t n; (n = read(breakPipe[0], bytes, sizeof bytes)) > 0;) {
        for (ssize_t i = 0; i < n; ++i)
            if (onBreak_) onBreak_();
        taken += static_cast<int>(n);
    }
    return taken;
}

bool QtBreakSignal::BeginRead() {
    if (!notifier_) return false;
    sinceRead_ = TakePending();
    InstallHandler(0, nullptr);
    return sinceRead_ % 2 != 0;
}

ConsoleBreak::Cut QtBreakSignal::AfterFailedRead() {
    if (!notifier_) return Cut::None;
    const int taken = TakePending();
    if (taken == 0) return Cut::None;
    sinceRead_ += taken;
    std::clearerr(stdin);  // the interrupted read marked standard input as failed
    return sinceRead_ % 2 != 0 ? Cut::Break : Cut::Retry;
}

void QtBreakSignal::EndRead() {
    if (notifier_) InstallHandler(SA_RESTART, nullptr);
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
