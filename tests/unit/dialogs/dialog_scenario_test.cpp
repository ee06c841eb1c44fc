// The scenario's dialog answers: what a line may say, and where it was said.
#include <gtest/gtest.h>

#include "platform/sim/scenario_parser.h"

namespace qv {
namespace {

TEST(DialogScenario, AnswersKeepTheirTextsAndLines) {
    const ScenarioResult r =
        ParseScenario("; answers\ndialog OK \"a\" \"b\\\\c\"\ndialog cancel\ndialog ok\n");
    // The error is read only when the assertion fails, because gtest evaluates the streamed
    // message only then; std::get would throw on a good result.
    ASSERT_TRUE(std::holds_alternative<Scenario>(r)) << std::get<ScenarioError>(r).Describe();
    const std::vector<DialogAnswer>& a = std::get<Scenario>(r).dialogAnswers;
    ASSERT_EQ(a.size(), 3u);
    EXPECT_TRUE(a[0].ok);
    EXPECT_EQ(a[0].texts, (std::vector<std::string>{"a", "b\\c"}));
    EXPECT_EQ(a[0].line, 2);
    EXPECT_FALSE(a[1].ok);
    EXPECT_EQ(a[1].line, 3);
    EXPECT_TRUE(a[2].ok && a[2].texts.empty());
}

TEST(DialogScenario, RefusesWhatNoDialogCanBeAnswered) {
    struct Row {
        const char* text;
        const char* reason;
    };
    // A quoted OK is a text and not the keyword, Cancel takes no texts, and what follows OK must
    // be plain quoted strings, so a bare word and a name=value pair are both refused.
    const Row rows[] = {
        {"dialog", "OK or Cancel"},        {"dialog Yes", "OK or Cancel"},
        {"dialog \"OK\"", "OK or Cancel"}, {"dialog Cancel \"x\"", "unexpected"},
        {"dialog OK bare", "quoted"},      {"dialog OK name=\"x\"", "quoted"},
    };
    for (const Row& r : rows) {
        const ScenarioResult res = ParseScenario(r.text);
        ASSERT_TRUE(std::holds_alternative<ScenarioError>(res)) << r.text;
        const ScenarioError& e = std::get<ScenarioError>(res);
        EXPECT_EQ(e.line, 1) << r.text;
        EXPECT_NE(e.reason.find(r.reason), std::string::npos) << r.text << " -> " << e.reason;
    }
}

}  // namespace
}  // namespace qv
