// The program's command line: options, then an optional script and its arguments.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qv {

enum class DesktopChoice { Sim, X11 };
enum class DialogsChoice { Gui, Console };

struct Options {
    DesktopChoice desktop = DesktopChoice::Sim;
    DialogsChoice dialogs = DialogsChoice::Gui;
    std::string scenarioPath;
    std::string transcriptPath;  // "-" for standard output
    unsigned tickMs = 100;
    bool trace = false;
    std::vector<std::pair<char, std::string>> drives;
    std::string windowsDir;
    std::string screenshotPath;  // the simulated screen as a PNG file at the end of the run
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
