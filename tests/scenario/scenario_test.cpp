// Runs every script under tests/scripts through the real program on the simulated desktop, each
// in a fresh folder mapped as drive C:, and checks the expectations written in its comments.
// The runner's own self-test shows that wrong expectations fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "scenario/script_run.h"

namespace fs = std::filesystem;

namespace qv::test {
namespace {

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<fs::path> AllScripts() {
    std::vector<fs::path> found;
    for (const auto& e : fs::recursive_directory_iterator(QV_SCRIPTS_DIR))
        if (e.is_regular_file() && e.path().extension() == ".qvr") found.push_back(e.path());
    std::sort(found.begin(), found.end());
    return found;
}

std::string TestName(const fs::path& script) {
    std::string name = fs::relative(script, QV_SCRIPTS_DIR).replace_extension().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class ScriptTest : public ::testing::TestWithParam<fs::path> {};

TEST_P(ScriptTest, MeetsItsExpectations) {
    const fs::path script = GetParam();
    const ScriptOutcome outcome = RunScriptCase(script.filename().string(), ReadFile(script),
                                                fs::path(script).replace_extension(".scenario"));
    for (const std::string& f : outcome.failures) ADD_FAILURE() << f;
    if (!outcome.failures.empty()) ADD_FAILURE() << outcome.report;
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptTest, ::testing::ValuesIn(AllScripts()),
                         [](const ::testing::TestParamInfo<fs::path>& p) { return TestName(p.param); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ScriptTest);

// The base script: a box, a file written in a folder, exit 0. Each row adds one expectation;
// a wrong one must make the case fail with a message that names it.
constexpr const char* kSelfTestScript =
    "MESSAGE \"hi\"\r\n"
    "$[0] = \"x\"\r\n"
    "WRITETO \"C:\\SUB\\OUT.TXT\" 0 0\r\n"
    "; a comment that is no directive\r\n"
    ";setupdir Sub\r\n";

TEST(RunnerSelfTest, WrongExpectationsFailAndRightOnesPass) {
    struct Row {
        const char* expectation;
        const char* failure;  // a piece of the failure; empty: the case passes
    };
    const Row rows[] = {
        {";> text=\"hi\"", ""},
        {";file sub/out.txt x\\r\\n", ""},
        {";file SUB\\OUT.TXT x\\r\\n", ""},
        {";nofile SUB\\GONE.TXT", ""},
        {";> text=\"bye\"", "expected, after transcript line"},
        {";>! text=\"hi\"", "unexpected transcript line"},
        {";exit 1", "exit status 0, expected 1"},
        {";file SUB\\OUT.TXT y", "holds \"x\\r\\n\""},
        {";file SUB\\MISSING.TXT x", "is missing"},
        {";nofile sub\\out.txt", "should not exist"},
        {";nofile Sub/Out.Txt", "should not exist"},
        {";stderr something", "after standard error line"},
        {";Exit 0", "unknown directive ;Exit"},
        {";exitt 0", "unknown directive ;exitt"},
        {";exit zero", "not a number"},
        {";nofile D:\\OUT.TXT", "names no file"},
    };
    for (const Row& r : rows) {
        const std::string text = std::string(kSelfTestScript) + r.expectation + "\r\n";
        const ScriptOutcome outcome = RunScriptCase("SELF.QVR", text, {});
        if (*r.failure == '\0') {
            EXPECT_TRUE(outcome.failures.empty())
                << r.expectation << ": " << outcome.failures.front() << outcome.report;
            continue;
        }
        ASSERT_EQ(outcome.failures.size(), 1u) << r.expectation << outcome.report;
        EXPECT_NE(outcome.failures[0].find(r.failure), std::string::npos)
            << r.expectation << " -> " << outcome.failures[0];
        if (!outcome.folder.empty()) fs::remove_all(outcome.folder);
    }
}

}  // namespace
}  // namespace qv::test
