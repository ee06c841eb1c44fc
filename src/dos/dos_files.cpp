// DosFiles: drives, name resolution, attributes, directories and entries (files and temporary
// names are in dos_files_io.cpp, searches in dos_files_find.cpp).
#include "dos/dos_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "dos/ansi_case.h"
#include "dos/dos_errno.h"
#include "dos/dos_host_name.h"
#include "dos/dos_path.h"
#include "dos/dos_staging.h"

namespace qv {
namespace {

int DriveIndex(char letter) {
    char up = AnsiUpperChar(letter);
    return (up >= 'A' && up <= 'Z') ? up - 'A' : -1;
}

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The parts of hostPath below root, or false when it lies outside root.
bool PartsBelow(const std::string& root, const std::string& hostPath, std::vector<std::string>& parts) {
    std::string prefix = root == "/" ? "/" : root + "/";
    if (hostPath != root && hostPath.compare(0, prefix.size(), prefix) != 0) return false;
    parts.clear();
    if (hostPath == root) return true;
    std::string rest = hostPath.substr(prefix.size());
    std::size_t start = 0;
    while (start <= rest.size()) {
        std::size_t end = rest.find('/', start);
        if (end == std::string::npos) end = rest.size();
        if (end > start) parts.push_back(rest.substr(start, end - start));
        start = end + 1;
    }
    return true;
}

}  // namespace

DosFiles::DosFiles() : DosFiles(AttributeStore{}) {}

DosFiles::DosFiles(AttributeStore attributes) : attributes_(std::move(attributes)) {
    const char* tmp = std::getenv("TMPDIR");
    tempDir_ = (tmp != nullptr && *tmp != '\0') ? tmp : "/tmp";
    MapDrive('C', "/");
}

DosFiles::~DosFiles() {
    for (OpenFile& file : files_)
        if (file.fd >= 0) ::close(file.fd);
}

bool DosFiles::MapDrive(char letter, const std::string& hostDir) {
    int index = DriveIndex(letter);
    if (index < 0) return false;
    Drive& drive = drives_[static_cast<std::size_t>(index)];
    drive.root = CanonicalHostPath(hostDir);
    // A current directory that scripts could not name starts them at the root instead.
    std::vector<std::string> named;
    if (!PartsBelow(drive.root, CanonicalHostPath("."), drive.cwd) || !ScriptPartsOfHost(drive.cwd, named))
        drive.cwd.clear();
    return true;
}

void DosFiles::UnmapDrive(char letter) {
    const int index = DriveIndex(letter);
    if (index >= 0) drives_[static_cast<std::size_t>(index)] = Drive{};
}

const DosFiles::Drive* DosFiles::DriveOf(char letter) const {
    int index = DriveIndex(letter);
    if (index < 0) return nullptr;
    const Drive& drive = drives_[static_cast<std::size_t>(index)];
    if (drive.root.empty() || !IsDirectory(drive.root)) return nullptr;
    return &drive;
}

bool DosFiles::DriveUsable(char letter) const {
    return DriveOf(letter) != nullptr;
}

DosError DosFiles::SetCurrentDrive(char letter) {
    if (DriveOf(letter) == nullptr) return DOS_INVALID_DRIVE;
    currentDrive_ = AnsiUpperChar(letter);
    return DOS_OK;
}

std::string DosFiles::CurrentDirectory(char letter) const {
    char up = letter == 0 ? currentDrive_ : AnsiUpperChar(letter);
    int index = DriveIndex(up);
    if (index < 0) return {};
    std::string path{up, ':'};
    const Drive& drive = drives_[static_cast<std::size_t>(index)];
    std::vector<std::string> parts;
    if (drive.cwd.empty() || !ScriptPartsOfHost(drive.cwd, parts)) return path + "\\";
    for (const std::string& part : parts) path += "\\" + part;
    return path;
}

// The exact spelling when it exists, else the first entry equal to it without regard to case;
// st is the entry's own status (a link is not followed). missing says that neither exists: the
// exact spelling is not there (ENOENT, not some other failure) and the folder holds no other.
// The folder is hostDir held as dirFd; dirStat is its own status when the walk has just taken
// it, else null.
bool DosFiles::FindEntry(int dirFd, const std::string& hostDir, std::string_view name, std::string& found,
                         struct stat& st, bool& missing, const struct stat* dirStat) const {
    missing = false;
    const std::string host = HostNameOfScript(name);
    if (fstatat(dirFd, host.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        found = host;
        return true;
    }
    const bool exactAbsent = errno == ENOENT;
    if (!listings_.FindNoCase(dirFd, hostDir, name, found, dirStat)) {
        missing = exactAbsent;
        return false;
    }
    return fstatat(dirFd, found.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

// Follows the link name of chain.back() to where it ends, inside the drive's folder unless
// links are followed anywhere (dos_beneath.h).
DosError DosFiles::FollowLink(char letter, HeldChain& chain, const std::string& name, std::string& end,
                              struct stat& st) const {
    const Drive* drive = DriveOf(letter);
    if (drive == nullptr) return DOS_ACCESS_DENIED;  // a drive gone since the search: nothing is inside it
    return FollowLinkBeneath(chain, name, LinkBounds{drive->root, followLinks_}, end, st);
}

// The status of the entry r ends at, taken again through its held folder; a name that has
// become a link since the walk is refused (it was checked as no link).
DosError DosFiles::EndStatus(const Resolved& r, struct stat& st) const {
    if (!r.exists) return DOS_FILE_NOT_FOUND;
    if (fstatat(r.EndFd(), r.endName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return DOS_FILE_NOT_FOUND;
    return S_ISLNK(st.st_mode) ? DOS_ACCESS_DENIED : DOS_OK;
}

// Goes into the directory r names: its folder is held at the end of r.chain, as the folder its
// next part is looked up in.
DosError DosFiles::StepInto(Resolved& r) const {
    if (!r.exists || !r.isDirectory) return DOS_PATH_NOT_FOUND;
    if (r.endName != ".") {
        HeldDirRef dir = OpenHeldDir(r.EndFd(), r.endName.c_str());
        // A folder that has become a link (or anything else) since it was looked at is not entered.
        if (!dir) return errno == ENOENT ? DOS_PATH_NOT_FOUND : DOS_ACCESS_DENIED;
        r.endChain.push_back(std::move(dir));
        r.endName = ".";
    }
    r.chain = r.endChain;
    return DOS_OK;
}

// Adds one part below r, which must be an existing directory: the entry's spelling on disk when
// it exists, else the spelling given.
DosError DosFiles::ResolveChild(Resolved& r, std::string_view name) const {
    if (DosError e = StepInto(r); e != DOS_OK) return e;
    std::string found;
    struct stat st {};
    r.exists = FindEntry(r.ParentFd(), r.hostPath, name, found, st, r.missing, r.statKnown ? &r.st : nullptr);
    if (!r.exists) found = HostNameOfScript(name);
    r.hostParent = r.hostPath;
    r.hostPath = JoinHostPath(r.hostPath, found);
    r.givenLast.assign(name);
    r.parts.push_back(found);
    r.endName = found;
    r.isDirectory = r.exists && S_ISDIR(st.st_mode);
    r.statKnown = r.exists;
    r.st = st;
    if (r.exists && S_ISLNK(st.st_mode)) {
        if (DosError e = FollowLink(r.drive, r.endChain, found, r.endName, r.st); e != DOS_OK) return e;
        r.isDirectory = S_ISDIR(r.st.st_mode);
    }
    return DOS_OK;
}

// Walks the name from the drive's folder, held open, matching each existing part without
// regard to case. Every part but the last must be an existing directory.
DosError DosFiles::Resolve(std::string_view dosName, Resolved& out) const {
    DosName name = ParseDosName(dosName);
    out.drive = name.drive != 0 ? name.drive : currentDrive_;
    const int index = DriveIndex(out.drive);
    if (index < 0 || drives_[static_cast<std::size_t>(index)].root.empty()) return DOS_INVALID_DRIVE;
    const Drive& drive = drives_[static_cast<std::size_t>(index)];
    HeldDirRef root = OpenDriveFolder(drive.root);
    if (!root) return DOS_INVALID_DRIVE;  // the folder is gone
    std::vector<std::string> logical;
    // The current directory is kept in host names, which MapDrive and ChangeDirectory made sure
    // scripts can name.
    if (!name.absolute && !ScriptPartsOfHost(drive.cwd, logical)) logical.clear();
    ApplyDosParts(logical, name.parts);
    out.parts.clear();
    out.hostPath = drive.root;
    out.hostParent = drive.root;
    out.givenLast.clear();
    out.exists = true;
    out.isDirectory = true;
    out.missing = false;
    out.statKnown = false;
    out.chain.assign(1, root);
    out.endChain.assign(1, std::move(root));
    out.endName = ".";
    return WalkParts(out, logical);
}

// Adds the parts below out in turn.
DosError DosFiles::WalkParts(Resolved& out, const std::vector<std::string>& logical) const {
    for (std::size_t i = 0; i < logical.size(); ++i) {
        const DosError err = ResolveChild(out, logical[i]);
        if (err != DOS_OK) return err;
        if (!out.exists && i + 1 < logical.size()) return DOS_PATH_NOT_FOUND;
    }
    return DOS_OK;
}

// A found entry as a resolved name: its folder as the search held it, its name as stored. Only
// the last part is known, which is all that the operations on an entry use.
DosError DosFiles::ResolveFound(const DosFindResult& found, Resolved& out) const {
    if (found.hostDir.empty() || found.name.empty() || !found.folder || found.folder->empty())
        return DOS_FILE_NOT_FOUND;
    out = Resolved{};
    out.drive = found.drive;
    out.hostParent = found.hostDir;
    const std::string host = HostNameOfScript(found.name);
    out.hostPath = JoinHostPath(found.hostDir, host);
    out.givenLast = found.name;
    out.parts = {host};
    out.chain = *found.folder;
    out.endChain = out.chain;
    out.endName = host;
    out.exists = fstatat(out.ParentFd(), host.c_str(), &out.st, AT_SYMLINK_NOFOLLOW) == 0;
    if (!out.exists) return DOS_FILE_NOT_FOUND;
    out.statKnown = true;
    if (S_ISLNK(out.st.st_mode))
        if (DosError e = FollowLink(out.drive, out.endChain, host, out.endName, out.st); e != DOS_OK)
            return e;
    out.isDirectory = S_ISDIR(out.st.st_mode);
    return DOS_OK;
}

// Every part of a resolved name was found by, or made from, a name a script spelt.
std::string DosFiles::DosPathOf(const Resolved& r) const {
    std::string path{r.drive, ':'};
    std::vector<std::string> parts;
    ScriptPartsOfHost(r.parts, parts);
    if (parts.empty()) return path + "\\";
    for (const std::string& part : parts) path += "\\" + part;
    return path;
}

DosError DosFiles::ChangeDirectory(std::string_view dosName) {
    Resolved r;
    DosError err = Resolve(dosName, r);
    if (err != DOS_OK) return err;
    if (!r.exists || !r.isDirectory) return DOS_PATH_NOT_FOUND;
    drives_[static_cast<std::size_t>(DriveIndex(r.drive))].cwd = r.parts;
    return DOS_OK;
}

DosError DosFiles::FullPath(std::string_view dosName, std::string& fullPath) const {
    Resolved r;
    DosError err = Resolve(dosName, r);
    if (err == DOS_OK) fullPath = DosPathOf(r);
    return err;
}

DosError DosFiles::HostPath(std::string_view dosName, std::string& hostPath) const {
    Resolved r;
    DosError err = Resolve(dosName, r);
    if (err == DOS_OK) hostPath = r.hostPath;
    return err;
}

std::string DosFiles::MappedDosPath(const std::string& hostPath) const {
    std::string canonical = CanonicalHostPath(hostPath);
    static constexpr char kOrder[] = "CDEFGHIJKLMNOPQRSTUVWXYZAB";
    for (char letter : std::string_view(kOrder)) {
        const Drive* drive = DriveOf(letter);
        std::vector<std::string> parts;
        if (drive == nullptr || !PartsBelow(drive->root, canonical, parts)) continue;
        if (!ScriptPartsOfHost(parts, parts)) continue;  // a name scripts cannot spell
        std::string path{letter, ':'};
        if (parts.empty()) return path + "\\";
        for (const std::string& part : parts) path += "\\" + part;
        return path;
    }
    return {};
}

std::string DosFiles::ConfinedDosName(const std::string& hostPath) const {
    if (hostPath.empty() || hostPath[0] != '/') return {};
    const Drive* best = nullptr;
    char letter = 0;
    std::vector<std::string> parts, bestParts;
    for (char c = 'A'; c <= 'Z'; ++c) {
        const Drive& drive = drives_[static_cast<std::size_t>(c - 'A')];
        if (drive.root.empty() || !PartsBelow(drive.root, hostPath, parts)) continue;
        if (best != nullptr && best->root.size() >= drive.root.size()) continue;
        best = &drive;
        letter = c;
        bestParts = parts;
    }
    std::vector<std::string> named;
    if (best == nullptr || !ScriptPartsOfHost(bestParts, named)) return {};
    std::string path{letter, ':'};
    for (const std::string& part : named) {
        // A part DOS would read otherwise has no DOS name that is this path.
        if (part == "." || part == ".." || part.find_first_of("\\/:") != std::string::npos) return {};
        path += "\\" + part;
    }
    return named.empty() ? path + "\\" : path;
}

std::string DosFiles::DosPathOfHost(const std::string& hostPath, char preferredLetter) {
    if (std::string mapped = MappedDosPath(hostPath); !mapped.empty()) return mapped;
    std::string canonical = CanonicalHostPath(hostPath);
    char letter = AnsiUpperChar(preferredLetter);
    int index = DriveIndex(letter);
    for (char c = 'Z'; (index < 0 || !drives_[static_cast<std::size_t>(index)].root.empty()) && c >= 'D';
         --c) {
        letter = c;
        index = DriveIndex(c);
    }
    if (index < 0 || !drives_[static_cast<std::size_t>(index)].root.empty()) return {};
    drives_[static_cast<std::size_t>(index)].root = canonical;
    drives_[static_cast<std::size_t>(index)].cwd.clear();
    return std::string{letter, ':', '\\'};
}

namespace {

bool SameStatus(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

// The status of the entry r ends at: the one the walk took, else (a drive's root) a new look.
bool DosFiles::StatusOfEnd(const Resolved& r, struct stat& st) const {
    if (r.statKnown) {
        st = r.st;
        return true;
    }
    return EndStatus(r, st) == DOS_OK;
}

bool DosFiles::SameFile(std::string_view dosNameA, std::string_view dosNameB) const {
    Resolved a, b;
    if (Resolve(dosNameA, a) != DOS_OK || Resolve(dosNameB, b) != DOS_OK || !a.exists || !b.exists)
        return false;
    struct stat sa {
    }, sb{};
    return StatusOfEnd(a, sa) && StatusOfEnd(b, sb) && SameStatus(sa, sb);
}

bool DosFiles::SameFile(const DosFindResult& found, std::string_view dosName) const {
    Resolved b;
    return Resolve(dosName, b) == DOS_OK && SameFileResolved(found, b);
}

// A name that does not exist is no file at all, so the found entry is looked at only when r exists.
bool DosFiles::SameFileResolved(const DosFindResult& found, const Resolved& r) const {
    Resolved a;
    struct stat st {};
    if (!r.exists || ResolveFound(found, a) != DOS_OK || !StatusOfEnd(r, st)) return false;
    return SameStatus(a.st, st);
}

namespace {

// The entry name of the folder dirFd, held open without following a link, for the attribute
// calls that take a path; closes itself.
class EntryPath {
  public:
    EntryPath(int dirFd, const std::string& name) : fd_(OpenEntryPath(dirFd, name)) {}
    ~EntryPath() {
        if (fd_ >= 0) ::close(fd_);
    }
    EntryPath(const EntryPath&) = delete;
    EntryPath& operator=(const EntryPath&) = delete;
    // False when it cannot be held, or is a link now (it was checked as none).
    bool Held(struct stat& st) const { return fd_ >= 0 && fstat(fd_, &st) == 0 && !S_ISLNK(st.st_mode); }
    std::string Path() const { return PathOfDescriptor(fd_); }

  private:
    int fd_;
};

}  // namespace

DosError DosFiles::GetAttributes(std::string_view dosName, std::uint8_t& attributes) const {
    Resolved r;
    DosError err = Resolve(dosName, r);
    if (err != DOS_OK) return err;
    if (!r.exists) return DOS_FILE_NOT_FOUND;
    EntryPath entry(r.EndFd(), r.endName);
    struct stat st {};
    if (!entry.Held(st)) return DOS_FILE_NOT_FOUND;
    attributes = attributes_.Get(entry.Path(), r.givenLast.empty() ? r.givenLast : r.parts.back(), st);
    return DOS_OK;
}

DosError DosFiles::SetAttributes(std::string_view dosName, std::uint8_t attributes) {
    if ((attributes & ~kAttrSettable) != 0) return DOS_ACCESS_DENIED;
    Resolved r;
    DosError err = Resolve(dosName, r);
    if (err != DOS_OK) return err;
    if (!r.exists) return DOS_FILE_NOT_FOUND;
    EntryPath entry(r.EndFd(), r.endName);
    struct stat st {};
    if (!entry.Held(st)) return DOS_FILE_NOT_FOUND;
    if (r.parts.empty()) return DOS_ACCESS_DENIED;  // a drive's root has no attributes of its own
    return attributes_.Set(entry.Path(), st, attributes) ? DOS_OK : DOS_ACCESS_DENIED;
}

DosError DosFiles::MakeDirectory(std::string_view dosName) {
    Resolved r;
    DosError err = Resolve(dosName, r);
    if (err != DOS_OK) return err;
    if (r.exists) return DOS_ACCESS_DENIED;
    WritingFolder(r.hostParent, r.ParentFd());
    if (mkdirat(r.ParentFd(), r.Name().c_str(), 0777) != 0) return DosErrorOfErrno(errno);
    listings_.Added(r.hostParent, r.Name(), r.ParentFd());
    return DOS_OK;
}

bool DosFiles::HoldsCurrentDirectory(const std::string& hostPath) const {
    for (const Drive& drive : drives_) {
        if (drive.root.empty()) continue;
        std::string cwd = drive.root;
        for (const std::string& part : drive.cwd) cwd = JoinHostPath(cwd, part);
        if (cwd == hostPath || cwd.compare(0, hostPath.size() + 1, hostPath + "/") == 0) return true;
    }
    return false;
}

DosError DosFiles::RemoveDirectory(std::string_view dosName) {
    Resolved r;
    DosError err = Resolve(dosName, r);
    if (err != DOS_OK) return err;
    if (!r.exists || !r.isDirectory) return DOS_PATH_NOT_FOUND;
    if (r.parts.empty()) return DOS_ACCESS_DENIED;
    if (HoldsCurrentDirectory(r.hostPath)) return DOS_CURRENT_DIRECTORY;
    if (unlinkat(r.ParentFd(), r.Name().c_str(), AT_REMOVEDIR) == 0) {
        listings_.Removed(r.hostParent, r.Name(), r.ParentFd());
        return DOS_OK;
    }
    return errno == ENOENT ? DOS_PATH_NOT_FOUND : DOS_ACCESS_DENIED;
}

// A folder is about to be written: what killed runs of ours left there goes first, once a run.
// dirFd is the folder held, or -1 for a folder outside every drive, named by its path.
void DosFiles::WritingFolder(const std::string& hostDir, int dirFd) {
    if (!swept_.insert(hostDir).second) return;
    if (dirFd >= 0) return RemoveStaleStaging(dirFd);
    if (HeldDirRef dir = OpenDriveFolder(hostDir)) RemoveStaleStaging(dir->fd());
}

DosError DosFiles::DeleteResolved(const Resolved& r) {
    struct stat st {};
    if (!r.exists || r.parts.empty() ||
        fstatat(r.ParentFd(), r.Name().c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return DOS_FILE_NOT_FOUND;
    if (S_ISDIR(st.st_mode)) return DOS_ACCESS_DENIED;
    if (S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0) return DOS_ACCESS_DENIED;  // read-only
    WritingFolder(r.hostParent, r.ParentFd());
    if (unlinkat(r.ParentFd(), r.Name().c_str(), 0) != 0) return DosErrorOfErrno(errno);
    listings_.Removed(r.hostParent, r.Name(), r.ParentFd());
    return DOS_OK;
}

DosError DosFiles::Delete(std::string_view dosName) {
    Resolved r;
    DosError err = Resolve(dosName, r);
    return err != DOS_OK ? err : DeleteResolved(r);
}

DosError DosFiles::DeleteFound(const DosFindResult& found) {
    Resolved r;
    DosError err = ResolveFound(found, r);
    return err != DOS_OK ? err : DeleteResolved(r);
}

namespace {

// Moves the entry from of folder fromFd to target of folder toFd, never replacing an entry
// that appeared since the check.
DosError MoveEntry(int fromFd, const std::string& from, int toFd, const std::string& target) {
    if (renameat2(fromFd, from.c_str(), toFd, target.c_str(), RENAME_NOREPLACE) == 0) return DOS_OK;
    if (errno == EEXIST) return DOS_ACCESS_DENIED;
    if (errno != EINVAL && errno != ENOSYS) return DosErrorOfErrno(errno);
    return ::renameat(fromFd, from.c_str(), toFd, target.c_str()) == 0 ? DOS_OK : DosErrorOfErrno(errno);
}

}  // namespace

DosError DosFiles::RenameResolved(const Resolved& from, const Resolved& to) {
    if (!from.exists) return DOS_FILE_NOT_FOUND;
    if (from.parts.empty()) return DOS_ACCESS_DENIED;
    if (to.drive != from.drive) return DOS_NOT_SAME_DEVICE;
    if (to.parts.empty()) return DOS_ACCESS_DENIED;
    const std::string targetName = HostNameOfScript(to.givenLast);
    WritingFolder(to.hostParent, to.ParentFd());
    DosError err = DOS_OK;
    if (to.exists) {
        // Only a change of case of the same entry may land on an existing name; another entry
        // that differs only in case (the host keeps both) is not this one, and the very same
        // spelling is no rename at all.
        if (to.hostPath != from.hostPath || targetName == from.parts.back()) return DOS_ACCESS_DENIED;
        err = ::renameat(from.ParentFd(), from.Name().c_str(), to.ParentFd(), targetName.c_str()) == 0
                  ? DOS_OK
                  : DosErrorOfErrno(errno);
    } else {
        err = MoveEntry(from.ParentFd(), from.Name(), to.ParentFd(), targetName);
    }
    if (err != DOS_OK) return err;
    listings_.Moved(from.hostParent, from.parts.back(), to.hostParent, targetName);
    return DOS_OK;
}

DosError DosFiles::Rename(std::string_view oldName, std::string_view newName) {
    Resolved from, to;
    DosError err = Resolve(oldName, from);
    if (err != DOS_OK) return err;
    if (!from.exists) return DOS_FILE_NOT_FOUND;
    if (from.parts.empty()) return DOS_ACCESS_DENIED;
    err = Resolve(newName, to);
    return err != DOS_OK ? err : RenameResolved(from, to);
}

DosError DosFiles::RenameFound(const DosFindResult& found, std::string_view newName) {
    if (newName.empty() || newName.find_first_of("\\/:") != std::string_view::npos) return DOS_PATH_NOT_FOUND;
    Resolved from;
    if (DosError err = ResolveFound(found, from); err != DOS_OK) return err;
    Resolved to = from;  // the folder the search read, then newName in it
    to.hostPath = from.hostParent;
    to.parts.clear();
    to.isDirectory = true;
    to.exists = true;
    to.statKnown = false;  // st is the found entry's, not its folder's
    to.endChain = from.chain;
    to.endName = ".";
    if (DosError err = ResolveChild(to, newName); err != DOS_OK) return err;
    return RenameResolved(from, to);
}

}  // namespace qv
