// The message queue of the program's own windows, for any desktop whose own windows live in
// process (X11, Wayland): messages posted to them wait here in order; WM_QUIT comes once it is
// posted, after every posted message; a due timer's WM_TIMER after both, one tick at a time.
// Other programs' windows never have messages here: what can be asked of them is done at once.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "platform/desktop.h"

namespace qv {

class QtTimers;

class OwnMessageQueue {
  public:
    explicit OwnMessageQueue(QtTimers& timers) : timers_(timers) {}

    void Post(const Message& m) { posted_.push_back(m); }
    void PostQuit(int exitCode) { quit_ = exitCode; }
    // Something waits to be taken besides a timer's tick.
    bool Pending() const { return !posted_.empty() || quit_.has_value(); }
    // The next message for hwnd (0: any) within first..last (both 0: every message), at now.
    bool Take(Message& out, Hwnd hwnd, std::uint16_t first, std::uint16_t last, bool remove,
              std::uint32_t now);
    // The messages posted to a window that goes.
    void Drop(Hwnd hwnd);

  private:
    QtTimers& timers_;
    std::deque<Message> posted_;
    std::optional<int> quit_;
};

}  // namespace qv
