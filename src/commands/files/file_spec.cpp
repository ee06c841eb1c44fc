// Splitting file names and patterns for COPY and REN.
#include "commands/files/file_spec.h"

#include "dos/ansi_case.h"
#include "dos/dos_files.h"
#include "dos/dos_path.h"

namespace qv {

namespace {

bool NamesDrive(std::string_view text) {
    return text.size() >= 2 && text[1] == ':';
}

char DriveLetter(char c) {
    return static_cast<char>(AnsiUpperChar(static_cast<unsigned char>(c)));
}

}  // namespace

DosError SplitFileSpec(DosFiles& dos, std::string_view text, FileSpec& out) {
    const std::size_t sep = LastDosSeparator(text);
    if (sep == 1 && text[1] == ':') {
        // "A:*.TXT": the drive's own current directory.
        out.drive = DriveLetter(text[0]);
        if (DosError e = dos.SetCurrentDrive(out.drive); e != DOS_OK) return e;
        out.dir = dos.CurrentDirectory(out.drive);
        out.pattern = std::string(text.substr(2));
        return DOS_OK;
    }
    if (sep == std::string_view::npos) {
        out.drive = dos.CurrentDrive();
        out.dir = dos.CurrentDirectory();
        out.pattern = std::string(text);
        return DOS_OK;
    }
    std::string dir(text.substr(0, sep));
    if (dir.empty())
        dir = "\\";
    else if (dir.size() == 2 && dir[1] == ':')
        dir += '\\';
    out.drive = NamesDrive(dir) ? DriveLetter(dir[0]) : dos.CurrentDrive();
    out.pattern = std::string(text.substr(sep + 1));
    // A directory that cannot be resolved stays as written; changing into it fails later.
    std::string full;
    out.dir = dos.FullPath(dir, full) == DOS_OK ? full : dir;
    return DOS_OK;
}

std::string JoinDosName(std::string_view dir, std::string_view name) {
    std::string joined(dir);
    if (!joined.empty() && joined.back() != '\\' && joined.back() != '/' && joined.back() != ':')
        joined += '\\';
    joined += name;
    return joined;
}

}  // namespace qv
