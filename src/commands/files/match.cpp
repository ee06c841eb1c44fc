// MATCH: the next normal file matching a pattern, one name per call, into a string variable.
// The same pattern again (in any case) continues the search; another pattern starts a new one.
// When the search runs out the result is the empty string and the next call starts over.
#include "commands/files/file_args.h"
#include "core/arg_text.h"
#include "core/handlers.h"
#include "dos/ansi_case.h"
#include "dos/dos_files.h"
#include "state/context.h"
#include "values/variables.h"

namespace qv {

namespace {

// The next name of the search for pattern, or the empty text when there is none.
Text NextMatch(Context& ctx, const Text& pattern) {
    MatchState& match = ctx.run.match;
    DosFiles* dos = ctx.platform.dos;
    DosFindResult found;
    DosError e = DOS_NO_MORE_FILES;
    if (dos && !match.pattern.empty() && AnsiEqualIgnoringCase(match.pattern.view(), pattern.view())) {
        e = dos->FindNext(match.search, found);
    } else if (dos) {
        match.pattern = pattern;
        e = dos->FindFirst(pattern.view(), 0, match.search, found);
    }
    if (e != DOS_OK) {
        match.pattern.clear();
        return Text();
    }
    return Text(found.name);
}

}  // namespace

Status HandleMatch(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount < 2) return ST_MISSING_PARAM;
    Text pattern;
    if (Status s = ReadNameArg(ctx, rec, 0, pattern); s != ST_OK) return s;
    if (!IsStringType(rec.varType[1])) return ST_INVALID_PARAM;
    const Text name = NextMatch(ctx, pattern);
    // A name that cannot be stored (no atom left) is reported, not passed over as success.
    return StoreString(ctx, rec.varType[1], rec.varIndex[1], name.view());
}

}  // namespace qv
