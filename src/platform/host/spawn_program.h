// SpawnProgram: WinExec's start of a program on a Linux host: the command line's words (ANSI,
// made UTF-8) started with posix_spawn and no shell in between, in folder (empty: ours), in a
// process group of its own with the signals' default actions, so the terminal's Ctrl+C ends the
// script and not the programs it started.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// WinExec's answer: 32 or more when started (pid set), a DOS-style error code below 32.
std::uint16_t SpawnProgram(std::string_view commandLine, const std::string& folder, int& pid);

}  // namespace qv
