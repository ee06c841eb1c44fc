// FILEFILL: the names of the normal files matching a pattern into elements of `$[...]`, after
// showing the pattern in a message box. An empty quoted pattern lists every file (`*.*`).
#include "commands/files/file_args.h"
#include "core/arg_text.h"
#include "core/execute_line.h"
#include "core/handlers.h"
#include "dos/dos_files.h"
#include "platform/desktop.h"
#include "platform/message_box.h"
#include "state/context.h"
#include "values/variables.h"

namespace qv {

namespace {

// Only the empty quoted string becomes the match-all pattern; an empty bare word still comes back
// as ST_ABORT and ends the command.
Status ReadPatternArg(const Context& ctx, const CommandRecord& rec, Text& pattern) {
    const Status s = ReadNameArg(ctx, rec, 0, pattern);
    if (s == ST_EMPTY_STRING) {
        pattern.assign("*.*");
        return ST_OK;
    }
    return s;
}

void FillNames(Context& ctx, DosFiles& dos, const Text& pattern, int first, int last) {
    DosFindState search;
    DosFindResult found;
    int element = first;
    // The range is tested after each search step, so with first 5 and last 7 three names go to
    // elements 5, 6 and 7, and a fourth match is found but dropped because 8 is past last. If last
    // is below first, nothing is stored. Elements after the final name keep what they held.
    for (DosError e = dos.FindFirst(pattern.view(), 0, search, found); e == DOS_OK && element <= last;
         e = dos.FindNext(search, found)) {
        StoreString(ctx, kStringElement, element++, Text(found.name).view());
        ++ctx.run.LastLineCount;
    }
}

}  // namespace

Status HandleFileFill(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount < 2) return ST_MISSING_PARAM;
    Text pattern;
    if (Status s = ReadPatternArg(ctx, rec, pattern); s != ST_OK) return s;
    int first = 0, last = 0;
    if (Status s = ReadElementRange(rec, 1, first, last); s != ST_OK) return s;
    // The count is reset only once every argument has been accepted, so a rejected command leaves
    // the previous count standing.
    ctx.run.LastLineCount = 0;
    const Hwnd owner = ctx.platform.desktop ? ctx.platform.desktop->GetActiveWindow() : 0;
    ShowBox(ctx, owner, pattern.view(), "Quorvale", MB_OK);
    if (ctx.platform.dos) FillNames(ctx, *ctx.platform.dos, pattern, first, last);
    return ST_OK;
}

}  // namespace qv
