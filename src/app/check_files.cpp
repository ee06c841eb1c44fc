// Checking script files (see check_files.h). A file is found as the batch load finds it (".QVR"
// added to a name without an extension), read and converted as the run reads it; CALL targets
// are looked for with the DOS layer from the current folder, with the --drive mappings, as the
// run would look for them.
#include "app/check_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/batch_load.h"
#include "check/script_check.h"
#include "core/exit_status.h"
#include "core/script_file.h"
#include "dos/ansi_unicode.h"
#include "dos/dos_attributes.h"
#include "dos/dos_files.h"
#include "dos/text.h"
#include "platform/sim/sim_desktop.h"

namespace qv {

namespace {

struct Counts {
    int errors = 0;
    int warnings = 0;
    bool unreadable = false;
};

// The options that mean something to a check; any other would be accepted and then ignored.
std::string UnusableOption(const Options& o) {
    const Options plain;
    if (o.desktop != plain.desktop) return "--desktop";
    if (!o.scenarioPath.empty()) return "--scenario";
    if (o.trace) return "--trace";
    if (o.quiet) return "--quiet";
    if (const char* runOnly = RunOnlyOption(o)) return runOnly;
    return {};
}

// The file as the batch load names it: as given when it exists, else with ".QVR" added.
std::string HostNameOf(const std::string& given) {
    std::ifstream probe(given, std::ios::binary);
    return probe ? given : ScriptFileName(given);
}

// The whole file, or the host's reason why not (a folder is no script).
bool ReadBytes(const std::string& path, std::string& bytes, std::string& reason) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    int error = fd < 0 ? errno : ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
    char buffer[65536];
    while (error == 0) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) error = errno;
        if (got <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    if (fd >= 0) ::close(fd);
    if (error != 0) reason = std::strerror(error);
    return error == 0;
}

void Print(const std::string& file, const Diagnostic& d, Counts& counts) {
    std::fprintf(stdout, "%s\n", TerminalText(FormatDiagnostic(file, d)).c_str());
    ++(d.severity == Severity::Error ? counts.errors : counts.warnings);
}

void CheckOneFile(const std::string& given, DosFiles& dos, Desktop& desktop, Counts& counts) {
    const std::string path = HostNameOf(given);
    std::string bytes, reason;
    if (!ReadBytes(path, bytes, reason)) {
        std::fprintf(stderr, "quorvale: %s: %s\n", path.c_str(), reason.c_str());
        counts.unreadable = true;
        return;
    }
    const std::string name = AnsiOfHostText(path);
    if (bytes.size() > kMaxScriptBytes) {
        Print(name,
              {1, 1, Severity::Error,
               "the file is " + std::to_string(bytes.size()) +
                   " bytes long: the run loads none longer than " + std::to_string(kMaxScriptBytes)},
              counts);
        return;
    }
    std::vector<ScriptWarning> unmapped;
    const std::string text = ScriptTextOfBytes(bytes, unmapped);
    if (const int line = LineOfFirstNul(text); line != 0) {
        Print(name, {line, 1, Severity::Error, "a NUL byte: this is no text file, and the run refuses it"},
              counts);
        return;
    }
    std::vector<Diagnostic> found;
    for (const ScriptWarning& w : unmapped) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(w.codePoint));
        found.push_back({w.line, 1, Severity::Warning,
                         std::string("character ") + code + " has no 8-bit form: the run reads it as '?'"});
    }
    const CheckSettings settings = ScriptCheckSettings(dos, desktop);
    for (Diagnostic& d : CheckScript(text, settings)) found.push_back(std::move(d));
    for (const LongLine& l : LongLines(text))
        found.push_back({l.line, static_cast<int>(Text::kCapacity) + 1, Severity::Warning,
                         "this line is " + std::to_string(l.length) +
                             " characters long: the run executes only its first " +
                             std::to_string(Text::kCapacity)});
    std::stable_sort(found.begin(), found.end(),
                     [](const Diagnostic& a, const Diagnostic& b) { return a.line < b.line; });
    for (const Diagnostic& d : found) Print(name, d, counts);
}

std::string Plural(int n, const char* word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

}  // namespace

CheckSettings ScriptCheckSettings(DosFiles& dos, Desktop& desktop) {
    CheckSettings settings;
    settings.desktop = &desktop;
    settings.callTargetExists = [&dos](std::string_view dosName) {
        std::uint8_t attributes = 0;
        return dos.GetAttributes(dosName, attributes) == DOS_OK && (attributes & kAttrDirectory) == 0;
    };
    return settings;
}

int CheckScriptFiles(const Options& o) {
    if (const std::string option = UnusableOption(o); !option.empty()) {
        std::fprintf(stderr, "quorvale: --check runs nothing, so %s has no use with it\n", option.c_str());
        return kExitUsage;
    }
    if (o.script.empty()) {
        std::fputs("quorvale: --check needs the scripts to check\n", stderr);
        return kExitUsage;
    }
    DosFiles dos;
    for (const auto& [letter, dir] : o.drives)
        if (!dos.MapDrive(letter, dir)) {
            std::fprintf(stderr, "quorvale: cannot map drive %c: to %s\n", letter, dir.c_str());
            return kExitUsage;
        }
    dos.SetFollowLinks(o.followLinks);
    std::vector<std::string> scripts{o.script};
    scripts.insert(scripts.end(), o.scriptArgs.begin(), o.scriptArgs.end());
    Counts counts;
    // The keywords that read the desktop read a simulated one with no windows: nothing is shown.
    SimDesktop desktop;
    for (const std::string& script : scripts) CheckOneFile(script, dos, desktop, counts);
    std::fprintf(stdout, "%s, %s in %s\n", Plural(counts.errors, "error").c_str(),
                 Plural(counts.warnings, "warning").c_str(),
                 Plural(static_cast<int>(scripts.size()), "script").c_str());
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("quorvale: cannot write to standard output\n", stderr);
        return kExitOutput;
    }
    if (counts.unreadable) return kExitNotLoaded;
    return counts.errors > 0 || (o.checkStrict && counts.warnings > 0) ? kExitFailed : kExitCompleted;
}

}  // namespace qv
