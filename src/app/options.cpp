// Parsing the command line. Options come before the script; everything after the script name
// belongs to the script. Each option is one row of kOptions with the function that applies it,
// so the parser, the value rules and the usage text cannot disagree.
#include "app/options.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace qv {

namespace {

// Applies one option's value (empty for a flag); returns an error text, or empty.
using ApplyFn = std::string (*)(Options&, std::string_view value);

// Three kinds of row steer ApplyArgument: no valueName is a flag, a valueName alone makes the
// value compulsory, and valueOptional lets apply receive an empty value.
struct OptionSpec {
    const char* name;       // "--tick"
    const char* valueName;  // "MS" for an option that takes a value; nullptr for a flag
    const char* help;
    ApplyFn apply;
    bool valueOptional = false;  // the value comes only after '=': --check, --check=strict
};

std::string NotAFolder(std::string_view option, std::string_view dir) {
    return std::string(option) + ": " + std::string(dir) + " is not an existing folder";
}

// The error_code overload makes a missing or unreadable path a plain false instead of an
// exception. A symbolic link to a folder counts as a folder.
bool IsFolder(std::string_view dir) {
    std::error_code ec;
    return std::filesystem::is_directory(std::filesystem::path(dir), ec);
}

// Sets a mark only; parsing goes on, so a wrong option after --help is still reported instead of
// the help.
std::string ApplyHelp(Options& o, std::string_view) {
    o.help = true;
    return {};
}
std::string ApplyVersion(Options& o, std::string_view) {
    o.version = true;
    return {};
}
std::string ApplyTrace(Options& o, std::string_view) {
    o.trace = true;
    return {};
}
std::string ApplyQuiet(Options& o, std::string_view) {
    o.quiet = true;
    return {};
}
std::string ApplyFollowLinks(Options& o, std::string_view) {
    o.followLinks = true;
    return {};
}

std::string ApplyDesktop(Options& o, std::string_view v) {
    if (v == "sim")
        o.desktop = DesktopChoice::Sim;
    else if (v == "x11")
        o.desktop = DesktopChoice::X11;
    else if (v == "wayland")
        o.desktop = DesktopChoice::Wayland;
    else
        return "--desktop takes sim, x11 or wayland";
    return {};
}

// Any accepted value differs from Default, which is how RunOnlyOption later sees that --dialogs
// was given.
std::string ApplyDialogs(Options& o, std::string_view v) {
    if (v == "scenario")
        o.dialogs = DialogsChoice::Scenario;
    else if (v == "gui")
        o.dialogs = DialogsChoice::Gui;
    else if (v == "console")
        o.dialogs = DialogsChoice::Console;
    else
        return "--dialogs takes scenario, gui or console";
    return {};
}

std::string ApplyTimeLimit(Options& o, std::string_view v) {
    // Whole seconds; the bound keeps the limit in milliseconds within 32 bits.
    constexpr unsigned kMaxTimeLimitSeconds = 4000000;
    unsigned seconds = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seconds);
    // from_chars stops at the first character that is no digit, so "10s" parses as 10 and only the
    // end comparison refuses it. At the upper bound, 4000000 s is 4000000000 ms, under the 32-bit
    // limit of 4294967295.
    if (ec != std::errc() || end != v.data() + v.size() || seconds == 0 || seconds > kMaxTimeLimitSeconds)
        return "--time-limit takes whole seconds from 1 to " + std::to_string(kMaxTimeLimitSeconds);
    o.timeLimitSeconds = seconds;
    return {};
}

std::string ApplyShare(Options& o, std::string_view v) {
    // \\SERVER\NAME=DIR: a server and a share name, then the folder behind them.
    const std::size_t eq = v.find('=');
    // The search starts behind the two leading backslashes, so it finds the one between server and
    // share name.
    const std::size_t sep = v.size() > 2 ? v.find('\\', 2) : std::string_view::npos;
    // For \\SRV\DOCS=/data, sep is 5 and eq is 10. sep of at least 3 means a server name, eq
    // beyond sep + 1 a share name, and eq + 1 short of the end a folder. The first '=' splits, so
    // only the folder may contain another.
    if (v.rfind("\\\\", 0) != 0 || sep == std::string_view::npos || sep < 3 || eq == std::string_view::npos ||
        eq <= sep + 1 || eq + 1 == v.size())
        return "--share takes \\\\SERVER\\NAME=DIR";
    o.shares.emplace_back(v.substr(0, eq), v.substr(eq + 1));
    return {};
}

// An empty value is accepted and leaves editPath empty; TakeScriptToEdit then fills it from the
// word after the options, if there is one.
std::string ApplyEdit(Options& o, std::string_view v) {
    o.edit = true;
    o.editPath = v;
    return {};
}

