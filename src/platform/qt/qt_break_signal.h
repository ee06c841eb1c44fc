// QtBreakSignal: Ctrl+C in the terminal (SIGINT) as Ctrl+Break. The signal handler only writes
// a byte to a pipe; Qt's event loop reads it and calls onBreak on the program's one thread, so
// a Ctrl+C also wakes a loop that waits for its next event. While a console face waits for a
// line it cuts the blocked read short (ConsoleBreak).
#pragma once

#include <functional>
#include <memory>

#include "platform/headless/console_break.h"

class QSocketNotifier;

namespace qv {

class QtBreakSignal final : public ConsoleBreak {
  public:
    // Installs the handler; a QCoreApplication must exist. Restores the old handler when gone.
    explicit QtBreakSignal(std::function<void()> onBreak);
    ~QtBreakSignal();
    QtBreakSignal(const QtBreakSignal&) = delete;
    QtBreakSignal& operator=(const QtBreakSignal&) = delete;
    bool Installed() const { return notifier_ != nullptr; }

    bool BeginRead() override;
    Cut AfterFailedRead() override;
    void EndRead() override;

  private:
    // Hands on every Ctrl+C the pipe holds; how many there were.
    int TakePending();

    int sinceRead_ = 0;
    std::function<void()> onBreak_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace qv
