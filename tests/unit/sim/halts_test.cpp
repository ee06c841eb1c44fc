// The simulated desktop ending runs that cannot go on: a wait that nothing can end any more, the
// time limit, and a scripted answer that fits no button of its box.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_message_boxes.h"
#include "sim_test_util.h"

namespace qv {
namespace {

struct WaitRow {
    const char* scenario;
    std::uint32_t period;
    bool peekWhileLooking;  // the look itself yields, as a window search does
    bool ends;              // the window came: the loop quits with 0
    std::uint64_t at;       // when the loop ended
};

// A wait polled by a timer, as WAIT UNTIL "X" OPENS is: each tick looks for the window the
// scenario calls x and, when it is not there, declares that only others can bring it.
TEST(SimStall, AWaitNothingCanEndStopsTheRunAndNoSooner) {
    const WaitRow rows[] = {
        {"at 500 open x", 100, false, true, 500},
        {"", 100, false, false, 100},
        {"at 500 open y", 100, false, false, 500},  // something happened, but not it
        {"at 5 open x", 0, true, true, 5},          // it came during the look itself
        {"at 5 open y\nat 250 open x", 0, true, true, 250},
        {"window z\nat 300 close z\nat 600 open x", 100, false, true, 600},
    };
    for (const WaitRow& r : rows) {
        std::ostringstream out;
        SimDesktop d(test::ScenarioOf(r.scenario), &out);
        const Hwnd main = d.CreateWindow(test::ParamsOf("Main"));
        d.SetTimer(main, 1, r.period, [&](Hwnd, std::uint16_t) {
            Message m;
            if (r.peekWhileLooking) d.PeekMessage(m, main, 0, 0, PM_NOREMOVE);
            if (d.WindowNamed("X") != 0) {
                d.KillTimer(main, 1);
                d.PostQuitMessage(0);
            } else {
                d.AwaitOthers();
            }
        });
        const std::optional<int> exit = d.RunMessageLoop();
        EXPECT_EQ(exit.has_value(), r.ends) << r.scenario << "\n" << out.str();
        if (!r.ends) {
            ASSERT_TRUE(d.Halted().has_value()) << r.scenario;
            EXPECT_EQ(d.Halted()->reason, SimHaltReason::Stalled);
            EXPECT_NE(out.str().find(" halt reason=stall text=\"the run waits for something"),
                      std::string::npos)
                << out.str();
        }
        EXPECT_EQ(d.Now(), r.at) << r.scenario << "\n" << out.str();
    }
}

// A command that loops on PeekMessage until a keyboard hook catches a key, as a key capture
// does: the hook catches only letters; the wait ends when one comes, and the run ends once the
// scripted keys are used up without one.
TEST(SimStall, AKeyWaitWithNoKeysLeftStopsTheRun) {
    struct Row {
        const char* keys;
        bool caught;
    };
    const Row rows[] = {{"key F1 \"a\"", true}, {"key F1 F2", false}, {"", false}};
    for (const Row& r : rows) {
        std::ostringstream out;
        SimDesktop d(test::ScenarioOf(r.keys), &out);
        const Hwnd main = d.CreateWindow(test::ParamsOf("Main"));
        bool caught = false;
        d.SetTimer(main, 1, 100, [&](Hwnd, std::uint16_t) {
            d.SetKeyboardHook([&](std::int16_t, std::uint16_t vk, std::uint32_t lParam) -> std::int32_t {
                if (vk >= 'A' && vk <= 'Z' && (lParam & 0x80000000u) == 0) caught = true;
                return 1;
            });
            Message m;
            while (!caught) {
                d.AwaitOthers();
                d.PeekMessage(m, 0, 0, 0, PM_REMOVE);
            }
            d.RemoveKeyboardHook();
            d.KillTimer(main, 1);
            d.PostQuitMessage(0);
        });
        const std::optional<int> exit = d.RunMessageLoop();
        EXPECT_EQ(caught, r.caught) << r.keys;
        EXPECT_EQ(exit.has_value(), r.caught) << r.keys << "\n" << out.str();
        if (!r.caught) EXPECT_EQ(d.Halted()->reason, SimHaltReason::Stalled) << r.keys;
    }
}

// A loop that only yields without declaring a wait (a busy wait for time to pass) is never
// taken for a stall, however long it lasts.
TEST(SimStall, ABusyWaitForTimeIsNoStall) {
    SimDesktop d;
    const Hwnd main = d.CreateWindow(test::ParamsOf("Main"));
    d.SetTimer(main, 1, 100, [&](Hwnd, std::uint16_t) {
        Message m;
        const std::uint32_t until = d.GetTickCount() + 5000;
        while (d.GetTickCount() < until) d.PeekMessage(m, main, 0, 0, PM_NOREMOVE);
        d.KillTimer(main, 1);
        d.PostQuitMessage(3);
    });
    EXPECT_EQ(d.RunMessageLoop(), 3);
    EXPECT_EQ(d.Now(), 5100u);
}

TEST(SimTimeLimit, EndsAnyRunAtTheLimitExactly) {
    struct Row {
        const char* what;
        std::uint32_t period;
        bool busy;             // the tick loops on PeekMessage for ever
        std::uint64_t quitAt;  // 0: never quits
    };
    const Row rows[] = {
        {"a timer that ticks for ever", 100, false, 0},
        {"a timer with a period past the limit", 100000, false, 0},
        {"a command that never returns", 100, true, 0},
    };
    for (const Row& r : rows) {
        std::ostringstream out;
        SimDesktop d(Scenario{}, &out);
        d.SetTimeLimit(1000);
        const Hwnd main = d.CreateWindow(test::ParamsOf("Main"));
        d.SetTimer(main, 1, r.period, [&](Hwnd, std::uint16_t) {
            Message m;
            while (r.busy) d.PeekMessage(m, main, 0, 0, PM_NOREMOVE);
        });
        EXPECT_EQ(d.RunMessageLoop(), std::nullopt) << r.what;
        ASSERT_TRUE(d.Halted().has_value()) << r.what;
        EXPECT_EQ(d.Halted()->reason, SimHaltReason::TimeLimit) << r.what;
        EXPECT_EQ(d.Now(), 1000u) << r.what;
        EXPECT_TRUE(
            out.str().ends_with("1000 halt reason=time-limit text=\"the time limit of 1 s of virtual time "
                                "ran out\"\n"))
            << out.str();
    }
}

TEST(SimTimeLimit, ARunThatEndsInTimeIsUntouched) {
    SimDesktop d;
    d.SetTimeLimit(1000);
    const Hwnd main = d.CreateWindow(test::ParamsOf("Main"));
    d.SetTimer(main, 1, 999, [&](Hwnd, std::uint16_t) { d.PostQuitMessage(0); });
    EXPECT_EQ(d.RunMessageLoop(), 0);
    EXPECT_FALSE(d.Halted().has_value());
}

// The answer is never swapped for the default: the box's line names the answer that did not
// fit and its scenario line, and the run ends there.
TEST(SimBoxes, AnAnswerThatIsNoButtonOfTheBoxEndsTheRun) {
    std::ostringstream out;
    SimDesktop d(test::ScenarioOf("answer Yes\n; the second answer is for a question\nanswer OK No"), &out);
    SimMessageBoxes boxes(d);
    const Hwnd main = d.CreateWindow(test::ParamsOf("Main"));
    std::vector<std::uint16_t> answers;
    d.SetTimer(main, 1, 100, [&](Hwnd, std::uint16_t) {
        answers.push_back(boxes.Show(main, "Save?", "Quorvale", MB_YESNO));
    });
    EXPECT_EQ(d.RunMessageLoop(), std::nullopt);
    EXPECT_EQ(answers, std::vector<std::uint16_t>{IDYES}) << "the second box never returned";
    ASSERT_TRUE(d.Halted().has_value());
    EXPECT_EQ(d.Halted()->reason, SimHaltReason::ScenarioMismatch);
    EXPECT_EQ(d.Halted()->message,
              "scenario line 3: the answer OK is not a button (Yes, No) of the box \"Quorvale\" with the "
              "text \"Save?\"");
    EXPECT_NE(
        out.str().find("200 box owner=0x0100 caption=\"Quorvale\" text=\"Save?\" style=0x0004 answer=none "
                       "unmatched=OK scenario-line=3\n200 halt reason=scenario"),
        std::string::npos)
        << out.str();
}

TEST(SimBoxes, OutsideTheLoopAMismatchReachesTheCaller) {
    SimDesktop d(test::ScenarioOf("answer Retry"));
    SimMessageBoxes boxes(d);
    EXPECT_THROW(boxes.Show(0, "x", "", MB_OK), SimHaltSignal);
    EXPECT_EQ(d.Halted()->reason, SimHaltReason::ScenarioMismatch);
}

}  // namespace
}  // namespace qv
