// What the key waits and MOUSE do to this program's own message queue: a key wait takes only a
// typed-ahead key off and dispatches everything else while it waits; MOUSE takes nothing off.
#include <gtest/gtest.h>

#include <vector>

#include "core/execute_line.h"
#include "support/sim_context.h"
#include "values/variables.h"

namespace qv {
namespace {

// Runs one line as a tick of the run would; `own` is a window of the program that notes the
// keyboard and user messages it gets.
struct OneLine {
    test::SimContext sim;
    std::vector<std::uint16_t> handled;  // the messages own's procedure got
    Hwnd own = 0;

    explicit OneLine(const std::string& scenario) : sim(scenario) {
        WindowParams params;
        params.className = "Own";
        params.proc = [this](Hwnd, std::uint16_t m, std::uint16_t, std::uint32_t) {
            if (m >= WM_KEYFIRST) handled.push_back(m);
            return 0u;
        };
        own = sim.desktop->CreateWindow(params);
    }
    void Run(const std::string& line) {
        sim.script.SetText(line);
        sim->run.tickMs = 0;
        StartRun(*sim);
        sim->run.inTick = true;  // as inside the timer callback: its own ticks are dropped
        ExecuteLine(*sim);
    }
};

TEST(InputQueue, KeyWaitDropsATypedAheadKeyAndDispatchesTheRest) {
    for (const char* line : {"GETCHAR $A", "GETKEY $A"}) {
        OneLine t("window W title=\"Target\"\nkey \"a\"\n");
        t.sim.desktop->PostMessage(t.own, WM_USER, 0, 0);
        t.sim.desktop->PostMessage(t.own, WM_KEYDOWN, 'Z', 0);
        t.sim.desktop->PostMessage(t.own, WM_USER + 1, 0, 0);
        t.Run(line);
        // What the wait did not get to is still queued: nothing but the key is lost.
        Message m;
        while (t.sim.desktop->PeekMessage(m, t.own, 0, 0, PM_REMOVE)) t.handled.push_back(m.message);
        EXPECT_EQ(t.handled, (std::vector<std::uint16_t>{WM_USER, WM_USER + 1})) << line;
        EXPECT_FALSE(FetchString(*t.sim, VT_STRING, 0).empty()) << line;
    }
}

TEST(InputQueue, MouseLeavesTheQueueAsItWas) {
    OneLine t("window W title=\"Target\"\n");
    t.sim.desktop->PostMessage(t.sim->run.mainWindow, WM_USER, 0, 0);
    t.Run("MOUSE LEFT DCLICK");
    Message m;
    EXPECT_TRUE(t.sim.desktop->PeekMessage(m, t.sim->run.mainWindow, WM_USER, WM_USER, PM_REMOVE));
    EXPECT_NE(t.sim.Transcript().find("msg=WM_LBUTTONDBLCLK"), std::string::npos) << t.sim.Transcript();
}

}  // namespace
}  // namespace qv
