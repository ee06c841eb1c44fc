// SimWindowTree: the simulated desktop's windows by handle, the Z order of the top-level ones,
// the active and focus windows, the menus, the tasks and the names a scenario gives windows.
// It keeps the tree consistent and hands out handles; what a change means (messages, the
// transcript, activation rules) is the desktop's.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/scenario.h"
#include "platform/sim/sim_window.h"

namespace qv {

class SimWindowTree {
  public:
    static constexpr Hwnd kDesktopWindow = 0x0010;
    static constexpr TaskId kProgramTask = 1;  // this program's own task

    SimWindowTree() { tasks_[kProgramTask] = false; }

    SimWindow* Find(Hwnd hwnd);
    const SimWindow* Find(Hwnd hwnd) const;
    Hwnd TopLevelOf(Hwnd hwnd) const;
    const std::vector<Hwnd>& SiblingsOf(const SimWindow& w) const;
    // A fresh handle: never 0 nor the desktop's, and never one that is live.
    Hwnd AllocateHandle();

    // The window the scenario named so (0 when it is not, or no longer, there).
    Hwnd Named(std::string_view name) const;
    void GiveName(const std::string& name, Hwnd hwnd) { names_[name] = hwnd; }
    // Takes a window that is gone out of the names and the table.
    void Forget(Hwnd hwnd);

    Hmenu AddMenu(const std::vector<ScenarioPopup>& popups);
    // The item at pos of menu; nullptr when there is no such menu or item.
    const SimMenuItem* MenuItem(Hmenu menu, int pos) const;
    const SimMenu* Menu(Hmenu menu) const;

    TaskId NewTask(bool dos);
    bool IsDosTask(TaskId task) const;

    std::map<Hwnd, SimWindow> windows;
    std::vector<Hwnd> zOrder;  // top-level windows, topmost first
    Hwnd active = 0;
    Hwnd focus = 0;

  private:
    Hmenu AddPopup(const std::vector<ScenarioMenuItem>& items);

    std::map<Hmenu, SimMenu> menus_;
    Hwnd nextHandle_ = 0x0100;
    Hmenu nextMenu_ = 0x0200;
    std::map<TaskId, bool> tasks_;  // task -> hosts a DOS program
    TaskId nextTask_ = kProgramTask + 1;
    std::map<std::string, Hwnd, std::less<>> names_;
};

}  // namespace qv
