// PlasmaWindows: KWin's source of the toplevel list, its window management global
// (org_kde_plasma_window_management): every window KWin lists, with its title, app_id, process,
// frame rectangle and states, kept from the events of one org_kde_plasma_window per window (but
// what KWin keeps out of the task bar and the window switcher: the desktop, panels); and the
// requests on them (states, closing). KWin offers the global only to a client its .desktop
// file entitles (or to every client when KWin runs without permission checks).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct org_kde_plasma_window_management;
struct org_kde_plasma_window;

namespace qv {

class WaylandClient;
struct Toplevel;

class PlasmaWindows {
  public:
    // What KWin tells of a window beyond the common list; each Toplevel's native reference.
    struct Window {
        PlasmaWindows* owner = nullptr;
        org_kde_plasma_window* proxy = nullptr;
        std::string uuid;  // KWin's internal id of the window, as its scripts see it
        std::string title, appId;
        std::uint32_t flags = 0;  // its states (State)
        std::uint32_t pid = 0;
        int x = 0, y = 0, width = 0, height = 0;  // the frame, in layout pixels
        bool geometryKnown = false;
        bool initial = true;  // until KWin has sent all it knows of the window
        bool unmapped = false;
    };
    // The states set_state takes (the protocol's bits).
    enum State : std::uint32_t {
        kActive = 1u << 0,
        kMinimized = 1u << 1,
        kMaximized = 1u << 2,
        kFullscreen = 1u << 3,
        kDemandsAttention = 1u << 7,
        kSkipTaskbar = 1u << 12,
        kSkipSwitcher = 1u << 18,
    };

    // Bound and read once; nullptr, with why in error, when KWin does not offer it to this program.
    static std::unique_ptr<PlasmaWindows> Create(WaylandClient& client, std::string& error);
    ~PlasmaWindows();
    PlasmaWindows(const PlasmaWindows&) = delete;
    PlasmaWindows& operator=(const PlasmaWindows&) = delete;

    static const Window& Of(const Toplevel& t);
    // Sets the states named by mask to those in state (the others stay).
    void SetState(const Toplevel& t, std::uint32_t mask, std::uint32_t state);
    void Close(const Toplevel& t);

    // --- called by the protocol listeners ---
    void OnWindow(const char* uuid);
    // The window's Toplevel as its record now says, listed or not.
    void Sync(Window& w);
    void OnInitialState(Window& w);
    void OnUnmapped(Window& w);
    Toplevel* ToplevelOf(Window& w);

  private:
    explicit PlasmaWindows(WaylandClient& client) : client_(client) {}
    void Forget(Window& w);

    WaylandClient& client_;
    org_kde_plasma_window_management* manager_ = nullptr;
    std::vector<std::unique_ptr<Window>> windows_;
};

}  // namespace qv
