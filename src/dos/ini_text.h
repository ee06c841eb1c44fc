// Reading and changing entries in the text of an INI file, in memory. A file is lines of
// "[section]" headers and "key=value" entries; lines of other forms (comments starting with
// ';', blank lines, anything without '=') are kept but never match. Sections and keys match
// without regard to (ANSI) case; the first section of a name is the one that counts, and in it
// the first entry of a key. Around keys and values, spaces and tabs do not count, and a value
// enclosed in matching double or single quotes is read without them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qv {

// The value of key in section, or nothing when either is missing.
std::optional<std::string> IniLookup(std::string_view content, std::string_view section,
                                     std::string_view key);

// Every entry that IniLookup can find, by section and key in upper case (see IniUpperName):
// the first section of each name, the first entry of each key in it, the values as IniLookup
// gives them.
using IniSection = std::unordered_map<std::string, std::string>;
using IniEntries = std::unordered_map<std::string, IniSection>;
IniEntries IniEntriesOf(std::string_view content);
// A section or key name as IniEntriesOf keys it: blanks around it dropped, in (ANSI) upper case.
std::string IniUpperName(std::string_view name);

// Whether an entry can be written without changing the file's structure: no line breaks or
// NULs anywhere, a non-empty section without ']', a non-empty key without '=' that does not start
// with '[' or ';'.
bool IniEntryWritable(std::string_view section, std::string_view key, std::string_view value);

// The text with key in section set to value, every other byte unchanged: an existing entry gets
// the new value in place, a new key goes after the section's last entry, a new section goes at
// the end. New lines end the way the file's first line does (CR LF in a new file).
// The entry must be writable (IniEntryWritable).
std::string IniWithEntry(std::string_view content, std::string_view section, std::string_view key,
                         std::string_view value);
// The same into out, whose storage is reused (content must not lie in out).
void IniWithEntry(std::string_view content, std::string_view section, std::string_view key,
                  std::string_view value, std::string& out);

}  // namespace qv