// checkStrict is never reset, so --check=strict followed by --check stays strict.
std::string ApplyCheck(Options& o, std::string_view v) {
    if (v == "strict")
        o.checkStrict = true;
    else if (!v.empty())
        return "--check takes no value or =strict";
    o.check = true;
    return {};
}

// Both accepted forms move the field away from None, the mark that a listing was asked for; when
// repeated, the last form wins.
std::string ApplyWindows(Options& o, std::string_view v) {
    if (v == "json")
        o.windows = WindowsListing::Json;
    else if (v.empty())
        o.windows = WindowsListing::Text;
    else
        return "--windows takes no value or =json";
    return {};
}

// The path cannot be empty here, because ApplyArgument refuses an empty compulsory value.
// DesktopLookOption relies on that: a non-empty path means the option was given.
std::string ApplyCaptureScenario(Options& o, std::string_view v) {
    o.captureScenarioPath = v;
    return {};
}
std::string ApplyRecord(Options& o, std::string_view v) {
    o.recordPath = v;
    return {};
}
std::string ApplyScenario(Options& o, std::string_view v) {
    o.scenarioPath = v;
    return {};
}
std::string ApplyScreenshot(Options& o, std::string_view v) {
    o.screenshotPath = v;
    return {};
}
std::string ApplyTranscript(Options& o, std::string_view v) {
    o.transcriptPath = v;
    return {};
}

// Unlike --time-limit, 0 is a valid value here. A minus sign fails in from_chars, which reads into
// an unsigned.
std::string ApplyTick(Options& o, std::string_view v) {
    unsigned ms = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), ms);
    if (ec != std::errc() || end != v.data() + v.size() || ms > 60000)
        return "--tick takes milliseconds from 0 to 60000";
    o.tickMs = ms;
    return {};
}

std::string ApplyDrive(Options& o, std::string_view v) {
    char letter = v.empty() ? '\0' : v[0];
    bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    // The length is tested before v[1] is read, and 3 is the shortest form that names a folder, as
    // in C=/.
    if (!isLetter || v.size() < 3 || v[1] != '=') return "--drive takes L=DIR, for a drive letter L";
    if (!IsFolder(v.substr(2))) return NotAFolder("--drive", v.substr(2));
    // Clearing bit 0x20 turns a lower-case letter into its capital: 'c' (0x63) becomes 'C' (0x43).
    // Repeated options are appended, so MapDrives sees them in command-line order.
    o.drives.emplace_back(static_cast<char>(letter & ~0x20), v.substr(2));
    return {};
}

std::string ApplyWindir(Options& o, std::string_view v) {
    if (!IsFolder(v)) return NotAFolder("--windir", v);
    o.windowsDir = v;
    return {};
}

// Row order is the order of the usage text and the manual page. A row that leaves out the last
// field gets valueOptional = false, and a new option needs no change to the parser.
constexpr OptionSpec kOptions[] = {
    {"--desktop", "sim|x11|wayland",
     "which desktop (default: wayland when WAYLAND_DISPLAY is set, else x11 when DISPLAY is, else sim)",
     ApplyDesktop},
    {"--dialogs", "FACE", "who answers boxes: scenario (sim's default), gui (x11's), console", ApplyDialogs},
    {"--time-limit", "SECONDS", "end the run after SECONDS (virtual time on sim), status 124",
     ApplyTimeLimit},
    {"--scenario", "FILE", "the simulated desktop's scenario", ApplyScenario},
    {"--transcript", "FILE", "write the transcript ('-' for standard output)", ApplyTranscript},
    {"--tick", "MS", "the run timer's period; 100 by default, 0 runs lines back to back", ApplyTick},
    {"--trace", nullptr, "print each executed line, with its number, to standard error", ApplyTrace},
    {"--quiet", nullptr, "no failure report lines on standard error", ApplyQuiet},
    {"--drive", "L=DIR", "map drive letter L to the existing folder DIR (repeatable)", ApplyDrive},
    {"--windir", "DIR", "the Windows directory, an existing folder (WIN.INI, INI files)", ApplyWindir},
    {"--share", "\\\\S\\N=DIR", "a network share that NETCONNECT maps to a drive (repeatable)", ApplyShare},
    {"--follow-links", nullptr, "follow symbolic links that lead outside a drive's folder", ApplyFollowLinks},
    {"--screenshot", "FILE.png", "write a picture of the simulated screen at the end of the run",
     ApplyScreenshot},
    {"--check", "strict", "check the scripts, run nothing; status 1 on errors (strict: warnings too)",
     ApplyCheck, true},
    {"--edit", "FILE", "open FILE (--edit FILE too), or an empty script, in the editor; runs nothing",
     ApplyEdit, true},
    {"--windows", "json", "list the desktop's windows, topmost first (json: as JSON); runs nothing",
     ApplyWindows, true},
    {"--capture-scenario", "FILE", "write the desktop's windows as a scenario for the simulated desktop",
     ApplyCaptureScenario},
    {"--record", "FILE.QVR", "record keys, clicks and activations as a script until Ctrl+C or Ctrl+Break",
     ApplyRecord},
    {"--help", nullptr, "print this text", ApplyHelp},
    {"--version", nullptr, "print the version", ApplyVersion},
};

