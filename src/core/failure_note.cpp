// Failure notes (see failure_note.h).
#include "core/failure_note.h"

#include <string>

#include "core/command_table.h"
#include "dos/dos_files.h"
#include "state/context.h"

namespace qv {

void NoteFailure(Context& ctx, std::string_view note) {
    ctx.run.failureNote.assign(note);
}

Status DosFailure(Context& ctx, int command, std::string_view dosName, DosError error) {
    const CommandEntry* entry = CommandByNumber(command);
    std::string note = entry ? std::string(entry->word) + " " : std::string();
    note +=
        "\"" + std::string(dosName) + "\": " + DosErrorText(error) + " (DOS error " + std::to_string(error);
    std::string host;
    if (ctx.platform.dos && ctx.platform.dos->HostPath(dosName, host) == DOS_OK) note += "; " + host;
    NoteFailure(ctx, note + ")");
    return ST_DOS_ERROR;
}

}  // namespace qv
