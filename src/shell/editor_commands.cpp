// The editor's commands: files, changes, Goto, Insert, the menu's switches and Run.
#include "shell/editor_commands.h"

#include <algorithm>

#include "core/script_file.h"
#include "dos/code_page.h"
#include "platform/dialogs.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "shell/editor_messages.h"
#include "shell/recent_files.h"
#include "shell/script_runner.h"
#include "shell/script_store.h"
#include "state/context.h"
#include "values/int_eval.h"
#include "values/scanners.h"

namespace qv {

namespace {

// Offsets of the starts of the text's lines (CR LF between lines); an empty text has one line.
std::vector<std::size_t> LineStarts(const std::string& text) {
    // Line n starts at entry n - 1: "ab\r\ncd" gives 0 and 4. A CR LF at the very end opens one
    // more, empty line, while a lone CR or LF opens none. Testing i + 1 against the size keeps an
    // empty text from wrapping below zero.
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '\r' && text[i + 1] == '\n') starts.push_back(i + 2);
    return starts;
}

}  // namespace

// The path alone decides; the file name is not looked at.
bool EditorCommands::Untitled() const {
    return s_.ctx.editor.filePath.empty();
}

std::string EditorCommands::DisplayName() const {
    return Untitled() ? std::string(kUntitledName) : s_.ctx.editor.fileName.str();
}

std::string EditorCommands::Title() const {
    return std::string(kTitlePrefix) + DisplayName();
}

void EditorCommands::ShowBox(std::string_view text, std::string_view caption, std::uint16_t style) {
    s_.boxes.Show(0, text, caption, style);
}

void EditorCommands::TextChanged() {
    s_.ctx.editor.modified = true;
}

// True means the text may be replaced: it was unchanged, the user chose No, or the save succeeded.
// A save that fails or is cancelled gives false, so the callers stop and nothing is lost.
bool EditorCommands::AskSaveChanges() {
    if (!s_.ctx.editor.modified) return true;
    std::uint16_t answer = s_.boxes.Show(0, WithName(kAskSaveChanges, DisplayName()), kEditorCaption,
                                         MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDNO) return true;
    // Cancel, or a box that could not be shown: keep the text.
    if (answer != IDYES) return false;
    if (Untitled()) return SaveAs();
    return SaveTo(s_.ctx.editor.fileName.view(), s_.ctx.editor.filePath.view());
}

bool EditorCommands::Modified() const {
    return s_.ctx.editor.modified;
}

// With mayAsk false no box appears, and unsaved changes alone refuse the end.
bool EditorCommands::MayEndSession(bool mayAsk) {
    if (!Modified()) return true;
    return mayAsk && AskSaveChanges();
}

void EditorCommands::New() {
    if (!AskSaveChanges()) return;
    s_.ctx.editor.fileName.clear();
    s_.ctx.editor.filePath.clear();
    s_.view.SetText("");
    // Cleared after SetText, so a TextChanged call made while the text is replaced cannot leave
    // the empty script marked as unsaved.
    s_.ctx.editor.modified = false;
    s_.view.SetTitle(Title());
}

void EditorCommands::Open() {
    if (!AskSaveChanges()) return;
    Text name;
    Text path;
    // After a No the old text and its unsaved mark are still there, so cancelling here loses
    // nothing.
    if (ShowFileDialog(s_.dialogs, 0, 0, name, path) != FD_CHOSEN) return;
    Load(name.view(), path.view());
}

namespace {

// "C:\DIR\A.TXT" and "C:A.TXT" both give "A.TXT"; a path with neither separator is returned whole.
std::string_view NameOfPath(std::string_view dosPath) {
    const std::size_t slash = dosPath.find_last_of("\\:");
    return slash == std::string_view::npos ? dosPath : dosPath.substr(slash + 1);
}

}  // namespace

void EditorCommands::OpenPath(std::string_view dosPath) {
    if (!AskSaveChanges()) return;
    Load(NameOfPath(dosPath), dosPath);
}

