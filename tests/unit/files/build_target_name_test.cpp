// BuildTargetName: found names through name patterns.
#include <gtest/gtest.h>

#include "commands/files/build_target_name.h"
#include "support/case_name.h"

namespace qv {
namespace {

struct TargetCase {
    const char* found;
    const char* pattern;
    const char* expected;
};

class BuildTargetNameTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(BuildTargetNameTest, BuildsTheName) {
    const TargetCase& c = GetParam();
    EXPECT_EQ(BuildTargetName(c.found, c.pattern), c.expected) << c.found << " through " << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, BuildTargetNameTest,
    ::testing::Values(
        TargetCase{"REPORT.TXT", "*.BAK", "REPORT.BAK"}, TargetCase{"FOO.TXT", "?X*.*", "FXO.TXT"},
        TargetCase{"ANY.DAT", "NEW.TXT", "NEW.TXT"}, TargetCase{"REPORT.TXT", "*.*", "REPORT.TXT"},
        TargetCase{"REPORT.TXT", "", "REPORT.TXT"}, TargetCase{"REPORT.TXT", "???.*", "REP.TXT"},
        TargetCase{"REPORT.TXT", "*", "REPORT"},
        // The end marker of a name without a dot lies inside the base field...
        TargetCase{"README", "*.BAK", "README"},
        // ...unless the base fills the field.
        TargetCase{"ABCDEFGH", "*.BAK", "ABCDEFGH.BAK"}, TargetCase{"ABCDEFGH", "*.*", "ABCDEFGH"},
        TargetCase{"A.TXT", "*.", "A"}, TargetCase{"A.TXT", "?????.B?K", "A.BXK"},
        // Longer names: the same rules, wider fields; real spaces are kept.
        TargetCase{"LONGNAME123.TEXT", "*.BAK", "LONGNAME123.BAK"},
        TargetCase{"my file.txt", "*.BAK", "my file.BAK"},
        TargetCase{"REPORT.TXT", "VERYLONGNAME.*", "VERYLONGNAME.TXT"},
        // `*.*` gives every name as it is, but for the dot that ends one.
        TargetCase{"README", "*.*", "README"}, TargetCase{"A.B.C", "*.*", "A.B.C"},
        TargetCase{".PROFILE", "*.*", ".PROFILE"}, TargetCase{"LONGNAME123.TEXT", "*.*", "LONGNAME123.TEXT"},
        TargetCase{"A.", "*.*", "A"}, TargetCase{"A..", "*.*", "A."}),
    [](const ::testing::TestParamInfo<TargetCase>& p) {
        return test::CaseName(std::string(p.param.found) + " through " + p.param.pattern, p.index);
    });

}  // namespace
}  // namespace qv
