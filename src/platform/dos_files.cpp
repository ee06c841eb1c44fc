// DosFiles: drives, name resolution, attributes, directories and entries (files and temporary
// names are in dos_files_io.cpp, searches in dos_files_find.cpp).
#include "platform/dos_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/ansi_case.h"
#include "platform/dos_errno.h"
#include "platform/dos_host_name.h"
#include "platform/dos_path.h"
#include "platform/dos_staging.h"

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

bool DosFiles::DriveUsable(char letter) const { return DriveOf(letter) != nullptr; }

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
// dirStat is hostDir's own status when the walk has just taken it, else null.
bool DosFiles::FindEntry(const std::string& hostDir, std::string_view name, std::string& found, struct stat& st,
                         bool& missing, const struct stat* dirStat) const {
    missing = false;
    const std::string host = HostNameOfScript(name);
    if (lstat(JoinHostPath(hostDir, host).c_str(), &st) == 0) {
        found = host;
        return true;
    }
    const bool exactAbsent = errno == ENOENT;
    if (!listings_.FindNoCase(hostDir, name, found, dirStat)) {
        missing = exactAbsent;
        return false;
    }
    return lstat(JoinHostPath(hostDir, found).c_str(), &st) == 0;
}

// Whether the symbolic link at hostPath, reached from the drive's folder through entries
// already checked, stays inside that folder (a link that leads nowhere does not). Any other
// entry is where its folder is.
bool DosFiles::LinkInsideDrive(char letter, const std::string& hostPath) const {
    if (followLinks_) return true;
    const Drive* drive = DriveOf(letter);
    if (drive == nullptr) return false;  // a drive gone since the search: nothing is inside it
    if (drive->root == "/") return true;
    std::vector<std::string> parts;
    char* real = realpath(hostPath.c_str(), nullptr);
    if (real == nullptr) return false;
    const bool inside = PartsBelow(drive->root, real, parts);
    std::free(real);
    return inside;
}

// Adds one part below r, which must be an existing directory: the entry's spelling on disk when
// it exists, else the spelling given.
DosError DosFiles::ResolveChild(Resolved& r, std::string_view name) const {
    if (!r.exists || !r.isDirectory) return DOS_PATH_NOT_FOUND;
    std::string found;
    struct stat st {};
    r.exists = FindEntry(r.hostPath, name, found, st, r.missing, r.statKnown ? &r.st : nullptr);
    if (!r.exists) found = HostNameOfScript(name);
    r.hostParent = r.hostPath;
    r.hostPath = JoinHostPath(r.hostPath, found);
    r.givenLast.assign(name);
    r.parts.push_back(found);
    r.isDirectory = r.exists && S_ISDIR(st.st_mode);
    r.statKnown = r.exists && !S_ISLNK(st.st_mode);
    r.st = st;
    if (r.exists && S_ISLNK(st.st_mode)) {
        if (!LinkInsideDrive(r.drive, r.hostPath)) return DOS_ACCESS_DENIED;
        r.isDirectory = IsDirectory(r.hostPath);
    }
    return DOS_OK;
}

// Walks the name from the drive's root or current directory, matching each existing part
// without regard to case. Every part but the last must be an existing directory.
DosError DosFiles::Resolve(std::string_view dosName, Resolved& out) const {
    DosName name = ParseDosName(dosName);
    out.drive = name.drive != 0 ? name.drive : currentDrive_;
    const int index = DriveIndex(out.drive);
    if (index < 0 || drives_[static_cast<std::size_t>(index)].root.empty()) return DOS_INVALID_DRIVE;
    const Drive& drive = drives_[static_cast<std::size_t>(index)];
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
    out.isDirectory = true;  // until the walk says otherwise; the drive's folder is checked below
    out.missing = false;
    out.statKnown = false;
    bool rootSeen = false;
    const DosError err = WalkParts(out, logical, rootSeen);
    // An entry found in the drive's folder shows that the folder is there; without one, a look
    // tells a folder that is gone (an invalid drive) from a name that is missing.
    if (!rootSeen && !IsDirectory(drive.root)) return DOS_INVALID_DRIVE;
    return err;
}

