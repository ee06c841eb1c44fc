// The command reference: for every word of the command table, how to write it, what it does,
// what it sets, how it fails and where its handler lives. docs/commands.md is generated from it
// (qv_gen_command_docs) and a test keeps the two equal, so the user documentation cannot drift
// from the code. The editor's Insert menu takes its templates from the same rows.
#pragma once

#include <cstdint>

#include "core/command_table.h"
#include "state/status.h"

namespace qv {

enum class CommandAvailability : std::uint8_t {
    Available,     // built and working
    NotYet,        // its handler is still to be built: it reports ST_CANNOT_USE until then
    NeverUsable,   // recognised, but has no handler by design: always ST_CANNOT_USE
    NeverMatched,  // stands in the table but is never recognised: "Unknown command"
};

// One way a command fails: the status it returns (its ERRVAL) and when.
struct CommandFailure {
    Status status = 0;  // 0 ends the list
    const char* when = nullptr;
};

// The most failures one command lists.
constexpr int kMaxCommandFailures = 9;

struct CommandReference {
    CommandId id = CMD_NONE;
    CommandAvailability availability = CommandAvailability::Available;
    const char* handlerFile = nullptr;  // from the top of the source tree, e.g. "src/core/flow.cpp"
    // Another word for the same command: the fields below are that word's, except the example.
    CommandId sameAs = CMD_NONE;
    // The arguments after the word, one form per line: a bare name must be given, [name] may be
    // left out (nested where a later one needs the one before), a|b for a choice, ... for more of
    // the same; words in capitals are written as they stand.
    const char* syntax = nullptr;
    const char* summary = nullptr;    // what the command does, in a sentence or two
    const char* arguments = nullptr;  // each argument in turn; null when it takes none
    const char* sets = nullptr;       // FILES, LINES or the variables it writes; null for none
    // What depends on the desktop the run uses (servers, shares, services it provides); null when
    // the command behaves alike on every desktop.
    const char* desktops = nullptr;
    CommandFailure failures[kMaxCommandFailures] = {};
    const char* example = nullptr;  // one line of script
    // What the editor's Insert menu puts into the script for this word, kept exactly as users
    // know it (its misspellings too): one template per line when several menu items insert the
    // word; "" for an item that inserts nothing; null when no menu item or id inserts the word.
    const char* insertTemplate = nullptr;
};

// The reference of a command number 1..kCommandCount, or null.
const CommandReference* CommandReferenceOf(int number);
// The row whose fields describe the command: its own, or that of the word it is another name for.
const CommandReference& DescribingReference(const CommandReference& ref);

// The Insert template of a word that the editor knows but the command table does not hold
// (LISTBOX), compared without regard to case; null for any other word.
const char* TemplateOfOtherWord(const char* word);

}  // namespace qv
