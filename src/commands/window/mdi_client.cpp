// Finding the MDI client of a window.
#include "commands/window/mdi_client.h"

#include "dos/ansi_case.h"
#include "platform/desktop.h"

namespace qv {

// Walks a window's direct children in sibling order and returns the first one whose class name
// reads MDIClient in whatever letter case, or 0 when none does.
bool IsMdiClientWindow(const Desktop& desktop, Hwnd window) {
    Text cls;
    desktop.GetClassName(window, cls, Text::kCapacity);
    return AnsiEqualIgnoringCase(cls.view(), "MDIClient");
}

Hwnd FindMdiClient(const Desktop& desktop, Hwnd window) {
    // Without a window there is nothing to search.
    if (window == 0) return 0;
    for (Hwnd c = desktop.GetWindow(window, GW_CHILD); c != 0; c = desktop.GetWindow(c, GW_HWNDNEXT))
        if (IsMdiClientWindow(desktop, c)) return c;
    return 0;
}

}  // namespace qv
