// SimInputState: a scripted key's events, and the keyboard hook.
#include "platform/sim/sim_input_state.h"

#include "platform/sim/scenario_keys.h"

namespace qv {
namespace {

// Expands one scripted key press into the key events a real keyboard would give and holds the
// single keyboard hook. QueueKey appends to the back of keyEvents, so keys queued one after
// another keep their order.
constexpr std::uint32_t kReleaseBits = 0xC0000000;  // previous state and transition
constexpr std::uint32_t kAltContext = 0x20000000;

// The low word is a repeat count of 1 and the scan code sits in bits 16 to 23: releasing scan 0x1E
// without Alt gives 0xC01E0001.
std::uint32_t KeyData(std::uint8_t scan, bool extended, bool release, bool alt) {
    std::uint32_t l = 1u | (static_cast<std::uint32_t>(scan) << 16);
    if (extended) l |= 0x01000000;
    if (alt) l |= kAltContext;
    if (release) l |= kReleaseBits;
    return l;
}

}  // namespace

bool SimInputState::SetHook(KeyHookProc proc) {
    // A second hook is refused until RemoveHook has run, and so is an empty callable.
    if (hook || !proc) return false;
    hook = std::make_shared<KeyHookProc>(std::move(proc));
    return true;
}

bool SimInputState::RemoveHook() {
    if (!hook) return false;
    hook.reset();
    return true;
}

void SimInputState::QueueKey(const ScenarioKey& k) {
    struct Mod {
        bool on;
        std::uint8_t vk;
    };
    const Mod mods[] = {{k.alt, VK_MENU}, {k.ctrl, VK_CONTROL}, {k.shift, VK_SHIFT}};
    for (const Mod& m : mods) {
        if (!m.on) continue;
        bool ext = false;
        const std::uint8_t scan = ScanCodeOf(m.vk, ext);
        keyEvents.push_back({m.vk, KeyData(scan, ext, false, k.alt)});
    }
    keyEvents.push_back({k.vk, KeyData(k.scan, k.extended, false, k.alt)});
    keyEvents.push_back({k.vk, KeyData(k.scan, k.extended, true, k.alt)});
    // Modifiers come up in the reverse of the order they went down, so Alt is last.
    for (int i = 2; i >= 0; --i) {
        if (!mods[i].on) continue;
        bool ext = false;
        const std::uint8_t scan = ScanCodeOf(mods[i].vk, ext);
        // Alt's own release no longer carries the Alt context, while Ctrl and Shift, released
        // before it, still do.
        keyEvents.push_back({mods[i].vk, KeyData(scan, ext, true, k.alt && mods[i].vk != VK_MENU)});
    }
}

}  // namespace qv
