// Parsing the command line. Options come before the script; everything after the script name
// belongs to the script.
#include "app/options.h"

#include <charconv>
#include <string_view>

namespace qv {

namespace {

bool TakeValue(std::string_view arg, std::string_view name, std::string& value) {
    if (arg.size() <= name.size() + 1 || arg.substr(0, name.size()) != name || arg[name.size()] != '=')
        return false;
    value = std::string(arg.substr(name.size() + 1));
    return true;
}

std::string ApplyOption(Options& o, std::string_view arg) {
    std::string v;
    if (arg == "--help" || arg == "-h") {
        o.help = true;
    } else if (arg == "--version") {
        o.version = true;
    } else if (arg == "--trace") {
        o.trace = true;
    } else if (TakeValue(arg, "--desktop", v)) {
        if (v == "sim") o.desktop = DesktopChoice::Sim;
        else if (v == "x11") o.desktop = DesktopChoice::X11;
        else return "--desktop takes sim or x11";
    } else if (TakeValue(arg, "--dialogs", v)) {
        if (v == "gui") o.dialogs = DialogsChoice::Gui;
        else if (v == "console") o.dialogs = DialogsChoice::Console;
        else return "--dialogs takes gui or console";
    } else if (TakeValue(arg, "--scenario", v)) {
        o.scenarioPath = v;
    } else if (TakeValue(arg, "--transcript", v)) {
        o.transcriptPath = v;
    } else if (TakeValue(arg, "--tick", v)) {
        unsigned ms = 0;
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), ms);
        if (ec != std::errc() || end != v.data() + v.size() || ms > 60000) return "--tick takes milliseconds from 0 to 60000";
        o.tickMs = ms;
    } else if (TakeValue(arg, "--drive", v)) {
        char letter = v.empty() ? '\0' : v[0];
        bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
        if (!isLetter || v.size() < 3 || v[1] != '=') return "--drive takes L=DIR, for a drive letter L";
        o.drives.emplace_back(static_cast<char>(letter & ~0x20), v.substr(2));
    } else if (TakeValue(arg, "--windir", v)) {
        o.windowsDir = v;
    } else if (TakeValue(arg, "--screenshot", v)) {
        o.screenshotPath = v;
    } else {
        return "unknown option " + std::string(arg);
    }
    return {};
}

}  // namespace

OptionsResult ParseOptions(int argc, char** argv) {
    Options o;
    int i = 1;
    for (; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg.size() < 2 || arg[0] != '-') break;
        std::string error = ApplyOption(o, arg);
        if (!error.empty()) return {std::nullopt, error};
    }
    if (i < argc) {
        o.script = argv[i++];
        for (; i < argc; ++i) o.scriptArgs.emplace_back(argv[i]);
    }
    return {o, {}};
}

const char* UsageText() {
    return "usage: quorvale [OPTIONS] [SCRIPT [ARGS...]]\n"
           "  --desktop=sim|x11     which desktop (sim: the simulated desktop)\n"
           "  --dialogs=gui|console which face boxes and dialogs use on a real desktop\n"
           "  --scenario=FILE       the simulated desktop's scenario\n"
           "  --transcript=FILE     write the transcript ('-' for standard output)\n"
           "  --tick=MS             the run timer's period; 100 by default, 0 runs lines back to back\n"
           "  --trace               print each executed line, with its number, to standard error\n"
           "  --drive=L=DIR         map drive letter L to folder DIR (repeatable)\n"
           "  --windir=DIR          the Windows directory (WIN.INI, private INI files)\n"
           "  --screenshot=FILE.png write a picture of the simulated screen at the end of the run\n"
           "  --help, --version\n";
}

}  // namespace qv
