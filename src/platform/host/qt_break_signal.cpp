// Ctrl+C as Ctrl+Break through a self-pipe (see qt_break_signal.h).
#include "platform/host/qt_break_signal.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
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
    installed_ = true;
    if (QCoreApplication::instance() != nullptr) StartQt();
    InstallHandler(SA_RESTART, &previousAction);
}

int QtBreakSignal::Fd() const { return installed_ ? breakPipe[0] : -1; }

void QtBreakSignal::StartQt() {
    if (!installed_ || notifier_) return;
    notifier_ = std::make_unique<QSocketNotifier>(breakPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { TakePending(); });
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
    if (!installed_) return false;
    sinceRead_ = TakePending();
    InstallHandler(0, nullptr);
    return sinceRead_ % 2 != 0;
}

ConsoleBreak::Cut QtBreakSignal::AfterFailedRead() {
    if (!installed_) return Cut::None;
    const int taken = TakePending();
    if (taken == 0) return Cut::None;
    sinceRead_ += taken;
    std::clearerr(stdin);  // the interrupted read marked standard input as failed
    return sinceRead_ % 2 != 0 ? Cut::Break : Cut::Retry;
}

void QtBreakSignal::EndRead() {
    if (installed_) InstallHandler(SA_RESTART, nullptr);
}

QtBreakSignal::~QtBreakSignal() {
    if (!installed_) return;
    sigaction(SIGINT, &previousAction, nullptr);
    notifier_.reset();
    close(breakPipe[0]);
    close(breakPipe[1]);
    breakPipe[0] = breakPipe[1] = -1;
}

}  // namespace qv
