// The simulated programs and WinExec, which starts them.
#include "platform/sim/sim_programs.h"

#include <algorithm>

#include "dos/ansi_case.h"
#include "platform/clipboard.h"
#include "platform/command_words.h"

namespace qv {
namespace {

// Plays the small programs a run can start. WinExec picks one by its file name, creates its frame
// hidden, records the run line and then shows the window. A program's behaviour is a plain
// function that Bind ties to the desktop. Notepad needs two of them: the frame's handles the menu,
// sizing and focus, the edit's handles typing, and both change the text through SetEditText.
constexpr std::uint16_t kEditId = 15;
// Used as four margins, not as a rectangle: FitChild takes right and bottom off the far edges.
constexpr Rect kEditInset{4, 44, 4, 4};  // from the frame's edges: its frame, caption and menu bar
constexpr std::uint16_t kFileNotFound = 2;

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = AnsiUpperChar(c);
    return out;
}

std::string BaseName(std::string_view path) {
    const std::size_t cut = path.find_last_of("\\/:");
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

std::string ClipboardText(SimDesktop& d) {
    // The first CF_TEXT entry wins; a clipboard without one reads as empty text.
    for (const auto& [format, text] : d.ClipboardData().formats)
        if (format == CF_TEXT) return text;
    return {};
}

void SetClipboardText(SimDesktop& d, const std::string& text) {
    // Replaces the whole list, so formats put there earlier do not outlive the new text.
    d.ClipboardData().formats = {{CF_TEXT, text}};
    d.Record(d.Line("clipboard").Word("format", "CF_TEXT").Quoted("text", text));
}

// The edit's contents live in its window text; each change is one edit line.
void SetEditText(SimDesktop& d, Hwnd edit, std::string text) {
    d.Record(d.Line("edit").Handle("hwnd", edit).Quoted("text", text));
    d.SetTextQuietly(edit, std::move(text));
}

std::uint32_t EditProc(SimDesktop& d, Hwnd edit, std::uint16_t msg, std::uint16_t wParam,
                       std::uint32_t lParam) {
    if (msg != WM_CHAR) return d.DefaultWindowProc(edit, msg, wParam, lParam);
    std::string text = d.FullText(edit);
    const char c = static_cast<char>(wParam & 0xFF);
    if (c == '\b') {
        if (!text.empty()) text.pop_back();
        // A line break is stored as two characters: after the \n of "ab\r\n" is popped, the \r
        // must go too, leaving "ab".
        if (!text.empty() && text.back() == '\r') text.pop_back();
    } else if (c == '\r') {
        text += "\r\n";
    } else if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') {
        text += c;
    } else {
        // Other control characters change nothing and write no edit line.
        return 0;
    }
    SetEditText(d, edit, std::move(text));
    return 0;
}

std::uint32_t NotepadProc(SimDesktop& d, Hwnd frame, std::uint16_t msg, std::uint16_t wParam,
                          std::uint32_t lParam) {
    // Looked up afresh for each message, since the procedure keeps no state of its own. It can be
    // 0 while the frame has no child yet, which FitChild and the focus case check for.
    const Hwnd edit = d.GetWindow(frame, GW_CHILD);
    switch (msg) {
        case WM_SIZE:
            if (wParam != SIZE_MINIMIZED) FitChild(d, frame, edit, kEditInset);
            return 0;
        case WM_SETFOCUS:
            if (edit != 0) d.SetFocus(edit);
            return 0;
        case WM_COMMAND:
            // The simulation has no selection: Cut, Copy and Delete act on the whole text.
            switch (wParam) {
                case kNotepadNew:
                    SetEditText(d, edit, "");
                    d.SetWindowText(frame, "Notepad - (Untitled)");
                    break;
                case kNotepadExit:
                    d.DefaultWindowProc(frame, WM_CLOSE, 0, 0);
                    break;
                case kNotepadCopy:
                    SetClipboardText(d, d.FullText(edit));
                    break;
                case kNotepadCut:
                    // The copy has to come first, as the next line empties the text it reads.
                    SetClipboardText(d, d.FullText(edit));
                    SetEditText(d, edit, "");
                    break;
                case kNotepadPaste:
                    // Pasted text goes at the end, there being no caret position to insert it at.
                    SetEditText(d, edit, d.FullText(edit) + ClipboardText(d));
                    break;
                case kNotepadDelete:
                    SetEditText(d, edit, "");
                    break;
                default:
                    break;
            }
            return 0;
        default:
            return d.DefaultWindowProc(frame, msg, wParam, lParam);
    }
}

}  // namespace

ScenarioMenuItem MenuItem(std::uint16_t id, std::string text) {
    return ScenarioMenuItem{id, std::move(text), 0, false, {}};
}

ScenarioPopup Popup(std::string text, std::vector<ScenarioMenuItem> items) {
    return ScenarioPopup{std::move(text), std::move(items), 0};
}

namespace {

WindowProc Bind(SimDesktop& d, ProgramProc proc) {
    // A window without a procedure gets an empty WindowProc, not a lambda that would call through
    // null.
    if (proc == nullptr) return {};
    // The lambda keeps this pointer, so the desktop must outlive every window bound to it.
    SimDesktop* desk = &d;
    return [desk, proc](Hwnd w, std::uint16_t m, std::uint16_t wp, std::uint32_t lp) {
        return proc(*desk, w, m, wp, lp);
    };
}

}  // namespace

ScenarioWindow WindowSpec(std::string className, std::string title, const Rect& rect, std::uint16_t id) {
    ScenarioWindow w;
    w.className = std::move(className);
    w.title = std::move(title);
    w.rect = rect;
    w.id = id;
    return w;
}

