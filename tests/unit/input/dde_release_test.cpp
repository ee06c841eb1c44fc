// Every DDE command releases everything it took, on success and on each way it can fail, and a
// failed request leaves its variable alone.
#include <gtest/gtest.h>

#include "platform/host/host_dde.h"
#include "platform/sim/sim_dde.h"
#include "support/sim_context.h"

namespace qv {
namespace {

TEST(DdeRelease, NothingSurvivesACommand) {
    test::SimContext sim;
    ScenarioDdeTopic sheet{"Sheet", "Data", {{"R1C1", "hello"}}, false, false, false, false};
    ScenarioDdeTopic locked{"Locked", "Data", {{"R1C1", "x"}}, true, true, true, false};
    ScenarioDdeTopic slow{"Slow", "Data", {}, false, false, false, true};
    SimDde dde(*sim.desktop, {sheet, locked, slow});
    sim->platform.dde = &dde;
    const char* lines[] = {
        "DDEPEEK \"Sheet\" \"Data\" \"R1C1\" $A",   "DDEPEEK \"Sheet\" \"Data\" \"None\" $B",
        "DDEPEEK \"Nobody\" \"Data\" \"R1C1\" $B",  "DDEPEEK \"Locked\" \"Data\" \"R1C1\" $B",
        "DDEPOKE \"Sheet\" \"Data\" \"R1C1\" \"\"", "DDEPOKE \"Locked\" \"Data\" \"R1C1\" \"y\"",
        "DDEEXEC \"Sheet\" \"Data\" \"[Go]\"",      "DDEEXEC \"Slow\" \"Data\" \"[Go]\"",
        "DDEEXEC \"Nobody\" \"Data\" \"[Go]\"",     "MESSAGE \"[\" & $A & \"][\" & $B & \"]\"",
    };
    std::string script;
    for (const char* line : lines) script += std::string(line) + "\r\n";
    sim.Run(script);
    EXPECT_EQ(dde.HeldHandles(), 0u) << sim.Transcript();
    // $B was only ever the target of requests that failed.
    EXPECT_NE(sim.Transcript().find("text=\"[hello][]\""), std::string::npos) << sim.Transcript();
    EXPECT_NE(sim.Transcript().find("result=timeout"), std::string::npos);
}

// On the host no program offers a DDE server: every exchange fails as a missing server does.
TEST(DdeRelease, OnTheHostNoServerIsFound) {
    test::SimContext sim;
    HostDde dde;
    sim->platform.dde = &dde;
    sim.Run("DDEEXEC \"PROGMAN\" \"PROGMAN\" \"[ShowGroup(Main,1)]\"\r\nDDEPEEK \"S\" \"T\" \"I\" $A\r\n");
    const std::string t = sim.Transcript();
    EXPECT_NE(t.find("DDE is not operating properly on line 1."), std::string::npos) << t;
    EXPECT_NE(t.find("DDE is not operating properly on line 2."), std::string::npos) << t;
}

}  // namespace
}  // namespace qv
