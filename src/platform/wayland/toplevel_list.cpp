// The toplevel list (see toplevel_list.h).
#include "platform/wayland/toplevel_list.h"

namespace qv {

// Keeps other clients' windows in the order they were announced: Add lists one under a fresh id,
// Done moves its pending changes into the fields readers see, and Remove destroys it, so pointers
// to it end there.
Toplevel& ToplevelList::Add(void* native) {
    auto t = std::make_unique<Toplevel>();
    t->id = nextId_++;
    t->native = native;
    toplevels_.push_back(std::move(t));
    return *toplevels_.back();
}

void ToplevelList::Done(Toplevel& t) {
    Toplevel::Pending& p = t.pending;
    if (p.titleSet) t.title = p.title;
    if (p.appIdSet) t.appId = p.appId;
    if (p.statesSet) {
        // Compared before t.activated is overwritten: only a change to active counts, and a
        // repeated state keeps its rank.
        if (p.activated && !t.activated) t.lastActivated = ++activations_;
        t.activated = p.activated;
        t.maximized = p.maximized;
        t.minimized = p.minimized;
        t.fullscreen = p.fullscreen;
    }
    // Clears the set flags too, so a later done without a title keeps the present one.
    p = Toplevel::Pending{};
    t.described = true;
}

void ToplevelList::Remove(const Toplevel& t) {
    std::erase_if(toplevels_, [&t](const std::unique_ptr<Toplevel>& p) { return p.get() == &t; });
}

const Toplevel* ToplevelList::Find(std::uint64_t id) const {
    for (const auto& t : toplevels_)
        if (t->id == id) return t.get();
    return nullptr;
}

Toplevel* ToplevelList::FindNative(const void* native) {
    for (const auto& t : toplevels_)
        if (t->native == native) return t.get();
    return nullptr;
}

}  // namespace qv
