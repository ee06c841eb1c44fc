// Whole-file reads and replacements that never leave half a file: the new bytes go to a
// temporary file in the same folder, are flushed to disk, and the temporary file is renamed over
// the old one. A failure at any step leaves the old file as it was and no temporary file behind.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qv {

// Reads a whole host file into bytes. False (bytes emptied) when it cannot be read; a missing
// file sets *missing when missing is given.
bool ReadWholeFile(const std::string& hostPath, std::string& bytes, bool* missing = nullptr);

// Replaces (or creates) hostPath with bytes. A symbolic link is followed, so the file it names is
// replaced; an existing file keeps its permissions, and a file without write permission is not
// replaced. beforeRename, when given, runs after the new bytes are safely in the temporary file
// and may veto the rename by returning false (tests use it to interrupt a write there).
// False when the file was not replaced; errno tells why.
bool ReplaceFileAtomically(const std::string& hostPath, std::string_view bytes,
                           const std::function<bool()>& beforeRename = {});

}  // namespace qv
