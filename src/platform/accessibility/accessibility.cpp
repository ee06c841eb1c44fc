// Joining the accessibility bus, and finding another program's window on it (see accessibility.h).
#include "platform/accessibility/accessibility_state.h"

#include <sys/stat.h>

#include <cstdlib>

namespace qv {

namespace {

// A session bus this process could reach without starting one: libdbus starts a bus of its own
// for a process under X that has none, which a run must never do.
bool SessionBusIsThere() {
    if (std::getenv("AT_SPI_BUS_ADDRESS") != nullptr || std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr)
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat st {};
    return runtime != nullptr && stat((std::string(runtime) + "/bus").c_str(), &st) == 0 &&
           S_ISSOCK(st.st_mode);
}

// The programs on the bus, each the root of its windows.
std::vector<a11y::Object> Programs() {
    std::vector<a11y::Object> programs;
    a11y::Object desktop(atspi_get_desktop(0));
    if (!desktop) return programs;
    const int n = a11y::ChildCount(desktop.get());
    for (int i = 0; i < n; ++i)
        if (a11y::Object p = a11y::ChildAt(desktop.get(), i)) programs.push_back(std::move(p));
    return programs;
}

}  // namespace

Accessibility::Accessibility() : s_(std::make_unique<State>()) {}

Accessibility::~Accessibility() = default;

void Accessibility::SetTrace(std::function<void(std::string_view)> trace) {
    s_->trace = std::move(trace);
}

const a11y::ObjectTable::Entry* Accessibility::State::LiveControl(Hwnd control) const {
    const a11y::ObjectTable::Entry* e = controls.Find(control);
    return e != nullptr && a11y::Alive(e->object.get()) ? e : nullptr;
}

void Accessibility::State::Note(std::string reason) {
    if (traced.count(reason) != 0) return;
    if (trace) trace("accessibility: " + reason);
    traced.insert(std::move(reason));
}

bool Accessibility::State::Joined() {
    if (bus != Bus::NotTried) return bus == Bus::Joined;
    bus = Bus::Missing;
    if (!SessionBusIsThere()) {
        Note(
            "no session bus (DBUS_SESSION_BUS_ADDRESS is not set): other programs' menus and controls are "
            "out of reach");
        return false;
    }
    if (atspi_init() > 1) {
        Note("the accessibility bus cannot be reached: other programs' menus and controls are out of reach");
        return false;
    }
    atspi_set_timeout(kCallTimeoutMs, kCallTimeoutMs);
    a11y::Object desktop(atspi_get_desktop(0));
    if (!desktop || a11y::ChildCount(desktop.get()) < 0) {
        Note(
            "the accessibility registry does not answer: other programs' menus and controls are out of "
            "reach");
        return false;
    }
    bus = Bus::Joined;
    return true;
}

a11y::Object Accessibility::State::FrameOf(const AccessibleWindow& window) {
    if (!Joined()) return nullptr;
    // The window of that title in the program of that process; where the program's titles
    // differ from the window system's (a title it set a moment ago), its active window.
    bool programSeen = false;
    a11y::Object active;
    for (const a11y::Object& program : Programs()) {
        if (window.pid != 0 && a11y::ProcessOf(program.get()) != window.pid) continue;
        programSeen = true;
        const int n = a11y::ChildCount(program.get());
        if (n < 0) {
            Note("the program of window '" + window.title + "' does not answer on the accessibility bus");
            return nullptr;
        }
        for (int i = 0; i < n; ++i) {
            a11y::Object frame = a11y::ChildAt(program.get(), i);
            if (!frame) continue;
            if (a11y::Name(frame.get()) == window.title) return frame;
            if (!active && a11y::Has(frame.get(), ATSPI_STATE_ACTIVE)) active = std::move(frame);
        }
    }
    if (active) return active;
    const std::string who = window.pid != 0 ? "process " + std::to_string(window.pid) : "no known process";
    if (!programSeen)
        Note("the program of window '" + window.title + "' (" + who +
             ") is not on the accessibility bus: its menus and controls are out of reach");
    else
        Note("the program of window '" + window.title + "' (" + who +
             ") shows no such window on the accessibility bus");
    return nullptr;
}

}  // namespace qv
