// Running a scenario test case and checking its expectations.
#include "scenario/script_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "scenario/dos_like_path.h"

namespace fs = std::filesystem;

namespace qv::test {
namespace {

// A run that has not ended after this long is killed: a hang is a failure, not a stuck suite.
constexpr auto kRunDeadline = std::chrono::seconds(20);

// Binary mode keeps CR LF pairs intact for exact comparison. A file that cannot be opened reads as
// empty, so a run that left no transcript simply has no lines to match.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Creates missing parent folders and replaces an existing file. The temporary stream is closed at
// the end of the statement, so the content is written out before the program starts.
void WriteFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A status of -1 cannot come from a finished run; it remains when the run is killed at the
// deadline.
struct RunResult {
    int status = -1;
    bool timedOut = false;
};

// Runs argv in dir with standard input from a file; stdout and stderr go to files.
RunResult RunProgram(const std::vector<std::string>& argv, const fs::path& dir, const fs::path& in,
                     const fs::path& out, const fs::path& err) {
    pid_t pid = fork();
    if (pid == 0) {
        // The folder changes before the files are opened and the program is started, so a relative
        // path among them would be looked up from dir. _exit ends the child without running the
        // test process's exit handlers or flushing its copied output buffers.
        if (chdir(dir.c_str()) != 0) _exit(127);
        if (!freopen(in.c_str(), "r", stdin) || !freopen(out.c_str(), "w", stdout) ||
            !freopen(err.c_str(), "w", stderr))
            _exit(127);
        // execv wants a null-terminated array of non-const pointers but does not change the
        // strings. They point into argv, which outlives the call.
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        // Reached only when execv fails; the parent then sees exit status 127.
        _exit(127);
    }
    RunResult result;
    auto deadline = std::chrono::steady_clock::now() + kRunDeadline;
    int wstatus = 0;
    // With WNOHANG, waitpid returns 0 while the child is still running, so this loop polls every 2
    // ms and can enforce the deadline.
    while (waitpid(pid, &wstatus, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // The killed child still has to be waited for, or it would stay behind as a zombie
            // process.
            waitpid(pid, &wstatus, 0);
            result.timedOut = true;
            return result;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Death by a signal is reported as 128 plus its number, as shells do: signal 11 gives 139.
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
    // Unsigned matters here: as a negative char, byte E9 would be widened and printed as
    // \xFFFFFFE9 instead of \xE9.
    for (unsigned char c : bytes) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c < 32 || c >= 127) {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02X", c);
            out += b;
        } else
            out += static_cast<char>(c);
    }
    return out;
}

// The host path of a directive's name, or a failure saying the name cannot be used.
bool PathOf(const fs::path& drive, const std::string& name, fs::path& out,
            std::vector<std::string>& failures) {
    // When the name is refused, out keeps its former value, so callers must not use it after a
    // false return.
    const std::optional<fs::path> p = DosLikePath(drive, name);
    if (!p)
        failures.push_back("'" + name + "' names no file on drive C:");
    else
        out = *p;
    return p.has_value();
}

void Prepare(const ScriptExpectations& e, const fs::path& drive, std::vector<std::string>& failures) {
    fs::path p;
    // Folders come first because name lookup prefers existing entries: after ";setupdir Sub", a
    // setup file sub\a.txt lands in Sub. A refused name is recorded as a failure, but the run
    // still goes ahead.
    for (const auto& d : e.setupDirs)
        if (PathOf(drive, d, p, failures)) fs::create_directories(p);
    for (const auto& [name, content] : e.setupFiles)
        if (PathOf(drive, name, p, failures)) WriteFile(p, content);
    // A file of comment characters: a script of the given size that does nothing.
    for (const auto& [name, bytes] : e.setupFills)
        if (PathOf(drive, name, p, failures)) WriteFile(p, std::string(bytes, ';'));
}

// Successive fragments match successive lines, in order.
void CheckOrdered(const std::vector<std::string>& fragments, const std::vector<std::string>& lines,
                  const char* what, std::vector<std::string>& failures) {
    std::size_t at = 0;
    for (const auto& fragment : fragments) {
        auto hit = std::find_if(lines.begin() + static_cast<long>(at), lines.end(),
                                [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
        if (hit == lines.end()) {
            failures.push_back(std::string("expected, after ") + what + " line " + std::to_string(at) + ": " +
                               fragment);
            // Stops at the first miss, so one gap in the order yields one failure rather than one
            // for each later fragment.
            return;
        }
        // Moving past the hit means two equal fragments need two separate lines.
        at = static_cast<std::size_t>(hit - lines.begin()) + 1;
    }
}

void CheckFiles(const ScriptExpectations& e, const fs::path& drive, std::vector<std::string>& failures) {
    fs::path p;
    // Names are resolved after the run, so a file the script created is found whatever the case of
    // its letters. A name with no match keeps its given spelling and is then reported as missing.
    for (const auto& [name, content] : e.files) {
        if (!PathOf(drive, name, p, failures)) continue;
        if (!fs::exists(p))
            failures.push_back("file " + name + " is missing");
        else if (std::string got = ReadFile(p); got != content)
            failures.push_back("file " + name + " holds \"" + Visible(got) + "\", expected \"" +
                               Visible(content) + "\"");
    }
    // symlink_status looks at the entry itself, so even a link whose target is gone counts as
    // existing. The message gives the entry's actual spelling, which may differ from the
    // directive's.
    for (const auto& name : e.noFiles)
        if (PathOf(drive, name, p, failures) && fs::exists(fs::symlink_status(p)))
            failures.push_back("file " + name + " should not exist (it is " + p.filename().string() + ")");
}

void Check(const ScriptExpectations& e, const RunResult& run, const std::string& transcript,
           const std::string& errors, const fs::path& drive, std::vector<std::string>& failures) {
    // The checks do not depend on each other, and all add to failures, so one run reports every
    // kind of mismatch.
    if (run.status != e.exitStatus)
        failures.push_back("exit status " + std::to_string(run.status) + ", expected " +
                           std::to_string(e.exitStatus));
    const std::vector<std::string> lines = Lines(transcript);
    CheckOrdered(e.ordered, lines, "transcript", failures);
    for (const auto& fragment : e.absent)
        for (const auto& l : lines)
            if (l.find(fragment) != std::string::npos) failures.push_back("unexpected transcript line: " + l);
    CheckOrdered(e.errorLines, Lines(errors), "standard error", failures);
    CheckFiles(e, drive, failures);
}

std::vector<std::string> CommandLine(const ScriptExpectations& e, const std::string& fileName,
                                     const fs::path& base, const fs::path& drive, const fs::path& windir,
                                     const fs::path& scenarioFile) {
    std::vector<std::string> argv = {QV_BINARY,
                                     "--desktop=sim",
                                     "--tick=0",
                                     "--transcript=" + (base / "transcript.txt").string(),
                                     "--drive=C=" + drive.string(),
                                     "--windir=" + windir.string()};
    // Scenario lines in the script win over the separate file. That file is optional: a path that
    // does not exist is skipped, so callers can pass one without checking.
    if (!e.scenario.empty()) {
        WriteFile(base / "inline.scenario", e.scenario);
        argv.push_back("--scenario=" + (base / "inline.scenario").string());
    } else if (!scenarioFile.empty() && fs::exists(scenarioFile)) {
        argv.push_back("--scenario=" + scenarioFile.string());
    }
    for (const auto& o : e.options) argv.push_back(o);
    // The order matters: options stand before the script name, and the script's own arguments
    // after it. ;run changes only the name passed here; the script is still stored under fileName.
    argv.push_back(e.runName.empty() ? fileName : e.runName);
    for (const auto& a : e.args) argv.push_back(a);
    return argv;
}

}  // namespace

ScriptOutcome RunScriptCase(const std::string& fileName, const std::string& text,
                            const fs::path& scenarioFile) {
    ScriptOutcome outcome;
    const ScriptExpectations e = ReadExpectations(text);
    outcome.failures = e.errors;
    // With a malformed directive nothing is run and folder stays empty, so callers must test it
    // before removing anything.
    if (!outcome.failures.empty()) return outcome;

    // mkdtemp overwrites the X characters with the name it picked, so this has to be a writable
    // array, and base can be taken from it only afterwards.
    char tmpl[] = "/tmp/qv-scenario-XXXXXX";
    if (mkdtemp(tmpl) == nullptr) {
        outcome.failures.push_back("cannot make a folder for the run");
        return outcome;
    }
    const fs::path base = tmpl, drive = base / "c", windir = base / "windows";
    outcome.folder = base;
    fs::create_directories(drive);
    fs::create_directories(windir);
    WriteFile(drive / fileName, text);
    // Written even when there is no input, because the child gives up with status 127 if it cannot
    // open this file.
    WriteFile(base / "stdin.txt", e.input);
    Prepare(e, drive, outcome.failures);

    const RunResult run = RunProgram(CommandLine(e, fileName, base, drive, windir, scenarioFile), drive,
                                     base / "stdin.txt", base / "stdout.txt", base / "stderr.txt");
    const std::string transcript = ReadFile(base / "transcript.txt");
    const std::string errors = ReadFile(base / "stderr.txt");
    outcome.report = "\n--- transcript ---\n" + transcript + "--- stderr ---\n" + errors + "--- left in " +
                     base.string() + "\n";
    // After a timeout the status and the partial output say little, so the expectations are not
    // checked and the timeout is reported in their place.
    if (run.timedOut)
        outcome.failures.push_back("the run did not end");
    else
        Check(e, run, transcript, errors, drive, outcome.failures);
    // Setup failures count here too. The folder is kept after any failure, and the report names
    // it.
    if (outcome.failures.empty()) fs::remove_all(base);
    return outcome;
}

}  // namespace qv::test
