// A failing command's own words for the report line on standard error: the status says what
// kind of failure it was, the note says which file or program and why, as the host gave it.
// The message boxes and the transcript keep their texts; only the report line carries the note.
#pragma once

#include <string_view>

#include "dos/dos_error.h"
#include "state/status.h"

namespace qv {

struct Context;

// Keeps note for the report of the line now executing.
void NoteFailure(Context& ctx, std::string_view note);

// ST_DOS_ERROR, noting `WORD "NAME": reason (DOS error N; host path)` for the command (its
// number), the DOS name it was given and the DOS error it met.
Status DosFailure(Context& ctx, int command, std::string_view dosName, DosError error);

}  // namespace qv
