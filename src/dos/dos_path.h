// Parsing DOS names and finding directory entries without regard to case: the pieces of name
// resolution that need no drive table. Both `\` and `/` separate parts; "X:" at the start names
// a drive. Parts are the script's 8-bit ANSI names; case is folded with the ANSI rules.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct DosName {
    char drive = 0;                  // 'A'..'Z', or 0 when the text names no drive
    bool absolute = false;           // the path begins at the drive's root
    std::vector<std::string> parts;  // in order, empty parts dropped; "." and ".." kept
};

// Splits a DOS name into its drive, root flag and parts. A drive letter is folded to upper case.
DosName ParseDosName(std::string_view text);

// Applies parts to a directory given as parts: "." stays, ".." goes up but never above the root.
void ApplyDosParts(std::vector<std::string>& dir, const std::vector<std::string>& parts);

// The host name of the entry of hostDir that the script's name stands for (dos_host_name.h): the
// exact spelling when it exists, else the first entry (in byte order) equal to it without regard
// to case. False when there is none.
bool FindEntryNoCase(const std::string& hostDir, std::string_view name, std::string& found);

// hostDir + "/" + name, without doubling the slash of the root.
std::string JoinHostPath(const std::string& hostDir, std::string_view name);
// The same into path, whose buffer is kept: no allocation once it has held as long a path.
void JoinHostPathInto(const std::string& hostDir, std::string_view name, std::string& path);

// An absolute, lexically normal form of a host path ("." and ".." and doubled slashes removed),
// relative paths taken from the process's current directory; symbolic links resolved when the
// path exists.
std::string CanonicalHostPath(const std::string& path);

// The position of the separator that ends the directory part of a DOS name (the last `\`, `/`,
// or the colon of "X:"), or npos.
std::size_t LastDosSeparator(std::string_view text);

}  // namespace qv
