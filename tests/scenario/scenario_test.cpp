// Runs every script under tests/scripts through the real program on the simulated desktop, each
// in a fresh folder mapped as drive C:, and checks the expectations written in its comments.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "scenario/expectations.h"

namespace fs = std::filesystem;

namespace qv::test {
namespace {

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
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

struct RunResult {
    int status = -1;
    bool timedOut = false;
};

// Runs argv in dir with no input; stdout and stderr go to files. Killed after the time limit.
RunResult RunProgram(const std::vector<std::string>& argv, const fs::path& dir, const fs::path& out,
                     const fs::path& err) {
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        if (!freopen("/dev/null", "r", stdin) || !freopen(out.c_str(), "w", stdout) ||
            !freopen(err.c_str(), "w", stderr))
            _exit(127);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    RunResult result;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int wstatus = 0;
    while (waitpid(pid, &wstatus, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &wstatus, 0);
            result.timedOut = true;
            return result;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    return result;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

std::string Visible(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else if (c < 32 || c >= 127) {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02X", c);
            out += b;
        } else out += static_cast<char>(c);
    }
    return out;
}

class ScriptTest : public ::testing::TestWithParam<fs::path> {};

TEST_P(ScriptTest, MeetsItsExpectations) {
    const fs::path script = GetParam();
    const std::string text = ReadFile(script);
    ScriptExpectations e = ReadExpectations(text);
    ASSERT_TRUE(e.errors.empty()) << e.errors.front();

    char tmpl[] = "/tmp/qv-scenario-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const fs::path base = tmpl, drive = base / "c", windir = base / "windows";
    fs::create_directories(drive);
    fs::create_directories(windir);
    WriteFile(drive / script.filename(), text);
    for (const auto& d : e.setupDirs) fs::create_directories(drive / d);
    for (const auto& [name, content] : e.setupFiles) WriteFile(drive / name, content);
    // A file of comment characters: a script of the given size that does nothing.
    for (const auto& [name, bytes] : e.setupFills) WriteFile(drive / name, std::string(bytes, ';'));

    std::vector<std::string> argv = {QV_BINARY, "--desktop=sim", "--tick=0",
                                     "--transcript=" + (base / "transcript.txt").string(),
                                     "--drive=C=" + drive.string(), "--windir=" + windir.string()};
    fs::path scenario = fs::path(script).replace_extension(".scenario");
    if (!e.scenario.empty()) {
        WriteFile(base / "inline.scenario", e.scenario);
        argv.push_back("--scenario=" + (base / "inline.scenario").string());
    } else if (fs::exists(scenario)) {
        argv.push_back("--scenario=" + scenario.string());
    }
    for (const auto& o : e.options) argv.push_back(o);
    argv.push_back(e.runName.empty() ? script.filename().string() : e.runName);
    for (const auto& a : e.args) argv.push_back(a);

    RunResult run = RunProgram(argv, drive, base / "stdout.txt", base / "stderr.txt");
    const std::string transcript = ReadFile(base / "transcript.txt");
    const std::string report = "\n--- transcript ---\n" + transcript + "--- stderr ---\n" +
                               ReadFile(base / "stderr.txt") + "--- left in " + base.string() + "\n";
    ASSERT_FALSE(run.timedOut) << "the run did not end" << report;
    bool ok = true;
    if (run.status != e.exitStatus) {
        ADD_FAILURE() << "exit status " << run.status << ", expected " << e.exitStatus;
        ok = false;
    }
    std::vector<std::string> lines = Lines(transcript);
    std::size_t at = 0;
    for (const auto& fragment : e.ordered) {
        auto hit = std::find_if(lines.begin() + static_cast<long>(at), lines.end(),
                                [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
        if (hit == lines.end()) {
            ADD_FAILURE() << "expected, after transcript line " << at << ": " << fragment;
            ok = false;
            break;
        }
        at = static_cast<std::size_t>(hit - lines.begin()) + 1;
    }
    for (const auto& fragment : e.absent) {
        for (const auto& l : lines)
            if (l.find(fragment) != std::string::npos) {
                ADD_FAILURE() << "unexpected transcript line: " << l;
                ok = false;
            }
    }
    for (const auto& [name, content] : e.files) {
        if (!fs::exists(drive / name)) {
            ADD_FAILURE() << "file " << name << " is missing";
            ok = false;
        } else if (std::string got = ReadFile(drive / name); got != content) {
            ADD_FAILURE() << "file " << name << " holds \"" << Visible(got) << "\", expected \"" << Visible(content) << "\"";
            ok = false;
        }
    }
    for (const auto& name : e.noFiles) {
        if (fs::exists(drive / name)) {
            ADD_FAILURE() << "file " << name << " should not exist";
            ok = false;
        }
    }
    if (!ok) {
        ADD_FAILURE() << report;
    } else {
        fs::remove_all(base);
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptTest, ::testing::ValuesIn(AllScripts()),
                         [](const ::testing::TestParamInfo<fs::path>& p) { return TestName(p.param); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ScriptTest);

}  // namespace
}  // namespace qv::test
