// What the tests of a real desktop's calls share: waiting for what another program does while the
// desktop and Qt run, and finding a top-level window by its whole title.
#pragma once

#include <chrono>
#include <string_view>
#include <thread>

#include "platform/desktop.h"

namespace qv {

// Polls while letting Qt and the desktop run, until done() holds (true) or limit has passed.
template <class F>
bool WaitOnDesktop(Desktop& desktop, F done, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        Message m;
        desktop.PeekMessage(m, 0, 0, 0, PM_NOREMOVE);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The first top-level window in Z order whose title is exactly title (ANSI); 0 when none is.
inline Hwnd FindTopLevel(const Desktop& desktop, std::string_view title) {
    for (Hwnd w = desktop.GetWindow(desktop.GetDesktopWindow(), GW_CHILD); w != 0;
         w = desktop.GetWindow(w, GW_HWNDNEXT)) {
        Text t;
        desktop.GetWindowText(w, t, Text::kCapacity);
        if (t.view() == title) return w;
    }
    return 0;
}

}  // namespace qv
