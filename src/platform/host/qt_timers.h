// QtTimers: a real desktop's timers on Qt's event loop, kept as Windows keeps them. A Qt timer's
// tick marks its timer due; the queue hands a due timer out as one WM_TIMER (ticks never pile
// up), and a timer with a callback is dispatched to it instead of to a window's procedure.
// Before Qt has started (a run that has not needed it yet) a timer is kept on the clock instead,
// due at each period's end, and the loop sleeps until the next one (MsToNextDue); StartQt hands
// them all to Qt once it runs.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/desktop.h"
#include "platform/messages.h"

namespace qv {

class QtTimers {
  public:
    QtTimers();
    ~QtTimers();
    QtTimers(const QtTimers&) = delete;
    QtTimers& operator=(const QtTimers&) = delete;

    // Starts (or restarts) the timer; a timer without a window (hwnd 0) gets an id of its own.
    std::uint16_t Set(Hwnd hwnd, std::uint16_t id, std::uint32_t periodMs, TimerProc callback);
    bool Kill(Hwnd hwnd, std::uint16_t id);
    void KillAllOf(Hwnd hwnd);
    void Clear();
    // A due timer's WM_TIMER, of hwnd (any when 0), stamped at tick; remove takes its due mark.
    bool TakeDue(Hwnd hwnd, bool remove, std::uint32_t tick, Message& out);
    // Calls the callback of the timer a WM_TIMER names; false when it has none.
    bool CallBack(const Message& msg);
    // How long until a timer kept on the clock is due (0: one is; -1: none is kept so).
    int MsToNextDue();
    // Qt has started: every timer kept on the clock becomes a Qt timer.
    void StartQt();

  private:
    struct Timer;
    // Marks due every timer kept on the clock whose period has run out.
    void MarkElapsed();
    std::vector<std::unique_ptr<Timer>> timers_;
};

}  // namespace qv
