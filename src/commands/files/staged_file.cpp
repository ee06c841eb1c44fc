// StagedFile: write beside the target, then replace it in one rename.
#include "commands/files/staged_file.h"

#include "platform/dos_attributes.h"
#include "platform/dos_files.h"
#include "platform/dos_replace.h"

namespace qv {

namespace {

// "C:\DOCS" for "C:\DOCS\A.TXT", "C:\" for "C:\A.TXT".
std::string FolderOf(const std::string& fullPath) {
    const std::size_t slash = fullPath.rfind('\\');
    if (slash == std::string::npos) return fullPath;
    // A backslash at index 2 or lower is kept, since "C:" without it would name the drive's
    // current directory. In "C:\DOCS\A.TXT" it is at 7 and is cut off.
    return fullPath.substr(0, slash <= 2 ? slash + 1 : slash);
}

}  // namespace

DosError StagedFile::Begin(std::string_view target) {
    Abandon();
    std::uint8_t attributes = 0;
    const DosError probe = dos_.GetAttributes(target, attributes);
    if (probe == DOS_OK && (attributes & (kAttrDirectory | kAttrReadOnly)) != 0) return DOS_ACCESS_DENIED;
    if (probe != DOS_OK && probe != DOS_FILE_NOT_FOUND) return probe;
    // The full path is fixed here, so a change of current directory before Commit cannot redirect
    // the replacement.
    if (DosError e = dos_.FullPath(target, target_); e != DOS_OK) return e;
    if (DosError e = dos_.CreateTempFile(FolderOf(target_), "QV", temp_); e != DOS_OK) {
        // No file was created, so no name may remain for Abandon to delete.
        temp_.clear();
        return e;
    }
    if (DosError e = dos_.Open(temp_, DosOpenMode::Write, handle_); e != DOS_OK) {
        // Zeroed so that Abandon skips the close and only deletes the temporary file, which does
        // exist by now.
        handle_ = 0;
        Abandon();
        return e;
    }
    return DOS_OK;
}

// A failure leaves the staged file open and is not remembered; the caller must then call Abandon,
// not Commit.
DosError StagedFile::Write(const void* data, std::size_t count) {
    if (handle_ == 0) return DOS_INVALID_HANDLE;
    std::size_t written = 0;
    if (DosError e = dos_.Write(handle_, data, count, written); e != DOS_OK) return e;
    return written == count ? DOS_OK : DOS_ACCESS_DENIED;  // a short write: the disk is full
}

DosError StagedFile::Commit() {
    if (handle_ == 0) return DOS_INVALID_HANDLE;
    // The file is closed before it is renamed, and a failed close stops the replacement. The
    // handle is forgotten either way, so Abandon cannot close it twice.
    const DosError closed = dos_.Close(handle_);
    handle_ = 0;
    const DosError result = closed != DOS_OK ? closed : ReplaceDosFile(dos_, temp_, target_);
    if (result != DOS_OK) {
        Abandon();
        return result;
    }
    temp_.clear();
    return DOS_OK;
}

void StagedFile::Abandon() {
    if (handle_ != 0) dos_.Close(handle_);
    handle_ = 0;
    if (!temp_.empty()) dos_.Delete(temp_);
    temp_.clear();
}

}  // namespace qv
