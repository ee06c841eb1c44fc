// Finding a window by title among the focused window's level.
#include "commands/window/find_child.h"

#include "commands/window/mdi_client.h"
#include "dos/text.h"
#include "platform/desktop.h"

namespace qv {

Hwnd FindChildByTitle(const Desktop& desktop, std::string_view text) {
    const Hwnd focus = desktop.GetFocusedControl();
    if (focus == 0) return 0;
    const Hwnd first = IsMdiClientWindow(desktop, focus) ? desktop.GetWindow(focus, GW_CHILD)
                                                         : desktop.GetWindow(focus, GW_HWNDFIRST);
    Text title;
    for (Hwnd w = first; w != 0; w = desktop.GetWindow(w, GW_HWNDNEXT)) {
        desktop.GetWindowText(w, title, kChildTitleLimit);
        if (title.view().substr(0, text.size()) == text) return w;
    }
    return 0;
}

}  // namespace qv
