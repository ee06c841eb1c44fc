// The simulated desktop's message queue on its own: which message a look takes, in Windows' order
// (posted messages, then the quit message, then a due timer), under the window and range filters;
// what a look that removes nothing leaves; and a taken tick starting the timer's next period.
#include "platform/sim/sim_message_queue.h"

#include <gtest/gtest.h>

#include "platform/mouse.h"

namespace qv {
namespace {

constexpr Hwnd kA = 0x0100;
constexpr Hwnd kB = 0x0104;

// A queue holding WM_CHAR for A, WM_CLOSE for B, a quit with code 7 and a timer of A due now.
struct FilledQueue {
    VirtualClock clock;
    SimMessageQueue queue{clock};
    FilledQueue() {
        queue.PostToProgram(Message{kA, WM_CHAR, 'x', 0, 0});
        queue.PostToProgram(Message{kB, WM_CLOSE, 0, 0, 0});
        queue.PostQuit(7);
        queue.SetTimer(kA, 3, 50, {});
        clock.Advance(50);
    }
};

struct TakeCase {
    const char* name;
    Hwnd hwnd;
    std::uint16_t first;
    std::uint16_t last;
    bool found;
    std::uint16_t message;
    Hwnd from;
};

TEST(SimMessageQueue, ALookTakesPostedThenQuitThenTimerWithinItsFilters) {
    const TakeCase cases[] = {
        {"any message: the oldest posted", 0, 0, 0, true, WM_CHAR, kA},
        {"for B: its posted message", kB, 0, 0, true, WM_CLOSE, kB},
        {"the quit range: the quit, of no window", 0, WM_QUIT, WM_QUIT, true, WM_QUIT, 0},
        {"the timer range: the due tick", 0, WM_TIMER, WM_TIMER, true, WM_TIMER, kA},
        {"for B, timers only: B has none", kB, WM_TIMER, WM_TIMER, false, 0, 0},
        {"a range nothing is in", 0, WM_MOUSEMOVE, WM_MOUSEMOVE, false, 0, 0},
    };
    for (const TakeCase& c : cases) {
        FilledQueue q;
        Message m{};
        ASSERT_EQ(q.queue.Take(m, c.hwnd, c.first, c.last, false), c.found) << c.name;
        if (!c.found) continue;
        EXPECT_EQ(m.message, c.message) << c.name;
        EXPECT_EQ(m.hwnd, c.from) << c.name;
        if (c.message == WM_QUIT) EXPECT_EQ(m.wParam, 7) << c.name;
        if (c.message == WM_TIMER) EXPECT_EQ(m.wParam, 3) << c.name;
    }
}

TEST(SimMessageQueue, RemovingTakesEachInTurnAndATakenTickWaitsAPeriod) {
    FilledQueue q;
    Message m{};
    ASSERT_TRUE(q.queue.Take(m, 0, 0, 0, false));
    ASSERT_TRUE(q.queue.Take(m, 0, 0, 0, false));
    EXPECT_EQ(m.message, WM_CHAR);  // a look that removes nothing leaves the queue as it was
    const std::uint16_t order[] = {WM_CHAR, WM_CLOSE, WM_QUIT, WM_TIMER};
    for (std::uint16_t expected : order) {
        ASSERT_TRUE(q.queue.Take(m, 0, 0, 0, true));
        EXPECT_EQ(m.message, expected);
    }
    EXPECT_FALSE(q.queue.Take(m, 0, 0, 0, true));  // the tick is taken: the next is a period away
    EXPECT_EQ(q.queue.NextTimerDue(), std::optional<std::uint64_t>(100));
    q.clock.Advance(50);
    EXPECT_TRUE(q.queue.Take(m, kA, 0, 0, true));
    EXPECT_EQ(m.message, WM_TIMER);
}

TEST(SimMessageQueue, AGoneWindowLeavesNoMessageOrTimer) {
    FilledQueue q;
    q.queue.DropWindow(kA);
    Message m{};
    ASSERT_TRUE(q.queue.Take(m, 0, 0, 0, true));
    EXPECT_EQ(m.message, WM_CLOSE);
    ASSERT_TRUE(q.queue.Take(m, 0, 0, 0, true));
    EXPECT_EQ(m.message, WM_QUIT);
    EXPECT_FALSE(q.queue.Take(m, 0, 0, 0, true));
    EXPECT_FALSE(q.queue.NextTimerDue().has_value());
}

}  // namespace
}  // namespace qv
