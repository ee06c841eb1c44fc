// System and run keywords.
#include "values/system_keywords.h"

#include "platform/desktop.h"
#include "state/context.h"

namespace qv {

namespace {

// Supplies the system and run keywords with their values, as optional numbers or as texts written
// to out. Versions, processor, mode and keyboard lights are asked of the desktop at each call;
// without a desktop the numbers come back as nullopt and the texts as false. The file and line
// counts, the error record and the command line come from ctx.run instead and need no desktop.
std::optional<std::int32_t> Versioned(Context& ctx, bool windows) {
    if (!ctx.platform.desktop) return std::nullopt;
    VersionInfo v = ctx.platform.desktop->GetVersion();
    // The minor number has two decimal digits of room: 3 and 11 give 311, while a minor of 100
    // would run into the major.
    return windows ? v.windowsMajor * 100 + v.windowsMinor : v.dosMajor * 100 + v.dosMinor;
}

// Shares the desktop check between the CPU and mode texts; name turns the flags into the words. On
// failure out is left as it was.
bool FlagText(Context& ctx, const char* (*name)(std::uint32_t), Text& out) {
    if (!ctx.platform.desktop) return false;
    out.assign(name(ctx.platform.desktop->GetWinFlags()));
    return true;
}

}  // namespace

std::optional<std::int32_t> ProgramVersion(Context&) {
    return kProgramVersion;
}
std::optional<std::int32_t> WindowsVersion(Context& ctx) {
    return Versioned(ctx, true);
}
std::optional<std::int32_t> DosVersion(Context& ctx) {
    return Versioned(ctx, false);
}
std::optional<std::int32_t> LastFileCount(Context& ctx) {
    return ctx.run.LastFileCount;
}
std::optional<std::int32_t> LastLineCount(Context& ctx) {
    return ctx.run.LastLineCount;
}
std::optional<std::int32_t> LastErrorValue(Context& ctx) {
    return ctx.run.errorValue;
}
std::optional<std::int32_t> LastErrorLine(Context& ctx) {
    return ctx.run.errorLine;
}

const char* CpuName(std::uint32_t flags) {
    if (flags & WF_CPU086) return "8086";
    if (flags & WF_CPU186) return "80186";
    if (flags & WF_CPU286) return "80286";
    if (flags & WF_CPU386) return "80386";
    if (flags & WF_CPU486) return "80486";
    return "Undefined";
}

const char* ModeName(std::uint32_t flags) {
    // Enhanced is tested first, so it wins if both bits are set. Real mode has no bit tested here:
    // it is what remains when neither is set.
    if (flags & WF_ENHANCED) return "386 Enhanced mode";
    if (flags & WF_STANDARD) return "Standard mode";
    return "Real mode";
}

bool CpuText(Context& ctx, Text& out) {
    return FlagText(ctx, CpuName, out);
}
bool ModeText(Context& ctx, Text& out) {
    return FlagText(ctx, ModeName, out);
}

bool CommandLineText(Context& ctx, Text& out) {
    out = ctx.run.commandLine;
    return true;
}

bool KeyboardLightsText(Context& ctx, Text& out) {
    Desktop* desktop = ctx.platform.desktop;
    if (!desktop) return false;
    // The low bit of a key state is the toggle; the key being held down shows in the high bit and
    // must not count.
    auto light = [&](std::uint8_t vk, char on) { return (desktop->GetKeyState(vk) & 1) ? on : ' '; };
    // Each light keeps its own column, so a script can test one by position: Num Lock alone gives
    // a space, N and a space.
    out.clear();
    out.push_back(light(VK_CAPITAL, 'C'));
    out.push_back(light(VK_NUMLOCK, 'N'));
    out.push_back(light(VK_SCROLL, 'S'));
    return true;
}

bool ClipboardText(Context&, Text&) {
    return false;
}

}  // namespace qv