// Adds the parts below out in turn; rootSeen says whether the first one was found.
DosError DosFiles::WalkParts(Resolved& out, const std::vector<std::string>& logical, bool& rootSeen) const {
    for (std::size_t i = 0; i < logical.size(); ++i) {
        const DosError err = ResolveChild(out, logical[i]);
        if (i == 0) rootSeen = out.exists;
        if (err != DOS_OK) return err;
        if (!out.exists && i + 1 < logical.size()) return DOS_PATH_NOT_FOUND;
    }
    return DOS_OK;
}

// A found entry as a resolved name: its folder as the search had it, its name as stored. Only
// the last part is known, which is all that the operations on an entry use.
DosError DosFiles::ResolveFound(const DosFindResult& found, Resolved& out) const {
    if (found.hostDir.empty() || found.name.empty()) return DOS_FILE_NOT_FOUND;
    out = Resolved{};
    out.drive = found.drive;
    out.hostParent = found.hostDir;
    const std::string host = HostNameOfScript(found.name);
    out.hostPath = JoinHostPath(found.hostDir, host);
    out.givenLast = found.name;
    out.parts = {host};
    struct stat st {};
    out.exists = lstat(out.hostPath.c_str(), &st) == 0;
    if (!out.exists) return DOS_FILE_NOT_FOUND;
    out.isDirectory = S_ISDIR(st.st_mode);
    out.statKnown = !S_ISLNK(st.st_mode);
    out.st = st;
    if (out.statKnown) return DOS_OK;
    if (!LinkInsideDrive(out.drive, out.hostPath)) return DOS_ACCESS_DENIED;
    out.isDirectory = IsDirectory(out.hostPath);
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

std::string DosFiles::DosPathOfHost(const std::string& hostPath, char preferredLetter) {
    if (std::string mapped = MappedDosPath(hostPath); !mapped.empty()) return mapped;
    std::string canonical = CanonicalHostPath(hostPath);
    char letter = AnsiUpperChar(preferredLetter);
    int index = DriveIndex(letter);
    for (char c = 'Z'; (index < 0 || !drives_[static_cast<std::size_t>(index)].root.empty()) && c >= 'D'; --c) {
        letter = c;
        index = DriveIndex(c);
    }
    if (index < 0 || !drives_[static_cast<std::size_t>(index)].root.empty()) return {};
    drives_[static_cast<std::size_t>(index)].root = canonical;
    drives_[static_cast<std::size_t>(index)].cwd.clear();
    return std::string{letter, ':', '\\'};
}

namespace {

bool SameHostFile(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

bool DosFiles::SameFile(std::string_view dosNameA, std::string_view dosNameB) const {
    Resolved a, b;
    if (Resolve(dosNameA, a) != DOS_OK || Resolve(dosNameB, b) != DOS_OK || !a.exists || !b.exists) return false;
    return SameHostFile(a.hostPath, b.hostPath);
}

bool DosFiles::SameFile(const DosFindResult& found, std::string_view dosName) const {
    Resolved b;
    return Resolve(dosName, b) == DOS_OK && SameFileResolved(found, b);
}

// A name that does not exist is no file at all, so the found entry is looked at only when r exists.
bool DosFiles::SameFileResolved(const DosFindResult& found, const Resolved& r) const {
    Resolved a;
    if (!r.exists || ResolveFound(found, a) != DOS_OK) return false;
    return SameHostFile(a.hostPath, r.hostPath);
}

DosError DosFiles::GetAttributes(std::string_view dosName, std::uint8_t& attributes) const {
    Resolved r;
    DosError err = Resolve(dosName, r);
    if (err != DOS_OK) return err;
    struct stat st {};
    if (!r.exists || stat(r.hostPath.c_str(), &st) != 0) return DOS_FILE_NOT_FOUND;
    attributes = attributes_.Get(r.hostPath, r.givenLast.empty() ? r.givenLast : r.parts.back(), st);
    return DOS_OK;
}

DosError DosFiles::SetAttributes(std::string_view dosName, std::uint8_t attributes) {
    if ((attributes & ~kAttrSettable) != 0) return DOS_ACCESS_DENIED;
    Resolved r;
    DosError err = Resolve(dosName, r);
    if (err != DOS_OK) return err;
    struct stat st {};
    if (!r.exists || stat(r.hostPath.c_str(), &st) != 0) return DOS_FILE_NOT_FOUND;
    if (r.parts.empty()) return DOS_ACCESS_DENIED;  // a drive's root has no attributes of its own
    return attributes_.Set(r.hostPath, st, attributes) ? DOS_OK : DOS_ACCESS_DENIED;
}

DosError DosFiles::MakeDirectory(std::string_view dosName) {
    Resolved r;
    DosError err = Resolve(dosName, r);
    if (err != DOS_OK) return err;
    if (r.exists) return DOS_ACCESS_DENIED;
    WritingFolder(r.hostParent);
    if (mkdir(r.hostPath.c_str(), 0777) != 0) return DosErrorOfErrno(errno);
    listings_.Added(r.hostParent, r.parts.back());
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
    if (rmdir(r.hostPath.c_str()) == 0) {
        listings_.Removed(r.hostParent, r.parts.back());
        return DOS_OK;
    }
    return errno == ENOENT ? DOS_PATH_NOT_FOUND : DOS_ACCESS_DENIED;
}

// A folder is about to be written: what killed runs of ours left there goes first, once a run.
void DosFiles::WritingFolder(const std::string& hostDir) {
    if (swept_.insert(hostDir).second) RemoveStaleStaging(hostDir);
}

DosError DosFiles::DeleteResolved(const Resolved& r) {
    struct stat st {};
    if (!r.exists || lstat(r.hostPath.c_str(), &st) != 0) return DOS_FILE_NOT_FOUND;
    if (S_ISDIR(st.st_mode)) return DOS_ACCESS_DENIED;
    if (S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0) return DOS_ACCESS_DENIED;  // read-only
    WritingFolder(r.hostParent);
    if (unlink(r.hostPath.c_str()) != 0) return DosErrorOfErrno(errno);
    listings_.Removed(r.hostParent, r.parts.back());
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

// Moves from to target, never replacing an entry that appeared since the check.
DosError MoveEntry(const std::string& from, const std::string& target) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return DOS_OK;
    if (errno == EEXIST) return DOS_ACCESS_DENIED;
    if (errno != EINVAL && errno != ENOSYS) return DosErrorOfErrno(errno);
    return ::rename(from.c_str(), target.c_str()) == 0 ? DOS_OK : DosErrorOfErrno(errno);
}

}  // namespace

DosError DosFiles::RenameResolved(const Resolved& from, const Resolved& to) {
    if (!from.exists) return DOS_FILE_NOT_FOUND;
    if (from.parts.empty()) return DOS_ACCESS_DENIED;
    if (to.drive != from.drive) return DOS_NOT_SAME_DEVICE;
    if (to.parts.empty()) return DOS_ACCESS_DENIED;
    const std::string targetName = HostNameOfScript(to.givenLast);
    const std::string target = JoinHostPath(to.hostParent, targetName);
    WritingFolder(to.hostParent);
    DosError err = DOS_OK;
    if (to.exists) {
        // Only a change of case of the same entry may land on an existing name; another entry
        // that differs only in case (the host keeps both) is not this one, and the very same
        // spelling is no rename at all.
        if (to.hostPath != from.hostPath || targetName == from.parts.back()) return DOS_ACCESS_DENIED;
        err = ::rename(from.hostPath.c_str(), target.c_str()) == 0 ? DOS_OK : DosErrorOfErrno(errno);
    } else {
        err = MoveEntry(from.hostPath, target);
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
    to.statKnown = false;  // st is the found entry's, not its folder's
    if (DosError err = ResolveChild(to, newName); err != DOS_OK) return err;
    return RenameResolved(from, to);
}

}  // namespace qv
