// The report line's text for a failure: the status's own message, then what the run can tell of
// its cause (the unknown word and the nearest command, the kinds that clashed, the failing
// command's note). The box keeps the message alone.
#pragma once

#include <string>

#include "state/status.h"

namespace qv {

struct Context;

// message is what the box names the failure with; status the failure, as the line executing
// (LineText(ctx.run), with the record as the command left it) met it.
std::string FailureLineText(Context& ctx, Status status, const char* message);

// The statement an IF chain at the start of statement runs (itself when it is no IF, or when its
// command cannot be found), as the run reads it; for naming what failed inside an IF.
std::string InnermostStatement(Context& ctx, const char* statement);

// `Unknown command "WORD" (did you mean NEAREST?)` for the statement's first word.
std::string UnknownCommandText(const std::string& statement);

}  // namespace qv
