// ToplevelList: other clients' toplevel windows as the compositor last described them. A source of
// the compositor family (the wlr foreign-toplevel list, KWin's window management, an extension's
// D-Bus interface) fills it from its events; the desktop reads it. Each window has an id that is
// never reused and the source's own reference to it, which only the source uses.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qv {

// One toplevel window of some client, as the compositor last described it (after its done).
struct Toplevel {
    std::uint64_t id = 0;  // in the order the compositor announced them, never reused
    std::string title;     // UTF-8
    std::string appId;
    bool activated = false;
    bool maximized = false;
    bool minimized = false;
    bool fullscreen = false;
    std::uint64_t lastActivated = 0;  // a counter: the most recently activated has the highest
    void* native = nullptr;           // the source's reference (a protocol object, a record of its own)
    // What came since the last done; it holds from the next done on.
    struct Pending {
        std::string title, appId;
        bool activated = false, maximized = false, minimized = false, fullscreen = false;
        bool titleSet = false, appIdSet = false, statesSet = false;
    } pending;
    bool described = false;  // a first done came
};

class ToplevelList {
  public:
    // A window the compositor announced; it is listed but not described until its first Done.
    Toplevel& Add(void* native);
    // What came since the last done now holds.
    void Done(Toplevel& t);
    // The window is gone; t is no more.
    void Remove(const Toplevel& t);
    const Toplevel* Find(std::uint64_t id) const;
    Toplevel* FindNative(const void* native);
    // Oldest first.
    const std::vector<std::unique_ptr<Toplevel>>& All() const { return toplevels_; }

  private:
    std::vector<std::unique_ptr<Toplevel>> toplevels_;
    std::uint64_t nextId_ = 1;
    std::uint64_t activations_ = 0;
};

}  // namespace qv
