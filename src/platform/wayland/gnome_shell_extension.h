// GnomeShellExtension: this program's side of Quorvale's GNOME Shell extension
// (data/gnome-shell-extension/), reached over the session bus at org.quorvale.Shell. GNOME Shell
// shows no client other programs' windows nor lets one place them; the extension does both for
// this program, and also gives the clipboard, the pointer's warp, text for the focused window's
// input method and the lock lights. Answers about windows are JSON texts, read by ParseGnomeWindows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// The extension's uuid: the folder it is installed in under gnome-shell/extensions/.
inline constexpr const char* kGnomeExtensionUuid = "quorvale-shell@quorvale.org";

// The bits of GnomeWindow::states.
enum GnomeWindowState : std::uint32_t {
    kGnomeFocused = 1,
    kGnomeMaximized = 2,
    kGnomeMinimized = 4,
    kGnomeFullscreen = 8,
    kGnomeUrgent = 16,
};

// One window as the shell describes it: its frame rectangle is the window as the user sees it (the
// title bar included, the shadows of a window that draws its own frame left out).
struct GnomeWindow {
    std::uint64_t id = 0;        // Mutter's, never reused while the shell runs
    std::string title, wmClass;  // UTF-8; the class is a Wayland program's app_id
    std::uint32_t pid = 0;
    int x = 0, y = 0, width = 0, height = 0;
    std::uint32_t states = 0;
    bool x11 = false;  // an X program through XWayland
};

// The windows of the extension's list, bottom of the stack first; nullopt when the text is not one.
std::optional<std::vector<GnomeWindow>> ParseGnomeWindows(const std::string& json);

// What to tell a user whose GNOME Shell lacks the extension.
std::string GnomeExtensionMissing();

// Whether a session bus is there to reach (one is never started for this program).
bool HaveSessionBus();
// Whether a name has an owner on the session bus.
bool SessionBusHasName(const char* name);

class GnomeShellExtension {
  public:
    // nullptr, with the reason, when the extension does not answer on the session bus.
    static std::unique_ptr<GnomeShellExtension> Connect(std::string& error);
    ~GnomeShellExtension();
    GnomeShellExtension(const GnomeShellExtension&) = delete;
    GnomeShellExtension& operator=(const GnomeShellExtension&) = delete;

    std::optional<std::vector<GnomeWindow>> Windows();
    // Has changed called from the event loop with the whole list after each change; false when
    // the bus refuses to pass the extension's signal on.
    bool OnWindowsChanged(std::function<void(std::vector<GnomeWindow>)> changed);

    // A method of the form (t id) -> b: Activate, Maximize, Unmaximize, Minimize, Unminimize, Close.
    bool Act(const char* method, std::uint64_t id);
    bool MoveResize(std::uint64_t id, int x, int y, int width, int height);
    bool SetUrgent(std::uint64_t id, bool urgent);
    std::optional<std::string> Clipboard();
    bool SetClipboard(const std::string& utf8);
    bool WarpPointer(int x, int y);
    // Text for the focused window's input method; false when the focused window takes none.
    bool CommitText(const std::string& utf8);
    // The lock lights: bit 0 Caps Lock, bit 1 Num Lock.
    std::uint32_t Lights();

  private:
    struct Link;
    explicit GnomeShellExtension(std::unique_ptr<Link> link);
    std::unique_ptr<Link> link_;
};

}  // namespace qv
