// The wlr foreign-toplevel list (see wlr_toplevels.h).
#include "platform/wayland/wlr_toplevels.h"

#include <wayland-client.h>

#include "foreign-toplevel-client.h"
#include "platform/wayland/wayland_client.h"

namespace qv {

namespace {

using Handle = zwlr_foreign_toplevel_handle_v1;

// Both add_listener calls in this file pass the WlrToplevels itself as data, which is what makes
// this cast valid for the manager's events and the handles' events alike.
WlrToplevels& Source(void* data) {
    return *static_cast<WlrToplevels*>(data);
}

// The title is only noted in pending, with titleSet telling that it arrived; TopDone later hands
// the gathered changes to the list together. A handle the list does not hold is ignored.
void TopTitle(void* data, Handle* h, const char* title) {
    if (Toplevel* t = Source(data).Of(h)) t->pending.title = title, t->pending.titleSet = true;
}
void TopAppId(void* data, Handle* h, const char* appId) {
    if (Toplevel* t = Source(data).Of(h)) t->pending.appId = appId, t->pending.appIdSet = true;
}
// Outputs are of no use here, but the slot must be filled: libwayland aborts on an event whose
// listener entry is null.
void TopOutputEnter(void*, Handle*, wl_output*) {}
void TopOutputLeave(void*, Handle*, wl_output*) {}
// Each state event carries the whole set, so the four flags are cleared first and a state missing
// from the array counts as off. The array's size is in bytes: 8 bytes hold two states.
void TopState(void* data, Handle* h, wl_array* states) {
    Toplevel* t = Source(data).Of(h);
    if (!t) return;
    Toplevel::Pending& p = t->pending;
    p.activated = p.maximized = p.minimized = p.fullscreen = false;
    p.statesSet = true;
    const auto* s = static_cast<const std::uint32_t*>(states->data);
    for (std::size_t i = 0; i < states->size / sizeof(std::uint32_t); ++i) {
        switch (s[i]) {
            case ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED:
                p.activated = true;
                break;
            case ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_MAXIMIZED:
                p.maximized = true;
                break;
            case ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_MINIMIZED:
                p.minimized = true;
                break;
            case ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_FULLSCREEN:
                p.fullscreen = true;
                break;
            default:
                break;
        }
    }
}
void TopDone(void* data, Handle* h) {
    Source(data).OnDone(h);
}
void TopClosed(void* data, Handle* h) {
    Source(data).OnClosed(h);
}
void TopParent(void*, Handle*, Handle*) {}
// The entries stand in the protocol's event order, since libwayland picks the function by the
// event's number.
const zwlr_foreign_toplevel_handle_v1_listener kToplevel{TopTitle, TopAppId, TopOutputEnter, TopOutputLeave,
                                                         TopState, TopDone,  TopClosed,      TopParent};

void ManagerToplevel(void* data, zwlr_foreign_toplevel_manager_v1*, Handle* handle) {
    Source(data).OnToplevel(handle);
}
void ManagerFinished(void*, zwlr_foreign_toplevel_manager_v1*) {}
const zwlr_foreign_toplevel_manager_v1_listener kManager{ManagerToplevel, ManagerFinished};

}  // namespace

std::unique_ptr<WlrToplevels> WlrToplevels::Create(WaylandClient& client, std::string& error) {
    std::unique_ptr<WlrToplevels> w(new WlrToplevels(client));
    // From here w owns the manager, so each early return cleans up through the destructor.
    w->manager_ = static_cast<zwlr_foreign_toplevel_manager_v1*>(
        client.Bind(zwlr_foreign_toplevel_manager_v1_interface, 3));
    if (!w->manager_) {
        error = "the compositor lists no other programs' windows (no zwlr_foreign_toplevel_manager_v1)";
        return nullptr;
    }
    // The listener has to be in place before Roundtrip dispatches the first toplevels. The pointer
    // stays good after the return, as moving the unique_ptr does not move the object.
    zwlr_foreign_toplevel_manager_v1_add_listener(w->manager_, &kManager, w.get());
    // Binding sends the toplevels, each with its states and done.
    if (!client.Roundtrip()) {
        error = "the Wayland compositor closed the connection";
        return nullptr;
    }
    return w;
}

WlrToplevels::~WlrToplevels() {
    ToplevelList& list = client_.Toplevels();
    while (!list.All().empty()) {
        const Toplevel& t = *list.All().front();
        // The handle goes first, as t refers to an entry of the list and must not be used after
        // Remove.
        zwlr_foreign_toplevel_handle_v1_destroy(static_cast<Handle*>(t.native));
        list.Remove(t);
    }
    if (manager_) zwlr_foreign_toplevel_manager_v1_destroy(manager_);
}

// Added to the list before any of the handle's events are dispatched, so that Of finds it when
// they come.
void WlrToplevels::OnToplevel(Handle* handle) {
    client_.Toplevels().Add(handle);
    zwlr_foreign_toplevel_handle_v1_add_listener(handle, &kToplevel, this);
}

Toplevel* WlrToplevels::Of(Handle* handle) {
    return client_.Toplevels().FindNative(handle);
}

void WlrToplevels::OnDone(Handle* handle) {
    if (Toplevel* t = Of(handle)) client_.Toplevels().Done(*t);
}

void WlrToplevels::OnClosed(Handle* handle) {
    if (Toplevel* t = Of(handle)) client_.Toplevels().Remove(*t);
    // Destroyed even when the list did not know the handle.
    zwlr_foreign_toplevel_handle_v1_destroy(handle);
}

// The request must name a seat; without one nothing is asked for. Flush sends the request now
// instead of leaving it in the client's buffer.
void WlrToplevels::Activate(const Toplevel& t) {
    if (client_.Seat())
        zwlr_foreign_toplevel_handle_v1_activate(static_cast<Handle*>(t.native), client_.Seat());
    client_.Flush();
}

// Only asks: the entry stays in the list until the closed event reaches OnClosed.
void WlrToplevels::Close(const Toplevel& t) {
    zwlr_foreign_toplevel_handle_v1_close(static_cast<Handle*>(t.native));
    client_.Flush();
}

}  // namespace qv
