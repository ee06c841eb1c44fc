// The one crossing between the names scripts spell and the names the host's file system holds.
// Scripts hold 8-bit ANSI (Windows-1252) names; Linux names are bytes, by convention UTF-8. A
// host name that is valid UTF-8 with an 8-bit form for each of its characters is seen by scripts
// in that form; every other host name is out of a script's reach (never listed, never matched).
// Each name a script can spell thus stands for exactly one host name and back, so two host names
// never show to a script as the same name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The name scripts see for hostName; false when scripts cannot see it.
bool ScriptNameOfHost(std::string_view hostName, std::string& scriptName);

// The host name a script's name stands for (the name a new entry is created with).
std::string HostNameOfScript(std::string_view scriptName);

// The same without a copy: scriptName itself when it is ASCII (the same bytes on both sides),
// else its conversion, held in storage. Valid while both are.
std::string_view HostNameOfScript(std::string_view scriptName, std::string& storage);

// Each part of hostParts as scripts see it; false when one has no such form.
bool ScriptPartsOfHost(const std::vector<std::string>& hostParts, std::vector<std::string>& scriptParts);

}  // namespace qv
