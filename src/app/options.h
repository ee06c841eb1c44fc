// The program's command line: options, then an optional script and its arguments.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qv {

// Default: wayland when WAYLAND_DISPLAY is set, else x11 when DISPLAY is, else sim (ChosenDesktop).
enum class DesktopChoice { Default, Sim, X11, Wayland };
// Default: the desktop's own face (the scenario's answers on sim, Qt on x11).
enum class DialogsChoice { Default, Scenario, Gui, Console };

// --windows: none, lines for a person, or JSON for a program.
enum class WindowsListing { None, Text, Json };

struct Options {
    DesktopChoice desktop = DesktopChoice::Default;
    DialogsChoice dialogs = DialogsChoice::Default;
    std::string scenarioPath;
    std::string transcriptPath;  // "-" for standard output
    unsigned tickMs = 100;
    bool trace = false;
    bool quiet = false;                                // no failure report lines on standard error
    std::optional<unsigned> timeLimitSeconds;          // --time-limit: how long the run may last
    std::vector<std::pair<char, std::string>> drives;  // each folder exists
    std::string windowsDir;  // empty: the default folder; otherwise an existing folder
    // --share: network shares (resource \\SERVER\NAME, host folder) that NETCONNECT can map.
    std::vector<std::pair<std::string, std::string>> shares;
    bool followLinks = false;    // links out of a drive's folder are followed, not refused
    std::string screenshotPath;  // the simulated screen as a PNG file at the end of the run
    bool edit = false;           // --edit: open the editor even with a file named
    std::string editPath;        // --edit FILE: the script the editor opens; empty: an empty one
    // --check: the scripts are checked, not run (script and scriptArgs are all scripts then);
    // --check=strict also fails on warnings.
    bool check = false;
    bool checkStrict = false;
    // Instead of a run, one look at the desktop (each runs alone, with no script):
    // --windows[=json] lists its windows, --capture-scenario writes them as a scenario, --record
    // writes what the user does as a script until Ctrl+C or Ctrl+Break.
    WindowsListing windows = WindowsListing::None;
    std::string captureScenarioPath;
    std::string recordPath;
    bool help = false;
    bool version = false;
    std::string script;  // empty: no script given
    std::vector<std::string> scriptArgs;
};

struct OptionsResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

// Reads the options. A value is given as --name=VALUE or as the next word; folders named by
// options must exist already (nothing is created for a mistyped one).
OptionsResult ParseOptions(int argc, char** argv);
// The desktop a run uses: the one --desktop named, else wayland when WAYLAND_DISPLAY is set and
// not empty, else x11 when DISPLAY is, else sim.
DesktopChoice ChosenDesktop(const Options& o, const char* display, const char* waylandDisplay);
// Whether the options fit a run on a real desktop: false after a line on standard error naming
// the first option only the simulated desktop has (a scenario, a transcript, scripted dialogs,
// a picture of the simulated screen).
bool RealDesktopTakesOptions(const Options& o);
// The option that asks for a look at the desktop instead of a run (--windows, --capture-scenario,
// --record); nullptr for a run.
const char* DesktopLookOption(const Options& o);
// The first option given that only a script's run uses (its boxes, transcript, timing, time
// limit, Windows folder, shares, picture); nullptr when none is. Runs that run no script refuse
// these, rather than accept and ignore them.
const char* RunOnlyOption(const Options& o);
// The usage text, one line per option, from the same table the parser reads.
std::string UsageText();

// One row of the options table, as the usage text and the manual page show it.
struct OptionRow {
    const char* name;       // "--tick"
    const char* valueName;  // "MS"; nullptr for a flag
    const char* help;
    bool valueOptional;  // the value may be left out, and then only follows '=' (--check, --edit)
};
std::vector<OptionRow> OptionRows();

}  // namespace qv
