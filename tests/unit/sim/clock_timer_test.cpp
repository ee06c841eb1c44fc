// Virtual time: the clock and calendar, the timer and the message loop, yields, scenario events.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "platform/sim/sim_desktop.h"
#include "sim_test_util.h"

namespace qv {
namespace {

// Each row gets its own desktop, so advances do not add up. dayOfWeek counts from Sunday as 0: 6
// March 1994 gives 0, and 1 January 2000, a Saturday, gives 6.
TEST(SimClock, CalendarFollowsVirtualTimeAcrossMidnightAndLeapDays) {
    struct Row {
        const char* start;
        std::uint64_t advance;
        int y, mo, d, dow, h, mi, s;
    };
    // The advances are milliseconds. One second takes the second row over day, month and year at
    // once; 86400000 is a full day, which lands on 29 February because 2000, divisible by 400, is
    // a leap year; 3723000 is 3600000 + 120000 + 3000, hence 01:02:03.
    const Row rows[] = {
        {"1994-03-06 14:05:09", 0, 1994, 3, 6, 0, 14, 5, 9},
        {"1999-12-31 23:59:59", 1000, 2000, 1, 1, 6, 0, 0, 0},
        {"2000-02-28 12:00:00", 86400000, 2000, 2, 29, 2, 12, 0, 0},
        {"2099-12-31 00:00:00", 3723000, 2099, 12, 31, 4, 1, 2, 3},
    };
    for (const Row& r : rows) {
        SimDesktop d(test::ScenarioOf(std::string("start ") + r.start));
        d.Clock().Advance(r.advance);
        const DateTime t = d.GetLocalDateTime();
        EXPECT_EQ(t.year, r.y) << r.start;
        EXPECT_EQ(t.month, r.mo) << r.start;
        EXPECT_EQ(t.day, r.d) << r.start;
        EXPECT_EQ(t.dayOfWeek, r.dow) << r.start;
        EXPECT_EQ(t.hour, r.h) << r.start;
        EXPECT_EQ(t.minute, r.mi) << r.start;
        EXPECT_EQ(t.second, r.s) << r.start;
    }
}

// The uptime starts 6 below 2^32 and ten peeks of one millisecond each pass it, so the 32-bit
// count reads 10 - 6 = 4. Now() leaves the uptime out.
TEST(SimClock, TickCountWrapsAndPeekAdvancesByOneStep) {
    SimDesktop d(test::ScenarioOf("uptime 4294967290"));
    Message m;
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(d.PeekMessage(m, 0, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(d.GetTickCount(), 4u);
    EXPECT_EQ(d.Now(), 10u * SimDesktop::kYieldStepMs);
}

TEST(SimTimer, LoopRunsTicksAtThePeriodAndEndsOnQuit) {
    SimDesktop d;
    const Hwnd w = d.CreateWindow(test::ParamsOf("TaskmillWClass", "Quorvale - (untitled)"));
    std::vector<std::uint64_t> ticks;
    // The callback runs inside RunMessageLoop below, so the locals it holds by reference must
    // outlive that call. The quit code 7 becomes the loop's result.
    ASSERT_EQ(d.SetTimer(w, 1, 100,
                         [&](Hwnd, std::uint16_t) {
                             ticks.push_back(d.Now());
                             if (ticks.size() == 3) {
                                 d.KillTimer(w, 1);  // killing its own timer inside the callback is safe
                                 d.PostQuitMessage(7);
                             }
                         }),
              1);
    EXPECT_EQ(d.RunMessageLoop(), 7);
    EXPECT_EQ(ticks, (std::vector<std::uint64_t>{100, 200, 300}));
}

TEST(SimTimer, LongCallbackGetsOneCoalescedTickAndReentryIsGuarded) {
    SimDesktop d;
    const Hwnd w = d.CreateWindow(test::ParamsOf("W"));
    std::vector<std::uint64_t> ticks;
    bool inTick = false;
    int dropped = 0;
    d.SetTimer(w, 1, 100, [&](Hwnd, std::uint16_t) {
        if (inTick) {  // the interpreter's guard: a tick during a tick is dropped
            ++dropped;
            // The nested loop uses this quit up, so the outer loop goes on until it gets its own
            // quit with code 1.
            d.PostQuitMessage(0);  // ends the nested loop
            return;
        }
        inTick = true;
        ticks.push_back(d.Now());
        if (ticks.size() == 1) {
            Message m;
            for (int i = 0; i < 250; ++i) d.PeekMessage(m, 0, 0, 0, PM_NOREMOVE);  // a busy wait
            // A nested loop (a modal box) dispatches the one tick that came due meanwhile.
            d.RunMessageLoop();
        }
        if (ticks.size() == 3) d.PostQuitMessage(1);
        inTick = false;
    });
    EXPECT_EQ(d.RunMessageLoop(), 1);
    EXPECT_EQ(dropped, 1);
    // The first tick starts at 100 and its 250 peeks last until 350. The moments 200 and 300 have
    // passed, yet only one tick waits; the nested loop takes it at 350 and the guard drops it. The
    // next period counts from there, giving 450 and 550.
    EXPECT_EQ(ticks, (std::vector<std::uint64_t>{100, 450, 550}));
}

TEST(SimTimer, PeriodZeroRunsBackToBackAndAStalledLoopSaysSo) {
    std::ostringstream out;
    SimDesktop d(Scenario{}, &out);
    const Hwnd w = d.CreateWindow(test::ParamsOf("W"));
    int n = 0;
    // A period of 0 still lets time move: after five ticks the halt is stamped 5, one millisecond
    // a tick.
    d.SetTimer(w, 1, 0, [&](Hwnd, std::uint16_t) {
        if (++n == 5) d.KillTimer(w, 1);
    });
    // With the timer killed, nothing posted and no scenario event to come, nothing can wake the
    // loop, so it returns no exit code and records a stall.
    EXPECT_EQ(d.RunMessageLoop(), std::nullopt);
    EXPECT_EQ(n, 5);
    ASSERT_TRUE(d.Halted().has_value());
    EXPECT_EQ(d.Halted()->reason, SimHaltReason::Stalled);
    EXPECT_NE(
        out.str().find("\n5 halt reason=stall text=\"the message loop can never receive anything again"),
        std::string::npos)
        << out.str();
}

TEST(SimTimer, PeekRemoveTakesTheTickAndStartsTheNextPeriod) {
    SimDesktop d;
    const Hwnd w = d.CreateWindow(test::ParamsOf("W"));
    d.SetTimer(w, 1, 100, {});
    Message m;
    // After 99 ms the tick is not yet due; the peek's own one-millisecond step brings the clock to
    // 100, where it is.
    d.Clock().Advance(99);
    EXPECT_TRUE(d.PeekMessage(m, 0, WM_TIMER, WM_TIMER, PM_NOREMOVE));
    EXPECT_EQ(m.wParam, 1);
    EXPECT_FALSE(d.PeekMessage(m, 0, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) << "outside the range";
    EXPECT_TRUE(d.PeekMessage(m, w, 0, 0, PM_REMOVE));
    // Removing the tick began a new 100 ms period, so a moment later none is due.
    EXPECT_FALSE(d.PeekMessage(m, 0, 0, 0, PM_NOREMOVE));
    d.PostMessage(w, WM_USER, 1, 2);
    d.PostQuitMessage(3);
    EXPECT_TRUE(d.PeekMessage(m, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_USER) << "posted messages come before the quit";
    EXPECT_TRUE(d.PeekMessage(m, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_QUIT);
}

// The interpreter's look after each line: the same step as a peek that removes nothing, with
// the key state read inline from the table the desktop lends.
TEST(SimTimer, PeekForKeyStateStepsLikeAPeekAndLeavesTheQueue) {
    SimDesktop d(test::ScenarioOf("at 3 break\n"));
    const Hwnd w = d.CreateWindow(test::ParamsOf("W"));
    d.SetTimer(w, 1, 2, {});
    d.PostMessage(w, WM_USER, 1, 2);
    const std::int16_t before = d.KeyState(VK_CANCEL);
    // Five steps pass both moments that matter: the timer falls due at 2 and the break comes at 3.
    // Comparing after each step would show a lent table that lags behind GetKeyState.
    for (int i = 0; i < 5; ++i) {
        d.PeekForKeyState(w);
        for (std::uint8_t vk : {VK_CANCEL, VK_CONTROL, VK_CAPITAL, VK_SHIFT})
            EXPECT_EQ(d.KeyState(vk), d.GetKeyState(vk)) << "step " << i << " key " << int(vk);
    }
    EXPECT_EQ(d.Now(), 5u * SimDesktop::kYieldStepMs);
    EXPECT_NE(d.KeyState(VK_CANCEL), before) << "the break at 3 has happened";
    Message m;
    ASSERT_TRUE(d.PeekMessage(m, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_USER) << "the posted message is still there";
    ASSERT_TRUE(d.PeekMessage(m, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_TIMER) << "and so is the tick that came due";
}

TEST(SimEvents, ScenarioEventsHappenWhenTheirMomentComes) {
    std::ostringstream out;
    SimDesktop d(test::ScenarioOf(R"(
window pad class="Notepad" title="Notepad - A.TXT" rect=0,0,100,100
at 150 open calc class="SciCalc" title="Calculator" rect=10,10,200,200
at 250 minimize calc
at 260 break
at 300 close pad
)"),
                 &out);
    const Hwnd main = d.CreateWindow(test::ParamsOf("W"));
    std::vector<std::string> seen;
    d.SetTimer(main, 1, 100, [&](Hwnd, std::uint16_t) {
        const Hwnd calc = d.WindowNamed("calc");
        // The low bit of a key state is its toggle, which flips with a press and then stays, so
        // the one break at 260 shows in both later ticks.
        seen.push_back(std::to_string(d.Now()) + (calc ? (d.IsIconic(calc) ? " icon" : " calc") : "") +
                       ((d.GetKeyState(VK_CANCEL) & 1) ? " break" : "") +
                       (d.WindowNamed("pad") ? " pad" : ""));
        if (seen.size() == 4) d.PostQuitMessage(0);
    });
    EXPECT_EQ(d.RunMessageLoop(), 0);
    // An event due at the same moment as a tick happens first: pad closes at 300, and the tick at
    // 300 no longer sees it.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"100 pad", "200 calc pad", "300 icon break", "400 icon break"}));
    EXPECT_NE(out.str().find("150 activate hwnd="), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("260 break"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace qv
