// What --trace prints of a line once it has been parsed: the line itself, except that a secret
// it carries (a network password) is left out.
#pragma once

#include <string>

namespace qv {

struct RunState;

// The line being executed (LineText), as parsed into run.record, fit to be traced.
std::string TracedText(const RunState& run);

}  // namespace qv
