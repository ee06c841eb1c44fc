// WinExec on the X11 desktop: a program started from its command line's words (in UTF-8) with
// posix_spawn, no shell in between, in the current DOS directory's host folder. The show command is applied
// to the first window the program maps (its _NET_WM_PID names the process).
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>

#include "platform/ansi_unicode.h"
#include "platform/command_words.h"
#include "platform/host/x11_own_window.h"

extern char** environ;

namespace qv {

namespace {

// WinExec's failure answers.
constexpr std::uint16_t kOutOfMemory = 0;
constexpr std::uint16_t kFileNotFound = 2;
constexpr std::uint16_t kPathNotFound = 3;
constexpr std::uint16_t kAccessDenied = 5;
constexpr std::uint16_t kNotAProgram = 11;
constexpr std::uint16_t kStarted = 33;  // any answer from 32 up is success

// How long a started program has to show its first window for the show command to reach it.
constexpr auto kFirstWindowWait = std::chrono::seconds(10);

std::uint16_t WinExecError(int error) {
    switch (error) {
        case ENOENT:
            return kFileNotFound;
        case ENOTDIR:
            return kPathNotFound;
        case EACCES:
        case EPERM:
            return kAccessDenied;
        case ENOEXEC:
            return kNotAProgram;
        default:
            return kOutOfMemory;
    }
}

// The child holds nothing of the run's own input and output: its standard input is /dev/null, and
// its standard output and error are the run's only where they are a terminal (elsewhere a pipe
// or a file would stay open until the program ends: `out=$(quorvale s.qvr)` would wait for it).
void DetachStandardFiles(posix_spawn_file_actions_t& actions) {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    for (int fd : {STDOUT_FILENO, STDERR_FILENO})
        if (!isatty(fd)) posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", O_WRONLY, 0);
}

// The child gets the signals' default actions back (the program ignores SIGPIPE, and ignoring
// is inherited), an empty signal mask, and a process group of its own, so the terminal's
// Ctrl+C ends the script and not the programs it started.
int Spawn(const std::vector<std::string>& words, const std::string& folder, pid_t& pid) {
    std::vector<char*> argv;
    for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    DetachStandardFiles(actions);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGINT);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
    const int error = posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

}  // namespace

std::uint16_t X11Desktop::WinExec(std::string_view commandLine, std::uint16_t showCommand) {
    std::vector<std::string> words;
    if (!SplitCommandWords(commandLine, words) || words.empty()) return kFileNotFound;
    // Linux programs take their names and arguments in UTF-8.
    for (std::string& w : words) w = AnsiToUtf8(w);
    pid_t pid = 0;
    const std::string folder = currentFolder_ ? currentFolder_() : std::string();
    if (const int error = Spawn(words, folder, pid); error != 0) return WinExecError(error);
    children_.push_back(pid);
    // A program shows its window normally by itself; other show commands are applied to it.
    if (showCommand != SW_SHOWNORMAL && showCommand != SW_SHOW)
        started_.push_back(Started{pid, showCommand, std::chrono::steady_clock::now() + kFirstWindowWait});
    return kStarted;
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
