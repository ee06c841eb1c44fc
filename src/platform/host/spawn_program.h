// SpawnProgram: WinExec's start of a program on a Linux host: the command line's words (ANSI,
// made UTF-8) started with posix_spawn and no shell in between, in folder (empty: ours), in a
// process group of its own with the signals' default actions, so the terminal's Ctrl+C ends the
// script and not the programs it started. Its standard input is /dev/null, and its standard output
// and error are ours only where they are a terminal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// WinExec's answers from this one up mean started.
constexpr std::uint16_t kWinExecStarted = 32;

// WinExec's answer: kWinExecStarted or more when started (pid set), a DOS-style error code below.
std::uint16_t SpawnProgram(std::string_view commandLine, const std::string& folder, int& pid);

}  // namespace qv
