// SETDIRECTORY, CHDIR, CD (change directory, and drive when one is named), MKDIR, MD (make a
// directory), RD, RMDIR, REMOVE (remove an empty directory that no drive has as current).
#include "commands/files/file_args.h"
#include "core/arg_text.h"
#include "core/command_table.h"
#include "core/failure_note.h"
#include "core/handlers.h"
#include "dos/dos_files.h"
#include "state/context.h"

namespace qv {

namespace {

DosError ChangeDirectoryAndDrive(DosFiles& dos, const Text& dir) {
    if (DosError e = dos.ChangeDirectory(dir.view()); e != DOS_OK) return e;
    if (dir.size() >= 2 && dir[1] == ':') return dos.SetCurrentDrive(dir[0]);
    return DOS_OK;
}

DosError DirectoryCommand(DosFiles& dos, int command, const Text& dir) {
    switch (command) {
        case CMD_MKDIR:
        case CMD_MD:
            return dos.MakeDirectory(dir.view());
        case CMD_RD:
        case CMD_RMDIR:
        case CMD_REMOVE:
            return dos.RemoveDirectory(dir.view());
        default:
            return ChangeDirectoryAndDrive(dos, dir);
    }
}

}  // namespace

Status HandleDirectory(Context& ctx, const CommandRecord& rec) {
    // An absent directory is an invalid parameter here, not a missing one.
    if (rec.argCount < 1) return ST_INVALID_PARAM;
    Text dir;
    if (Status s = ReadNameArg(ctx, rec, 0, dir); s != ST_OK) return s;
    Text slashed;
    for (char c : dir.view()) slashed.push_back(c == '\\' ? '/' : c);
    UpperCaseText(slashed);
    if (!ctx.platform.dos) return ST_DOS_ERROR;
    const DosError e = DirectoryCommand(*ctx.platform.dos, rec.command, slashed);
    return e == DOS_OK ? ST_OK : DosFailure(ctx, rec.command, dir.view(), e);
}

}  // namespace qv
