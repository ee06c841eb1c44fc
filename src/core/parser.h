// The statement parser: classifies one line, carries out an assignment, or fills the command
// record with up to 32 typed arguments.
#pragma once

#include "core/command_record.h"
#include "core/status.h"

namespace qv {

struct Context;

// line: NUL-terminated, at most 255 characters, never the context's scratch text (which the
// parser writes). The caller has set rec.command and rec.argCount to 0.
// ST_NOP, ST_ASSIGNED, ST_OK (rec filled), ST_UNKNOWN_COMMAND or an error status.
Status ParseStatement(Context& ctx, const char* line, CommandRecord& rec);

// True when line is a command statement whose word is the given command (its arguments
// unread, nothing carried out, no atom kept).
bool IsCommandLine(const char* line, int command);

}  // namespace qv
