// KwinWindows: KDE Plasma's adapter, for KWin: the toplevel list is KWin's window management
// (kwin_plasma_windows.h), through which windows are activated, closed, minimized, maximized and
// marked; they are placed and their frames taken away by KWin scripts over the session bus
// (kwin_scripting.h), since no protocol does that.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "platform/wayland/compositor_windows.h"
#include "platform/wayland/kwin_plasma_windows.h"
#include "platform/wayland/kwin_scripting.h"

namespace qv {

class KwinWindows final : public CompositorWindows {
  public:
    // scripting may be nullptr (no session bus): placing then fails, saying so (scriptingProblem).
    KwinWindows(std::unique_ptr<PlasmaWindows> windows, std::unique_ptr<KwinScripting> scripting,
                std::string scriptingProblem)
        : windows_(std::move(windows)),
          scripting_(std::move(scripting)),
          scriptingProblem_(std::move(scriptingProblem)) {}

    const char* Name() const override { return "KWin"; }
    void Activate(const Toplevel& t) override;
    void Close(const Toplevel& t) override { windows_->Close(t); }
    std::optional<Rect> OuterRect(const Toplevel& t) override;
    bool Place(const Toplevel& t, const Rect& outer, std::string& error) override;
    bool Undecorate(const Toplevel& t) override;
    bool PutAway(const Toplevel& t) override;
    bool IsPutAway(const Toplevel& t) override;
    bool BringBack(const Toplevel& t) override;
    bool Maximize(const Toplevel& t) override;
    bool MarkUrgent(const Toplevel& t, bool urgent) override;
    std::uint32_t Pid(const Toplevel& t) override { return PlasmaWindows::Of(t).pid; }

  private:
    bool Script(const Toplevel& t, const std::string& body, std::string& error);

    std::unique_ptr<PlasmaWindows> windows_;
    std::unique_ptr<KwinScripting> scripting_;
    std::string scriptingProblem_;
    std::set<std::uint64_t> undecorated_;  // the toplevels whose frame KWin has taken away
};

// KWin is the compositor with its window management global or its name on the session bus; one
// that keeps the global from this program says what the program must be given.
FamilyProbe ProbeKwin(WaylandClient& client);

}  // namespace qv
