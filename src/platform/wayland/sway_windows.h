// SwayWindows: the wlroots family's adapter, for sway: the toplevel list is the wlr
// foreign-toplevel list, through which windows are activated and closed; they are placed, put
// away in the scratchpad, made fullscreen and read through sway's IPC. A toplevel is the
// container of the same app_id and title, the n-th of its kind in both lists (both keep the order
// windows were made).
#pragma once

#include <memory>

#include "platform/wayland/compositor_windows.h"
#include "platform/wayland/sway_ipc.h"
#include "platform/wayland/wlr_toplevels.h"

namespace qv {

class SwayWindows final : public CompositorWindows {
  public:
    SwayWindows(WaylandClient& client, std::unique_ptr<WlrToplevels> toplevels, std::unique_ptr<SwayIpc> ipc)
        : client_(client), toplevels_(std::move(toplevels)), ipc_(std::move(ipc)) {}

    const char* Name() const override { return "sway"; }
    void Activate(const Toplevel& t) override { toplevels_->Activate(t); }
    void Close(const Toplevel& t) override { toplevels_->Close(t); }
    std::optional<Rect> OuterRect(const Toplevel& t) override;
    bool Place(const Toplevel& t, const Rect& outer, std::string& error) override;
    bool Undecorate(const Toplevel& t) override;
    bool PutAway(const Toplevel& t) override;
    bool IsPutAway(const Toplevel& t) override;
    bool BringBack(const Toplevel& t) override;
    bool Maximize(const Toplevel& t) override;
    bool MarkUrgent(const Toplevel& t, bool urgent) override;
    std::uint32_t Pid(const Toplevel& t) override;

  private:
    std::optional<SwayWindow> Container(const Toplevel& t);
    bool Run(const Toplevel& t, const std::string& commands, std::string& error);

    WaylandClient& client_;
    std::unique_ptr<WlrToplevels> toplevels_;
    std::unique_ptr<SwayIpc> ipc_;
};

// The wlroots family is the compositor with the wlr foreign-toplevel list; of it, sway is driven.
FamilyProbe ProbeSway(WaylandClient& client);

}  // namespace qv
