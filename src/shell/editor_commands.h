// EditorCommands: the editor's menu commands as plain procedures over small interfaces (the view,
// the message boxes, the dialogs, the file store and the runner), so every rule is tested without
// a window. "Untitled" is a state (no path), never a file name: a file named "(untitled)" is an
// ordinary file. The name and path change only once a load or a save has succeeded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/editor_view.h"

namespace qv {

struct Context;
class Dialogs;
class MessageBoxes;
class ScriptStore;
class ScriptRunner;
class RecentFiles;

struct EditorServices {
    EditorView& view;
    MessageBoxes& boxes;
    Dialogs* dialogs;  // input box and file dialogs; none: they count as cancelled
    ScriptStore& store;
    ScriptRunner* runner;           // none: Run says it cannot run
    Context& ctx;                   // the editor state, and the variables a Goto reply may name
    RecentFiles* recent = nullptr;  // none: no list of the scripts used last
};

struct MenuState {
    bool cut = false;
    bool copy = false;
    bool paste = false;
};

class EditorCommands {
  public:
    explicit EditorCommands(EditorServices services) : s_(services) {}

    void New();
    void Open();
    // Opens the script at dosPath (a recent file, or one named on the command line), after the
    // question about unsaved changes. A recent file that cannot be opened leaves the list.
    void OpenPath(std::string_view dosPath);
    // An empty script that Save writes to dosPath (a new file named on the command line).
    void NewNamed(std::string_view dosPath);
    // The scripts opened or saved last, newest first (DOS paths).
    std::vector<std::string> RecentScripts() const;
    void Save();
    // True when the text was saved under the name chosen.
    bool SaveAs();
    // True when the caller may go on and replace or drop the text.
    bool AskSaveChanges();
    void Goto();
    // Puts the caret at the start of line (from 1); false when the text has no such line.
    bool GoToLine(int line);
    // Puts text in place of the selection; refused with a beep when the script would outgrow
    // what can be saved and loaded again.
    void Insert(std::string_view text);
    // Close (Exit, the window's close button): true when the window may go.
    bool MayClose() { return AskSaveChanges(); }
    // The desktop session is ending; mayAsk: the session manager lets the editor ask the user.
    // True when the session may end. Unsaved changes asked about go as on Exit; without leave to
    // ask they refuse the end, so the text is neither dropped nor written anywhere unasked.
    bool MayEndSession(bool mayAsk);
    bool Modified() const;
    void Run();
    void TextChanged();
    MenuState Menu() const;

    // Whether replacing `removed` bytes of the text by `added` bytes keeps it within the limit.
    bool MayGrow(std::size_t removed, std::size_t added) const;
    bool Untitled() const;
    std::string DisplayName() const;
    std::string Title() const;

  private:
    void Load(std::string_view name, std::string_view path);
    void RunEnded(const std::string& finalText, const std::vector<RunReport>& reports);
    bool SaveTo(std::string_view name, std::string_view path);
    bool ChooseSaveName(std::string& name, std::string& path);
    void ShowBox(std::string_view text, std::string_view caption, std::uint16_t style);

    EditorServices s_;
};

}  // namespace qv
