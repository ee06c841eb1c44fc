// The scenario lines of the outside services: DDE servers and their items, network shares, the
// system service's settings and the end of the session; and the lines refused.
#include <gtest/gtest.h>

#include "platform/sim/scenario_parser.h"

namespace qv {
namespace {

// Checks the scenario lines that describe outside services: DDE topics and their items, network
// shares, the system service's values and whether the session may end. One text sets them all and
// is compared field by field. The refusals are run one at a time, each placed after a valid topic
// line, and must name the right line and give the expected reason.
TEST(ScenarioServices, ReadsTheServiceLines) {
    // In a raw string the backslashes reach the parser as written, and the parser halves them: the
    // share's four become two, and the two before DOCS become one.
    const ScenarioResult r = ParseScenario(R"(dde "Sheet" "Data" refuses=poke,REQUEST
ddeitem "sheet" "DATA" "R1C1" "value \"1\""
dde "Slow" "Data" silent
share "\\\\SRV\\DOCS" password="pw" openfiles
service yes flags=2 first=7 second=9 read=65535
exitwindows Accept
)");
    ASSERT_TRUE(std::holds_alternative<Scenario>(r)) << std::get<ScenarioError>(r).Describe();
    const Scenario& s = std::get<Scenario>(r);
    ASSERT_EQ(s.ddeTopics.size(), 2u);
    const ScenarioDdeTopic& sheet = s.ddeTopics[0];
    // Only the listed requests are refused; execute is not in the list, so it stays allowed.
    EXPECT_FALSE(sheet.refusesExecute);
    EXPECT_TRUE(sheet.refusesPoke && sheet.refusesRequest && !sheet.silent);
    // The item line spells the service and topic in another case and still finds the topic
    // declared above it.
    ASSERT_EQ(sheet.items.size(), 1u);
    EXPECT_EQ(sheet.items[0].first, "R1C1");
    EXPECT_EQ(sheet.items[0].second, "value \"1\"");
    EXPECT_TRUE(s.ddeTopics[1].silent);
    ASSERT_EQ(s.shares.size(), 1u);
    EXPECT_EQ(s.shares[0].resource, "\\\\SRV\\DOCS");
    EXPECT_EQ(s.shares[0].password, "pw");
    EXPECT_TRUE(s.shares[0].openFiles);
    EXPECT_TRUE(s.systemService);
    EXPECT_EQ(s.service.flags, 2);
    EXPECT_EQ(s.service.first, 7);
    EXPECT_EQ(s.service.second, 9);
    // 65535 is the largest value a service setting takes; 65536 is among the refusals.
    EXPECT_EQ(s.service.read, 65535);
    EXPECT_TRUE(s.exitWindowsAccepted);
}

TEST(ScenarioServices, RefusesMalformedLines) {
    struct Bad {
        const char* line;
        const char* reason;
    };
    // Each reason is a fragment to be found in the message, so the full wording may change around
    // it. An unquoted password is reported as an unexpected word, and settings are refused once
    // the service is switched off.
    const Bad cases[] = {
        {"dde \"Sheet\"", "dde \"SERVICE\""},
        {"dde Sheet \"Data\"", "the service is a quoted, nonempty text"},
        {"dde \"Book\" \"Data\" refuses=delete", "refuses= lists"},
        {"dde \"Book\" \"Data\" loud", "unexpected 'loud'"},
        {"ddeitem \"Nobody\" \"Data\" \"I\" \"v\"", "no dde line declares"},
        {"ddeitem \"Sheet\" \"Data\" \"I\"", "ddeitem \"SERVICE\""},
        {"share \"\\\\\\\\S\\\\N\" password=pw", "unexpected 'password=pw'"},
        {"share", "share \""},
        {"service yes flags=65536", "a service value must be"},
        {"service no read=1", "service no takes no settings"},
        {"service yes speed=1", "unexpected 'speed=1'"},
        {"exitwindows maybe", "exitwindows takes accept or refuse"},
    };
    for (const Bad& c : cases) {
        // The valid first line gives the item cases a declared topic to refer to, so a missing
        // value is reported as such and not as an unknown topic. It also fixes the expected line
        // at 2.
        const ScenarioResult r = ParseScenario(std::string("dde \"Sheet\" \"Data\"\n") + c.line + "\n");
        ASSERT_TRUE(std::holds_alternative<ScenarioError>(r)) << c.line;
        const ScenarioError& e = std::get<ScenarioError>(r);
        EXPECT_EQ(e.line, 2) << c.line;
        EXPECT_NE(e.reason.find(c.reason), std::string::npos) << c.line << ": " << e.reason;
    }
    // Service and topic are compared without regard to case, so the second line repeats the first.
    const ScenarioResult twice = ParseScenario("dde \"A\" \"B\"\ndde \"a\" \"b\"\n");
    ASSERT_TRUE(std::holds_alternative<ScenarioError>(twice));
    EXPECT_NE(std::get<ScenarioError>(twice).reason.find("declared already"), std::string::npos);
}

}  // namespace
}  // namespace qv
