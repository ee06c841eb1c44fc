// SimInputState: the simulated user's side of the keyboard and mouse: the keyboard-state table,
// whether hardware input is on, the keyboard hook, the rest of a key being pressed, the cursor
// and the press a second one may make a double click. The desktop turns it into messages.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "platform/desktop.h"
#include "platform/sim/scenario.h"

namespace qv {

struct SimInputState {
    struct KeyEvent {
        std::uint8_t vk;
        std::uint32_t lParam;
    };
    struct LastPress {  // the press that a second one may make a double click
        std::uint8_t vk = 0;
        Point at;
        std::uint64_t time = 0;
        Hwnd hwnd = 0;
    };

    // A scripted key becomes its key events: the modifiers down, the key down and up, the
    // modifiers up.
    void QueueKey(const ScenarioKey& key);
    bool SetHook(KeyHookProc proc);
    bool RemoveHook();

    KeyboardState keys{};
    bool hardwareInput = true;
    std::shared_ptr<KeyHookProc> hook;
    std::deque<KeyEvent> keyEvents;  // the rest of a key being pressed
    Point cursor;
    LastPress lastPress;
};

}  // namespace qv
