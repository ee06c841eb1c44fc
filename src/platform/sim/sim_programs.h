// The simulated programs that WinExec can start: a notepad-like editor ("Notepad - FILE", with an
// "Edit" child that takes typed characters and File/Edit menus), a DOS prompt, an MDI program with
// three documents, a dialog with push buttons, and the programs a scenario declares. Each program is a window
// procedure over the desktop's services.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// Menu command ids of the MDI program.
enum : std::uint16_t {
    kReportsExit = 301,
    kReportsTile = 401,
    kReportsCascade = 402,
    kReportsArrange = 403,
};

// The Help button's id in the dialog program.
inline constexpr std::uint16_t kSetupHelp = 9;

// The command line's words: the program's file name in upper case without its folder
// ("C:\WIN\notepad.exe x" -> NOTEPAD.EXE), with .EXE added when it has no extension, and its
// arguments. False when a quote is not closed.
bool SplitCommandLine(std::string_view commandLine, std::string& program,
                      std::vector<std::string>& arguments);

// A simulated program's window procedure, given the desktop it runs on.
using ProgramProc = std::uint32_t (*)(SimDesktop&, Hwnd, std::uint16_t msg, std::uint16_t wParam,
                                      std::uint32_t lParam);
// A program's top-level window (a task of its own) and a child of it, run by proc (null: none).
Hwnd CreateProgramFrame(SimDesktop& desktop, const ScenarioWindow& params, ProgramProc proc);
Hwnd CreateProgramChild(SimDesktop& desktop, Hwnd parent, const ScenarioWindow& params, ProgramProc proc);

// Fits a child into its frame, inset (left, top, right, bottom) pixels from the frame's edges.
void FitChild(SimDesktop& desktop, Hwnd frame, Hwnd child, const Rect& inset);

// A window as a program declares it: shown at once unless hidden is set afterwards.
ScenarioWindow WindowSpec(std::string className, std::string title, const Rect& rect, std::uint16_t id = 0);

// Menus as the programs declare them.
ScenarioMenuItem MenuItem(std::uint16_t id, std::string text);
ScenarioPopup Popup(std::string text, std::vector<ScenarioMenuItem> items);

// Starts the notepad-like program; the frame window, 0 on failure.
Hwnd StartNotepad(SimDesktop& desktop, const std::vector<std::string>& arguments);
// Starts the DOS prompt (a DOS program's window).
Hwnd StartDosPrompt(SimDesktop& desktop);
// Starts the MDI program: "Reports", its "MDIClient" and the documents Report1 to Report3.
Hwnd StartReports(SimDesktop& desktop);
// Starts the dialog program: the "Setup" dialog with OK, Cancel and Help buttons.
Hwnd StartSetup(SimDesktop& desktop);

}  // namespace qv
