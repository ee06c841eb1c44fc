// What the accessibility service keeps for the run: whether the bus was joined, the reasons
// already traced, and the number tables of the handles it gave. Nothing read from a program is
// kept: the tables hold objects, whose every fact is asked again when it is wanted.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "platform/accessibility/accessibility.h"
#include "platform/accessibility/accessible_objects.h"

namespace qv {

struct Accessibility::State {
    enum class Bus { NotTried, Joined, Missing };
    Bus bus = Bus::NotTried;
    std::function<void(std::string_view)> trace;
    std::set<std::string, std::less<>> traced;
    a11y::ObjectTable controls{kFirstControlHandle, 0xFFFE};
    a11y::ObjectTable menus{1, 0xFFFE};
    a11y::ObjectTable commands{1, 0xFFFE};

    // Whether the bus can be used, joining it at the first call that needs it.
    bool Joined();
    // The entry of a control handle whose object its program still has; nullptr otherwise.
    const a11y::ObjectTable::Entry* LiveControl(Hwnd control) const;
    // Tells the trace why a command finds nothing, once for each reason.
    void Note(std::string reason);
    // The accessible of window on the bus; nullptr (the reason noted) when it shows none.
    a11y::Object FrameOf(const AccessibleWindow& window);
};

}  // namespace qv
