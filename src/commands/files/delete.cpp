// DEL, DELETE: delete every normal file matching a pattern. Each match is counted in
// LastFileCount whether or not it could be deleted (a read-only file stays and is counted).
#include "commands/files/file_args.h"
#include "core/arg_text.h"
#include "core/handlers.h"
#include "dos/dos_files.h"
#include "state/context.h"

namespace qv {

Status HandleDelete(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount < 1) return ST_MISSING_PARAM;
    Text pattern;
    if (Status s = ReadNameArg(ctx, rec, 0, pattern); s != ST_OK) return s;
    ctx.run.LastFileCount = 0;
    DosFiles* dos = ctx.platform.dos;
    if (!dos) return ST_OK;
    DosFindState search;
    DosFindResult found;
    for (DosError e = dos->FindFirst(pattern.view(), 0, search, found); e == DOS_OK;
         e = dos->FindNext(search, found)) {
        dos->DeleteFound(found);
        ++ctx.run.LastFileCount;
    }
    return ST_OK;
}

}  // namespace qv
