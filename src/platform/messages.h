// Window message numbers, system commands, PeekMessage flags, and one queued message.
#pragma once

#include <cstdint>

#include "platform/window_types.h"

namespace qv {

// Gives the 16-bit numbers that identify a window message and qualify it, then a Message record
// that carries one with its window, parameters and queue time. The message field decides how
// wParam is read: with WM_SYSCOMMAND it holds an SC_ value, with WM_SIZE a SIZE_ value. The PM_
// values are flags for a peek and are not part of a message.
enum : std::uint16_t {
    WM_NULL = 0x0000,
    WM_CREATE = 0x0001,
    WM_DESTROY = 0x0002,
    WM_MOVE = 0x0003,
    WM_SIZE = 0x0005,
    WM_ACTIVATE = 0x0006,
    WM_SETFOCUS = 0x0007,
    WM_KILLFOCUS = 0x0008,
    WM_SETTEXT = 0x000C,
    WM_GETTEXT = 0x000D,
    WM_GETTEXTLENGTH = 0x000E,
    WM_CLOSE = 0x0010,
    WM_QUIT = 0x0012,
    WM_SHOWWINDOW = 0x0018,
    // A range bound rather than a message of its own: it equals WM_KEYDOWN, so a test from
    // WM_KEYFIRST to WM_KEYLAST covers 0x0100 through 0x0108.
    WM_KEYFIRST = 0x0100,
    WM_KEYDOWN = 0x0100,
    WM_KEYUP = 0x0101,
    WM_CHAR = 0x0102,
    WM_DEADCHAR = 0x0103,
    WM_SYSKEYDOWN = 0x0104,
    WM_SYSKEYUP = 0x0105,
    WM_SYSCHAR = 0x0106,
    WM_SYSDEADCHAR = 0x0107,
    WM_KEYLAST = 0x0108,
    WM_COMMAND = 0x0111,
    WM_SYSCOMMAND = 0x0112,
    WM_TIMER = 0x0113,
    WM_MOUSEFIRST = 0x0200,
    WM_MOUSELAST = 0x0209,
    WM_MDIACTIVATE = 0x0222,
    WM_MDIRESTORE = 0x0223,
    WM_MDIMAXIMIZE = 0x0225,
    WM_MDITILE = 0x0226,
    WM_MDICASCADE = 0x0227,
    WM_MDIICONARRANGE = 0x0228,
    WM_MDIGETACTIVE = 0x0229,
    WM_USER = 0x0400,
};

// wParam of WM_SYSCOMMAND.
enum : std::uint16_t {
    SC_SIZE = 0xF000,
    SC_MOVE = 0xF010,
    SC_MINIMIZE = 0xF020,
    SC_MAXIMIZE = 0xF030,
    SC_CLOSE = 0xF060,
    SC_RESTORE = 0xF120,
};

// wParam of WM_SIZE.
enum : std::uint16_t {
    SIZE_RESTORED = 0,
    SIZE_MINIMIZED = 1,
    SIZE_MAXIMIZED = 2,
};

// PeekMessage flags.
enum : std::uint16_t {
    PM_NOREMOVE = 0x0000,
    PM_REMOVE = 0x0001,
};

struct Message {
    Hwnd hwnd = 0;
    std::uint16_t message = WM_NULL;
    std::uint16_t wParam = 0;
    std::uint32_t lParam = 0;
    std::uint32_t time = 0;  // the tick count when it was queued
};

}  // namespace qv