// Nothing is read or written: the script merely gets its name and path. As it is no longer
// untitled, Save will write to that path without asking, once the text has been changed.
void EditorCommands::NewNamed(std::string_view dosPath) {
    if (!AskSaveChanges()) return;
    Text path(dosPath);
    s_.ctx.editor.fileName.assign(AnsiUpper(NameOfPath(dosPath)));
    s_.ctx.editor.filePath = path;
    s_.view.SetText("");
    s_.ctx.editor.modified = false;
    s_.view.SetTitle(Title());
}

std::vector<std::string> EditorCommands::RecentScripts() const {
    return s_.recent ? s_.recent->List() : std::vector<std::string>{};
}

// Reads into a local text, so each failure leaves the editor's text, name and unsaved mark as they
// were.
void EditorCommands::Load(std::string_view name, std::string_view path) {
    std::string text;
    switch (s_.store.Read(path, text)) {
        case StoreRead::OpenFailed:
            // Only a file that cannot be opened leaves the recent list; the other failures keep
            // its entry.
            if (s_.recent) s_.recent->Remove(path);
            return ShowBox(kUnableToOpen, kEditorCaption, MB_OK | MB_ICONEXCLAMATION);
        case StoreRead::TooLarge:
            return ShowBox(kTooLargeToOpen, kEditorCaption, MB_OK | MB_ICONEXCLAMATION);
        case StoreRead::ReadShort:
            return ShowBox(WithName(kErrorReading, name), kEditorCaption, MB_OK | MB_ICONEXCLAMATION);
        case StoreRead::HoldsNul:
            return ShowBox(WithName(kHoldsNul, name), kEditorCaption, MB_OK | MB_ICONEXCLAMATION);
        case StoreRead::NotEightBit:
            return ShowBox(WithName(kNotEightBit, name), kEditorCaption, MB_OK | MB_ICONEXCLAMATION);
        case StoreRead::Ok:
            break;
    }
    // Copies first: name and path may be views of the fields they replace.
    Text newPath(path);
    s_.ctx.editor.fileName.assign(AnsiUpper(name));
    s_.ctx.editor.filePath = newPath;
    s_.view.SetText(text);
    s_.ctx.editor.modified = false;
    s_.view.SetTitle(Title());
    if (s_.recent) s_.recent->Add(newPath.view());
}

// An untitled script always asks for a name, even when unchanged; a named one is written only if
// it has changes.
void EditorCommands::Save() {
    if (Untitled()) {
        SaveAs();
        return;
    }
    if (s_.ctx.editor.modified) SaveTo(s_.ctx.editor.fileName.view(), s_.ctx.editor.filePath.view());
}

// The dialog fills local texts, so name and path stay untouched when it is cancelled.
bool EditorCommands::ChooseSaveName(std::string& name, std::string& path) {
    Text first;
    Text second;
    // An untitled script starts with no name in the current directory.
    if (ShowFileDialog(s_.dialogs, 0, FD_SAVE, first, second, s_.ctx.editor.filePath.view()) != FD_CHOSEN)
        return false;
    name = first.str();
    path = second.str();
    return true;
}

bool EditorCommands::SaveAs() {
    std::string name;
    std::string path;
    if (!ChooseSaveName(name, path)) return false;
    return SaveTo(name, path);
}

// Name, path and unsaved mark change only after a successful write. After a failure the script is
// still marked unsaved, and the false result stops whoever asked through AskSaveChanges.
bool EditorCommands::SaveTo(std::string_view name, std::string_view path) {
    switch (s_.store.Write(path, s_.view.Text())) {
        case StoreWrite::CannotCreate:
            ShowBox(kUnableToWrite, kEditorCaption, MB_OK);
            return false;
        case StoreWrite::WriteFailed:
            ShowBox(WithName(kErrorWriting, name), kDefaultBoxCaption, MB_OK | MB_ICONSTOP);
            return false;
        case StoreWrite::Ok:
            break;
    }
    // Copies first: name and path may be views of the fields they replace.
    Text newName(name);
    Text newPath(path);
    s_.ctx.editor.fileName = newName;
    s_.ctx.editor.filePath = newPath;
    s_.ctx.editor.modified = false;
    s_.view.SetTitle(Title());
    if (s_.recent) s_.recent->Add(newPath.view());
    return true;
}

