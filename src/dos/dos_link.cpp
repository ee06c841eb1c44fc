// Linking a file without a name into its folder (see dos_link.h).
#include "dos/dos_link.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace qv {

int LinkOpenFile(int fd, const std::string& target, OpenFileLink& way) {
    return LinkOpenFileAt(fd, AT_FDCWD, target, way);
}

int LinkOpenFileAt(int fd, int dirFd, const std::string& target, OpenFileLink& way) {
    if (way == OpenFileLink::Descriptor) {
        if (linkat(fd, "", dirFd, target.c_str(), AT_EMPTY_PATH) == 0) return 0;
        // A kernel that will not link through the descriptor says ENOENT (or EPERM, EINVAL on
        // old ones); any other failure is the link's own, which the other way would meet too.
        if (errno != ENOENT && errno != EPERM && errno != EINVAL) return errno;
    }
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (linkat(AT_FDCWD, self.c_str(), dirFd, target.c_str(), AT_SYMLINK_FOLLOW) != 0) return errno;
    way = OpenFileLink::ProcPath;
    return 0;
}

}  // namespace qv
