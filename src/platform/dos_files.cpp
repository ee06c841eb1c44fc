// DosFiles: drives, name resolution, attributes, directories and entries (files and temporary
// names are in dos_files_io.cpp, searches in dos_files_find.cpp).
#include "platform/dos_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/ansi_case.h"
#include "platform/dos_errno.h"
#include "platform/dos_path.h"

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
    if (!PartsBelow(drive.root, CanonicalHostPath("."), drive.cwd)) drive.cwd.clear();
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
    if (drive.cwd.empty()) return path + "\\";
    for (const std::string& part : drive.cwd) path += "\\" + part;
    return path;
}

// Walks the name from the drive's root or current directory, matching each existing part
// without regard to case. Every part but the last must be an existing directory.
DosError DosFiles::Resolve(std::string_view dosName, Resolved& out) const {
    DosName name = ParseDosName(dosName);
    out.drive = name.drive != 0 ? name.drive : currentDrive_;
    const Drive* drive = DriveOf(out.drive);
    if (drive == nullptr) return DOS_INVALID_DRIVE;
    std::vector<std::string> logical = name.absolute ? std::vector<std::string>{} : drive->cwd;
    ApplyDosParts(logical, name.parts);
    out.parts.clear();
    out.hostPath = drive->root;
    out.hostParent = drive->root;
    out.givenLast = logical.empty() ? std::string() : logical.back();
    out.exists = true;
    for (std::size_t i = 0; i < logical.size(); ++i) {
        bool last = i + 1 == logical.size();
        if (!IsDirectory(out.hostPath)) return DOS_PATH_NOT_FOUND;
        std::string found;
        bool exists = FindEntryNoCase(out.hostPath, logical[i], found);
        if (!exists && !last) return DOS_PATH_NOT_FOUND;
        if (!exists) found = logical[i];
        out.exists = exists;
        out.hostParent = out.hostPath;
        out.hostPath = JoinHostPath(out.hostPath, found);
        out.parts.push_back(found);
    }
    return DOS_OK;
}

std::string DosFiles::DosPathOf(const Resolved& r) const {
    std::string path{r.drive, ':'};
    if (r.parts.empty()) return path + "\\";
    for (const std::string& part : r.parts) path += "\\" + part;
    return path;
}

DosError DosFiles::ChangeDirectory(std::string_view dosName) {
    Resolved r;
    DosError err = Resolve(dosName, r);
    if (err != DOS_OK) return err;
    if (!r.exists || !IsDirectory(r.hostPath)) return DOS_PATH_NOT_FOUND;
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

std::string DosFiles::DosPathOfHost(const std::string& hostPath, char preferredLetter) {
    std::string canonical = CanonicalHostPath(hostPath);
    static constexpr char kOrder[] = "CDEFGHIJKLMNOPQRSTUVWXYZAB";
    for (char letter : std::string_view(kOrder)) {
        const Drive* drive = DriveOf(letter);
        std::vector<std::string> parts;
        if (drive == nullptr || !PartsBelow(drive->root, canonical, parts)) continue;
        std::string path{letter, ':'};
        if (parts.empty()) return path + "\\";
        for (const std::string& part : parts) path += "\\" + part;
        return path;
    }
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

bool DosFiles::SameFile(std::string_view dosNameA, std::string_view dosNameB) const {
    Resolved a, b;
    if (Resolve(dosNameA, a) != DOS_OK || Resolve(dosNameB, b) != DOS_OK || !a.exists || !b.exists) return false;
    struct stat sa {}, sb {};
    if (stat(a.hostPath.c_str(), &sa) != 0 || stat(b.hostPath.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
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
    return mkdir(r.hostPath.c_str(), 0777) == 0 ? DOS_OK : DosErrorOfErrno(errno);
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
    if (!r.exists || !IsDirectory(r.hostPath)) return DOS_PATH_NOT_FOUND;
    if (r.parts.empty()) return DOS_ACCESS_DENIED;
    if (HoldsCurrentDirectory(r.hostPath)) return DOS_CURRENT_DIRECTORY;
    if (rmdir(r.hostPath.c_str()) == 0) return DOS_OK;
    return errno == ENOENT ? DOS_PATH_NOT_FOUND : DOS_ACCESS_DENIED;
}

DosError DosFiles::Delete(std::string_view dosName) {
    Resolved r;
    DosError err = Resolve(dosName, r);
    if (err != DOS_OK) return err;
    struct stat st {};
    if (!r.exists || lstat(r.hostPath.c_str(), &st) != 0) return DOS_FILE_NOT_FOUND;
    if (S_ISDIR(st.st_mode)) return DOS_ACCESS_DENIED;
    if (S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0) return DOS_ACCESS_DENIED;  // read-only
    return unlink(r.hostPath.c_str()) == 0 ? DOS_OK : DosErrorOfErrno(errno);
}

DosError DosFiles::Rename(std::string_view oldName, std::string_view newName) {
    Resolved from, to;
    DosError err = Resolve(oldName, from);
    if (err != DOS_OK) return err;
    if (!from.exists) return DOS_FILE_NOT_FOUND;
    if (from.parts.empty()) return DOS_ACCESS_DENIED;
    err = Resolve(newName, to);
    if (err != DOS_OK) return err;
    if (to.drive != from.drive) return DOS_NOT_SAME_DEVICE;
    if (to.parts.empty()) return DOS_ACCESS_DENIED;
    std::string target = JoinHostPath(to.hostParent, to.givenLast);
    if (to.exists) {
        // Only a change of case of the same entry may land on an existing name; another entry
        // that differs only in case (the host keeps both) is not this one.
        bool caseChange = to.hostPath == from.hostPath;
        if (!caseChange) return DOS_ACCESS_DENIED;
        if (to.givenLast == from.parts.back()) return DOS_OK;
        return ::rename(from.hostPath.c_str(), target.c_str()) == 0 ? DOS_OK : DosErrorOfErrno(errno);
    }
    // Never replace an entry that appeared since the check.
    if (renameat2(AT_FDCWD, from.hostPath.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return DOS_OK;
    if (errno == EEXIST) return DOS_ACCESS_DENIED;
    if (errno != EINVAL && errno != ENOSYS) return DosErrorOfErrno(errno);
    return ::rename(from.hostPath.c_str(), target.c_str()) == 0 ? DOS_OK : DosErrorOfErrno(errno);
}

}  // namespace qv
