// DEL, DELETE: delete every normal file matching a pattern. Each match is counted in
// LastFileCount whether or not it could be deleted (a read-only file stays and is counted).
#include "commands/files/file_args.h"
#include "core/context.h"
#include "core/handlers.h"
#include "platform/dos_files.h"
#include "platform/dos_path.h"

namespace qv {

Status HandleDelete(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount < 1) return ST_MISSING_PARAM;
    Text pattern;
    if (Status s = ReadNameArg(ctx, rec, 0, pattern); s != ST_OK) return s;
    ctx.run.LastFileCount = 0;
    DosFiles* dos = ctx.platform.dos;
    if (!dos) return ST_OK;
    // The found names are bare; the pattern's own directory part (if any) leads to them.
    const std::size_t sep = LastDosSeparator(pattern.view());
    const std::string_view dir = sep == std::string_view::npos ? std::string_view() : pattern.view().substr(0, sep + 1);
    DosFindState search;
    DosFindResult found;
    for (DosError e = dos->FindFirst(pattern.view(), 0, search, found); e == DOS_OK; e = dos->FindNext(search, found)) {
        dos->Delete(std::string(dir) + found.name);
        ++ctx.run.LastFileCount;
    }
    return ST_OK;
}

}  // namespace qv
