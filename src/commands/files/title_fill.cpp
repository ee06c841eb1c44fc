// TITLEFILL: the titles of the top-level windows, in Z order, into elements of `$[...]`.
// An owned window counts as its top-level owner, and the walk goes on after that owner, so each
// program's main window is listed once; untitled windows and the interpreter's own main window
// are left out.
#include <algorithm>
#include <utility>
#include <vector>

#include "commands/files/file_args.h"
#include "core/handlers.h"
#include "platform/desktop.h"
#include "state/context.h"
#include "values/variables.h"

namespace qv {

namespace {

constexpr std::size_t kTitleLimit = 254;
// Handles are 16-bit, so no honest walk or owner chain is longer; the bound ends a cycle.
constexpr int kStepLimit = 0x10000;

Hwnd TopLevelOwner(const Desktop& desktop, Hwnd w) {
    for (int step = 0; step < kStepLimit; ++step) {
        const Hwnd owner = desktop.GetWindow(w, GW_OWNER);
        if (owner == 0) break;
        w = owner;
    }
    return w;
}

void FillTitles(Context& ctx, const Desktop& desktop, int first, int last) {
    int element = first;
    Text title;
    std::vector<Hwnd> owners;  // the top-level owners the walk has stood on
    Hwnd w = desktop.GetWindow(ctx.run.mainWindow, GW_HWNDFIRST);
    for (int step = 0; w != 0 && element <= last && step < kStepLimit; ++step) {
        const Hwnd owner = TopLevelOwner(desktop, w);
        // An owner reached already lies above the window it owns (a desktop may stack them so):
        // going on after it would walk in a circle, so the walk goes on below this window.
        if (std::find(owners.begin(), owners.end(), owner) != owners.end()) {
            w = desktop.GetWindow(w, GW_HWNDNEXT);
            continue;
        }
        owners.push_back(owner);
        if (owner != ctx.run.mainWindow) {
            desktop.GetWindowText(owner, title, kTitleLimit);
            if (!title.empty()) {
                StoreString(ctx, kStringElement, element++, title.view());
                ++ctx.run.LastLineCount;
            }
        }
        w = desktop.GetWindow(owner, GW_HWNDNEXT);
    }
}

}  // namespace

Status HandleTitleFill(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount < 1) return ST_MISSING_PARAM;
    int first = 0, last = 0;
    if (Status s = ReadElementRange(rec, 0, first, last); s != ST_OK) return s;
    if (last < first) std::swap(first, last);
    ctx.run.LastLineCount = 0;
    if (const Desktop* desktop = ctx.platform.desktop) FillTitles(ctx, *desktop, first, last);
    return ST_OK;
}

}  // namespace qv
