// Every script of docs/tutorial.md runs as the page shows it, so the tutorial cannot drift from the
// program. The page's fenced blocks are read in order: a qvr block is a script (its own comment
// directives apply, as in tests/scripts); a scenario block after it is that script's scenario,
// and each line of a transcript block after it must be a line of its transcript (the time at the
// line's start aside). A block of any other kind is a mistake on the page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "scenario/script_run.h"

namespace fs = std::filesystem;

namespace qv::test {
namespace {

struct TutorialScript {
    int number = 0;    // 1 for the page's first script
    int line = 0;      // where its block opens on the page
    std::string text;  // with CR LF line ends, the transcript's lines added as directives
    std::string scenario;
};

std::vector<std::string> PageLines() {
    std::ifstream in(QV_TUTORIAL);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// "1 box owner=..." expects "box owner=..." in that order.
std::string TranscriptDirective(const std::string& line) {
    const std::size_t rest = line.find_first_not_of("0123456789");
    return ";> " +
           (rest != std::string::npos && rest > 0 && line[rest] == ' ' ? line.substr(rest + 1) : line);
}

std::vector<TutorialScript> Scripts(std::vector<std::string>* errors = nullptr) {
    std::vector<TutorialScript> scripts;
    const std::vector<std::string> lines = PageLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("```", 0) != 0) continue;
        const std::string kind = lines[i].substr(3);
        std::string body;
        std::vector<std::string> bodyLines;
        std::size_t j = i + 1;
        for (; j < lines.size() && lines[j].rfind("```", 0) != 0; ++j) bodyLines.push_back(lines[j]);
        const int opens = static_cast<int>(i) + 1;
        i = j;
        if (kind == "qvr") {
            TutorialScript s;
            s.number = static_cast<int>(scripts.size()) + 1;
            s.line = opens;
            for (const std::string& l : bodyLines) s.text += l + "\r\n";
            scripts.push_back(s);
        } else if ((kind == "scenario" || kind == "transcript") && !scripts.empty()) {
            for (const std::string& l : bodyLines) {
                if (kind == "scenario")
                    scripts.back().scenario += l + "\n";
                else
                    scripts.back().text += TranscriptDirective(l) + "\r\n";
            }
        } else if (errors) {
            errors->push_back("line " + std::to_string(opens) + ": a block \"" + kind +
                              "\" is no script, nor a scenario or transcript after one");
        }
    }
    return scripts;
}

void PrintTo(const TutorialScript& s, std::ostream* os) {
    *os << "the script at line " << s.line;
}

class TutorialScriptTest : public ::testing::TestWithParam<TutorialScript> {};

TEST_P(TutorialScriptTest, RunsAsThePageShows) {
    const TutorialScript& s = GetParam();
    fs::path scenario;
    if (!s.scenario.empty()) {
        scenario = fs::temp_directory_path() / ("qv-tutorial-" + std::to_string(s.number) + ".scenario");
        std::ofstream(scenario, std::ios::binary) << s.scenario;
    }
    const ScriptOutcome outcome = RunScriptCase("TUTORIAL.QVR", s.text, scenario);
    if (!scenario.empty()) fs::remove(scenario);
    for (const std::string& f : outcome.failures)
        ADD_FAILURE() << "the script at line " << s.line << ": " << f;
    if (!outcome.failures.empty()) ADD_FAILURE() << outcome.report;
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialScriptTest, ::testing::ValuesIn(Scripts()),
                         [](const ::testing::TestParamInfo<TutorialScript>& p) {
                             return "script_" + std::to_string(p.param.number) + "_at_line_" +
                                    std::to_string(p.param.line);
                         });

TEST(TutorialPage, HoldsScriptsAndNoBlockOfAnotherKind) {
    std::vector<std::string> errors;
    EXPECT_FALSE(Scripts(&errors).empty()) << "no script found in " << QV_TUTORIAL;
    for (const std::string& e : errors) ADD_FAILURE() << QV_TUTORIAL << ": " << e;
}

}  // namespace
}  // namespace qv::test
