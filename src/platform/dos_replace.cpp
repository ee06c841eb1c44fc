// Replacing a DOS file in one rename.
#include "platform/dos_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/dos_errno.h"
#include "platform/dos_files.h"
#include "platform/dos_path.h"

namespace qv {

namespace {

bool FlushToDisk(const std::string& hostPath) {
    const int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool flushed = ::fsync(fd) == 0;
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return flushed;
}

}  // namespace

DosError ReplaceDosFile(DosFiles& dos, std::string_view newName, std::string_view targetName) {
    std::string from, to;
    if (DosError e = dos.HostPath(newName, from); e != DOS_OK) return e;
    if (DosError e = dos.HostPath(targetName, to); e != DOS_OK) return e;
    struct stat st{};
    if (::lstat(to.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) to = CanonicalHostPath(to);
        if (::stat(to.c_str(), &st) == 0) {
            if (S_ISDIR(st.st_mode) || (st.st_mode & S_IWUSR) == 0) return DOS_ACCESS_DENIED;
            if (::chmod(from.c_str(), st.st_mode & 07777) != 0) return DosErrorOfErrno(errno);
            // An existing file is replaced: the new bytes reach the disk before the name moves,
            // or a crash could leave an empty file where the old one was. A new name risks
            // nothing, so it is not made to wait for the disk.
            if (!FlushToDisk(from)) return DosErrorOfErrno(errno);
        }
    }
    if (std::rename(from.c_str(), to.c_str()) != 0) return DosErrorOfErrno(errno);
    return DOS_OK;
}

}  // namespace qv
