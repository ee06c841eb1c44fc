// The argument form of a command, read from the syntax line its reference row documents: how
// many arguments it cannot do without, and what kind each leading one must be. The checker takes
// a command's form from there, so the documented form and the checked one are one text.
#pragma once

#include <cstdint>

namespace qv {

// What an argument's place in the syntax asks for, where the kind is certain.
enum class ArgNeed : std::uint8_t {
    Any,       // a title, a name, a choice of words: many kinds work
    Number,    // count, x, first ...: an integer expression
    Text,      // text, keys, prompt ...: a string expression
    Variable,  // variable: a variable reference to write the result to
    Label,     // label: a bare word
};

constexpr int kMaxFormArgs = 8;

struct ArgumentForm {
    bool known = false;  // a single syntax line with a count the command enforces
    int required = 0;    // the places of the syntax line that must be given
    int positional = 0;  // how many of the leading places come before any optional one
    ArgNeed need[kMaxFormArgs] = {};
    const char* syntax = nullptr;  // the line itself, for the message
};

// The form of command number 1..kCommandCount (another name takes its word's form).
ArgumentForm ArgumentFormOf(int command);

}  // namespace qv
