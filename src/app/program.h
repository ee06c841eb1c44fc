// The one flow both programs share: the options, --help and --version, then the run the options
// choose. The lean program and the desktop program differ only in who runs each kind of run, so
// the rules that choose the desktop and the face are read in one place.
#pragma once

#include "app/options.h"

namespace qv {

// A run's entry point: the options as parsed, and the command line they came from.
using RunEntry = int (*)(const Options& options, int argc, char** argv);

// A build without the desktop program has no editor and no X11 entry (null): the default desktop
// is then the simulated one whatever DISPLAY says, and asking for either is a usage error.
struct RunEntries {
    RunEntry editor;   // no script: the editor, on the X11 desktop
    RunEntry x11;      // a script on the X11 desktop
    RunEntry wayland;  // a script on the Wayland desktop
    RunEntry sim;      // a script on the simulated desktop
};

// The kind of run the options ask for, given the environment's DISPLAY and WAYLAND_DISPLAY.
enum class RunKind { Editor, X11, Wayland, Sim };
RunKind ChosenRun(const Options& o, const char* display, const char* waylandDisplay);

// Parses the command line and runs what it asks for; the exit status.
int RunProgram(int argc, char** argv, const RunEntries& entries);

}  // namespace qv
