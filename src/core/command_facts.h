// What the program itself needs to know of each command beyond its row in the command table: how
// far it is built, the word it is another name for, how its arguments are written, and whether
// leaving them out is a failure the run meets. The script checker reads these; the user
// documentation of each command is the docs generator's (tools/command_docs).
#pragma once

#include <cstdint>

#include "core/command_table.h"

namespace qv {

enum class CommandAvailability : std::uint8_t {
    Available,     // built and working
    NotYet,        // its handler is still to be built: it reports ST_CANNOT_USE until then
    NeverUsable,   // recognised, but has no handler by design: always ST_CANNOT_USE
    NeverMatched,  // stands in the table but is never recognised: "Unknown command"
};

struct CommandFacts {
    CommandId id = CMD_NONE;
    CommandAvailability availability = CommandAvailability::Available;
    // Another word for the same command: syntax and argsRequired are that word's.
    CommandId sameAs = CMD_NONE;
    // The arguments after the word, one form per line: a bare name must be given, [name] may be
    // left out (nested where a later one needs the one before), a|b for a choice, ... for more of
    // the same; words in capitals are written as they stand. Null for another name.
    const char* syntax = nullptr;
    // Whether too few arguments fail (ST_MISSING_PARAM, or ST_INVALID_PARAM for none), so that
    // a short count is a failure the run meets and not an argument the handler does without.
    bool argsRequired = false;
};

// The facts of a command number 1..kCommandCount, or null.
const CommandFacts* CommandFactsOf(int number);
// The facts that describe the command: its own, or those of the word it is another name for.
const CommandFacts& DescribingFacts(const CommandFacts& facts);

}  // namespace qv