// Sizes the child to the frame's rectangle less the margins, in the frame's own coordinates. With
// kEditInset, a frame 480 by 340 gives an edit of 472 by 292. Without a child or a frame rectangle
// it does nothing.
void FitChild(SimDesktop& d, Hwnd frame, Hwnd child, const Rect& inset) {
    Rect r;
    if (child == 0 || !d.GetWindowRect(frame, r)) return;
    d.MoveWindow(child, r.left + inset.left, r.top + inset.top, r.Width() - inset.left - inset.right,
                 r.Height() - inset.top - inset.bottom, true);
}

Hwnd CreateProgramFrame(SimDesktop& d, const ScenarioWindow& params, ProgramProc proc) {
    return d.CreateProgramWindow(params, 0, Bind(d, proc));
}

Hwnd CreateProgramChild(SimDesktop& d, Hwnd parent, const ScenarioWindow& params, ProgramProc proc) {
    return d.CreateChildWindow(parent, params, Bind(d, proc));
}

// False means the line could not be split into words; a blank line is a success with an empty
// program. The words c:\windows\notepad and a.txt give the program NOTEPAD.EXE and the one
// argument a.txt.
bool SplitCommandLine(std::string_view commandLine, std::string& program,
                      std::vector<std::string>& arguments) {
    program.clear();
    if (!SplitCommandWords(commandLine, arguments)) return false;
    if (arguments.empty()) return true;
    program = Upper(BaseName(arguments.front()));
    // Only a name without a dot gets the extension, so COMMAND.COM stays as it is.
    if (!program.empty() && program.find('.') == std::string::npos) program += ".EXE";
    arguments.erase(arguments.begin());
    return true;
}

Hwnd StartNotepad(SimDesktop& d, const std::vector<std::string>& arguments) {
    // The file is not opened: its name only goes into the title, and the edit starts empty.
    std::string file = arguments.empty() ? std::string() : BaseName(arguments.front());
    ScenarioWindow frame;
    frame.className = "Notepad";
    frame.title = "Notepad - " + (file.empty() ? std::string("(Untitled)") : Upper(file));
    frame.rect = Rect{60, 40, 540, 380};
    // Stays hidden until WinExec shows it with the caller's show command.
    frame.hidden = true;
    frame.menu = {
        Popup("&File", {MenuItem(kNotepadNew, "&New"), MenuItem(0, "-"), MenuItem(kNotepadExit, "E&xit")}),
        Popup("&Edit", {MenuItem(kNotepadCut, "Cu&t"), MenuItem(kNotepadCopy, "&Copy"),
                        MenuItem(kNotepadPaste, "&Paste"), MenuItem(kNotepadDelete, "De&lete")})};
    const Hwnd h = CreateProgramFrame(d, frame, NotepadProc);
    if (h == 0) return 0;
    ScenarioWindow edit;
    edit.className = "Edit";
    // The frame's rectangle less kEditInset (60+4, 40+44, 540-4, 380-4), so the edit starts where
    // the next WM_SIZE would put it. Change the three together.
    edit.rect = Rect{64, 84, 536, 376};
    edit.id = kEditId;
    const Hwnd e = CreateProgramChild(d, h, edit, EditProc);
    d.SetFocusChild(h, e);
    return h;
}

Hwnd StartDosPrompt(SimDesktop& d) {
    ScenarioWindow w;
    w.className = "tty";
    w.title = "MS-DOS Prompt";
    w.rect = Rect{0, 0, 640, 400};
    w.hidden = true;
    w.dos = true;
    // No procedure is given, so the prompt is a window with no behaviour of its own here.
    return d.CreateProgramWindow(w, 0, {});
}

std::uint16_t SimDesktop::WinExec(std::string_view commandLine, std::uint16_t showCommand) {
    std::string program;
    std::vector<std::string> arguments;
    Hwnd h = 0;
    if (!SplitCommandLine(commandLine, program, arguments))
        program.clear();  // an unclosed quote names nothing
    // Declared programs are searched before the built-in ones, so a scenario can put its own
    // window in place of NOTEPAD.EXE.
    auto declared = std::find_if(programs_.begin(), programs_.end(), [&](const ScenarioProgram& p) {
        return p.command == program || Upper(BaseName(p.command)) == program;
    });
    if (declared != programs_.end()) {
        ScenarioWindow params = declared->window;
        // Hidden whatever the scenario says, so that the ShowWindow call below decides how it
        // first appears.
        params.hidden = true;
        h = CreateProgramWindow(params, 0, {});
    } else if (program == "NOTEPAD.EXE") {
        h = StartNotepad(*this, arguments);
    } else if (program == "COMMAND.COM") {
        h = StartDosPrompt(*this);
    } else if (program == "REPORTS.EXE") {
        h = StartReports(*this);
    } else if (program == "SETUP.EXE") {
        h = StartSetup(*this);
    }
    TranscriptLine line = Line("run");
    line.Quoted("cmdline", commandLine).Number("show", showCommand);
    // An unknown program and a frame that could not be created end alike: result 2 and no instance
    // used up.
    if (h == 0) {
        Record(line.Number("result", kFileNotFound));
        return kFileNotFound;
    }
    const std::uint16_t instance = nextInstance_;
    // Handles go up in steps of 0x10 and start again at 0x2000 after reaching 0xFF00, so the
    // 16-bit value does not run over into the small numbers that WinExec callers read as errors.
    nextInstance_ = static_cast<std::uint16_t>(nextInstance_ >= 0xFF00 ? 0x2000 : nextInstance_ + 0x10);
    Record(line.Hex("result", instance));
    // Shown after the run line is recorded, so whatever showing the window writes comes after it
    // in the transcript.
    ShowWindow(h, showCommand);
    return instance;
}

}  // namespace qv
