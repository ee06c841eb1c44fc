// The desktop's top-level windows as a person inspecting it sees them: one entry each, topmost
// first, read through the Desktop interface alone, so every desktop lists the same way (--windows,
// --capture-scenario, the recorder's titles).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "dos/text.h"
#include "platform/desktop.h"

namespace qv {

enum class ListedState : std::uint8_t { Normal, Maximized, Minimized, Hidden };

struct ListedWindow {
    Hwnd handle = 0;
    Hwnd owner = 0;  // the top-level window it belongs to; 0 for none
    Text title;      // ANSI, as GetWindowText gives it
    Text className;
    std::uint32_t pid = 0;  // 0: not known
    Rect rect{};            // as GetWindowRect gives it: what MOVE, SIZE and XPOS see
    ListedState state = ListedState::Normal;
    bool active = false;
};

// The top-level windows in Z order, topmost first; hidden ones where the desktop keeps them.
std::vector<ListedWindow> ListTopLevelWindows(const Desktop& desktop);

// "normal", "maximized", "minimized", "hidden".
std::string_view StateWord(ListedState state);

// The shortest start of window's title that begins no other listed window's title (case
// ignored, as a title lookup compares), carried on to the end of the word it stops in and at
// most maxChars long; the whole title when every start of it begins another's too.
std::string_view UniqueTitlePrefix(const std::vector<ListedWindow>& windows, const ListedWindow& window,
                                   std::size_t maxChars);

}  // namespace qv