// Names must match in full; there are no abbreviations. -h is an alias with no row of its own, so
// it does not show in the usage text. The pointer stays valid, since the table is static.
const OptionSpec* FindOption(std::string_view name) {
    if (name == "-h") name = "--help";
    for (const OptionSpec& option : kOptions)
        if (name == option.name) return &option;
    return nullptr;
}

// Applies argv[i], taking the next word as its value when it needs one; advances i past what
// it used.
std::string ApplyArgument(Options& o, int argc, char** argv, int& i) {
    std::string_view arg = argv[i];
    // Only the first '=' splits: --drive=C=/srv gives the name --drive and the value C=/srv.
    // Without one, eq is npos and substr keeps the whole word.
    std::size_t eq = arg.find('=');
    std::string_view name = arg.substr(0, eq);
    const OptionSpec* option = FindOption(name);
    if (!option) return "unknown option " + std::string(name);
    std::string_view value;
    if (!option->valueName) {
        if (eq != std::string_view::npos) return std::string(name) + " takes no value";
    } else if (eq != std::string_view::npos) {
        value = arg.substr(eq + 1);
    } else if (option->valueOptional) {
        // The next word is left alone, so in --check a.qvr the file remains the script and is not
        // mistaken for the value.
        return option->apply(o, value);
    } else if (i + 1 < argc) {
        // Takes the next word whatever it starts with, which lets --transcript - mean standard
        // output. i stops on the value, and the loop in ParseOptions steps past it.
        value = argv[++i];
    }
    // Catches both --tick= and a --tick that ends the command line, so apply functions of
    // compulsory values never see an empty one.
    if (option->valueName && value.empty() && !option->valueOptional)
        return std::string(name) + " needs a value (" + option->valueName + ")";
    return option->apply(o, value);
}

// --edit FILE: the word after the options is the script to edit, not to run; one at most.
OptionsResult TakeScriptToEdit(Options& o) {
    if (o.check) return {std::nullopt, "--edit and --check do not go together"};
    // With --edit a.qvr the parser has put a.qvr into script; it moves to editPath here. The clear
    // matters because a moved-from string has no specified content, and the next test needs it
    // empty.
    if (!o.script.empty() && o.editPath.empty() && o.scriptArgs.empty()) {
        o.editPath = std::move(o.script);
        o.script.clear();
    }
    if (!o.script.empty()) {
        // Names the surplus word: b both for --edit=a b, where it is the script, and for --edit a
        // b, where it is the first argument.
        const std::string& extra = o.scriptArgs.empty() ? o.script : o.scriptArgs.front();
        return {std::nullopt, "--edit opens one script and runs none; " + extra + " is one too many"};
    }
    return {o, {}};
}

// A look at the desktop runs alone: one of them, with no script, not checked or edited.
OptionsResult TakeDesktopLook(Options& o) {
    // Not null here, since ParseOptions calls this only when a look was asked for; the messages
    // below depend on it.
    const char* look = DesktopLookOption(o);
    // Each comparison adds 0 or 1, so --windows with --record=a.qvr makes 2.
    const int looks =
        (o.windows != WindowsListing::None) + !o.captureScenarioPath.empty() + !o.recordPath.empty();
    if (looks > 1) return {std::nullopt, "--windows, --capture-scenario and --record each run alone"};
    if (o.check || o.edit)
        return {std::nullopt,
                std::string(look) + (o.check ? " and --check" : " and --edit") + " do not go together"};
    if (!o.script.empty())
        return {std::nullopt, std::string(look) + " runs no script; " + o.script + " is one too many"};
    // RunOnlyOption does not cover --drive and --follow-links, so they are tested separately; the
    // usage text offers --drive with --check. --desktop and --scenario pass.
    const char* unused = RunOnlyOption(o);
    if (!unused && !o.drives.empty()) unused = "--drive";
    if (!unused && o.followLinks) unused = "--follow-links";
    if (unused)
        return {std::nullopt, std::string(look) + " runs no script, so " + unused + " has no use with it"};
    return {o, {}};
}

}  // namespace

