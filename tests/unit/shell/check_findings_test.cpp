// The checker's diagnostics as the editor's underlines: each reaches over the word or quoted text
// where it begins, on the right line, whatever the line ends; a warning stays a warning.
#include <gtest/gtest.h>

#include "shell/check_findings.h"

namespace qv::test {
namespace {

TEST(CheckFindings, UnderlineTheWordOrTextWhereEachProblemBegins) {
    const std::string text = "Beep 1\r\nFrobnicate 2\nMessage \"a b\" x\rEnd";
    const std::vector<Diagnostic> diagnostics = {
        {2, 1, Severity::Error, "unknown command"}, {3, 9, Severity::Warning, "quoted"},
        {3, 15, Severity::Error, "last word"},      {4, 9, Severity::Error, "past the end"},
        {9, 1, Severity::Error, "no such line"},
    };
    const std::vector<ScriptFinding> f = FindingsOf(text, diagnostics);
    ASSERT_EQ(f.size(), diagnostics.size());
    const int lengths[] = {10, 5, 1, 1, 1};
    for (std::size_t i = 0; i < f.size(); ++i) {
        EXPECT_EQ(f[i].line, diagnostics[i].line) << i;
        EXPECT_EQ(f[i].column, diagnostics[i].column) << i;
        EXPECT_EQ(f[i].length, lengths[i]) << i;
        EXPECT_EQ(f[i].message, diagnostics[i].message) << i;
    }
    EXPECT_TRUE(f[1].warning);
    EXPECT_FALSE(f[0].warning);
}

// The source runs the real checker: a clean script has no findings, an unknown word has one.
TEST(CheckFindings, TheSourceIsTheChecker) {
    const CheckSettings settings;
    const FindingsSource source = CheckerFindings(settings);
    EXPECT_TRUE(source("Beep 1\r\nEnd").empty());
    const std::vector<ScriptFinding> found = source("Beep 1\r\nFrobnicate 2");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].line, 2);
    EXPECT_EQ(found[0].length, 10);
    EXPECT_FALSE(found[0].message.empty());
}

}  // namespace
}  // namespace qv::test
