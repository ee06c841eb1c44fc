// The walk below a drive's folder and the links in it (see dos_beneath.h).
#include "dos/dos_beneath.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string_view>

namespace qv {
namespace {

// As many links as the kernel follows in one path before it calls it a loop.
constexpr int kMaxLinksFollowed = 40;

// One link's target walked part by part from the folder the link is in.
class LinkWalk {
  public:
    LinkWalk(HeldChain& chain, const LinkBounds& bounds) : chain_(chain), bounds_(bounds) {}

    // Link and Parts call each other, so a link met inside a target is walked in the same chain. A
    // failure can leave the chain partly changed.
    DosError Link(const std::string& name, std::string& end, struct stat& st) {
        // The budget covers nested links too: the 40th link brings it to 0 and passes, the 41st is
        // refused.
        if (--budget_ < 0) return DOS_ACCESS_DENIED;
        char buf[PATH_MAX];
        const ssize_t n = readlinkat(chain_.back()->fd(), name.c_str(), buf, sizeof buf);
        // readlinkat cuts a long target without an error, so a full buffer counts as too long.
        // Refusing 0 keeps target[0] valid.
        if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buf) return DOS_ACCESS_DENIED;
        std::string_view target(buf, static_cast<std::size_t>(n));
        if (target[0] == '/' && !Restart(target)) return DOS_ACCESS_DENIED;
        return Parts(target, end, st);
    }

  private:
    // An absolute target starts again at the drive's folder when it lies inside it.
    bool Restart(std::string_view& target) {
        const std::string& root = bounds_.root;
        // The slash check stops a mere shared prefix: with root "/home/u", "/home/user" has 's' at
        // index 7 and lies outside.
        const bool inside = root == "/" || target == root ||
                            (target.size() > root.size() && target.compare(0, root.size(), root) == 0 &&
                             target[root.size()] == '/');
        if (inside) {
            chain_.resize(1);
            // "/home/u/docs" becomes "/docs", and the root itself becomes empty; Parts skips the
            // empty part before the slash.
            if (root != "/") target.remove_prefix(root.size());
            return true;
        }
        if (!bounds_.follow) return false;
        HeldDirRef top = OpenDriveFolder("/");
        if (!top) return false;
        chain_.assign(1, std::move(top));
        return true;
    }

    // The chain keeps at least one folder, because chain_.back() is used without a check.
    bool Up() {
        if (chain_.size() > 1) {
            chain_.pop_back();
            return true;
        }
        if (!bounds_.follow) return false;  // above the drive's folder
        HeldDirRef parent = OpenHeldDir(chain_[0]->fd(), "..");
        if (!parent) return false;
        chain_[0] = std::move(parent);
        return true;
    }

    // end holds the last part unopened until another follows. For "a/b.txt", "a" is opened and
    // pushed only when "b.txt" is reached, which then stays as end.
    DosError Parts(std::string_view target, std::string& end, struct stat& st) {
        end = ".";
        std::size_t start = 0;
        while (start < target.size()) {
            std::size_t stop = target.find('/', start);
            if (stop == std::string_view::npos) stop = target.size();
            const std::string part(target.substr(start, stop - start));
            start = stop + 1;
            if (part.empty() || part == ".") continue;
            // This comes before the ".." test, so "file/.." is refused.
            if (end != ".") {  // the part before this one must be a folder to go into
                HeldDirRef dir = OpenHeldDir(chain_.back()->fd(), end.c_str());
                if (!dir) return DOS_ACCESS_DENIED;
                chain_.push_back(std::move(dir));
                end = ".";
            }
            if (part == "..") {
                if (!Up()) return DOS_ACCESS_DENIED;
                continue;
            }
            if (fstatat(chain_.back()->fd(), part.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
                return DOS_ACCESS_DENIED;
            if (!S_ISLNK(st.st_mode)) {
                end = part;
                continue;
            }
            // The nested walk leaves chain_ and end where that link ends, and the remaining parts
            // continue from there.
            if (DosError e = Link(part, end, st); e != DOS_OK) return e;
        }
        // After "a/..", st still describes "a", so the status is taken from the held folder.
        if (end == "." && fstat(chain_.back()->fd(), &st) != 0) return DOS_ACCESS_DENIED;
        return DOS_OK;
    }

    HeldChain& chain_;
    const LinkBounds& bounds_;
    int budget_ = kMaxLinksFollowed;
};

}  // namespace

HeldDir::~HeldDir() {
    if (fd_ >= 0) ::close(fd_);
}

HeldDirRef OpenHeldDir(int at, const char* name) {
    const int fd = ::openat(at, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return nullptr;
    return std::make_shared<const HeldDir>(fd);
}

HeldDirRef OpenDriveFolder(const std::string& hostDir) {
    const int fd = ::open(hostDir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    return std::make_shared<const HeldDir>(fd);
}

// The chain is changed in place, so after an error it no longer reliably describes the starting
// folder.
DosError FollowLinkBeneath(HeldChain& chain, const std::string& name, const LinkBounds& bounds,
                           std::string& end, struct stat& st) {
    if (chain.empty()) return DOS_ACCESS_DENIED;
    LinkWalk walk(chain, bounds);
    return walk.Link(name, end, st);
}

int OpenEntryPath(int dirFd, const std::string& name) {
    // With O_PATH, O_NOFOLLOW opens a link itself instead of failing, so callers must check the
    // type with fstat.
    return ::openat(dirFd, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
}

std::string PathOfDescriptor(int fd) {
    // The path means something only in this process and while fd stays open.
    return "/proc/self/fd/" + std::to_string(fd);
}

std::string HostPathOfFolder(int fd) {
    char buf[PATH_MAX];
    const ssize_t n = readlink(PathOfDescriptor(fd).c_str(), buf, sizeof buf);
    // A descriptor without a file system path reads as text not starting with a slash.
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buf || buf[0] != '/') return {};
    return std::string(buf, static_cast<std::size_t>(n));
}

}  // namespace qv
