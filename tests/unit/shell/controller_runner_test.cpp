// The editor's runs through the run controller on the simulated desktop: the text runs as it is,
// the end is noticed once, and a second run cannot start while one is in progress.
#include <gtest/gtest.h>

#include "core/run_controller.h"
#include "shell/controller_runner.h"
#include "state/context.h"
#include "support/sim_context.h"

namespace qv::test {
namespace {

TEST(ControllerRunner, RunsTheTextAndHandsTheEndBackOnce) {
    SimContext sim;
    sim->run.tickMs = 0;
    sim->editor.modified = true;
    ControllerRunner runner(*sim);
    int ends = 0;
    std::string final;
    ASSERT_TRUE(
        runner.Start("#A = 2\r\n#A = #A * 21", [&](const std::string& text, const std::vector<RunReport>&) {
            ++ends;
            final = text;
        }));
    EXPECT_TRUE(sim->run.running);
    EXPECT_TRUE(sim->editor.modified);  // handing the text over saves nothing
    EXPECT_FALSE(runner.Start("Beep 1", [](const std::string&, const std::vector<RunReport>&) {}));
    EXPECT_TRUE(runner.Poll());
    for (int tick = 0; tick < 10 && sim->run.running; ++tick) BLITIMERPROC(*sim);
    ASSERT_FALSE(sim->run.running);
    EXPECT_FALSE(runner.Poll());
    EXPECT_FALSE(runner.Poll());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(final, "#A = 2\r\n#A = #A * 21");
    EXPECT_EQ(sim->vars.intLetters[0], 42);
    EXPECT_TRUE(runner.Start("", [](const std::string&, const std::vector<RunReport>&) {}));  // free again
}

// Each failure report of the run comes back with its line and message, in the order made; the
// listener is gone once the run has ended.
TEST(ControllerRunner, HandsBackTheRunsFailureReports) {
    SimContext sim;
    sim->run.tickMs = 0;
    ControllerRunner runner(*sim);
    std::vector<RunReport> reports;
    ASSERT_TRUE(runner.Start("Beep 1\r\nActivate \"Nowhere\"\r\nFrobnicate\r\nBeep 1",
                             [&](const std::string&, const std::vector<RunReport>& r) { reports = r; }));
    for (int tick = 0; tick < 20 && sim->run.running; ++tick) BLITIMERPROC(*sim);
    ASSERT_FALSE(runner.Poll());
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].line, 2);
    EXPECT_EQ(reports[0].message, "No window exists with the title specified");
    EXPECT_EQ(reports[0].script, "(untitled)");
    EXPECT_EQ(reports[1].line, 3);
    EXPECT_EQ(sim->run.reportListener, nullptr);
}

TEST(ControllerRunner, RefusesWithoutADesktopOrAScriptStore) {
    Context bare;
    ControllerRunner runner(bare);
    bool called = false;
    EXPECT_FALSE(
        runner.Start("Beep 1", [&](const std::string&, const std::vector<RunReport>&) { called = true; }));
    EXPECT_FALSE(runner.Poll());
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace qv::test
