// The command reference: for every word of the command table, what it does, what its arguments
// are, what it sets, how it fails and an example. docs/commands.md is generated from it together
// with the program's own command facts (core/command_facts.h: availability, other names, syntax)
// and the editor's Insert templates (shell/command_templates.h), and a test keeps the page equal
// to what is generated, so the user documentation cannot drift from the code.
#pragma once

#include "core/command_facts.h"
#include "core/command_table.h"
#include "state/status.h"

namespace qv {

// One way a command fails: the status it returns (its ERRVAL) and when.
struct CommandFailure {
    Status status = 0;  // 0 ends the list
    const char* when = nullptr;
};

// The most failures one command lists.
constexpr int kMaxCommandFailures = 9;

// Another name (CommandFacts::sameAs) has only its id and example: the other fields are the
// word's it stands for.
struct CommandReference {
    CommandId id = CMD_NONE;
    const char* summary = nullptr;    // what the command does, in a sentence or two
    const char* arguments = nullptr;  // each argument in turn; null when it takes none
    const char* sets = nullptr;       // FILES, LINES or the variables it writes; null for none
    // What depends on the desktop the run uses (servers, shares, services it provides); null when
    // the command behaves alike on every desktop.
    const char* desktops = nullptr;
    CommandFailure failures[kMaxCommandFailures] = {};
    const char* example = nullptr;  // one line of script
};

// The reference of a command number 1..kCommandCount, or null.
const CommandReference* CommandReferenceOf(int number);
// The row whose fields describe the command: its own, or that of the word it is another name for.
const CommandReference& DescribingReference(const CommandReference& ref);

}  // namespace qv
