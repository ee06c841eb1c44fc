// ARRAYBOX ["prompt" ["title"]] FIRST LAST TARGET [LASTTARGET]: lists the nonempty elements
// FIRST to LAST of the string array, sorted without regard to case, and stores the entries the
// user selects, in list order, into the elements from TARGET to LASTTARGET (999 when it is not
// given or 0); the first one is stored into TARGET even when LASTTARGET lies below it. LINES
// then counts the entries stored, so a loop over LINES reads only elements this call wrote.
// Cancel stores nothing and LINES counts 0.
#include <algorithm>
#include <cstdint>

#include "core/arg_text.h"
#include "core/dispatch.h"
#include "core/handlers.h"
#include "dos/ansi_case.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "state/context.h"
#include "values/variables.h"

namespace qv {

namespace {

constexpr int kArrayBoxMinArgs = 4;
constexpr int kLastElement = kElementCount - 1;

// The four element numbers in argument order.
enum ArrayBoxParam { FIRST_LISTED, LAST_LISTED, FIRST_TARGET, LAST_TARGET, PARAM_COUNT };

struct ArrayBoxCall {
    Text prompt;
    Text title;
    int param[PARAM_COUNT] = {0, 0, 0, 0};
};

// The strings and integers in any order: two strings at most, four integers at most.
Status ReadArrayBoxArguments(const Context& ctx, const CommandRecord& rec, ArrayBoxCall& call) {
    int strings = 0;
    int integers = 0;
    for (int j = 0; j < rec.argCount && j < MAX_ARGS; ++j) {
        if (rec.kind[j] == ARG_STRING) {
            if (strings == 2) return ST_INVALID_PARAM;
            ReadArgText(ctx, rec, j, strings == 0 ? call.prompt : call.title);
            ++strings;
        } else if (rec.kind[j] == ARG_INT) {
            if (integers == PARAM_COUNT) return ST_INVALID_PARAM;
            call.param[integers++] = ElementIndex(rec.value[j]);
        } else {
            return ST_INVALID_PARAM;
        }
    }
    if (call.param[LAST_TARGET] == 0) call.param[LAST_TARGET] = kLastElement;
    return ST_OK;
}

// Orders as the list box does: without regard to case, accented letters included.
bool ListsBefore(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(AnsiUpperChar(x)) < static_cast<unsigned char>(AnsiUpperChar(y));
    });
}

// The nonempty elements from the first listed to the last listed, in list order.
std::vector<std::string> ListedEntries(const Context& ctx, const ArrayBoxCall& call) {
    std::vector<std::string> entries;
    for (int j = call.param[FIRST_LISTED]; j <= call.param[LAST_LISTED]; ++j) {
        const Text text = FetchString(ctx, VT_STRING | VT_ARRAY, j);
        if (!text.empty()) entries.push_back(text.str());
    }
    std::stable_sort(entries.begin(), entries.end(), ListsBefore);
    return entries;
}

// The chosen entries into the targets, as many as fit; LINES counts those stored. The first one
// always fits, even when the last target lies below the first.
Status StoreChosen(Context& ctx, const ArrayBoxCall& call, const std::vector<std::string>& entries,
                   const std::vector<std::uint16_t>& chosen) {
    ctx.run.LastLineCount = 0;
    int target = call.param[FIRST_TARGET];
    for (std::uint16_t entry : chosen) {
        if (ctx.run.LastLineCount > 0 && target > call.param[LAST_TARGET]) break;
        if (entry >= entries.size()) continue;  // a position the list does not have
        if (Status s = StoreString(ctx, VT_STRING | VT_ARRAY, target, entries[entry]); s != ST_OK) return s;
        ++ctx.run.LastLineCount;
        ++target;
    }
    return ST_OK;
}

}  // namespace

Status HandleArrayBox(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount < kArrayBoxMinArgs) return ST_INVALID_PARAM;
    ArrayBoxCall call;
    if (Status s = ReadArrayBoxArguments(ctx, rec, call); s != ST_OK) return s;
    if (!ctx.platform.dialogs) return ST_CANNOT_USE;  // a run without dialogs changes nothing
    ArrayBoxRequest request{call.prompt.view(), call.title.view(), ListedEntries(ctx, call)};
    const Hwnd owner = ctx.platform.desktop ? ctx.platform.desktop->GetActiveWindow() : 0;
    std::vector<std::uint16_t> chosen;
    const bool ok = ctx.platform.dialogs->ArrayBox(owner, request, chosen);
    if (BreakPressed(ctx)) return ST_USER_BREAK;  // closed by Ctrl+Break: no element and no count changes
    if (!ok) {
        ctx.run.LastLineCount = 0;
        return ST_OK;
    }
    return StoreChosen(ctx, call, request.entries, chosen);
}

}  // namespace qv
