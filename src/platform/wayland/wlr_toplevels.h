// WlrToplevels: the wlroots family's source of the toplevel list, the wlr foreign-toplevel
// manager: it fills the client's list from the manager's events and activates and closes windows
// through their handles (each Toplevel's native reference is its handle).
#pragma once

#include <memory>
#include <string>

struct zwlr_foreign_toplevel_manager_v1;
struct zwlr_foreign_toplevel_handle_v1;

namespace qv {

class WaylandClient;
struct Toplevel;

class WlrToplevels {
  public:
    // The list bound and read once; nullptr, with why in error, when the compositor has no manager.
    static std::unique_ptr<WlrToplevels> Create(WaylandClient& client, std::string& error);
    ~WlrToplevels();
    WlrToplevels(const WlrToplevels&) = delete;
    WlrToplevels& operator=(const WlrToplevels&) = delete;

    void Activate(const Toplevel& t);
    void Close(const Toplevel& t);

    // --- called by the protocol listeners ---
    void OnToplevel(zwlr_foreign_toplevel_handle_v1* handle);
    Toplevel* Of(zwlr_foreign_toplevel_handle_v1* handle);
    void OnDone(zwlr_foreign_toplevel_handle_v1* handle);
    void OnClosed(zwlr_foreign_toplevel_handle_v1* handle);

  private:
    explicit WlrToplevels(WaylandClient& client) : client_(client) {}

    WaylandClient& client_;
    zwlr_foreign_toplevel_manager_v1* manager_ = nullptr;
};

}  // namespace qv
