// SigintBreak: Ctrl+C in the terminal (SIGINT) as Ctrl+Break, with no event loop of its own. The
// signal handler only writes a byte to a pipe; each byte taken calls onBreak on the program's one
// thread. While a console face waits for a line the signal cuts the blocked read short
// (ConsoleBreak); an event loop that watches ReadFd takes the others as they come (QtBreakSignal).
#pragma once

#include <functional>

#include "platform/headless/console_break.h"

namespace qv {

class SigintBreak final : public ConsoleBreak {
  public:
    // Installs the handler; restores the old one when gone. One at a time in a process.
    explicit SigintBreak(std::function<void()> onBreak);
    ~SigintBreak();
    SigintBreak(const SigintBreak&) = delete;
    SigintBreak& operator=(const SigintBreak&) = delete;
    bool Installed() const;
    // The pipe's end that can be read when a Ctrl+C came; -1 when not installed.
    int ReadFd() const;
    // Whether a Ctrl+C came since the pipe was last read: a look that costs no call to the system,
    // for a loop that looks very often.
    bool Signalled() const;
    // Hands on every Ctrl+C the pipe holds; how many there were.
    int TakePending();

    bool BeginRead() override;
    Cut AfterFailedRead() override;
    void EndRead() override;

  private:
    int sinceRead_ = 0;
    bool installed_ = false;
    std::function<void()> onBreak_;
};

}  // namespace qv
