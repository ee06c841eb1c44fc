// The plain types of the desktop services: window and menu handles, rectangles, show commands,
// window relations, system metrics, mode flags, version and calendar records.
// Values are those the scripts' numbers and the Windows meanings depend on.
#pragma once

#include <cstdint>

namespace qv {

using Hwnd = std::uint16_t;    // a window handle; 0 is no window
using Hmenu = std::uint16_t;   // a menu handle; 0 is no menu
using TaskId = std::uint16_t;  // a task (program instance); 0 is none

struct Point {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

// Screen coordinates; right and bottom lie just outside the window.
struct Rect {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t right = 0;
    std::int16_t bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Show commands (ShowWindow, WinExec).
enum : std::uint16_t {
    SW_HIDE = 0,
    SW_SHOWNORMAL = 1,
    SW_SHOWMINIMIZED = 2,
    SW_SHOWMAXIMIZED = 3,
    SW_SHOWNOACTIVATE = 4,
    SW_SHOW = 5,
    SW_MINIMIZE = 6,
    SW_SHOWMINNOACTIVE = 7,
    SW_SHOWNA = 8,
    SW_RESTORE = 9,
};

// Window relations (GetWindow).
enum : std::uint16_t {
    GW_HWNDFIRST = 0,
    GW_HWNDLAST = 1,
    GW_HWNDNEXT = 2,
    GW_HWNDPREV = 3,
    GW_OWNER = 4,
    GW_CHILD = 5,
};

// System metrics (GetSystemMetrics).
enum : std::uint16_t {
    SM_CXSCREEN = 0,
    SM_CYSCREEN = 1,
    SM_CXICON = 11,
    SM_CYICON = 12,
    SM_CXICONSPACING = 38,
    SM_CYICONSPACING = 39,
};

// Mode flags (GetWinFlags).
enum : std::uint32_t {
    WF_PMODE = 0x0001,
    WF_CPU286 = 0x0002,
    WF_CPU386 = 0x0004,
    WF_CPU486 = 0x0008,
    WF_STANDARD = 0x0010,
    WF_ENHANCED = 0x0020,
    WF_CPU086 = 0x0040,
    WF_CPU186 = 0x0080,
};

// Menu item states (GetMenuState); the whole answer is kNoMenuItem when the position holds nothing.
enum : std::uint16_t {
    MF_GRAYED = 0x0001,
    MF_DISABLED = 0x0002,
    MF_POPUP = 0x0010,
    MF_SEPARATOR = 0x0800,
};
inline constexpr std::uint16_t kNoMenuItem = 0xFFFF;
// The frame of a top-level window: a sizing frame with a caption bar, or a thin border alone.
enum class WindowFrame : std::uint8_t { Caption, Border };

// The stored show state of a window; hidden is kept apart, so a hidden window keeps its state.
enum class ShowState : std::uint8_t { Normal, Minimized, Maximized };

struct VersionInfo {
    std::uint8_t windowsMajor = 3;
    std::uint8_t windowsMinor = 10;
    std::uint8_t dosMajor = 6;
    std::uint8_t dosMinor = 20;
};

// Local date and time as the DOS clock gives it.
struct DateTime {
    std::uint16_t year = 1994;
    std::uint8_t month = 3;      // 1..12
    std::uint8_t day = 6;        // 1..31
    std::uint8_t dayOfWeek = 0;  // 0 Sunday .. 6 Saturday
    std::uint8_t hour = 14;
    std::uint8_t minute = 5;
    std::uint8_t second = 9;
    std::uint8_t hundredths = 0;
};

}  // namespace qv
