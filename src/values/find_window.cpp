// Window lookup by title: the one rule by which the window commands, WAIT and the keywords turn a title into
// a window.
#include "values/find_window.h"

#include "dos/ansi_case.h"
#include "platform/desktop.h"
#include "state/context.h"

namespace qv {

namespace {

constexpr std::size_t kTitleLimit = 63;

}  // namespace

Hwnd FindWindowByTitle(Context& ctx, std::string_view text) {
    Desktop* desktop = ctx.platform.desktop;
    if (!desktop) return 0;
    std::size_t length = text.size() < 64 ? text.size() : kTitleLimit;
    Text title;
    Hwnd w = desktop->GetWindow(ctx.run.mainWindow, GW_HWNDFIRST);
    while (w != 0) {
        desktop->GetWindowText(w, title, kTitleLimit);
        title.truncate(length);
        // The whole search text is compared, so a text of 64 characters or more never matches.
        if (AnsiEqualIgnoringCase(title.view(), text)) return w;
        // The next window is taken while this one surely exists: it may close while others run.
        w = desktop->GetWindow(w, GW_HWNDNEXT);
        Message msg;
        desktop->PeekMessage(msg, ctx.run.mainWindow, 0, 0, PM_NOREMOVE);
    }
    return 0;
}

}  // namespace qv
