// The program's command line: options, then an optional script and its arguments.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qv {

enum class DesktopChoice { Sim, X11 };
// Default: the desktop's own face (the scenario's answers on sim, Qt on x11).
enum class DialogsChoice { Default, Scenario, Gui, Console };

struct Options {
    DesktopChoice desktop = DesktopChoice::Sim;
    DialogsChoice dialogs = DialogsChoice::Default;
    std::string scenarioPath;
    std::string transcriptPath;  // "-" for standard output
    unsigned tickMs = 100;
    bool trace = false;
    std::optional<unsigned> timeLimitSeconds;  // --time-limit: how long the run may last
    std::vector<std::pair<char, std::string>> drives;
    std::string windowsDir;
    bool help = false;
    bool version = false;
    std::string script;  // empty: no script given
    std::vector<std::string> scriptArgs;
};

struct OptionsResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

OptionsResult ParseOptions(int argc, char** argv);
const char* UsageText();

}  // namespace qv
