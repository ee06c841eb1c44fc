// SwayWindows: the wlroots family's adapter, for sway: windows are placed, put away in the
// scratchpad, made fullscreen and read through sway's IPC. A toplevel is the container of the same
// app_id and title, the n-th of its kind in both lists (both keep the order windows were made).
#pragma once

#include <memory>

#include "platform/wayland/compositor_windows.h"
#include "platform/wayland/sway_ipc.h"

namespace qv {

class SwayWindows final : public CompositorWindows {
  public:
    SwayWindows(WaylandClient& client, std::unique_ptr<SwayIpc> ipc) : client_(client), ipc_(std::move(ipc)) {}

    const char* Name() const override { return "sway"; }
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
    std::unique_ptr<SwayIpc> ipc_;
};

}  // namespace qv
