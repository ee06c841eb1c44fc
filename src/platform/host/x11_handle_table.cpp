// The handle table of the X11 desktop (see x11_handle_table.h).
#include "platform/host/x11_handle_table.h"

#include "platform/accessibility/accessibility.h"

namespace qv {

Hwnd X11HandleTable::Allocate(XWindowId xid) {
    // The handles above are the accessibility service's, for other programs' controls.
    constexpr std::size_t kCapacity = Accessibility::kFirstControlHandle - kFirstHandle;
    if (entries_.size() >= kCapacity) return 0;
    entries_.push_back(Entry{xid});
    return static_cast<Hwnd>(kFirstHandle + entries_.size() - 1);
}

Hwnd X11HandleTable::ForXWindow(XWindowId w) {
    if (w == 0) return 0;
    if (auto it = byXWindow_.find(w); it != byXWindow_.end()) return it->second;
    const Hwnd h = Allocate(w);
    if (h != 0) byXWindow_.emplace(w, h);
    return h;
}

Hwnd X11HandleTable::ForOwnWindow() {
    return Allocate(0);
}

const X11HandleTable::Entry* X11HandleTable::Find(Hwnd h) const {
    // The desktop's 0x0010 lies below kFirstHandle and is turned away here, before the
    // subtraction.
    if (h < kFirstHandle || static_cast<std::size_t>(h - kFirstHandle) >= entries_.size()) return nullptr;
    return &entries_[h - kFirstHandle];
}

XWindowId X11HandleTable::XWindowOf(Hwnd h) const {
    const Entry* e = Find(h);
    return e ? e->xid : 0;
}

// XWindowOf gives 0 for an unknown handle too; this tells the two apart.
bool X11HandleTable::IsOwn(Hwnd h) const {
    const Entry* e = Find(h);
    return e && e->xid == 0;
}

}  // namespace qv
