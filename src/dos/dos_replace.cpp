// DosReplacement: staging, carrying over what the old file had, and the one rename (see
// dos_replace.h).
#include "dos/dos_replace.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "dos/dos_errno.h"
#include "dos/dos_files.h"
#include "dos/dos_held_folder.h"
#include "dos/dos_limits.h"
#include "dos/dos_link.h"
#include "dos/dos_path.h"
#include "dos/dos_staging.h"

namespace qv {
namespace {

// The file a write to hostPath really changes: the end of its links, when it is one. `known`
// says that st already holds that file's state: a file that is no link is its own end, so its
// lstat is its stat, and a name that is not there (ENOENT, st_mode 0) names no file.
bool FileWritten(const std::string& hostPath, std::string& real, struct stat& st, bool& known) {
    const bool listed = lstat(hostPath.c_str(), &st) == 0;
    const bool missing = !listed && errno == ENOENT;
    if (!listed || !S_ISLNK(st.st_mode)) {
        real = hostPath;
        known = listed || missing;
        if (!listed) st.st_mode = 0;
        return true;
    }
    known = false;
    char* resolved = realpath(hostPath.c_str(), nullptr);
    if (resolved == nullptr) return false;  // a link that leads nowhere
    real = resolved;
    std::free(resolved);
    return true;
}

// Gives the staging file the target's name. A new file never replaces an entry that appeared
// since the target was found absent (as its link would not); a file system that cannot make
// that promise renames plainly.
bool NameStaged(int at, const std::string& staging, const std::string& target, bool replaces) {
    if (replaces) return ::renameat(at, staging.c_str(), at, target.c_str()) == 0;
    if (renameat2(at, staging.c_str(), at, target.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    return ::renameat(at, staging.c_str(), at, target.c_str()) == 0;
}

}  // namespace

DosError DosReplacement::Begin(std::string_view target) {
    Abandon();
    failureErrno_ = 0;
    DosFiles::Resolved r;
    if (DosError e = dos_.Resolve(target, r); e != DOS_OK) return e;
    return BeginResolved(r);
}

DosError DosReplacement::BeginCopyOf(const DosFindResult& source, std::string_view target, bool& same) {
    Abandon();
    namedAtOnce_ = source.size <= kNamedAtOnceMaxBytes;
    DosFiles::Resolved r;
    const DosError e = dos_.Resolve(target, r);
    same = e == DOS_OK && dos_.SameFileResolved(source, r);
    return same || e != DOS_OK ? e : BeginResolved(r);
}

// The target as the walk found it: a new file is made in the folder the walk holds, an existing
// one (the end of its links) is replaced in the folder that holds it, never found by path again.
DosError DosReplacement::BeginResolved(const DosFiles::Resolved& r) {
    if (r.parts.empty()) return DOS_ACCESS_DENIED;  // a drive's root
    if (!r.exists) {
        heldDir_ = r.chain.back();
        dirFd_ = heldDir_->fd();
        return StageNew(r.hostParent, r.Name());
    }
    const bool throughLink = r.endChain.back() != r.chain.back() || r.endName != r.Name();
    return StageExisting(r.endChain.back(), throughLink ? HostPathOfFolder(r.EndFd()) : r.hostParent,
                         r.endName);
}

// Replaces the existing entry name of the folder held as dir (hostDir by its path), which must
// be a regular file the user may write (read-only is refused even for root).
DosError DosReplacement::StageExisting(HeldDirRef dir, const std::string& hostDir, const std::string& name) {
    if (name == "." || name.empty()) return DOS_ACCESS_DENIED;  // a folder
    heldDir_ = std::move(dir);
    dirFd_ = heldDir_->fd();
    hostDir_ = hostDir;
    targetName_ = name;
    if (fstatat(dirFd_, name.c_str(), &old_, AT_SYMLINK_NOFOLLOW) != 0) return Failed(errno);
    targetExists_ = true;
    if (!S_ISREG(old_.st_mode) || (old_.st_mode & S_IWUSR) == 0) return DOS_ACCESS_DENIED;
    dos_.WritingFolder(hostDir_, dirFd_);
    return OpenStaging();
}

// A host file inside a drive is found by the drive's walk, within its boundary; only one that
// no drive holds (or scripts cannot spell) is taken by its path.
DosError DosReplacement::BeginHost(const std::string& hostPath) {
    Abandon();
    failureErrno_ = 0;
    const std::string dosName = dos_.ConfinedDosName(hostPath);
    if (!dosName.empty()) return Begin(dosName);
    return Stage(hostPath);
}

DosError DosReplacement::Stage(const std::string& hostTarget) {
    std::string real;
    bool known = false;
    if (!FileWritten(hostTarget, real, old_, known)) return DOS_ACCESS_DENIED;
    const std::size_t slash = real.rfind('/');
    if (slash == std::string::npos || slash + 1 == real.size()) return DOS_ACCESS_DENIED;
    hostDir_ = slash == 0 ? "/" : real.substr(0, slash);
    targetName_ = real.substr(slash + 1);
    targetExists_ = known ? old_.st_mode != 0 : stat(real.c_str(), &old_) == 0;
    if (!known && !targetExists_ && errno != ENOENT) return Failed(errno);
    // Only a regular file the user may write is replaced; read-only is refused even for root.
    if (targetExists_ && (!S_ISREG(old_.st_mode) || (old_.st_mode & S_IWUSR) == 0)) return DOS_ACCESS_DENIED;
    // A file that is there stands in a folder; only a new one's folder must be looked at.
    struct stat dir {};
    if (!targetExists_ && (stat(hostDir_.c_str(), &dir) != 0 || !S_ISDIR(dir.st_mode)))
        return DOS_PATH_NOT_FOUND;
    dos_.WritingFolder(hostDir_, -1);
    return OpenStaging();
}

DosError DosReplacement::StageNew(const std::string& hostDir, const std::string& name) {
    hostDir_ = hostDir;
    targetName_ = name;
    targetExists_ = false;
    old_ = {};
    dos_.WritingFolder(hostDir_, dirFd_);
    return OpenStaging();
}

int DosReplacement::At() const {
    return dirFd_ >= 0 ? dirFd_ : AT_FDCWD;
}

std::string DosReplacement::Where(const std::string& name) const {
    return dirFd_ >= 0 ? name : JoinHostPath(hostDir_, name);
}

DosError DosReplacement::OpenStaging() {
    // A new file's bytes wait in a file without a name where the file system makes one: nothing
    // to rename or to leave behind. Where it does not, the named way (which reports any real fault).
    if (!targetExists_) {
        if (namedAtOnce_) return CreateNamed();
        fd_ = ::openat(At(), dirFd_ >= 0 ? "." : hostDir_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd_ >= 0) return DOS_OK;
    }
    // A replaced file's bytes are readable by nobody else until its permissions are carried over.
    const mode_t mode = targetExists_ ? 0600 : 0666;
    for (unsigned attempt = 0; attempt < kStagingNameAttempts; ++attempt) {
        std::string name = StagingName(dos_.stagingCount_++);
        fd_ = ::openat(At(), Where(name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd_ >= 0) {
            stagingName_ = std::move(name);
            dos_.listings_.Added(hostDir_, stagingName_, dirFd_);
            return DOS_OK;
        }
        if (errno != EEXIST) return Failed(errno);
    }
    return DOS_FILE_EXISTS;
}

// A small copy's new file is made under its name at once, never over an entry that appeared
// since the target was found absent (as a link would not); until it is complete, any failure
// removes it again.
DosError DosReplacement::CreateNamed() {
    fd_ = ::openat(At(), Where(targetName_).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0) return Failed(errno);
    created_ = true;
    dos_.listings_.Added(hostDir_, targetName_, dirFd_);
    return DOS_OK;
}

DosError DosReplacement::Write(const void* data, std::size_t count) {
    if (fd_ < 0) return DOS_INVALID_HANDLE;
    const auto* in = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::write(fd_, in + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return Failed(n == 0 ? ENOSPC : errno);  // a write that takes nothing: the disk is full
        done += static_cast<std::size_t>(n);
    }
    return DOS_OK;
}

// The old file's owner (where the user may give it), permissions and DOS attributes pass to
// the new one; a new file gets the archive bit. False when the permissions cannot be kept.
bool DosReplacement::CarryOver() {
    if (!targetExists_) {
        dos_.attributes_.MarkNewArchive(fd_, targetName_);
        return true;
    }
    // Giving the file to its old owner (or only its group) is not always allowed; when it is not,
    // the new file stays the user's own, as any file they write.
    const bool ownerKept = fchown(fd_, old_.st_uid, old_.st_gid) == 0;
    if (!ownerKept && fchown(fd_, static_cast<uid_t>(-1), old_.st_gid) != 0) errno = 0;
    if (fchmod(fd_, old_.st_mode & 07777) != 0) return false;
    // The old file's bits are read by a path; in a held folder, one through that folder.
    const std::string oldPath =
        dirFd_ >= 0 ? PathThroughFolder(dirFd_, targetName_) : JoinHostPath(hostDir_, targetName_);
    dos_.attributes_.CarryTo(oldPath, targetName_, old_, fd_);
    return true;
}

DosError DosReplacement::Commit() {
    if (fd_ < 0) return DOS_INVALID_HANDLE;
    if (created_) return CloseCreated();
    return stagingName_.empty() ? LinkUnnamed() : RenameNamed();
}

// A new file gets what it carries over, then the hook may stop it; false gives the reason in saved.
bool DosReplacement::ReadyToName(int& saved) {
    const bool ok = CarryOver();
    saved = errno;
    if (!ok || !beforeRename_ || beforeRename_()) return ok;
    saved = EINTR;
    return false;
}

DosError DosReplacement::CloseCreated() {
    int saved = 0;
    if (!ReadyToName(saved)) {
        Abandon();
        return Failed(saved);
    }
    // A close that reports a lost write takes the name away again.
    const int closed = ::close(fd_);
    saved = errno;
    fd_ = -1;
    created_ = false;
    if (closed == 0) return DOS_OK;
    if (::unlinkat(At(), Where(targetName_).c_str(), 0) == 0)
        dos_.listings_.Removed(hostDir_, targetName_, dirFd_);
    return Failed(saved);
}

// Takes the name away from an incomplete new file, unless another entry has taken it meanwhile
// (that one is left as it is). The open file tells which file is ours.
void DosReplacement::RemoveCreated() {
    created_ = false;
    const std::string target = Where(targetName_);
    struct stat ours {
    }, there{};
    if (fstat(fd_, &ours) != 0 || fstatat(At(), target.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0) return;
    if (ours.st_dev == there.st_dev && ours.st_ino == there.st_ino &&
        ::unlinkat(At(), target.c_str(), 0) == 0)
        dos_.listings_.Removed(hostDir_, targetName_, dirFd_);
}

// The file without a name gets the target's name by a link, which never replaces an entry: one
// that appeared since the target was found absent stays as it is, and the replacement fails.
DosError DosReplacement::LinkUnnamed() {
    int saved = 0;
    bool ok = ReadyToName(saved);
    const std::string target = Where(targetName_);
    if (ok) {
        saved = LinkOpenFileAt(fd_, At(), target, dos_.linkWay_);
        ok = saved == 0;
    }
    // The link needs the file open; a close that reports a lost write takes the name away again.
    if (::close(fd_) != 0 && ok) {
        ok = false;
        saved = errno;
        ::unlinkat(At(), target.c_str(), 0);
    }
    fd_ = -1;
    if (!ok) return Failed(saved);
    dos_.listings_.Added(hostDir_, targetName_, dirFd_);
    return DOS_OK;
}

DosError DosReplacement::RenameNamed() {
    bool ok = CarryOver() && (!targetExists_ || fsync(fd_) == 0);
    int saved = errno;
    if (::close(fd_) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    fd_ = -1;
    if (ok && beforeRename_ && !beforeRename_()) {
        ok = false;
        saved = EINTR;
    }
    if (ok && !NameStaged(At(), Where(stagingName_), Where(targetName_), targetExists_)) {
        ok = false;
        saved = errno;
    }
    if (!ok) {
        Abandon();
        return Failed(saved);
    }
    dos_.listings_.Moved(hostDir_, stagingName_, hostDir_, targetName_, dirFd_);
    stagingName_.clear();
    return DOS_OK;
}

void DosReplacement::Abandon() {
    if (created_) RemoveCreated();  // while open: the open file says which entry is ours
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!stagingName_.empty() && ::unlinkat(At(), Where(stagingName_).c_str(), 0) == 0)
        dos_.listings_.Removed(hostDir_, stagingName_, dirFd_);
    stagingName_.clear();
    dirFd_ = -1;
    heldDir_.reset();
    namedAtOnce_ = false;
}

DosError DosReplacement::Failed(int err) {
    failureErrno_ = err;
    return DosErrorOfErrno(err);
}

DosError ReplaceHostFile(DosFiles& dos, const std::string& hostPath, std::string_view bytes,
                         const std::function<bool()>& beforeRename, int* failureErrno) {
    DosReplacement replacement(dos);
    replacement.SetBeforeRename(beforeRename);
    DosError e = replacement.BeginHost(hostPath);
    if (e == DOS_OK) e = replacement.Write(bytes.data(), bytes.size());
    if (e == DOS_OK) e = replacement.Commit();
    if (failureErrno != nullptr) *failureErrno = e == DOS_OK ? 0 : replacement.FailureErrno();
    return e;
}

bool ReplaceFileOutsideDrives(const std::string& path, std::string_view bytes, std::string& error) {
    DosFiles host;
    std::error_code ec;
    const std::string hostPath = std::filesystem::absolute(path, ec).string();
    int reason = 0;
    const DosError e = ReplaceHostFile(host, ec ? path : hostPath, bytes, {}, &reason);
    if (e == DOS_OK) return true;
    error = reason != 0 ? std::strerror(reason) : DosErrorText(e);
    return false;
}

}  // namespace qv
