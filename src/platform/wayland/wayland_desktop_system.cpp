// The Wayland desktop's making and unmaking, its features, clock, tasks and started programs.
#include <sys/wait.h>

#include <QSocketNotifier>

#include <ctime>
#include <set>

#include "platform/headless/host_clock.h"
#include "platform/host/spawn_program.h"
#include "platform/wayland/wayland_own_window.h"

namespace qv {

namespace {

// How long a started program has to show its first window for the show command to reach it.
constexpr auto kFirstWindowWait = std::chrono::seconds(10);

}  // namespace

WaylandDesktop::WaylandDesktop(std::unique_ptr<WaylandClient> client,
                               std::unique_ptr<CompositorWindows> windows, std::string ownAppId)
    : client_(std::move(client)), windows_(std::move(windows)), ownAppId_(std::move(ownAppId)) {
    CompositorInput input = ProbeInput(*client_);
    keyboard_ = std::move(input.keyboard);
    pointer_ = std::move(input.pointer);
    inputProblem_ = std::move(input.problem);
}

WaylandDesktop::~WaylandDesktop() {
    EndKeyInput();  // no key stays held, however the run ended
    events_.reset();
    familyEvents_.reset();
    timers_.Clear();
    own_.Clear();
    keyboard_.reset();
    pointer_.reset();
    ReapChildren();
}

bool WaylandDesktop::Supports(DesktopFeature feature) const {
    switch (feature) {
        case DesktopFeature::OtherProgramsWindows:
            return true;
        case DesktopFeature::KeyboardInput:
            return keyboard_ != nullptr;
        case DesktopFeature::MouseInput:
            return pointer_ != nullptr;
        default:
            return false;  // menus, controls and keystroke messages of others; no keyboard grab
    }
}

std::uint32_t WaylandDesktop::GetTickCount() const {
    return InputTimeMs();
}

DateTime WaylandDesktop::GetLocalDateTime() const {
    return HostLocalDateTime();
}

TaskId WaylandDesktop::GetWindowTask(Hwnd hwnd) const {
    if (Own(hwnd)) return kProgramTask;
    const Toplevel* t = Other(hwnd);
    if (!t) return 0;
    // A window whose process is unknown is a task of its own.
    const std::uint32_t pid = windows_->Pid(*t);
    const std::uint32_t key = pid != 0 ? pid : 0x80000000u | hwnd;
    auto it = tasks_.find(key);
    if (it != tasks_.end()) return it->second;
    const auto task = static_cast<TaskId>(kProgramTask + 1 + tasks_.size());
    tasks_.emplace(key, task);
    return task;
}

std::uint16_t WaylandDesktop::GetNumTasks() const {
    // This program and every program with a window.
    std::set<TaskId> tasks{kProgramTask};
    for (const auto& t : client_->Toplevels().All())
        if (!IsOwnToplevel(*t))
            if (const Hwnd h = HandleOf(*t)) tasks.insert(GetWindowTask(h));
    return static_cast<std::uint16_t>(tasks.size());
}

std::uint16_t WaylandDesktop::WinExec(std::string_view commandLine, std::uint16_t showCommand) {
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

void WaylandDesktop::ShowStartedWindows() {
    if (started_.empty()) return;
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(started_, [now](const Started& s) { return now > s.until; });
    for (const auto& t : client_->Toplevels().All()) {
        if (started_.empty()) return;
        if (!t->described || IsOwnToplevel(*t)) continue;
        const std::uint32_t pid = windows_->Pid(*t);
        auto it = std::find_if(started_.begin(), started_.end(),
                               [pid](const Started& s) { return static_cast<std::uint32_t>(s.pid) == pid; });
        if (pid == 0 || it == started_.end()) continue;
        const std::uint16_t command = it->showCommand;
        started_.erase(it);
        ShowWindow(HandleOf(*t), command);
        return;  // the list may have changed under the show
    }
}

void WaylandDesktop::ReapChildren() {
    std::erase_if(children_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace qv
