// The simulated programs that WinExec can start: a notepad-like editor ("Notepad - FILE", with an
// "Edit" child that takes typed characters and File/Edit menus), a DOS prompt, and the programs a
// scenario declares. Each program is a window procedure over the desktop's services.
#pragma once

#include <string>
#include <string_view>

#include "platform/sim/sim_desktop.h"

namespace qv {

// Menu command ids of the notepad-like program.
enum : std::uint16_t {
    kNotepadNew = 101,
    kNotepadExit = 105,
    kNotepadCut = 202,
    kNotepadCopy = 203,
    kNotepadPaste = 204,
    kNotepadDelete = 205,
};

// The program's file name in upper case without its folder ("C:\WIN\notepad.exe x" -> NOTEPAD.EXE),
// with .EXE added when it has no extension; and the rest of the command line after it.
void SplitCommandLine(std::string_view commandLine, std::string& program, std::string& arguments);

// Starts the notepad-like program; the frame window, 0 on failure.
Hwnd StartNotepad(SimDesktop& desktop, std::string_view arguments);
// Starts the DOS prompt (a DOS program's window).
Hwnd StartDosPrompt(SimDesktop& desktop);

}  // namespace qv
