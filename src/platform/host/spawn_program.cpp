// Starting a program for WinExec (see spawn_program.h).
#include "platform/host/spawn_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <vector>

#include "dos/ansi_unicode.h"
#include "platform/command_words.h"
#include "platform/host/bus_autolaunch.h"

namespace qv {

namespace {

constexpr std::uint16_t kOutOfMemory = 0;
constexpr std::uint16_t kFileNotFound = 2;
constexpr std::uint16_t kPathNotFound = 3;
constexpr std::uint16_t kAccessDenied = 5;
constexpr std::uint16_t kNotAProgram = 11;
constexpr std::uint16_t kStarted = 33;  // any answer from 32 up is success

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

}  // namespace

std::uint16_t SpawnProgram(std::string_view commandLine, const std::string& folder, int& pid) {
    std::vector<std::string> words;
    if (!SplitCommandWords(commandLine, words) || words.empty()) return kFileNotFound;
    for (std::string& w : words) w = AnsiToUtf8(w);
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    DetachStandardFiles(actions);
    // The signals' default actions back (the program ignores SIGPIPE, and ignoring is inherited),
    // an empty signal mask, and a process group of its own.
    sigset_t defaults, none;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGINT);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
    pid_t child = 0;
    std::vector<char*> env = ChildEnvironment();
    const int error = posix_spawnp(&child, argv[0], &actions, &attr, argv.data(), env.data());
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return WinExecError(error);
    pid = child;
    return kStarted;
}

}  // namespace qv
