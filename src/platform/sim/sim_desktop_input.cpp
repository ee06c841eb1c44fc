// SimDesktop: the keyboard-state table and its lights, hardware input, the keyboard hook, the
// scripted user's keys and the scenario's timed events.
#include <algorithm>

#include "platform/sim/scenario_keys.h"
#include "platform/sim/sim_desktop.h"

namespace qv {
namespace {

constexpr std::uint32_t kReleaseBits = 0xC0000000;  // previous state and transition
constexpr std::uint32_t kAltContext = 0x20000000;

std::uint32_t KeyData(std::uint8_t scan, bool extended, bool release, bool alt) {
    std::uint32_t l = 1u | (static_cast<std::uint32_t>(scan) << 16);
    if (extended) l |= 0x01000000;
    if (alt) l |= kAltContext;
    if (release) l |= kReleaseBits;
    return l;
}

struct Light {
    std::uint8_t vk;
    std::string_view name;
};
constexpr Light kLights[] = {{VK_CAPITAL, "caps"}, {VK_NUMLOCK, "num"}, {VK_SCROLL, "scroll"}};

}  // namespace

void SimDesktop::SetKeyboardState(const KeyboardState& state) {
    const KeyboardState before = keys_;
    keys_ = state;
    RecordLightChanges(before);
}

// A light follows its key's toggle bit; each one that turns over is a line.
void SimDesktop::RecordLightChanges(const KeyboardState& before) {
    for (const Light& l : kLights) {
        const bool was = (before[l.vk] & kKeyToggled) != 0;
        const bool now = (keys_[l.vk] & kKeyToggled) != 0;
        if (was != now) Record(Line("light").Word("key", l.name).Flag(now ? "on" : "off"));
    }
}

bool SimDesktop::InputCanArrive() const {
    if (!keyEvents_.empty() || user_.HasKeys()) return true;
    return std::any_of(events_.begin() + static_cast<std::ptrdiff_t>(nextEvent_), events_.end(),
                       [](const ScenarioEvent& e) { return e.action == ScenarioAction::Break; });
}

// Desktop::KeyState reads the same table inline (lent in the constructor).
std::int16_t SimDesktop::GetKeyState(std::uint8_t vk) const { return KeyStateOf(keys_[vk]); }

void SimDesktop::ToggleBreak() {
    keys_[VK_CANCEL] ^= kKeyToggled;
    Record(Line("break"));
}

bool SimDesktop::EnableHardwareInput(bool enable) {
    const bool previous = hardwareInput_;
    hardwareInput_ = enable;
    return previous;
}

bool SimDesktop::SetKeyboardHook(KeyHookProc hook) {
    if (hook_ || !hook) return false;
    hook_ = std::make_shared<KeyHookProc>(std::move(hook));
    return true;
}

bool SimDesktop::RemoveKeyboardHook() {
    if (!hook_) return false;
    hook_.reset();
    return true;
}

void SimDesktop::QueueKey(const ScenarioKey& k) {
    struct Mod {
        bool on;
        std::uint8_t vk;
    };
    const Mod mods[] = {{k.alt, VK_MENU}, {k.ctrl, VK_CONTROL}, {k.shift, VK_SHIFT}};
    for (const Mod& m : mods) {
        if (!m.on) continue;
        bool ext = false;
        const std::uint8_t scan = ScanCodeOf(m.vk, ext);
        keyEvents_.push_back({m.vk, KeyData(scan, ext, false, k.alt)});
    }
    keyEvents_.push_back({k.vk, KeyData(k.scan, k.extended, false, k.alt)});
    keyEvents_.push_back({k.vk, KeyData(k.scan, k.extended, true, k.alt)});
    for (int i = 2; i >= 0; --i) {
        if (!mods[i].on) continue;
        bool ext = false;
        const std::uint8_t scan = ScanCodeOf(mods[i].vk, ext);
        keyEvents_.push_back({mods[i].vk, KeyData(scan, ext, true, k.alt && mods[i].vk != VK_MENU)});
    }
}

void SimDesktop::ApplyKeyToSystem(const KeyEvent& e) {
    const bool release = (e.lParam & 0x80000000u) != 0;
    const bool altHeld = (keys_[VK_MENU] & kKeyDown) != 0;
    const KeyboardState before = keys_;
    std::uint8_t& state = keys_[e.vk];
    if (release) {
        state = static_cast<std::uint8_t>(state & ~kKeyDown);
    } else {
        if (!(state & kKeyDown)) state ^= kKeyToggled;  // a press toggles; a repeat does not
        state |= kKeyDown;
    }
    RecordLightChanges(before);
    const bool sys = altHeld || e.vk == VK_MENU;
    const std::uint16_t msg = release ? (sys ? WM_SYSKEYUP : WM_KEYUP) : (sys ? WM_SYSKEYDOWN : WM_KEYDOWN);
    const Hwnd target = focus_ != 0 ? focus_ : active_;
    if (target != 0) PostMessage(target, msg, e.vk, e.lParam);
}

bool SimDesktop::DeliverKeyEvent() {
    if (!hardwareInput_) return false;  // the user's input waits until it is enabled again
    // A key begins only while a capture listens; a begun key is always finished.
    if (keyEvents_.empty()) {
        if (!hook_) return false;
        std::optional<ScenarioKey> k = user_.NextKey();
        if (!k) return false;
        QueueKey(*k);
    }
    const KeyEvent e = keyEvents_.front();
    keyEvents_.pop_front();
    std::int32_t swallowed = 0;
    if (hook_) {
        const std::shared_ptr<KeyHookProc> hook = hook_;
        swallowed = (*hook)(0, e.vk, e.lParam);
    }
    TranscriptLine line = Line("key");
    line.Hex("vk", e.vk, 2).Flag((e.lParam & 0x80000000u) ? "up" : "down");
    if (swallowed != 0) line.Flag("captured");
    Record(line);
    if (swallowed == 0) ApplyKeyToSystem(e);
    return true;
}

bool SimDesktop::ApplyDueEvents() {
    const std::size_t first = nextEvent_;
    while (nextEvent_ < events_.size() && events_[nextEvent_].at <= clock_.Elapsed()) {
        const ScenarioEvent e = events_[nextEvent_++];  // a copy: the event may lead back here
        ApplyEvent(e);
    }
    return nextEvent_ != first;
}

void SimDesktop::ApplyEvent(const ScenarioEvent& e) {
    if (e.action == ScenarioAction::Break) {
        ToggleBreak();  // never held back with the user's other input: it is how a run that types is stopped
        return;
    }
    if (e.action == ScenarioAction::Screenshot) {
        std::string error;  // kept by the desktop for the end of the run; the transcript says so now
        TakeScreenshot(e.text, error);
        return;
    }
    if (e.action == ScenarioAction::Open) {
        const Hwnd h = CreateProgramWindow(e.opened, 0, {});
        if (h != 0 && e.opened.parent.empty() && !e.opened.hidden && e.opened.state != ShowState::Minimized) Activate(h);
        return;
    }
    const Hwnd h = WindowNamed(e.window);
    if (h == 0) {
        Record(Line("skip").Word("window", e.window));  // the window is not there at that moment
        return;
    }
    switch (e.action) {
        case ScenarioAction::Close: DestroyWindow(h); break;
        case ScenarioAction::Minimize: ShowWindow(h, SW_MINIMIZE); break;
        case ScenarioAction::Maximize: ShowWindow(h, SW_SHOWMAXIMIZED); break;
        case ScenarioAction::Restore: ShowWindow(h, SW_RESTORE); break;
        case ScenarioAction::Hide: ShowWindow(h, SW_HIDE); break;
        case ScenarioAction::Show: ShowWindow(h, SW_SHOW); break;
        case ScenarioAction::Activate: SetActiveWindow(h); break;
        case ScenarioAction::Title: SetWindowText(h, e.text); break;
        case ScenarioAction::Move:
            MoveWindow(h, e.rect.left, e.rect.top, e.rect.Width(), e.rect.Height(), true);
            break;
        default: break;
    }
}

}  // namespace qv
