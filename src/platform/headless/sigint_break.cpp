// Ctrl+C as Ctrl+Break through a self-pipe (see sigint_break.h).
#include "platform/headless/sigint_break.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace qv {

namespace {

int breakPipe[2] = {-1, -1};
struct sigaction previousAction;
volatile std::sig_atomic_t signalled = 0;  // a Ctrl+C came since the pipe was last read

void OnSigint(int) {
    const int saved = errno;
    signalled = 1;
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

SigintBreak::SigintBreak(std::function<void()> onBreak) : onBreak_(std::move(onBreak)) {
    if (pipe2(breakPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    installed_ = true;
    InstallHandler(SA_RESTART, &previousAction);
}

bool SigintBreak::Installed() const {
    return installed_;
}

int SigintBreak::ReadFd() const {
    return installed_ ? breakPipe[0] : -1;
}

bool SigintBreak::Signalled() const {
    return signalled != 0;
}

int SigintBreak::TakePending() {
    if (!installed_) return 0;
    signalled = 0;  // before the read: a Ctrl+C during it sets it again, and its byte stays for later
    int taken = 0;
    char bytes[16];
    for (ssize_t n; (n = read(breakPipe[0], bytes, sizeof bytes)) > 0;) {
        for (ssize_t i = 0; i < n; ++i)
            if (onBreak_) onBreak_();
        taken += static_cast<int>(n);
    }
    return taken;
}

bool SigintBreak::BeginRead() {
    if (!installed_) return false;
    sinceRead_ = TakePending();
    InstallHandler(0, nullptr);
    return sinceRead_ % 2 != 0;
}

ConsoleBreak::Cut SigintBreak::AfterFailedRead() {
    if (!installed_) return Cut::None;
    const int taken = TakePending();
    if (taken == 0) return Cut::None;
    sinceRead_ += taken;
    std::clearerr(stdin);  // the interrupted read marked standard input as failed
    return sinceRead_ % 2 != 0 ? Cut::Break : Cut::Retry;
}

void SigintBreak::EndRead() {
    if (installed_) InstallHandler(SA_RESTART, nullptr);
}

SigintBreak::~SigintBreak() {
    if (!installed_) return;
    sigaction(SIGINT, &previousAction, nullptr);
    close(breakPipe[0]);
    close(breakPipe[1]);
    breakPipe[0] = breakPipe[1] = -1;
}

}  // namespace qv
