// Names in a scenario test's directives, read as the DOS layer reads them: `\` and `/` both
// separate, an existing entry whose name differs only in case is that entry, and a part that
// does not exist keeps the spelling it is given. Names are relative to the drive's root.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qv::test {

// The host path of name under drive; nullopt when the name is on another drive or names only
// the root.
std::optional<std::filesystem::path> DosLikePath(const std::filesystem::path& drive, const std::string& name);

}  // namespace qv::test
