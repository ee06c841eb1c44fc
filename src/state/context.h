// Context: everything one interpreter holds, in a few named structs, plus the platform it runs on.
// A test builds a fresh one; the interpreter reaches the platform only through it.
#pragma once

#include "platform/platform.h"
#include "state/editor_state.h"
#include "state/line_cache.h"
#include "state/run_state.h"
#include "state/variables.h"

namespace qv {

struct Context {
    Platform platform;
    VariableStore vars;
    RunState run;
    EditorState editor;
    // What was learned of the script's text; reading it fills it, so even a reader that
    // changes nothing may add to it.
    mutable LineCache lineCache;
};

}  // namespace qv
