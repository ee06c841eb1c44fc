// The drive boundary: every name is resolved from the drive folder's descriptor downwards, one
// entry at a time, each folder held open as the walk passes it and never reached again by a
// path. A link is read and its target walked the same way, from the folder that holds it (or,
// for an absolute target, from the drive's folder): ".." never climbs above the drive's folder
// and a target that lies elsewhere is refused, unless links are followed. What the walk found is
// acted on through the held folders (*at calls), so a folder swapped for a link to elsewhere
// while a command runs cannot redirect it: the walk never trusts a name it has checked to lead
// to the same place a second time.
#pragma once

#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "dos/dos_error.h"

namespace qv {

// A folder held open (O_PATH) for as long as anything resolved through it needs it.
class HeldDir {
  public:
    explicit HeldDir(int fd) : fd_(fd) {}
    ~HeldDir();
    HeldDir(const HeldDir&) = delete;
    HeldDir& operator=(const HeldDir&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};
using HeldDirRef = std::shared_ptr<const HeldDir>;
// The folders from a drive's folder down to one folder, each held: where a link's ".." goes.
using HeldChain = std::vector<HeldDirRef>;

// The folder name of the folder at (AT_FDCWD or a held folder), never through a link; null
// with errno set when it is no folder (ELOOP or ENOTDIR for a link).
HeldDirRef OpenHeldDir(int at, const char* name);
// A drive's folder by its path, which the user mapped (links in it are the user's own choice).
HeldDirRef OpenDriveFolder(const std::string& hostDir);

// How far links may lead: the drive folder's canonical path, and whether links that leave it
// are followed all the same.
struct LinkBounds {
    const std::string& root;
    bool follow = false;
};

// Follows the link name of chain.back() to the entry it ends at. On success, chain holds the
// folders down to the folder of that entry, end is its name there ("." when the end is
// chain.back() itself) and st its status, which is never a link's. DOS_ACCESS_DENIED for a link
// that leads outside the bounds, nowhere, or round in a loop.
DosError FollowLinkBeneath(HeldChain& chain, const std::string& name, const LinkBounds& bounds,
                           std::string& end, struct stat& st);

// The entry name of the folder held as dirFd, held open itself (O_PATH) without following a
// link; -1 with errno set (ELOOP: it is a link now). The caller closes it.
int OpenEntryPath(int dirFd, const std::string& name);
// "/proc/self/fd/N": a path for the calls that take only one, naming what fd holds.
std::string PathOfDescriptor(int fd);
// The path a held folder has now (empty when it has none): a name for caches, never to act on.
std::string HostPathOfFolder(int fd);

}  // namespace qv
