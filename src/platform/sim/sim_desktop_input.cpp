// SimDesktop: the keyboard-state table and its lights, hardware input, the keyboard hook, the
// scripted user's keys and the scenario's timed events.
#include <algorithm>

#include "platform/sim/scenario_keys.h"
#include "platform/sim/sim_desktop.h"

namespace qv {
namespace {

struct Light {
    std::uint8_t vk;
    std::string_view name;
};
constexpr Light kLights[] = {{VK_CAPITAL, "caps"}, {VK_NUMLOCK, "num"}, {VK_SCROLL, "scroll"}};

}  // namespace

void SimDesktop::SetKeyboardState(const KeyboardState& state) {
    const KeyboardState before = input_.keys;
    input_.keys = state;
    RecordLightChanges(before);
}

// A light follows its key's toggle bit; each one that turns over is a line.
void SimDesktop::RecordLightChanges(const KeyboardState& before) {
    for (const Light& l : kLights) {
        const bool was = (before[l.vk] & kKeyToggled) != 0;
        const bool now = (input_.keys[l.vk] & kKeyToggled) != 0;
        if (was != now) Record(Line("light").Word("key", l.name).Flag(now ? "on" : "off"));
    }
}

bool SimDesktop::InputCanArrive() const {
    if (!input_.keyEvents.empty() || user_.HasKeys()) return true;
    return scenario_.BreakAhead();
}

// Desktop::KeyState reads the same table inline (lent in the constructor).
std::int16_t SimDesktop::GetKeyState(std::uint8_t vk) const {
    return KeyStateOf(input_.keys[vk]);
}

void SimDesktop::ToggleBreak() {
    input_.keys[VK_CANCEL] ^= kKeyToggled;
    Record(Line("break"));
}

bool SimDesktop::EnableHardwareInput(bool enable) {
    const bool previous = input_.hardwareInput;
    input_.hardwareInput = enable;
    return previous;
}

bool SimDesktop::SetKeyboardHook(KeyHookProc hook) {
    return input_.SetHook(std::move(hook));
}

bool SimDesktop::RemoveKeyboardHook() {
    return input_.RemoveHook();
}

void SimDesktop::ApplyKeyToSystem(const KeyEvent& e) {
    const bool release = (e.lParam & 0x80000000u) != 0;
    const bool altHeld = (input_.keys[VK_MENU] & kKeyDown) != 0;
    const KeyboardState before = input_.keys;
    std::uint8_t& state = input_.keys[e.vk];
    if (release) {
        state = static_cast<std::uint8_t>(state & ~kKeyDown);
    } else {
        if (!(state & kKeyDown)) state ^= kKeyToggled;  // a press toggles; a repeat does not
        state |= kKeyDown;
    }
    RecordLightChanges(before);
    const bool sys = altHeld || e.vk == VK_MENU;
    const std::uint16_t msg = release ? (sys ? WM_SYSKEYUP : WM_KEYUP) : (sys ? WM_SYSKEYDOWN : WM_KEYDOWN);
    const Hwnd target = tree_.focus != 0 ? tree_.focus : tree_.active;
    if (target != 0) PostMessage(target, msg, e.vk, e.lParam);
}

bool SimDesktop::DeliverKeyEvent() {
    if (!input_.hardwareInput) return false;  // the user's input waits until it is enabled again
    // A key begins only while a capture listens; a begun key is always finished.
    if (input_.keyEvents.empty()) {
        if (!input_.hook) return false;
        std::optional<ScenarioKey> k = user_.NextKey();
        if (!k) return false;
        input_.QueueKey(*k);
    }
    const KeyEvent e = input_.keyEvents.front();
    input_.keyEvents.pop_front();
    std::int32_t swallowed = 0;
    if (input_.hook) {
        const std::shared_ptr<KeyHookProc> hook = input_.hook;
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
    bool any = false;
    while (const std::optional<ScenarioEvent> e = scenario_.TakeDueEvent(clock_.Elapsed())) {
        ApplyEvent(*e);
        any = true;
    }
    return any;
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
        if (h != 0 && e.opened.parent.empty() && !e.opened.hidden && e.opened.state != ShowState::Minimized)
            Activate(h);
        return;
    }
    const Hwnd h = WindowNamed(e.window);
    if (h == 0) {
        Record(Line("skip").Word("window", e.window));  // the window is not there at that moment
        return;
    }
    switch (e.action) {
        case ScenarioAction::Close:
            DestroyWindow(h);
            break;
        case ScenarioAction::Minimize:
            ShowWindow(h, SW_MINIMIZE);
            break;
        case ScenarioAction::Maximize:
            ShowWindow(h, SW_SHOWMAXIMIZED);
            break;
        case ScenarioAction::Restore:
            ShowWindow(h, SW_RESTORE);
            break;
        case ScenarioAction::Hide:
            ShowWindow(h, SW_HIDE);
            break;
        case ScenarioAction::Show:
            ShowWindow(h, SW_SHOW);
            break;
        case ScenarioAction::Activate:
            SetActiveWindow(h);
            break;
        case ScenarioAction::Title:
            SetWindowText(h, e.text);
            break;
        case ScenarioAction::Move:
            MoveWindow(h, e.rect.left, e.rect.top, e.rect.Width(), e.rect.Height(), true);
            break;
        default:
            break;
    }
}

}  // namespace qv
