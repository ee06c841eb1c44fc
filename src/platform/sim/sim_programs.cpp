// The simulated programs and WinExec, which starts them.
#include "platform/sim/sim_programs.h"

#include <algorithm>

#include "platform/ansi_case.h"
#include "platform/clipboard.h"

namespace qv {
namespace {

constexpr std::uint16_t kEditId = 15;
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
    for (const auto& [format, text] : d.ClipboardData().formats)
        if (format == CF_TEXT) return text;
    return {};
}

void SetClipboardText(SimDesktop& d, const std::string& text) {
    d.ClipboardData().formats = {{CF_TEXT, text}};
    d.Record(d.Line("clipboard").Word("format", "CF_TEXT").Quoted("text", text));
}

// The edit's contents live in its window text; each change is one edit line.
void SetEditText(SimDesktop& d, Hwnd edit, std::string text) {
    d.Record(d.Line("edit").Handle("hwnd", edit).Quoted("text", text));
    d.SetTextQuietly(edit, std::move(text));
}

std::uint32_t EditProc(SimDesktop& d, Hwnd edit, std::uint16_t msg, std::uint16_t wParam, std::uint32_t lParam) {
    if (msg != WM_CHAR) return d.DefaultWindowProc(edit, msg, wParam, lParam);
    std::string text = d.FullText(edit);
    const char c = static_cast<char>(wParam & 0xFF);
    if (c == '\b') {
        if (!text.empty()) text.pop_back();
        if (!text.empty() && text.back() == '\r') text.pop_back();
    } else if (c == '\r') {
        text += "\r\n";
    } else if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') {
        text += c;
    } else {
        return 0;
    }
    SetEditText(d, edit, std::move(text));
    return 0;
}

std::uint32_t NotepadProc(SimDesktop& d, Hwnd frame, std::uint16_t msg, std::uint16_t wParam, std::uint32_t lParam) {
    const Hwnd edit = d.GetWindow(frame, GW_CHILD);
    switch (msg) {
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
                case kNotepadExit: d.DefaultWindowProc(frame, WM_CLOSE, 0, 0); break;
                case kNotepadCopy: SetClipboardText(d, d.FullText(edit)); break;
                case kNotepadCut:
                    SetClipboardText(d, d.FullText(edit));
                    SetEditText(d, edit, "");
                    break;
                case kNotepadPaste: SetEditText(d, edit, d.FullText(edit) + ClipboardText(d)); break;
                case kNotepadDelete: SetEditText(d, edit, ""); break;
                default: break;
            }
            return 0;
        default: return d.DefaultWindowProc(frame, msg, wParam, lParam);
    }
}

ScenarioPopup Popup(std::string text, std::vector<ScenarioMenuItem> items) {
    return ScenarioPopup{std::move(text), std::move(items)};
}

}  // namespace

void SplitCommandLine(std::string_view commandLine, std::string& program, std::string& arguments) {
    const std::size_t begin = commandLine.find_first_not_of(' ');
    if (begin == std::string_view::npos) {
        program.clear();
        arguments.clear();
        return;
    }
    commandLine.remove_prefix(begin);
    const std::size_t end = commandLine.find(' ');
    program = Upper(BaseName(commandLine.substr(0, end)));
    if (!program.empty() && program.find('.') == std::string::npos) program += ".EXE";
    arguments.clear();
    if (end != std::string_view::npos) {
        const std::string_view rest = commandLine.substr(end);
        const std::size_t a = rest.find_first_not_of(' ');
        if (a != std::string_view::npos) arguments = std::string(rest.substr(a));
    }
}

Hwnd StartNotepad(SimDesktop& d, std::string_view arguments) {
    std::string file = BaseName(arguments.substr(0, arguments.find(' ')));
    ScenarioWindow frame;
    frame.className = "Notepad";
    frame.title = "Notepad - " + (file.empty() ? std::string("(Untitled)") : Upper(file));
    frame.rect = Rect{60, 40, 540, 380};
    frame.hidden = true;
    frame.menu = {Popup("&File", {{kNotepadNew, "&New"}, {0, "-"}, {kNotepadExit, "E&xit"}}),
                  Popup("&Edit", {{kNotepadCut, "Cu&t"}, {kNotepadCopy, "&Copy"}, {kNotepadPaste, "&Paste"},
                                  {kNotepadDelete, "De&lete"}})};
    SimDesktop* desk = &d;
    const Hwnd h = d.CreateProgramWindow(frame, 0, [desk](Hwnd w, std::uint16_t m, std::uint16_t wp, std::uint32_t lp) {
        return NotepadProc(*desk, w, m, wp, lp);
    });
    if (h == 0) return 0;
    ScenarioWindow edit;
    edit.className = "Edit";
    edit.rect = Rect{64, 84, 536, 376};
    edit.id = kEditId;
    const Hwnd e = d.CreateChildWindow(h, edit, [desk](Hwnd w, std::uint16_t m, std::uint16_t wp, std::uint32_t lp) {
        return EditProc(*desk, w, m, wp, lp);
    });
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
    return d.CreateProgramWindow(w, 0, {});
}

std::uint16_t SimDesktop::WinExec(std::string_view commandLine, std::uint16_t showCommand) {
    std::string program, arguments;
    SplitCommandLine(commandLine, program, arguments);
    Hwnd h = 0;
    auto declared = std::find_if(programs_.begin(), programs_.end(), [&](const ScenarioProgram& p) {
        return p.command == program || Upper(BaseName(p.command)) == program;
    });
    if (declared != programs_.end()) {
        ScenarioWindow params = declared->window;
        params.hidden = true;
        h = CreateProgramWindow(params, 0, {});
    } else if (program == "NOTEPAD.EXE") {
        h = StartNotepad(*this, arguments);
    } else if (program == "COMMAND.COM") {
        h = StartDosPrompt(*this);
    }
    TranscriptLine line = Line("run");
    line.Quoted("cmdline", commandLine).Number("show", showCommand);
    if (h == 0) {
        Record(line.Number("result", kFileNotFound));
        return kFileNotFound;
    }
    const std::uint16_t instance = nextInstance_;
    nextInstance_ = static_cast<std::uint16_t>(nextInstance_ >= 0xFF00 ? 0x2000 : nextInstance_ + 0x10);
    Record(line.Hex("result", instance));
    ShowWindow(h, showCommand);
    return instance;
}

}  // namespace qv
