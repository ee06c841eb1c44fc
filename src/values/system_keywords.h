// Keywords about the system and the run: versions, the processor and mode, the command line,
// the keyboard lights, and the counters and error record that other commands leave behind.
#pragma once

#include <cstdint>
#include <optional>

#include "dos/text.h"

namespace qv {

struct Context;

inline constexpr std::int32_t kProgramVersion = 131;

std::optional<std::int32_t> ProgramVersion(Context& ctx);
// major * 100 + minor: 3.10 gives 310, DOS 6.20 gives 620.
std::optional<std::int32_t> WindowsVersion(Context& ctx);
std::optional<std::int32_t> DosVersion(Context& ctx);
std::optional<std::int32_t> LastFileCount(Context& ctx);
std::optional<std::int32_t> LastLineCount(Context& ctx);
std::optional<std::int32_t> LastErrorValue(Context& ctx);
std::optional<std::int32_t> LastErrorLine(Context& ctx);

// The processor from the mode flags, the lowest named one first; "Undefined" when none is set.
const char* CpuName(std::uint32_t winFlags);
const char* ModeName(std::uint32_t winFlags);

bool CpuText(Context& ctx, Text& out);
bool ModeText(Context& ctx, Text& out);
bool CommandLineText(Context& ctx, Text& out);
// Three characters: C, N, S for Caps, Num and Scroll Lock toggled on, a space for each that is off.
bool KeyboardLightsText(Context& ctx, Text& out);
// The clipboard is read with its own command; as a keyword it always fails.
bool ClipboardText(Context& ctx, Text& out);

}  // namespace qv
