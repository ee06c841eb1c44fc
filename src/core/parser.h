// The statement parser: classifies one line, carries out an assignment, or fills the command
// record with up to 32 typed arguments.
#pragma once

#include "state/command_record.h"
#include "state/status.h"

namespace qv {

struct Context;

// line: NUL-terminated, at most 255 characters, never the context's scratch text (which the
// parser writes). The caller has set rec.command and rec.argCount to 0.
// ST_NOP, ST_ASSIGNED, ST_OK (rec filled), ST_UNKNOWN_COMMAND or an error status.
Status ParseStatement(Context& ctx, const char* line, CommandRecord& rec);

// An assignment's value (its first character, after the = and the spaces) evaluated and stored
// into the target: ST_ASSIGNED or the failure, as ParseStatement gives them.
Status AssignValue(Context& ctx, const char* value, std::uint16_t type, std::uint16_t index);

// The length of the bare word at arg: up to the first space, comma or end of the text.
int BareWordLength(const char* arg);

// IF reads only its condition, at most this many arguments; the text after them is its command.
constexpr int kIfConditionArgs = 4;

// The most arguments a command's record takes: 32, or IF's condition.
int ArgumentLimit(int command);

// Fills entry j from the argument at line[pos] and counts it: the position of the next argument
// (a comma after it passed over), POS_END, or a failure status.
int ParseArgumentAt(Context& ctx, const char* line, CommandRecord& rec, int j, int pos);

// Fills arguments j onward of rec (whose command is set) from the argument that begins at
// line[pos] (POS_END: none left), as the parser does after the command word.
Status ParseArguments(Context& ctx, const char* line, CommandRecord& rec, int j, int pos);

// True when line is a command statement whose word is the given command (its arguments
// unread, nothing carried out, no atom kept).
bool IsCommandLine(const char* line, int command);

}  // namespace qv
