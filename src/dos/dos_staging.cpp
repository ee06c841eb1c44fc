// Staging names and the removal of stale staging files (see dos_staging.h).
#include "dos/dos_staging.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <ctime>

#include "dos/dos_limits.h"

namespace qv {
namespace {

constexpr std::string_view kPrefix = ".~qvstage.";

// The decimal number at the start of text, and the rest after it; false when none.
bool TakeNumber(std::string_view& text, unsigned long& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end == text.data()) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

// The writer's process id of a staging name; false when name is no staging name.
bool StagingWriter(std::string_view name, unsigned long& pid) {
    if (name.substr(0, kPrefix.size()) != kPrefix) return false;
    name.remove_prefix(kPrefix.size());
    unsigned long n = 0;
    if (!TakeNumber(name, pid) || name.empty() || name[0] != '.') return false;
    name.remove_prefix(1);
    return TakeNumber(name, n) && name.empty();
}

// Whether a process with this id runs here (one we may not signal still runs).
bool ProcessRuns(unsigned long pid) {
    if (pid == 0 || pid > static_cast<unsigned long>(INT32_MAX)) return false;
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool IsStale(int dirFd, const char* name, unsigned long pid, std::time_t now) {
    struct stat st {};
    if (fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) return false;
    const std::int64_t idle = static_cast<std::int64_t>(now) - static_cast<std::int64_t>(st.st_mtime);
    if (idle < kStagingGraceSeconds) return false;
    return idle >= kStagingMaxAgeSeconds || !ProcessRuns(pid);
}

// This process's id, asked for once: each staged file would otherwise cost a call into the
// kernel. No process of ours forks and goes on writing through this layer (a program is started
// by an exec at once), so the id cannot go stale where it is used.
unsigned long OwnPid() {
    static const unsigned long pid = static_cast<unsigned long>(getpid());
    return pid;
}

}  // namespace

std::string StagingName(unsigned n) {
    return std::string(kPrefix) + std::to_string(OwnPid()) + "." + std::to_string(n);
}

bool IsStagingName(std::string_view name) {
    unsigned long pid = 0;
    return StagingWriter(name, pid);
}

void RemoveStaleStaging(int dirFd) {
    const int listFd = openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listFd < 0 ? nullptr : fdopendir(listFd);
    if (dir == nullptr) {
        if (listFd >= 0) close(listFd);
        return;
    }
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = readdir(dir)) {
        unsigned long pid = 0;
        if (!StagingWriter(entry->d_name, pid) || pid == OwnPid()) continue;
        if (IsStale(dirFd, entry->d_name, pid, now)) unlinkat(dirFd, entry->d_name, 0);
    }
    closedir(dir);
}

}  // namespace qv