void EditorCommands::Goto() {
    Text reply;
    InputBoxRequest request{kGotoPrompt, kGotoDefault, kGotoCaption};
    // Cancelling, like an empty reply below, ends quietly without the "not valid" box.
    if (!s_.dialogs || !s_.dialogs->InputBox(0, request, reply)) return;
    reply.truncate(kInputReplyMax);
    if (reply.empty()) return;
    std::int32_t value = 0;
    NumWidth width = NUM_SHORT;
    bool valid = !IsStatusResult(ReadIntOperand(s_.ctx, reply.c_str(), value, width));
    // The line number is the low 16 bits of the value, signed.
    auto line = static_cast<std::int16_t>(static_cast<std::uint32_t>(value) & 0xFFFFu);
    // 65537 becomes 1 and goes to the first line; 40000 becomes -25536, which GoToLine refuses.
    if (!valid || !GoToLine(line)) ShowBox(kNotValidLine, kEditorCaption, MB_OK);
}

bool EditorCommands::GoToLine(int line) {
    std::vector<std::size_t> starts = LineStarts(s_.view.Text());
    if (line < 1 || static_cast<std::size_t>(line) > starts.size()) return false;
    s_.view.SetCaret(starts[static_cast<std::size_t>(line) - 1]);
    return true;
}

// The min keeps the unsigned subtraction from wrapping if removed exceeds the size. A text of 10
// bytes losing 4 and gaining 6 is checked as 12; reaching the limit exactly is allowed.
bool EditorCommands::MayGrow(std::size_t removed, std::size_t added) const {
    std::size_t size = s_.view.Text().size();
    return size - std::min(removed, size) + added <= kMaxScriptBytes;
}

void EditorCommands::Insert(std::string_view text) {
    Selection sel = s_.view.GetSelection();
    // The selection is replaced, so its bytes count as removed. A text that does not fit is
    // refused whole, never cut short.
    if (!MayGrow(sel.end - sel.start, text.size())) {
        s_.boxes.Beep(0);
        return;
    }
    s_.view.ReplaceSelection(text);
    TextChanged();
}

MenuState EditorCommands::Menu() const {
    Selection sel = s_.view.GetSelection();
    // An empty selection is just a caret, and turns off the first two entries.
    bool any = sel.start != sel.end;
    return MenuState{any, any, s_.view.ClipboardHasText()};
}

void EditorCommands::Run() {
    if (!s_.runner) return ShowBox(kCannotRun, kEditorCaption, MB_OK | MB_ICONEXCLAMATION);
    // Hidden and marked as running before Start, and set back in reverse order if Start refuses,
    // for instance because a run is already in progress.
    s_.view.SetShown(false);
    s_.view.SetRunning(true);
    // The callback keeps this, so the commands must outlive the run.
    bool started = s_.runner->Start(
        s_.view.Text(), [this](const std::string& finalText, const std::vector<RunReport>& reports) {
            RunEnded(finalText, reports);
        });
    if (started) return;
    s_.view.SetRunning(false);
    s_.view.SetShown(true);
    ShowBox(kCannotRun, kEditorCaption, MB_OK | MB_ICONEXCLAMATION);
}

void EditorCommands::RunEnded(const std::string& finalText, const std::vector<RunReport>& reports) {
    // CALL may have put another script in the editor; the editor shows what the run left.
    if (finalText != s_.view.Text()) s_.view.SetText(finalText);
    // Set even when the text is the same, since the run may have changed the script's name.
    s_.view.SetTitle(Title());
    s_.view.SetRunning(false);
    s_.view.ShowReports(reports);
    // Shown last, when text, title and reports are all in place.
    s_.view.SetShown(true);
    // The caret goes where the first failure was, so the user starts mending there.
    if (!reports.empty()) GoToLine(reports.front().line);
}

}  // namespace qv
