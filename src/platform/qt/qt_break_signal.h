// QtBreakSignal: Ctrl+C in the terminal (SIGINT) as Ctrl+Break on Qt's event loop: the signal's
// pipe (SigintBreak) is watched there, so a Ctrl+C also wakes a loop that waits for its next
// event and calls onBreak on the program's one thread. Before Qt has started, the loop that waits
// watches the pipe itself (Fd, TakePending) until StartQt. While a console face waits for a line
// it cuts the blocked read short (ConsoleBreak).
#pragma once

#include <functional>
#include <memory>

#include "platform/headless/sigint_break.h"

class QSocketNotifier;

namespace qv {

class QtBreakSignal final : public ConsoleBreak {
  public:
    // Installs the handler (Qt's event loop reads the pipe at once where an application exists).
    // Restores the old handler when gone.
    explicit QtBreakSignal(std::function<void()> onBreak);
    ~QtBreakSignal();
    QtBreakSignal(const QtBreakSignal&) = delete;
    QtBreakSignal& operator=(const QtBreakSignal&) = delete;
    bool Installed() const { return signal_.Installed(); }
    // The pipe's reading end, for a loop that waits without Qt; -1 when not installed.
    int Fd() const { return signal_.ReadFd(); }
    // Hands on every Ctrl+C the pipe holds; how many there were.
    int TakePending() { return signal_.TakePending(); }
    // Qt has started: its event loop reads the pipe from now on.
    void StartQt();

    bool BeginRead() override { return signal_.BeginRead(); }
    Cut AfterFailedRead() override { return signal_.AfterFailedRead(); }
    void EndRead() override { signal_.EndRead(); }

  private:
    SigintBreak signal_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace qv
