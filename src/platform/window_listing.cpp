// Listing the top-level windows through the Desktop interface (see window_listing.h).
#include "platform/window_listing.h"

#include "dos/ansi_case.h"

namespace qv {

namespace {

// The order decides: a hidden window is Hidden even if it is also minimized or maximized.
ListedState StateOf(const Desktop& desktop, Hwnd h) {
    if (!desktop.IsWindowVisible(h)) return ListedState::Hidden;
    if (desktop.IsIconic(h)) return ListedState::Minimized;
    if (desktop.IsZoomed(h)) return ListedState::Maximized;
    return ListedState::Normal;
}

bool BeginsIgnoringCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && AnsiEqualIgnoringCase(text.substr(0, start.size()), start);
}

}  // namespace

std::vector<ListedWindow> ListTopLevelWindows(const Desktop& desktop) {
    std::vector<ListedWindow> windows;
    // Read once before the walk, so all entries are compared with the same window.
    const Hwnd active = desktop.GetActiveWindow();
    // GW_CHILD of the desktop window starts a walk that sees one order to its end.
    for (Hwnd h = desktop.GetWindow(desktop.GetDesktopWindow(), GW_CHILD); h != 0;
         h = desktop.GetWindow(h, GW_HWNDNEXT)) {
        // Skipping adds no entry, but the walk still goes on from h.
        if (!desktop.IsWindow(h)) continue;  // gone while the walk went on
        ListedWindow w;
        w.handle = h;
        w.owner = desktop.GetWindow(h, GW_OWNER);
        desktop.GetWindowText(h, w.title);
        desktop.GetClassName(h, w.className);
        w.pid = desktop.GetWindowProcessId(h);
        desktop.GetWindowRect(h, w.rect);
        w.state = StateOf(desktop, h);
        w.active = h == active;
        windows.push_back(w);
    }
    return windows;
}

std::string_view StateWord(ListedState state) {
    switch (state) {
        case ListedState::Maximized:
            return "maximized";
        case ListedState::Minimized:
            return "minimized";
        case ListedState::Hidden:
            return "hidden";
        case ListedState::Normal:
            break;
    }
    return "normal";
}

std::string_view UniqueTitlePrefix(const std::vector<ListedWindow>& windows, const ListedWindow& window,
                                   std::size_t maxChars) {
    // A view into window's own title, as is the result: window must outlive it. An empty title
    // skips the loop and comes back empty.
    const std::string_view title = window.title.view().substr(0, maxChars);
    const auto beginsAnother = [&](std::string_view start) {
        for (const ListedWindow& other : windows)
            if (other.handle != window.handle && BeginsIgnoringCase(other.title.view(), start)) return true;
        return false;
    };
    // Tries ever longer starts. With "Edit - ONE" and "Edit - TWO", the first seven characters
    // begin both; "Edit - O" is the first that does not, and it is carried on to "Edit - ONE".
    for (std::size_t n = 1; n <= title.size(); ++n) {
        if (beginsAnother(title.substr(0, n))) continue;
        while (n < title.size() && title[n] != ' ') ++n;
        // Lengthening a start that is already unique keeps it unique, so no second check is
        // needed.
        return title.substr(0, n);
    }
    return title;
}

}  // namespace qv
