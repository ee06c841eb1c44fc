// WinExec on the X11 desktop: a program started as SpawnProgram starts it, in the current DOS
// directory's host folder. The show command is applied to the first window the program maps (its
// _NET_WM_PID names the process).
#include <sys/wait.h>

#include "platform/host/spawn_program.h"
#include "platform/host/x11_desktop.h"

namespace qv {

namespace {

// How long a started program has to show its first window for the show command to reach it.
constexpr auto kFirstWindowWait = std::chrono::seconds(10);

}  // namespace

std::uint16_t X11Desktop::WinExec(std::string_view commandLine, std::uint16_t showCommand) {
    int pid = 0;
    const std::uint16_t answer =
        SpawnProgram(commandLine, currentFolder_ ? currentFolder_() : std::string(), pid);
    if (answer < kWinExecStarted) return answer;
    children_.push_back(pid);
    // A program shows its window normally by itself; other show commands are applied to it.
    if (showCommand != SW_SHOWNORMAL && showCommand != SW_SHOW)
        started_.push_back(Started{pid, showCommand, std::chrono::steady_clock::now() + kFirstWindowWait});
    return answer;
}

void X11Desktop::ShowStartedWindows() {
    if (started_.empty()) return;
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(started_, [now](const Started& s) { return now > s.until; });
    for (XWindowId xid : x_->ClientsTopFirst()) {
        const std::uint32_t pid = x_->Pid(xid);
        auto it = std::find_if(started_.begin(), started_.end(),
                               [pid](const Started& s) { return static_cast<std::uint32_t>(s.pid) == pid; });
        if (pid == 0 || it == started_.end()) continue;
        const std::uint16_t command = it->showCommand;
        started_.erase(it);
        ShowWindow(HandleOfX(xid), command);
    }
}

void X11Desktop::ReapChildren() {
    // Started programs that ended are waited for, so none lingers as a zombie.
    std::erase_if(children_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace qv
