// The X11 desktop's features, keyboard state, clock and tasks; its making and unmaking.
#include <QSocketNotifier>
#include <QTimer>

#include <ctime>

#include "platform/headless/host_clock.h"
#include "platform/host/x11_desktop.h"
#include "platform/qt/qt_open_dialog.h"

namespace qv {

X11Desktop::X11Desktop(std::unique_ptr<X11Connection> x)
    : x_(std::move(x)),
      own_(*this, handles_, timers_, queue_),
      others_(*x_, handles_, accessibility_, [this](XWindowId w) { return HandleOfX(w); }) {
    static_assert(X11OtherWindows::kFirstTask == kProgramTask + 1);
    std::string error;
    input_ = X11Input::Open(x_->Display(), error);
}

X11Desktop::~X11Desktop() {
    EndKeyInput();         // no key stays held and no spare keycode stays bound, however the run ended
    RemoveKeyboardHook();  // nor the keyboard grabbed
    xEvents_.reset();
    timers_.Clear();
    own_.Clear();
    ReapChildren();
}

bool X11Desktop::Supports(DesktopFeature feature) const {
    // Another program's menus, controls and keystroke handling live inside that program, out
    // of the X server's reach. The keyboard hook is a grab of the whole keyboard. The user's
    // input is never held back: a disabled keyboard outlives a program that is killed.
    if (feature == DesktopFeature::MouseInput || feature == DesktopFeature::KeyboardInput)
        return input_ != nullptr;
    return feature == DesktopFeature::OtherProgramsWindows || feature == DesktopFeature::KeyboardHook;
}

void X11Desktop::ToggleBreak() {
    keys_[VK_CANCEL] ^= kKeyToggled;
    RejectOpenQtDialog();
}

std::int16_t X11Desktop::GetKeyState(std::uint8_t vk) const {
    // Only a light is the server's: the interpreter asks for Ctrl+Break several times a line,
    // and that costs no request.
    std::uint8_t key = keys_[vk];
    if (const std::optional<LockLight> light = LightOfKey(vk); light && input_)
        key = static_cast<std::uint8_t>((key & ~kKeyToggled) | (input_->LightOn(*light) ? kKeyToggled : 0));
    std::uint16_t v = 0;
    if (key & kKeyDown) v |= kKeyStateDown;
    if (key & kKeyToggled) v |= kKeyStateToggled;
    return static_cast<std::int16_t>(v);
}

std::uint32_t X11Desktop::GetTickCount() const {
    // Milliseconds since the system started, wrapping at 32 bits.
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(t.tv_sec) * 1000u +
                                      static_cast<std::uint64_t>(t.tv_nsec) / 1000000u);
}

DateTime X11Desktop::GetLocalDateTime() const {
    return HostLocalDateTime();
}

std::uint16_t X11Desktop::GetNumTasks() const {
    // This program and every program with a managed window.
    std::set<TaskId> tasks{kProgramTask};
    for (XWindowId xid : x_->ClientsTopFirst()) {
        const Hwnd h = HandleOfX(xid);
        if (h != 0) tasks.insert(GetWindowTask(h));
    }
    return static_cast<std::uint16_t>(tasks.size());
}

}  // namespace qv