const char* DesktopLookOption(const Options& o) {
    if (o.windows != WindowsListing::None) return "--windows";
    if (!o.captureScenarioPath.empty()) return "--capture-scenario";
    if (!o.recordPath.empty()) return "--record";
    return nullptr;
}

// Fields with no empty state are compared with a default Options, so --tick=100 counts as not
// given. The order of the tests, not that of the command line, decides which option is named.
const char* RunOnlyOption(const Options& o) {
    const Options plain;
    if (o.dialogs != plain.dialogs) return "--dialogs";
    if (!o.transcriptPath.empty()) return "--transcript";
    if (o.tickMs != plain.tickMs) return "--tick";
    if (o.timeLimitSeconds) return "--time-limit";
    if (!o.windowsDir.empty()) return "--windir";
    if (!o.shares.empty()) return "--share";
    if (!o.screenshotPath.empty()) return "--screenshot";
    return nullptr;
}

OptionsResult ParseOptions(int argc, char** argv) {
    Options o;
    int i = 1;
    for (; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Lets a script whose name starts with '-' be given. The break skips the loop's own
        // increment, hence the ++i.
        if (arg == "--") {
            ++i;
            break;
        }
        // An empty word or a lone "-" is taken as the script, not as an option.
        if (arg.size() < 2 || arg[0] != '-') break;
        std::string error = ApplyArgument(o, argc, argv, i);
        if (!error.empty()) return {std::nullopt, error};
    }
    // From the script on, nothing is read as an option: in a.qvr --trace the second word is the
    // script's argument.
    if (i < argc) {
        o.script = argv[i++];
        for (; i < argc; ++i) o.scriptArgs.emplace_back(argv[i]);
    }
    // The look comes first, so --windows with --edit gets its refusal from TakeDesktopLook. A
    // --check without a script is not refused here.
    if (DesktopLookOption(o)) return TakeDesktopLook(o);
    if (o.edit) return TakeScriptToEdit(o);
    return {o, {}};
}

// A variable that is set but empty counts as unset: WAYLAND_DISPLAY="" with DISPLAY=":0" gives
// X11. RunProgram passes null for a desktop it has no entry for, which also counts as unset.
DesktopChoice ChosenDesktop(const Options& o, const char* display, const char* waylandDisplay) {
    if (o.desktop != DesktopChoice::Default) return o.desktop;
    if (waylandDisplay && *waylandDisplay) return DesktopChoice::Wayland;
    return display && *display ? DesktopChoice::X11 : DesktopChoice::Sim;
}

std::string UsageText() {
    std::string text =
        "usage: quorvale [OPTIONS] [SCRIPT [ARGS...]]\n"
        "       quorvale --check[=strict] [--drive=L=DIR ...] SCRIPT...\n"
        "       quorvale --windows[=json] | --capture-scenario=FILE | --record=FILE.QVR\n";
    for (const OptionSpec& option : kOptions) {
        std::string left = std::string("  ") + option.name;
        if (option.valueName)
            left += option.valueOptional ? std::string("[=") + option.valueName + "]"
                                         : std::string("=") + option.valueName;
        // Help starts at column 24: "  --tick=MS" is 11 characters and is padded, while "
        // --capture-scenario=FILE" is 25 and gets a single space.
        if (left.size() < 24)
            left.resize(24, ' ');
        else
            left += ' ';
        text += left + option.help + "\n";
    }
    return text +
           "An option's value may also be given as the next word (--tick 0), except --check's and "
           "--windows'.\n";
}

// The rows copy only pointers to string literals, so they stay valid for the whole program; the
// apply functions stay private to the parser.
std::vector<OptionRow> OptionRows() {
    std::vector<OptionRow> rows;
    for (const OptionSpec& option : kOptions)
        rows.push_back({option.name, option.valueName, option.help, option.valueOptional});
    return rows;
}

// Only the first match in this order is named. --dialogs=gui and --dialogs=console pass, since
// they do not depend on a scenario.
bool RealDesktopTakesOptions(const Options& o) {
    const char* refused = nullptr;
    if (!o.scenarioPath.empty())
        refused = "--scenario";
    else if (!o.transcriptPath.empty())
        refused = "--transcript";
    else if (o.dialogs == DialogsChoice::Scenario)
        refused = "--dialogs=scenario";
    else if (!o.screenshotPath.empty())
        refused = "--screenshot";  // a picture of the simulated screen; the real one has its own tools
    if (!refused) return true;
    std::fprintf(stderr, "quorvale: %s belongs to the simulated desktop; add --desktop=sim to use it\n",
                 refused);
    return false;
}

}  // namespace qv
