// Holding a folder open for one command (see dos_held_folder.h).
#include "dos/dos_held_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "dos/dos_errno.h"
#include "dos/dos_files.h"

namespace qv {

void DosHeldFolder::Release() {
    chain_.clear();
    hostDir_.clear();
}

std::string PathThroughFolder(int dirFd, std::string_view name) {
    // Descriptor 7 and A.TXT give /proc/self/fd/7/A.TXT, good only in this process and while dirFd
    // stays open.
    std::string path = "/proc/self/fd/" + std::to_string(dirFd) + "/";
    path += name;
    return path;
}

bool IsEntryName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name)
        if (c == '\\' || c == '/' || c == ':') return false;
    return true;
}

DosError DosFiles::HoldFolder(std::string_view dosDir, DosHeldFolder& held) const {
    // Emptied before anything can fail, so after an error held() is false and fd() is -1, never
    // the folder of an earlier call.
    held.Release();
    Resolved r;
    if (DosError e = Resolve(dosDir, r); e != DOS_OK) return e;
    if (!r.exists || !r.isDirectory) return DOS_PATH_NOT_FOUND;
    // Once stepped into, the chain ends at the folder itself, whose descriptor fd() takes from the
    // back.
    if (DosError e = StepInto(r); e != DOS_OK) return e;
    held.chain_ = std::move(r.chain);
    held.drive_ = r.drive;
    held.hostDir_ = r.hostPath;
    return DOS_OK;
}

}  // namespace qv
