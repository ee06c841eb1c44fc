// REN, RENAME: rename every normal file matching a pattern, within its own directory, to the
// name the new-name pattern builds. LastFileCount counts the renames that succeeded; a rename
// that fails (the new name exists, the name it already has included) is passed over. The current drive, and
// every drive's current directory, are after the command what they were before it, whatever happened.
#include "commands/files/build_target_name.h"
#include "commands/files/current_place.h"
#include "commands/files/file_args.h"
#include "commands/files/file_spec.h"
#include "core/arg_text.h"
#include "core/failure_note.h"
#include "core/handlers.h"
#include "dos/dos_files.h"
#include "state/context.h"

namespace qv {

namespace {

bool NamesAPlace(std::string_view name) {
    return name.find_first_of(":\\/") != std::string_view::npos;
}

Status RenameMatches(Context& ctx, int command, DosFiles& dos, const Text& oldName, const Text& newName) {
    const CurrentPlaceKeeper keeper(dos);
    FileSpec source;
    if (DosError e = SplitFileSpec(dos, oldName.view(), source); e != DOS_OK)
        return DosFailure(ctx, command, oldName.view(), e);
    // REN renames within one directory; it never moves a file.
    if (NamesAPlace(newName.view())) return ST_INVALID_PARAM;
    ctx.run.LastFileCount = 0;
    DosError e = dos.SetCurrentDrive(source.drive);
    if (e == DOS_OK) e = dos.ChangeDirectory(source.dir);
    if (e != DOS_OK) return DosFailure(ctx, command, oldName.view(), e);
    DosFindState search;
    DosFindResult found;
    const std::string pattern = JoinDosName(source.dir, source.pattern);
    for (e = dos.FindFirst(pattern, 0, search, found); e == DOS_OK; e = dos.FindNext(search, found)) {
        const std::string target = BuildTargetName(found.name, newName.view());
        if (!target.empty() && dos.RenameFound(found, target) == DOS_OK) ++ctx.run.LastFileCount;
    }
    return ST_OK;
}

}  // namespace

Status HandleRename(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount < 2) return ST_MISSING_PARAM;
    Text oldName, newName;
    if (Status s = ReadNameArg(ctx, rec, 0, oldName); s != ST_OK) return s;
    if (Status s = ReadNameArg(ctx, rec, 1, newName); s != ST_OK) return s;
    if (!ctx.platform.dos) return ST_DOS_ERROR;
    return RenameMatches(ctx, rec.command, *ctx.platform.dos, oldName, newName);
}

}  // namespace qv
